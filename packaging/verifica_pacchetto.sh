#!/usr/bin/env bash
# Checks the Debian package of a built tree:
#   verifica_pacchetto.sh <build folder> <cpack> <cartellaprogramma tool> <source folder>
# builds the .deb, reads its contents, dependencies and maintainer scripts, validates the menu
# entry and the AppStream metadata, compares the licence with the about screen's terms, checks
# that a link on the PATH finds the real program folder, and runs lintian. Exits 77 (skipped)
# when a tool of the test command is missing.
set -euo pipefail
build="$(cd "$1" && pwd)"
cpack="$2"
strumento="$3"
sorgente="$(cd "$4" && pwd)"

for t in "$cpack" dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian; do
    if ! command -v "$t" >/dev/null; then
        echo "manca $t: il controllo del pacchetto è saltato (lo installa scripts/verifica.sh)"
        exit 77
    fi
done

errori=0
sbaglia() { echo "ERRORE: $*" >&2; errori=$((errori + 1)); }

lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT

# The package. cpack installs the built tree into its own staging folder.
rm -rf "$build/pacchetto"
(cd "$build" && "$cpack" -G DEB -B "$build/pacchetto" >"$lavoro/cpack.log" 2>&1) || {
    cat "$lavoro/cpack.log" >&2
    exit 1
}
shopt -s nullglob
deb=("$build"/pacchetto/lessivo_*.deb)
[ ${#deb[@]} -eq 1 ] || { echo "ERRORE: attesi un .deb, trovati ${#deb[@]}" >&2; exit 1; }
deb="${deb[0]}"
echo "== $deb"

# Control fields and dependencies.
dpkg-deb -I "$deb" >"$lavoro/info"
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = lessivo ] || sbaglia "nome del pacchetto: $(campo Package)"
[ "$(campo Section)" = education ] || sbaglia "sezione: $(campo Section)"
dipendenze="$(campo Depends)"
echo "Depends: $dipendenze"
for d in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libqt6svg6 libc6 fonts-comic-neue \
    fonts-sil-andika fonts-opendyslexic qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql \
    libsodium23 libhunspell-1.7-0 adduser; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$dipendenze" || sbaglia "manca la dipendenza $d"
done
# The editors check the teacher's Italian with the Italian dictionary when it is there.
grep -Eq "(^|, )hunspell-it( |,|$)" <<<"$(campo Recommends)" ||
    sbaglia "manca la raccomandazione hunspell-it"
for s in postinst postrm; do
    grep -Eq "^ +[0-9]+ bytes, +[0-9]+ lines +\* +$s " "$lavoro/info" ||
        sbaglia "manca lo script $s eseguibile"
done

# Contents: the program folder, the links, the lists, the desktop files.
dpkg-deb -c "$deb" >"$lavoro/contenuto"
voce() { # voce <mode> <path> [link target]
    local modo proprietario dimensione data ora resto trovata=""
    while read -r modo proprietario dimensione data ora resto; do
        if [ "${resto%% -> *}" = "./$2" ]; then
            trovata=1
            break
        fi
    done <"$lavoro/contenuto"
    if [ -z "$trovata" ]; then
        sbaglia "manca $2"
        return
    fi
    [ "$modo" = "$1" ] || sbaglia "$2: modo $modo, atteso $1"
    [ "$proprietario" = root/root ] || sbaglia "$2 è di $proprietario"
    if [ $# -gt 2 ]; then
        [ "${resto#* -> }" = "$3" ] || sbaglia "$2 punta a ${resto#* -> }, atteso $3"
    fi
}
voce -rwxr-xr-x usr/lib/lessivo/lessivo
voce lrwxrwxrwx usr/bin/lessivo ../lib/lessivo/lessivo
voce lrwxrwxrwx usr/lib/lessivo/testivorbel /var/lib/lessivo/testivorbel
voce -rw-r--r-- usr/lib/lessivo/vorbel.pdf
for s in si1 si2 si3 si4 no; do voce -rw-r--r-- "usr/lib/lessivo/suoni/$s.wav"; done
voce -rw-r--r-- usr/lib/lessivo/moduli/liblessivo_suoni.so
voce -rw-r--r-- usr/lib/lessivo/moduli/liblessivo_grafici.so
if [ -e "$build/lessivo/moduli/liblessivo_voce.so" ]; then
    voce -rw-r--r-- usr/lib/lessivo/moduli/liblessivo_voce.so
fi
liste=0
while IFS= read -r -d '' l; do
    voce -rw-r--r-- "var/lib/lessivo/${l#"$sorgente"/data/}"
    liste=$((liste + 1))
done < <(find "$sorgente/data/testivorbel" -name '*.txt' -print0)
[ "$liste" -ge 7 ] || sbaglia "liste predefinite: $liste"
voce -rw-r--r-- usr/share/applications/it.lessivo.Lessivo.desktop
voce -rw-r--r-- usr/share/metainfo/it.lessivo.Lessivo.metainfo.xml
voce -rw-r--r-- usr/share/icons/hicolor/scalable/apps/it.lessivo.Lessivo.svg
for lato in 16 22 24 32 48 64 128 256; do
    voce -rw-r--r-- "usr/share/icons/hicolor/${lato}x$lato/apps/it.lessivo.Lessivo.png"
done
voce -rw-r--r-- usr/share/doc/lessivo/copyright
voce -rw-r--r-- usr/share/doc/lessivo/changelog.Debian.gz
voce -rw-r--r-- usr/share/man/man1/lessivo.1.gz
voce -rw-r--r-- usr/share/lintian/overrides/lessivo
voce -rw-r--r-- usr/share/lessivo/scuola.sql
if grep -v '^d' "$lavoro/contenuto" | grep -Ev ' \./(usr/(bin|lib/lessivo|share)|var/lib/lessivo)/'; then
    sbaglia "file fuori dai posti attesi (sopra)"
fi

# The files themselves.
estratto="$lavoro/radice"
dpkg-deb -x "$deb" "$estratto"
desktop-file-validate "$estratto/usr/share/applications/it.lessivo.Lessivo.desktop" ||
    sbaglia "desktop-file-validate"
appstreamcli validate --no-net "$estratto/usr/share/metainfo/it.lessivo.Lessivo.metainfo.xml" ||
    sbaglia "appstreamcli validate"
for lato in 16 48 256; do
    png="$estratto/usr/share/icons/hicolor/${lato}x$lato/apps/it.lessivo.Lessivo.png"
    file -b "$png" | grep -q "PNG image data, $lato x $lato" || sbaglia "icona $lato: $(file -b "$png")"
done
file -b "$estratto/usr/lib/lessivo/lessivo" | grep -q 'ELF.*stripped' || sbaglia "eseguibile"
file -b "$estratto/usr/lib/lessivo/lessivo" | grep -q 'not stripped' && sbaglia "eseguibile non ridotto"
for s in postinst postrm; do
    dpkg-deb --ctrl-tarfile "$deb" | tar -xO "./$s" >"$lavoro/$s"
    sh -n "$lavoro/$s" || sbaglia "$s non è uno script valido"
    grep -q '@' "$lavoro/$s" && sbaglia "$s ha variabili non sostituite"
done
grep -q 'chmod 1777' "$lavoro/postinst" || sbaglia "postinst non apre le cartelle condivise"
grep -q 'chmod 2770' "$lavoro/postinst" || sbaglia "postinst non riserva la cartella degli alunni"
grep -q 'addgroup --system' "$lavoro/postinst" || sbaglia "postinst non crea il gruppo lessivo"

# The licence: the about screen's three terms, in LICENSE and in the copyright file.
mapfile -t termini < <(sed -n '/QLabel \*termini/,/verdana, this/p' "$sorgente/app/forminfo.cpp" |
    grep -o 'QStringLiteral("[^"]*")' | sed 's/^QStringLiteral("//; s/")$//')
[ ${#termini[@]} -eq 3 ] || sbaglia "termini della schermata di informazioni: ${#termini[@]}"
for t in "${termini[@]}"; do
    grep -qxF "$t" "$sorgente/LICENSE" || sbaglia "LICENSE non dice: $t"
    grep -qxF " $t" "$estratto/usr/share/doc/lessivo/copyright" || sbaglia "copyright non dice: $t"
done

# A link on the PATH finds the folder that really holds the executable.
mkdir -p "$lavoro/programma" "$lavoro/bin"
cp "$strumento" "$lavoro/programma/lessivo"
ln -s ../programma/lessivo "$lavoro/bin/lessivo"
trovata="$(cd / && PATH="$lavoro/bin:$PATH" lessivo)"
[ "$trovata" = "$(cd "$lavoro/programma" && pwd -P)" ] ||
    sbaglia "dal collegamento sul PATH la cartella del programma è $trovata"

# lintian: no error and no warning (the overrides the package ships say why each is left).
lintian --tag-display-limit 0 --info --fail-on error,warning "$deb" || sbaglia "lintian"

if [ "$errori" -gt 0 ]; then
    echo "$errori controlli del pacchetto sono falliti" >&2
    exit 1
fi
echo "Il pacchetto $(basename "$deb") è a posto."
