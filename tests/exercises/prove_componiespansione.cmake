# Compose subject, predicate and expansion: the turn's rules and the two screens.
lessivo_test(exercises turnocomponiespansione lessivo_exercises_core lessivo_frame_core)
lessivo_test(exercises schermocomponiespansione lessivo_exercises)
