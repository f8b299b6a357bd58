# Word order (Form8): one screen for every input mode.
set(qui ${CMAKE_CURRENT_LIST_DIR})
target_sources(lessivo_exercises_core PRIVATE
    ${qui}/turnoordine.h ${qui}/turnoordine.cpp)
target_sources(lessivo_exercises PRIVATE
    ${qui}/form8.h ${qui}/form8.cpp
    ${qui}/pulsanteparola.h ${qui}/pulsanteparola.cpp)
