/*
 * Tests the file layer: whole-file replacement, writing at an offset, renaming that never
 * overwrites, and size-limited reading. Each test works in its own temporary folder. It checks the
 * bytes read back, the names left in the folder, the permission bits and the error texts.
 * Groessengrenze imitates a full disk by capping the file size this process may write, which lets
 * the failure paths run. A forked child that has already exited gives a process id that is known
 * not to be running, for the cleanup of temporary files.
 */
#include "platform/atomare_datei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "basis/fehler.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using test::Lesen;
using test::Schreiben;
using test::TempVerzeichnis;

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// i*7 wraps every 256 bytes, and adding i/251 shifts the values every 251 bytes, so the pattern
// does not repeat at 256. A shifted or cut copy then no longer compares equal. For example, i=1
// gives 7 and i=251 gives 1757+1, which is 222 after wrapping.
std::vector<std::uint8_t> Muster(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return b;
}

// The directory order is unspecified. Callers compare only against an empty list or a single name.
std::vector<std::string> Dateinamen(const fs::path& verzeichnis) {
    std::vector<std::string> namen;
    for (const auto& d : fs::directory_iterator(verzeichnis)) namen.push_back(d.path().filename().string());
    return namen;
}

// Returns the permission bits, including setuid, setgid and sticky. A failed stat is reported but
// returns 0 from the zeroed struct.
mode_t Modus(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// Caps the size of files this process may write, as a full disk would; writes beyond the
// cap fail with EFBIG instead of raising SIGXFSZ. Both are restored on leaving.
class Groessengrenze {
public:
    // SIGXFSZ is ignored before lowering the limit, because otherwise a write past the cap would
    // end the whole test process. ok_ is false when setrlimit refuses, so callers must assert it
    // before relying on the cap.
    explicit Groessengrenze(rlim_t bytes) {
        alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    // The old limit is restored before the old handler, so a write past the cap is not made while
    // the default action is back.
    ~Groessengrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterHandler_);
    }
    // Not copyable, so the limit and the handler are restored exactly once.
    Groessengrenze(const Groessengrenze&) = delete;
    Groessengrenze& operator=(const Groessengrenze&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit alt_{};
    void (*alterHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

TEST(AtomarSchreibenTest, CreatesAndReplacesContentWithoutLeftovers) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "konto.vrd";

    // Shrinking from 200000 bytes to 4 and then to 0 checks that the replacement never keeps a
    // tail of the longer content. An empty write must still leave the file present.
    const auto gross = Muster(200000);
    DateiAtomarSchreiben(ziel, gross);
    EXPECT_EQ(Lesen(ziel.string()), gross);

    const auto kurz = Bytes("kurz");
    DateiAtomarSchreiben(ziel, kurz);
    EXPECT_EQ(Lesen(ziel.string()), kurz);

    DateiAtomarSchreiben(ziel, {});
    EXPECT_TRUE(fs::exists(ziel));
    EXPECT_EQ(fs::file_size(ziel), 0u);

    EXPECT_EQ(Dateinamen(tmp.pfad()), std::vector<std::string>{"konto.vrd"});
}

TEST(AtomarSchreibenTest, NewFileGetsTheUsualPermissions) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "neu.vrd";
    // The umask is process-wide, so it is set to 022 just for the call and put back at once. The
    // expected 0644 is 0666 with the group and others write bits masked.
    const mode_t alteMaske = ::umask(022);
    DateiAtomarSchreiben(ziel, Bytes("x"));
    ::umask(alteMaske);
    EXPECT_EQ(Modus(ziel), 0644u);
}

class AtomarRechteTest : public ::testing::TestWithParam<mode_t> {};

// Replacing the file carries the old file's mode over, including 0200, where the owner may write
// but not read.
TEST_P(AtomarRechteTest, KeepsThePermissionBitsOfTheOldFile) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "konto.vrd";
    Schreiben(ziel.string(), Bytes("alt"));
    ASSERT_EQ(::chmod(ziel.c_str(), GetParam()), 0);

    DateiAtomarSchreiben(ziel, Bytes("neuer Inhalt"));

    EXPECT_EQ(Lesen(ziel.string()), Bytes("neuer Inhalt"));
    EXPECT_EQ(Modus(ziel), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Atomar, AtomarRechteTest, ::testing::Values(0600, 0640, 0755, 0200),
                         [](const auto& info) {
                             std::string oktal;
                             // Writes the mode's octal digits, most significant first. 0640 is 416
                             // in decimal: 416%8=0, 52%8=4, 6%8=6, giving "Modus0640".
                             for (mode_t m = info.param; m != 0; m /= 8) oktal.insert(oktal.begin(), char('0' + m % 8));
                             return "Modus0" + oktal;
                         });

TEST(AtomarSchreibenTest, FailureMidWriteKeepsOldContentAndLeavesNoTempFile) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "konto.vrd";
    const auto alt = Bytes("alter Inhalt, 140 Bytes je Satz");
    Schreiben(ziel.string(), alt);

    {
        // A cap of 1000 bytes makes the 5000-byte write fail partway. The old file must stay
        // untouched and the temporary copy must be removed.
        Groessengrenze grenze(1000);
        ASSERT_TRUE(grenze.ok());
        EXPECT_THROW(DateiAtomarSchreiben(ziel, Muster(5000)), DateiFehler);
    }
    EXPECT_EQ(Lesen(ziel.string()), alt);
    EXPECT_EQ(Dateinamen(tmp.pfad()), std::vector<std::string>{"konto.vrd"});
}

TEST(AtomarSchreibenTest, TargetInMissingFolderNamesTheFile) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "fehlt" / "konto.vrd";
    try {
        DateiAtomarSchreiben(ziel, Bytes("x"));
        FAIL() << "kein Fehler";
    } catch (const DateiFehler& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(ziel.string()), std::string::npos) << text;
        EXPECT_NE(text.find("existiert nicht"), std::string::npos) << text;
    }
    // The missing folder is reported, not created.
    EXPECT_FALSE(fs::exists(tmp.pfad() / "fehlt"));
}

TEST(AtomarStelleSchreibenTest, OverwritesInPlaceAndAppendsAtTheEnd) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "konto.vrd";
    Schreiben(ziel.string(), Bytes("AAAAAAAAAA"));

    // Writing at offset 3 replaces three bytes and keeps the length at 10. Offset 10 equals the
    // length, so the next write appends.
    DateiStelleSchreiben(ziel, 3, Bytes("xyz"));
    EXPECT_EQ(Lesen(ziel.string()), Bytes("AAAxyzAAAA"));

    DateiStelleSchreiben(ziel, 10, Bytes("ende"));
    EXPECT_EQ(Lesen(ziel.string()), Bytes("AAAxyzAAAAende"));
}

TEST(AtomarStelleSchreibenTest, MissingFileThrowsAndCreatesNothing) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "fehlt.vrd";
    try {
        DateiStelleSchreiben(ziel, 0, Bytes("x"));
        FAIL() << "kein Fehler";
    } catch (const DateiFehler& e) {
        EXPECT_NE(std::string(e.what()).find(ziel.string()), std::string::npos) << e.what();
    }
    // In-place writing needs an existing file, and a failed call leaves the folder empty.
    EXPECT_TRUE(Dateinamen(tmp.pfad()).empty());
}

TEST(AtomarStelleSchreibenTest, FailedAppendIsCutBackToTheFormerLength) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "konto.vrd";
    const auto alt = Muster(140);
    Schreiben(ziel.string(), alt);

    {
        // Appending 140 bytes at offset 140 under a 200-byte cap stops after 60 bytes. The file
        // must be cut back to its 140 bytes rather than keep that partial tail.
        Groessengrenze grenze(200);
        ASSERT_TRUE(grenze.ok());
        EXPECT_THROW(DateiStelleSchreiben(ziel, 140, Muster(140)), DateiFehler);
    }
    EXPECT_EQ(Lesen(ziel.string()), alt);
}

TEST(AtomarUmbenennenTest, RefusesAnExistingTargetAndLeavesBothFiles) {
    TempVerzeichnis tmp;
    const fs::path von = tmp.pfad() / "alt.kb";
    const fs::path nach = tmp.pfad() / "alt.kb.bak";
    Schreiben(von.string(), Bytes("Quelle"));
    Schreiben(nach.string(), Bytes("Ziel"));

    // errno is cleared first, so EEXIST afterwards can only come from this call.
    errno = 0;
    EXPECT_FALSE(UmbenennenOhneErsetzen(von, nach));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Lesen(von.string()), Bytes("Quelle"));
    EXPECT_EQ(Lesen(nach.string()), Bytes("Ziel"));
}

TEST(AtomarUmbenennenTest, MovesWhenTheTargetIsFree) {
    TempVerzeichnis tmp;
    const fs::path von = tmp.pfad() / "alt.kb";
    const fs::path nach = tmp.pfad() / "alt.kb.bak";
    Schreiben(von.string(), Bytes("Quelle"));

    EXPECT_TRUE(UmbenennenOhneErsetzen(von, nach));
    EXPECT_FALSE(fs::exists(von));
    EXPECT_EQ(Lesen(nach.string()), Bytes("Quelle"));

    // The source is gone now, so a second attempt fails.
    EXPECT_FALSE(UmbenennenOhneErsetzen(von, tmp.pfad() / "dritte.kb"));
    EXPECT_FALSE(fs::exists(tmp.pfad() / "dritte.kb"));
}

TEST(AtomarDateiLesenTest, ReadsWholeFilesOfAnySize) {
    TempVerzeichnis tmp;
    // Covers an empty file, exactly 64 KiB, and a size of 200001 bytes.
    for (std::size_t groesse : {std::size_t{0}, std::size_t{65536}, std::size_t{200001}}) {
        std::string name = "d";
        name += std::to_string(groesse);
        const fs::path p = tmp.pfad() / name;
        const auto inhalt = Muster(groesse);
        Schreiben(p.string(), inhalt);
        EXPECT_EQ(DateiLesen(p), inhalt) << groesse;
    }
}

TEST(AtomarDateiLesenTest, MissingFileGivesAGermanReasonNamingTheFile) {
    TempVerzeichnis tmp;
    const fs::path p = tmp.pfad() / "fehlt.vrd";
    try {
        DateiLesen(p);
        FAIL() << "kein Fehler";
    } catch (const DateiFehler& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(p.string()), std::string::npos) << text;
        EXPECT_NE(text.find("existiert nicht"), std::string::npos) << text;
    }
}

TEST(AtomarDateiLesenTest, FolderIsNoFile) {
    TempVerzeichnis tmp;
    EXPECT_THROW(DateiLesen(tmp.pfad()), DateiFehler);
}

// A file the user made read-only is not replaced behind their back, however the folder is.
TEST(AtomarSchreibenTest, WriteProtectedFileIsRefusedAndKept) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "konto.vrd";
    Schreiben(ziel.string(), Bytes("alt"));
    // Mode 0444 while the folder stays writable. A rename into the folder would succeed, so
    // refusing here must come from checking the file's own mode. Both the replacement and the
    // in-place write are refused.
    ASSERT_EQ(::chmod(ziel.c_str(), 0444), 0);
    try {
        DateiAtomarSchreiben(ziel, Bytes("neu"));
        FAIL() << "ersetzt";
    } catch (const DateiFehler& e) {
        EXPECT_NE(std::string(e.what()).find("schreibgeschützt"), std::string::npos) << e.what();
    }
    EXPECT_THROW(DateiStelleSchreiben(ziel, 3, Bytes("x")), DateiFehler);
    EXPECT_EQ(Lesen(ziel.string()), Bytes("alt"));
    EXPECT_EQ(Dateinamen(tmp.pfad()), std::vector<std::string>{"konto.vrd"});
}

// An account file linked into a synced folder keeps receiving the bookings.
TEST(AtomarSchreibenTest, SymlinkStaysALinkAndTheRealFileIsWritten) {
    // The link must remain a link to the cloud file, which receives the new bytes. No temporary
    // file may remain next to it.
    TempVerzeichnis tmp;
    fs::create_directory(tmp.pfad() / "cloud");
    const fs::path echt = tmp.pfad() / "cloud" / "giro.vrd";
    const fs::path link = tmp.pfad() / "giro.vrd";
    Schreiben(echt.string(), Bytes("alt"));
    fs::create_symlink(echt, link);
    DateiAtomarSchreiben(link, Bytes("neu"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Lesen(echt.string()), Bytes("neu"));
    EXPECT_EQ(Dateinamen(tmp.pfad() / "cloud"), std::vector<std::string>{"giro.vrd"});
}

// Temporary files of killed processes hold whole copies of private data: they go, while
// those of running processes and foreign files stay. Writing the file removes them, and so
// does reading it: a file that is only read would keep them for good.
TEST(AtomarSchreibenTest, StaleTempFilesOfDeadProcessesAreRemoved) {
    for (const bool schreiben : {true, false}) {
        SCOPED_TRACE(schreiben ? "schreiben" : "lesen");
        TempVerzeichnis tmp;
        const fs::path ziel = tmp.pfad() / "konto.vrd";
        Schreiben(ziel.string(), Bytes("alt"));
        // The child exits at once with _exit, so it runs no test code or exit handlers. After
        // waitpid its id belongs to no running process.
        pid_t kind = ::fork();
        if (kind == 0) ::_exit(0);
        ASSERT_GT(kind, 0);
        ::waitpid(kind, nullptr, 0);  // a process that no longer runs
        const std::string tot = ".konto.vrd.verdalo-" + std::to_string(kind) + "-AbC123";
        const std::string lebt = ".konto.vrd.verdalo-" + std::to_string(::getpid()) + "-XyZ789";
        for (const std::string& name : {tot, lebt, std::string(".konto.vrd.verdalo-notiz"), std::string("andere.vrd")})
            Schreiben((tmp.pfad() / name).string(), Bytes("kopie"));
        if (schreiben)
            DateiAtomarSchreiben(ziel, Bytes("neu"));
        else
            EXPECT_EQ(DateiLesen(ziel), Bytes("alt"));
        EXPECT_FALSE(fs::exists(tmp.pfad() / tot));
        EXPECT_TRUE(fs::exists(tmp.pfad() / lebt));
        EXPECT_TRUE(fs::exists(tmp.pfad() / ".konto.vrd.verdalo-notiz"));
        EXPECT_TRUE(fs::exists(tmp.pfad() / "andere.vrd"));
    }
}

// A FIFO would block, /dev/zero would fill the memory: only regular files up to a limit.
TEST(AtomarDateiLesenTest, OnlyRegularFilesUpToTheLimit) {
    TempVerzeichnis tmp;
    const fs::path fifo = tmp.pfad() / "fifo.vrd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path null = tmp.pfad() / "null.vrd";
    // The link leads to a character device, so following links must not let a device through as a
    // file.
    fs::create_symlink("/dev/zero", null);
    for (const fs::path& p : {fifo, null}) {
        try {
            DateiLesen(p);
            FAIL() << p;
        } catch (const DateiFehler& e) {
            EXPECT_NE(std::string(e.what()).find("keine gewöhnliche Datei"), std::string::npos) << e.what();
        }
    }
    const fs::path gross = tmp.pfad() / "gross.vrd";
    Schreiben(gross.string(), Muster(1001));
    // The limit is inclusive: 1001 bytes exceed a limit of 1000 and throw BereichsFehler, but read
    // in full with a limit of 1001.
    EXPECT_THROW(DateiLesen(gross, 1000), BereichsFehler);
    EXPECT_EQ(DateiLesen(gross, 1001), Muster(1001));
}

}  // namespace
}  // namespace verdalo
