# cmake -DHEADER=h -DMACRO=M -DMAP=out.map -DNAMES=out.names -P gen_exports.cmake
#
# Reads a public header and writes the GNU ld version script that exports
# exactly the functions declared with MACRO, and the same names one per line.
# A declaration is "MACRO <return type> name(": the name is the identifier
# right before the first parenthesis.

file(READ ${HEADER} text)
# Drop comments so that commented-out declarations do not count.
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
# The macro's own definition line is not a declaration.
string(REGEX REPLACE "#[ \t]*define[ \t]+${MACRO}[^\n]*" "" text "${text}")

string(REGEX MATCHALL "${MACRO}[^;(]*\\(" decls "${text}")
set(names)
foreach(d IN LISTS decls)
    string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)[ \t\r\n]*\\($" m "${d}")
    list(APPEND names ${CMAKE_MATCH_1})
endforeach()
list(LENGTH names count)
list(REMOVE_DUPLICATES names)
list(LENGTH names unique)
if(NOT count EQUAL unique)
    message(FATAL_ERROR "${HEADER}: a function is declared twice")
endif()
list(SORT names)

set(map "{\n  global:\n")
foreach(n IN LISTS names)
    string(APPEND map "    ${n};\n")
endforeach()
string(APPEND map "  local:\n    *;\n};\n")
list(JOIN names "\n" plain)

file(WRITE ${MAP} "${map}")
file(WRITE ${NAMES} "${plain}\n")
