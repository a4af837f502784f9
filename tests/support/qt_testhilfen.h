#pragma once
// Small helpers shared by the window tests.

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "basis/zeichensatz.h"
#include "fenster/qtext.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << verdalo::Utf8Text(s) << '"'; }

namespace verdalo::test {

// Record texts are Windows-1252; tests write them in UTF-8.
inline std::string W(const char* utf8) { return Utf8ZuCp1252(utf8).text; }

inline QStringList Eintraege(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

}  // namespace verdalo::test
