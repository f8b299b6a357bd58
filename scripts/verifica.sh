#!/usr/bin/env bash
# Installs what Lessivo and its checks need, builds it and runs every test: the normal build,
# then a clang build with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers.
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
installa "${PACCHETTI_PROGRAMMA[@]}" "${PACCHETTI_VERIFICA[@]}"
export QT_QPA_PLATFORM=offscreen
SECONDI_FUZZ="${SECONDI_FUZZ:-30}"

# One throw-away PostgreSQL server for both test runs, removed on exit, failed or not. Run as
# root, the postgres user owns the cluster and must be able to enter the folder. A server that
# does not start stops the check here: its tests would otherwise only be skipped.
SERVER_PROVA="$(mktemp -d)"
chmod 0755 "$SERVER_PROVA"
trap '"$RADICE/scripts/postgres-prova.sh" togli "$SERVER_PROVA"' EXIT
if ! ESPORTA_SERVER="$("$RADICE/scripts/postgres-prova.sh" avvia "$SERVER_PROVA")" ||
    ! eval "$ESPORTA_SERVER" ||
    ! psql -X -q -Atc 'SELECT 1' service=lessivo-prova-amm >/dev/null; then
    echo "Il server PostgreSQL di prova non parte: le prove su PostgreSQL non girerebbero." >&2
    exit 1
fi

compila "$RADICE/build" -DCMAKE_BUILD_TYPE=Release -DLESSIVO_WERROR=ON
ctest --test-dir "$RADICE/build" --output-on-failure

compila "$RADICE/build-sanitizer" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DLESSIVO_SANITIZE=ON -DLESSIVO_FUZZ=ON -DLESSIVO_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$RADICE/build-sanitizer" --output-on-failure

for fuzz in fuzz_lettorecampi fuzz_impostazioni fuzz_chiave fuzz_controllolista; do
    corpus="$(mktemp -d)"
    cp "$RADICE"/fuzz/corpus/"$fuzz"/* "$corpus"/ 2>/dev/null || true
    # The readers of lists start from the lists the program ships, too.
    case "$fuzz" in fuzz_lettorecampi | fuzz_controllolista)
        for lista in "$RADICE"/data/testivorbel/*/*.txt; do
            cp "$lista" "$corpus/$(basename "$(dirname "$lista")")-$(basename "$lista")"
        done ;;
    esac
    echo "== $fuzz for ${SECONDI_FUZZ}s"
    "$RADICE/build-sanitizer/fuzz/$fuzz" -max_total_time="$SECONDI_FUZZ" -max_len=4096 \
        -print_final_stats=1 "$corpus"
    rm -rf "$corpus"
done
echo "Tutte le verifiche sono passate."
