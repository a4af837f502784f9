#pragma once
// Conversion of account files of the older format (".kb" with its companion ".kb2").

#include <filesystem>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ledger/buchung.h"

namespace verdalo {

// Converts the old main file (path ending in "kb") and its companion (path + "2") into a
// new account file (final "kb" replaced by "vrd"), then renames the old files to ".old" and
// ".bak". Returns the new path. Throws DateiFehler/BereichsFehler with a German text; an
// existing target is never overwritten and nothing the user had is lost.
std::string AltDateiKonvertieren(const std::string& altpfad);

// The records of an old file and its companion, checked as the conversion checks them
// (counts, text lengths, amounts); the paths name the files in messages.
std::vector<TBuchung> AlteSaetzeDekodieren(std::span<const std::uint8_t> haupt, std::span<const std::uint8_t> begleit,
                                           const std::string& altpfad, const std::string& begleitpfad);

// Renames without replacing; false with errno set on failure. Tests pass one that fails on
// purpose to prove that a half-done conversion is undone.
using Umbenenner = std::function<bool(const std::filesystem::path& von, const std::filesystem::path& nach)>;
std::string AltDateiKonvertieren(const std::string& altpfad, const Umbenenner& umbenennen);

}  // namespace verdalo
