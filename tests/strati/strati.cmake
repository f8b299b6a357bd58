# The layers of the program, from the bottom up: a folder may include its own files and those of
# the folders below it, never those of a folder above it. Run as
#   cmake -DRADICE=<source folder> -P strati.cmake
# and fails, naming each offending include, when the layering is broken.
set(STRATI lists core archivio platform input frame exercises editors app)
set(CONOSCONO_NAVIGATORE navigatore avvio main)
# The scanning component is given its mode and pace; it never reads the settings or the state.
set(VIETATI_input core/impostazioni.h core/statoapplicazione.h)
# The shell's own screens (the menu, the settings, the splash and about screens) reach nothing of
# the exercise frame: in app/ only the navigator, which builds the exercises' context, does.
set(CONOSCONO_CORNICE navigatore)

cmake_policy(SET CMP0057 NEW)

set(errori "")
list(LENGTH STRATI quanti)
math(EXPR ultimo "${quanti} - 1")
foreach(i RANGE ${ultimo})
    list(GET STRATI ${i} strato)
    file(GLOB_RECURSE sorgenti "${RADICE}/${strato}/*.h" "${RADICE}/${strato}/*.cpp")
    foreach(sorgente ${sorgenti})
        file(STRINGS "${sorgente}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        file(RELATIVE_PATH relativo "${RADICE}" "${sorgente}")
        foreach(riga ${righe})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" incluso "${riga}")
            string(REGEX MATCH "^[^/]+" cartella "${incluso}")
            list(FIND STRATI "${cartella}" j)
            if(j GREATER i)
                string(APPEND errori "  ${relativo} includes ${incluso}: ${cartella}/ lies above ${strato}/\n")
            endif()
            if(incluso IN_LIST VIETATI_${strato})
                string(APPEND errori "  ${relativo} includes ${incluso}, which ${strato}/ must not know\n")
            endif()
            if(strato STREQUAL "app" AND cartella STREQUAL "frame")
                get_filename_component(nome "${sorgente}" NAME_WE)
                if(NOT nome IN_LIST CONOSCONO_CORNICE)
                    string(APPEND errori "  ${relativo} includes ${incluso}: a shell screen "
                                         "knows nothing of the exercise frame\n")
                endif()
            endif()
            # A screen asks for another by a signal, which the navigator connects when it creates
            # the screen: only the navigator and start-up know the navigator.
            if(incluso STREQUAL "app/navigatore.h" OR
               (strato STREQUAL "app" AND incluso STREQUAL "navigatore.h"))
                get_filename_component(nome "${sorgente}" NAME_WE)
                if(NOT nome IN_LIST CONOSCONO_NAVIGATORE)
                    string(APPEND errori "  ${relativo} includes the navigator: a screen asks "
                                         "for another by a signal\n")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(errori)
    message(FATAL_ERROR "Includes that break the layers:\n${errori}")
endif()
message(STATUS "The layers hold: ${STRATI}")
