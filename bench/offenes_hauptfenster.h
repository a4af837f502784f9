#pragma once
// The program as a user has it after start-up: every window behind Programmfenster, the
// main window with a full account open, dialogs answered by a test seam.

#include <string>

#include "fenster/fensterfuehrung.h"
#include "settings/einstellungen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "volles_konto.h"

namespace verdalo::bench {

struct Umfeld {
    test::Testumgebung t;
    test::TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    std::string datei;
    explicit Umfeld(std::size_t anzahl = 2500) : datei(VollesKontoSchreiben(t, anzahl)) {
        t.registry.schreiben(KontoSchluessel(datei), "LM", Registrywert::Double(test::Tag(2026, 12, 12)));
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(datei));
        t.registry.schreiben(HauptSchluessel, "StartB", Registrywert::Zahl(0));
    }
};

struct OffenesHauptfenster : Umfeld {
    Programmfenster programm{kontext};
    TMainForm& w = programm.haupt();
    explicit OffenesHauptfenster(std::size_t anzahl = 2500) : Umfeld(anzahl) {
        programm.verbinden();
        w.FormShow();
        w.resize(1280, 1000);
    }
};

}  // namespace verdalo::bench
