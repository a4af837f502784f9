#pragma once
// Writing the user's files without losing data: a rewrite goes to a temporary file in the
// same directory, is flushed and renamed over the old one; an append is flushed.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace verdalo {

// Replaces the file's content; the old file stays intact when any step fails (DateiFehler).
// A symbolic link keeps pointing at the real file, which is the one rewritten. A file
// without write permission is not replaced ("schreibgeschützt"). The temporary file is
// named ".NAME.verdalo-PID-XXXXXX"; such files of processes that no longer run are
// removed before writing.
void DateiAtomarSchreiben(const std::filesystem::path& pfad, std::span<const std::uint8_t> inhalt);

// Writes bytes at a byte offset of an existing file and flushes; on failure the file is cut
// back to its former length and DateiFehler is thrown.
void DateiStelleSchreiben(const std::filesystem::path& pfad, std::uint64_t position,
                          std::span<const std::uint8_t> inhalt);

// Reads a whole file (DateiFehler when it cannot be opened or read). The temporary files
// that writers killed before their rename left beside it are removed, as before writing.
// Only a regular file is read (a FIFO or a device is refused without waiting on it), and
// only up to `hoechstens` bytes: a longer file is refused with BereichsFehler before it is
// read.
std::vector<std::uint8_t> DateiLesen(const std::filesystem::path& pfad,
                                     std::uint64_t hoechstens = std::uint64_t{1} << 30);

// The file a path stands for: a symbolic link resolved to its target.
std::filesystem::path ZielDerDatei(const std::filesystem::path& pfad);

// Renames without ever replacing an existing target; false (errno set) when that fails.
bool UmbenennenOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach);

}  // namespace verdalo
