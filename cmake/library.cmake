# The library as C and C++ libraries are installed: the shared one with
# its SONAME and the static one, the header, a CMake package with a
# version file, a pkg-config file and the manual page of section 3.
#
# Twice, in two layouts. A user's install, into the prefix given at
# install time, has its libraries in CMAKE_INSTALL_LIBDIR (PREFIX/lib):
# the shared library in the component library, the rest in development.
# Debian's packages have them in the folder of their machine's triplet
# under /usr/lib, as Debian's multiarch libraries are, where pkg-config and
# CMake find them when cross-compiling too: in components of their own,
# debian-library and debian-development, which only the packages take
# (cmake/packages.cmake).
include(CMakePackageConfigHelpers)
write_basic_package_version_file(cmake/doubling-chain-config-version.cmake
  COMPATIBILITY SameMajorVersion)
configure_package_config_file(cmake/doubling-chain-config.cmake.in
  cmake/doubling-chain-config.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/doubling-chain)
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(debian_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(debian_libdir lib)
endif()

# doubling_chain_install_library(PREFIX LIBDIR PC_PREFIX
# [EXCLUDE_FROM_ALL]): the library's files in LIBDIR, in the components
# PREFIXlibrary and PREFIXdevelopment; the pkg-config file,
# cmake/PREFIXdoubling-chain.pc, says PC_PREFIX and LIBDIR.
function(doubling_chain_install_library prefix libdir pc_prefix)
  set(library ${prefix}library)
  set(development ${prefix}development)
  set(exclude ${ARGN})
  install(TARGETS doubling-chain-shared doubling-chain-static
    EXPORT ${prefix}doubling-chain-targets
    LIBRARY DESTINATION ${libdir} COMPONENT ${library}
      NAMELINK_COMPONENT ${development} ${exclude}
    ARCHIVE DESTINATION ${libdir} COMPONENT ${development} ${exclude})
  install(FILES ${PROJECT_SOURCE_DIR}/include/doubling-chain/doubling-chain.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/doubling-chain
    COMPONENT ${development} ${exclude})
  install(FILES ${library_page}
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT ${development} ${exclude})
  set(package_dir ${libdir}/cmake/doubling-chain)
  install(EXPORT ${prefix}doubling-chain-targets NAMESPACE doubling-chain::
    FILE doubling-chain-targets.cmake DESTINATION ${package_dir}
    COMPONENT ${development} ${exclude})
  install(FILES ${PROJECT_BINARY_DIR}/cmake/doubling-chain-config.cmake
    ${PROJECT_BINARY_DIR}/cmake/doubling-chain-config-version.cmake
    DESTINATION ${package_dir} COMPONENT ${development} ${exclude})
  set(CMAKE_INSTALL_LIBDIR ${libdir})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/doubling-chain.pc.in
    cmake/${prefix}doubling-chain.pc @ONLY)
endfunction()

# A user's: the prefix is found from where the file stands, as many
# folders up as PREFIX/lib/pkgconfig is deep, so that the file holds in any
# prefix the install is given and wherever the tarball is unpacked.
file(RELATIVE_PATH up /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" up "${up}")
doubling_chain_install_library("" ${CMAKE_INSTALL_LIBDIR} "\${pcfiledir}/${up}")
install(FILES ${PROJECT_BINARY_DIR}/cmake/doubling-chain.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

# Debian's, in /usr.
doubling_chain_install_library(debian- ${debian_libdir} /usr EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_BINARY_DIR}/cmake/debian-doubling-chain.pc
  DESTINATION ${debian_libdir}/pkgconfig RENAME doubling-chain.pc
  COMPONENT debian-development EXCLUDE_FROM_ALL)
