#!/usr/bin/env bash
# Takes the screenshots of the teachers' guide (immagini/ beside this script) from a built
# program, on a virtual screen of 1024x768, and scales them to 800 pixels wide. The build does
# not run it: the images are committed, and the guide is printed without a display.
#
#   crea_immagini.sh LESSIVO CARTELLA_IMPOSTAZIONI [CARTELLA_IMMAGINI]
#
# LESSIVO is the built executable, with its program folder (lists, sounds) beside it; the
# progress of a pupil is shown by the build's data/mostraandamento (or $MOSTRAANDAMENTO), and a
# class by data/mostraclasse (or $MOSTRACLASSE), each filling a store of its own.
# CARTELLA_IMPOSTAZIONI is the settings folder the program was built with
# (-DLESSIVO_CARTELLA_IMPOSTAZIONI): a folder of its own, e.g. /tmp/lessivo-immagini/. The script
# writes vorbel.ini there for each screenshot; a vorbel.ini already there is put back at the end.
#
# Needs Xvfb, xdotool and ImageMagick (import, convert).
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "uso: $0 LESSIVO CARTELLA_IMPOSTAZIONI [CARTELLA_IMMAGINI]" >&2
    exit 2
fi
programma=$(realpath "$1")
impostazioni=${2%/}
uscita=${3:-$(dirname "$(realpath "$0")")/immagini}
[ -x "$programma" ] || { echo "non eseguibile: $programma" >&2; exit 1; }
andamento=${MOSTRAANDAMENTO:-$(dirname "$programma")/../data/mostraandamento}
[ -x "$andamento" ] || { echo "non eseguibile: $andamento" >&2; exit 1; }
classe=${MOSTRACLASSE:-$(dirname "$programma")/../data/mostraclasse}
[ -x "$classe" ] || { echo "non eseguibile: $classe" >&2; exit 1; }
for comando in Xvfb xdotool import convert; do
    command -v "$comando" >/dev/null || { echo "manca $comando" >&2; exit 1; }
done

# The screen and the settings the screenshots are taken with.
readonly LARGHEZZA=1024 ALTEZZA=768 LARGHEZZA_IMMAGINE=800
readonly MODO_MOUSE=0 MODO_SCANSIONE_MANUALE=1
# Pauses, in seconds: for the program to start, and for a screen to be shown after a key or a
# click.
readonly ATTESA_AVVIO=3 ATTESA_SCHERMO=1.5

lavoro=$(mktemp -d)
mkdir -m 700 "$lavoro/run"
export XDG_RUNTIME_DIR=$lavoro/run
mkdir -p "$impostazioni" "$uscita"
ini=$impostazioni/vorbel.ini
accesso=$impostazioni/vorbelaccesso.ini
[ -e "$ini" ] && cp -p "$ini" "$lavoro/vorbel.ini.prima"
[ -e "$accesso" ] && cp -p "$accesso" "$lavoro/vorbelaccesso.ini.prima"
# The pupils' store, the school's server and the teacher's password of the folder wait aside:
# the screenshots make pupils of their own, on a store of their own, without a password.
# The store is in the folder lessivo-alunni (made by the package or scripts/avvia.sh), an older
# one in the settings folder itself; each file goes back where it was.
archivio=$impostazioni/lessivo-alunni
mkdir -p "$lavoro/da_parte/cartella" "$lavoro/da_parte/archivio"
for f in "$impostazioni"/lessivo-alunni.sqlite* "$impostazioni/lessivo-scuola.ini" \
    "$impostazioni/lessivo-docente.ini"; do
    [ -e "$f" ] && mv "$f" "$lavoro/da_parte/cartella/"
done
for f in "$archivio"/lessivo-alunni.sqlite*; do
    [ -e "$f" ] && mv "$f" "$lavoro/da_parte/archivio/"
done
togli_alunni() {
    rm -f "$impostazioni"/lessivo-alunni.sqlite* "$archivio"/lessivo-alunni.sqlite*
}
[ -e "$impostazioni/leggimi.txt" ] || printf 'Cartella delle impostazioni di Lessivo.\r\n' \
    > "$impostazioni/leggimi.txt"

pid_xvfb=
pid_programma=
chiudi_programma() {
    if [ -n "$pid_programma" ]; then
        kill "$pid_programma" 2>/dev/null || true
        wait "$pid_programma" 2>/dev/null || true
        pid_programma=
    fi
}
pulisci() {
    chiudi_programma
    if [ -n "$pid_xvfb" ]; then
        kill "$pid_xvfb" 2>/dev/null || true
        wait "$pid_xvfb" 2>/dev/null || true
    fi
    if [ -e "$lavoro/vorbel.ini.prima" ]; then
        cp -p "$lavoro/vorbel.ini.prima" "$ini"
    else
        rm -f "$ini"
    fi
    togli_alunni
    for f in "$lavoro"/da_parte/cartella/*; do
        [ -e "$f" ] && mv "$f" "$impostazioni/"
    done
    for f in "$lavoro"/da_parte/archivio/*; do
        [ -e "$f" ] && mv "$f" "$archivio/"
    done
    if [ -e "$lavoro/vorbelaccesso.ini.prima" ]; then
        cp -p "$lavoro/vorbelaccesso.ini.prima" "$accesso"
    else
        rm -f "$accesso"
    fi
    rm -rf "$lavoro"
}
trap pulisci EXIT

# Xvfb picks a free display and writes its number on the descriptor given.
Xvfb -displayfd 3 -screen 0 ${LARGHEZZA}x${ALTEZZA}x24 -nolisten tcp 3>"$lavoro/schermo" \
    >"$lavoro/xvfb.log" 2>&1 &
pid_xvfb=$!
for _ in $(seq 50); do
    [ -s "$lavoro/schermo" ] && break
    sleep 0.1
done
[ -s "$lavoro/schermo" ] || { echo "Xvfb non parte" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; }
DISPLAY=:$(tr -d '\n' <"$lavoro/schermo")
export DISPLAY

# The settings file: sounds off, the default lists, the drawn pointers, the input mode, the
# slowest automatic step and red as the scanning colour; Windows line ends, as the program
# writes it.
scrivi_impostazioni() {
    printf 'False\r\n\r\n\r\n\r\n\r\n\r\n\r\nFalse\r\n %s \r\n 4 \r\n 255 \r\n' "$1" >"$ini"
}

# The switch-access settings as a new user has them, or with the reading settings given after
# them ("StampatoMaiuscolo=True" ...).
scrivi_accesso() {
    printf 'LetturaAdAltaVoce=False\r\nTempoAccettazione=0\r\nPausaDopoScelta=0\r\n' >"$accesso"
    printf 'AttesaPrimaScelta=1\r\n' >>"$accesso"
    for riga in "$@"; do
        printf '%s\r\n' "$riga" >>"$accesso"
    done
}

# Starts the program in the given input mode and opens the main menu from the welcome screen.
avvia() {
    chiudi_programma
    scrivi_impostazioni "$1"
    shift
    scrivi_accesso "$@"
    "$programma" >>"$lavoro/programma.log" 2>&1 &
    pid_programma=$!
    sleep "$ATTESA_AVVIO"
    kill -0 "$pid_programma" 2>/dev/null || {
        echo "il programma si è chiuso" >&2
        cat "$lavoro/programma.log" >&2
        exit 1
    }
    premi Return
}

premi() {
    xdotool key "$1"
    sleep "$ATTESA_SCHERMO"
}

# A click at a point of the 1024x768 screen; the pointer then rests in the bottom right corner,
# where it lights nothing.
clicca() {
    xdotool mousemove "$1" "$2" click 1
    sleep "$ATTESA_SCHERMO"
    riposa
}

riposa() {
    xdotool mousemove $((LARGHEZZA - 20)) $((ALTEZZA - 30))
    sleep 0.5
}

foto() {
    import -window root "$lavoro/schermo.png"
    convert "$lavoro/schermo.png" -resize "${LARGHEZZA_IMMAGINE}x" -strip \
        -define png:exclude-chunks=date,time "$uscita/$1.png"
    echo "$uscita/$1.png"
}

# The main menu.
avvia $MODO_MOUSE
riposa
foto menu

# An exercise with the mouse: compose subject and predicate, the second entry of the menu.
clicca 200 295
foto esercizio_mouse

# The same board in capitals, in Andika and larger, as the reading settings draw it.
avvia $MODO_MOUSE StampatoMaiuscolo=True Carattere=1 DimensioneTesto=1
clicca 200 295
foto lettura

# The input modes, from the menu bar, with automatic scanning chosen, which shows the speed bar.
avvia $MODO_MOUSE
clicca 72 11
clicca 87 272
foto modalita_input

# The list editors, from the menu bar, and the subject and predicate editor with a new list.
avvia $MODO_MOUSE
clicca 237 11
foto editor
clicca 260 340
clicca 268 112
xdotool type --delay 30 "Il gatto di Anna"
xdotool mousemove 500 395 click 1
sleep 0.3
xdotool type --delay 30 "dorme sul divano"
sleep 0.5
foto editor_frasi

# Manual scanning: Space moves through the menu to the expansion questions, Enter opens them;
# two steps put the highlight on the third question.
avvia $MODO_SCANSIONE_MANUALE
for _ in 1 2 3 4 5 6 7; do
    xdotool key space
    sleep 0.2
done
premi Return
xdotool key space
sleep 0.2
xdotool key space
sleep 0.5
foto scansione

# "Chi lavora oggi?" with pictures: four pupils made on "Alunni", each given a picture, then the
# program started again.
avvia $MODO_MOUSE
clicca 363 11
for alunno in Giulia Marco Sofia Luca; do
    xdotool mousemove 760 105 click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$alunno"
    clicca 645 275
done
# Each row of the list, and the picture of the chooser: butterfly, rocket, flower, cat.
for scelta in 65:456:160 92:363:430 119:823:250 146:180:160; do
    IFS=: read -r riga x y <<<"$scelta"
    clicca 70 "$riga"
    clicca 877 475
    clicca "$x" "$y"
done
avvia $MODO_MOUSE
riposa
foto chi_lavora
chiudi_programma
togli_alunni

# The progress of a pupil over the last month, as the teacher opens it from "Alunni".
chiudi_programma
"$andamento" $LARGHEZZA $ALTEZZA >>"$lavoro/programma.log" 2>&1 &
pid_programma=$!
sleep "$ATTESA_AVVIO"
riposa
foto andamento

# A class over the last month, as the teacher opens it from "Alunni".
chiudi_programma
"$classe" $LARGHEZZA $ALTEZZA >>"$lavoro/programma.log" 2>&1 &
pid_programma=$!
sleep "$ATTESA_AVVIO"
riposa
foto classe
