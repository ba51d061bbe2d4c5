#include "settings/window_placement.h"

#include <algorithm>

#include "text/gbk.h"

namespace nuvelo::settings {
namespace {

// Moves [start, start + length) into [first, first + room): its start is kept
// on the screen even when it is longer than the room.
int fitStart(int start, int length, int first, int room) {
    const int latest = first + std::max(0, room - length);
    return std::clamp(start, first, latest);
}

}  // namespace

WindowPlacement fittedPlacement(const WindowPlacement& saved, const ScreenRect& screen, int minWidth, int minHeight) {
    WindowPlacement fitted = saved;
    ScreenRect& r = fitted.normal;
    r.width = std::max(std::min(r.width, screen.width), minWidth);
    r.height = std::max(std::min(r.height, screen.height), minHeight);
    r.x = fitStart(r.x, r.width, screen.x, screen.width);
    r.y = fitStart(r.y, r.height, screen.y, screen.height);
    return fitted;
}

std::optional<WindowPlacement> placementFromKeys(const std::string& left, const std::string& top,
                                                 const std::string& width, const std::string& height,
                                                 const std::string& maximized) {
    const std::optional<int> x = text::readWholeNumber(left), y = text::readWholeNumber(top),
                             w = text::readWholeNumber(width), h = text::readWholeNumber(height);
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    if (maximized != "0" && maximized != "1") return std::nullopt;
    return WindowPlacement{{*x, *y, *w, *h}, maximized == "1"};
}

}  // namespace nuvelo::settings
