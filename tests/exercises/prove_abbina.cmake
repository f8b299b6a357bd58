# Match subjects and predicates: the board's rules, the two screens, whole boards on the shipped list.
lessivo_test(exercises turnoabbina lessivo_exercises_core lessivo_scoring_core)
lessivo_test(exercises schermoabbina lessivo_exercises)
lessivo_test(exercises giocoabbina lessivo_exercises)
target_compile_definitions(tst_giocoabbina PRIVATE LESSIVO_DATI_SORGENTE="${CMAKE_SOURCE_DIR}/data")
