#!/usr/bin/env bash
# Installs what Lessivo needs, builds the program (not its tests) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
installa "${PACCHETTI_PROGRAMMA[@]}"
compila_programma "$RADICE/build" -DCMAKE_BUILD_TYPE=Release
prepara_cartella_impostazioni
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Lessivo è compilato in $RADICE/build/lessivo/lessivo, ma qui non c'è uno schermo" >&2
    echo "grafico (DISPLAY non è impostato): avvialo da una sessione del desktop." >&2
    exit 2
fi
avvia_programma "$RADICE/build/lessivo/lessivo"
