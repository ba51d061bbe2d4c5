// The main window's place and size on the screen, read for the settings file
// and put back from it.
#pragma once

#include "settings/window_placement.h"

class QWidget;

namespace nuvelo::platform {

// The window's normal (not maximised) geometry and whether it is maximised.
settings::WindowPlacement windowPlacement(const QWidget* window);

// Gives the window the saved placement, fitted to the screen it lies on (the
// primary screen when it lies on none) and to the window's minimum size.
// Call before the window is shown: a maximised placement then shows
// maximised.
void placeWindow(QWidget* window, const settings::WindowPlacement& saved);

}  // namespace nuvelo::platform
