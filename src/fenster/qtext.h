#pragma once
// Texts cross between the core (std::string, UTF-8) and Qt in one place.

#include <QString>
#include <string>
#include <string_view>

namespace verdalo {

inline QString QText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

inline std::string Utf8Text(const QString& text) { return text.toStdString(); }

}  // namespace verdalo
