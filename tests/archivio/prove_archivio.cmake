# The pupils' store on real SQLite files: writes and reads, failures, child processes.
lessivo_test(archivio archivio lessivo_archivio)
lessivo_test(archivio archiviofigli lessivo_archivio)
lessivo_test(archivio andamento lessivo_archivio)
