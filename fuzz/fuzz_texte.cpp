// Everything a user types: numbers, dates, amounts and texts for the record fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "basis/datum.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "entry/eingabe.h"
#include "settings/einstellungen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    // The same bytes go through every parser and formatter below.
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    if (auto z = ZahlLesen(text)) ZahlFormatieren(*z);
    GanzzahlLesen(text);
    if (auto d = DatumLesen(text)) DatumText(*d);
    BetragInEuroText(text, 1.95583);
    BetragInBasisText(text, 1.95583);
    AusfuehrungstagPruefen(text, 46000.5);
    ErsteAusfuehrungAusrichten(text, "15");
    Cp1252ZuAnzeige(text);
    OhneSteuerzeichen(text);
    TextFuerFeld(text, 30, "Feld");

    Einstellungen e;
    // The booking date is switched on so its field is converted and checked as well.
    e.BuchungsdatAn = true;
    Eingabefelder f = EingabefelderVorbelegen(ModusGetaetigt, e, 46000.5);
    // Every field of the form receives the same text, so each field's own checks see the input.
    f.EAuszugsnr = f.EAuszugsjahr = f.EAuszugsdatum = f.EWertdatum = f.EBuchungsdatum = f.EBetrag = text;
    f.EAbsender = f.EVerwendungszweck = f.EBuchungsart = text;
    // Modes 1, 2 and 4, the three the buchen command accepts; euro is on only for mode 2, so both
    // currency paths run.
    for (std::uint8_t modus : {std::uint8_t(1), std::uint8_t(2), std::uint8_t(4)}) {
        f.euro = modus == 2;
        // An empty record serves as the original for both conversions.
        EingabeUmwandeln(e, modus, f, TBuchung{});
        BearbeitungUmwandeln(e, modus, f, TBuchung{}, text);
    }
    StartwertUmwandeln(true, text);
    return 0;
}
