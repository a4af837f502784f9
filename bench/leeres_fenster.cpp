// The floor of start-up: an empty Qt main window, timed as verdalo is
// (VERDALO_ERSTES_BILD, bench/startzeit_messen.sh).

#include <QApplication>
#include <QMainWindow>

#include "fenster/erstes_bild.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle("Leer");
    fenster.resize(800, 600);
    verdalo::ErstesBildMelden(fenster);
    fenster.show();
    return app.exec();
}
