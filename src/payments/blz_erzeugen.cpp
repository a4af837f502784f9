#include "payments/blz_erzeugen.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace verdalo {

namespace {

// Columns of the Bundesbank file (1-based, inclusive) up to the check method.
constexpr std::size_t QuelleLaenge = 152;

struct Eintrag {
    bool hauptstelle;
    std::string zeile;  // already in the layout of blz.asc
};

std::string Feld(const std::string& zeile, std::size_t von, std::size_t bis, std::size_t breite) {
    std::string f = zeile.substr(von - 1, bis - von + 1);
    f.resize(breite, ' ');
    return f;
}

// ISO-8859-1 and Windows-1252 agree except for 0x80-0x9F, control characters in ISO-8859-1.
void NachCp1252(std::string& s) {
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || (b >= 0x7F && b <= 0x9F)) c = '?';
    }
}

}  // namespace

std::size_t BlzListeErzeugen(std::istream& bundesbank, std::ostream& blz) {
    std::vector<std::vector<Eintrag>> gruppen;  // one per code, in the order of first appearance
    std::unordered_map<std::string, std::size_t> gruppeVon;
    std::string zeile;
    std::size_t nummer = 0;
    while (std::getline(bundesbank, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        zeile.resize(std::max(zeile.size(), QuelleLaenge), ' ');
        const std::string code = zeile.substr(0, 8);
        const char merkmal = zeile[8];
        if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            (merkmal != '1' && merkmal != '2'))
            throw std::runtime_error("Zeile " + std::to_string(nummer) +
                                     ": keine Bankleitzahl mit Merkmal 1 oder 2 in den Spalten 1 bis 9");
        // code 1-8, name 9-66, short name 67-93, postcode 94-98, place 99-127 (cut from 35 to 29)
        std::string neu = code + Feld(zeile, 10, 67, 58) + Feld(zeile, 108, 134, 27) + Feld(zeile, 68, 72, 5) +
                          Feld(zeile, 73, 107, 29);
        NachCp1252(neu);
        auto [stelle, neuerCode] = gruppeVon.try_emplace(code, gruppen.size());
        if (neuerCode) gruppen.emplace_back();
        gruppen[stelle->second].push_back({merkmal == '1', std::move(neu)});
    }
    if (bundesbank.bad()) throw std::runtime_error("Lesefehler nach Zeile " + std::to_string(nummer));
    std::size_t geschrieben = 0;
    for (auto& g : gruppen) {
        std::stable_partition(g.begin(), g.end(), [](const Eintrag& e) { return e.hauptstelle; });
        for (const auto& e : g) {
            blz << e.zeile << "\r\n";
            ++geschrieben;
        }
    }
    return geschrieben;
}

}  // namespace verdalo
