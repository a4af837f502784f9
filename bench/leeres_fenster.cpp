// The floor of start-up: an empty Qt main window, timed from outside as verdalo is
// (bench/erstes_bild_warten, bench/startzeit_messen.sh).

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle("Leer");
    fenster.resize(800, 600);
    fenster.show();
    return app.exec();
}
