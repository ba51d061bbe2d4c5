// The one place that shows message boxes.
//
// Every message the program shows goes through showMessage(). In test mode
// nothing is shown: the message is recorded and the call returns at once, so
// tests can run a window offscreen and read what the user would have seen.
// Call from the window thread only.
#pragma once

#include <QList>
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace nuvelo::platform {

enum class MessageIcon { Information, Warning, Critical, Question, None };

struct RecordedMessage {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
};

// Shows a modal box with one OK button, owned by `parent` (may be null).
void showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon);

// The box showMessage shows, not yet shown: one OK button (its text from
// Qt's translations), at least as wide as its title with the title bar's
// icon and buttons.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text,
                                            MessageIcon icon);
// The width a box keeps for `title`.
int titleBarWidth(const QString& title);

// Test mode: record instead of showing.
void setMessageTestMode(bool on);
const QList<RecordedMessage>& recordedMessages();
void clearRecordedMessages();

}  // namespace nuvelo::platform
