#pragma once
// An advisory lock (flock) that keeps two programs from working on one file at once: the
// desktop program holds it while an account is open, verdalo-cli for one command. The lock
// sits on a hidden file beside the locked one (".NAME.sperre"), because a rewrite replaces
// the file itself by rename.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "basis/fehler.h"

namespace verdalo {

// Another program holds the lock and did not let go in time.
class GesperrtFehler : public DateiFehler {
public:
    using DateiFehler::DateiFehler;
};

class Dateisperre {
public:
    // Waits up to `warten` for the lock on `datei`; GesperrtFehler when another program keeps
    // it, DateiFehler when the lock file cannot be made (then nothing can be written there
    // either). `beschreibung` names the file in the message ("Die Kontodatei").
    Dateisperre(const std::filesystem::path& datei, std::chrono::milliseconds warten,
                const std::string& beschreibung = "Die Datei");
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    const std::filesystem::path& datei() const { return datei_; }

    // The hidden lock file of a file.
    static std::filesystem::path Sperrdatei(const std::filesystem::path& datei);

private:
    std::filesystem::path datei_;
    int fd_ = -1;
};

}  // namespace verdalo
