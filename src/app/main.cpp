// verdalo: the desktop program.

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMessageBox>
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "fenster/fensterhilfen.h"
#include "basis/fehler.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "platform/pfade.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "platform/vorgemerkte_meldungen.h"
#include "programm/programmlauf.h"
#include "fenster/fensterfuehrung.h"
#include "fenster/qtext.h"
#include "settings/start_fenster.h"
#include "ui/cerror_dialog.h"
#include "ui/info_fenster.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "ui/qt_plattform.h"

namespace {

bool AnzeigeVorhanden() {
    auto gesetzt = [](const char* name) {
        const char* w = std::getenv(name);
        return w && *w;
    };
    return gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY");
}

// The account file the file manager names: "verdalo KONTODATEI". Read before QApplication
// takes its own options out of argv; a start with options names none.
std::optional<QString> KontoAusAufruf(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') return std::nullopt;
    return QString::fromLocal8Bit(argv[1]);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace verdalo;
    if (!AnzeigeVorhanden()) {
        std::fprintf(stderr,
                     "Verdalo braucht eine grafische Oberfläche, aber es ist keine Anzeige gesetzt (DISPLAY); "
                     "ohne Bildschirm starten Sie es mit: xvfb-run %s\n",
                     argv[0]);
        return 1;
    }
    // The locale QApplication sets, set before the start-up thread runs: it must not change
    // under the font configuration being read there.
    std::setlocale(LC_ALL, "");
    std::optional<Pfade> pfade;
    std::string pfadFehler;
    try {
        pfade = PfadeErmitteln();
    } catch (const VerdaloFehler& f) {
        pfadFehler = f.what();
    }
    const std::optional<QString> kontoAusAufruf = KontoAusAufruf(argc, argv);
    const Startkonto startkonto = kontoAusAufruf ? Startkonto::AusDemAufruf : Startkonto::Letztes;
    std::optional<Registry> registry;
    SystemUhr uhr;
    auto zustand = std::make_unique<Programmzustand>();
    VorgemerkteMeldungen vorgemerkt;
    std::promise<Startvorlauf> vorlaufVersprochen;
    std::future<Startvorlauf> vorlauf = vorlaufVersprochen.get_future();
    // Settings, the last account and the font configuration are read while the window system
    // starts: none of them needs a window, and the two cores share the wait. What they have
    // to say waits for a window. The thread ends before anything it uses is destroyed.
    std::jthread nebenher;
    if (pfade) {
        registry.emplace(pfade->registryDatei());
        nebenher = std::jthread([&] {
            Umgebung ohneFenster{*registry, vorgemerkt, uhr, *pfade};
            try {
                vorlaufVersprochen.set_value(StartOhneFenster(*zustand, ohneFenster, startkonto));
            } catch (...) {
                vorlaufVersprochen.set_exception(std::current_exception());
            }
            FcInit();
        });
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Verdalo");
    // No display name: Qt would append it to every window title.
    QApplication::setApplicationVersion(TInfoF::Version());
    QApplication::setWindowIcon(Programmsymbol());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own texts (file dialogs, standard buttons) in German too.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    if (!pfade) {
        QMessageBox::critical(nullptr, "Verdalo - Fehler", QText(pfadFehler));
        return 1;
    }
    QtPlattform plattform;
    Umgebung umgebung{*registry, plattform, uhr, *pfade};
    QtFensterfuehrung fenster;
    Fensterkontext kontext{*zustand, umgebung, fenster};

    // The main window now, every other window when it is first needed; each lives to the end.
    std::unique_ptr<Programmfenster> programmfenster;
    Startvorlauf start;
    try {
        // The windows read the settings: they wait for the start-up thread.
        start = vorlauf.get();
        programmfenster = std::make_unique<Programmfenster>(kontext);
    } catch (const std::exception& f) {
        TCErrorF dialog(QText(f.what()));
        dialog.exec();
        return 1;
    }
    programmfenster->verbinden();
    programmfenster->plattformVerbinden(plattform);
    vorgemerkt.zeigen(plattform);

    TMainForm& haupt = programmfenster->haupt();
    haupt.FormShow(std::move(start));
    // "Beenden" in the start window: nothing was opened, nothing is shown.
    if (programmfenster->imStartfensterBeendet()) return 0;
    // A double click on an account in the file manager: the first frame shows that account.
    if (kontoAusAufruf) haupt.KontoAusVerzeichnisOeffnen(QFileInfo(*kontoAusAufruf).absoluteFilePath());
    haupt.show();
    return app.exec();
}
