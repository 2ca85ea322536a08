# cmake -DLIB=lib.so -DNAMES=lib.names -DNM=nm -P check_exports.cmake
#
# Fails unless the library's dynamic symbol table defines exactly the names its
# header declares: nothing missing, nothing extra.

execute_process(COMMAND ${NM} -D --defined-only ${LIB}
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(have)
foreach(l IN LISTS lines)
    if(l MATCHES "^[0-9a-fA-F]* +[A-Za-z] +([^ @]+)")
        list(APPEND have ${CMAKE_MATCH_1})
    endif()
endforeach()

file(STRINGS ${NAMES} want)
list(FILTER want EXCLUDE REGEX "^$")

set(missing ${want})
list(REMOVE_ITEM missing ${have})
set(extra ${have})
if(want)
    list(REMOVE_ITEM extra ${want})
endif()

list(LENGTH want nwant)
if(missing OR extra)
    list(JOIN missing "\n  " m)
    list(JOIN extra "\n  " e)
    message(FATAL_ERROR "${LIB}: export list differs from its header\n"
        "declared but not exported:\n  ${m}\nexported but not declared:\n  ${e}")
endif()
message(STATUS "${LIB}: ${nwant} exports, as declared")
