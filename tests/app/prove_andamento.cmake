# The progress of a pupil: the view, the progress sheet and the CSV export; and the class at a
# glance.
lessivo_test(app formandamento lessivo_app lessivo_grafici_interni)
lessivo_test_due_motori(app formclasse lessivo_app lessivo_grafici_interni)
