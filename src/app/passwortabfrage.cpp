/*
 * Gets the program password for verdalo-cli and checks it against the stored settings.
 * PasswortAmTerminal turns the terminal echo off through OhneEcho, whose signal handlers restore
 * the saved terminal mode if the process is interrupted, and reads one line byte by byte.
 * PasswortVerlangen decides whether a password is needed at all, takes VERDALO_PASSWORT before
 * asking, and throws when the password is missing or does not match.
 */
#include "app/passwortabfrage.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "basis/fehler.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "settings/passwort.h"

namespace verdalo {

namespace {

// A signal while the echo is off must not leave the user's terminal blind. A signal
// handler reaches only what is global, hence these three.
int EchoFd = -1;
// The terminal mode before the echo was turned off; written by the OhneEcho constructor and read
// by its destructor and by the signal handler.
termios EchoVorher;
constexpr int EchoSignale[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// After restoring the terminal, the default action is put back and the signal raised again, so the
// process ends as that signal would have ended it.
extern "C" void EchoZurueckUndWeiter(int signal) {
    tcsetattr(EchoFd, TCSANOW, &EchoVorher);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class OhneEcho {
public:
    explicit OhneEcho(int fd) : fd_(fd) {
        // If the mode cannot be read, no handler is installed, aktiv_ stays false and the
        // destructor finds EchoFd at -1 and does nothing.
        if (tcgetattr(fd, &EchoVorher) != 0) return;
        EchoFd = fd;
        struct sigaction neu {};
        neu.sa_handler = EchoZurueckUndWeiter;
        sigemptyset(&neu.sa_mask);
        // The previous actions are kept in alt_ so the destructor can put them back.
        for (std::size_t i = 0; i < std::size(EchoSignale); ++i) sigaction(EchoSignale[i], &neu, &alt_[i]);
        termios still = EchoVorher;
        still.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        still.c_lflag |= ECHONL;  // the Enter key still moves to the next line
        // TCSAFLUSH discards input typed before the prompt; if setting the mode fails, aktiv_
        // stays false, but the handlers stay installed until the destructor.
        aktiv_ = tcsetattr(fd, TCSAFLUSH, &still) == 0;
    }
    ~OhneEcho() {
        // EchoFd is set only when the constructor got as far as installing the handlers.
        if (EchoFd < 0) return;
        tcsetattr(fd_, TCSANOW, &EchoVorher);
        for (std::size_t i = 0; i < std::size(EchoSignale); ++i) sigaction(EchoSignale[i], &alt_[i], nullptr);
        EchoFd = -1;
    }
    OhneEcho(const OhneEcho&) = delete;
    OhneEcho& operator=(const OhneEcho&) = delete;
    bool aktiv() const { return aktiv_; }

private:
    int fd_;
    bool aktiv_ = false;
    // One saved action per signal, in the order of EchoSignale.
    struct sigaction alt_[std::size(EchoSignale)] {};
};

}  // namespace

std::optional<std::string> PasswortAmTerminal(std::ostream& aufforderung) {
    const int fd = STDIN_FILENO;
    // Without a terminal there is no prompt; the caller then reports the missing password.
    if (!isatty(fd)) return std::nullopt;
    OhneEcho still(fd);
    // Never ask with the echo on: the password would stand on the screen.
    if (!still.aktiv()) return std::nullopt;
    aufforderung << "Passwort: " << std::flush;
    std::string zeile;
    for (;;) {
        char c;
        const ssize_t n = read(fd, &c, 1);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        // On end of input or a read error, what was typed so far is still returned; nothing typed
        // gives nullopt.
        if (n <= 0) return zeile.empty() ? std::nullopt : std::optional(zeile);  // Ctrl-D
        if (c == '\n') break;
        zeile += c;
    }
    // A trailing carriage return is removed, so a line typed as "abc\r\n" yields "abc".
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return zeile;
}

void PasswortVerlangen(Registry& r, const Passworteingabe& eingabe) {
    if (!r.schluesselExistiert(HauptSchluessel)) return;  // a fresh installation has none
    Einstellungen e;
    // Settings that cannot be read stop the command instead of skipping the check.
    if (!GlobaleEinstellungenLesen(e, nullptr, r))
        throw RegistryFehler("Die Einstellungen lassen sich nicht lesen (" + r.datei().string() + ").");
    // The password is required only when e.Autospeichern is set.
    if (!e.Autospeichern) return;
    std::optional<std::string> passwort;
    // A set VERDALO_PASSWORT, even an empty one, is used instead of asking.
    if (const char* umgebung = std::getenv("VERDALO_PASSWORT"))
        passwort = umgebung;
    else
        passwort = eingabe();
    if (!passwort)
        throw VerdaloFehler(
            "Verdalo ist mit einem Passwort geschützt. Geben Sie es am Terminal ein oder übergeben Sie "
            "es in der Umgebungsvariablen VERDALO_PASSWORT.");
    if (!PasswortPruefen(*passwort, e, r)) throw VerdaloFehler("Das Passwort ist falsch.");
}

}  // namespace verdalo
