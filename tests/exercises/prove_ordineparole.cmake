# Word order (Form8).
lessivo_test(exercises turnoordine lessivo_exercises_core lessivo_scoring_core)
lessivo_test(exercises form8 lessivo_exercises)
lessivo_test(exercises giocoordine lessivo_exercises)
target_compile_definitions(tst_giocoordine PRIVATE LESSIVO_DATI_SORGENTE="${CMAKE_SOURCE_DIR}/data")
