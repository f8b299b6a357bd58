# The pupils' store on real SQLite files: writes and reads, failures, child processes.
lessivo_test(archivio archivio lessivo_archivio)
lessivo_test(archivio archiviofigli lessivo_archivio)
lessivo_test(archivio andamento lessivo_archivio)
# The throw-away PostgreSQL server the store's PostgreSQL tests run against, and what the
# driver reports when it is refused or goes down.
lessivo_test_server(archivio serverprova)
