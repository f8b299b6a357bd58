# The list editors: the editing model on its own, then the screens.
lessivo_test(editors modelloeditor lessivo_editors_core)
lessivo_test(editors form9 lessivo_editors)
lessivo_test(editors form10 lessivo_editors)
# The spelling and the check of a whole list, with the PC's Italian dictionary; also over the
# shipped lists.
lessivo_test_dati(editors controllolista lessivo_editors_core)
lessivo_test(editors editoritaliano lessivo_editors)
