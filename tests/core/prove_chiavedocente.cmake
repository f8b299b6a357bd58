# The teacher's password: its hash, its file and the waits after wrong tries.
lessivo_test(core chiavedocente lessivo_core)
