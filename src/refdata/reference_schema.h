// The reference tables: the nine the program has always read and the tables
// of our own after them; names, column order and declared types.
//
// Every reader addresses columns by position, so the order here is a
// contract shared by the builder, the start-up load and all readers.
#pragma once

#include <string>
#include <vector>

#include "refdata/name_db.h"

namespace nuvelo::refdata {

struct TableSchema {
    std::string name;  // GBK
    std::vector<FieldDef> fields;
};

// The tables in load order: NV_CNWord, NV_三才配置, NV_八一灵动数,
// NV_EName, NV_Poet, NV_全唐诗, NV_育儿百科, NV_算命风水, NV_百家姓, then
// NV_Place and NV_规范汉字, NV_谐音, NV_古诗词, NV_出处索引, NV_不宜字.
const std::vector<TableSchema>& referenceTables();

// Table names, GBK.
extern const char* const kCharTable;      // NV_CNWord
extern const char* const kTalentTable;    // NV_三才配置
extern const char* const kNumberTable;    // NV_八一灵动数
extern const char* const kEnglishTable;   // NV_EName
extern const char* const kPoetTable;      // NV_Poet
extern const char* const kPoemTable;      // NV_全唐诗
extern const char* const kParentingTable; // NV_育儿百科
extern const char* const kFortuneTable;   // NV_算命风水
extern const char* const kSurnameTable;   // NV_百家姓
// Tables of our own beyond the nine: birthplaces, then the quality of a name.
extern const char* const kPlaceTable;         // NV_Place
extern const char* const kStandardCharTable;  // NV_规范汉字: 汉字, 等级 (1, 2, 3)
extern const char* const kUnfortunateTable;   // NV_谐音: 词, 读音 (tone numbers), 说明
extern const char* const kClassicsTable;      // NV_古诗词: Id, 书, 作者, 标题, 内容
extern const char* const kSourceIndexTable;   // NV_出处索引: 字, 诗 (poem references)
extern const char* const kUnfitCharTable;     // NV_不宜字: 字, 原因

// Column positions of the tables of our own.
namespace standard_col { enum : int { kChar = 0, kLevel = 1 }; }
namespace unfortunate_col { enum : int { kWord = 0, kReading = 1, kReason = 2 }; }
namespace classics_col { enum : int { kId = 0, kBook = 1, kAuthor = 2, kTitle = 3, kText = 4 }; }
namespace source_index_col { enum : int { kChar = 0, kPoems = 1 }; }
namespace unfit_char_col { enum : int { kChar = 0, kReason = 1 }; }

}  // namespace nuvelo::refdata
