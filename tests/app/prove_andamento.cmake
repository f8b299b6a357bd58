# The progress of a pupil: the view, the progress sheet and the CSV export.
lessivo_test(app formandamento lessivo_app)
