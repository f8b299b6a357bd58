# The teacher's password as the navigator asks it before the teacher's screens, and its dialog.
lessivo_test(app passworddocente lessivo_app)
