# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# The fuzz smoke of the normal test run: when clang can build fuzz targets,
# each target becomes a test that fuzzes for a few seconds from its seed
# corpus. The targets are built in a tree of their own (build/fuzz-tree,
# only the libraries they need) by the first of these tests, so that a plain
# build (make run) does not wait for them. Without clang and libFuzzer there
# are no such tests. make fuzz runs the targets for longer.
option(QUARRION_FUZZ_SMOKE "Fuzz each target briefly in the tests when clang has libFuzzer" ON)
set(QUARRION_FUZZ_SMOKE_SECONDS 4 CACHE STRING "How long each fuzz smoke test fuzzes")
if(NOT QUARRION_FUZZ_SMOKE OR QUARRION_SANITIZE OR QUARRION_FUZZ)
  return()
endif()

find_program(QUARRION_CLANGXX NAMES clang++ clang++-14)
if(QUARRION_CLANGXX AND NOT DEFINED CACHE{QUARRION_LIBFUZZER_WORKS})
  execute_process(
    COMMAND ${QUARRION_CLANGXX} -fsanitize=fuzzer,address,undefined ${CMAKE_CURRENT_LIST_DIR}/probe.cpp
            -o ${CMAKE_BINARY_DIR}/libfuzzer-probe
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(QUARRION_LIBFUZZER_WORKS ON CACHE INTERNAL "clang links fuzz targets")
  else()
    set(QUARRION_LIBFUZZER_WORKS OFF CACHE INTERNAL "clang links fuzz targets")
  endif()
endif()
if(NOT QUARRION_LIBFUZZER_WORKS)
  message(STATUS "Fuzz smoke tests: off (no clang++ with libFuzzer; scripts/install-deps installs it)")
  return()
endif()
message(STATUS "Fuzz smoke tests: on (${QUARRION_CLANGXX})")

include(ExternalProject)
set(fuzz_tree ${CMAKE_BINARY_DIR}/fuzz-tree)
ExternalProject_Add(quarrion_fuzz_tree
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${fuzz_tree}
  CMAKE_ARGS -DQUARRION_FUZZ=ON -DCMAKE_CXX_COMPILER=${QUARRION_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DBUILD_TESTING=OFF -DQUARRION_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_tree} --target quarrion_fuzz_targets
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  EXCLUDE_FROM_ALL ON)
add_test(NAME fuzz_build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target quarrion_fuzz_tree)
set_tests_properties(fuzz_build PROPERTIES TIMEOUT 1800 LABELS fuzz FIXTURES_SETUP fuzz_tree)

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_fuzz.cpp)
foreach(source ${fuzz_sources})
  get_filename_component(target ${source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${target})
  add_test(NAME fuzz_smoke_${name}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${fuzz_tree}/fuzz/${target}
            ${CMAKE_CURRENT_LIST_DIR}/corpus/${name} ${CMAKE_BINARY_DIR}/fuzz-smoke/${name}
            ${QUARRION_FUZZ_SMOKE_SECONDS} fresh)
  set_tests_properties(fuzz_smoke_${name} PROPERTIES TIMEOUT 120 LABELS fuzz FIXTURES_REQUIRED fuzz_tree)
endforeach()
