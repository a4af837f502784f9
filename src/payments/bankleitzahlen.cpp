/*
 * Looks up bank codes in the text list blz.asc. Oeffnen picks the file from the folder list,
 * ZeilenLesen passes its lines one at a time to a callback, and BankNachBLZ and BLZSuchen match
 * columns of each line. Both entry points open the file anew and turn a missing or unreadable list
 * into a German message ending with Bezugsweg. They also drop any result when reading fails
 * partway.
 */
#include "payments/bankleitzahlen.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/types.h>
#include <system_error>

#include "basis/fehler.h"
#include "basis/zeichensatz.h"

namespace verdalo {

namespace {

const char* const Bezugsweg =
    "Sie entsteht beim Bauen von Verdalo aus der Bankleitzahlendatei der Bundesbank im Debian-Paket "
    "libktoblzcheck1v5: das Paket installieren (apt-get install libktoblzcheck1v5) und Verdalo neu "
    "bauen oder neu installieren.";

struct Dateischliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Liste {
    std::unique_ptr<std::FILE, Dateischliesser> datei;
    std::filesystem::path pfad;
    std::string meldung;  // set when datei is null
};

std::string FehltText(const std::vector<std::filesystem::path>& verzeichnisse) {
    std::string orte;
    for (const auto& v : verzeichnisse) {
        if (v.empty()) continue;
        // Empty folders are skipped here as in Oeffnen, so the message lists exactly the paths
        // that were tried.
        orte += (orte.empty() ? "" : ", ") + (v / BlzDateiname).string();
    }
    return "Die Bankleitzahlenliste " + DateiText(BlzDateiname) + " wurde nicht gefunden (gesucht: " + orte + "). " +
           Bezugsweg;
}

std::string UnlesbarText(const std::filesystem::path& pfad, int fehler) {
    return "Die Bankleitzahlenliste " + DateiText(pfad.string()) + " kann nicht gelesen werden: " +
           SystemGrund(fehler) + " Die Datei lesbar machen oder entfernen. " + Bezugsweg;
}

// The first folder that holds blz.asc wins, also when that file cannot be read: a list the
// user put there is reported rather than silently passed over.
Liste Oeffnen(const std::vector<std::filesystem::path>& verzeichnisse) {
    Liste l;
    for (const auto& v : verzeichnisse) {
        if (v.empty()) continue;
        const std::filesystem::path p = v / BlzDateiname;
        std::error_code ec;
        // The error_code overload does not throw; a folder whose check fails counts as not holding
        // the file.
        if (!std::filesystem::exists(p, ec)) continue;
        l.pfad = p;
        // errno is cleared so that a failing fopen that sets nothing is reported as EIO rather
        // than as a stale error.
        errno = 0;
        l.datei.reset(std::fopen(p.c_str(), "rb"));
        if (!l.datei) l.meldung = UnlesbarText(p, errno ? errno : EIO);
        return l;
    }
    l.meldung = FehltText(verzeichnisse);
    return l;
}

// Reads every line (without CR LF, cut or blank-padded to 127 characters) and hands it to
// `zeile`, which returns false to stop. Returns the message of a read error, else empty.
template <typename F>
std::string ZeilenLesen(Liste& l, F&& zeile) {
    char* puffer = nullptr;
    std::size_t groesse = 0;
    std::string text;
    bool weiter = true;
    int fehler = 0;
    while (weiter) {
        // getline returns -1 both at end of file and on an error; ferror below tells them apart,
        // and clearing errno here keeps a stale value out of the message.
        errno = 0;
        const ssize_t n = ::getline(&puffer, &groesse, l.datei.get());
        if (n < 0) {
            fehler = errno;
            break;
        }
        text.assign(puffer, static_cast<std::size_t>(n));
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;  // an empty line holds no bank
        // Padding to 127 characters lets Spalten take any column range up to 127 without running
        // off the line; longer lines are cut.
        text.resize(BlzZeilenlaenge, ' ');
        weiter = zeile(std::string_view(text));
    }
    const bool lesefehler = std::ferror(l.datei.get()) != 0;
    // The buffer that getline allocated and grew is freed whether or not reading failed.
    std::free(puffer);
    return lesefehler ? UnlesbarText(l.pfad, fehler ? fehler : EIO) : std::string();
}

// Columns of a line, 1-based as in the layout.
std::string_view Spalten(std::string_view zeile, std::size_t von, std::size_t bis) {
    // Example: columns 67 to 93 give substr(66, 27).
    return zeile.substr(von - 1, bis - von + 1);
}

std::string_view OhneRandleer(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool IstBlz(std::string_view s) {
    if (s.size() != 8) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Upper-cases a-z only: umlauts and every other byte keep their case.
std::string Gross(std::string_view s) {
    std::string g(s);
    for (char& c : g)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return g;
}

}  // namespace

std::vector<std::filesystem::path> BlzVerzeichnisse(const std::filesystem::path& datenverzeichnis) {
    std::vector<std::filesystem::path> v{datenverzeichnis};
#ifdef VERDALO_BLZ_INSTALLIERT
    v.emplace_back(VERDALO_BLZ_INSTALLIERT);
#endif
#ifdef VERDALO_BLZ_BAUBAUM
    v.emplace_back(VERDALO_BLZ_BAUBAUM);
#endif
    return v;
}

Bankname BankNachBLZ(const std::vector<std::filesystem::path>& verzeichnisse, std::string_view blz) {
    Bankname b;
    Liste l = Oeffnen(verzeichnisse);
    if (!l.datei) {
        b.meldung = l.meldung;
        return b;
    }
    // The list is opened before the code is checked, so a missing list reports ListeFehlt even for
    // a malformed code; from here on the default answer is NichtVorhanden.
    b.status = BlzStatus::NichtVorhanden;
    b.name = BlzNichtVorhanden;
    const std::string_view gesucht = OhneRandleer(blz);
    if (!IstBlz(gesucht)) return b;
    std::string kurzname;
    bool gefunden = false;
    const std::string fehler = ZeilenLesen(l, [&](std::string_view zeile) {
        if (Spalten(zeile, 1, 8) != gesucht) return true;
        std::string_view k = Spalten(zeile, 67, 93);
        // An all-blank short name gives npos, and npos + 1 wraps to 0, leaving the name empty.
        k = k.substr(0, k.find_last_not_of(' ') + 1);
        kurzname = Cp1252ZuAnzeige(k);
        gefunden = true;
        return false;
    });
    // A read error discards even a name already found.
    if (!fehler.empty()) return Bankname{BlzStatus::ListeFehlt, {}, fehler};
    if (gefunden) {
        b.status = BlzStatus::Gefunden;
        b.name = kurzname;
    }
    return b;
}

BlzSuchergebnis BLZSuchen(const std::vector<std::filesystem::path>& verzeichnisse, std::string_view name,
                          std::string_view ort) {
    BlzSuchergebnis e;
    Liste l = Oeffnen(verzeichnisse);
    if (!l.datei) {
        e.meldung = l.meldung;
        return e;
    }
    // From here on the list counts as read, so empty input or an unrepresentable character returns
    // no hits and no message.
    e.gelesen = true;
    const Cp1252Ergebnis n = Utf8ZuCp1252(name);
    const Cp1252Ergebnis o = Utf8ZuCp1252(ort);
    // A character that Windows-1252 cannot hold stands on no line.
    if ((name.empty() && ort.empty()) || n.ersetzt || o.ersetzt) return e;
    const std::string N = Gross(n.text);
    const std::string O = Gross(o.text);
    const std::string fehler = ZeilenLesen(l, [&](std::string_view zeile) {
        if (!N.empty()) {
            const auto stelle = Gross(zeile).find(N);
            // The name is searched in the whole upper-cased line, bank code columns included, and
            // only its first occurrence is checked. Position 66 (0-based) is column 67, where the
            // short name starts, so a name found only from there on is no hit.
            if (stelle == std::string::npos || stelle >= 66) return true;
        }
        // The place only needs to occur somewhere in columns 99 to 127.
        if (!O.empty() && Gross(Spalten(zeile, 99, 127)).find(O) == std::string::npos) return true;
        e.treffer.push_back({Cp1252ZuAnzeige(Spalten(zeile, 1, 8)), Cp1252ZuAnzeige(Spalten(zeile, 9, 66)),
                             Cp1252ZuAnzeige(Spalten(zeile, 94, 98)), Cp1252ZuAnzeige(Spalten(zeile, 99, 127))});
        return true;
    });
    // A read error drops the hits collected so far and marks the list as unread.
    if (!fehler.empty()) return BlzSuchergebnis{false, {}, fehler};
    return e;
}

}  // namespace verdalo
