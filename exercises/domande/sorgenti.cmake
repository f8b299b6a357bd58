# Which question the expansion answers (Form7, Form7s).
set(qui ${CMAKE_CURRENT_LIST_DIR})
target_sources(lessivo_exercises_core PRIVATE
    ${qui}/turnodomande.h ${qui}/turnodomande.cpp)
target_sources(lessivo_exercises PRIVATE
    ${qui}/schermodomande.h ${qui}/schermodomande.cpp ${qui}/form7.h)
# The turn draws the background of the mouse screen from the random colours.
target_link_libraries(lessivo_exercises_core PUBLIC lessivo_frame_core)
