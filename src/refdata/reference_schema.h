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
extern const char* const kCharTable;       // NV_CNWord
extern const char* const kTalentTable;     // NV_三才配置
extern const char* const kNumberTable;     // NV_八一灵动数
extern const char* const kEnglishTable;    // NV_EName
extern const char* const kPoetTable;       // NV_Poet
extern const char* const kPoemTable;       // NV_全唐诗
extern const char* const kParentingTable;  // NV_育儿百科
extern const char* const kFortuneTable;    // NV_算命风水
extern const char* const kSurnameTable;    // NV_百家姓
// Tables of our own beyond the nine: birthplaces, then the quality of a name.
extern const char* const kPlaceTable;         // NV_Place
extern const char* const kStandardCharTable;  // NV_规范汉字: 汉字, 等级 (1, 2, 3)
extern const char* const kUnfortunateTable;   // NV_谐音: 词, 读音 (tone numbers), 说明
extern const char* const kClassicsTable;      // NV_古诗词: Id, 书, 作者, 标题, 内容
extern const char* const kSourceIndexTable;   // NV_出处索引: 字, 诗 (poem references)
extern const char* const kUnfitCharTable;     // NV_不宜字: 字, 原因

// Column positions, one namespace a table, in the order above.
namespace char_col {
enum : int {
    kId = 0,
    kCode = 1,
    kChar = 2,
    kSimplified = 3,
    kTraditional = 4,
    kSimplifiedStrokes = 5,
    kKangxiStrokes = 6,
    kToneless = 7,  // 拼音1: the main reading, ASCII without tone
    kReadings = 8,  // 拼音2: every reading with tone marks, space-separated
    kInitial = 9,
    kFinal = 10,
    kRadical = 11,
    kElement = 12,
    kWubi = 13,
    kBasic = 14,
    kDetailed = 15
};
}
namespace talent_col {
enum : int {
    kId = 0,
    kKey = 1,
    kLuck = 2,
    kText1 = 3,
    kText2 = 4,
    kFirstAspect = 5,  // 总论 and the eleven aspects after it, 性格 .. 老运
    kBasic = 17,
    kSuccess = 18,
    kRelations = 19,
    kCharacter = 20
};
}
namespace number_col {
enum : int {
    kId = 0,
    kLuck = 1,
    kText1 = 2,
    kText2 = 3,
    kText3 = 4,
    kFoundation = 5,
    kFamily = 6,
    kHealth = 7,
    kMeaning = 8,
    kHint = 9
};
}
namespace english_col {
enum : int {
    kId = 0,
    kIndex = 1,
    kIndex2 = 2,
    kName = 3,
    kNameLength = 4,
    kSex = 5,
    kChinese = 6,
    kMorphology = 7,
    kLanguage = 8,
    kMeaning = 9
};
}
namespace poet_col {
enum : int { kId = 0, kPoet = 1, kPoemCount = 2, kOrder = 3 };
}
namespace poem_col {
enum : int { kId = 0, kTitle = 1, kAuthor = 2, kText = 3, kInitials = 4, kLength = 5 };
}
// NV_育儿百科 and NV_算命风水.
namespace article_col {
enum : int { kId = 0, kCategoryId = 1, kCategory = 2, kTitle = 3, kBody = 4 };
}
namespace surname_col {
enum : int { kId = 0, kSurname = 1, kOrigin = 2, kRegions = 3, kFamous = 4 };
}
// 经度 and 纬度 in millionths of a degree.
namespace place_col {
enum : int { kId = 0, kProvince = 1, kCity = 2, kShortName = 3, kLongitude = 4, kLatitude = 5, kCode = 6 };
}
namespace standard_col {
enum : int { kChar = 0, kLevel = 1 };
}
namespace unfortunate_col {
enum : int { kWord = 0, kReading = 1, kReason = 2 };
}
namespace classics_col {
enum : int { kId = 0, kBook = 1, kAuthor = 2, kTitle = 3, kText = 4 };
}
namespace source_index_col {
enum : int { kChar = 0, kPoems = 1 };
}
namespace unfit_char_col {
enum : int { kChar = 0, kReason = 1 };
}

}  // namespace nuvelo::refdata
