#include "import/altdatei.h"

#include <cerrno>
#include <span>
#include <system_error>
#include <vector>

#include "ledger/buchung.h"
#include "basis/bytes.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "platform/atomare_datei.h"

namespace verdalo {

using namespace bytes;

namespace {

constexpr std::size_t AltBuchungGroesse = 116;
constexpr std::size_t AltPlanungGroesse = 100;
constexpr std::size_t MaxAltSaetze = 10000;

// Day, month, year as three words. A date that is no calendar day (old files hold all-zero
// dates for fields never filled) becomes 0, the value of an unset date, so the record is
// kept instead of failing the whole conversion.
double AltesDatum(const std::uint8_t* p) {
    unsigned tag = LeseU16(p), monat = LeseU16(p + 2);
    int jahr = LeseU16(p + 4);
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12) return 0.0;
    return DatumBilden(jahr, monat, tag).value_or(0.0);
}

// The three texts at the old offsets, copied into the new, wider fields.
void AlteTexte(TBuchung& b, const std::uint8_t* art, const std::uint8_t* absender, const std::uint8_t* zweck) {
    b.Buchungsart.setzen(LeseText<5>(art, "Art").text());
    b.Absender.setzen(LeseText<25>(absender, "Absender/Empfänger").text());
    b.Verwendungszweck.setzen(LeseText<50>(zweck, "Verwendungszweck").text());
    // Old files store the texts substituted like the new ones; the in-memory record is plain.
    TexteVerwuerfeln(b);
}

TBuchung AltBuchungLesen(const std::uint8_t* s) {
    TBuchung b;
    b.Satzart = SatzGetaetigt;
    b.Auszugsjahr = LeseU16(&s[0]);
    b.Auszugsnr = s[2];
    b.Auszugsdatum = AltesDatum(&s[4]);
    b.Wertdatum = AltesDatum(&s[10]);
    AlteTexte(b, &s[16], &s[22], &s[48]);
    b.Buchungsdatum = AltesDatum(&s[100]);
    b.SollHaben = static_cast<char>(s[106]);
    b.Betrag = LeseI64(&s[108]);
    if (b.Verwendungszweck.text() == "STARTWERT") {
        b.Satzart = SatzStartwert;
        b.Verwendungszweck.setzen("");
        b.Absender.setzen("");
    }
    return b;
}

// Fields the old planned record does not have keep the free state.
TBuchung AltPlanungLesen(const std::uint8_t* s) {
    TBuchung b = FreierSatz();
    b.Satzart = SatzGeplant;
    b.Wertdatum = AltesDatum(&s[0]);
    AlteTexte(b, &s[6], &s[12], &s[38]);
    b.SollHaben = static_cast<char>(s[89]);
    b.Betrag = LeseI64(&s[92]);
    return b;
}

template <typename Leser>
void AlteSaetzeLesen(const std::string& pfad, std::span<const std::uint8_t> daten, std::size_t groesse,
                     Leser lesen, std::vector<TBuchung>& ziel) {
    std::size_t anzahl = daten.size() / groesse;
    for (std::size_t i = 0; i < anzahl; ++i) {
        try {
            TBuchung b = lesen(&daten[i * groesse]);
            if (b.Betrag > MaxBetrag || b.Betrag < -MaxBetrag)
                throw BereichsFehler("Der Betrag liegt außerhalb des möglichen Bereichs.");
            ziel.push_back(b);
        } catch (const BereichsFehler& f) {
            throw BereichsFehler("Die alte Kontodatei " + DateiText(pfad) + " ist beschädigt: Buchung " +
                                 std::to_string(i + 1) + ": " + f.what() + " Es wurde nichts umgewandelt.");
        }
    }
}

void HoechstensZehntausend(const std::string& pfad, std::size_t anzahl) {
    if (anzahl > MaxAltSaetze)
        throw BereichsFehler("Die alte Kontodatei " + DateiText(pfad) + " enthält " + std::to_string(anzahl) +
                             " Buchungen; umgewandelt werden höchstens " + std::to_string(MaxAltSaetze) +
                             ". Es wurde nichts umgewandelt.");
}

bool Vorhanden(const std::string& pfad) {
    std::error_code ec;
    // A dangling link counts as present: renaming onto it would still replace something.
    auto status = std::filesystem::symlink_status(pfad, ec);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (ec)
        throw DateiFehler("Die Datei " + DateiText(pfad) + " kann nicht geprüft werden: " +
                          SystemGrund(ec.value()) + " Es wurde nichts umgewandelt.");
    return true;
}

std::string Entfernen(const std::string& pfad) {
    std::error_code ec;
    std::filesystem::remove(pfad, ec);
    if (ec) return " Die neue Datei " + DateiText(pfad) + " konnte nicht entfernt werden: " + SystemGrund(ec.value());
    return {};
}

}  // namespace

std::vector<TBuchung> AlteSaetzeDekodieren(std::span<const std::uint8_t> haupt, std::span<const std::uint8_t> begleit,
                                           const std::string& altpfad, const std::string& begleitpfad) {
    std::size_t anzahl1 = haupt.size() / AltBuchungGroesse;
    std::size_t anzahl2 = begleit.size() / AltPlanungGroesse;
    HoechstensZehntausend(altpfad, anzahl1);
    HoechstensZehntausend(begleitpfad, anzahl2);
    // The new account must open afterwards, so it cannot hold more than an account can.
    if (anzahl1 + anzahl2 > MaxBuchungen)
        throw BereichsFehler("Die alte Kontodatei " + DateiText(altpfad) + " und ihre Begleitdatei enthalten " +
                             "zusammen " + std::to_string(anzahl1 + anzahl2) +
                             " Buchungen; ein Konto kann höchstens " + std::to_string(MaxBuchungen) +
                             " Buchungen aufnehmen. Es wurde nichts umgewandelt und nichts umbenannt.");

    std::vector<TBuchung> saetze;
    saetze.reserve(anzahl1 + anzahl2);
    AlteSaetzeLesen(altpfad, haupt, AltBuchungGroesse, AltBuchungLesen, saetze);
    AlteSaetzeLesen(begleitpfad, begleit, AltPlanungGroesse, AltPlanungLesen, saetze);

    return saetze;
}

std::string AltDateiKonvertieren(const std::string& altpfad) {
    return AltDateiKonvertieren(altpfad, UmbenennenOhneErsetzen);
}

std::string AltDateiKonvertieren(const std::string& altpfad, const Umbenenner& umbenennen) {
    if (altpfad.size() < 2 || altpfad.compare(altpfad.size() - 2, 2, "kb") != 0)
        throw DateiFehler("Die Datei " + DateiText(altpfad) + " ist keine alte Kontodatei (Endung „kb“).");
    const std::string basis = altpfad.substr(0, altpfad.size() - 2);
    const std::string begleitpfad = altpfad + "2";
    const std::string neupfad = basis + "vrd";
    const std::string oldpfad = basis + "old";
    const std::string bakpfad = basis + "bak";

    // Everything is read and checked before the first byte is written.
    // Read with room above the limit, so that the count below can be named.
    std::vector<std::uint8_t> haupt = DateiLesen(altpfad, 2 * (MaxAltSaetze + 1) * AltBuchungGroesse);
    std::vector<std::uint8_t> begleit = DateiLesen(begleitpfad, 2 * (MaxAltSaetze + 1) * AltPlanungGroesse);
    std::vector<TBuchung> saetze = AlteSaetzeDekodieren(haupt, begleit, altpfad, begleitpfad);

    if (Vorhanden(neupfad))
        throw DateiFehler("Die Kontodatei " + DateiText(neupfad) + " existiert bereits. Die alte Kontodatei " +
                          DateiText(altpfad) + " wurde nicht umgewandelt, damit nichts überschrieben wird.");
    for (const std::string& ziel : {oldpfad, bakpfad})
        if (Vorhanden(ziel))
            throw DateiFehler("Die Datei " + DateiText(ziel) + " existiert bereits. Die alte Kontodatei " +
                              DateiText(altpfad) + " wurde nicht umgewandelt, weil sie danach nicht " +
                              "umbenannt werden könnte.");

    std::vector<std::uint8_t> daten;
    daten.reserve(saetze.size() * SatzGroesse);
    for (TBuchung b : saetze) {
        TexteVerwuerfeln(b);
        SatzBytes s = SatzKodieren(b);
        daten.insert(daten.end(), s.begin(), s.end());
    }

    // Written complete under a temporary name, then moved into place without replacing.
    std::filesystem::path neu(neupfad);
    std::string tempname = ".";
    tempname += neu.filename().string();
    tempname += ".neu";
    const std::string temppfad = (neu.parent_path() / tempname).string();
    DateiAtomarSchreiben(temppfad, daten);
    if (!umbenennen(temppfad, neupfad)) {
        int e = errno;
        std::error_code ec;
        std::filesystem::remove(temppfad, ec);
        throw DateiFehler("Die Kontodatei " + DateiText(neupfad) + " konnte nicht angelegt werden: " +
                          SystemGrund(e) + " Es wurde nichts umgewandelt.");
    }

    // The old files are renamed so that they are not converted a second time.
    if (!umbenennen(altpfad, oldpfad)) {
        int e = errno;
        throw DateiFehler("Die alte Kontodatei " + DateiText(altpfad) + " konnte nicht in " +
                          DateiText(oldpfad) + " umbenannt werden: " + SystemGrund(e) +
                          " Es wurde nichts umgewandelt." + Entfernen(neupfad));
    }
    if (!umbenennen(begleitpfad, bakpfad)) {
        int e = errno;
        std::string grund = "Die Datei " + DateiText(begleitpfad) + " konnte nicht in " + DateiText(bakpfad) +
                            " umbenannt werden: " + SystemGrund(e);
        if (umbenennen(oldpfad, altpfad))
            throw DateiFehler(grund + " Es wurde nichts umgewandelt." + Entfernen(neupfad));
        // The old main file cannot go back; the complete new file then stays, so nothing is lost.
        throw DateiFehler(grund + " Die umgewandelte Kontodatei " + DateiText(neupfad) +
                          " ist vollständig; die alte Kontodatei liegt jetzt unter " + DateiText(oldpfad) + ".");
    }
    return neupfad;
}

}  // namespace verdalo
