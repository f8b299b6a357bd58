#!/usr/bin/env bash
# Installs what Lessivo and its checks need, builds it and runs every test: the normal build,
# then a clang build with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers.
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
installa "${PACCHETTI_PROGRAMMA[@]}" "${PACCHETTI_VERIFICA[@]}"
export QT_QPA_PLATFORM=offscreen
SECONDI_FUZZ="${SECONDI_FUZZ:-30}"

compila "$RADICE/build" -DCMAKE_BUILD_TYPE=Release -DLESSIVO_WERROR=ON
ctest --test-dir "$RADICE/build" --output-on-failure

compila "$RADICE/build-sanitizer" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DLESSIVO_SANITIZE=ON -DLESSIVO_FUZZ=ON -DLESSIVO_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$RADICE/build-sanitizer" --output-on-failure

for fuzz in fuzz_lettorecampi fuzz_impostazioni fuzz_chiave; do
    corpus="$(mktemp -d)"
    cp "$RADICE"/fuzz/corpus/"$fuzz"/* "$corpus"/ 2>/dev/null || true
    echo "== $fuzz for ${SECONDI_FUZZ}s"
    "$RADICE/build-sanitizer/fuzz/$fuzz" -max_total_time="$SECONDI_FUZZ" -max_len=4096 \
        -print_final_stats=1 "$corpus"
    rm -rf "$corpus"
done
echo "Tutte le verifiche sono passate."
