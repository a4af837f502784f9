#!/usr/bin/env bash
# Checks that no include in src/ climbs: every folder stands on the floors below it.
# The core side and the window side (files that use Qt) of a folder are two nodes, as
# subsystem folders hold both. Prints each include that breaks the order, then whether the
# graph of nodes has a cycle. Usage: schichten_pruefen.sh [SRC]
set -euo pipefail
SRC=${1:-"$(dirname "$0")/../src"}
cd "$SRC"

kern="basis platform settings ledger import standing entry reports interest payments programm"
dialoge="settings+ entry+ standing+ reports+ interest+ payments+ import+"
declare -A erlaubt=(
    [basis]=""
    [platform]="basis"
    [settings]="platform basis"
    [ledger]="settings platform basis"
    [import]="ledger settings platform basis"
    [standing]="ledger settings platform basis"
    [entry]="ledger settings platform basis"
    [reports]="ledger settings platform basis"
    [interest]="ledger settings platform basis"
    [payments]="ledger settings platform basis"
    [programm]="$kern"
    [app]="$kern"
    [widgets+]="basis"
    [fenster+]="widgets+ $kern"
    [settings+]="fenster+ widgets+ $kern"
    [entry+]="fenster+ widgets+ $kern"
    [standing+]="entry+ fenster+ widgets+ $kern"
    [reports+]="fenster+ widgets+ $kern"
    [interest+]="reports+ fenster+ widgets+ $kern"
    [payments+]="reports+ fenster+ widgets+ $kern"
    [import+]="fenster+ widgets+ $kern"
    [ui+]="$dialoge fenster+ widgets+ $kern"
    [app+]="ui+ $dialoge fenster+ widgets+ $kern"
)

# A file is on the window side when it or its sibling (.h/.cpp) uses Qt or the window floor.
fensterseitig() {
    local stamm=${1%.*}
    grep -qsE '#include <Q|#include "(fenster|widgets|ui)/' "$stamm.h" "$stamm.cpp"
}

knoten() {
    local datei=$1 ordner=${1%%/*}
    case $ordner in
        widgets|fenster|ui) echo "$ordner+" ;;
        *) if fensterseitig "$datei"; then echo "$ordner+"; else echo "$ordner"; fi ;;
    esac
}

fehler=0
kanten=$(mktemp)
trap 'rm -f "$kanten"' EXIT
while IFS= read -r datei; do
    von=$(knoten "$datei")
    while IFS= read -r ziel; do
        [ -e "$ziel" ] || continue
        nach=$(knoten "$ziel")
        [ "$von" = "$nach" ] && continue
        echo "$von $nach" >> "$kanten"
        if [[ " ${erlaubt[$von]-} " != *" $nach "* ]]; then
            echo "Include klettert: $datei ($von) -> $ziel ($nach)"
            fehler=1
        fi
    done < <(sed -nE 's/^#include "([^"]+)".*/\1/p' "$datei")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

if ! sort -u "$kanten" | awk '{print $2, $1}' | tsort >/dev/null 2>"$kanten.tsort"; then
    echo "Der Ordnergraph hat einen Kreis:"; cat "$kanten.tsort"; fehler=1
fi
rm -f "$kanten.tsort"
[ $fehler = 0 ] && echo "Schichten in Ordnung: kein Include klettert, kein Kreis."
exit $fehler
