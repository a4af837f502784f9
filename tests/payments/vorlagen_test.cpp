// Transfer templates: the 462-byte record at its offsets, the conversion from and to the
// form's fields, and the template file beside the account file.

#include "payments/vorlagen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>

#include "basis/bytes.h"
#include "basis/fehler.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using test::Lesen;
using test::Schreiben;
using test::TempVerzeichnis;

// ---- The record ------------------------------------------------------------------------

struct Textfeld {
    // Offset of the length byte, the most bytes the text may hold, and an example text.
    std::size_t offset, kapazitaet;
    const char* cp1252;  // content of the example
};

// Every text of the record with its offset, capacity and an example in Windows-1252.
const Textfeld Textfelder[] = {
    {2, 50, "Sparkasse M\xFCnster"},     // AuftraggeberBank, "ü"
    {53, 10, "40050150"},                // AuftraggeberBLZ
    {64, 50, "Hausverwaltung Gro\xDF"},  // Empfaenger, "ß"
    {115, 20, "12345678901234567890"},   // Kontonr, full
    {136, 10, "37050198"},               // BLZ
    {147, 10, "EUR"},                    // WaehrungText
    {158, 15, "1.234,56"},               // BetragText as typed
    {174, 50, "Miete M\xE4rz"},          // Verwendung1, "ä"
    {225, 50, "Wohnung 3"},              // Verwendung2
    {276, 50, "Erika Mustermann"},       // Auftraggeber
    {327, 20, "9876543210"},             // EigeneKontonr
    {349, 10, "010299"},                 // Ausfuehrungsdatum
};

// The twelve texts of a template, in record order, so they can be compared with Textfelder.
std::vector<std::string> Texte(const TUeberwVorlage& v) {
    return {v.AuftraggeberBank.text(), v.AuftraggeberBLZ.text(), v.Empfaenger.text(), v.Kontonr.text(),
            v.BLZ.text(), v.WaehrungText.text(), v.BetragText.text(), v.Verwendung1.text(),
            v.Verwendung2.text(), v.Auftraggeber.text(), v.EigeneKontonr.text(), v.Ausfuehrungsdatum.text()};
}

// Builds a record without the codec: form number 24 as little-endian bytes, each example text as a
// length byte followed by its bytes, and the address flag at 348. Value initialisation leaves
// everything else zero.
VorlageBytes BytesVonHand() {
    VorlageBytes s{};
    s[0] = 24;
    s[1] = 0;
    for (const auto& f : Textfelder) {
        s[f.offset] = static_cast<std::uint8_t>(std::strlen(f.cp1252));
        std::memcpy(&s[f.offset + 1], f.cp1252, std::strlen(f.cp1252));
    }
    s[348] = 1;
    return s;
}

TEST(VorlageSatz, ByteFuerByteGebautGelesen) {
    const auto s = BytesVonHand();
    // Decodes the hand-made bytes and expects each field back unchanged.
    const auto v = VorlageDekodieren(s.data());
    EXPECT_EQ(v.Formularnummer, 24);
    std::vector<std::string> soll;
    for (const auto& f : Textfelder) soll.push_back(f.cp1252);
    EXPECT_EQ(Texte(v), soll);  // plain text: no substitution
    EXPECT_EQ(v.Anschriftweitergabe, 1);

    // 0x0133 written little-endian gives the bytes 0x33, 0x01. Reading them back as 0x0133, that
    // is 307, shows that both bytes count.
    VorlageBytes gross = s;
    bytes::SchreibeU16(&gross[0], 0x0133);  // little-endian
    EXPECT_EQ(VorlageDekodieren(gross.data()).Formularnummer, 0x0133);
}

// Encodes a template with form 51 and the example texts, and checks every byte against the layout.
TEST(VorlageSatz, GeschriebenStehtJedesFeldAnSeinemOffset) {
    TUeberwVorlage v;
    v.Formularnummer = 51;
    v.AuftraggeberBank.setzen(Textfelder[0].cp1252);
    v.AuftraggeberBLZ.setzen(Textfelder[1].cp1252);
    v.Empfaenger.setzen(Textfelder[2].cp1252);
    v.Kontonr.setzen(Textfelder[3].cp1252);
    v.BLZ.setzen(Textfelder[4].cp1252);
    v.WaehrungText.setzen(Textfelder[5].cp1252);
    v.BetragText.setzen(Textfelder[6].cp1252);
    v.Verwendung1.setzen(Textfelder[7].cp1252);
    v.Verwendung2.setzen(Textfelder[8].cp1252);
    v.Auftraggeber.setzen(Textfelder[9].cp1252);
    v.EigeneKontonr.setzen(Textfelder[10].cp1252);
    v.Ausfuehrungsdatum.setzen(Textfelder[11].cp1252);
    v.Anschriftweitergabe = 1;

    const auto s = VorlageKodieren(v);
    ASSERT_EQ(s.size(), 462u);
    EXPECT_EQ(s[0], 51);
    EXPECT_EQ(s[1], 0);
    // Bytes after a text, up to its capacity, are zero.
    for (const auto& f : Textfelder) {
        const std::size_t n = std::strlen(f.cp1252);
        EXPECT_EQ(s[f.offset], n) << f.offset;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[f.offset + 1]), n), f.cp1252) << f.offset;
        for (std::size_t i = n; i < f.kapazitaet; ++i) EXPECT_EQ(s[f.offset + 1 + i], 0) << f.offset << "+" << i;
    }
    EXPECT_EQ(s[348], 1);
    for (std::size_t i = 360; i < 462; ++i) EXPECT_EQ(s[i], 0) << i;  // reserved, zero in a new record
    // The fields tile the record without a gap.
    std::size_t ende = 2;
    for (const auto& f : Textfelder) {
        if (f.offset == 349) ende += 1;  // the address byte at 348
        EXPECT_EQ(f.offset, ende);
        ende = f.offset + 1 + f.kapazitaet;
    }
    // The date ends at 349 + 1 + 10 = 360, where the reserved area starts.
    EXPECT_EQ(ende, 360u);
    // The encoded record equals the hand-made one once its form number is 51.
    auto vonHand = BytesVonHand();
    vonHand[0] = 51;
    EXPECT_EQ(s, vonHand);
}

// Decoding and encoding again keeps bytes in the reserved area, but clears bytes left in a text's
// slot past its length.
TEST(VorlageSatz, ReserviertesBleibtRestNachDerLaengeNicht) {
    auto s = BytesVonHand();
    s[400] = 0xAB;
    s[461] = 0xCD;
    // The bank code's slot has 10 bytes but holds only 8 characters, so this byte lies past its
    // text.
    s[136 + 1 + 8 + 1] = 'X';  // behind the length of the bank code
    const auto v = VorlageDekodieren(s.data());
    EXPECT_EQ(v.BLZ.text(), "37050198");
    const auto wieder = VorlageKodieren(v);
    EXPECT_EQ(wieder[400], 0xAB);
    EXPECT_EQ(wieder[461], 0xCD);
    // The reserved bytes stay; the leftover byte inside the slot is written as zero.
    EXPECT_EQ(wieder[136 + 1 + 8 + 1], 0);
}

// For every field, a length one above the capacity throws BereichsFehler, and a length exactly at
// the capacity decodes.
TEST(VorlageSatz, ZuGrosseLaengeIstBeschaedigt) {
    for (const auto& f : Textfelder) {
        auto s = BytesVonHand();
        s[f.offset] = static_cast<std::uint8_t>(f.kapazitaet + 1);
        EXPECT_THROW(VorlageDekodieren(s.data()), BereichsFehler) << f.offset;
        s[f.offset] = static_cast<std::uint8_t>(f.kapazitaet);
        EXPECT_NO_THROW(VorlageDekodieren(s.data())) << f.offset;
    }
}

// Form fields in UTF-8 for form 24, including the bank name, which the record does not store.
Ueberweisungsfelder Felder() {
    Ueberweisungsfelder f;
    f.Formularnummer = 24;
    f.EAuftraggeberBank = "Sparkasse Münster";
    f.EAuftraggeberBLZ = "40050150";
    f.EEmpfaenger = "Hausverwaltung Groß";
    f.EKontonr = "12345678";
    f.EBLZ = "37050198";
    f.EBank = "Sparkasse KölnBonn";
    f.EDMEUR = "EUR";
    f.EBetrag = "1.234,56";
    f.EVerwendung1 = "Miete März";
    f.EVerwendung2 = "Wohnung 3";
    f.EAuftraggeber = "Erika Mustermann";
    f.EEigeneKontonr = "9876543210";
    f.EAusfuehrungsdatum = "010299";
    f.CBAnschriftweitergabe = true;
    return f;
}

// The fields give a template without notices and come back unchanged, except for the bank name.
TEST(VorlageSatz, AusDenFeldernUndZurueckOhneBankname) {
    const auto f = Felder();
    const auto r = VorlageAusFeldern(f);
    EXPECT_TRUE(r.hinweise.empty());
    EXPECT_EQ(r.vorlage.Formularnummer, 24);
    EXPECT_EQ(r.vorlage.Empfaenger.text(), "Hausverwaltung Gro\xDF");  // Windows-1252 in the record
    EXPECT_EQ(r.vorlage.BetragText.text(), "1.234,56");                // kept as typed
    EXPECT_EQ(r.vorlage.Anschriftweitergabe, 1);
    auto zurueck = FelderAusVorlage(r.vorlage);
    EXPECT_EQ(zurueck.EBank, "");  // looked up again from the bank code
    zurueck.EBank = f.EBank;
    // With the bank name put back, every field round-trips.
    EXPECT_EQ(zurueck, f);

    // Any non-zero address byte reads as checked; 2 counts like 1.
    auto v = r.vorlage;
    v.Anschriftweitergabe = 2;
    EXPECT_TRUE(FelderAusVorlage(v).CBAnschriftweitergabe);
    v.Anschriftweitergabe = 0;
    EXPECT_FALSE(FelderAusVorlage(v).CBAnschriftweitergabe);
}

// Over-long texts are cut at their capacity and characters outside Windows-1252 become "?", each
// with a notice.
TEST(VorlageSatz, ZuLangeUndFremdeZeichenMitHinweis) {
    auto f = Felder();
    f.EEmpfaenger = std::string(49, 'a') + "äö";  // 51 characters for 50
    f.EVerwendung1 = "Zahlung 5 €";           // the euro sign is in Windows-1252
    f.EVerwendung2 = "Ключ";                    // Cyrillic is not
    f.EBetrag = "1234567890123456";             // 16 for 15
    const auto r = VorlageAusFeldern(f);
    // 49 'a' plus "ä" make 50 characters, so only "ö" is cut.
    EXPECT_EQ(r.vorlage.Empfaenger.text(), std::string(49, 'a') + "\xE4");
    EXPECT_EQ(r.vorlage.Verwendung1.text(), "Zahlung 5 \x80");
    EXPECT_EQ(r.vorlage.Verwendung2.text(), "????");
    EXPECT_EQ(r.vorlage.BetragText.text(), "123456789012345");
    // Three notices, here in record order: recipient, amount, then second purpose.
    ASSERT_EQ(r.hinweise.size(), 3u);
    EXPECT_EQ(r.hinweise[0], "Empfänger: Der Text ist länger als 50 Zeichen und wird gekürzt.");
    EXPECT_NE(r.hinweise[1].find("Betrag: Der Text ist länger als 15 Zeichen"), std::string::npos);
    EXPECT_NE(r.hinweise[2].find("Verwendungszweck 2:"), std::string::npos);
    EXPECT_NE(r.hinweise[2].find("„?“"), std::string::npos);
    // The euro sign comes back as the same UTF-8 character.
    EXPECT_EQ(FelderAusVorlage(r.vorlage).EVerwendung1, "Zahlung 5 €");
}

// ---- The file --------------------------------------------------------------------------

TEST(Vorlagendatei, NebenDerKontodatei) {
    // Account file names with the file that holds their templates.
    const struct {
        const char* konto;
        const char* vorlagen;
    } faelle[] = {
        {"/home/erika/Haus.vrd", "/home/erika/Haus.kk"},
        {"C:\\Konten\\Privat.vrd", "C:\\Konten\\Privat.kk"},
        {"/daten/konto.VRD", "/daten/konto.kk"},
        {"/a.b/konto", "/a.b/konto.kk"},   // no extension: nothing of the name is lost
        {"/k/giro.kk", "/k/giro.kk.kk"},   // never the account file itself
        {"", ""},
    };
    // The path in the failure message shows which case failed.
    for (const auto& f : faelle) EXPECT_EQ(Vorlagendatei(f.konto), f.vorlagen) << f.konto;
}

// Fixture with a temporary folder and the template file of the account Haus.vrd inside it.
class Vorlagen : public ::testing::Test {
protected:
    TempVerzeichnis t;
    std::string datei = Vorlagendatei(t.datei("Haus.vrd"));

    // Converts the sample fields, with the recipient and form number given, into a template the
    // same way the form does.
    static TUeberwVorlage Vorlage(const std::string& empfaenger, std::uint16_t nummer = 20) {
        auto f = Felder();
        f.Formularnummer = nummer;
        f.EEmpfaenger = empfaenger;
        return VorlageAusFeldern(f).vorlage;
    }
    static std::vector<std::string> Empfaenger(const std::vector<TUeberwVorlage>& l) {
        std::vector<std::string> r;
        for (const auto& v : l) r.push_back(v.Empfaenger.text());
        return r;
    }
    // Sorted names of everything in the folder, used to spot files left behind by a write.
    std::vector<std::string> Dateinamen() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(t.pfad())) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // Runs the change and expects it refused with a text containing `teil`, the file unchanged.
    template <class Fehler, class F>
    void Abgelehnt(F aenderung, const std::string& teil) {
        const auto vorher = Lesen(datei);
        try {
            aenderung();
            // Reached only when the change did not throw.
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Fehler& e) {
            EXPECT_NE(std::string(e.what()).find(teil), std::string::npos) << e.what();
        }
        EXPECT_EQ(Lesen(datei), vorher);
    }
};

// The file name is derived as Haus.kk, and the first read creates it empty.
TEST_F(Vorlagen, ErstesLesenLegtDieLeereDateiAn) {
    EXPECT_EQ(datei, t.datei("Haus.kk"));
    EXPECT_TRUE(VorlagenLesen(datei).empty());
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(fs::file_size(datei), 0u);
}

// Adds three templates, replaces and deletes by row number counted from 1, and checks that the
// file shrinks with each deletion.
TEST_F(Vorlagen, HinzufuegenErsetzenLoeschenVerdichtet) {
    VorlageHinzufuegen(datei, Vorlage("Erster"));
    VorlageHinzufuegen(datei, Vorlage("Zweiter", 5));
    auto liste = VorlageHinzufuegen(datei, Vorlage("Dritter", 51));
    EXPECT_EQ(Empfaenger(liste), (std::vector<std::string>{"Erster", "Zweiter", "Dritter"}));
    // Three records of 462 bytes each.
    EXPECT_EQ(fs::file_size(datei), 3 * 462u);

    // Replacing row 3 changes the recipient and the form number in place.
    liste = VorlageErsetzen(datei, 3, Vorlage("Dritter neu", 18));
    EXPECT_EQ(Empfaenger(liste), (std::vector<std::string>{"Erster", "Zweiter", "Dritter neu"}));
    EXPECT_EQ(liste[2].Formularnummer, 18);

    liste = VorlageLoeschen(datei, 2);
    EXPECT_EQ(Empfaenger(liste), (std::vector<std::string>{"Erster", "Dritter neu"}));
    // Deleting row 2 leaves two records, 924 bytes, and the file reads back as the returned list.
    EXPECT_EQ(fs::file_size(datei), 924u);
    EXPECT_EQ(VorlagenLesen(datei), liste);
    EXPECT_EQ(Dateinamen(), (std::vector<std::string>{"Haus.kk"}));  // no temporary file left

    // Row 1 is deleted twice: the second call removes the template that moved up.
    liste = VorlageLoeschen(datei, 1);
    liste = VorlageLoeschen(datei, 1);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(fs::file_size(datei), 0u);
}

// A form 24 template read back from the file gives its date, sender bank code, check mark, amount
// as typed and recipient in UTF-8.
TEST_F(Vorlagen, NummerVierundzwanzigKommtMitDatumBLZUndKreuzZurueck) {
    VorlageHinzufuegen(datei, VorlageAusFeldern(Felder()).vorlage);
    const auto f = FelderAusVorlage(VorlagenLesen(datei).at(0));
    EXPECT_EQ(f.Formularnummer, 24);
    EXPECT_EQ(f.EAusfuehrungsdatum, "010299");
    EXPECT_EQ(f.EAuftraggeberBLZ, "40050150");
    EXPECT_TRUE(f.CBAnschriftweitergabe);
    EXPECT_EQ(f.EBetrag, "1.234,56");
    EXPECT_EQ(f.EEmpfaenger, "Hausverwaltung Groß");
}

// A record with form number 0 is still read and listed, but any write leaves it out, so replacing
// row 1 drops it from the list.
TEST_F(Vorlagen, GeloeschteSaetzeWerdenGelesenUndNieGeschrieben) {
    auto alt = Vorlage("Alt");
    alt.Formularnummer = 0;
    std::vector<std::uint8_t> daten;
    for (const auto& v : {Vorlage("Eins"), alt, Vorlage("Zwei")}) {
        const auto s = VorlageKodieren(v);
        daten.insert(daten.end(), s.begin(), s.end());
    }
    Schreiben(datei, daten);
    EXPECT_EQ(Empfaenger(VorlagenLesen(datei)), (std::vector<std::string>{"Eins", "Alt", "Zwei"}));
    const auto liste = VorlageErsetzen(datei, 1, Vorlage("Eins neu"));
    EXPECT_EQ(Empfaenger(liste), (std::vector<std::string>{"Eins neu", "Zwei"}));
}

// A file 100 bytes too long, 562 bytes in all, is refused by reading, adding and deleting, and the
// messages name the file, the size and the record size.
TEST_F(Vorlagen, FalscheGroesseWirdGemeldetUndBleibt) {
    VorlageHinzufuegen(datei, Vorlage("Eins"));
    auto daten = Lesen(datei);
    daten.resize(daten.size() + 100, 0x41);
    Schreiben(datei, daten);
    Abgelehnt<BereichsFehler>([&] { VorlagenLesen(datei); }, "Haus.kk");
    Abgelehnt<BereichsFehler>([&] { VorlagenLesen(datei); }, "562 Bytes ist kein Vielfaches");
    Abgelehnt<BereichsFehler>([&] { VorlageHinzufuegen(datei, Vorlage("Zwei")); }, "bleibt unverändert");
    Abgelehnt<BereichsFehler>([&] { VorlageLoeschen(datei, 1); }, "462");
    EXPECT_EQ(Lesen(datei), daten);
}

// Byte 462 + 64 is the recipient's length byte in the second record. The value 51 exceeds its
// capacity of 50, and the error names template 2 and the field.
TEST_F(Vorlagen, BeschaedigterSatzNenntSeineNummer) {
    VorlageHinzufuegen(datei, Vorlage("Eins"));
    VorlageHinzufuegen(datei, Vorlage("Zwei"));
    auto daten = Lesen(datei);
    daten[462 + 64] = 51;  // the recipient's length in the second template
    Schreiben(datei, daten);
    Abgelehnt<BereichsFehler>([&] { VorlagenLesen(datei); }, "Vorlage 2: Das Feld „Empfänger“");
}

// A full file of 2500 records reads; adding one is refused; writing 2501 is refused; and a file
// that already holds 2501 records is refused on reading.
TEST_F(Vorlagen, Die2501VorlageWirdAbgelehnt) {
    std::vector<TUeberwVorlage> voll(MaxVorlagen, Vorlage("Voll"));
    VorlagenSchreiben(datei, voll);
    EXPECT_EQ(fs::file_size(datei), MaxVorlagen * 462);
    EXPECT_EQ(VorlagenLesen(datei).size(), MaxVorlagen);
    Abgelehnt<BereichsFehler>([&] { VorlageHinzufuegen(datei, Vorlage("Zuviel")); },
                              "bereits 2500 Überweisungsvorlagen");
    voll.push_back(Vorlage("Zuviel"));
    Abgelehnt<BereichsFehler>([&] { VorlagenSchreiben(datei, voll); }, "höchstens 2500");
    // A file with more than the table holds (written by someone else) is not loaded.
    auto daten = Lesen(datei);
    const auto s = VorlageKodieren(Vorlage("Zuviel"));
    daten.insert(daten.end(), s.begin(), s.end());
    Schreiben(datei, daten);
    Abgelehnt<BereichsFehler>([&] { VorlagenLesen(datei); }, "enthält 2501 Vorlagen");
}

// Row numbers outside the list, and the form numbers 0, 7 and 25, are refused without touching the
// file.
TEST_F(Vorlagen, UnbekannteZeileOderNummerAendertNichts) {
    VorlageHinzufuegen(datei, Vorlage("Eins"));
    Abgelehnt<BereichsFehler>([&] { VorlageLoeschen(datei, 2); }, "Nr. 2 gibt es nicht");
    Abgelehnt<BereichsFehler>([&] { VorlageLoeschen(datei, 0); }, "Nr. 0 gibt es nicht");
    Abgelehnt<BereichsFehler>([&] { VorlageErsetzen(datei, 2, Vorlage("X")); }, "die Liste hat 1 Vorlagen");
    for (std::uint16_t n : {0, 7, 25}) {
        Abgelehnt<BereichsFehler>([&] { VorlageHinzufuegen(datei, Vorlage("X", n)); }, "Unbekannte Formularnummer");
        Abgelehnt<BereichsFehler>([&] { VorlageErsetzen(datei, 1, Vorlage("X", n)); }, "nicht gespeichert");
    }
}

// A read-only file is refused for adding and deleting with DateiFehler, while reading still works.
TEST_F(Vorlagen, SchreibgeschuetzteDateiBleibtUnveraendert) {
    VorlageHinzufuegen(datei, Vorlage("Eins"));
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Abgelehnt<DateiFehler>([&] { VorlageHinzufuegen(datei, Vorlage("Zwei")); }, "schreibgeschützt");
    Abgelehnt<DateiFehler>([&] { VorlageLoeschen(datei, 1); }, "Haus.kk");
    EXPECT_EQ(VorlagenLesen(datei).size(), 1u);  // reading still works
}

// Limits the file size so that the fourth record cannot be written. The old file must stay whole,
// with no temporary file left beside it.
TEST_F(Vorlagen, AbgebrochenesSchreibenLaesstDieAlteDateiStehen) {
    for (int i = 0; i < 3; ++i) VorlageHinzufuegen(datei, Vorlage("Satz " + std::to_string(i)));
    const auto vorher = Lesen(datei);
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    // Exceeding the size limit sends SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    auto altSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = alt;
    // 1486 bytes allow three records of 462 but not the 1848 bytes of four.
    knapp.rlim_cur = 3 * 462 + 100;  // the fourth template does not fit
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    bool geworfen = false;
    try {
        VorlageHinzufuegen(datei, Vorlage("Vierter"));
    } catch (const DateiFehler& e) {
        geworfen = true;
        EXPECT_NE(std::string(e.what()).find("Haus.kk"), std::string::npos) << e.what();
    }
    // The limit and the signal handler are restored before the results are checked, so a failed
    // check does not leave them set.
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, altSignal);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(Lesen(datei), vorher);
    EXPECT_EQ(Dateinamen(), (std::vector<std::string>{"Haus.kk"}));
}

// A missing parent folder, an empty name and a folder with the file's name all throw DateiFehler.
TEST_F(Vorlagen, NichtAnlegbarOderOhneKonto) {
    const auto fehlt = (t.pfad() / "fehlt" / "Haus.kk").string();
    try {
        VorlagenLesen(fehlt);
        FAIL();
    } catch (const DateiFehler& e) {
        // The message says the file could not be created and names its full path.
        EXPECT_NE(std::string(e.what()).find("konnte nicht angelegt werden"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(fehlt), std::string::npos);
    }
    EXPECT_THROW(VorlagenLesen(""), DateiFehler);
    fs::create_directory(datei);  // a folder of that name
    EXPECT_THROW(VorlagenLesen(datei), DateiFehler);
}

// The list columns have fixed titles and widths, and a template's row shows its texts in UTF-8,
// with a tab shown as "?".
TEST(VorlagenListe, SpaltenUndZellen) {
    std::vector<std::pair<std::string, int>> spalten;
    for (const auto& s : VorlagenSpalten) spalten.push_back({s.titel, s.breite});
    EXPECT_EQ(spalten, (std::vector<std::pair<std::string, int>>{{"Empfänger", 110},
                                                                 {"Kontonummer", 70},
                                                                 {"Bankleitzahl", 60},
                                                                 {"Verwendung 1", 85},
                                                                 {"Verwendung 2", 85},
                                                                 {"Währung", 25},
                                                                 {"Betrag", 65}}));
    auto f = Felder();
    f.EVerwendung2 = "Zeile\teins";
    const auto z = VorlagenZeile(VorlageAusFeldern(f).vorlage);
    EXPECT_EQ(z, (std::array<std::string, 7>{"Hausverwaltung Groß", "12345678", "37050198", "Miete März",
                                             "Zeile?eins", "EUR", "1.234,56"}));
}

}  // namespace
}  // namespace verdalo
