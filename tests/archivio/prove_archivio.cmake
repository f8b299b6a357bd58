# The pupils' store on real SQLite files: writes and reads, failures, child processes.
# The same cases run again on a school's PostgreSQL server (the throw-away one of the test
# command).
lessivo_test_due_motori(archivio archivio lessivo_archivio)
lessivo_test(archivio archiviofigli lessivo_archivio)
lessivo_test_due_motori(archivio andamento lessivo_archivio)
lessivo_test(archivio tabellaclasse lessivo_archivio)
# The teacher's messages about the school's server, from PostgreSQL's own words.
lessivo_test(archivio guasti lessivo_archivio)
lessivo_test_due_motori(archivio letturaclasse lessivo_archivio)
# The throw-away PostgreSQL server the store's PostgreSQL tests run against, and what the
# driver reports when it is refused or goes down.
lessivo_test_server(archivio serverprova)
# The store on a school's server as the PCs of a lab meet it: stopped and started again, not
# reached, thirty PCs at once.
lessivo_test_server(archivio archivioscuola lessivo_archivio Qt6::Network)
set_tests_properties(archivioscuola PROPERTIES TIMEOUT 600)
# The database of a school's server as scripts/scuola.sql prepares it, and the PCs' role on it.
lessivo_test_server(archivio scuolasql lessivo_archivio)
