// What the main window keeps for the poem picker: the character boxes of the
// poem in use, in poem order, and whether a list is being refilled.
#pragma once

#include <QPointer>
#include <vector>

class QCheckBox;

namespace nuvelo::app {

struct PoemState {
    // Copies of the template box 选择框1, one per character, on the sheet of
    // the scroll area 滚动区_诗词字符 inside the group 分组框_诗词字符.
    std::vector<QPointer<QCheckBox>> boxes;
    // True while the program refills the poet or the poem list.
    bool fillingPoets = false;
    bool fillingPoems = false;
};

}  // namespace nuvelo::app
