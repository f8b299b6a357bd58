# Recognise the subject and recognise the predicate (Form4, Form4s, Form5, Form5s).
set(qui ${CMAKE_CURRENT_LIST_DIR})
target_sources(lessivo_exercises_core PRIVATE
    ${qui}/turnoriconosci.h ${qui}/turnoriconosci.cpp)
# The mouse screens' background at every sentence comes from the random colour table.
target_link_libraries(lessivo_exercises_core PUBLIC lessivo_frame_core)
target_sources(lessivo_exercises PRIVATE
    ${qui}/schermoriconosci.h ${qui}/schermoriconosci.cpp
    ${qui}/form4.h ${qui}/form5.h ${qui}/aspettiriconosci.cpp)
