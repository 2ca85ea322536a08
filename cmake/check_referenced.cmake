# cmake -DOBJECTS=objects.txt -DEXPORTS=dir -DNM=nm -DAWK=awk -DALLOW=allow.txt -P check_referenced.cmake
#
# Fails when an exported function (a name in one of the EXPORTS/*.names lists
# that gen_exports.cmake writes from the public headers) is referenced by no
# object in OBJECTS (one path a line: the objects of every test program, fuzz
# replay program and test helper). A reference is an undefined symbol of an
# object: a call or a taken address. The tests reach the libraries no other
# way (the core spy looks up by name only the zylcore functions it defines
# itself, and the tests call those directly), so a name that no object
# references is run by no test.
#
# Names listed in ALLOW (one a line, # starts a comment) may stay
# unreferenced, but a listed name that a test references, or that no library
# exports, fails too: the list holds exactly the names still waiting for a
# test.

# Every undefined symbol that is not a C++ one (exports are extern "C"), once.
execute_process(COMMAND ${NM} -u --format=just-symbols @${OBJECTS}
    COMMAND ${AWK} "!/^_Z/ && !seen[$0]++"
    OUTPUT_VARIABLE out RESULTS_VARIABLE rcs)
if(NOT rcs STREQUAL "0;0")
    message(FATAL_ERROR "nm or awk failed on the objects listed in ${OBJECTS}")
endif()
string(REPLACE "\n" ";" refs "${out}")
foreach(r IN LISTS refs)
    set(ref_${r} 1)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/read_list.cmake)
zyl_read_list(${ALLOW} allowed)
foreach(a IN LISTS allowed)
    set(allow_${a} 1)
endforeach()

file(GLOB names_files ${EXPORTS}/*.names)
if(NOT names_files)
    message(FATAL_ERROR "no export lists in ${EXPORTS}")
endif()
set(report)
set(total 0)
set(waiting 0)
foreach(f IN LISTS names_files)
    get_filename_component(lib ${f} NAME_WE)
    file(STRINGS ${f} names)
    set(missing)
    foreach(n IN LISTS names)
        set(exported_${n} 1)
        math(EXPR total "${total} + 1")
        if(NOT DEFINED ref_${n})
            if(DEFINED allow_${n})
                math(EXPR waiting "${waiting} + 1")
            else()
                list(APPEND missing ${n})
            endif()
        endif()
    endforeach()
    if(missing)
        list(LENGTH missing c)
        list(JOIN missing "\n  " m)
        string(APPEND report "${lib}: ${c} exports that no test references:\n  ${m}\n")
    endif()
endforeach()

set(stale)
foreach(a IN LISTS allowed)
    if(DEFINED ref_${a} OR NOT DEFINED exported_${a})
        list(APPEND stale ${a})
    endif()
endforeach()
if(stale)
    list(JOIN stale "\n  " s)
    string(APPEND report "${ALLOW} lists names that a test references or that no library exports "
        "(take them out):\n  ${s}\n")
endif()

if(report)
    message(FATAL_ERROR "${report}")
endif()
math(EXPR referenced "${total} - ${waiting}")
message(STATUS "${total} exports: ${referenced} referenced by a test, ${waiting} listed in ${ALLOW} waiting for one")
