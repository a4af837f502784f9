#!/usr/bin/env bash
# Kills "verdalo-cli buchen", the standing-order catch-up and a printed transfer that is booked
# and stored as a template at random moments, then checks: the account file and the template
# file are whole, every booking and template whose command reported success is there exactly
# once, nothing is there twice, and no temporary file is left.
# Usage: kill_test.sh CLI BAUEN [RUNDEN]
set -uo pipefail
CLI=$(realpath "$1") BAUEN=$(realpath "$2") RUNDEN=${3:-40}
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
export VERDALO_HOME=$HOME_DIR
unset VERDALO_PASSWORT
cd "$HOME_DIR"
printf '0|1960|1|||||||+|10000000\n4|1|5||05.01.2026|LAS|Verein|Beitrag||-|50000\n' | "$BAUEN" giro.vrd
KEY='SOFTWARE\Quendar\Verdalo\'"$HOME_DIR/giro.vrd"
start=$(date +%s%N)
"$CLI" --heute 15.03.2026 anzeigen giro.vrd >/dev/null || { echo "Konto lässt sich nicht öffnen"; exit 1; }
# Kill moments spread over one and a half times a whole run, so some runs finish.
dauer_ms=$(( ($(date +%s%N) - start) / 1000000 * 3 / 2 + 1 ))

fehler=0
erfolgreich=()
formulare=()
exec 3>&2 2>/dev/null  # no "Killed" line per run
for ((i = 1; i <= RUNDEN; i++)); do
    betrag="$((100 + i % 900)),$(printf '%02d' $((i % 100)))"  # unique, no thousands separator
    if ((i % 3 == 0)); then
        # The catch-up of a few months, killed somewhere in it.
        "$CLI" registry setzen "$KEY" LM datum 01.12.2025 >/dev/null
        "$CLI" --heute 15.03.2026 anzeigen giro.vrd >/dev/null 2>&1 &
    elif ((i % 3 == 1)); then
        "$CLI" --heute 15.03.2026 buchen giro.vrd --auszugsnr 3 --betrag "$betrag" --soll >/dev/null 2>&1 &
    else
        "$CLI" --heute 15.03.2026 formular giro.vrd ueberweisung --liste --buchen --vorlage-speichern \
            --empfaenger "Kill $i" --kontonr 123 --bank Testbank --betrag "$betrag" --zweck1 "Runde $i" \
            >/dev/null 2>&1 &
    fi
    pid=$!
    sleep "$(printf '%d.%03d' $(( (RANDOM % dauer_ms) / 1000 )) $(( (RANDOM % dauer_ms) % 1000 )))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    if ((i % 3 == 1)) && ((status == 0)); then erfolgreich+=("$betrag"); fi
    if ((i % 3 == 2)) && ((status == 0)); then formulare+=("Kill $i"); fi
done

exec 2>&3
# A last, undisturbed opening finishes any catch-up and cleans up.
"$CLI" --heute 15.03.2026 anzeigen giro.vrd > ende.txt 2> ende.err || { echo "Konto am Ende nicht lesbar:"; cat ende.err; exit 1; }
groesse=$(stat -c %s giro.vrd)
((groesse % 140 == 0)) || { echo "Kontodatei zerrissen: $groesse Bytes"; fehler=1; }
for b in "${erfolgreich[@]}"; do
    n=$(grep -c $'\t'"$b DM"$'\t' ende.txt)
    [ "$n" = 1 ] || { echo "Gemeldete Buchung $b steht ${n}-mal in der Datei"; fehler=1; }
done
doppelt=$(sed -n '/^\[Getätigte/,/^\[Geplante/p' ende.txt | cut -f8 | grep ' DM$' | sort | uniq -d)
[ -z "$doppelt" ] || { echo "Doppelte Buchungen: $doppelt"; fehler=1; }
# Printed transfers: booked once as planned bookings, stored once as templates.
[ ! -e giro.kk ] || (( $(stat -c %s giro.kk) % 462 == 0 )) || { echo "Vorlagendatei zerrissen"; fehler=1; }
"$CLI" vorlagen giro.vrd > vorlagen.txt 2>&1 || { echo "Vorlagen nicht lesbar:"; cat vorlagen.txt; fehler=1; }
geplant=$(sed -n '/^\[Geplante/,/^\[Summen/p' ende.txt)
for f in "${formulare[@]}"; do
    n=$(grep -c $'\t'"$f"$'\t' <<<"$geplant")
    [ "$n" = 1 ] || { echo "Gemeldetes Formular $f ist ${n}-mal gebucht"; fehler=1; }
    n=$(grep -c "^$f"$'\t' vorlagen.txt)
    [ "$n" = 1 ] || { echo "Gemeldetes Formular $f steht ${n}-mal in den Vorlagen"; fehler=1; }
done
doppelt=$(grep -o $'\t''Kill [0-9]*'$'\t' <<<"$geplant" | sort | uniq -d)
[ -z "$doppelt" ] || { echo "Doppelt gebuchte Formulare: $doppelt"; fehler=1; }
doppelt=$(grep -o '^Kill [0-9]*'$'\t' vorlagen.txt | sort | uniq -d)
[ -z "$doppelt" ] || { echo "Doppelte Vorlagen: $doppelt"; fehler=1; }
raten=$(sed -n '/^\[Geplante/,/^\[Summen/p' ende.txt | grep 'Verein' | cut -f1 | sort)
erwartet=$(printf '05.01.2026\n05.02.2026\n05.03.2026\n05.04.2026\n' | sort)
# The instalments due by 15.03. (and the one of April, booked on 05.03.) each once.
[ "$raten" = "$erwartet" ] || { echo "Raten des Dauerauftrags falsch:"; echo "$raten"; fehler=1; }
reste=$(ls -A | grep -c 'verdalo-[0-9]' || true)
[ "$reste" = 0 ] || { echo "Temporäre Dateien übrig:"; ls -A; fehler=1; }
echo "${#erfolgreich[@]} Buchungen und ${#formulare[@]} Formulare meldeten Erfolg; $(grep -c ' DM' ende.txt) Zeilen mit Beträgen."
exit $fehler
