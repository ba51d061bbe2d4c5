// Where the main window was and how big, as the settings file keeps it, and
// how a saved placement is fitted to the screen it comes back on.
//
// The rectangle is the window's normal (not maximised) client area in
// screen coordinates; `maximized` says it was maximised. Section 窗口 of the
// settings file holds it under the keys 左, 上, 宽, 高 and 最大化.
#pragma once

#include <optional>
#include <string>

namespace nuvelo::settings {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct WindowPlacement {
    ScreenRect normal;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The saved placement brought onto `screen` (the available area of the
// screen it comes back on): at least `minWidth` × `minHeight`, no larger than
// the screen unless the minimum is, and moved so that as much of it as
// fits lies on the screen, its top-left corner first.
WindowPlacement fittedPlacement(const WindowPlacement& saved, const ScreenRect& screen, int minWidth, int minHeight);

// The five values of section 窗口: four whole numbers (left and top may be
// negative, width and height above zero) and 最大化 "0" or "1"; else none.
std::optional<WindowPlacement> placementFromKeys(const std::string& left, const std::string& top,
                                                 const std::string& width, const std::string& height,
                                                 const std::string& maximized);

}  // namespace nuvelo::settings
