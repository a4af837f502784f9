#pragma once
// The transfer templates of an account: the template file beside the account file, read
// as a list and changed one template at a time. Every change reads the file again, changes
// it and rewrites it atomically, so a file that cannot be read (damaged, too many
// templates) is never overwritten and a template stored elsewhere meanwhile is kept.

#include <array>
#include <string>
#include <vector>

#include "payments/vorlage_satz.h"

namespace verdalo {

// The account file with its extension replaced by "kk" (Haus.vrd: Haus.kk; an account
// file Haus.kk gets Haus.kk.kk); empty without an account file.
std::string Vorlagendatei(const std::string& kontodatei);

// The templates in file order. A missing file is created empty. A file whose size is not a
// multiple of 462 bytes, that holds more than 2500 templates or a damaged record is
// refused (BereichsFehler) and left as it is; a file that cannot be read or created
// raises DateiFehler.
std::vector<TUeberwVorlage> VorlagenLesen(const std::string& pfad);

// Replaces the file with every template whose form number is not 0, in list order.
void VorlagenSchreiben(const std::string& pfad, const std::vector<TUeberwVorlage>& vorlagen);

// Each returns the list as it is in the file afterwards. `nummer` counts list rows from 1.
// A template beyond the 2500th, a row that does not exist or an unknown form number is
// refused (BereichsFehler) before anything is written.
std::vector<TUeberwVorlage> VorlageHinzufuegen(const std::string& pfad, const TUeberwVorlage& v);
std::vector<TUeberwVorlage> VorlageErsetzen(const std::string& pfad, std::size_t nummer, const TUeberwVorlage& v);
std::vector<TUeberwVorlage> VorlageLoeschen(const std::string& pfad, std::size_t nummer);

// The list on the tab "Gespeicherte Überweisungen": titles and widths in pixels, and the
// cells of one template.
struct VorlagenSpalte {
    const char* titel;
    int breite;
};
inline constexpr std::array<VorlagenSpalte, 7> VorlagenSpalten = {{
    {"Empfänger", 110},
    {"Kontonummer", 70},
    {"Bankleitzahl", 60},
    {"Verwendung 1", 85},
    {"Verwendung 2", 85},
    {"Währung", 25},
    {"Betrag", 65},
}};
std::array<std::string, 7> VorlagenZeile(const TUeberwVorlage& v);

}  // namespace verdalo
