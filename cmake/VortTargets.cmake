# Shared compile settings and small helpers for the per-folder lists.

add_library(vort_warnings INTERFACE)
target_compile_options(vort_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Werror)
target_compile_definitions(vort_warnings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
target_include_directories(vort_warnings INTERFACE ${PROJECT_SOURCE_DIR})
# Once gcc 12 inlines the standard library (-O2 and above) it reports overlapping copies, overflows
# and uninitialised members inside std::string and std::optional that cannot happen (GCC bugs
# 105329, 105651, 107138); the optimised builds leave these three out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vort_warnings INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized>)
endif()
# Qt's link interface names libOpenGL and libGLX, but the programs load GL at run time and call it
# only through our entry-point table. Linking only what is used keeps them off every program, so a
# stray direct gl call shows up as a needed GL library, which a test checks with readelf.
target_link_options(vort_warnings INTERFACE "LINKER:--as-needed")

if(VORT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VORT_FUZZ)
  # Every library is what some fuzz target explores: give libFuzzer coverage of all of them.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# vort_folder_library(NAME [LIBS ...]): one static library from every source of the calling folder.
function(vort_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Program entries (…Main.cpp) stay out of the library so tests can link it.
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC vort_warnings ${ARG_LIBS})
endfunction()

# vort_test_folder(NAME [NO_DISPLAY] [LIBS ...]): one GoogleTest program from every source of the
# calling folder. Each test runs alone in fresh folders (tests/support/isolated.sh), with an X
# display of its own unless NO_DISPLAY (label "nodisplay"), so that ctest -j runs them side by side.
function(vort_test_folder name)
  cmake_parse_arguments(ARG "NO_DISPLAY" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vort_warnings vort_test_support GTest::gtest GTest::gmock GTest::gtest_main ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(launcher ${PROJECT_SOURCE_DIR}/tests/support/isolated.sh)
  set(properties)
  if(ARG_NO_DISPLAY)
    set(properties PROPERTIES LABELS nodisplay)
  else()
    list(APPEND launcher --display)
  endif()
  # The test discovery splits an ENVIRONMENT list at its semicolons, so the paths reach the tests
  # through the launcher instead, which runs both the discovery and the tests.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${launcher};/usr/bin/env;VORT_ASSET_DIR=${VORT_ASSET_DIR};VORT_BIN_DIR=${CMAKE_BINARY_DIR}/bin;VORT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    ${properties})
  # Tests read the default asset pack beside the programs.
  add_dependencies(${name} vort_assets)
endfunction()
