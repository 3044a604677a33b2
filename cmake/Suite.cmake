include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/AddSubfolders.cmake)

# A deliverable: one executable named exactly as the program, built from the
# sources of its folder and linked with the libraries it lists. Its main.cpp
# only starts the first page through the Qt front end.
function(suite_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE suite_qt ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# A test binary: GoogleTest, discovered at test time so discovery runs with the
# test environment (offscreen Qt platform; the test main finds the build
# folder from its own path).
function(suite_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest suite_test_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A library module of the suite: every source in src/ as the static library
# NAME, with include/ public and linked PUBLIC with LIBS; every test in
# tests/ (less EXCLUDE_TESTS, file names in tests/) and TEST_SOURCES as one
# test binary TEST_NAME (NAME_tests unless given), linked with the library
# and TEST_LIBS. A folder without sources adds nothing.
function(suite_add_module name)
  cmake_parse_arguments(M "" "TEST_NAME" "LIBS;TEST_LIBS;TEST_SOURCES;EXCLUDE_TESTS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC include)
  target_link_libraries(${name} PUBLIC ${M_LIBS})

  if(NOT M_TEST_NAME)
    set(M_TEST_NAME ${name}_tests)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  foreach(excluded IN LISTS M_EXCLUDE_TESTS)
    list(REMOVE_ITEM tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/${excluded})
  endforeach()
  if(tests)
    suite_add_test(${M_TEST_NAME} SOURCES ${tests} ${M_TEST_SOURCES} LIBS ${name} ${M_TEST_LIBS})
  endif()
endfunction()

# End-to-end test of a program: runs it offscreen under NAME.replay from its
# source folder (or DIR) and checks its outputs against NAME.expect (see
# cmake/check_e2e.cmake for the expectation lines).
function(suite_add_e2e name)
  cmake_parse_arguments(E "" "DIR" "" ${ARGN})
  if(NOT E_DIR)
    set(E_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_test(NAME ${name}_e2e
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}>
                   -DSCRIPT=${E_DIR}/${name}.replay
                   -DEXPECT=${E_DIR}/${name}.expect
                   -DOUT=${CMAKE_BINARY_DIR}/e2e/${name} -P ${CMAKE_SOURCE_DIR}/cmake/check_e2e.cmake)
  set_tests_properties(${name}_e2e PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
