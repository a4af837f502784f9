#pragma once
// Unexpected run-time failures end the current operation as exceptions of this small
// hierarchy; the window layer (or the command line) shows the German text.

#include <stdexcept>
#include <string>

namespace verdalo {

class VerdaloFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// File input/output failed (missing, unreadable, disk full, access denied).
class DateiFehler : public VerdaloFehler {
public:
    using VerdaloFehler::VerdaloFehler;
};

// A limit was exceeded or stored data are out of range (full table, damaged record).
class BereichsFehler : public VerdaloFehler {
public:
    using VerdaloFehler::VerdaloFehler;
};

// The settings store cannot be opened, read or written.
class RegistryFehler : public VerdaloFehler {
public:
    using VerdaloFehler::VerdaloFehler;
};

// "Die Datei „name“ ..." with the reason of the operating system appended.
std::string DateiText(const std::string& pfad);
std::string SystemGrund(int errnum);

}  // namespace verdalo
