// Conversions between Qt's QString and the core's GBK byte strings.
//
// The window side holds QString; everything handed to or taken from the core
// is GBK (code page 936). Typed text is converted character by character: a
// character GBK lacks is left out, never the whole text.
#pragma once

#include <QString>
#include <string>

namespace nuvelo::platform {

QString fromGbk(const std::string& gbk);
// Characters GBK lacks are left out and, when `dropped` is given, collected
// there in order.
std::string toGbk(const QString& text, QString* dropped = nullptr);

// The message that names typed characters the program cannot use (those
// toGbk left out).
QString unusableCharsMessage(const QString& dropped);

}  // namespace nuvelo::platform
