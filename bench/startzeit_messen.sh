#!/usr/bin/env bash
# Start-up from process start to the first frame on the screen, and private memory at that
# moment: verdalo with a full account (2500 bookings) against an empty Qt main window, each
# started RUNS times in turn on one Xvfb display by bench/erstes_bild_warten, medians printed.
# Usage: bench/startzeit_messen.sh BUILD [RUNS]   (BUILD: a release build folder)
set -euo pipefail
BUILD=$(realpath "${1:?Aufruf: startzeit_messen.sh BUILD [RUNS]}")
RUNS=${2:-10}
arbeit=$(mktemp -d)
trap 'if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi; rm -rf "$arbeit"' EXIT

export VERDALO_HOME=$arbeit/home QT_XCB_GL_INTEGRATION=none QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 \
    LC_NUMERIC=C XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -p "$VERDALO_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A full account: start balance, executed and every tenth a planned booking.
awk 'BEGIN {
    print "0|1960|1|||||||+|10000000"
    for (i = 1; i < 2500; i++) {
        t = 1 + i % 28; m = 1 + i % 12; j = 2000 + i % 25
        printf "%d|%d|%d|%02d.%02d.%d|%02d.%02d.%d|LS|Empfänger %d|Verwendungszweck Nummer %d||%s|%d\n",
            (i % 10 == 0 ? 2 : 1), j, 1 + i % 40, t, m, j, t, m, j, i % 50, i, (i % 3 ? "-" : "+"), 1000 + i * 37
    }
}' | "$BUILD/tests/golden/kontodatei_bauen" "$VERDALO_HOME/voll.vrd"
cli=$BUILD/src/app/verdalo-cli
"$cli" anzeigen "$VERDALO_HOME/voll.vrd" >/dev/null
"$cli" registry setzen 'SOFTWARE\Quendar\Verdalo' StartB integer 0

if [ -z "${DISPLAY:-}" ]; then
    Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp &
    xvfb=$!
    export DISPLAY=:97
    sleep 1
fi

warten=$BUILD/bench/erstes_bild_warten
einmal() {  # program, result file: appends "microseconds anonymous-KiB private-dirty-KiB title"
    "$warten" "$1" >>"$2"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }

# One warm-up each, so that both start from the same file cache.
"$warten" "$BUILD/src/app/verdalo" >/dev/null && "$warten" "$BUILD/bench/verdalo_leeres_fenster" >/dev/null
# In turns, so that whatever else the machine does meanwhile falls on both alike.
: >"$arbeit/verdalo"
: >"$arbeit/leer"
for _ in $(seq "$RUNS"); do
    einmal "$BUILD/src/app/verdalo" "$arbeit/verdalo"
    einmal "$BUILD/bench/verdalo_leeres_fenster" "$arbeit/leer"
done

printf '%-28s %12s %16s %22s\n' Programm "Start (ms)" "privat (MiB)" "Private_Dirty (MiB)"
for name in verdalo leer; do
    us=$(cut -d' ' -f1 "$arbeit/$name" | median)
    anonym=$(cut -d' ' -f2 "$arbeit/$name" | median)
    privat=$(cut -d' ' -f3 "$arbeit/$name" | median)
    printf '%-28s %12.1f %16.1f %22.1f\n' "$([ $name = verdalo ] && echo 'verdalo, 2500 Buchungen' || echo 'leeres Qt-Hauptfenster')" \
        "$(echo "$us / 1000" | bc -l)" "$(echo "$anonym / 1024" | bc -l)" "$(echo "$privat / 1024" | bc -l)"
done
for name in verdalo leer; do
    echo "gemessenes Fenster ($name): $(cut -d' ' -f4- "$arbeit/$name" | sort | uniq -c | sed 's/^ *//' | paste -sd';')"
done
printf 'verdalo / leeres Fenster: %.2f\n' \
    "$(echo "$(cut -d' ' -f1 "$arbeit/verdalo" | median) / $(cut -d' ' -f1 "$arbeit/leer" | median)" | bc -l)"
