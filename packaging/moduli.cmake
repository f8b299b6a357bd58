# lessivo_modulo(NAME sources...): a part of the program loaded at its first use (see
# platform/moduli.h), built as a Qt plugin into the program folder's "moduli" and installed there.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/percorsi.cmake)

function(lessivo_modulo nome)
    add_library(${nome} MODULE ${ARGN})
    target_include_directories(${nome} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${nome} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${LESSIVO_CARTELLA_PROGRAMMA}/moduli)
    # Read, not run: as the system's own Qt plugins are installed.
    install(TARGETS ${nome} LIBRARY DESTINATION ${LESSIVO_INSTALLA_PROGRAMMA}/moduli
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()
