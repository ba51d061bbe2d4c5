// What the main window keeps for the article reader, list export, pronunciation, skins and help.
#pragma once

#include <QPointer>
#include <QUrl>
#include <functional>

#include "app/nuvelo_read.h"
#include "app/skin_changer.h"
#include "export/file_write.h"
#include "platform/pronouncer.h"

namespace nuvelo::app {

class NuveloMain;

struct ExtrasState {
    SkinChanger skinChanger;
    // Made on the first double click on the English list; a child of the window.
    platform::Pronouncer* pronouncer = nullptr;
    // The one article window; null while none is open.
    QPointer<NuveloRead> articles;
};

// Shows a written file (an exported list, the manual) with the desktop's
// default program for it; when the desktop cannot, a message beside `owner`
// gives the file's path. False when it could not be shown.
bool openWithDesktop(QWidget* owner, const QUrl& file);

// Ends an export: the status bar names the written file and the file is
// shown, or a failure is said.
void showExported(NuveloMain& window, const Status& written, const std::string& path);

// Test hook: a set opener receives the files instead of the desktop, so tests
// launch nothing; it returns whether the file was shown. An empty one
// restores the desktop.
using DesktopOpener = std::function<bool(const QUrl&)>;
void setDesktopOpener(DesktopOpener opener);

}  // namespace nuvelo::app
