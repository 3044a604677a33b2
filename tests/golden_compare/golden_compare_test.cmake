# The golden-file comparison on a two-dump fixture: an equal run passes; a
# changed, a new and a missing dump each fail, naming the new output and the
# diff; rewriting the golden files from the run makes the next run pass.
# -DSOURCE=source tree -DWORK=scratch folder
cmake_minimum_required(VERSION 3.25)
set(compare ${SOURCE}/cmake/compare_golden.cmake)
set(golden ${WORK}/golden)
set(out ${WORK}/out)

# Runs the compare script; fails this test unless it passes (expected "pass")
# or fails with every one of the given texts in its message.
function(expect_compare expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DGOLDEN=${golden} -DOUT=${out} -P ${compare}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE message)
  if(expected STREQUAL "pass")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "compare failed on equal dumps:\n${message}")
    endif()
    return()
  endif()
  if(rc EQUAL 0)
    message(FATAL_ERROR "compare passed, expected a failure naming: ${ARGN}")
  endif()
  foreach(text IN LISTS ARGN)
    string(FIND "${message}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "failure message lacks \"${text}\":\n${message}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/golden DESTINATION ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/golden/ DESTINATION ${out})
# Images and printouts are not compared, only their text dumps.
file(WRITE ${out}/01-page1.png "not an image")
expect_compare(pass)

# One changed line: the diff is written beside the new output and named.
file(WRITE ${out}/01-page1.txt "page Form1 loaded shown\ntext 10.00,20.00 size=10 colour=&H0 \" 2/4\"\n")
expect_compare(fail "differs: 01-page1.txt" "${out}/01-page1.txt" "${out}/01-page1.txt.diff")
file(READ ${out}/01-page1.txt.diff diff)
foreach(text "--- ${golden}/01-page1.txt" "+++ ${out}/01-page1.txt" "@@" "-text 10.00,20.00 size=10 colour=&H0 \" 1/4\""
        "+text 10.00,20.00 size=10 colour=&H0 \" 2/4\"")
  string(FIND "${diff}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the diff lacks \"${text}\":\n${diff}")
  endif()
endforeach()

# A dump the golden set lacks, and one the run no longer writes.
file(WRITE ${out}/03-extra.txt "page Form2 loaded shown\n")
expect_compare(fail "new dump: ${out}/03-extra.txt")
file(REMOVE ${out}/02-final.txt)
expect_compare(fail "missing: 02-final.txt" "differs: 01-page1.txt" "new dump: ${out}/03-extra.txt")

# Regenerated from the run, the golden set is the run's: the next run passes
# and its stale diff is gone.
execute_process(COMMAND ${CMAKE_COMMAND} -DGOLDEN=${golden} -DOUT=${out} -DUPDATE=ON -P ${compare}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE message)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "update failed:\n${message}")
endif()
file(GLOB regenerated RELATIVE ${golden} ${golden}/*)
list(SORT regenerated)
if(NOT regenerated STREQUAL "01-page1.txt;03-extra.txt")
  message(FATAL_ERROR "golden set after update: ${regenerated}")
endif()
expect_compare(pass)
if(EXISTS ${out}/01-page1.txt.diff)
  message(FATAL_ERROR "a stale diff was left after the update")
endif()

# No golden folder at all tells how to write one.
file(REMOVE_RECURSE ${golden})
expect_compare(fail "no golden files" "scripts/update-golden.sh")
