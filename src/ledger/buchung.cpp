/*
 * Converts a booking between its in-memory form and the fixed 140-byte record, reading and writing
 * each field at the same offset in both directions, and applies the text substitution to the three
 * texts.
 */
#include "ledger/buchung.h"

#include "basis/bytes.h"
#include "basis/zeichensatz.h"

namespace verdalo {

using namespace bytes;

// The array starts zeroed, so bytes not covered by any field stay 0 in every encoded record.
SatzBytes SatzKodieren(const TBuchung& b) {
    SatzBytes s{};
    s[0] = b.Satzart;
    SchreibeU16(&s[2], b.Auszugsjahr);
    SchreibeU16(&s[4], b.Auszugsnr);
    SchreibeDouble(&s[8], b.Auszugsdatum);
    SchreibeDouble(&s[16], b.Wertdatum);
    SchreibeText(&s[24], b.Buchungsart);
    SchreibeText(&s[35], b.Absender);
    SchreibeText(&s[66], b.Verwendungszweck);
    SchreibeDouble(&s[120], b.Buchungsdatum);
    s[128] = static_cast<std::uint8_t>(b.SollHaben);
    SchreibeI64(&s[132], b.Betrag);
    return s;
}

// The caller must provide at least SatzGroesse readable bytes; the offsets mirror SatzKodieren, so
// decoding an encoded record gives back the same field values.
TBuchung SatzDekodieren(const std::uint8_t* s) {
    TBuchung b;
    b.Satzart = s[0];
    b.Auszugsjahr = LeseU16(&s[2]);
    b.Auszugsnr = LeseU16(&s[4]);
    b.Auszugsdatum = LeseDouble(&s[8]);
    b.Wertdatum = LeseDouble(&s[16]);
    b.Buchungsart = LeseText<10>(&s[24], "Art");
    b.Absender = LeseText<30>(&s[35], "Absender/Empfänger");
    b.Verwendungszweck = LeseText<50>(&s[66], "Verwendungszweck");
    b.Buchungsdatum = LeseDouble(&s[120]);
    // The byte is taken as it stands; any value other than '+' counts as debit in
    // vorzeichenBetrag.
    b.SollHaben = static_cast<char>(s[128]);
    b.Betrag = LeseI64(&s[132]);
    return b;
}

void TexteVerwuerfeln(TBuchung& b) {
    Verwuerfeln(b.Buchungsart);
    Verwuerfeln(b.Absender);
    Verwuerfeln(b.Verwendungszweck);
}

}  // namespace verdalo
