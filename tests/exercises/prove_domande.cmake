# Which question the expansion answers (Form7, Form7s).
lessivo_test(exercises turnodomande lessivo_exercises_core lessivo_scoring_core)
lessivo_test(exercises schermodomande lessivo_exercises)
lessivo_test(exercises giocodomande lessivo_exercises)
target_compile_definitions(tst_giocodomande PRIVATE LESSIVO_DATI_SORGENTE="${CMAKE_SOURCE_DIR}/data")
