# zyl_read_list(FILE VAR): the entries of a list file the checks read (one a
# line, # starts a comment, blank lines skipped) into VAR; none when FILE is
# missing.
function(zyl_read_list file var)
    set(entries)
    if(EXISTS ${file})
        file(STRINGS ${file} lines)
        foreach(a IN LISTS lines)
            string(REGEX REPLACE "#.*" "" a "${a}")
            string(STRIP "${a}" a)
            if(a)
                list(APPEND entries "${a}")
            endif()
        endforeach()
    endif()
    set(${var} "${entries}" PARENT_SCOPE)
endfunction()
