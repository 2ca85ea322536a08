# cmake -DLIB=lib.so -DOBJDUMP=objdump -DAWK=awk -DALLOW=allow.txt -P check_fused.cmake
#
# GCC 12 forms fused multiply-add/subtract instructions with alternating
# signs (vfmaddsub, vfmsubadd) from interleaved complex arithmetic even under
# -ffp-contract=off, which changes results. Fails when a function of the
# library (or of a test program that compiles library kernels in) holds one
# and is not listed in ALLOW (one regular expression per line, matched
# against the function's symbol; # starts a comment), where such an
# instruction comes from an intended std::fma or intrinsic.

# awk keeps, for each such instruction, the header of the function it is in
# ("0000000000001234 <symbol>:"): the whole listing of a sanitized library
# has millions of lines, too many for this script to walk in good time.
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIB}
    COMMAND ${AWK} "/^[0-9a-f]+ </ { f = $0 } /vfmaddsub|vfmsubadd/ { print f }"
    OUTPUT_VARIABLE out RESULTS_VARIABLE rcs)
if(NOT rcs STREQUAL "0;0")
    message(FATAL_ERROR "objdump or awk failed on ${LIB}")
endif()
string(REPLACE ";" "\\;" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(found)
foreach(l IN LISTS lines)
    if(l MATCHES "^[0-9a-f]+ <([^>]+)>:$")
        list(APPEND found "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(found)
    list(REMOVE_DUPLICATES found)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/read_list.cmake)
zyl_read_list(${ALLOW} allowed)

set(bad)
foreach(f IN LISTS found)
    set(ok FALSE)
    foreach(a IN LISTS allowed)
        if(f MATCHES "${a}")
            set(ok TRUE)
        endif()
    endforeach()
    if(NOT ok)
        list(APPEND bad "${f}")
    endif()
endforeach()
if(bad)
    list(JOIN bad "\n  " b)
    message(FATAL_ERROR "${LIB}: fused alternating add/subtract the source does not ask for in:\n  ${b}\n"
        "Write the loop so that the compiler cannot pair a product with an alternating sum "
        "(intrinsics, or separate real and imaginary passes), or list the function in ${ALLOW} "
        "if the fusion is intended.")
endif()
message(STATUS "${LIB}: no unintended fused alternating add/subtract")
