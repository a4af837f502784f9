/*
 * Implements konvertieren: takes exactly one old-format account file, resolves it to a full path,
 * checks its name ending and prints the path returned by AltDateiKonvertieren.
 */
#include "app/befehl.h"
#include "basis/fehler.h"
#include "import/altdatei.h"
#include "programm/konto_oeffnen.h"

namespace verdalo {

namespace {

class Konvertieren final : public Befehl {
public:
    std::string name() const override { return "konvertieren"; }
    std::string hilfe() const override {
        return "  konvertieren ALTDATEI\n"
               "      Wandelt eine Kontodatei im alten Format (Endung „kb“, mit Begleitdatei „kb2“) in\n"
               "      eine neue Kontodatei um und gibt deren Pfad aus.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        if (w.size() != 2) throw Bedienfehler("Aufruf: verdalo-cli konvertieren ALTDATEI");
        std::string pfad = VollerPfad(w[1]);
        // Only the last two characters of the full path are compared, case-sensitively: "konto.kb"
        // passes and "konto.KB" is refused.
        if (pfad.size() < 2 || pfad.compare(pfad.size() - 2, 2, "kb") != 0)
            throw Bedienfehler("Die Datei " + DateiText(pfad) +
                               " ist keine Kontodatei im alten Format (ihr Name endet nicht auf „kb“).");
        k.aus << AltDateiKonvertieren(pfad) << '\n';
        return 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> KonvertierenBefehl() { return std::make_unique<Konvertieren>(); }

}  // namespace verdalo
