/*
 * Keeps the settings store in SQLite: table schluessel holds every key as its full normalised
 * path, table werte holds values by key path and name with a type column and the value. db() opens
 * the connection on first use and creates the schema; anweisung() prepares each statement once and
 * caches it, and each use wraps it in an Anweisung that resets it afterwards. Writers run inside a
 * Transaktion, which nests through a depth counter on the Registry, so a caller can group several
 * public writes into one. Doubles are stored as eight binary bytes, least significant first.
 */
#include "platform/registry.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>

#include "basis/fehler.h"

namespace verdalo {

Registrywert Registrywert::Zahl(std::int32_t v) {
    Registrywert w;
    w.typ = Werttyp::Ganzzahl;
    w.ganzzahl = v;
    return w;
}

Registrywert Registrywert::Zeichenkette(std::string v) {
    Registrywert w;
    w.typ = Werttyp::Text;
    w.text = std::move(v);
    return w;
}

Registrywert Registrywert::Bytes(std::vector<std::uint8_t> v) {
    Registrywert w;
    w.typ = Werttyp::Binaer;
    w.binaer = std::move(v);
    return w;
}

Registrywert Registrywert::Double(double v) {
    std::vector<std::uint8_t> b(8);
    auto bits = std::bit_cast<std::uint64_t>(v);
    // Byte i holds bits 8i to 8i+7, so 1.0 (bits 0x3FF0000000000000) gives the bytes 00 00 00 00
    // 00 00 F0 3F whatever the host's byte order.
    for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return Bytes(std::move(b));
}

std::optional<double> Registrywert::alsDouble() const {
    if (typ != Werttyp::Binaer || binaer.size() != 8) return std::nullopt;
    std::uint64_t bits = 0;
    // Reads from byte 7 down so that byte 7 ends up highest, the inverse of Double().
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | binaer[i];
    return std::bit_cast<double>(bits);
}

namespace {

// One use of a prepared statement of the store; it is reset for the next use.
class Anweisung {
public:
    // Keeps only a reference to the path, so the path must outlive this object; every caller here
    // passes the Registry's own datei_.
    Anweisung(sqlite3* db, sqlite3_stmt* st, const std::filesystem::path& datei) : db_(db), datei_(datei), st_(st) {}
    ~Anweisung() {
        // Resetting and clearing the bindings leaves the cached statement ready for its next use,
        // even when an exception ended this one midway.
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    Anweisung& text(int i, std::string_view s) {
        // SQLITE_TRANSIENT has SQLite copy the bytes, so a temporary such as the result of
        // Normalisieren may end before the step; the explicit length means the view need not end
        // in a zero byte.
        sqlite3_bind_text(st_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Anweisung& zahl(int i, std::int64_t v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    Anweisung& blob(int i, const std::vector<std::uint8_t>& b) {
        // data() of an empty vector may be null, and a null blob pointer binds SQL NULL; pointing
        // at "" with length 0 stores an empty blob instead.
        sqlite3_bind_blob(st_, i, b.empty() ? "" : static_cast<const void*>(b.data()),
                          static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // true while there is a row
    bool schritt() {
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Any other result code throws; fehler() does not return, so no return value is needed
        // here.
        fehler();
    }
    sqlite3_stmt* st() { return st_; }

private:
    [[noreturn]] void fehler() {
        throw RegistryFehler("Die Einstellungsdatei " + DateiText(datei_.string()) +
                             " kann nicht gelesen oder geschrieben werden: " + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    const std::filesystem::path& datei_;
    sqlite3_stmt* st_ = nullptr;
};

std::string SpalteText(sqlite3_stmt* st, int i) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    // A SQL NULL gives a null pointer and so an empty string; the length from sqlite3_column_bytes
    // keeps embedded zero bytes.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, i))) : std::string();
}

Registrywert WertAusZeile(sqlite3_stmt* st, int typSpalte) {
    Registrywert w;
    w.typ = static_cast<Werttyp>(sqlite3_column_int(st, typSpalte));
    switch (w.typ) {
        // The column holds 64 bits, the field only 32, so the value is cut to int32.
        case Werttyp::Ganzzahl: w.ganzzahl = static_cast<std::int32_t>(sqlite3_column_int64(st, typSpalte + 1)); break;
        case Werttyp::Text: w.text = SpalteText(st, typSpalte + 1); break;
        case Werttyp::Binaer: {
            auto p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, typSpalte + 1));
            int n = sqlite3_column_bytes(st, typSpalte + 1);
            if (p) w.binaer.assign(p, p + n);
            break;
        }
        default: w.typ = Werttyp::Binaer; break;  // unknown types read as foreign data
    }
    return w;
}

}  // namespace

Registry::Registry(std::filesystem::path datei, std::chrono::milliseconds wartezeit)
    : datei_(std::move(datei)), wartezeit_(wartezeit) {}

Registry::~Registry() {
    // sqlite3_close refuses to close while prepared statements are still open, so they are
    // finalized first.
    for (auto& [sql, st] : anweisungen_) sqlite3_finalize(st);
    if (db_) sqlite3_close(db_);
}

// Prepared once per text: opening an account writes a hundred values, and preparing each
// statement anew took most of that.
sqlite3_stmt* Registry::anweisung(const char* sql) {
    // The map is keyed by the pointer, not the text, so each literal gets its own entry;
    // operator[] adds a null entry the first time a pointer is seen.
    auto& st = anweisungen_[sql];
    if (!st && sqlite3_prepare_v3(db(), sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        // The entry goes back to null so that a later call tries to prepare the statement again.
        st = nullptr;
        throw RegistryFehler("Die Einstellungsdatei " + DateiText(datei_.string()) +
                             " kann nicht gelesen oder geschrieben werden: " + sqlite3_errmsg(db_));
    }
    return st;
}

std::string Registry::Normalisieren(std::string_view schluessel) {
    std::string ergebnis;
    std::size_t start = 0;
    // "<=" lets a last part, or an empty input, run once with ende at the end; start then passes
    // the size and the loop stops. Example: "\A\\B\" has the parts "", "A", "", "B", "" and gives
    // "A\B".
    while (start <= schluessel.size()) {
        auto ende = schluessel.find('\\', start);
        if (ende == std::string_view::npos) ende = schluessel.size();
        auto teil = schluessel.substr(start, ende - start);
        if (!teil.empty()) {
            if (!ergebnis.empty()) ergebnis += '\\';
            ergebnis += teil;
        }
        start = ende + 1;
    }
    return ergebnis;
}

sqlite3* Registry::db() {
    if (db_) return db_;
    sqlite3* db = nullptr;
    // Even when opening fails, db may hold a handle that must be closed, as done below.
    int rc = sqlite3_open_v2(datei_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string grund = db ? sqlite3_errmsg(db) : "kein Speicher";
        sqlite3_close(db);
        throw RegistryFehler("Die Einstellungsdatei " + DateiText(datei_.string()) +
                             " kann nicht geöffnet werden: " + grund);
    }
    // Another connection holding the lock then makes this one wait up to wartezeit_ instead of
    // failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(db, static_cast<int>(wartezeit_.count()));
    // Creating the tables also proves that the file is an intact SQLite store; a damaged
    // file fails here and is left as it is.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS schluessel(pfad TEXT PRIMARY KEY);"
        "CREATE TABLE IF NOT EXISTS werte(schluessel TEXT NOT NULL, name TEXT NOT NULL COLLATE NOCASE,"
        " typ INTEGER NOT NULL, wert, PRIMARY KEY(schluessel, name));";
    char* meldung = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &meldung) != SQLITE_OK) {
        std::string grund = meldung ? meldung : sqlite3_errmsg(db);
        sqlite3_free(meldung);
        sqlite3_close(db);
        throw RegistryFehler("Die Einstellungsdatei " + DateiText(datei_.string()) +
                             " ist beschädigt oder keine Einstellungsdatei von Verdalo (" + grund +
                             "). Sie wurde nicht verändert.");
    }
    // db_ is set only after the schema succeeded, so a failure leaves the store unopened and the
    // next call tries again.
    db_ = db;
    return db_;
}

void Registry::ausfuehren(const char* sql) {
    char* meldung = nullptr;
    if (sqlite3_exec(db(), sql, nullptr, nullptr, &meldung) != SQLITE_OK) {
        std::string grund = meldung ? meldung : sqlite3_errmsg(db_);
        sqlite3_free(meldung);
        throw RegistryFehler("Die Einstellungsdatei " + DateiText(datei_.string()) +
                             " kann nicht geschrieben werden: " + grund);
    }
}

// The outermost level is a transaction, inner levels are savepoints, so that an inner
// level that is not confirmed is undone even when the outer one is.
Registry::Transaktion::Transaktion(Registry& r) : r_(r) {
    // BEGIN IMMEDIATE takes the write lock at the start, so waiting for another writer happens
    // here under the busy timeout, before anything is read. The depth grows only after the
    // statement succeeded.
    r_.ausfuehren(r_.transaktionsTiefe_ == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT innen");
    ++r_.transaktionsTiefe_;
}

Registry::Transaktion::~Transaktion() {
    if (fertig_ || !r_.db_) return;
    // Errors are ignored because a destructor must not throw. ROLLBACK TO undoes the savepoint's
    // changes but keeps it open, RELEASE then removes it; all levels share the name "innen", and
    // both address its most recent use.
    if (--r_.transaktionsTiefe_ == 0)
        sqlite3_exec(r_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    else
        sqlite3_exec(r_.db_, "ROLLBACK TO innen; RELEASE innen", nullptr, nullptr, nullptr);
}

void Registry::Transaktion::bestaetigen() {
    if (fertig_) return;
    fertig_ = true;
    // fertig_ makes a second call do nothing and keeps the destructor from rolling back a
    // confirmed level.
    r_.ausfuehren(--r_.transaktionsTiefe_ == 0 ? "COMMIT" : "RELEASE innen");
}

bool Registry::schluesselExistiert(std::string_view schluessel) {
    std::string s = Normalisieren(schluessel);
    Anweisung a(db(), anweisung("SELECT 1 FROM schluessel WHERE pfad = ?"), datei_);
    a.text(1, s);
    return a.schritt();
}

void Registry::schluesselAnlegenOhneTransaktion(const std::string& schluessel) {
    // Every ancestor exists as a key of its own, as in a registry.
    std::size_t pos = 0;
    // "A\B\C" inserts "A", "A\B" and "A\B\C"; substr with npos takes the whole key on the last
    // round, and an empty key inserts the empty path.
    for (;;) {
        pos = schluessel.find('\\', pos);
        std::string teil = schluessel.substr(0, pos);
        // OR IGNORE leaves ancestors that already exist alone.
        Anweisung a(db(), anweisung("INSERT OR IGNORE INTO schluessel(pfad) VALUES(?)"), datei_);
        a.text(1, teil);
        a.schritt();
        if (pos == std::string::npos) break;
        ++pos;
    }
}

void Registry::schluesselAnlegen(std::string_view schluessel) {
    // All ancestors appear together or not at all.
    Transaktion t(*this);
    schluesselAnlegenOhneTransaktion(Normalisieren(schluessel));
    t.bestaetigen();
}

std::optional<Registrywert> Registry::lesen(std::string_view schluessel, std::string_view name) {
    // The name column is COLLATE NOCASE, so the name matches regardless of ASCII case; the key
    // path must match exactly.
    Anweisung a(db(), anweisung("SELECT typ, wert FROM werte WHERE schluessel = ? AND name = ?"), datei_);
    a.text(1, Normalisieren(schluessel)).text(2, name);
    if (!a.schritt()) return std::nullopt;
    return WertAusZeile(a.st(), 0);
}

void Registry::schreiben(std::string_view schluessel, std::string_view name, const Registrywert& wert) {
    std::string s = Normalisieren(schluessel);
    Transaktion t(*this);
    // The key is made in the same transaction, so a value is never stored without its key.
    schluesselAnlegenOhneTransaktion(s);
    // An unchanged value is not written again: a start that changes nothing then costs the
    // disk no write and no flush.
    if (auto alt = lesen(s, name); alt && *alt == wert) {
        t.bestaetigen();
        return;
    }
    // The name keeps the spelling of its first writer, as registry value names do.
    Anweisung a(db(),
                anweisung("INSERT INTO werte(schluessel, name, typ, wert) VALUES(?, ?, ?, ?) "
                          "ON CONFLICT(schluessel, name) DO UPDATE SET typ = excluded.typ, wert = excluded.wert"),
                datei_);
    a.text(1, s).text(2, name).zahl(3, static_cast<int>(wert.typ));
    // typ holds one of the three Werttyp values, so column 4 always gets a binding.
    switch (wert.typ) {
        case Werttyp::Ganzzahl: a.zahl(4, wert.ganzzahl); break;
        case Werttyp::Text: a.text(4, wert.text); break;
        case Werttyp::Binaer: a.blob(4, wert.binaer); break;
    }
    a.schritt();
    t.bestaetigen();
}

std::vector<std::string> Registry::unterschluessel(std::string_view schluessel) {
    std::string s = Normalisieren(schluessel);
    // For "A" the prefix is "A\", so "A\B" and "A\B\C" match but "AB" does not; for the empty root
    // key every path matches and "pfad <> ?2" drops the root row itself.
    std::string praefix = s.empty() ? std::string() : s + "\\";
    Anweisung a(db(),
                anweisung("SELECT pfad FROM schluessel WHERE substr(pfad, 1, length(?1)) = ?1 AND pfad <> ?2 "
                          "ORDER BY pfad"),
                datei_);
    a.text(1, praefix).text(2, s);
    std::vector<std::string> namen;
    while (a.schritt()) {
        std::string rest = SpalteText(a.st(), 0).substr(praefix.size());
        // Only direct children remain: for prefix "A\", "A\B\C" leaves "B\C" and is skipped.
        if (!rest.empty() && rest.find('\\') == std::string::npos) namen.push_back(rest);
    }
    return namen;
}

std::vector<std::pair<std::string, Registrywert>> Registry::werte(std::string_view schluessel) {
    // ORDER BY rowid lists values in the order they were first written; the upsert in schreiben
    // updates the row in place and keeps its rowid.
    Anweisung a(db(), anweisung("SELECT name, typ, wert FROM werte WHERE schluessel = ? ORDER BY rowid"), datei_);
    a.text(1, Normalisieren(schluessel));
    std::vector<std::pair<std::string, Registrywert>> liste;
    while (a.schritt()) liste.emplace_back(SpalteText(a.st(), 0), WertAusZeile(a.st(), 1));
    return liste;
}

bool Registry::wertLoeschen(std::string_view schluessel, std::string_view name) {
    Transaktion t(*this);
    Anweisung a(db(), anweisung("DELETE FROM werte WHERE schluessel = ? AND name = ?"), datei_);
    a.text(1, Normalisieren(schluessel)).text(2, name);
    a.schritt();
    // sqlite3_changes counts the rows of the last statement on this connection, read before the
    // commit.
    bool geloescht = sqlite3_changes(db_) > 0;
    t.bestaetigen();
    return geloescht;
}

bool Registry::schluesselLoeschen(std::string_view schluessel) {
    std::string s = Normalisieren(schluessel);
    // The empty key is the root; it is refused so the whole store cannot be emptied, and false is
    // returned.
    if (s.empty()) return false;
    Transaktion t(*this);
    // The result tells whether the key itself existed, checked inside the same transaction before
    // anything is deleted.
    bool gefunden = schluesselExistiert(s);
    // The added "\" limits the match to sub-keys: deleting "A" removes "A" and "A\B" but not "AB".
    const char* sqls[] = {
        "DELETE FROM werte WHERE schluessel = ?1 OR substr(schluessel, 1, length(?1) + 1) = ?1 || '\\'",
        "DELETE FROM schluessel WHERE pfad = ?1 OR substr(pfad, 1, length(?1) + 1) = ?1 || '\\'"};
    for (const char* sql : sqls) {
        Anweisung a(db(), anweisung(sql), datei_);
        a.text(1, s);
        a.schritt();
    }
    t.bestaetigen();
    return gefunden;
}

}  // namespace verdalo
