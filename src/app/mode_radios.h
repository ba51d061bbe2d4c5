// The seven generation-mode radio buttons of the mode page, in the order of
// their status-bar icons (icon index = position in this table).
#pragma once

#include <array>

#include "generation/run_inputs.h"

namespace nuvelo::app {

struct ModeRadio {
    generation::Mode mode;
    const char* objectName;  // UTF-8
    const char* text;
    const char* statusText;
};

inline constexpr std::array<ModeRadio, 7> kModeRadios = {{
    {generation::Mode::Classic, "单选框_经典起名", "经典起名", "高速生成,以好听为主,不考虑名字的五行数理等因素"},
    {generation::Mode::HighScore, "单选框_高分起名", "高分起名", "1-20秒内生成10000个90分以上的高分姓名"},
    {generation::Mode::Poetry, "单选框_诗词起名", "诗词起名", "使用《全唐诗》中诗人的诗词进行组合起名"},
    {generation::Mode::Combination, "单选框_组合起名", "组合起名", "使用您自定义的字进行组合起名"},
    {generation::Mode::Nickname, "单选框_起小名", "起小名", "小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑"},
    {generation::Mode::English, "单选框_起英文名", "起英文名", "有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"},
    {generation::Mode::Super, "单选框_超吉起名", "超吉起名",
     "系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名"},
}};

// Position of 诗词起名 in the table: its status text tells what the loaded
// data holds.
inline constexpr int kPoetryRadio = 2;

}  // namespace nuvelo::app
