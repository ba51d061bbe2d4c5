#include "platform/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nuvelo::platform {

settings::WindowPlacement windowPlacement(const QWidget* window) {
    const bool maximized = window->isMaximized();
    QRect normal = maximized || window->isFullScreen() ? window->normalGeometry() : window->geometry();
    if (!normal.isValid()) normal = window->geometry();
    return {{normal.x(), normal.y(), normal.width(), normal.height()}, maximized};
}

void placeWindow(QWidget* window, const settings::WindowPlacement& saved) {
    const settings::ScreenRect& r = saved.normal;
    QScreen* screen = QGuiApplication::screenAt(QRect(r.x, r.y, r.width, r.height).center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const settings::WindowPlacement fitted = settings::fittedPlacement(
        saved, {area.x(), area.y(), area.width(), area.height()}, window->minimumWidth(), window->minimumHeight());
    window->setGeometry(fitted.normal.x, fitted.normal.y, fitted.normal.width, fitted.normal.height);
    if (fitted.maximized) window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

}  // namespace nuvelo::platform
