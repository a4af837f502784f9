#!/usr/bin/env bash
# Two verdalo-cli at once: two bookings on one account, and two on two accounts, many times.
# Each booking that reported success is in its own account exactly once, none is in the
# other account, none of a refused call is anywhere, and konten.cb knows both accounts.
# Usage: zwei_prozesse.sh CLI BAUEN [RUNDEN]
set -uo pipefail
CLI=$(realpath "$1") BAUEN=$(realpath "$2") RUNDEN=${3:-30}
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
export VERDALO_HOME=$HOME_DIR
unset VERDALO_PASSWORT
cd "$HOME_DIR"
for k in a b; do printf '0|1960|1|||||||+|10000000\n' | "$BAUEN" $k.vrd; done

buchen() {  # konto betrag -> exit code in the file "status.$2"
    "$CLI" --heute 15.03.2026 buchen "$1.vrd" --auszugsnr 3 --betrag "$2" >/dev/null 2>"err.$2"
    echo $? > "status.$2"
}
fehler=0
gebucht_a=() gebucht_b=() abgelehnt=()
for ((i = 1; i <= RUNDEN; i++)); do
    x="$((100 + i)),11" y="$((100 + i)),22"
    if ((i % 2 == 0)); then zweites=a; else zweites=b; fi
    buchen a "$x" & buchen "$zweites" "$y" & wait
    for paar in "a $x" "$zweites $y"; do
        set -- $paar
        if [ "$(cat "status.$2")" = 0 ]; then
            [ "$1" = a ] && gebucht_a+=("$2") || gebucht_b+=("$2")
        else
            grep -q "wird gerade von einem anderen Programm benutzt" "err.$2" ||
                { echo "Unerwarteter Fehler bei $2:"; cat "err.$2"; fehler=1; }
            abgelehnt+=("$2")
        fi
    done
done

for k in a b; do "$CLI" --heute 15.03.2026 anzeigen $k.vrd > $k.txt || { echo "$k nicht lesbar"; exit 1; }; done
zaehle() { grep -c $'\t'"$2 DM"$'\t' "$1.txt"; }
for b in "${gebucht_a[@]}"; do
    [ "$(zaehle a "$b")" = 1 ] || { echo "$b fehlt oder doppelt in a"; fehler=1; }
    [ "$(zaehle b "$b")" = 0 ] || { echo "$b steht im falschen Konto"; fehler=1; }
done
for b in "${gebucht_b[@]}"; do
    [ "$(zaehle b "$b")" = 1 ] || { echo "$b fehlt oder doppelt in b"; fehler=1; }
    [ "$(zaehle a "$b")" = 0 ] || { echo "$b steht im falschen Konto"; fehler=1; }
done
for b in "${abgelehnt[@]}"; do
    [ "$(zaehle a "$b")$(zaehle b "$b")" = 00 ] || { echo "Abgelehnte Buchung $b wurde doch gebucht"; fehler=1; }
done
[ "$(stat -c %s konten.cb)" = 648 ] || { echo "konten.cb kennt nicht beide Konten: $(stat -c %s konten.cb) Bytes"; fehler=1; }
echo "${#gebucht_a[@]} Buchungen in a, ${#gebucht_b[@]} in b, ${#abgelehnt[@]} abgelehnt, in $RUNDEN Runden."
exit $fehler
