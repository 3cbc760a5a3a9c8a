# "cmake --build build --target package" makes a tarball of a user's
# install, named for its machine, and Debian's packages, split as Debian
# splits a library:
#
#   doubling-chain           the programs, their pages and documents
#   libdoubling-chain1       the shared library, libdoubling-chain.so.1
#   libdoubling-chain-dev    what a program is built with: the header, the
#                            .so link, the static library, the CMake
#                            package, the pkg-config file, doubling-chain(3)
#   python3-doubling-chain   the Python module, where it is built
#
# Included last, as CPack takes the components there are when it is.

# A user's install is made of these components, in this order; the tests
# install each by name, from the list in build/components.
set(user_components programs library development)
# Each package is a group of components: its files, and the ones Debian
# wants in /usr/share/doc/PACKAGE, its copyright file and changelog, in
# PACKAGE-documents, which a user's install leaves out.
set(packages doubling-chain libdoubling-chain1 libdoubling-chain-dev)
set(doubling-chain_components programs)
set(libdoubling-chain1_components debian-library libdoubling-chain1-documents)
set(libdoubling-chain-dev_components debian-development
  libdoubling-chain-dev-documents)
if(TARGET doubling-chain-python)
  list(APPEND user_components python)
  list(APPEND packages python3-doubling-chain)
  set(python3-doubling-chain_components python python3-doubling-chain-documents)
endif()
list(JOIN user_components "\n" listed)
file(WRITE ${PROJECT_BINARY_DIR}/components "${listed}\n")

# The documents of the packages but the programs', which has them in its
# own component: the same copyright file and changelog.
set(package_documents ${doc_files})
list(FILTER package_documents EXCLUDE REGEX "/LICENSE$")
foreach(package ${packages})
  if(NOT package STREQUAL doubling-chain)
    install(FILES ${package_documents}
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
      COMPONENT ${package}-documents EXCLUDE_FROM_ALL)
  endif()
endforeach()

# Every component is a user's or a package's, and each package's is one
# there is: a rule added in a component of its own is not left out of
# both.
get_cmake_property(components COMPONENTS)
set(packaged)
foreach(package ${packages})
  list(APPEND packaged ${${package}_components})
endforeach()
foreach(component ${components})
  if(NOT component IN_LIST user_components AND NOT component IN_LIST packaged)
    message(FATAL_ERROR "the component ${component} is in no package and "
      "not in a user's install (cmake/packages.cmake)")
  endif()
endforeach()
foreach(component ${user_components} ${packaged})
  if(NOT component IN_LIST components)
    message(FATAL_ERROR "no install rule has the component ${component}")
  endif()
endforeach()

set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# CPack installs into a staging folder. Where it installs every component
# at once, it writes that folder's list over build/install_manifest.txt,
# the list that the removal of a user's own install reads; it installs
# the packages' components each by name, which lists each in
# install_manifest_NAME.txt instead.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${packaged})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE doubling-chain)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each package's Section, Depends and description, whose first line is
# its summary. Debian wants the lines of the long description within 80
# columns.
set(about_library
"libdoubling-chain makes the graphs that doubling-chain writes, the weighted
doubling chain on the vertices 1 to n of a given second, or a part of it,
as text or as numbers in memory, on every CPU, and checks a graph and
finds its second, as doubling-chain-seed does.")
set(CPACK_DEBIAN_DOUBLING-CHAIN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_DOUBLING-CHAIN_DESCRIPTION
"generator of weighted doubling-chain graphs, and a tool that tells their second
doubling-chain writes the edge list of the doubling chain on the vertices
1 to n, each vertex joined to the ones 1, 2, 4, 8, ... places further on,
one line per edge with a pseudo-random weight from 1 to 999, as input data
for programs that read weighted graphs. It streams gigabytes in constant
memory.
doubling-chain-seed tells which second's run wrote a graph, checks every
byte of it, checks sets of graphs against a list, and makes the graph of a
given second again.")

# libdoubling-chain1's Depends are its shared library's, which
# cmake/cpack-options.cmake works out; its control files hold the
# ldconfig trigger and the shlibs file, as Debian's library packages have
# them.
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN1_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN1_PACKAGE_SHLIBDEPS OFF)
file(WRITE ${PROJECT_BINARY_DIR}/debian/libdoubling-chain1/shlibs
  "libdoubling-chain ${PROJECT_VERSION_MAJOR} libdoubling-chain1 (>= ${PROJECT_VERSION})\n")
file(WRITE ${PROJECT_BINARY_DIR}/debian/libdoubling-chain1/triggers
  "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN1_PACKAGE_CONTROL_EXTRA
  ${PROJECT_BINARY_DIR}/debian/libdoubling-chain1/shlibs
  ${PROJECT_BINARY_DIR}/debian/libdoubling-chain1/triggers)
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN1_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN1_DESCRIPTION
"library that makes and checks doubling-chain graphs - shared library
${about_library}
This package holds the shared library, libdoubling-chain.so.1.")

set(CPACK_DEBIAN_LIBDOUBLING-CHAIN-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN-DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN-DEV_PACKAGE_DEPENDS
  "libdoubling-chain1 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_LIBDOUBLING-CHAIN-DEV_DESCRIPTION
"library that makes and checks doubling-chain graphs - development files
${about_library}
This package holds what a program is built with: the header
<doubling-chain/doubling-chain.h>, the static library, a CMake package,
a pkg-config file and the manual page doubling-chain(3).")

if(TARGET doubling-chain-python)
  # For the python3 that the module was built for, its version alone.
  execute_process(COMMAND ${Python_EXECUTABLE} -c
      "import sys; print('%d.%d' % sys.version_info[:2])"
    OUTPUT_VARIABLE python_version OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\1" major ${python_version})
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" minor ${python_version})
  math(EXPR next "${minor} + 1")
  set(CPACK_DEBIAN_PYTHON3-DOUBLING-CHAIN_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON3-DOUBLING-CHAIN_PACKAGE_DEPENDS
    "python3 (>= ${python_version}~), python3 (<< ${major}.${next}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON3-DOUBLING-CHAIN_PACKAGE_SUGGESTS
    "python3-scipy, python3-networkx")
  set(CPACK_DEBIAN_PYTHON3-DOUBLING-CHAIN_DESCRIPTION
"library that makes and checks doubling-chain graphs - Python 3 module
${about_library}
This package holds the module doubling_chain for Python 3, whose edges()
fills NumPy arrays; to_scipy() and to_networkx() make a graph of SciPy
and of NetworkX, where they are installed.")
endif()

foreach(package ${packages})
  string(TOUPPER ${package} name)
  set(CPACK_DEBIAN_${name}_PACKAGE_NAME ${package})
endforeach()
# The tarball holds a user's install, component by component, so that
# build/install_manifest.txt stays as it was here too.
set(tarball_projects)
foreach(component ${user_components})
  list(APPEND tarball_projects
    ${CMAKE_BINARY_DIR} ${CMAKE_PROJECT_NAME} ${component} /)
endforeach()
# cpack reads this file for each of its generators.
configure_file(cmake/cpack-options.cmake.in cmake/cpack-options.cmake.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/cmake/cpack-options.cmake
  INPUT ${PROJECT_BINARY_DIR}/cmake/cpack-options.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cmake/cpack-options.cmake)

include(CPack)
foreach(package ${packages})
  cpack_add_component_group(${package})
  foreach(component ${${package}_components})
    cpack_add_component(${component} GROUP ${package})
  endforeach()
endforeach()
