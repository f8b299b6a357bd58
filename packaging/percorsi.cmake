# Where the installed program lives, shared by the install rules of the program, of its data and
# of the package.
include_guard(GLOBAL)

# The program folder, relative to the install prefix: the executable with suoni/ and vorbel.pdf.
set(LESSIVO_INSTALLA_PROGRAMMA lib/lessivo CACHE STRING
    "Program folder of the installed program, relative to the install prefix")
# The list folders are written by the teachers' list editors, so they live under /var, where
# variable data belongs; the program folder reaches them through its testivorbel link.
set(LESSIVO_INSTALLA_LISTE /var/lib/lessivo/testivorbel CACHE PATH
    "Folder of the list folders of the installed program (absolute)")
