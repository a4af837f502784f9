/*
 * Carries out the booking use cases on the open account: converting dialog input, adding,
 * changing, deleting, and the start balance. Each change to table, Anzahl and LM runs under an
 * AllesOderNichts snapshot that is committed only after the account file was written. If anything
 * throws before that, the destructor puts the table back. The dialog-level functions check for a
 * full table first, then convert, then call the lower-level add functions, which repeat the
 * full-table check and throw instead of reporting.
 */
#include "programm/buchen.h"

#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "ledger/loeschen.h"
#include "ledger/sortierung.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "programm/alles_oder_nichts.h"
#include "programm/einstellungen_zustand.h"
#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "standing/dauerauftraege.h"

namespace verdalo {

namespace {

const char* const NachholenVollMeldung =
    "Die Buchungstabelle ist voll: Ein Konto kann höchstens 2500 Buchungen aufnehmen.\n"
    "Der Dauerauftrag wurde gespeichert, aber nicht alle seiner bereits fälligen Ausführungen "
    "konnten als geplante Buchungen eingetragen werden. Bitte löschen Sie Buchungen, die Sie "
    "nicht mehr benötigen.";

void AuszugsdatumMerkenMelden(Programmzustand& z, Umgebung& u, const Umwandlung& erg, int nummer,
                              const char* text) {
    // Without statement data there is nothing to remember and the registry is not touched.
    if (!erg.merken) return;
    try {
        AuszugsdatumMerken(u.registry, z.Kontodatei, erg.merken->jahr, erg.merken->nr, erg.merken->datum);
    } catch (const RegistryFehler&) {
        // A store failure is reported under the caller's error number and swallowed, so the
        // conversion result still reaches the caller.
        FehlerMelden(z, u.plattform, nummer, text);
    }
}

}  // namespace

Umwandlung EingabeUebernehmen(Programmzustand& z, Umgebung& u, std::uint8_t modus, const Eingabefelder& f,
                              const TBuchung& vorlage) {
    Umwandlung erg = EingabeUmwandeln(z.einstellungen, modus, f, vorlage);
    AuszugsdatumMerkenMelden(z, u, erg, FehlerEingabeAuszugsdatumMerken, "Registry Fehler");
    return erg;
}

Umwandlung BearbeitungUebernehmen(Programmzustand& z, Umgebung& u, std::uint8_t modus, const Eingabefelder& f,
                                  const TBuchung& alt, const std::optional<std::string>& gezeigterBetrag) {
    Umwandlung erg = BearbeitungUmwandeln(z.einstellungen, modus, f, alt, gezeigterBetrag);
    AuszugsdatumMerkenMelden(z, u, erg, FehlerBearbeitungAuszugsdatumMerken, "Registry-Fehler");
    return erg;
}

Eingabeergebnis NeueBuchungEingeben(Programmzustand& z, Umgebung& u, std::uint8_t modus, const Eingabefelder& f) {
    Eingabeergebnis e;
    if (TabelleVoll(z)) {
        u.plattform.meldung(TabelleVollMeldung);
        return e;
    }
    // The slot the new record will take serves as the template, so the conversion can take over
    // whatever that slot already holds.
    const TBuchung vorlage = z.Buchungen[z.Anzahl + 1u];
    Umwandlung erg = EingabeUebernehmen(z, u, modus, f, vorlage);
    e.hinweise = std::move(erg.hinweise);
    if (erg.fehler || !erg.satz) {
        e.fehler = erg.fehler;
        return e;
    }
    const std::uint16_t anzahlVorher = z.Anzahl;
    NeueBuchungHinzufuegen(z, u, *erg.satz);
    e.hinzugefuegt = true;
    // The new record itself is one slot; the rest came from catch-up. For example, Anzahl 10
    // becomes 11 for the record and 13 after two catch-up bookings, giving 13 − 10 − 1 = 2.
    e.nachgeholt = z.Anzahl - anzahlVorher - 1;
    return e;
}

void NeueBuchungHinzufuegen(Programmzustand& z, Umgebung& u, const TBuchung& satz) {
    // This check runs before the snapshot, so a full table leaves the state untouched.
    if (TabelleVoll(z)) throw BereichsFehler(TabelleVollMeldung);
    AllesOderNichts sicherung(z);
    const std::uint16_t anzahlVorher = z.Anzahl;
    ++z.Anzahl;
    z.Buchungen[z.Anzahl] = satz;
    bool voll = false;
    // A false return from the catch-up means the table filled before every due run was entered;
    // the order itself is kept and the user is told only after the commit.
    if (satz.Satzart == SatzDauerauftrag) voll = !DauerauftragNachholen(z, satz, u.uhr.heute());
    if (z.Anzahl > anzahlVorher + 1) {
        // Catch-up bookings exist only in memory until written, so the whole file goes now.
        BuchungenSortieren(z, z.einstellungen);
        KontodateiSpeichern(z, z.Kontodatei);
    } else {
        // Appending only this record is enough here because no other slot changed; sorting
        // afterwards does not touch the file.
        SatzAnhaengen(0, satz, z.Kontodatei);
        BuchungenSortieren(z, z.einstellungen);
    }
    // The commit comes after the file write: if the write throws, the snapshot restores Anzahl and
    // the slot.
    sicherung.bestaetigen();
    if (voll) u.plattform.meldung(NachholenVollMeldung);
}

void BuchungAendern(Programmzustand& z, Umgebung& u, std::size_t slot, const TBuchung& satz) {
    // Slots are 1-based; slot 0 and anything past Anzahl are rejected before the snapshot is
    // taken.
    if (slot < 1 || slot > z.Anzahl)
        throw BereichsFehler("Die zu ändernde Buchung (Platz " + std::to_string(slot) +
                             ") gehört nicht zum geöffneten Konto.");
    AllesOderNichts sicherung(z);
    z.Buchungen[slot] = satz;
    bool voll = false;
    // Unlike a new booking, a changed order may already have produced planned bookings, so the
    // catch-up skips those it would duplicate.
    if (satz.Satzart == SatzDauerauftrag) voll = !NachholenOhneDoppelte(z, satz, u.uhr.heute());
    // Sorted first, so that the file keeps its group order.
    BuchungenSortieren(z, z.einstellungen);
    KontodateiSpeichern(z, z.Kontodatei);
    sicherung.bestaetigen();
    if (voll) u.plattform.meldung(NachholenVollMeldung);
}

// Once a booking (even the start balance) exists, the currency is fixed.
bool KontowaehrungWaehlbar(const Kontobuch& k) { return k.Anzahl == 0; }

Eingabeergebnis StartwertEingeben(Programmzustand& z, Umgebung& u, bool haben, const std::string& betrag,
                                  std::optional<Kontowaehrung> waehrung) {
    Eingabeergebnis e;
    if (TabelleVoll(z)) {
        u.plattform.meldung(TabelleVollMeldung);
        return e;
    }
    Umwandlung erg = StartwertUmwandeln(haben, betrag);
    if (erg.fehler || !erg.satz) {
        e.fehler = erg.fehler;
        return e;
    }
    if (waehrung) {
        Einstellungen& s = z.einstellungen;
        const Einstellungen standard;
        // Any choice other than Euro takes the currency and rate of a default-constructed
        // Einstellungen.
        s.Waehrung = *waehrung == Kontowaehrung::Euro ? "EUR" : standard.Waehrung;
        s.Eurokurs = *waehrung == Kontowaehrung::Euro ? 1.0 : standard.Eurokurs;
        // The settings are written before the balance is added, so the chosen currency is stored
        // even if the append that follows throws.
        EinstellungenSchreiben(z, u.registry, u.plattform);
    }
    StartwertHinzufuegen(z, u, *erg.satz);
    e.hinzugefuegt = true;
    return e;
}

void StartwertHinzufuegen(Programmzustand& z, Umgebung&, const TBuchung& satz) {
    if (TabelleVoll(z)) throw BereichsFehler(TabelleVollMeldung);
    // The file is appended before the table changes, so a failed write throws with Anzahl and the
    // table untouched; no snapshot is needed.
    SatzAnhaengen(0, satz, z.Kontodatei);
    ++z.Anzahl;
    z.Buchungen[z.Anzahl] = satz;
    BuchungenSortieren(z, z.einstellungen);
}

void BuchungLoeschen(Programmzustand& z, std::size_t slot, bool sortieren) {
    AllesOderNichts sicherung(z);
    // A slot that SlotEntfernen rejects returns early, and the snapshot's destructor restores
    // whatever it touched.
    if (!SlotEntfernen(z, slot)) return;
    KontodateiSpeichern(z, z.Kontodatei);
    sicherung.bestaetigen();
    // Sorting happens after the commit and does not write the file; the file has the unsorted
    // order with the last record moved into the gap.
    if (sortieren) BuchungenSortieren(z, z.einstellungen);
}

void DauerauftragLoeschen(Programmzustand& z, std::size_t slot) {
    // The standing orders window keeps the moved record in its place until it closes.
    BuchungLoeschen(z, slot, false);
}

}  // namespace verdalo
