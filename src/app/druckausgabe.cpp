/*
 * Handles the output choice of the printing commands: --liste sends the drawing to a plain listing
 * on a stream, --pdf DATEI to a PDF file. A command passes each of its words to
 * DruckausgabeOption, calls DruckausgabePruefen once all words are read, then DruckAusgeben with
 * its drawing code. Before the PDF writer is created, PdfZielPruefen refuses an existing target
 * unless it is empty or begins with the PDF signature.
 */
#include "app/druckausgabe.h"

#include <filesystem>
#include <fstream>

#include "app/befehl.h"
#include "basis/fehler.h"
#include "platform/atomare_datei.h"
#include "platform/druck_liste.h"
#include "platform/druck_pdf.h"

namespace verdalo {

namespace {

// Replacing a PDF is what printing again means; any other file may be the user's data.
void PdfZielPruefen(const std::string& pfad) {
    const std::filesystem::path ziel = ZielDerDatei(pfad);
    std::error_code ec;
    // With an error code, a status that cannot be determined throws nothing; anything other than
    // not_found, directory or regular, including file_type::none from a failed status call, is
    // refused below.
    const auto art = std::filesystem::status(ziel, ec).type();
    if (art == std::filesystem::file_type::not_found) return;
    if (art == std::filesystem::file_type::directory)
        throw Bedienfehler(DateiText(pfad) + " ist ein Verzeichnis; --pdf erwartet den Namen einer PDF-Datei.");
    if (art != std::filesystem::file_type::regular)
        throw Bedienfehler("Die Datei " + DateiText(pfad) + " ist keine gewöhnliche Datei und wird nicht überschrieben.");
    std::ifstream datei(ziel, std::ios::binary);
    if (!datei) throw Bedienfehler("Die Datei " + DateiText(pfad) + " lässt sich nicht lesen und wird nicht überschrieben.");
    // Five bytes are the length of "%PDF-"; an empty file (gcount 0) may be replaced, but a file
    // of one to four bytes compares as a shorter text and is refused.
    char kopf[5] = {};
    datei.read(kopf, sizeof kopf);
    if (datei.gcount() == 0 || std::string_view(kopf, static_cast<std::size_t>(datei.gcount())) == "%PDF-") return;
    throw Bedienfehler("Die Datei " + DateiText(pfad) +
                       " ist kein PDF und wird nicht überschrieben. Wählen Sie einen anderen Namen oder "
                       "löschen Sie die Datei zuerst.");
}

}  // namespace

bool DruckausgabeOption(const std::vector<std::string>& w, std::size_t& i, Druckausgabe& a) {
    // --liste may be repeated harmlessly; only a second --pdf is an error.
    if (w[i] == "--liste") {
        a.liste = true;
        return true;
    }
    if (w[i] != "--pdf") return false;
    if (a.pdf) throw Bedienfehler("Die Option --pdf darf nur einmal angegeben werden.");
    // A following word that is empty or starts with "--" counts as a missing file name, so "--pdf
    // --liste" is refused instead of writing a file named --liste.
    if (i + 1 >= w.size() || w[i + 1].empty() || w[i + 1].starts_with("--"))
        throw Bedienfehler("Die Option --pdf erwartet den Namen der PDF-Datei.");
    // i now points at the file name, so the caller's loop increment continues with the word after
    // it.
    a.pdf = w[++i];
    return true;
}

void DruckausgabePruefen(const Druckausgabe& a, const std::string& befehl) {
    if (a.liste && a.pdf) throw Bedienfehler(befehl + " erwartet entweder --pdf DATEI oder --liste, nicht beides.");
    if (!a.liste && !a.pdf) throw Bedienfehler(befehl + " erwartet --pdf DATEI oder --liste.");
}

bool DruckAusgeben(const Druckausgabe& a, std::ostream& aus, const std::function<bool(Druckflaeche&)>& zeichnen) {
    // Without a PDF name the listing is written to `aus`; after DruckausgabePruefen this is the
    // --liste case.
    if (!a.pdf) {
        DruckListe liste(aus);
        return zeichnen(liste);
    }
    PdfZielPruefen(*a.pdf);
    PdfDruck pdf(*a.pdf);
    // When the drawing printed nothing, the function returns before beenden() and without the
    // report line.
    if (!zeichnen(pdf)) return false;
    // beenden() is called only if the drawing has not already had the file written.
    if (!pdf.geschrieben()) pdf.beenden();
    // One page reads "Seite", any other count "Seiten", e.g. "(3 Seiten)".
    aus << "PDF geschrieben: " << *a.pdf << " (" << pdf.seiten() << (pdf.seiten() == 1 ? " Seite" : " Seiten")
        << ")\n";
    return true;
}

}  // namespace verdalo
