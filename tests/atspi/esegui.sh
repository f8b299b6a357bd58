#!/usr/bin/env bash
# Runs the accessibility-tree check on an X display and a D-Bus session of its own, and stops
# every process they started when it ends: esegui.sh <check.py> <program>
set -euo pipefail
controllo="$1"
programma="$2"

lavoro="$(mktemp -d)"
chmod 0700 "$lavoro"
sessione=""
xvfb=""
chiudi() {
    [ -n "$sessione" ] && kill -- "-$sessione" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$lavoro"
}
trap chiudi EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$lavoro/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$lavoro/display" ] && break; sleep 0.1; done
[ -s "$lavoro/display" ] || { echo "Xvfb non si è avviato" >&2; exit 1; }
export DISPLAY=":$(cat "$lavoro/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$lavoro"

# The session, the accessibility bus and its registry run in a process group of their own.
setsid dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    # The accessibility bus answers once the launcher has started it.
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    exec /usr/bin/python3 -u "$1" "$2"
' esegui "$controllo" "$programma" </dev/null 2> >(grep -v "fd limit" >&2) &
sessione=$!
esito=0
wait "$sessione" || esito=$?
exit "$esito"
