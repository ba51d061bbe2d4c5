#include "platform/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace nuvelo::platform {
namespace {

bool g_testMode = false;

// Room of a title bar beside its text: the window icon, the minimise and
// close buttons and the gaps between them.
constexpr int kTitleBarExtras = 120;

QList<RecordedMessage>& recorded() {
    static QList<RecordedMessage> list;
    return list;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    if (g_testMode) {
        recorded().append({title, text, icon});
        return;
    }
    makeMessageBox(parent, title, text, icon)->exec();
}

int titleBarWidth(const QString& title) {
    // Title bars mostly draw their text bold, in the font Qt names for them.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text,
                                            MessageIcon icon) {
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    // A box sizes itself to its text and cuts a longer title; a spacer across
    // its bottom keeps it as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void setMessageTestMode(bool on) {
    g_testMode = on;
}
const QList<RecordedMessage>& recordedMessages() {
    return recorded();
}
void clearRecordedMessages() {
    recorded().clear();
}

}  // namespace nuvelo::platform
