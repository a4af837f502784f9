// Builds an account file from records in a small text form, for golden tests and crafted
// fixtures. One record per line, fields separated by "|":
//   Satzart|Auszugsjahr|Auszugsnr|Auszugsdatum|Wertdatum|Art|Absender|Zweck|Buchungsdatum|+/-|Betrag
// Dates as TT.MM.JJJJ (or empty for 0), texts in UTF-8 where \xHH stands for one byte (a control
// character, say) and \\ for a backslash, Betrag in ten-thousandths.
// A line "roh HEX..." appends raw bytes instead (for damaged files). A line "vorlage ..."
// appends a 462-byte transfer template (for a template file), its fields separated by "|":
//   Formularnummer|AuftraggeberBank|AuftraggeberBLZ|Empfaenger|Kontonr|BLZ|Waehrung|Betrag|
//   Verwendung1|Verwendung2|Auftraggeber|EigeneKontonr|Anschriftweitergabe (0/1)|Ausfuehrungsdatum
// Empty lines and lines starting with "#" are skipped.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "basis/datum.h"
#include "basis/zeichensatz.h"
#include "ledger/buchung.h"
#include "payments/vorlage_satz.h"

namespace {

// Splits a line at every '|'. For "a||b" it gives "a", "" and "b"; an empty line gives no fields.
std::vector<std::string> Teile(const std::string& zeile) {
    std::vector<std::string> t;
    std::stringstream s(zeile);
    std::string feld;
    while (std::getline(s, feld, '|')) t.push_back(feld);
    // std::getline yields nothing after a final separator, so the empty last field is added here:
    // "a|b|" gives three fields.
    if (!zeile.empty() && zeile.back() == '|') t.emplace_back();
    return t;
}

std::string Bytes(const std::string& text) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "\\\\" in the input becomes one backslash byte.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            s += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            // Non-hex digits make std::stoi throw; main reports the exception with the input line
            // number.
            s += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            s += text[i];
        }
    }
    return s;
}

double Datum(const std::string& text) {
    // An empty date field stands for the date value 0.
    if (text.empty()) return 0;
    auto d = verdalo::DatumLesen(text);
    // Text that is not a valid date stops the build instead of writing a wrong date.
    if (!d) throw std::runtime_error("kein Datum: " + text);
    return *d;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace verdalo;
    // Exit code 2 marks a wrong call, 1 a bad input line or a failed write.
    if (argc != 2) {
        std::cerr << "Aufruf: kontodatei_bauen ZIELDATEI < saetze.txt\n";
        return 2;
    }
    std::vector<std::uint8_t> daten;
    std::string zeile;
    int nr = 0;
    try {
        while (std::getline(std::cin, zeile)) {
            // Counts every line, including skipped ones, so error messages name the real input
            // line.
            ++nr;
            if (zeile.empty() || zeile[0] == '#') continue;
            if (zeile.rfind("roh ", 0) == 0) {
                std::stringstream hex(zeile.substr(4));
                std::string b;
                while (hex >> b) daten.push_back(static_cast<std::uint8_t>(std::stoul(b, nullptr, 16)));
                continue;
            }
            if (zeile.rfind("vorlage ", 0) == 0) {
                auto t = Teile(zeile.substr(8));
                // The template line must have exactly 14 fields.
                if (t.size() != 14) throw std::runtime_error("14 Felder erwartet");
                // Escapes are resolved first and the UTF-8 text is then converted to Windows-1252.
                auto text = [&](std::size_t i) { return Utf8ZuCp1252(Bytes(t[i])).text; };
                TUeberwVorlage v;
                v.Formularnummer = static_cast<std::uint16_t>(std::stoi(t[0]));
                v.AuftraggeberBank.setzen(text(1));
                v.AuftraggeberBLZ.setzen(text(2));
                v.Empfaenger.setzen(text(3));
                v.Kontonr.setzen(text(4));
                v.BLZ.setzen(text(5));
                v.WaehrungText.setzen(text(6));
                v.BetragText.setzen(text(7));
                v.Verwendung1.setzen(text(8));
                v.Verwendung2.setzen(text(9));
                v.Auftraggeber.setzen(text(10));
                v.EigeneKontonr.setzen(text(11));
                v.Anschriftweitergabe = static_cast<std::uint8_t>(std::stoi(t[12]));
                v.Ausfuehrungsdatum.setzen(text(13));
                const VorlageBytes b = VorlageKodieren(v);
                daten.insert(daten.end(), b.begin(), b.end());
                continue;
            }
            auto t = Teile(zeile);
            // A record line must have exactly 11 fields; a trailing empty field counts, because
            // Teile keeps it.
            if (t.size() != 11) throw std::runtime_error("11 Felder erwartet");
            TBuchung s;
            s.Satzart = static_cast<std::uint8_t>(std::stoi(t[0]));
            // An empty statement year or number counts as 0.
            s.Auszugsjahr = static_cast<std::uint16_t>(std::stoi(t[1].empty() ? "0" : t[1]));
            s.Auszugsnr = static_cast<std::uint16_t>(std::stoi(t[2].empty() ? "0" : t[2]));
            s.Auszugsdatum = Datum(t[3]);
            s.Wertdatum = Datum(t[4]);
            s.Buchungsart.setzen(Utf8ZuCp1252(Bytes(t[5])).text);
            s.Absender.setzen(Utf8ZuCp1252(Bytes(t[6])).text);
            s.Verwendungszweck.setzen(Utf8ZuCp1252(Bytes(t[7])).text);
            s.Buchungsdatum = Datum(t[8]);
            // An empty sign field means '+'; otherwise only its first character is used.
            s.SollHaben = t[9].empty() ? '+' : t[9][0];
            // The amount is taken as an integer number of ten-thousandths.
            s.Betrag = std::stoll(t[10]);
            TexteVerwuerfeln(s);
            SatzBytes b = SatzKodieren(s);
            daten.insert(daten.end(), b.begin(), b.end());
        }
    } catch (const std::exception& f) {
        std::cerr << "Zeile " << nr << ": " << f.what() << '\n';
        return 1;
    }
    // The file is written only after all input parsed, so a bad line leaves nothing written.
    std::ofstream aus(argv[1], std::ios::binary);
    aus.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
    // Returns 1 if the file could not be opened or written.
    return aus ? 0 : 1;
}
