#pragma once
// Texts cross between the core (std::string, UTF-8) and Qt in one place.

#include <QString>
#include <string>

namespace verdalo {

inline QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

inline std::string Utf8Text(const QString& text) { return text.toStdString(); }

}  // namespace verdalo
