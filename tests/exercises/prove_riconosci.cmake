# Recognise the subject or the predicate (Form4, Form4s, Form5, Form5s).
lessivo_test(exercises turnoriconosci lessivo_exercises_core lessivo_frame_core)
lessivo_test(exercises schermoriconosci lessivo_exercises)
