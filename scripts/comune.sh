# Shared by the scripts: the packages Lessivo needs on Debian 12, and the build.
set -euo pipefail
RADICE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACCHETTI_PROGRAMMA=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
    qt6-qpa-plugins qt6-image-formats-plugins libqt6svg6 libgl-dev
    fonts-liberation fonts-dejavu-core fonts-comic-neue
    # The reading fonts a teacher may choose for a pupil's texts.
    fonts-sil-andika fonts-opendyslexic
    # Reading aloud: Qt TextToSpeech and its speech-dispatcher engine, with the espeak-ng voice
    # (Italian among them); Debian's CMake files for Qt TextToSpeech also ask for Qt's QML
    # integration.
    qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
    espeak-ng qt6-declarative-dev
    # The test of the highlight's accessibility events switches accessibility on as a bridge does.
    qt6-base-private-dev
    # A held key repeats as presses only (XKB's detectable auto-repeat on the X11 connection).
    libxcb-xkb-dev
    # The teacher's password is kept as an Argon2id hash, made and checked by libsodium.
    libsodium-dev
    # The pupils' results: Qt SQL with its SQLite driver, and the progress chart.
    libqt6sql6-sqlite qt6-charts-dev
    # The pupils' results on a school's PostgreSQL server: Qt SQL's PostgreSQL driver.
    libqt6sql6-psql
    # The editors check the teacher's spelling: Hunspell and Debian's Italian dictionary, which
    # the tests read too.
    libhunspell-dev hunspell-it
)
# The package check also needs dpkg-shlibdeps, lintian and the desktop and AppStream validators.
PACCHETTI_VERIFICA=(clang libclang-rt-14-dev dpkg-dev file lintian desktop-file-utils appstream
    # The highlight followed through the accessibility tree: an X server, real keys, a D-Bus
    # session with the accessibility bus, and Python's AT-SPI binding to read it back.
    xvfb xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    # The PostgreSQL store's tests run against a throw-away server (scripts/postgres-prova.sh),
    # with TLS certificates of its own.
    postgresql openssl)

come_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
        echo "Servono i permessi di amministratore (root) per installare i pacchetti." >&2
        exit 1
    fi
}

installa() {
    local mancanti=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            mancanti+=("$p")
    done
    if [ ${#mancanti[@]} -gt 0 ]; then
        come_root apt-get update -q
        come_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends "${mancanti[@]}"
    fi
}

compila() { # compila <cartella> [opzioni cmake...]
    local cartella="$1"
    shift
    cmake -S "$RADICE" -B "$cartella" -G Ninja "$@"
    cmake --build "$cartella" --parallel
}

# Only the program and what it reads (lists, sounds, documentation), not the tests.
compila_programma() { # compila_programma <cartella> [opzioni cmake...]
    local cartella="$1"
    shift
    cmake -S "$RADICE" -B "$cartella" -G Ninja "$@"
    cmake --build "$cartella" --parallel --target lessivo
}

# The settings folder is shared by every user of the machine: all may write in it, and the
# sticky bit (as on /tmp) keeps each from removing or replacing another's files. The pupils'
# files are in a folder of it reserved to the group "lessivo", as the package makes it; the
# account that starts the program is added to the group (it takes effect at its next login: until
# then the folder is made for this account's own group by the program).
prepara_cartella_impostazioni() {
    local cartella=/var/lib/ImpostazioniProgrammiMertol
    if [ ! -d "$cartella" ]; then
        come_root mkdir -p "$cartella" && come_root chmod 1777 "$cartella" || true
    elif [ "$(stat -c '%a %u' "$cartella")" = "777 0" ]; then
        # Made 0777 by an earlier version of this function: add the sticky bit.
        come_root chmod 1777 "$cartella" || true
    fi
    if ! getent group lessivo >/dev/null; then
        come_root groupadd --system lessivo || true
    fi
    if [ "$(id -u)" -ne 0 ] && ! id -nG | tr ' ' '\n' | grep -qx lessivo; then
        come_root usermod -a -G lessivo "$(id -un)" || true
    fi
    local alunni="$cartella/lessivo-alunni"
    if [ ! -d "$alunni" ]; then
        come_root mkdir "$alunni" || true
    fi
    if [ -d "$alunni" ] && [ "$(stat -c '%a %G' "$alunni")" != "2770 lessivo" ]; then
        come_root chown root:lessivo "$alunni" && come_root chmod 2770 "$alunni" || true
    fi
    # What an earlier version kept in the settings folder itself, open to every account.
    local file
    for file in "$cartella"/lessivo-alunni.sqlite-wal "$cartella"/lessivo-alunni.sqlite \
        "$cartella"/lessivo-alunni.sqlite-shm "$cartella"/lessivo-alunni.danneggiato-*; do
        if [ -f "$file" ] && [ -d "$alunni" ] && [ ! -e "$alunni/$(basename "$file")" ]; then
            come_root mv "$file" "$alunni/" &&
                come_root chgrp lessivo "$alunni/$(basename "$file")" &&
                come_root chmod 0660 "$alunni/$(basename "$file")" || true
        fi
    done
}

# Starts the program with the pupils' group also when this account was added to it after its
# login (the group then counts from the next one).
avvia_programma() { # avvia_programma <eseguibile>
    if [ "$(id -u)" -ne 0 ] && ! id -nG | tr ' ' '\n' | grep -qx lessivo &&
        getent group lessivo | cut -d: -f4 | tr ',' '\n' | grep -qx "$(id -un)"; then
        exec sg lessivo -c "exec '$1'"
    fi
    exec "$1"
}
