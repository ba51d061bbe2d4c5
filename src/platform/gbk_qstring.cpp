#include "platform/gbk_qstring.h"

#include "text/gbk.h"

namespace nuvelo::platform {

QString fromGbk(const std::string& gbk) {
    if (gbk.empty()) return {};
    return QString::fromStdString(nuvelo::text::toUtf8(gbk));
}

std::string toGbk(const QString& text, QString* dropped) {
    if (text.isEmpty()) return {};
    std::string left;
    std::string gbk = nuvelo::text::toGbkKeeping(text.toStdString(), &left);
    if (dropped) *dropped = QString::fromStdString(left);
    return gbk;
}

QString unusableCharsMessage(const QString& dropped) {
    return QStringLiteral("“%1”无法使用，请换一个字").arg(dropped);
}

}  // namespace nuvelo::platform
