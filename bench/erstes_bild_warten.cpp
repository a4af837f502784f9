// Times a program's start from outside: starts it on the X display, watches the top-level
// windows it maps through the X Damage extension, and stops the clock when one of them has
// been drawn whole for the first time, that is when its first frame is on the screen.
// Prints "<microseconds> <Anonymous KiB> <Private_Dirty KiB> <window title>" (the program's
// private memory at that moment, and which window it was) and ends the program. The program
// itself knows nothing of the measurement.
//
// Usage: erstes_bild_warten PROGRAMM [ARGUMENT...]

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

enum { MaxFenster = 64, Zeitlimit_s = 30 };

// Tiny windows (a client leader, a selection owner) are never the frame we wait for.
enum { Mindestkante = 50 };

struct Beobachtet {
    Window fenster;
    Region gemalt;
    int breite, hoehe;
    bool sichtbar;
};

namespace {

Beobachtet beobachtet[MaxFenster];
int anzahl;
pid_t kind;

long long JetztMikro(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

Beobachtet* Finden(Window w) {
    for (int i = 0; i < anzahl; ++i)
        if (beobachtet[i].fenster == w) return &beobachtet[i];
    return nullptr;
}

// Only the program's own windows count, not a window manager's frame around them.
bool VomProgramm(Display* dpy, Window w) {
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom typ;
    int format;
    unsigned long anzahlWerte, rest;
    unsigned char* daten = nullptr;
    bool vomKind = false;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &typ, &format, &anzahlWerte, &rest, &daten) ==
            Success &&
        daten && format == 32 && anzahlWerte == 1)
        vomKind = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(daten)) == kind;
    if (daten) XFree(daten);
    return vomKind;
}

void SpeicherLesen(long* anonym, long* privat) {
    char pfad[64];
    snprintf(pfad, sizeof pfad, "/proc/%d/smaps_rollup", (int)kind);
    FILE* f = fopen(pfad, "r");
    *anonym = *privat = -1;
    if (!f) return;
    char zeile[256];
    while (fgets(zeile, sizeof zeile, f)) {
        sscanf(zeile, "Anonymous: %ld", anonym);
        sscanf(zeile, "Private_Dirty: %ld", privat);
    }
    fclose(f);
}

void Beenden(int rc) {
    if (kind > 0) {
        kill(kind, SIGTERM);
        waitpid(kind, nullptr, 0);
    }
    exit(rc);
}

void Zeitueberschreitung(int sig) {
    (void)sig;
    static const char text[] = "erstes_bild_warten: kein Bild nach 30 s\n";
    if (write(STDERR_FILENO, text, sizeof text - 1) < 0) {}
    if (kind > 0) kill(kind, SIGKILL);
    _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "Aufruf: erstes_bild_warten PROGRAMM [ARGUMENT...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        fprintf(stderr, "erstes_bild_warten: keine Anzeige (DISPLAY)\n");
        return 2;
    }
    int damageEreignis, damageFehler;
    if (!XDamageQueryExtension(dpy, &damageEreignis, &damageFehler)) {
        fprintf(stderr, "erstes_bild_warten: der X-Server kann kein DAMAGE\n");
        return 2;
    }
    const Window wurzel = DefaultRootWindow(dpy);
    // The program's windows are created as children of the root window.
    XSelectInput(dpy, wurzel, SubstructureNotifyMask);
    XSync(dpy, False);

    std::signal(SIGALRM, Zeitueberschreitung);
    alarm(Zeitlimit_s);
    const long long start = JetztMikro();
    kind = fork();
    if (kind < 0) {
        perror("fork");
        return 2;
    }
    if (kind == 0) {
        execvp(argv[1], argv + 1);
        perror(argv[1]);
        _exit(127);
    }

    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == wurzel && anzahl < MaxFenster) {
            Beobachtet* b = &beobachtet[anzahl++];
            b->fenster = e.xcreatewindow.window;
            b->breite = e.xcreatewindow.width;
            b->hoehe = e.xcreatewindow.height;
            b->sichtbar = false;
            b->gemalt = XCreateRegion();
            // Every drawn rectangle is reported, so the frame is whole when they cover the window.
            XDamageCreate(dpy, b->fenster, XDamageReportRawRectangles);
            // A window manager takes the window into its frame: its own events still come.
            XSelectInput(dpy, b->fenster, StructureNotifyMask);
        } else if (e.type == ConfigureNotify) {
            Beobachtet* b = Finden(e.xconfigure.window);
            if (b) {
                b->breite = e.xconfigure.width;
                b->hoehe = e.xconfigure.height;
            }
        } else if (e.type == MapNotify) {
            Beobachtet* b = Finden(e.xmap.window);
            if (b) b->sichtbar = VomProgramm(dpy, b->fenster);
        } else if (e.type == damageEreignis + XDamageNotify) {
            const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
            Beobachtet* b = Finden(d->drawable);
            if (!b || !b->sichtbar || b->breite < Mindestkante || b->hoehe < Mindestkante) continue;
            XRectangle r{d->area.x, d->area.y, d->area.width, d->area.height};
            XUnionRectWithRegion(&r, b->gemalt, b->gemalt);
            if (XRectInRegion(b->gemalt, 0, 0, static_cast<unsigned>(b->breite), static_cast<unsigned>(b->hoehe)) == RectangleIn) {
                const long long dauer = JetztMikro() - start;
                long anonym, privat;
                SpeicherLesen(&anonym, &privat);
                char* titel = nullptr;
                XFetchName(dpy, b->fenster, &titel);
                printf("%lld %ld %ld %s\n", dauer, anonym, privat, titel ? titel : "");
                if (titel) XFree(titel);
                fflush(stdout);
                Beenden(0);
            }
        } else if (e.type == DestroyNotify) {
            int status;
            if (waitpid(kind, &status, WNOHANG) == kind) {
                fprintf(stderr, "erstes_bild_warten: das Programm endete ohne Bild\n");
                kind = 0;
                Beenden(1);
            }
        }
    }
}
