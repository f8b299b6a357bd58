# Match subjects and predicates: the board's rules and the two screens.
lessivo_test(exercises turnoabbina lessivo_exercises_core lessivo_frame_core)
lessivo_test(exercises schermoabbina lessivo_exercises)
