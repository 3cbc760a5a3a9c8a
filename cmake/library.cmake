# The library as C and C++ libraries are installed: the shared one with
# its SONAME and the static one, the header, a CMake package with a
# version file, and a pkg-config file.
include(CMakePackageConfigHelpers)
install(TARGETS doubling-chain-shared doubling-chain-static
  EXPORT doubling-chain-targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES include/doubling-chain/doubling-chain.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/doubling-chain)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/doubling-chain)
install(EXPORT doubling-chain-targets NAMESPACE doubling-chain::
  DESTINATION ${package_dir})
configure_package_config_file(cmake/doubling-chain-config.cmake.in
  cmake/doubling-chain-config.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(cmake/doubling-chain-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cmake/doubling-chain-config.cmake
  ${PROJECT_BINARY_DIR}/cmake/doubling-chain-config-version.cmake
  DESTINATION ${package_dir})
# The prefix is the one the build was configured for; an install given
# another with --prefix writes the file again for it.
configure_file(cmake/doubling-chain.pc.in cmake/doubling-chain.pc @ONLY)
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  file(READ \"${PROJECT_BINARY_DIR}/cmake/doubling-chain.pc\" pc)
  string(REGEX REPLACE \"^prefix=[^\\n]*\" \"prefix=\${prefix}\" pc \"\${pc}\")
  file(WRITE \"${PROJECT_BINARY_DIR}/cmake/installed.pc\" \"\${pc}\")")
install(FILES ${PROJECT_BINARY_DIR}/cmake/installed.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig RENAME doubling-chain.pc)
