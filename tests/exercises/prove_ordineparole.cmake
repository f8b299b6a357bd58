# Word order (Form8).
lessivo_test(exercises turnoordine lessivo_exercises_core lessivo_frame_core)
lessivo_test(exercises form8 lessivo_exercises)
lessivo_test(exercises sensoretenutogruppi lessivo_exercises)
