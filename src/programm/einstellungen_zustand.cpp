/*
 * Moves settings between the registry and the program state and reports store failures under fixed
 * error numbers. Reading fills the global values, then the per-account values of Kontodatei, then
 * refreshes the currency display and RB20 from them. Writing stores the globals with the
 * remembered file name, then the per-account values.
 */
#include "programm/einstellungen_zustand.h"

#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "settings/einstellungen.h"

namespace verdalo {

void EinstellungenLesen(Programmzustand& z, Registry& r, Plattform& p) {
    Einstellungen& e = z.einstellungen;
    // Passing Kontodatei's address lets the global read replace it; the per-account read below
    // then uses the new name.
    if (auto erg = GlobaleEinstellungenLesen(e, &z.Kontodatei, r); !erg) RegistryFehlerMelden(z, p, 312, erg.grund);
    // This runs even after error 312, so the account values are read regardless.
    KontoEinstellungenLesen(e, z.Kontodatei, r);
    z.anzeige = AnzeigeAusEinstellungen(e);
    z.RB20 = e.Wert20;
}

namespace {
std::string ZuMerkendeDatei(const Programmzustand& z) {
    // With no account open, the DateiNichtGeoeffnet value is stored as the remembered file rather
    // than an empty name.
    return z.Kontodatei.empty() ? z.DateiNichtGeoeffnet : z.Kontodatei;
}
}  // namespace

void KontoEinstellungenNeuLesen(Programmzustand& z, Registry& r, Plattform& p) {
    Einstellungen& e = z.einstellungen;
    // A null target leaves Kontodatei as it is, whatever the stored file name says.
    if (auto erg = GlobaleEinstellungenLesen(e, nullptr, r); !erg) RegistryFehlerMelden(z, p, 312, erg.grund);
    KontoEinstellungenLesen(e, z.Kontodatei, r);
    z.anzeige = AnzeigeAusEinstellungen(e);
    z.RB20 = e.Wert20;
}

void EinstellungenSchreiben(Programmzustand& z, Registry& r, Plattform& p) {
    if (auto erg = GlobaleEinstellungenSchreiben(z.einstellungen, ZuMerkendeDatei(z), r); !erg)
        RegistryFehlerMelden(z, p, 311, erg.grund);
    // This also runs after error 311; its own result is not checked.
    KontoEinstellungenSchreiben(z.einstellungen, z.Kontodatei, r);
}

void DateiMerken(Programmzustand& z, Registry& r, Plattform& p) {
    if (auto erg = DateiSchreiben(ZuMerkendeDatei(z), r); !erg) RegistryFehlerMelden(z, p, 313, erg.grund);
}

void WaehrungsanzeigeUebernehmen(Programmzustand& z, const Waehrungsanzeige& a) {
    z.anzeige = a;
    Einstellungen& e = z.einstellungen;
    // The four boxes are copied into the settings so the next EinstellungenSchreiben stores them;
    // this function writes nothing itself.
    e.DMBetrag = a.RBDMBetrag;
    e.EURBetrag = a.RBEURBetrag;
    e.DMKontostand = a.RBDMKontostand;
    e.EURKontostand = a.RBEURKontostand;
}

}  // namespace verdalo
