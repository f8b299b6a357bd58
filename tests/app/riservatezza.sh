#!/bin/sh
# Runs tst_riservatezza as real accounts of the PC: two of the pupils' group "lessivo" and one
# outside it, in a settings folder made as the package makes it. It makes the accounts (and the
# group, when the PC has none) and removes what it made. Root only: otherwise skipped (77).
set -eu
binario="$1"
if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null
then
    echo "skipped: making accounts needs root, useradd and runuser"
    exit 77
fi
# One run at a time on the PC: the group is the PC's own, made and removed here.
exec 9>/tmp/lessivo-riservatezza.lock
flock 9
gruppo=lessivo
primo=lsv-primo-$$
secondo=lsv-secondo-$$
fuori=lsv-fuori-$$
prova=$(mktemp -d /tmp/lessivo-riservatezza.XXXXXX)
fatti=""
gruppo_fatto=0
pulisci() {
    rm -rf "$prova"
    for a in $fatti; do userdel "$a" >/dev/null 2>&1 || true; done
    if [ "$gruppo_fatto" = 1 ]; then groupdel "$gruppo" >/dev/null 2>&1 || true; fi
}
trap pulisci EXIT
if ! getent group "$gruppo" >/dev/null; then
    groupadd --system "$gruppo"
    gruppo_fatto=1
fi
for a in "$primo" "$secondo" "$fuori"; do
    if ! getent passwd "$a" >/dev/null; then
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$a"
        fatti="$fatti $a"
    fi
done
usermod -a -G "$gruppo" "$primo"
usermod -a -G "$gruppo" "$secondo"
chmod 755 "$prova"
cp "$binario" "$prova/tst"
chmod 755 "$prova/tst"

# The settings folder and the pupils' folder as the package makes them.
nuova_cartella() {
    mkdir -m 1777 "$prova/$1"
    mkdir "$prova/$1/lessivo-alunni"
    chgrp "$gruppo" "$prova/$1/lessivo-alunni"
    chmod 2770 "$prova/$1/lessivo-alunni"
}
come() { # come <account> <settings folder> <case>
    mkdir -p -m 700 "$prova/xdg-$1"
    chown "$1" "$prova/xdg-$1"
    runuser -u "$1" -- env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        XDG_RUNTIME_DIR="$prova/xdg-$1" LESSIVO_PROVA_CARTELLA="$prova/$2/" \
        "$prova/tst" "$3"
}
nuova_cartella uno
come "$primo" uno primoDelGruppo
come "$secondo" uno secondoDelGruppo
come "$fuori" uno fuoriDalGruppo
nuova_cartella due
come "$primo" due fileDiUnaVersionePrecedente
come "$secondo" due portatoNellaCartellaRiservata
echo "riservatezza: every account saw what it should"
