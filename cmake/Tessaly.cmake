# Build helpers shared by every package of the tree.
#
# Layout of the build tree (and of an installation under a prefix):
#   bin/       programs and test programs
#   lib/       shared libraries (linked)
#   plugins/   plug-in modules (loaded by name at run time, never linked)
# Programs find both through an $ORIGIN-relative run path, so the tree can be moved.

set(TESSALY_BIN_DIR    ${CMAKE_BINARY_DIR}/bin)
set(TESSALY_LIB_DIR    ${CMAKE_BINARY_DIR}/lib)
set(TESSALY_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TESSALY_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TESSALY_LIB_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/archive)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_SKIP_BUILD_RPATH OFF)

# Every target compiles with -Wall -Wextra, and a warning is an error
# (TESSALY_WERROR, on unless turned off; CI builds with it): the build stays
# free of warnings. The warnings the tree keeps off are named here and
# nowhere else (Tessaly.Layers.Test holds that), each for its reason:
#   -Wno-unused-parameter: an override keeps its interface's parameters,
#     read or not, and so does a callback its caller's signature.
#   -Wno-subobject-linkage: in unity batches only (below).
# The screens' targets compile with -Werror whatever the option says: the
# compiler's warnings on #import and #include_next are part of what keeps
# them from the running side (_tessaly_common).
option(TESSALY_WERROR "Compile with warnings as errors" ON)
set(TESSALY_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(TESSALY_WERROR)
  list(APPEND TESSALY_WARNINGS -Werror)
endif()
# GCC 12 removes live virtual calls through a virtual base (it turns them into
# unreachable code) when it devirtualizes; our interfaces inherit virtually,
# so devirtualization stays off. A test in fw_base pins the pattern.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-devirtualize)
endif()
# The tree links about four hundred programs, libraries and plug-ins; lld in
# one thread links each for a fraction of the processor time the default
# linker takes (the build runs many links side by side, so threads within one
# buy nothing). Without lld the default linker serves.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld;-Wl,--threads=1" TESSALY_HAVE_LLD)
if(TESSALY_HAVE_LLD)
  add_link_options(-fuse-ld=lld -Wl,--threads=1)
endif()
# Source paths in assertion messages are relative to the source tree.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

# Headers every target compiles against, precompiled once for the whole tree:
# every target reuses the one header of tessaly_pch. Every target compiles
# position-independent code (programs too), and GCC accepts a precompiled
# header across targets whose visibility and defines differ, so one suffices.
option(TESSALY_USE_PCH "Precompile the common headers once for all targets" ON)
# A target's sources are compiled a batch at a time, each batch as one source
# (a unity build): the precompiled header is loaded and the common templates
# are instantiated once a batch instead of once a file, which takes most of
# the cost of a clean build away. So no two sources of one target may define
# the same name in an anonymous namespace (or the same inline function);
# TESSALY_UNITY=OFF builds file by file.
option(TESSALY_UNITY "Compile each target's sources in batches" ON)
# GCC warns of a header's class that uses a type of an anonymous namespace,
# which two files including the header would define apart. A batch includes
# its sources, so a source's own class over its own helpers is taken for a
# header's, which no other file includes: the warning is off for batches.
if(TESSALY_UNITY)
  list(APPEND TESSALY_WARNINGS -Wno-subobject-linkage)
endif()
set(TESSALY_UNITY_BATCH 8 CACHE STRING "Sources compiled together in a unity build")
set(TESSALY_PCH_HEADERS
  <memory> <vector> <string> <map> <unordered_map> <functional> <optional>
  <QtCore/QString> <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QStringList>)
if(TESSALY_USE_PCH)
  file(WRITE ${CMAKE_BINARY_DIR}/tessaly_pch.cpp "// The common precompiled header of the tree.\n")
  add_library(tessaly_pch OBJECT ${CMAKE_BINARY_DIR}/tessaly_pch.cpp)
  target_link_libraries(tessaly_pch PRIVATE Qt6::Core)
  target_compile_options(tessaly_pch PRIVATE ${TESSALY_WARNINGS})
  target_precompile_headers(tessaly_pch PRIVATE ${TESSALY_PCH_HEADERS})
endif()

# The test programs compile at their own optimisation against GoogleTest, so
# they share a second precompiled header of their own: the common headers and
# the test framework's, built once for all of them instead of GoogleTest being
# parsed again in every batch of every test program. Made by
# tessaly_add_test_pch() once GoogleTest is found.
function(tessaly_add_test_pch)
  if(NOT TESSALY_USE_PCH OR NOT TESSALY_BUILD_TESTS)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/tessaly_test_pch.cpp "// The precompiled header of the test programs.\n")
  add_library(tessaly_test_pch OBJECT ${CMAKE_BINARY_DIR}/tessaly_test_pch.cpp)
  target_link_libraries(tessaly_test_pch PRIVATE Qt6::Core GTest::gtest GTest::gmock)
  target_compile_options(tessaly_test_pch PRIVATE ${TESSALY_WARNINGS} ${TESSALY_TEST_OPTIMISATION})
  target_precompile_headers(tessaly_test_pch PRIVATE ${TESSALY_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# The code under test keeps its own optimisation; the test programs
# themselves are mostly assertion templates that run once, and their time is
# spent in the code under test: unoptimised they compile in about a fifth less
# processor time than at -O1 (and in less than half that of -O2).
set(TESSALY_TEST_OPTIMISATION $<$<CONFIG:Release>:-O0>)

# The screens' targets (the packages of src/ui, their tests and fixtures
# aside) compile without the running side of the database on their include
# path: a library they link keeps its headers that run statements, hold
# transactions or take locks (a connection, a row lock, a server module's
# rules), and those that hand out the company's connection, in its running/
# folder, which every other target that links the library finds and a
# screen's does not, however an include of one is spelt. A screen asks its
# module's tier for what it needs by meaning, handing it the broker.
function(_tessaly_mark_screens target)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^src/ui(/|$)" AND NOT rel MATCHES "(^|/)(tests|testing)(/|$)")
    set_target_properties(${target} PROPERTIES TESSALY_SCREENS ON)
  endif()
endfunction()

# A library's running/ folder, for its own sources and the targets that
# link it, screens' targets apart.
function(_tessaly_running_side target scope)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/running)
    target_include_directories(${target} ${scope}
      $<$<NOT:$<BOOL:$<TARGET_PROPERTY:TESSALY_SCREENS>>>:${CMAKE_CURRENT_SOURCE_DIR}/running>)
  endif()
endfunction()

# Options every target of the tree shares.
function(_tessaly_common target)
  target_compile_options(${target} PRIVATE ${TESSALY_WARNINGS} $<$<BOOL:$<TARGET_PROPERTY:TESSALY_SCREENS>>:-Werror>)
  _tessaly_mark_screens(${target})
  if(TESSALY_USE_PCH)
    target_precompile_headers(${target} REUSE_FROM tessaly_pch)
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF
    UNITY_BUILD ${TESSALY_UNITY} UNITY_BUILD_BATCH_SIZE ${TESSALY_UNITY_BATCH})
endfunction()

# A plug-in's units compiled once into an object library that the plug-in and
# its tests both take: tessaly_add_units(<name> SOURCES ... [LIBS ...]). Hidden
# visibility, as in the plug-in; the tree's precompiled header and unity
# batches like every other target.
function(tessaly_add_units name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${A_SOURCES})
  _tessaly_common(${name})
  target_compile_options(${name} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  _tessaly_running_side(${name} PUBLIC)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# A linked shared library: tessaly_add_library(<name> SOURCES ... [LIBS ...])
function(tessaly_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  _tessaly_common(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  _tessaly_running_side(${name} PUBLIC)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${TESSALY_LIB_DIR}
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
endfunction()

# A package's names: one <Unit>.Names.inc per list in the package's folder, a
# line a name (TESSALY_NAME(key, class ...)). The package's registration
# defines the line to register the name with its class, the program's name
# tables to take the name alone. tessaly_add_names(<package>) makes the
# interface target <package>.names that gives the folder to the program's
# tables (Tessaly.HostNames links it) and to a registration in a subfolder.
function(tessaly_add_names package)
  add_library(${package}.names INTERFACE)
  target_include_directories(${package}.names INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# A plug-in: a module loaded by absolute path from the plug-in directory.
# Its symbols are hidden so that the catalogs it carries stay private to it;
# only its plain extern "C" exports are visible.
# tessaly_add_plugin(<name> SOURCES ... [LIBS ...])
# Every plug-in is one of tessaly_plugins, which builds them all and names
# them (its property TESSALY_PLUGIN_NAMES).
add_custom_target(tessaly_plugins)
function(tessaly_add_plugin name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  add_dependencies(tessaly_plugins ${name})
  set_property(TARGET tessaly_plugins APPEND PROPERTY TESSALY_PLUGIN_NAMES ${name})
  _tessaly_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_compile_options(${name} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${TESSALY_PLUGIN_DIR}
    BUILD_RPATH "$ORIGIN/../lib"
    INSTALL_RPATH "$ORIGIN/../lib")
endfunction()

# A program: tessaly_add_program(<name> SOURCES ... [LIBS ...])
function(tessaly_add_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _tessaly_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  # Compiled like the libraries (-fPIC, not -fPIE) so the shared precompiled
  # header fits; the program is still linked position-independent.
  target_compile_options(${name} PRIVATE -fPIC)
  set_target_properties(${name} PROPERTIES
    POSITION_INDEPENDENT_CODE OFF
    RUNTIME_OUTPUT_DIRECTORY ${TESSALY_BIN_DIR}
    BUILD_RPATH "$ORIGIN/../lib"
    INSTALL_RPATH "$ORIGIN/../lib")
endfunction()

# A GoogleTest program registered with CTest.
# tessaly_add_test(<name> SOURCES ... [LIBS ...] [DEPENDS plugin ...] [EVERY_PLUGIN])
# EVERY_PLUGIN: a test whose company works out what a served company grants
# its users (a user's save, his views, a sign-in on the server), which reads
# every module and processor of the program, and so loads every plug-in.
function(tessaly_add_test name)
  if(NOT TESSALY_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "EVERY_PLUGIN" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  # The test fails when it loads a plug-in DEPENDS does not name
  # (framework/base/testing/Test.Plugins.cpp).
  tessaly_add_program(${name} SOURCES ${A_SOURCES} ${CMAKE_SOURCE_DIR}/framework/base/testing/Test.Plugins.cpp
    LIBS ${A_LIBS} fw_base GTest::gtest GTest::gtest_main GTest::gmock)
  list(JOIN A_DEPENDS "," _plugins)
  if(A_EVERY_PLUGIN)
    # Named as the build is generated, when every plug-in is declared.
    set(_plugins "${_plugins},$<JOIN:$<TARGET_PROPERTY:tessaly_plugins,TESSALY_PLUGIN_NAMES>,$<COMMA>>")
    add_dependencies(${name} tessaly_plugins)
  endif()
  target_compile_definitions(${name} PRIVATE TESSALY_TEST_DEPENDS="${_plugins}")
  # A test seeds and reads back its company as it needs, screens' included.
  set_target_properties(${name} PROPERTIES TESSALY_SCREENS OFF)
  target_compile_options(${name} PRIVATE ${TESSALY_TEST_OPTIMISATION})
  if(TESSALY_USE_PCH)
    set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM tessaly_test_pch)
  endif()
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  # One CTest entry per program: the suites start quickly and ctest runs programs in parallel.
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
