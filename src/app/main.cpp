// verdalo: the desktop program.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "basis/fehler.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "platform/pfade.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/startwert_dialog.h"
#include "settings/optionen_dialog.h"
#include "standing/monthly_window.h"
#include "settings/start_fenster.h"
#include "ui/cerror_dialog.h"
#include "ui/fehler_dialog.h"
#include "fenster/fensterfuehrung.h"
#include "ui/hilfefenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_plattform.h"

namespace {

bool AnzeigeVorhanden() {
    auto gesetzt = [](const char* name) {
        const char* w = std::getenv(name);
        return w && *w;
    };
    return gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY");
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
    QApplication app(argc, argv);
    QApplication::setApplicationName("Verdalo");
    QApplication::setApplicationDisplayName("Verdalo - Finanzverwaltung");
    QApplication::setApplicationVersion(TInfoF::Version());
    QApplication::setWindowIcon(QIcon(":/verdalo.svg"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own texts (file dialogs, standard buttons) in German too.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    Pfade pfade;
    try {
        pfade = PfadeErmitteln();
    } catch (const VerdaloFehler& f) {
        QMessageBox::critical(nullptr, "Verdalo - Fehler", QString::fromStdString(f.what()));
        return 1;
    }
    Registry registry(pfade.registryDatei());
    QtPlattform plattform;
    SystemUhr uhr;
    Umgebung umgebung{registry, plattform, uhr, pfade};
    auto zustand = std::make_unique<Programmzustand>();
    QtFensterfuehrung fenster;
    Fensterkontext kontext{*zustand, umgebung, fenster};

    // Every window is created once, in this order, and lives until the end.
    std::unique_ptr<TMainForm> haupt;
    std::unique_ptr<Hilfefenster> hilfe;
    std::unique_ptr<TFehlerF> fehler;
    std::unique_ptr<TInfoF> info;
    std::unique_ptr<TStartF> start;
    std::unique_ptr<TOptionenF> optionen;
    std::unique_ptr<TStartWertEingebenF> startwert;
    std::unique_ptr<TDatenBearbeitenF> bearbeiten;
    std::unique_ptr<TdatenEingebenF> eingeben;
    std::unique_ptr<TMonthlyF> monthly;
    std::unique_ptr<TKontenF> konten;
    try {
        haupt = std::make_unique<TMainForm>(kontext);
        hilfe = std::make_unique<Hilfefenster>(haupt.get());
        fehler = std::make_unique<TFehlerF>(
            [&plattform](const std::string& thema) { plattform.hilfe(thema); }, haupt.get());
        info = std::make_unique<TInfoF>(haupt.get());
        start = std::make_unique<TStartF>(kontext, haupt.get());
        optionen = std::make_unique<TOptionenF>(kontext, haupt.get());
        startwert = std::make_unique<TStartWertEingebenF>(kontext, haupt.get());
        bearbeiten = std::make_unique<TDatenBearbeitenF>(kontext, haupt.get());
        eingeben = std::make_unique<TdatenEingebenF>(kontext, haupt.get());
        monthly = std::make_unique<TMonthlyF>(kontext, eingeben.get(), bearbeiten.get(), haupt.get());
        konten = std::make_unique<TKontenF>(kontext, haupt.get());
    } catch (const std::exception& f) {
        TCErrorF dialog(QString::fromStdString(f.what()));
        dialog.exec();
        return 1;
    }
    plattform.setzen(haupt.get(), fehler.get(), hilfe.get());
    haupt->setNebenfenster({start.get(), optionen.get(), konten.get(), info.get(), eingeben.get(), bearbeiten.get(),
                            startwert.get(), monthly.get()});

    haupt->FormShow();
    haupt->show();
    return app.exec();
}
