include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/AddSubfolders.cmake)

# The sources of a library compile a few at a time as one unit (a unity
# build): each unit parses the shared headers once. The sources of one
# target therefore share their file-local names: a name defined at
# namespace scope in a .cpp (anonymous namespaces included) must be unique
# in its target, and a start-up registration must not depend on the order
# the sources are concatenated in.
# scripts/check-file-local-names.py enforces that rule on the list of
# every unity target's sources (suite_write_build_lists).
function(suite_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SUITE_UNITY_BATCH})
  set_property(GLOBAL APPEND PROPERTY SUITE_UNITY_TARGETS ${target})
endfunction()

# Written at configure time into the build folder, for the checks that must
# not take their list from what they check: unity-sources.txt, every source
# of every unity target (`TARGET<TAB>PATH`, for the file-local name check),
# and test-binaries.txt, the path of every test executable the build
# defines (the shuffled runs of scripts/test.sh count against it).
function(suite_write_build_lists)
  get_property(targets GLOBAL PROPERTY SUITE_UNITY_TARGETS)
  set(lines "")
  set(all_sources "")
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        string(APPEND lines "${target}\t${path}\n")
        list(APPEND all_sources ${path})
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity-sources.txt CONTENT "${lines}" @ONLY)
  # The rule is part of the build: the check runs whenever a source changes,
  # and a clash fails the build whatever the batch size.
  set(stamp ${CMAKE_BINARY_DIR}/file-local-names.stamp)
  set(script ${CMAKE_SOURCE_DIR}/scripts/check-file-local-names.py)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${Python3_EXECUTABLE} ${script} ${CMAKE_BINARY_DIR}/unity-sources.txt
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${script} ${CMAKE_BINARY_DIR}/unity-sources.txt ${all_sources}
                     WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                     COMMENT "Checking that each file-local name is unique in its target" VERBATIM)
  add_custom_target(file_local_names ALL DEPENDS ${stamp})
  get_property(tests GLOBAL PROPERTY SUITE_TEST_BINARIES)
  set(binaries "")
  foreach(test IN LISTS tests)
    string(APPEND binaries "$<TARGET_FILE:${test}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test-binaries.txt CONTENT "${binaries}")
endfunction()

# A program: one folder, one line of CMake. Every source of the folder but
# main.cpp is the static library NAME_core (the folder is its include path),
# linked with LIBS; the executable NAME is main.cpp, which only starts the
# first page through the Qt front end. NAME.replay beside them adds the
# end-to-end test (see suite_add_e2e); the tests in tests/ are one test
# binary NAME_tests, linked with NAME_core and TEST_LIBS.
#
# A program named in Japanese gives its build targets an ASCII name with
# TARGET (CMake target names are ASCII): the executable keeps the program's
# name, its tests are named after the program (NAME_e2e, NAME_ prefixing the
# unit tests), and the targets are TARGET, TARGET_core and TARGET_tests.
function(suite_add_program name)
  cmake_parse_arguments(P "" "TARGET" "LIBS;TEST_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(target ${name})
  set(test_prefix "")
  if(P_TARGET)
    set(target ${P_TARGET})
    set(test_prefix ${name}_)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM sources ${dir}/main.cpp)
  if(sources)
    add_library(${target}_core STATIC ${sources})
    target_precompile_headers(${target}_core REUSE_FROM suite_program_pch)
    suite_unity_build(${target}_core)
    set(scope PUBLIC)
  else()
    add_library(${target}_core INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target}_core ${scope} ${dir})
  target_link_libraries(${target}_core ${scope} ${P_LIBS})

  add_executable(${target} ${dir}/main.cpp)
  target_precompile_headers(${target} REUSE_FROM suite_program_pch)
  target_link_libraries(${target} PRIVATE suite_qt ${target}_core)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin OUTPUT_NAME ${name})

  if(EXISTS ${dir}/${name}.replay)
    suite_add_e2e(${name} TARGET ${target})
  endif()
  if(EXISTS ${dir}/${name}.limits.replay)
    suite_add_e2e(${name} TARGET ${target} LIMITS)
    # A window driven to its limits is one users drive too: explore it.
    suite_add_explore(${name} ${target})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(tests)
    suite_add_test(${target}_tests SOURCES ${tests} LIBS ${target}_core ${P_TEST_LIBS} TEST_PREFIX "${test_prefix}")
  endif()
endfunction()

# A test binary: GoogleTest, discovered at test time so discovery runs with the
# test environment (offscreen Qt platform; the test main finds the build
# folder from its own path). NO_SHARED_PCH: the binary parses GoogleTest
# itself (its flags differ from the shared header's).
function(suite_add_test name)
  cmake_parse_arguments(T "NO_SHARED_PCH" "TEST_PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest suite_test_main)
  # Test sources are GoogleTest-heavy and run in seconds: no optimisation and
  # no debug information make them compile fastest; the code under test keeps
  # the build's own flags. GoogleTest comes precompiled (suite_test_pch,
  # built with the same flags), and the sources of a binary compile
  # a few at a time as one unit, so each parses the headers once.
  target_compile_options(${name} PRIVATE ${SUITE_TEST_CODE_FLAGS})
  if(NOT T_NO_SHARED_PCH)
    target_precompile_headers(${name} REUSE_FROM suite_test_pch)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SUITE_TEST_UNITY_BATCH})
  set_property(GLOBAL APPEND PROPERTY SUITE_UNITY_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY SUITE_TEST_BINARIES ${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${T_TEST_PREFIX}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A library module of the suite: every source in src/ as the static library
# NAME, with include/ public and linked PUBLIC with LIBS; every test in
# tests/ (less EXCLUDE_TESTS, file names in tests/) as one test binary
# NAME_tests, linked with the library and TEST_LIBS. A folder without
# sources adds nothing.
function(suite_add_module name)
  cmake_parse_arguments(M "" "" "LIBS;TEST_LIBS;EXCLUDE_TESTS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  # The standard library precompiled, as for the programs.
  target_precompile_headers(${name} REUSE_FROM suite_program_pch)
  suite_unity_build(${name})
  target_include_directories(${name} PUBLIC include)
  target_link_libraries(${name} PUBLIC ${M_LIBS})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  foreach(excluded IN LISTS M_EXCLUDE_TESTS)
    list(REMOVE_ITEM tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/${excluded})
  endforeach()
  if(tests)
    suite_add_test(${name}_tests SOURCES ${tests} LIBS ${name} ${M_TEST_LIBS})
  endif()
endfunction()

# The generative page test of a program (tests/page_explorer): sessions
# invented from the seeds SUITE_EXPLORE_SEEDS (EXPLORE_SEEDS in the
# environment runs others), every saved page through the layout and value
# checks; a finding leaves its replay in explore-findings/. Label explore:
# scripts/test.sh runs them as a stage of their own after the other tests.
option(SUITE_EXPLORE "Add the generative page test of every program" ON)
set(SUITE_EXPLORE_SEEDS "1,2" CACHE STRING "Seeds of the generative page test in CI")
function(suite_add_explore name target)
  if(NOT SUITE_EXPLORE)
    return()
  endif()
  set(here ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME ${name}_explore
           COMMAND page_explorer --exe $<TARGET_FILE:${target}> --program ${name} --seeds ${SUITE_EXPLORE_SEEDS}
                   --work ${CMAKE_BINARY_DIR}/explore/${name} --findings ${CMAKE_BINARY_DIR}/explore-findings
                   --allow ${here}/layout_check/allow-list.txt --expected ${here}/page_explorer/expected-findings.txt
                   --timeout 120)
  set_tests_properties(${name}_explore PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS explore TIMEOUT 1500)
endfunction()

# End-to-end test of a program: runs it offscreen under NAME.replay from its
# folder and compares every text dump it writes with golden/ beside it,
# exactly (cmake/check_e2e.cmake); NAME.expect, when there, adds the lines
# that state an intent. scripts/update-golden.sh NAME rewrites golden/.
#
# With LIMITS it is the program's second replay, NAME.limits.replay: the
# window driven to the limits it accepts (longest lists, largest and
# smallest sizes, longest numbers, widest chart ranges), test
# NAME_limits_e2e, dumps in golden-limits/ and NAME.limits.expect.
function(suite_add_e2e name)
  cmake_parse_arguments(E "LIMITS" "TARGET" "" ${ARGN})
  if(NOT E_TARGET)
    set(E_TARGET ${name})
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(E_LIMITS)
    set(test ${name}_limits_e2e)
    set(script ${dir}/${name}.limits.replay)
    set(golden ${dir}/golden-limits)
    set(expect ${dir}/${name}.limits.expect)
    set(out ${CMAKE_BINARY_DIR}/e2e/${name}-limits)
  else()
    set(test ${name}_e2e)
    set(script ${dir}/${name}.replay)
    set(golden ${dir}/golden)
    set(expect ${dir}/${name}.expect)
    set(out ${CMAKE_BINARY_DIR}/e2e/${name})
  endif()
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${E_TARGET}> -DSCRIPT=${script} -DGOLDEN=${golden}
                   -DEXPECT=${expect} -DOUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/check_e2e.cmake)
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A benchmark binary (Google Benchmark, with its own main): part of the
# default build so it always compiles, never run by the tests; scripts/bench.sh
# runs every binary in benchmarks/ of the build folder.
function(suite_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()
