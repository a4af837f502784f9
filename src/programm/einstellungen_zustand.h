#pragma once
// Reading and writing the settings of the program-wide state, with the error numbers the
// user sees when the store fails.

namespace verdalo {

struct Programmzustand;
struct Waehrungsanzeige;
class Registry;
class Plattform;

// Reads every value with its default, sets Kontodatei from "Datei", then the per-account
// values of that Kontodatei, then the four currency check boxes and RB20. Global key
// unreadable: error 312, globals unchanged.
void EinstellungenLesen(Programmzustand& z, Registry& r, Plattform& p);
// The same for the account that is open: Kontodatei stays as it is, whatever "Datei" says
// (another program may have stored its own account there meanwhile).
void KontoEinstellungenNeuLesen(Programmzustand& z, Registry& r, Plattform& p);
// Writes every value (Datei := Kontodatei). Error 311 for the global key; an account key
// that cannot be written is skipped without a message.
void EinstellungenSchreiben(Programmzustand& z, Registry& r, Plattform& p);
// Writes only "Datei" := Kontodatei; error 313 when that fails.
void DateiMerken(Programmzustand& z, Registry& r, Plattform& p);

// The currency check boxes as the user set them, kept for the next start.
void WaehrungsanzeigeUebernehmen(Programmzustand& z, const Waehrungsanzeige& a);

}  // namespace verdalo
