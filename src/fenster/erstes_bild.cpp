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

// The memory the process has written for itself (Private_Dirty): heap, stacks, its own
// data. Library code it alone has mapped counts as Private_Clean and is left out, as the
// next program using the same libraries shares it.
long PrivaterSpeicherKiB() {
    std::ifstream smaps("/proc/self/smaps_rollup");
    long summe = 0;
    for (std::string name; smaps >> name;) {
        long kib = 0;
        if (name == "Private_Dirty:") {
            smaps >> kib;
            summe += kib;
        }
        smaps.ignore(1 << 12, '\n');
    }
    return summe;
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
        std::ofstream(datei_, std::ios::app)
            << std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count() << ' ' << PrivaterSpeicherKiB()
            << '\n';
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
