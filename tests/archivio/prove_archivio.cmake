# The pupils' store on real SQLite files: writes and reads, failures, child processes.
lessivo_test_server(archivio archivio lessivo_archivio)
# The same cases on a school's PostgreSQL server (the throw-away one of the test command).
add_test(NAME archivio_server COMMAND tst_archivio)
set_tests_properties(archivio_server PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LESSIVO_PROVA_MOTORE=server"
    RESOURCE_LOCK server_prova TIMEOUT 300)
lessivo_test(archivio archiviofigli lessivo_archivio)
lessivo_test(archivio andamento lessivo_archivio)
# The throw-away PostgreSQL server the store's PostgreSQL tests run against, and what the
# driver reports when it is refused or goes down.
lessivo_test_server(archivio serverprova)
