/*
 * Implements the bank and banksuche commands over the bank code list. Both look in the folders
 * BlzVerzeichnisse derives from the data directory; bank prints one name, banksuche prints a title
 * row and its hits as tab-separated columns. A missing or unreadable list goes through ListeFehlt,
 * which writes the message to the error stream and gives exit code 1; a call with wrong words
 * throws Bedienfehler, which the help text ties to exit code 2.
 */
#include "app/befehl.h"
#include "payments/bankleitzahlen.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

// The list is missing or unreadable: its message, exit code 1.
int ListeFehlt(CliKontext& k, const std::string& meldung) {
    // The message goes to the error stream, so standard output carries only results.
    k.err << "Fehler: " << meldung << '\n';
    return 1;
}

class Bank final : public Befehl {
public:
    std::string name() const override { return "bank"; }
    std::string hilfe() const override {
        return "  bank BLZ\n"
               "      Gibt den Kurznamen der Bank mit dieser Bankleitzahl aus, wie ihn die\n"
               "      Zahlungsformulare eintragen, oder „nicht vorhanden“.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        if (w.size() != 2) throw Bedienfehler("Aufruf: verdalo-cli bank BLZ");
        const Bankname b = BankNachBLZ(BlzVerzeichnisse(k.umgebung.pfade.daten), w[1]);
        // Only a missing list is an error; for any other status the name field of the result is
        // printed and the exit code is 0.
        if (b.status == BlzStatus::ListeFehlt) return ListeFehlt(k, b.meldung);
        k.aus << b.name << '\n';
        return 0;
    }
};

class Banksuche final : public Befehl {
public:
    std::string name() const override { return "banksuche"; }
    std::string hilfe() const override {
        return "  banksuche [--name TEXT] [--ort TEXT]\n"
               "      Sucht Banken wie das Fenster „Bankleitzahlen finden“: TEXT im Banknamen und\n"
               "      im Ort; Groß-/Kleinschreibung zählt nicht, außer bei Umlauten. Gibt die\n"
               "      Titelzeile und je Treffer Bankleitzahl, Bankname, PLZ und Ort aus, in der\n"
               "      Reihenfolge der Liste, durch Tabulator getrennt und wie in der Liste mit\n"
               "      Leerzeichen aufgefüllt.\n"
               "  Die Bankleitzahlenliste blz.asc wird im Datenverzeichnis gesucht, dann im\n"
               "  installierten Datenverzeichnis von Verdalo; sie entsteht beim Bauen aus dem\n"
               "  Debian-Paket libktoblzcheck1v5.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        std::string name, ort;
        // Options come in pairs; a repeated option overwrites the earlier value, and an option not
        // given is passed as an empty string.
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::string& o = w[i];
            if (o != "--name" && o != "--ort")
                throw Bedienfehler("Unbekannte Option „" + o + "“ für banksuche. Hilfe: verdalo-cli --help");
            // A trailing option without its value is a usage error rather than being ignored.
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            (o == "--name" ? name : ort) = w[++i];
        }
        const BlzSuchergebnis e = BLZSuchen(BlzVerzeichnisse(k.umgebung.pfade.daten), name, ort);
        if (!e.gelesen) return ListeFehlt(k, e.meldung);
        // The grid's rows without its trailing empty row.
        auto zeile = [&k](const BlzTreffer& z) { k.aus << z[0] << '\t' << z[1] << '\t' << z[2] << '\t' << z[3] << '\n'; };
        // The title row is printed first, in the same four columns as each hit.
        zeile(BlzSuchTitel);
        for (const BlzTreffer& t : e.treffer) zeile(t);
        return 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> BankBefehl() { return std::make_unique<Bank>(); }
std::unique_ptr<Befehl> BanksucheBefehl() { return std::make_unique<Banksuche>(); }

}  // namespace verdalo
