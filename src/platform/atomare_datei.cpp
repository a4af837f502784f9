#include "platform/atomare_datei.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "basis/fehler.h"

namespace verdalo {

namespace {

[[noreturn]] void Scheitern(const std::string& was, const std::filesystem::path& pfad, int err) {
    throw DateiFehler(was + " " + DateiText(pfad.string()) + " ist fehlgeschlagen: " + SystemGrund(err));
}

bool AllesSchreiben(int fd, const std::uint8_t* daten, std::size_t laenge) {
    while (laenge > 0) {
        ssize_t n = ::write(fd, daten, laenge);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void DateiAtomarSchreiben(const std::filesystem::path& pfad, std::span<const std::uint8_t> inhalt) {
    std::filesystem::path verzeichnis = pfad.parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    std::string name = ".";
    name += pfad.filename().string();
    name += ".XXXXXX";
    std::string vorlage = (verzeichnis / name).string();
    int fd = ::mkstemp(vorlage.data());
    if (fd < 0) Scheitern("Das Schreiben von", pfad, errno);

    // The new file keeps the permissions of the old one (new files: 0666 less umask).
    struct stat alt {};
    mode_t modus;
    if (::stat(pfad.c_str(), &alt) == 0) {
        modus = alt.st_mode & 07777;
    } else {
        mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }
    int fehler = 0;
    if (::fchmod(fd, modus) != 0 || !AllesSchreiben(fd, inhalt.data(), inhalt.size()) || ::fsync(fd) != 0)
        fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && ::rename(vorlage.c_str(), pfad.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(vorlage.c_str());
        Scheitern("Das Schreiben von", pfad, fehler);
    }
    // The rename itself survives a crash only once the directory is flushed.
    int vfd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY);
    if (vfd >= 0) {
        ::fsync(vfd);
        ::close(vfd);
    }
}

void DateiStelleSchreiben(const std::filesystem::path& pfad, std::uint64_t position,
                          std::span<const std::uint8_t> inhalt) {
    int fd = ::open(pfad.c_str(), O_WRONLY);
    if (fd < 0) Scheitern("Das Schreiben in", pfad, errno);
    struct stat st {};
    int fehler = 0;
    if (::fstat(fd, &st) != 0) fehler = errno;
    off_t alteLaenge = st.st_size;
    if (fehler == 0 && ::lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) fehler = errno;
    if (fehler == 0 && (!AllesSchreiben(fd, inhalt.data(), inhalt.size()) || ::fsync(fd) != 0)) {
        fehler = errno;
        // No half record stays behind an append.
        if (static_cast<off_t>(position) >= alteLaenge && ::ftruncate(fd, alteLaenge) == 0) ::fsync(fd);
    }
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler != 0) Scheitern("Das Schreiben in", pfad, fehler);
}

std::vector<std::uint8_t> DateiLesen(const std::filesystem::path& pfad) {
    int fd = ::open(pfad.c_str(), O_RDONLY);
    if (fd < 0) Scheitern("Das Lesen von", pfad, errno);
    std::vector<std::uint8_t> daten;
    std::uint8_t puffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            Scheitern("Das Lesen von", pfad, e);
        }
        if (n == 0) break;
        daten.insert(daten.end(), puffer, puffer + n);
    }
    ::close(fd);
    return daten;
}

bool UmbenennenOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) {
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link also refuses an existing target.
    if (::link(von.c_str(), nach.c_str()) != 0) return false;
    if (::unlink(von.c_str()) != 0) {
        int e = errno;
        ::unlink(nach.c_str());
        errno = e;
        return false;
    }
    return true;
}

}  // namespace verdalo
