/*
 * Connects the payment forms window to the settings store, the bank code lists, the clock and the
 * account file. Printing a form runs in three steps. A release computes the planned booking and
 * may ask whether to print anyway; then the page is drawn; then an after-print step books,
 * remembers the recipient and stores a template, but only when the release allowed
 * DruckenUndBuchen. SofortDrucken chains the three steps for surfaces that print while drawing.
 * Store failures are shown with their error number and the step goes on, while account file
 * failures are thrown.
 */
#include "programm/zahlungsverkehr.h"

#include <algorithm>
#include <utility>

#include "basis/fehler.h"
#include "entry/eingabe.h"
#include "payments/bankleitzahlen.h"
#include "payments/formulardruck.h"
#include "payments/vorlagen.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "programm/buchen.h"
#include "programm/fehlermeldung.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

// The lists are looked up afresh from the data folder on each call; nothing is cached here.
std::vector<std::filesystem::path> BlzListen(const Umgebung& u) { return BlzVerzeichnisse(u.pfade.daten); }

// The message is tested and dereferenced like an optional: empty means there is nothing to report.
void BlzMelden(Umgebung& u, const Blzmeldung& m) {
    if (m) u.plattform.allgemeinerFehler(*m);
}

// Whether RB20 is selected, for the next time the settings are written.
void FormulargroesseMerken(Programmzustand& z, const Zahlungsformular& f) {
    // Every number other than 20 clears RB20, so choosing form 51 leaves both RB20 and Wert20
    // false.
    z.RB20 = f.Formularnummer == 20;
    z.einstellungen.Wert20 = z.RB20;
}

// When the store throws, the error is shown with fehlernummer and the list stays empty, so showing
// the window goes on.
std::vector<std::string> GemerkteNamen(Programmzustand& z, Umgebung& u, const char* schluessel, int fehlernummer) {
    try {
        return u.registry.unterschluessel(schluessel);
    } catch (const RegistryFehler& e) {
        RegistryFehlerMelden(z, u.plattform, fehlernummer, e.what());
        return {};
    }
}

// A name becomes a key of the store: an empty one would write into the list's own key, and a
// "\" would split it into keys of their own.
bool Merkbar(const std::string& name) {
    // Example: "  " fails the first test, "A\B" fails the second, and "Meier" passes both.
    return name.find_first_not_of(' ') != std::string::npos && name.find('\\') == std::string::npos;
}

// Only reached for names that Merkbar rejected, so a name here that is not blank must contain a
// backslash.
std::string NichtMerkbarText(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos)
        return "Der Empfänger wird nicht gemerkt, weil kein Name eingetragen ist.";
    return "Der Empfänger „" + name +
           "“ wird nicht gemerkt: Ein Name mit „\\“ kann nicht in den Einstellungen gespeichert werden. Das "
           "Formular selbst ist davon nicht betroffen.";
}

using Werte = std::vector<std::pair<const char*, std::string>>;

bool EmpfaengerMerken(Programmzustand& z, Umgebung& u, const char* schluessel, const std::string& name,
                      const Werte& werte, int fehlernummer) {
    if (!Merkbar(name)) {
        u.plattform.meldung(NichtMerkbarText(name));
        return false;
    }
    // All values are written in one store transaction. A throw before bestaetigen skips the
    // commit, and the result is true only after the commit.
    try {
        const std::string key = std::string(schluessel) + "\\" + name;
        Registry::Transaktion t(u.registry);
        for (const auto& [wertname, wert] : werte)
            u.registry.schreiben(key, wertname, Registrywert::Zeichenkette(wert));
        t.bestaetigen();
        return true;
    } catch (const RegistryFehler& e) {
        RegistryFehlerMelden(z, u.plattform, fehlernummer, e.what());
        return false;
    }
}

// The remembered values of a name, empty where nothing is remembered; nullopt when the store fails.
std::optional<std::vector<std::string>> GemerkteWerte(Programmzustand& z, Umgebung& u, const char* schluessel,
                                                      const std::string& name,
                                                      std::initializer_list<const char*> wertnamen, int fehlernummer) {
    // Sized up front so callers may index every slot, even when nothing is remembered or the name
    // is not Merkbar.
    std::vector<std::string> werte(wertnamen.size());
    // Such a name is never remembered; reading it would find another one's key.
    if (!Merkbar(name)) return werte;
    try {
        const std::string key = std::string(schluessel) + "\\" + name;
        std::size_t i = 0;
        for (const char* wertname : wertnamen) {
            auto w = u.registry.lesen(key, wertname);
            // A missing or non-text value leaves its slot empty; i advances either way, so the
            // slots stay aligned with wertnamen.
            if (w && w->typ == Werttyp::Text) werte[i] = w->text;
            ++i;
        }
        return werte;
    } catch (const RegistryFehler& e) {
        RegistryFehlerMelden(z, u.plattform, fehlernummer, e.what());
        // Returns nullopt rather than empty strings, so the callers leave the form's fields
        // untouched instead of clearing them.
        return std::nullopt;
    }
}

const char* const TabelleVollText =
    "Die Buchungstabelle ist voll: Ein Konto kann höchstens 2500 Buchungen aufnehmen, daher kann das Formular nicht "
    "als geplante Buchung eingetragen werden. Bitte löschen Sie Buchungen, die Sie nicht mehr benötigen.";

// Before anything is printed: a form that cannot be booked is printed only when the user says so.
Druckfreigabe Freigeben(const Programmzustand& z, Umgebung& u, Formularbuchung b, const char* dannNicht) {
    Druckfreigabe g;
    std::string grund;
    // A booking that could not be computed takes precedence over a full table: its own error text
    // is the one the user is asked about.
    if (!b.satz)
        grund = b.fehler;
    else if (TabelleVoll(z))
        grund = TabelleVollText;
    if (grund.empty()) {
        g.umfang = Druckumfang::DruckenUndBuchen;
    } else {
        const bool trotzdem =
            u.plattform.warnfrage(grund + "\n\nWollen Sie das Formular trotzdem drucken? " + dannNicht);
        // Yes gives NurDrucken and No gives Nichts; dannNicht tells the user what Yes leaves out.
        g.umfang = trotzdem ? Druckumfang::NurDrucken : Druckumfang::Nichts;
    }
    // The booking travels inside the release, so the after-print step does not recompute it.
    g.buchung = std::move(b);
    return g;
}

// Reached only with DruckenUndBuchen, which Freigeben grants only when satz is set. A file error
// is rethrown with a note that the form is already printed; r then keeps gebucht false and gets no
// booking hints.
void Buchen(Programmzustand& z, Umgebung& u, const Formularbuchung& b, Formulardruck& r) {
    try {
        NeueBuchungHinzufuegen(z, u, *b.satz);
    } catch (const DateiFehler& e) {
        throw DateiFehler(std::string("Das Formular ist gedruckt, aber nicht als geplante Buchung eingetragen:\n") +
                          e.what());
    }
    r.gebucht = true;
    r.hinweise.insert(r.hinweise.end(), b.hinweise.begin(), b.hinweise.end());
}

// The template file is derived from the open account file. A failure is shown, not thrown, since
// the form is already printed and booked at this point; r.vorlagen then stays empty and no
// template hints are added.
void AlsVorlageSpeichern(Programmzustand& z, Umgebung& u, const Zahlungsformular& f, Formulardruck& r) {
    VorlageAusFormular v = VorlageAusFeldern(f);
    try {
        r.vorlagen = VorlageHinzufuegen(Vorlagendatei(z.Kontodatei), v.vorlage);
    } catch (const VerdaloFehler& e) {
        u.plattform.allgemeinerFehler(
            std::string("Die Überweisung ist gedruckt und gebucht, aber nicht als Vorlage gespeichert:\n") + e.what());
        return;
    }
    for (auto& h : v.hinweise) r.hinweise.push_back("Vorlage: " + std::move(h));
}

}  // namespace

void ZahlungsfensterZeigen(Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    GemerkteEmpfaenger listen;
    listen.ueberweisung = GemerkteNamen(z, u, UeberweisungsempfaengerSchluessel, FehlerUeberweisungsempfaengerListe);
    listen.scheck = GemerkteNamen(z, u, ScheckempfaengerSchluessel, FehlerScheckempfaengerListe);
    // Both lists are read first so the reset receives them, and a list that failed arrives empty.
    // RB20 is read back from the form after the reset has set its number.
    BeimZeigenZuruecksetzen(f, z.einstellungen, z.RB20, u.uhr.heute(), std::move(listen));
    FormulargroesseMerken(z, f);
}

void FormularnummerWaehlen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, int nummer) {
    const Nummernwahl w = FormularnummerAnwenden(f, nummer, z.einstellungen, BlzListen(u));
    // The size is remembered before the bank message is shown, so RB20 follows the chosen number
    // even when the code list is missing.
    FormulargroesseMerken(z, f);
    BlzMelden(u, w.blz);
}

void BankleitzahlVerlassen(Programmzustand&, Umgebung& u, Zahlungsformular& f) {
    BlzMelden(u, BanknameNachschlagen(f.EBank, f.EBLZ, BlzListen(u)));
}

void KontoBankleitzahlVerlassen(Programmzustand&, Umgebung& u, Zahlungsformular& f) {
    BlzMelden(u, BanknameNachschlagen(f.EInstitut, f.EBankleitzahl, BlzListen(u)));
}

void UeberweisungsempfaengerWaehlen(Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    // The order of the value names matches the indices below. A store failure keeps the fields as
    // they are; a name that is not remembered yields empty strings and clears them.
    auto w = GemerkteWerte(z, u, UeberweisungsempfaengerSchluessel, f.EEmpfaenger, {"Kontonr", "BLZ", "Institut"},
                           FehlerUeberweisungsempfaenger);
    if (!w) return;
    f.EKontonr = (*w)[0];
    f.EBLZ = (*w)[1];
    f.EBank = (*w)[2];
}

void ScheckempfaengerWaehlen(Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    auto w = GemerkteWerte(z, u, ScheckempfaengerSchluessel, f.EEmpfaenger1,
                           {"Empfaenger2", "Empfaenger3", "Empfaenger4"}, FehlerScheckempfaengerLesen);
    if (!w) return;
    f.EEmpfaenger2 = (*w)[0];
    f.EEmpfaenger3 = (*w)[1];
    f.EEmpfaenger4 = (*w)[2];
}

void UeberweisungsempfaengerVerlassen(Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    const auto& l = f.EEmpfaengerListe;
    // Only a name already in the dropdown list is looked up. With "Meier" in the list, typing
    // "Meier" refills the fields and "Meie" leaves them alone.
    if (std::find(l.begin(), l.end(), f.EEmpfaenger) != l.end()) UeberweisungsempfaengerWaehlen(z, u, f);
}

void ScheckempfaengerVerlassen(Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    const auto& l = f.EEmpfaenger1Liste;
    if (std::find(l.begin(), l.end(), f.EEmpfaenger1) != l.end()) ScheckempfaengerWaehlen(z, u, f);
}

void VorlageUebernehmen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, const TUeberwVorlage& v) {
    const Blzmeldung m = VorlageEintragen(f, v, z.einstellungen, BlzListen(u));
    FormulargroesseMerken(z, f);
    BlzMelden(u, m);
}

Druckfreigabe UeberweisungFreigeben(Programmzustand& z, Umgebung& u, const Zahlungsformular& f) {
    // The booking time and the Euro rate are fixed here, before any page is drawn.
    return Freigeben(z, u, UeberweisungBuchung(f, z.einstellungen.Eurokurs, u.uhr.jetzt()),
                     "Es wird dann nur gedruckt: nicht gebucht, der Empfänger nicht gemerkt und keine Vorlage "
                     "gespeichert.");
}

Druckfreigabe VerrechnungsscheckFreigeben(Programmzustand& z, Umgebung& u, const Zahlungsformular& f) {
    return Freigeben(z, u, VerrechnungsscheckBuchung(f, z.einstellungen.Eurokurs, u.uhr.jetzt()),
                     "Es wird dann nur gedruckt: nicht gebucht und der Empfänger nicht gemerkt.");
}

Druckfreigabe EuroscheckFreigeben(Programmzustand& z, Umgebung& u, const Zahlungsformular& f) {
    return Freigeben(z, u, EuroscheckBuchung(f, z.einstellungen.Eurokurs, u.uhr.jetzt()),
                     "Es wird dann nur gedruckt, aber nicht gebucht.");
}

void UeberweisungSeite(const Programmzustand& z, const Zahlungsformular& f, Druckflaeche& d) {
    UeberweisungDrucken(d, f, KorrekturAus(z.einstellungen));
}

void VerrechnungsscheckSeite(const Programmzustand& z, const Zahlungsformular& f, Druckflaeche& d) {
    VerrechnungsscheckDrucken(d, f, KorrekturAus(z.einstellungen));
}

void EuroscheckSeite(const Programmzustand& z, const Zahlungsformular& f, Druckflaeche& d) {
    EuroscheckDrucken(d, f, KorrekturAus(z.einstellungen));
}

Formulardruck UeberweisungGedruckt(Programmzustand& z, Umgebung& u, Zahlungsformular& f, const Druckfreigabe& g) {
    Formulardruck r;
    r.gedruckt = true;
    // Any release other than DruckenUndBuchen ends here, with only gedruckt set.
    if (g.umfang != Druckumfang::DruckenUndBuchen) return r;
    Buchen(z, u, g.buchung, r);
    // Runs after Buchen, so a thrown file error skips both remembering the recipient and storing
    // the template.
    r.empfaengerGemerkt = EmpfaengerMerken(z, u, UeberweisungsempfaengerSchluessel, f.EEmpfaenger,
                                           {{"Kontonr", f.EKontonr}, {"BLZ", f.EBLZ}, {"Institut", f.EBank}},
                                           FehlerUeberweisungsempfaenger);
    if (f.CBUeberwSave) AlsVorlageSpeichern(z, u, f, r);
    return r;
}

Formulardruck VerrechnungsscheckGedruckt(Programmzustand& z, Umgebung& u, Zahlungsformular& f,
                                         const Druckfreigabe& g) {
    Formulardruck r;
    r.gedruckt = true;
    if (g.umfang != Druckumfang::DruckenUndBuchen) return r;
    // Here the recipient lines are remembered before booking, so they stay stored even when
    // writing the account file then fails.
    r.empfaengerGemerkt = EmpfaengerMerken(
        z, u, ScheckempfaengerSchluessel, f.EEmpfaenger1,
        {{"Empfaenger2", f.EEmpfaenger2}, {"Empfaenger3", f.EEmpfaenger3}, {"Empfaenger4", f.EEmpfaenger4}},
        FehlerScheckempfaengerMerken);
    Buchen(z, u, g.buchung, r);
    return r;
}

Formulardruck EuroscheckGedruckt(Programmzustand& z, Umgebung& u, Zahlungsformular&, const Druckfreigabe& g) {
    Formulardruck r;
    r.gedruckt = true;
    if (g.umfang != Druckumfang::DruckenUndBuchen) return r;
    Buchen(z, u, g.buchung, r);
    return r;
}

namespace {

// Release, page and what follows, on a surface that prints as it is drawn.
template <typename Freigabe, typename Seite, typename Gedruckt>
Formulardruck SofortDrucken(Programmzustand& z, Umgebung& u, Zahlungsformular& f, Druckflaeche& d,
                            Freigabe freigeben, Seite seite, Gedruckt gedruckt) {
    const Druckfreigabe g = freigeben(z, u, f);
    // Nichts yields a default result with gedruckt false. A throw while drawing skips the
    // after-print step, so nothing is booked.
    if (g.umfang == Druckumfang::Nichts) return {};
    seite(z, f, d);
    return gedruckt(z, u, f, g);
}

}  // namespace

Formulardruck UeberweisungDruckenUndBuchen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, Druckflaeche& d) {
    return SofortDrucken(z, u, f, d, UeberweisungFreigeben, UeberweisungSeite, UeberweisungGedruckt);
}

Formulardruck VerrechnungsscheckDruckenUndBuchen(Programmzustand& z, Umgebung& u, Zahlungsformular& f,
                                                 Druckflaeche& d) {
    return SofortDrucken(z, u, f, d, VerrechnungsscheckFreigeben, VerrechnungsscheckSeite,
                         VerrechnungsscheckGedruckt);
}

Formulardruck EuroscheckDruckenUndBuchen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, Druckflaeche& d) {
    return SofortDrucken(z, u, f, d, EuroscheckFreigeben, EuroscheckSeite, EuroscheckGedruckt);
}

Speicherergebnis KontodatenSpeichern(Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    // The fields are copied into the settings first, so the data hold for this run even when the
    // store write fails. The copy into the form and the directory update follow whatever erg says.
    Einstellungen& e = z.einstellungen;
    e.Kontoinhaber = f.EKontoinhaber;
    e.Kontonummer = f.EKontonummer;
    e.Bankleitzahl = f.EBankleitzahl;
    e.Institut = f.EInstitut;
    e.AusstellOrt = f.EeigenerOrt;
    e.Kontobezeichnung = f.EKontobezeichnung;
    Speicherergebnis erg = KontoinhaberSchreiben(e, z.Kontodatei, u.registry);
    InhaberdatenEintragen(f, e);
    KontoverzeichnisAktualisieren(z, u);
    return erg;
}

}  // namespace verdalo
