// Qt's own texts (the buttons of message boxes, the print and file dialogs)
// in Chinese, whatever the user's locale.
#pragma once

namespace nuvelo::platform {

// Installs Qt's zh_CN translations from Qt's translations folder (Debian
// qt6-translations-l10n) into the application, once; later calls do
// nothing. False when they are missing: Qt then speaks English.
bool installChineseQtTexts();

}  // namespace nuvelo::platform
