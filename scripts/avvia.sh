#!/usr/bin/env bash
# Installs what Lessivo needs, builds it and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
installa "${PACCHETTI_PROGRAMMA[@]}"
compila "$RADICE/build" -DCMAKE_BUILD_TYPE=Release
prepara_cartella_impostazioni
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Lessivo è compilato in $RADICE/build/lessivo/lessivo, ma qui non c'è uno schermo" >&2
    echo "grafico (DISPLAY non è impostato): avvialo da una sessione del desktop." >&2
    exit 2
fi
exec "$RADICE/build/lessivo/lessivo"
