#!/usr/bin/env bash
# A throw-away PostgreSQL server for the tests of the PostgreSQL store, in CI and on a
# developer's PC. The program reaches its server by a libpq service name only, so the server
# comes with its own pg_service.conf and password file, as a school's would.
#
#   postgres-prova.sh avvia DIR    new cluster in DIR (empty or missing), started; prints the
#                                  export lines for PGSERVICEFILE, PGPASSFILE, LESSIVO_PROVA_PG
#   postgres-prova.sh ferma DIR    stops it (fast), the data stay
#   postgres-prova.sh riavvia DIR  starts it again on the same port, once it accepts
#   postgres-prova.sh togli DIR    stops it if running and removes DIR
#
# Usage: eval "$(scripts/postgres-prova.sh avvia "$d")"
#
# Services in DIR/pg_service.conf:
#   lessivo-prova-amm   user lessivo_amm (LOGIN CREATEDB), the right password in DIR/pgpass
#   lessivo-rifiutato   user lessivo_rifiutato, a wrong password in DIR/pgpass: always refused
#   lessivo-tls         lessivo_amm over TLS, sslmode=verify-full with the test CA (DIR/tls):
#                       the server's certificate is for 127.0.0.1
#   lessivo-tls-altra-ca      the same with another CA's certificate: always refused
#   lessivo-tls-altro-nome    the same CA, reached as "localhost": the name does not match
# The database lessivo_modello is prepared by scripts/scuola.sql, as a school's administrator
# prepares theirs (owner lessivo_proprietario, the PCs' role lessivo_pc with its password in
# DIR/pgpass), and is a template: the tests copy it into a database of their own.
#
#   postgres-prova.sh scuola DIR DB  runs scripts/scuola.sql again on the database DB, as the
#                                    server's superuser
set -euo pipefail

# initdb and postgres refuse to run as root: root hands the cluster to the postgres system user.
come_proprietario() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

bin_postgres() {
    local ultima
    ultima="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
    if [ -z "$ultima" ] || [ ! -x "$ultima/initdb" ]; then
        echo "postgres-prova: nessun PostgreSQL in /usr/lib/postgresql (pacchetto postgresql)" >&2
        exit 1
    fi
    echo "$ultima"
}

# Random hex, so it needs no quoting in pgpass, SQL or the shell.
parola_casuale() { od -An -tx1 -N16 /dev/urandom | tr -d ' \n'; }

porta_libera() { # porta_libera <port>: nothing listens on it on 127.0.0.1
    ! ss -Htln "sport = :$1" 2>/dev/null | grep -q .
}

cartella_assoluta() {
    mkdir -p "$1"
    (cd "$1" && pwd)
}

# The last lines of a log, when something failed.
mostra_registro() {
    echo "postgres-prova: $1; ultime righe di $2:" >&2
    tail -n 20 "$2" >&2 2>/dev/null || true
}

avvia() {
    local dir bin dati socket registro porta
    dir="$(cartella_assoluta "$1")"
    if [ -n "$(ls -A "$dir")" ]; then
        echo "postgres-prova: $dir non è vuota" >&2
        exit 1
    fi
    bin="$(bin_postgres)"
    dati="$dir/dati"
    socket="$dir/socket"
    registro="$dir/postgres.log"
    touch "$dir/.postgres-prova" # what togli checks before removing anything
    mkdir -m 0700 "$dati" "$socket"
    touch "$registro"
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres: "$dati" "$socket" "$registro"
        if ! runuser -u postgres -- test -x "$dir"; then
            echo "postgres-prova: l'utente postgres non può entrare in $dir (permessi)" >&2
            exit 1
        fi
    fi

    # Local (socket) connections only by the cluster's own OS user, for the set-up below;
    # the tests come over TCP with passwords, as the program does.
    if ! come_proprietario "$bin/initdb" -D "$dati" -E UTF8 --locale=C.UTF-8 \
        --auth-local=peer --auth-host=scram-sha-256 --no-instructions \
        >"$dir/initdb.log" 2>&1; then
        mostra_registro "initdb non riuscito" "$dir/initdb.log"
        exit 1
    fi
    printf '%s\n' 'local all all peer' 'host all all 127.0.0.1/32 scram-sha-256' |
        come_proprietario tee "$dati/pg_hba.conf" >/dev/null

    # TLS: a CA of its own and the server's certificate for 127.0.0.1 signed by it, and another
    # CA that signed nothing of this server.
    local tls="$dir/tls"
    mkdir -p "$tls"
    if ! {
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
            -subj "/CN=Lessivo prova CA" -keyout "$tls/ca.key" -out "$tls/ca.crt" &&
            openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
                -days 3650 -subj "/CN=Altra CA" -keyout "$tls/altra-ca.key" \
                -out "$tls/altra-ca.crt" &&
            openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
                -subj "/CN=127.0.0.1" -keyout "$tls/server.key" -out "$tls/server.csr" &&
            printf 'subjectAltName=IP:127.0.0.1\n' >"$tls/estensioni" &&
            openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" \
                -CAcreateserial -days 3650 -extfile "$tls/estensioni" -out "$tls/server.crt"
    } >"$dir/tls.log" 2>&1; then
        mostra_registro "certificati non creati" "$dir/tls.log"
        exit 1
    fi
    cp "$tls/server.crt" "$tls/server.key" "$dati/"
    chmod 0600 "$dati/server.key"
    [ "$(id -u)" -ne 0 ] || chown postgres: "$dati/server.crt" "$dati/server.key"
    chmod 0644 "$tls/ca.crt" "$tls/altra-ca.crt"

    # Another cluster may take the port between the check and the start: then the next one.
    porta=55432
    local tentativi=0
    while :; do
        while ! porta_libera "$porta"; do porta=$((porta + 1)); done
        printf '%s\n' "listen_addresses = '127.0.0.1'" "port = $porta" \
            "unix_socket_directories = '$socket'" "password_encryption = 'scram-sha-256'" \
            "ssl = on" "ssl_cert_file = 'server.crt'" "ssl_key_file = 'server.key'" |
            come_proprietario tee "$dati/postgresql.auto.conf" >/dev/null
        if come_proprietario "$bin/pg_ctl" -D "$dati" -l "$registro" -w -t 60 start \
            >/dev/null 2>&1; then
            break
        fi
        tentativi=$((tentativi + 1))
        if [ "$tentativi" -ge 10 ]; then
            mostra_registro "il server non parte" "$registro"
            exit 1
        fi
        porta=$((porta + 1))
    done
    echo "$porta" >"$dir/porta"

    local amm rifiutato sbagliata pc
    amm="$(parola_casuale)"
    rifiutato="$(parola_casuale)"
    sbagliata="$(parola_casuale)"
    pc="$(parola_casuale)"
    # Through stdin, so the passwords never show in a process list.
    if ! come_proprietario "$bin/psql" -X -q -h "$socket" -p "$porta" -d postgres \
        -v ON_ERROR_STOP=1 >/dev/null 2>"$dir/ruoli.log" <<SQL; then
CREATE ROLE lessivo_amm LOGIN CREATEDB PASSWORD '$amm';
CREATE ROLE lessivo_rifiutato LOGIN PASSWORD '$rifiutato';
SQL
        mostra_registro "ruoli non creati" "$dir/ruoli.log"
        exit 1
    fi
    if ! come_proprietario "$bin/createdb" -h "$socket" -p "$porta" -E UTF8 -T template0 \
        lessivo_modello 2>"$dir/scuola.log" ||
        ! prepara_scuola "$dir" lessivo_modello "$pc" ||
        ! come_proprietario "$bin/psql" -X -q -h "$socket" -p "$porta" -d postgres \
            -v ON_ERROR_STOP=1 -c 'ALTER DATABASE lessivo_modello IS_TEMPLATE true' \
            >/dev/null 2>>"$dir/scuola.log"; then
        mostra_registro "database della scuola non preparato" "$dir/scuola.log"
        exit 1
    fi

    # Both files belong to the caller, who runs the tests; libpq wants pgpass 0600.
    (
        umask 077
        cat >"$dir/pg_service.conf" <<EOF
[lessivo-prova-amm]
host=127.0.0.1
port=$porta
dbname=postgres
user=lessivo_amm

[lessivo-rifiutato]
host=127.0.0.1
port=$porta
dbname=postgres
user=lessivo_rifiutato

[lessivo-tls]
host=127.0.0.1
port=$porta
dbname=postgres
user=lessivo_amm
sslmode=verify-full
sslrootcert=$tls/ca.crt

[lessivo-tls-altra-ca]
host=127.0.0.1
port=$porta
dbname=postgres
user=lessivo_amm
sslmode=verify-full
sslrootcert=$tls/altra-ca.crt

[lessivo-tls-altro-nome]
host=localhost
port=$porta
dbname=postgres
user=lessivo_amm
sslmode=verify-full
sslrootcert=$tls/ca.crt
EOF
        cat >"$dir/pgpass" <<EOF
127.0.0.1:$porta:*:lessivo_amm:$amm
127.0.0.1:$porta:*:lessivo_rifiutato:$sbagliata
127.0.0.1:$porta:*:lessivo_pc:$pc
localhost:$porta:*:lessivo_amm:$amm
EOF
    )
    chmod 0644 "$dir/pg_service.conf"
    chmod 0600 "$dir/pgpass"

    printf 'export PGSERVICEFILE=%q\n' "$dir/pg_service.conf"
    printf 'export PGPASSFILE=%q\n' "$dir/pgpass"
    printf 'export LESSIVO_PROVA_PG=%q\n' "$dir"
}

# prepara_scuola DIR DB [password]: scripts/scuola.sql on the database, as the superuser over
# the socket; given through stdin, which the postgres user reads wherever the sources are.
prepara_scuola() {
    local dir="$1" database="$2" parola="${3:-}"
    {
        [ -z "$parola" ] || printf '\\set password_pc %s\n' "$parola"
        cat "$(dirname "${BASH_SOURCE[0]}")/scuola.sql"
    } | come_proprietario "$(bin_postgres)/psql" -X -q -h "$dir/socket" -p "$(cat "$dir/porta")" \
        -d "$database" -v ON_ERROR_STOP=1 -f - >/dev/null 2>>"$dir/scuola.log"
}

in_funzione() { # in_funzione <data folder>
    [ -f "$1/postmaster.pid" ] &&
        come_proprietario "$(bin_postgres)/pg_ctl" -D "$1" status >/dev/null 2>&1
}

ferma() {
    local dati="$1/dati"
    [ -d "$dati" ] || return 0
    in_funzione "$dati" || return 0
    if ! come_proprietario "$(bin_postgres)/pg_ctl" -D "$dati" -m fast -w -t 30 stop \
        >/dev/null 2>&1; then
        come_proprietario "$(bin_postgres)/pg_ctl" -D "$dati" -m immediate -w -t 30 stop \
            >/dev/null 2>&1
    fi
}

riavvia() {
    local dir="$1" dati="$1/dati" porta
    if [ ! -f "$dati/PG_VERSION" ]; then
        echo "postgres-prova: nessun cluster in $dir" >&2
        exit 1
    fi
    porta="$(cat "$dir/porta")"
    if ! in_funzione "$dati"; then
        if ! come_proprietario "$(bin_postgres)/pg_ctl" -D "$dati" -l "$dir/postgres.log" \
            -w -t 60 start >/dev/null 2>&1; then
            mostra_registro "il server non riparte" "$dir/postgres.log"
            exit 1
        fi
    fi
    # pg_ctl -w waits on the socket; the tests come over TCP.
    local i
    for i in $(seq 1 100); do
        if pg_isready -q -h 127.0.0.1 -p "$porta" -d postgres; then return 0; fi
        sleep 0.1
    done
    echo "postgres-prova: il server non accetta connessioni su 127.0.0.1:$porta" >&2
    exit 1
}

togli() {
    local dir="$1"
    [ -e "$dir" ] || return 0
    if [ ! -f "$dir/.postgres-prova" ]; then
        # Never remove a folder this script did not make, unless it is empty.
        rmdir "$dir" 2>/dev/null && return 0
        echo "postgres-prova: $dir non è una cartella di questo script, non la tolgo" >&2
        exit 1
    fi
    ferma "$dir"
    rm -rf "$dir"
}

if [ "${1:-}" = scuola ] && [ $# -eq 3 ]; then
    if ! prepara_scuola "$2" "$3"; then
        mostra_registro "scuola.sql non riuscito su $3" "$2/scuola.log"
        exit 1
    fi
    exit 0
fi
if [ $# -ne 2 ]; then
    echo "uso: $0 avvia|ferma|riavvia|togli CARTELLA | scuola CARTELLA DATABASE" >&2
    exit 2
fi
case "$1" in
avvia) avvia "$2" ;;
ferma) ferma "$2" ;;
riavvia) riavvia "$2" ;;
togli) togli "$2" ;;
*)
    echo "uso: $0 avvia|ferma|riavvia|togli CARTELLA" >&2
    exit 2
    ;;
esac
