#pragma once
// Evaluations as the evaluation window and its print dialog run them: the search with the
// main window's currency boxes, the stored titles on show, and the printout on OK.

#include "reports/auswertungsdruck.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;

// BStartClick: the result grid of the open account.
Auswertung AuswertungSuchen(const Programmzustand& z, const Suchauswahl& s);

// FormShow of the print dialog: the stored titles; error 533 when the account key cannot
// be opened (the titles then keep their texts).
void AuswertungsdruckVorbereiten(Programmzustand& z, Umgebung& u, Auswertungsdruckwahl& w);

// OK before the preview: whether there is something to print. Neither mode chosen says
// nothing; no hit reports error 531.
bool AuswertungsdruckPruefen(Programmzustand& z, Umgebung& u, const Suchauswahl& s);

// The printout with the mode the evaluation window shows.
void AuswertungsdruckZeichnen(const Programmzustand& z, const Suchauswahl& s, const Auswertungsdruckwahl& w,
                              Druckflaeche& f);

// OK as a whole: prints with the mode the evaluation window shows. Neither mode chosen prints
// nothing and says nothing; no hit reports error 531. True when something was printed.
bool AuswertungsdruckOk(Programmzustand& z, Umgebung& u, const Suchauswahl& s, const Auswertungsdruckwahl& w,
                        Druckflaeche& f);

}  // namespace verdalo
