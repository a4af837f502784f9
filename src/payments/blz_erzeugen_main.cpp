// Build step: blz_erzeugen QUELLE ZIEL writes blz.asc from the Bundesbank file. The target
// appears only complete, so a failed run leaves no half list behind.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "payments/blz_erzeugen.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: blz_erzeugen BUNDESBANKDATEI BLZ.ASC\n";
        return 2;
    }
    const std::filesystem::path quelle = argv[1], ziel = argv[2];
    const std::filesystem::path zwischen = ziel.string() + ".neu";
    try {
        std::ifstream ein(quelle, std::ios::binary);
        if (!ein) throw std::runtime_error("kann nicht geöffnet werden");
        std::size_t n = 0;
        {
            std::ofstream aus(zwischen, std::ios::binary | std::ios::trunc);
            n = verdalo::BlzListeErzeugen(ein, aus);
            aus.close();
            if (!aus) throw std::runtime_error("Schreibfehler in " + zwischen.string());
        }
        if (n == 0) throw std::runtime_error("enthält keine Bankleitzahl");
        std::filesystem::rename(zwischen, ziel);
    } catch (const std::exception& f) {
        std::error_code ec;
        std::filesystem::remove(zwischen, ec);
        std::cerr << "blz.asc aus " << quelle.string() << ": " << f.what() << '\n';
        return 1;
    }
    return 0;
}
