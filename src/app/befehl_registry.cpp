/*
 * Implements the registry command, which lists, writes or deletes values in the environment's
 * Registry. RegistryAusfuehren chooses the verb from the second word and the word count, and
 * builds a typed Registrywert for setzen. Any other combination throws a usage error. TypName and
 * WertText render values for zeigen.
 */
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/befehl.h"
#include "basis/datum.h"
#include "basis/zeichensatz.h"
#include "platform/registry.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

std::string TypName(Werttyp t) {
    switch (t) {
        case Werttyp::Ganzzahl: return "integer";
        case Werttyp::Text: return "string";
        case Werttyp::Binaer: return "binary";
    }
    // Reached only for a Werttyp value outside the three cases.
    return "?";
}

std::string WertText(const Registrywert& w) {
    switch (w.typ) {
        case Werttyp::Ganzzahl: return std::to_string(w.ganzzahl);
        case Werttyp::Text: return OhneSteuerzeichen(w.text);
        // Binary data is shown as upper-case hex bytes separated by spaces, e.g. bytes 0x0A and
        // 0xFF give "0A FF". The 4-byte buffer holds the space, two digits and the terminator.
        case Werttyp::Binaer: {
            std::string s;
            char hex[4];
            for (auto b : w.binaer) {
                std::snprintf(hex, sizeof hex, "%s%02X", s.empty() ? "" : " ", b);
                s += hex;
            }
            // If the bytes can be read as a double, it is appended with 17 significant digits,
            // enough to show the exact stored value.
            if (auto d = w.alsDouble()) {
                char zahl[64];
                auto ende = std::to_chars(zahl, zahl + sizeof zahl, *d, std::chars_format::general, 17).ptr;
                s += " (double " + std::string(zahl, ende);
                // A date is appended only for a whole number, such as 3.0 but not 3.5, and only
                // when DatumText returns a non-empty text.
                if (auto datum = DatumText(*d); !datum.empty() && *d == static_cast<double>(static_cast<long long>(*d)))
                    s += ", datum " + datum;
                s += ")";
            }
            return s;
        }
    }
    return {};
}

int RegistryAusfuehren(const std::vector<std::string>& w, Registry& r, std::ostream& aus) {
    const std::string verb = w.size() > 1 ? w[1] : "";
    // zeigen needs exactly the key. It prints the subkeys first, then each value as name, type and
    // text separated by tabs.
    if (verb == "zeigen" && w.size() == 3) {
        aus << "[Unterschlüssel]\n";
        for (const auto& name : r.unterschluessel(w[2])) aus << OhneSteuerzeichen(name) << '\n';
        aus << "[Werte]\n";
        for (const auto& [name, wert] : r.werte(w[2]))
            aus << OhneSteuerzeichen(name) << '\t' << TypName(wert.typ) << '\t' << WertText(wert) << '\n';
        return 0;
    }
    // setzen takes key, name, type and text. "double" and "datum" both store a double; for "datum"
    // it is the value returned by DatumLesen.
    if (verb == "setzen" && w.size() == 6) {
        const std::string& typ = w[4];
        const std::string& text = w[5];
        Registrywert wert;
        if (typ == "integer") {
            char* ende = nullptr;
            errno = 0;
            long long v = std::strtoll(text.c_str(), &ende, 10);
            // The strtoll result is checked for empty text, trailing characters and overflow, then
            // limited to 32 bits: 2147483647 is accepted and 2147483648 is refused.
            if (text.empty() || *ende != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
                throw Bedienfehler("Ungültige ganze Zahl: " + text);
            wert = Registrywert::Zahl(static_cast<std::int32_t>(v));
        } else if (typ == "string") {
            wert = Registrywert::Zeichenkette(text);
        } else if (typ == "double") {
            double v = 0;
            // std::from_chars does not accept a leading plus sign, so it is skipped: "+1.5" is
            // read from "1.5", while a lone "+" still fails.
            const char* anfang = text.data() + (text.rfind('+', 0) == 0 ? 1 : 0);
            auto [ende, fehler] = std::from_chars(anfang, text.data() + text.size(), v);
            if (text.empty() || fehler != std::errc() || ende != text.data() + text.size())
                throw Bedienfehler("Ungültige Zahl (mit Punkt schreiben): " + text);
            wert = Registrywert::Double(v);
        } else if (typ == "datum") {
            auto d = DatumLesen(text);
            if (!d) throw Bedienfehler("Ungültiges Datum (TT.MM.JJJJ): " + text);
            wert = Registrywert::Double(*d);
        } else {
            throw Bedienfehler("Unbekannter Typ „" + typ + "“; erlaubt sind integer, string, double, datum.");
        }
        r.schreiben(w[2], w[3], wert);
        return 0;
    }
    if (verb == "loeschen" && (w.size() == 3 || w.size() == 4)) {
        // With a name only that value is deleted, otherwise the whole key; a false result becomes
        // an error naming what did not exist.
        bool geloescht = w.size() == 4 ? r.wertLoeschen(w[2], w[3]) : r.schluesselLoeschen(w[2]);
        if (!geloescht)
            throw Bedienfehler(w.size() == 4 ? "Der Wert „" + w[3] + "“ existiert unter „" + w[2] + "“ nicht."
                                             : "Der Schlüssel „" + w[2] + "“ existiert nicht.");
        return 0;
    }
    throw Bedienfehler(
        "Aufruf: verdalo-cli registry zeigen SCHLÜSSEL | setzen SCHLÜSSEL NAME TYP WERT | loeschen SCHLÜSSEL [NAME]");
}

class RegistryKommando final : public Befehl {
public:
    std::string name() const override { return "registry"; }
    std::string hilfe() const override {
        return "  registry zeigen SCHLÜSSEL\n"
               "      Listet Unterschlüssel und Werte (Name, Typ, Wert) eines Schlüssels.\n"
               "  registry setzen SCHLÜSSEL NAME TYP WERT\n"
               "      Schreibt einen Wert. TYP: integer, string, double (Zahl mit Punkt),\n"
               "      datum (TT.MM.JJJJ).\n"
               "  registry loeschen SCHLÜSSEL [NAME]\n"
               "      Löscht einen Wert oder, ohne NAME, den Schlüssel mit allem darunter.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        return RegistryAusfuehren(w, k.umgebung.registry, k.aus);
    }
};

}  // namespace

std::unique_ptr<Befehl> RegistryBefehl() { return std::make_unique<RegistryKommando>(); }

}  // namespace verdalo
