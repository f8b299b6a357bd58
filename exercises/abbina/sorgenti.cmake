# Match subjects and predicates (Form3, Form3s).
set(qui ${CMAKE_CURRENT_LIST_DIR})
target_sources(lessivo_exercises_core PRIVATE
    ${qui}/turnoabbina.h ${qui}/turnoabbina.cpp)
# The board's background colour is drawn with the rules.
target_link_libraries(lessivo_exercises_core PUBLIC lessivo_frame_core)
target_sources(lessivo_exercises PRIVATE
    ${qui}/schermoabbina.h ${qui}/schermoabbina.cpp ${qui}/form3.h)
