#!/usr/bin/env bash
# Runs one golden case: a file with fixtures, commands and the expected output of the last
# command. Sections:
#   konto NAME ... ende     an account file built from records (see kontodatei_bauen)
#   $ COMMAND               a shell command; "verdalo-cli" is the program under test. Only the
#                           last command's output is compared, earlier ones prepare.
#   >>>1 / >>>2 / >>>= N    expected standard output, standard error, exit code
# Runs in a fresh folder that is also VERDALO_HOME; that folder appears as <HOME> in output.
# Usage: golden.sh CLI BAUEN FALL [--schreiben]  (--schreiben rewrites the expected parts)
set -uo pipefail
CLI=$(realpath "$1") BAUEN=$(realpath "$2") FALL=$(realpath "$3") SCHREIBEN=${4:-}
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
export VERDALO_HOME=$ARBEIT TZ=${TZ:-Europe/Berlin}
unset VERDALO_PASSWORT XDG_CONFIG_HOME XDG_DATA_HOME
verdalo-cli() { "$CLI" "$@"; }

befehle=() ; erw_aus="" erw_err="" erw_code=0 teil="" konto="" saetze=""
while IFS= read -r zeile || [ -n "$zeile" ]; do
    case "$teil" in
        konto)
            if [ "$zeile" = "ende" ]; then
                printf '%s' "$saetze" | "$BAUEN" "$ARBEIT/$konto" || { echo "Fixture $konto nicht gebaut"; exit 1; }
                teil=""; continue
            fi
            saetze+="$zeile"$'\n'; continue ;;
        aus) if [[ "$zeile" != ">>>"* ]]; then erw_aus+="$zeile"$'\n'; continue; fi ;;
        err) if [[ "$zeile" != ">>>"* ]]; then erw_err+="$zeile"$'\n'; continue; fi ;;
    esac
    case "$zeile" in
        "konto "*) teil=konto konto=${zeile#konto } saetze="" ;;
        '$ '*) befehle+=("${zeile#\$ }") ;;
        ">>>1") teil=aus ;;
        ">>>2") teil=err ;;
        ">>>= "*) erw_code=${zeile#>>>= }; teil="" ;;
        "#"*|"") ;;
        *) echo "Unbekannte Zeile in $FALL: $zeile"; exit 1 ;;
    esac
done < "$FALL"

cd "$ARBEIT"
letzter=$(( ${#befehle[@]} - 1 ))
for i in "${!befehle[@]}"; do
    if [ "$i" -lt "$letzter" ]; then eval "${befehle[$i]}" >/dev/null 2>&1; continue; fi
    eval "${befehle[$i]}" >"$ARBEIT/.aus" 2>"$ARBEIT/.err"; code=$?
done
ist_aus=$(sed "s#$ARBEIT#<HOME>#g" "$ARBEIT/.aus"; echo x); ist_aus=${ist_aus%x}
ist_err=$(sed "s#$ARBEIT#<HOME>#g" "$ARBEIT/.err"; echo x); ist_err=${ist_err%x}

if [ "$SCHREIBEN" = "--schreiben" ]; then
    kopf=$(sed -n '/^>>>1$/q;p' "$FALL")
    { printf '%s\n' "$kopf"; echo ">>>1"; printf '%s' "$ist_aus"; echo ">>>2"; printf '%s' "$ist_err"; echo ">>>= $code"; } > "$FALL.neu"
    mv "$FALL.neu" "$FALL"
    exit 0
fi
ok=1
[ "$ist_aus" == "$erw_aus" ] || { echo "Standardausgabe weicht ab:"; diff <(printf '%s' "$erw_aus") <(printf '%s' "$ist_aus"); ok=0; }
[ "$ist_err" == "$erw_err" ] || { echo "Fehlerausgabe weicht ab:"; diff <(printf '%s' "$erw_err") <(printf '%s' "$ist_err"); ok=0; }
[ "$code" == "$erw_code" ] || { echo "Exit-Code $code statt $erw_code"; ok=0; }
[ $ok = 1 ]
