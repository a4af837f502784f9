#include "platform/dateisperre.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/atomare_datei.h"

namespace verdalo {

std::filesystem::path Dateisperre::Sperrdatei(const std::filesystem::path& datei) {
    // Beside the real file, so that a link and its target share one lock.
    const std::filesystem::path echt = ZielDerDatei(datei);
    return echt.parent_path() / ("." + echt.filename().string() + ".sperre");
}

Dateisperre::Dateisperre(const std::filesystem::path& datei, std::chrono::milliseconds warten,
                         const std::string& beschreibung)
    : datei_(datei) {
    const std::filesystem::path sperre = Sperrdatei(datei);
    fd_ = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = ::open(sperre.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        // A folder where not even the lock file can be made: a read-only medium or a folder
        // that is gone. Reading still works; the writes report their own failure.
        if (errno == EACCES || errno == EROFS || errno == ENOENT) return;
        throw DateiFehler("Die Sperrdatei " + DateiText(sperre.string()) + " kann nicht angelegt werden: " +
                          SystemGrund(errno));
    }
    const auto ende = std::chrono::steady_clock::now() + warten;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= ende) {
            ::close(fd_);
            fd_ = -1;
            throw GesperrtFehler(beschreibung + " " + DateiText(datei.string()) +
                                 " wird gerade von einem anderen Programm benutzt (zum Beispiel einem zweiten "
                                 "Verdalo-Fenster oder verdalo-cli). Schließen Sie es dort oder versuchen Sie es "
                                 "gleich noch einmal.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // flock is not supported here (some network file systems): go on without a lock.
    ::close(fd_);
    fd_ = -1;
}

Dateisperre::~Dateisperre() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace verdalo
