# Which question the expansion answers (Form7, Form7s).
lessivo_test(exercises turnodomande lessivo_exercises_core lessivo_frame_core)
lessivo_test(exercises schermodomande lessivo_exercises)
