-- The database of a school's server for Lessivo, as its administrator prepares it: run once by a
-- superuser of the server on the school's own database (UTF8), and again after an update of the
-- program that brings a new version of the tables (nothing is lost: it only adds what is
-- missing and sets the rights again).
--
--   sudo -u postgres createdb -E UTF8 -T template0 lessivo
--   sudo -u postgres psql -d lessivo -v password_pc='...' -f scuola.sql
--
-- Two roles:
--   lessivo_proprietario  owns the tables and the one function that removes a pupil; it cannot
--                         log in. Only this script (as a superuser) acts as it.
--   lessivo_pc            the login of every PC of the school (in each PC's pg_service.conf and
--                         password file): it reads the pupils and their settings, adds pupils,
--                         changes a pupil's name, class and settings, adds visits and turns and
--                         closes a visit, keeps each pupil's review boxes, tells the server how
--                         many writes wait on it, and removes a pupil through rimuovi_alunno();
--                         nothing else (no DELETE, TRUNCATE, DROP or change of the tables).
-- Other names: -v ruolo_pc=... -v ruolo_proprietario=... (for instance the login the PCs
-- already use, which then keeps only these rights). Without password_pc the PCs' role is
-- made without a password: give it one with \password lessivo_pc.
--
-- The tables are those the program itself would make; a database whose tables an earlier
-- version of the program made (owned by the PCs' login) is brought to this version, and its
-- tables given to lessivo_proprietario.

\set ON_ERROR_STOP on
\if :{?ruolo_pc}
\else
\set ruolo_pc lessivo_pc
\endif
\if :{?ruolo_proprietario}
\else
\set ruolo_proprietario lessivo_proprietario
\endif

BEGIN;

-- The names reach the blocks below as settings of this transaction.
SELECT set_config('lessivo.ruolo_pc', :'ruolo_pc', true) AS _,
       set_config('lessivo.ruolo_proprietario', :'ruolo_proprietario', true) AS _ \gset

DO $$
DECLARE
    pc text := current_setting('lessivo.ruolo_pc');
    proprietario text := current_setting('lessivo.ruolo_proprietario');
BEGIN
    IF current_setting('server_encoding') <> 'UTF8' THEN
        RAISE EXCEPTION 'Il database % non è in UTF8 (è in %): crealo con createdb -E UTF8 -T template0.',
            current_database(), current_setting('server_encoding');
    END IF;
    IF pc = proprietario THEN
        RAISE EXCEPTION 'Il ruolo dei PC e il proprietario delle tabelle devono essere due ruoli diversi.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = proprietario) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN', proprietario);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = pc) THEN
        EXECUTE format('CREATE ROLE %I LOGIN', pc);
    END IF;
    IF (SELECT rolsuper OR rolcreaterole OR rolcreatedb OR rolbypassrls
        FROM pg_roles WHERE rolname = pc) THEN
        RAISE EXCEPTION 'Il ruolo % può più di quanto serve ai PC (superutente, CREATEROLE, CREATEDB o BYPASSRLS): usa un ruolo dei soli PC.', pc;
    END IF;
    -- The schema is the owner's; nobody else makes anything in it.
    EXECUTE format('ALTER SCHEMA public OWNER TO %I', proprietario);
    REVOKE CREATE ON SCHEMA public FROM PUBLIC;
    EXECUTE format('REVOKE CREATE ON SCHEMA public FROM %I', pc);
    EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', pc);
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), pc);
END
$$;

\if :{?password_pc}
SELECT format('ALTER ROLE %I PASSWORD %L', :'ruolo_pc', :'password_pc') \gexec
\endif

-- As the program does: one step at a time, under the lock every PC's writes take.
SELECT pg_advisory_xact_lock(7166201) AS _ \gset

-- Tables made by an earlier version of the program, owned by the login that made them.
DO $$
DECLARE
    proprietario text := current_setting('lessivo.ruolo_proprietario');
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['versione_schema', 'alunni', 'visite', 'turni', 'coda_scuola',
                             'alunni_scuola', 'postazioni', 'scatole', 'coda_scartata'] LOOP
        IF to_regclass('public.' || t) IS NOT NULL THEN
            EXECUTE format('ALTER TABLE public.%I OWNER TO %I', t, proprietario);
        END IF;
    END LOOP;
END
$$;

SELECT format('SET LOCAL ROLE %I', :'ruolo_proprietario') \gexec
SET LOCAL search_path = public;

-- Each version's step, as the program makes it on its own file; a step never changes.
DO $$
DECLARE
    v integer := 0;
BEGIN
    IF to_regclass('public.versione_schema') IS NOT NULL THEN
        SELECT versione INTO v FROM versione_schema;
    END IF;
    IF v > 5 THEN
        RAISE EXCEPTION 'Le tabelle sono di una versione più recente (%) di questo script (5): usa lo script della versione del programma installata.', v;
    END IF;
    IF v < 1 THEN
        CREATE TABLE versione_schema(versione INTEGER NOT NULL);
        INSERT INTO versione_schema(versione) VALUES(0);
        CREATE TABLE alunni(
            id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
            nome TEXT NOT NULL,
            classe TEXT NOT NULL DEFAULT '',
            impostazioni BYTEA NOT NULL,
            accesso BYTEA NOT NULL,
            creato BIGINT NOT NULL);
        CREATE TABLE visite(
            id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
            chiave BYTEA NOT NULL UNIQUE,
            alunno BIGINT NOT NULL REFERENCES alunni(id) ON DELETE CASCADE,
            esercizio TEXT NOT NULL,
            lista TEXT NOT NULL,
            modo INTEGER NOT NULL,
            inizio BIGINT NOT NULL,
            fine BIGINT);
        CREATE INDEX visite_alunno ON visite(alunno, inizio);
        CREATE TABLE turni(
            id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
            chiave BYTEA NOT NULL UNIQUE,
            visita BIGINT NOT NULL REFERENCES visite(id) ON DELETE CASCADE,
            frase TEXT NOT NULL,
            giusto INTEGER NOT NULL,
            errati INTEGER NOT NULL,
            tempo BIGINT NOT NULL,
            quando BIGINT NOT NULL);
        CREATE INDEX turni_visita ON turni(visita, quando);
        UPDATE versione_schema SET versione = 1;
    END IF;
    IF v < 2 THEN
        CREATE TABLE coda_scuola(
            n BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
            servizio TEXT NOT NULL,
            turno INTEGER NOT NULL,
            dati BYTEA NOT NULL);
        CREATE TABLE alunni_scuola(
            servizio TEXT NOT NULL,
            id BIGINT NOT NULL,
            nome TEXT NOT NULL,
            classe TEXT NOT NULL,
            impostazioni BYTEA NOT NULL,
            accesso BYTEA NOT NULL,
            PRIMARY KEY(servizio, id));
        CREATE TABLE postazioni(
            chiave BYTEA PRIMARY KEY,
            nome TEXT NOT NULL,
            in_attesa INTEGER NOT NULL,
            aggiornato BIGINT NOT NULL);
        UPDATE versione_schema SET versione = 2;
    END IF;
    IF v < 3 THEN
        -- A pupil's key, the same in every copy of their record; the pupils before it get one.
        ALTER TABLE alunni ADD COLUMN chiave BYTEA;
        CREATE UNIQUE INDEX alunni_chiave ON alunni(chiave);
        DELETE FROM alunni_scuola;
        ALTER TABLE alunni_scuola ADD COLUMN chiave BYTEA;
        UPDATE alunni SET chiave = uuid_send(gen_random_uuid()) WHERE chiave IS NULL;
        UPDATE versione_schema SET versione = 3;
    END IF;
    IF v < 4 THEN
        -- "Ripasso": each pupil's review box of each sentence of a list.
        CREATE TABLE scatole(
            alunno BYTEA NOT NULL,
            lista TEXT NOT NULL,
            frase TEXT NOT NULL,
            scatola INTEGER NOT NULL,
            ultimo INTEGER NOT NULL,
            aggiornato BIGINT NOT NULL,
            PRIMARY KEY(alunno, lista, frase));
        UPDATE versione_schema SET versione = 4;
    END IF;
    IF v < 5 THEN
        -- On a PC, the writes the server refused for what they hold; on the server unused.
        CREATE TABLE coda_scartata(
            n BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
            servizio TEXT NOT NULL,
            turno INTEGER NOT NULL,
            dati BYTEA NOT NULL,
            motivo TEXT NOT NULL,
            quando BIGINT NOT NULL);
        UPDATE versione_schema SET versione = 5;
    END IF;
END
$$;

-- The one way a PC removes a pupil, with every visit, turn and review box of theirs.
CREATE OR REPLACE FUNCTION rimuovi_alunno(chiave_alunno BYTEA) RETURNS BOOLEAN
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
    DELETE FROM scatole WHERE alunno = chiave_alunno;
    DELETE FROM alunni WHERE chiave = chiave_alunno;
    RETURN FOUND;
END
$$;

RESET ROLE;

-- The PCs' rights, set again from nothing on every run.
DO $$
DECLARE
    pc text := current_setting('lessivo.ruolo_pc');
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['versione_schema', 'alunni', 'visite', 'turni', 'coda_scuola',
                             'alunni_scuola', 'postazioni', 'scatole', 'coda_scartata'] LOOP
        EXECUTE format('REVOKE ALL ON public.%I FROM PUBLIC, %I', t, pc);
    END LOOP;
    REVOKE ALL ON FUNCTION rimuovi_alunno(BYTEA) FROM PUBLIC;
    EXECUTE format('GRANT SELECT ON versione_schema TO %I', pc);
    EXECUTE format('GRANT SELECT, INSERT ON alunni TO %I', pc);
    EXECUTE format('GRANT UPDATE (nome, classe, impostazioni, accesso) ON alunni TO %I', pc);
    EXECUTE format('GRANT SELECT, INSERT ON visite TO %I', pc);
    EXECUTE format('GRANT UPDATE (fine) ON visite TO %I', pc);
    EXECUTE format('GRANT SELECT, INSERT ON turni TO %I', pc);
    EXECUTE format('GRANT SELECT, INSERT ON postazioni TO %I', pc);
    EXECUTE format('GRANT UPDATE (nome, in_attesa, aggiornato) ON postazioni TO %I', pc);
    EXECUTE format('GRANT SELECT, INSERT ON scatole TO %I', pc);
    EXECUTE format('GRANT UPDATE (scatola, ultimo, aggiornato) ON scatole TO %I', pc);
    EXECUTE format('GRANT EXECUTE ON FUNCTION rimuovi_alunno(BYTEA) TO %I', pc);
END
$$;

COMMIT;

\echo 'Database pronto per Lessivo.'
