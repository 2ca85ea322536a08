# Helpers that assemble the libraries from domain code.

set(ZYL_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
set(ZYL_EXPORTS_DIR ${CMAKE_BINARY_DIR}/exports)
set(ZYL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
include(GNUInstallDirs)

# The build number the version records carry beside the project version.
set(ZYL_BUILD_HEX a7ad6ebc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zyl_version.h.in ${ZYL_GENERATED_DIR}/zyl_version.h @ONLY)

# Shared libraries are named by the project version (libzylsignal.so.MAJOR
# and the full version) and find zylcore beside them once installed.
function(zyl_shared_library_properties target export_name)
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${export_name}
        INSTALL_RPATH "$ORIGIN")
    set_property(GLOBAL APPEND PROPERTY ZYL_INSTALLED_LIBRARIES ${target})
endfunction()

# Library-code flags and include paths: public headers from include/, internal
# headers by their path from the repository root ("signal/memory/memory.h").
function(zyl_library_flags target)
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:CXX>:${ZYL_LIB_CXX_FLAGS}>)
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${ZYL_ROOT}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE ${ZYL_ROOT} ${ZYL_GENERATED_DIR})
endfunction()

# A domain: every .cpp below its directory, as one static PIC library.
function(zyl_add_domain name dir)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ZYL_ROOT}/${dir}/*.cpp)
    if(srcs)
        add_library(${name} STATIC ${srcs})
        zyl_library_flags(${name})
        if(name IN_LIST ZYL_SAN_KERNEL_DOMAINS)
            target_compile_options(${name} PRIVATE ${ZYL_SAN_KERNEL_FLAGS})
        endif()
        if(name IN_LIST ZYL_SAN_OG_DOMAINS)
            target_compile_options(${name} PRIVATE -Og)
        endif()
    endif()
endfunction()

# Generates the linker version script and the name list of a library from its
# public header: every declaration that begins with MACRO is exported, and
# nothing else.
function(zyl_export_map target header macro)
    set(map ${ZYL_EXPORTS_DIR}/${target}.map)
    set(names ${ZYL_EXPORTS_DIR}/${target}.names)
    add_custom_command(
        OUTPUT ${map} ${names}
        COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DMACRO=${macro}
                -DMAP=${map} -DNAMES=${names}
                -P ${ZYL_ROOT}/cmake/gen_exports.cmake
        DEPENDS ${header} ${ZYL_ROOT}/cmake/gen_exports.cmake
        COMMENT "Export list of ${target}"
        VERBATIM)
    add_custom_target(${target}_exports DEPENDS ${map} ${names})
    add_dependencies(${target} ${target}_exports)
    target_link_options(${target} PRIVATE
        -Wl,--version-script=${map} -Wl,--no-undefined -Wl,-z,defs)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
    set_property(TARGET ${target} PROPERTY ZYL_EXPORT_NAMES ${names})
    set_property(GLOBAL APPEND PROPERTY ZYL_SHARED_LIBRARIES ${target})
endfunction()

# zyl_add_shared_library(name HEADER h MACRO m OWN domains... USES domains... [CORE])
function(zyl_add_shared_library name)
    cmake_parse_arguments(A "CORE" "HEADER;MACRO" "OWN;USES" ${ARGN})
    add_library(${name} SHARED ${ZYL_ROOT}/cmake/empty.cpp)
    zyl_library_flags(${name})
    set(items)
    foreach(d IN LISTS A_OWN)
        if(TARGET ${d})
            list(APPEND items "-Wl,--whole-archive" ${d} "-Wl,--no-whole-archive")
        endif()
    endforeach()
    set(uses)
    foreach(d IN LISTS A_USES)
        if(TARGET ${d})
            list(APPEND uses ${d})
        endif()
    endforeach()
    if(uses)
        # Shared domain code may call across domains in both directions.
        list(APPEND items "-Wl,--start-group" ${uses} "-Wl,--end-group")
    endif()
    target_link_libraries(${name} PRIVATE ${items})
    # Programs that link a library's code statically (the fuzz targets) find
    # its domains here.
    set_property(TARGET ${name} PROPERTY ZYL_DOMAINS ${A_OWN} ${A_USES})
    set_property(TARGET ${name} PROPERTY ZYL_OWN_DOMAINS ${A_OWN})
    if(A_CORE)
        # Public: the shared header declares zylcore's functions too.
        target_link_libraries(${name} PUBLIC zylcore)
    endif()
    string(REGEX REPLACE "^zyl" "" export_name ${name})
    zyl_shared_library_properties(${name} ${export_name})
    zyl_export_map(${name} ${ZYL_ROOT}/include/${A_HEADER} ${A_MACRO})
endfunction()
