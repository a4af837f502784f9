/*
 * Writes user files so that a failure leaves the old content in place, and reads them with limits.
 * A rewrite goes into a temporary file beside the target, named from the target and the process id
 * and made by mkstemp. It gets the old permissions, is flushed, renamed over the target, and then
 * the directory is flushed. DateiStelleSchreiben writes in place at an offset instead. Reading
 * refuses non-regular and oversized files. Rewriting and reading both first sweep temporary files
 * whose process no longer runs, and failed system calls become DateiFehler carrying the system
 * reason.
 */
#include "platform/atomare_datei.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "basis/fehler.h"

namespace verdalo {

namespace {

// Takes the errno value as a parameter, so callers can save it before close or unlink overwrite
// errno.
[[noreturn]] void Scheitern(const std::string& was, const std::filesystem::path& pfad, int err) {
    throw DateiFehler(was + " " + DateiText(pfad.string()) + " ist fehlgeschlagen: " + SystemGrund(err));
}

// Loops because write may take fewer bytes than asked. An interrupted call is retried, and a
// zero-byte write becomes EIO so the loop cannot spin forever. On false, errno holds the reason
// for the caller.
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

// For /a/konto.dat this gives ".konto.dat.verdalo-". Only the file name is used, and the sweep
// looks only in the file's own directory.
std::string TempPraefix(const std::filesystem::path& pfad) {
    std::string praefix = ".";
    praefix += pfad.filename().string();
    praefix += ".verdalo-";
    return praefix;
}

// Temporary files of our own beside the file, left by a process that was killed.
void VerwaisteTempDateienEntfernen(const std::filesystem::path& pfad) {
    const std::string praefix = TempPraefix(pfad);
    std::filesystem::path verzeichnis = pfad.parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    std::error_code ec;
    // An error while opening or advancing the iterator just ends the sweep, so tidying up never
    // makes a read or write fail.
    for (std::filesystem::directory_iterator it(verzeichnis, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(praefix, 0) != 0) continue;
        // For ".konto.dat.verdalo-4711-a1B2c3", rest is "4711-a1B2c3". The first dash is at index
        // 4 and the size is 11, and 11 - 4 = 7, so exactly six characters follow the dash.
        const std::string rest = name.substr(praefix.size());  // PID-XXXXXX
        const auto strich = rest.find('-');
        if (strich == std::string::npos || strich == 0 || rest.size() - strich != 7) continue;
        // Only digits may come before the dash, so strtol reads exactly the process id.
        if (rest.find_first_not_of("0123456789") != strich) continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        // kill with 0 or a negative number addresses process groups, not one process, so such
        // names are skipped.
        if (pid <= 0) continue;
        // Signal 0 only tests whether the process exists. Success, or EPERM for another user's
        // process, means it still runs and its file may be in use.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still running
        std::error_code weg;
        // A removal error is ignored, and the entry is simply left.
        std::filesystem::remove(it->path(), weg);
    }
}

// A file without write permission (for anyone, or for us) is left as it is.
void SchreibschutzPruefen(const std::filesystem::path& pfad, const struct stat& st) {
    // Both tests must pass: some write bit in 0222 (owner, group or others), and access() granting
    // write to this process. A mode of 0444 fails the first test even for a user whom access()
    // would allow.
    if ((st.st_mode & 0222) != 0 && ::access(pfad.c_str(), W_OK) == 0) return;
    throw DateiFehler("Die Datei " + DateiText(pfad.string()) +
                      " ist schreibgeschützt und wurde nicht geändert. Geben Sie ihr Schreibrechte "
                      "(z. B. im Dateimanager unter „Eigenschaften“), wenn Verdalo sie ändern soll.");
}

}  // namespace

// Only a symbolic link is resolved, and any error while testing or resolving returns the given
// path unchanged.
std::filesystem::path ZielDerDatei(const std::filesystem::path& pfad) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(pfad, ec)) return pfad;
    auto ziel = std::filesystem::weakly_canonical(pfad, ec);
    return ec ? pfad : ziel;
}

void DateiAtomarSchreiben(const std::filesystem::path& angegeben, std::span<const std::uint8_t> inhalt) {
    // A link (into a synced folder, say) stays a link: the real file gets the new content.
    const std::filesystem::path pfad = ZielDerDatei(angegeben);
    // An empty parent means the current directory. Both mkstemp and the directory flush need a
    // real directory name.
    std::filesystem::path verzeichnis = pfad.parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";

    struct stat alt {};
    // A missing file is not an error here; it only decides whether there are old permissions to
    // copy.
    const bool vorhanden = ::stat(pfad.c_str(), &alt) == 0;
    // rename would replace a file the user protected, so its own permission decides.
    if (vorhanden) SchreibschutzPruefen(pfad, alt);

    // This run's own file is created only after the sweep, and it carries a live pid, so the sweep
    // never removes it.
    VerwaisteTempDateienEntfernen(pfad);
    // /d/konto.dat gives /d/.konto.dat.verdalo-4711-XXXXXX. The same directory keeps rename within
    // one file system.
    std::string vorlage = (verzeichnis / (TempPraefix(pfad) + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkstemp fills in the X's inside vorlage itself, so vorlage then holds the real name for
    // rename and unlink.
    int fd = ::mkstemp(vorlage.data());
    if (fd < 0) Scheitern("Das Schreiben von", pfad, errno);

    // The new file keeps the permissions of the old one (new files: 0666 less umask).
    mode_t modus;
    if (vorhanden) {
        // Copies the setuid, setgid and sticky bits along with the permission bits.
        modus = alt.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored right away. A umask
        // of 022 gives 0644 instead of mkstemp's private 0600.
        mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }
    int fehler = 0;
    // Short-circuit order: a failed fchmod skips the write, and a failed write skips fsync. errno
    // is read before close can change it.
    if (::fchmod(fd, modus) != 0 || !AllesSchreiben(fd, inhalt.data(), inhalt.size()) || ::fsync(fd) != 0)
        fehler = errno;
    // close may report a delayed write error, but only the first error is kept.
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    // Renaming only after the flushed content is in place means a crash leaves either the old file
    // or the complete new one.
    if (fehler == 0 && ::rename(vorlage.c_str(), pfad.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(vorlage.c_str());
        Scheitern("Das Schreiben von", pfad, fehler);
    }
    // The rename itself survives a crash only once the directory is flushed.
    int vfd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open or flush the directory is not reported, because the new content is already
    // in place.
    if (vfd >= 0) {
        ::fsync(vfd);
        ::close(vfd);
    }
}

// Writes without a temporary file, so only the written range changes. open has no O_CREAT, so the
// file must exist.
void DateiStelleSchreiben(const std::filesystem::path& pfad, std::uint64_t position,
                          std::span<const std::uint8_t> inhalt) {
    struct stat vorher {};
    // If stat fails, the check is skipped and open below reports the reason.
    if (::stat(pfad.c_str(), &vorher) == 0) SchreibschutzPruefen(pfad, vorher);
    int fd = ::open(pfad.c_str(), O_WRONLY);
    if (fd < 0) Scheitern("Das Schreiben in", pfad, errno);
    struct stat st {};
    int fehler = 0;
    if (::fstat(fd, &st) != 0) fehler = errno;
    // If fstat failed, alteLaenge is 0, but fehler already skips every later step.
    off_t alteLaenge = st.st_size;
    if (fehler == 0 && ::lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) fehler = errno;
    if (fehler == 0 && (!AllesSchreiben(fd, inhalt.data(), inhalt.size()) || ::fsync(fd) != 0)) {
        // errno is taken before ftruncate can change it. With an old length of 1000 and position
        // 1000, a failed write is cut back to 1000 bytes; a failed overwrite inside the file is
        // left as written.
        fehler = errno;
        // No half record stays behind an append.
        if (static_cast<off_t>(position) >= alteLaenge && ::ftruncate(fd, alteLaenge) == 0) ::fsync(fd);
    }
    // As in DateiAtomarSchreiben, close counts only when nothing failed earlier.
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler != 0) Scheitern("Das Schreiben in", pfad, fehler);
}

// Type and size come from fstat on the same descriptor that is read, so the checks apply to the
// file actually read.
std::vector<std::uint8_t> DateiLesen(const std::filesystem::path& pfad, std::uint64_t hoechstens) {
    // Non-blocking, so that a FIFO without a writer cannot hang the program here.
    int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) Scheitern("Das Lesen von", pfad, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        Scheitern("Das Lesen von", pfad, e);
    }
    // A directory gets the usual system message through EISDIR; every other kind gets the message
    // below.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) Scheitern("Das Lesen von", pfad, EISDIR);
        throw DateiFehler("Die Datei " + DateiText(pfad.string()) +
                          " ist keine gewöhnliche Datei (sondern z. B. ein Gerät oder eine Pipe) und wird nicht gelesen.");
    }
    // The size is checked before any byte is read, so an oversized file costs no reading.
    if (static_cast<std::uint64_t>(st.st_size) > hoechstens) {
        ::close(fd);
        throw BereichsFehler("Die Datei " + DateiText(pfad.string()) + " ist mit " + std::to_string(st.st_size) +
                             " Bytes zu groß für ihre Art (höchstens " + std::to_string(hoechstens) +
                             " Bytes) und wird nicht gelesen.");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<std::uint8_t> daten;
    // The reservation uses the size from fstat, but the loop reads to end of file whatever that
    // size was.
    daten.reserve(static_cast<std::size_t>(st.st_size));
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
        // Checked after each chunk, so a file that grows while being read is stopped at most one
        // chunk past the limit.
        if (daten.size() > hoechstens) {  // grew while being read
            ::close(fd);
            throw BereichsFehler("Die Datei " + DateiText(pfad.string()) + " ist zu groß für ihre Art und wird nicht gelesen.");
        }
    }
    ::close(fd);
    // A file that is only read is not written again soon, so its leftovers go now.
    VerwaisteTempDateienEntfernen(ZielDerDatei(pfad));
    return daten;
}

bool UmbenennenOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) {
    // RENAME_NOREPLACE refuses an existing target. EINVAL or ENOSYS mean the flag or the call is
    // not supported, and only then is the fallback tried.
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link also refuses an existing target.
    if (::link(von.c_str(), nach.c_str()) != 0) return false;
    // If the old name cannot be removed, the new link is taken back so that one name remains. The
    // errno from that failure is restored for the caller.
    if (::unlink(von.c_str()) != 0) {
        int e = errno;
        ::unlink(nach.c_str());
        errno = e;
        return false;
    }
    return true;
}

}  // namespace verdalo
