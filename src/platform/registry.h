#pragma once
// The settings store in place of the Windows registry: keys are paths with "\" between
// their parts, values are typed (integer, string, binary) and their names are compared
// without regard to case. Stored in one SQLite file; every write is a transaction.
//
// A key part that holds a Linux path keeps its "/" inside one key name, so the key of an
// account file is "SOFTWARE\Quendar\Verdalo\/home/anna/giro.vrd". Key names are compared
// with regard to case, because Linux file names are.

#include <cstdint>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace verdalo {

inline constexpr const char* HauptSchluessel = "SOFTWARE\\Quendar\\Verdalo";

enum class Werttyp { Ganzzahl = 1, Text = 2, Binaer = 3 };

struct Registrywert {
    Werttyp typ = Werttyp::Ganzzahl;
    std::int32_t ganzzahl = 0;
    std::string text;                  // UTF-8
    std::vector<std::uint8_t> binaer;

    static Registrywert Zahl(std::int32_t v);
    static Registrywert Zeichenkette(std::string v);
    static Registrywert Bytes(std::vector<std::uint8_t> v);
    // An 8-byte binary value holding an IEEE double (floats and dates).
    static Registrywert Double(double v);
    std::optional<double> alsDouble() const;  // only for an 8-byte binary value

    friend bool operator==(const Registrywert&, const Registrywert&) = default;
};

class Registry {
public:
    // Nothing is opened yet; the store is opened (and created when missing) on first use.
    // `wartezeit`: how long a write waits for another program that is writing the store.
    explicit Registry(std::filesystem::path datei, std::chrono::milliseconds wartezeit = std::chrono::seconds(5));
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    const std::filesystem::path& datei() const { return datei_; }

    // All operations throw RegistryFehler with a German text naming the file when the store
    // cannot be opened, is damaged or cannot be written. A damaged file is never replaced.
    bool schluesselExistiert(std::string_view schluessel);
    void schluesselAnlegen(std::string_view schluessel);
    std::optional<Registrywert> lesen(std::string_view schluessel, std::string_view name);
    void schreiben(std::string_view schluessel, std::string_view name, const Registrywert& wert);
    std::vector<std::string> unterschluessel(std::string_view schluessel);
    std::vector<std::pair<std::string, Registrywert>> werte(std::string_view schluessel);
    bool wertLoeschen(std::string_view schluessel, std::string_view name);
    // Removes the key with all sub-keys and values.
    bool schluesselLoeschen(std::string_view schluessel);

    // Groups several writes into one transaction (all or nothing). Nestable.
    class Transaktion {
    public:
        explicit Transaktion(Registry& r);
        ~Transaktion();
        void bestaetigen();

    private:
        Registry& r_;
        bool fertig_ = false;
    };

    // "A\\B\\" and "A\B" name the same key: empty parts are dropped.
    static std::string Normalisieren(std::string_view schluessel);

private:
    sqlite3* db();
    void ausfuehren(const char* sql);
    void schluesselAnlegenOhneTransaktion(const std::string& schluessel);
    sqlite3_stmt* anweisung(const char* sql);

    std::filesystem::path datei_;
    std::chrono::milliseconds wartezeit_;
    sqlite3* db_ = nullptr;
    int transaktionsTiefe_ = 0;
    std::unordered_map<const char*, sqlite3_stmt*> anweisungen_;  // by the text of the statement
};

}  // namespace verdalo
