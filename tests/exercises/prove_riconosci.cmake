# Recognise the subject or the predicate (Form4, Form4s, Form5, Form5s).
lessivo_test(exercises turnoriconosci lessivo_exercises_core lessivo_scoring_core)
lessivo_test(exercises schermoriconosci lessivo_exercises)
lessivo_test(exercises giocoriconosci lessivo_exercises)
target_compile_definitions(tst_giocoriconosci PRIVATE LESSIVO_DATI_SORGENTE="${CMAKE_SOURCE_DIR}/data")
