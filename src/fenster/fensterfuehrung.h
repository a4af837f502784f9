#pragma once
// How a window shows another one modally. The program runs the dialog's event loop; tests
// put in their own and never wait on a real modal box.

#include <QDialog>
#include <functional>

namespace verdalo {

struct Programmzustand;
struct Umgebung;

class Fensterfuehrung {
public:
    virtual ~Fensterfuehrung() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted / Rejected).
    virtual int modalZeigen(QDialog& dialog) = 0;
};

class QtFensterfuehrung final : public Fensterfuehrung {
public:
    int modalZeigen(QDialog& dialog) override { return dialog.exec(); }
};

// What every window works on: the program-wide state, the core's surroundings and the way
// to show further windows.
struct Fensterkontext {
    Programmzustand& zustand;
    Umgebung& umgebung;
    Fensterfuehrung& fenster;
};

}  // namespace verdalo
