// verdalo-cli with the program password switched on: no command gets past it without the
// password, the store included.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/cli.h"
#include "ledger/kontodatei.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "settings/passwort.h"
#include "support/testumgebung.h"

extern char** environ;

namespace verdalo {
namespace {

using namespace test;

const std::string Geschuetzt =
    "Fehler: Verdalo ist mit einem Passwort geschützt. Geben Sie es am Terminal ein oder übergeben Sie "
    "es in der Umgebungsvariablen VERDALO_PASSWORT.\n";
const std::string Falsch = "Fehler: Das Passwort ist falsch.\n";

// Each test gets its own home directory, passed to the program through VERDALO_HOME. The directory
// holds one account file and, once Schutz has run, the settings store.
class CliPasswort : public ::testing::Test {
protected:
    TempVerzeichnis home;
    std::string konto = home.datei("giro.vrd");
    std::string store = home.datei("registry.sqlite3");
    int gefragt = 0;  // how often the terminal was asked

    // VERDALO_PASSWORT is cleared here so that a value inherited from the environment cannot
    // unlock the program and hide a failing check.
    void SetUp() override {
        setenv("VERDALO_HOME", home.pfad().c_str(), 1);
        unsetenv("VERDALO_PASSWORT");
        Programmzustand z;
        // Amounts are in ten-thousandths, so 10000000 is a start value of 1.000,00.
        TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1)});
        KontodateiSpeichern(z, konto);
    }
    // Both variables are removed so that the next test starts only from its own SetUp.
    void TearDown() override {
        unsetenv("VERDALO_HOME");
        unsetenv("VERDALO_PASSWORT");
    }

    // Protection on or off, the password stored as hash or (earlier versions) reversibly.
    void Schutz(bool an, bool alteForm = false) {
        Registry r(store);
        Einstellungen e;
        // Autospeichern is the value that switches protection on or off. The registry tests below
        // see it as "Autospeichern\tinteger\t1", and writing 0 to it through the CLI switches
        // protection off.
        e.Autospeichern = an;
        // In the old form the scrambled password goes into Tabellenformat and Passworthash keeps
        // its default. PasswortDerAltenFormWirdBeimRichtigenAufrufZumHash checks that a correct
        // call moves it into the hash.
        if (alteForm)
            e.Tabellenformat = PasswortVerwuerfeln("SESAM");
        else
            e.Passworthash = PasswortHashen("SESAM");
        // If this fails, the ASSERT ends only this helper. The failure is still recorded for the
        // calling test.
        ASSERT_TRUE(GlobaleEinstellungenSchreiben(e, konto, r));
    }

    struct Ergebnis {
        int code;
        std::string aus, err;
    };
    // `terminal`: what the user types at the prompt; nothing = no terminal.
    Ergebnis Lauf(const std::vector<std::string>& args, std::optional<std::string> terminal = std::nullopt) {
        std::ostringstream aus, err;
        // The lambda is the prompt callback handed to the CLI. Each call increments gefragt and
        // returns the same text, so a test can count how often the program asked.
        int code = CliAusfuehren(args, aus, err, [&] {
            ++gefragt;
            return terminal;
        });
        return {code, aus.str(), err.str()};
    }

    // Reads the settings back through a fresh Registry on the same file. A test therefore sees
    // what the CLI actually wrote.
    Einstellungen Gespeichert() {
        Registry r(store);
        Einstellungen e;
        GlobaleEinstellungenLesen(e, nullptr, r);
        return e;
    }

    // The expected error text is compared exactly, so these commands also prove that the password
    // check comes before any argument handling. For example, the konvertieren input alt.kb is
    // never created.
    std::vector<std::vector<std::string>> AlleBefehle() {
        const std::string k = HauptSchluessel;
        return {{"anzeigen", konto},
                {"buchen", konto, "--betrag", "1,00", "--empfaenger", "X"},
                {"konvertieren", home.datei("alt.kb")},
                {"registry", "zeigen", k},
                {"registry", "setzen", k, "Autospeichern", "integer", "0"},
                {"registry", "loeschen", k, "Passworthash"},
                {"registry", "loeschen", k}};
    }
};

TEST_F(CliPasswort, OhneRichtigesPasswortLiestUndAendertKeinBefehlEtwas) {
    Schutz(true);
    // Byte snapshots taken before any call. After each rejected command, both files must still
    // match them exactly.
    const auto storeVorher = Lesen(store);
    const auto kontoVorher = Lesen(konto);
    struct Fall {
        const char* beschreibung;
        const char* umgebung;  // VERDALO_PASSWORT, nullptr = unset
        std::optional<std::string> terminal;
        // A reference to the namespace-level message strings, which outlive the loop.
        const std::string& meldung;
    };
    const Fall faelle[] = {
        {"kein Terminal, keine Variable", nullptr, std::nullopt, Geschuetzt},
        {"falsch am Terminal", nullptr, "SESAMX", Falsch},
        {"leer am Terminal", nullptr, "", Falsch},
        {"falsch in der Variablen", "sesa", std::nullopt, Falsch},
        {"leere Variable", "", "SESAM", Falsch},  // the variable wins over the terminal
    };
    for (const Fall& fall : faelle) {
        // The variable is set or removed once per case, before every command runs under it.
        if (fall.umgebung)
            setenv("VERDALO_PASSWORT", fall.umgebung, 1);
        else
            unsetenv("VERDALO_PASSWORT");
        for (const auto& befehl : AlleBefehle()) {
            // The trace names the case and the first two words of the command, so a failure points
            // to one combination.
            SCOPED_TRACE(std::string(fall.beschreibung) + ": " + befehl[0] + " " + (befehl.size() > 1 ? befehl[1] : ""));
            auto r = Lauf(befehl, fall.terminal);
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err, fall.meldung);
            EXPECT_EQ(r.aus, "");
            EXPECT_EQ(Lesen(store), storeVorher);
            EXPECT_EQ(Lesen(konto), kontoVorher);
            // konten.cb is the directory entry that a successful anzeigen writes (see cli_test).
            // It must not appear.
            EXPECT_FALSE(std::filesystem::exists(home.datei("konten.cb")));
        }
    }
}

TEST_F(CliPasswort, RichtigesPasswortInJederSchreibweise) {
    Schutz(true);
    // From the variable, for scripts: the terminal is not asked.
    setenv("VERDALO_PASSWORT", "sesam", 1);
    auto r = Lauf({"registry", "zeigen", HauptSchluessel});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.aus.find("Autospeichern\tinteger\t1\n"), std::string::npos) << r.aus;
    // Zero prompts shows that the variable is consulted before the callback.
    EXPECT_EQ(gefragt, 0);

    // At the terminal, once per call.
    unsetenv("VERDALO_PASSWORT");
    r = Lauf({"anzeigen", konto}, "SeSaM");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.aus.find("Startwert"), std::string::npos);
    EXPECT_EQ(gefragt, 1);

    // Switched off through the store, with the password: later calls ask no more.
    r = Lauf({"registry", "setzen", HauptSchluessel, "Autospeichern", "integer", "0"}, "sesam");
    ASSERT_EQ(r.code, 0) << r.err;
    // The counter is reset so that only the following call is counted.
    gefragt = 0;
    EXPECT_EQ(Lauf({"registry", "zeigen", HauptSchluessel}).code, 0);
    EXPECT_EQ(gefragt, 0);
}

TEST_F(CliPasswort, OhneSchutzUndFuerDieHilfeWirdNichtGefragt) {
    // Schutz(false) still stores a hash. A stored hash alone must not trigger a prompt.
    Schutz(false);
    for (const auto& befehl : std::vector<std::vector<std::string>>{{"registry", "zeigen", HauptSchluessel},
                                                                     {"anzeigen", konto}}) {
        auto r = Lauf(befehl);
        EXPECT_EQ(r.code, 0) << r.err;
    }
    Schutz(true);
    EXPECT_EQ(Lauf({"--help"}).code, 0);
    // Both the help and the call without a command return before the password check. The call
    // without a command exits with code 2.
    EXPECT_EQ(Lauf({}).code, 2);  // the help, for a call without a command
    EXPECT_EQ(gefragt, 0);
}

TEST_F(CliPasswort, PasswortDerAltenFormWirdBeimRichtigenAufrufZumHash) {
    Schutz(true, true);
    const auto storeVorher = Lesen(store);
    // With a wrong password the store stays byte for byte as it was, so the old form is converted
    // only after a match.
    EXPECT_EQ(Lauf({"registry", "zeigen", HauptSchluessel}, "SESAN").err, Falsch);
    EXPECT_EQ(Lesen(store), storeVorher);

    auto r = Lauf({"registry", "zeigen", HauptSchluessel}, "sesam");
    ASSERT_EQ(r.code, 0) << r.err;
    Einstellungen e = Gespeichert();
    // After the correct call the scrambled value is gone, and the new hash accepts another case
    // variant of the same word while still rejecting a wrong one.
    EXPECT_EQ(e.Tabellenformat, "");
    EXPECT_TRUE(PasswortRichtig("Sesam", e));
    EXPECT_EQ(Lauf({"registry", "zeigen", HauptSchluessel}, "SESAN").err, Falsch);
}

// The real program at a real (pseudo) terminal: the prompt on it, the typed password not
// echoed, and the terminal as it was afterwards, also when the password was wrong.
struct AmTerminal {
    // Stays -1 if forkpty fails, so the WIFEXITED assertion in the test then fails.
    int status = -1;
    // Everything read from the master side of the terminal: the child's output plus whatever the
    // terminal echoes.
    std::string bildschirm;
};

AmTerminal AmTerminalAusfuehren(const std::vector<std::string>& argv, const std::string& getippt) {
    // Prepared before the fork: the child only calls exec.
    std::vector<std::string> umgebung;
    // Copies the parent environment but drops any VERDALO_PASSWORT entry, so the child must ask at
    // the terminal.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("VERDALO_PASSWORT=", 0) != 0) umgebung.push_back(*e);
    std::vector<char*> a, u;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (auto& s : umgebung) u.push_back(s.data());
    // Both arrays end in a null pointer, as execve requires. They point into strings that live
    // until this function returns.
    u.push_back(nullptr);

    AmTerminal ergebnis;
    int master = -1;
    // The child gets the slave side as its controlling terminal and as stdin, stdout and stderr.
    const pid_t kind = forkpty(&master, nullptr, nullptr, nullptr);
    if (kind < 0) return ergebnis;
    if (kind == 0) {
        execve(a[0], a.data(), u.data());
        // _exit skips the parent's exit handlers and gtest teardown inside the child if execve
        // fails.
        _exit(127);
    }
    char puffer[512];
    // Retries on EINTR. It returns false on end of file or on an error; on Linux the latter is
    // what a master read reports once the slave side has closed, and that ends the drain loops.
    auto lesen = [&] {
        for (;;) {
            const ssize_t n = read(master, puffer, sizeof puffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) ergebnis.bildschirm.append(puffer, static_cast<std::size_t>(n));
            return n > 0;
        }
    };
    // The prompt comes after the echo is off, so what is typed now is not shown.
    while (ergebnis.bildschirm.find("Passwort: ") == std::string::npos && lesen()) {
    }
    // The password is written only if the prompt appeared. Otherwise the output is just drained.
    if (ergebnis.bildschirm.find("Passwort: ") != std::string::npos) {
        const std::string zeile = getippt + "\n";
        EXPECT_EQ(write(master, zeile.data(), zeile.size()), static_cast<ssize_t>(zeile.size()));
    }
    // The output is drained before waitpid, so the stty lines are captured and the child cannot
    // block on a full terminal buffer.
    while (lesen()) {
    }
    waitpid(kind, &ergebnis.status, 0);
    close(master);
    return ergebnis;
}

TEST_F(CliPasswort, AmTerminalOhneEchoUndDanachWieVorher) {
    Schutz(true);
    struct Fall {
        const char* getippt;
        int code;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"sesam", 0, "Autospeichern\tinteger\t1"},
        {"geheimnis", 1, "Das Passwort ist falsch."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // The shell runs stty after the program, on the same terminal.
        AmTerminal t = AmTerminalAusfuehren(
            {"/bin/sh", "-c", "\"$0\" registry zeigen 'SOFTWARE\\Quendar\\Verdalo'; echo \"code $?\"; stty -a",
             VERDALO_CLI_PROGRAMM},
            fall.getippt);
        ASSERT_TRUE(WIFEXITED(t.status)) << t.bildschirm;
        // The transcript must start with the prompt followed directly by a line end, so nothing
        // typed shows up between them.
        EXPECT_EQ(t.bildschirm.rfind("Passwort: \r\n", 0), 0u) << t.bildschirm;
        // The typed text appears nowhere in the transcript, not even in the wrong-password case.
        EXPECT_EQ(t.bildschirm.find(fall.getippt), std::string::npos) << t.bildschirm;
        EXPECT_NE(t.bildschirm.find(fall.erwartet), std::string::npos) << t.bildschirm;
        EXPECT_NE(t.bildschirm.find("code " + std::to_string(fall.code)), std::string::npos) << t.bildschirm;
        EXPECT_NE(t.bildschirm.find(" echo "), std::string::npos) << t.bildschirm;
        // stty -a lists " echo " rather than "-echo ", so echo was switched back on after both the
        // accepted and the rejected password.
        EXPECT_EQ(t.bildschirm.find("-echo "), std::string::npos) << t.bildschirm;
    }
}

}  // namespace
}  // namespace verdalo
