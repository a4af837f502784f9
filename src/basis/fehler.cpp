/*
 * Builds the texts that errors show the user: a file name in German quotation marks, a German
 * reason for common errno values with strerror for the rest, and the range error for a length byte
 * beyond its field's capacity.
 */
#include "basis/fehler.h"

#include "basis/bytes.h"

#include <cerrno>
#include <cstring>

namespace verdalo {

std::string DateiText(const std::string& pfad) { return "„" + pfad + "“"; }

// EACCES and EPERM share one text; any value not listed falls back to the system's own
// description.
std::string SystemGrund(int errnum) {
    switch (errnum) {
        case ENOENT: return "Die Datei oder das Verzeichnis existiert nicht.";
        case EACCES:
        case EPERM: return "Zugriff verweigert.";
        case ENOSPC: return "Der Datenträger ist voll.";
        case EROFS: return "Der Datenträger ist schreibgeschützt.";
        case EISDIR: return "Das ist ein Verzeichnis, keine Datei.";
        case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis.";
        case EEXIST: return "Die Datei existiert bereits.";
        case EIO: return "Ein-/Ausgabefehler des Datenträgers.";
        case EDQUOT: return "Das Speicherkontingent ist erschöpft.";
        case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
        default: return std::string("Systemfehler: ") + std::strerror(errnum);
    }
}

}  // namespace verdalo

namespace verdalo::bytes {

// Always throws BereichsFehler; field "Name" with length 40 and capacity 30 reads "Das Feld „Name“
// hat die Länge 40, erlaubt sind höchstens 30 Zeichen."
void LaengenFehler(const char* feld, unsigned laenge, std::size_t kapazitaet) {
    std::string text = "Das Feld „";
    text += feld;
    text += "“ hat die Länge " + std::to_string(laenge) + ", erlaubt sind höchstens " +
            std::to_string(kapazitaet) + " Zeichen.";
    throw BereichsFehler(text);
}

}  // namespace verdalo::bytes
