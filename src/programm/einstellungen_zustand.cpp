#include "programm/einstellungen_zustand.h"

#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "settings/einstellungen.h"

namespace verdalo {

void EinstellungenLesen(Programmzustand& z, Registry& r, Plattform& p) {
    Einstellungen& e = z.einstellungen;
    if (!GlobaleEinstellungenLesen(e, &z.Kontodatei, r)) FehlerMelden(z, p, 312, "Registry-Fehler");
    KontoEinstellungenLesen(e, z.Kontodatei, r);
    z.anzeige = AnzeigeAusEinstellungen(e);
    z.RB20 = e.Wert20;
}

namespace {
std::string ZuMerkendeDatei(const Programmzustand& z) {
    return z.Kontodatei.empty() ? z.DateiNichtGeoeffnet : z.Kontodatei;
}
}  // namespace

void KontoEinstellungenNeuLesen(Programmzustand& z, Registry& r, Plattform& p) {
    Einstellungen& e = z.einstellungen;
    if (!GlobaleEinstellungenLesen(e, nullptr, r)) FehlerMelden(z, p, 312, "Registry-Fehler");
    KontoEinstellungenLesen(e, z.Kontodatei, r);
    z.anzeige = AnzeigeAusEinstellungen(e);
    z.RB20 = e.Wert20;
}

void EinstellungenSchreiben(Programmzustand& z, Registry& r, Plattform& p) {
    if (!GlobaleEinstellungenSchreiben(z.einstellungen, ZuMerkendeDatei(z), r)) FehlerMelden(z, p, 311, "Registry-Fehler");
    KontoEinstellungenSchreiben(z.einstellungen, z.Kontodatei, r);
}

void DateiMerken(Programmzustand& z, Registry& r, Plattform& p) {
    if (!DateiSchreiben(ZuMerkendeDatei(z), r)) FehlerMelden(z, p, 313, "Registry-Fehler");
}

void WaehrungsanzeigeUebernehmen(Programmzustand& z, const Waehrungsanzeige& a) {
    z.anzeige = a;
    Einstellungen& e = z.einstellungen;
    e.DMBetrag = a.RBDMBetrag;
    e.EURBetrag = a.RBEURBetrag;
    e.DMKontostand = a.RBDMKontostand;
    e.EURKontostand = a.RBEURKontostand;
}

}  // namespace verdalo
