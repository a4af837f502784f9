/*
 * Converts a transfer template between its fixed 462-byte record, the TUeberwVorlage struct and
 * the transfer form's UTF-8 fields. VorlageKodieren and VorlageDekodieren place every field at a
 * fixed offset. VorlageAusFeldern and FelderAusVorlage translate the texts between Windows-1252
 * and UTF-8. While doing so they collect a German note for each text that had to be changed to
 * fit.
 */
#include "payments/vorlage_satz.h"

#include <algorithm>

#include "basis/bytes.h"
#include "basis/zeichensatz.h"

namespace verdalo {

using namespace bytes;

// Each text takes its capacity plus one byte, so each offset is the previous one plus that size.
// The 50-character bank name at 2 ends where the bank code starts, 2 + 51 = 53, and the date at
// 349 ends at 349 + 11 = 360, where the 102 reserved bytes run to 462.
VorlageBytes VorlageKodieren(const TUeberwVorlage& v) {
    VorlageBytes s{};
    SchreibeU16(&s[0], v.Formularnummer);
    SchreibeText(&s[2], v.AuftraggeberBank);
    SchreibeText(&s[53], v.AuftraggeberBLZ);
    SchreibeText(&s[64], v.Empfaenger);
    SchreibeText(&s[115], v.Kontonr);
    SchreibeText(&s[136], v.BLZ);
    SchreibeText(&s[147], v.WaehrungText);
    SchreibeText(&s[158], v.BetragText);
    SchreibeText(&s[174], v.Verwendung1);
    SchreibeText(&s[225], v.Verwendung2);
    SchreibeText(&s[276], v.Auftraggeber);
    SchreibeText(&s[327], v.EigeneKontonr);
    s[348] = v.Anschriftweitergabe;
    SchreibeText(&s[349], v.Ausfuehrungsdatum);
    std::copy(v.reserviert.begin(), v.reserviert.end(), s.begin() + 360);
    return s;
}

// `s` must hold at least VorlageGroesse bytes, and the offsets must match VorlageKodieren's. A
// BereichsFehler from any LeseText ends the call with no template returned.
TUeberwVorlage VorlageDekodieren(const std::uint8_t* s) {
    TUeberwVorlage v;
    v.Formularnummer = LeseU16(&s[0]);
    v.AuftraggeberBank = LeseText<50>(&s[2], "Bank des Auftraggebers");
    v.AuftraggeberBLZ = LeseText<10>(&s[53], "Bankleitzahl des Auftraggebers");
    v.Empfaenger = LeseText<50>(&s[64], "Empfänger");
    v.Kontonr = LeseText<20>(&s[115], "Konto-Nr. des Empfängers");
    v.BLZ = LeseText<10>(&s[136], "Bankleitzahl");
    v.WaehrungText = LeseText<10>(&s[147], "Währung");
    v.BetragText = LeseText<15>(&s[158], "Betrag");
    v.Verwendung1 = LeseText<50>(&s[174], "Verwendungszweck 1");
    v.Verwendung2 = LeseText<50>(&s[225], "Verwendungszweck 2");
    v.Auftraggeber = LeseText<50>(&s[276], "Auftraggeber");
    v.EigeneKontonr = LeseText<20>(&s[327], "Konto-Nr. des Auftraggebers");
    v.Anschriftweitergabe = s[348];
    v.Ausfuehrungsdatum = LeseText<10>(&s[349], "Ausführungsdatum");
    std::copy(s + 360, s + VorlageGroesse, v.reserviert.begin());
    return v;
}

namespace {

// One text can get both notes. A 60-character text with a character Windows-1252 lacks gets the
// replacement note and the shortening note, and is cut to 50.
template <std::size_t N>
FesterText<N> Feld(const std::string& utf8, const char* name, std::vector<std::string>& hinweise) {
    auto e = Utf8ZuCp1252(utf8);
    if (e.ersetzt)
        hinweise.push_back(std::string(name) +
                           ": Zeichen, die der Zeichensatz der Vorlagendatei nicht kennt, werden als „?“ gespeichert.");
    // Windows-1252 has one byte per character, so this byte count is the character count.
    if (e.text.size() > N)
        hinweise.push_back(std::string(name) + ": Der Text ist länger als " + std::to_string(N) +
                           " Zeichen und wird gekürzt.");
    return FesterText<N>(e.text);
}

std::string Utf8(const auto& t) { return Cp1252ZuUtf8(t.text()); }

}  // namespace

VorlageAusFormular VorlageAusFeldern(const Ueberweisungsfelder& f) {
    VorlageAusFormular r;
    auto& v = r.vorlage;
    auto& h = r.hinweise;
    // The number is not checked here; VorlageHinzufuegen and VorlageErsetzen refuse unknown ones.
    v.Formularnummer = static_cast<std::uint16_t>(f.Formularnummer);
    v.AuftraggeberBank = Feld<50>(f.EAuftraggeberBank, "Bank des Auftraggebers", h);
    v.AuftraggeberBLZ = Feld<10>(f.EAuftraggeberBLZ, "Bankleitzahl des Auftraggebers", h);
    v.Empfaenger = Feld<50>(f.EEmpfaenger, "Empfänger", h);
    v.Kontonr = Feld<20>(f.EKontonr, "Konto-Nr. des Empfängers", h);
    v.BLZ = Feld<10>(f.EBLZ, "Bankleitzahl", h);
    v.WaehrungText = Feld<10>(f.EDMEUR, "Währung", h);
    v.BetragText = Feld<15>(f.EBetrag, "Betrag", h);
    v.Verwendung1 = Feld<50>(f.EVerwendung1, "Verwendungszweck 1", h);
    v.Verwendung2 = Feld<50>(f.EVerwendung2, "Verwendungszweck 2", h);
    v.Auftraggeber = Feld<50>(f.EAuftraggeber, "Auftraggeber", h);
    v.EigeneKontonr = Feld<20>(f.EEigeneKontonr, "Konto-Nr. des Auftraggebers", h);
    // reserviert keeps its zero default, as a new record needs.
    v.Anschriftweitergabe = f.CBAnschriftweitergabe ? 1 : 0;
    v.Ausfuehrungsdatum = Feld<10>(f.EAusfuehrungsdatum, "Ausführungsdatum", h);
    return r;
}

Ueberweisungsfelder FelderAusVorlage(const TUeberwVorlage& v) {
    Ueberweisungsfelder f;
    f.Formularnummer = v.Formularnummer;
    f.EAuftraggeberBank = Utf8(v.AuftraggeberBank);
    f.EAuftraggeberBLZ = Utf8(v.AuftraggeberBLZ);
    f.EEmpfaenger = Utf8(v.Empfaenger);
    f.EKontonr = Utf8(v.Kontonr);
    f.EBLZ = Utf8(v.BLZ);
    f.EDMEUR = Utf8(v.WaehrungText);
    f.EBetrag = Utf8(v.BetragText);
    f.EVerwendung1 = Utf8(v.Verwendung1);
    f.EVerwendung2 = Utf8(v.Verwendung2);
    f.EAuftraggeber = Utf8(v.Auftraggeber);
    f.EEigeneKontonr = Utf8(v.EigeneKontonr);
    f.EAusfuehrungsdatum = Utf8(v.Ausfuehrungsdatum);
    // Any non-zero byte checks the box, so a record holding 2 reads back as checked and is stored
    // again as 1.
    f.CBAnschriftweitergabe = v.Anschriftweitergabe != 0;
    return f;
}

}  // namespace verdalo
