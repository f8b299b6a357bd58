# Compose subject and predicate, and predicate and subject (Form1, Form1s, Form2, Form2s).
set(qui ${CMAKE_CURRENT_LIST_DIR})
target_sources(lessivo_exercises_core PRIVATE
    ${qui}/turnocomponi.h ${qui}/turnocomponi.cpp)
target_sources(lessivo_exercises PRIVATE
    ${qui}/schermocomponi.h ${qui}/schermocomponi.cpp
    ${qui}/form1.h ${qui}/form2.h ${qui}/aspetticomponi.cpp)
