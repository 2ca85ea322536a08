# Installation: the eight shared libraries, the public headers, one
# pkg-config file per library and a CMake package with imported targets
# zyl::signal, zyl::vmath, ... (find_package(zyl CONFIG COMPONENTS ...)).
include(CMakePackageConfigHelpers)

get_property(zyl_installed GLOBAL PROPERTY ZYL_INSTALLED_LIBRARIES)
install(TARGETS ${zyl_installed} EXPORT zylTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES
    include/zylbase.h include/zylsignal.h include/zylvmath.h include/zylimage.h
    include/zylcolor.h include/zylvision.h include/zylcompress.h include/zylembed.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(zyl_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zyl)
install(EXPORT zylTargets NAMESPACE zyl:: DESTINATION ${zyl_cmake_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/install/zylConfig.cmake.in
    ${CMAKE_BINARY_DIR}/install/zylConfig.cmake
    INSTALL_DESTINATION ${zyl_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/install/zylConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/install/zylConfig.cmake
              ${CMAKE_BINARY_DIR}/install/zylConfigVersion.cmake
    DESTINATION ${zyl_cmake_dir})

# pkg-config files find the prefix from their own place, so the tree can be
# installed with any --prefix and moved afterwards.
set(zyl_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(zyl_pc_up "\${pcfiledir}")
string(REPLACE "/" ";" zyl_pc_parts "${zyl_pc_dir}")
foreach(part IN LISTS zyl_pc_parts)
    string(APPEND zyl_pc_up "/..")
endforeach()
set(zyl_pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(zyl_pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")

set(zyl_desc_zylcore "core of the zyl libraries: aligned allocation, cache sizes, processor features")
set(zyl_desc_zylsignal "zyl signal and vector functions")
set(zyl_desc_zylvmath "zyl vector math")
set(zyl_desc_zylimage "zyl image and volume processing")
set(zyl_desc_zylcolor "zyl colour conversion")
set(zyl_desc_zylvision "zyl computer vision")
set(zyl_desc_zylcompress "zyl data compression and checksums")
set(zyl_desc_zylembed "zyl cyclic redundancy checks")
foreach(lib IN LISTS zyl_installed)
    set(zyl_pc_name ${lib})
    set(zyl_pc_desc "${zyl_desc_${lib}}")
    get_target_property(deps ${lib} LINK_LIBRARIES)
    if(lib STREQUAL "zylcore" OR NOT "zylcore" IN_LIST deps)
        set(zyl_pc_requires "")
    else()
        set(zyl_pc_requires "Requires.private: zylcore")
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/install/zyl.pc.in ${CMAKE_BINARY_DIR}/install/${lib}.pc @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/install/${lib}.pc DESTINATION ${zyl_pc_dir})
endforeach()
