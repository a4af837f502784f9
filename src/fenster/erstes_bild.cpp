#include "fenster/erstes_bild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace verdalo {

namespace {

// Memory the process has written for itself, in KiB: "Anonymous" (heap, stacks, library data
// it changed) and "Private_Dirty", which also holds the window image shared with the X server
// until the server has read it.
struct PrivaterSpeicher {
    long anonym = 0;
    long privatGeschrieben = 0;
};

PrivaterSpeicher PrivaterSpeicherKiB() {
    std::ifstream smaps("/proc/self/smaps_rollup");
    PrivaterSpeicher p;
    for (std::string name; smaps >> name;) {
        long kib = 0;
        if (name == "Anonymous:" && smaps >> kib) p.anonym = kib;
        if (name == "Private_Dirty:" && smaps >> kib) p.privatGeschrieben = kib;
        smaps.ignore(1 << 12, '\n');
    }
    return p;
}

class Bildwaechter final : public QObject {
public:
    Bildwaechter(QWidget& fenster, std::string datei) : QObject(&fenster), datei_(std::move(datei)) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !gemeldet_) {
            gemeldet_ = true;
            // After this paint event, when the frame has gone to the screen.
            QTimer::singleShot(0, this, [this] { melden(); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    void melden() {
        const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
        const PrivaterSpeicher speicher = PrivaterSpeicherKiB();
        std::ofstream(datei_, std::ios::app) << std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()
                                              << ' ' << speicher.anonym << ' ' << speicher.privatGeschrieben << '\n';
        QCoreApplication::exit(0);
    }

    std::string datei_;
    bool gemeldet_ = false;
};

}  // namespace

void ErstesBildMelden(QWidget& fenster) {
    const char* datei = std::getenv("VERDALO_ERSTES_BILD");
    if (!datei || !*datei) return;
    fenster.installEventFilter(new Bildwaechter(fenster, datei));
}

}  // namespace verdalo
