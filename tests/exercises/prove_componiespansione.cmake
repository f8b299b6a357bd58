# Compose subject, predicate and expansion: the turn's rules, the two screens, and whole turns
# with the shipped list.
lessivo_test(exercises turnocomponiespansione lessivo_exercises_core lessivo_scoring_core)
lessivo_test(exercises schermocomponiespansione lessivo_exercises)
lessivo_test(exercises giococomponiespansione lessivo_exercises)
target_compile_definitions(tst_giococomponiespansione PRIVATE
    LESSIVO_DATI_SORGENTE="${CMAKE_SOURCE_DIR}/data")
