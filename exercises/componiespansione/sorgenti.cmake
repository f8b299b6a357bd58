# Compose subject, predicate and expansion (Form6, Form6s).
set(qui ${CMAKE_CURRENT_LIST_DIR})
target_sources(lessivo_exercises_core PRIVATE
    ${qui}/turnocomponiespansione.h ${qui}/turnocomponiespansione.cpp)
target_sources(lessivo_exercises PRIVATE
    ${qui}/schermocomponiespansione.h ${qui}/schermocomponiespansione.cpp ${qui}/form6.h)
# The turn draws the background of the mouse screen from the random colours.
target_link_libraries(lessivo_exercises_core PUBLIC lessivo_frame_core)
