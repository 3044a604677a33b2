# Compares the text dumps of a run with the golden files kept beside the
# program, or rewrites the golden files from them.
#
#   cmake -DGOLDEN=dir -DOUT=dir [-DUPDATE=ON] -P cmake/compare_golden.cmake
#
# Every *.txt of OUT must equal the file of the same name in GOLDEN, byte for
# byte, and both folders must hold the same names. A differing dump gets
# OUT/NAME.diff (diff -u, golden first) beside the new output. Included from
# another script, it only defines suite_compare_golden and suite_update_golden.
cmake_minimum_required(VERSION 3.25)

# Text dumps of a folder, by name.
function(_golden_dumps dir result)
  file(GLOB names RELATIVE "${dir}" "${dir}/*.txt")
  list(SORT names)
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

# Sets `result` to the failure report ("" when everything matches).
# A failure report as CMake prints it unchanged: CMake re-wraps message
# lines at word breaks unless they start with a blank, which splits a long
# path from the words around it.
function(suite_preformatted text result)
  string(REPLACE "\n" "\n  " text "  ${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(suite_compare_golden golden out result)
  set(report "")
  if(NOT IS_DIRECTORY "${golden}")
    set(${result} "no golden files in ${golden}: write them with scripts/update-golden.sh and read them\n"
        PARENT_SCOPE)
    return()
  endif()
  _golden_dumps("${golden}" expected)
  _golden_dumps("${out}" written)
  find_program(DIFF_PROGRAM diff)
  foreach(name IN LISTS expected)
    if(NOT name IN_LIST written)
      string(APPEND report "missing: ${name} was not written (golden ${golden}/${name})\n")
      continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${golden}/${name}" "${out}/${name}"
                    RESULT_VARIABLE same)
    file(REMOVE "${out}/${name}.diff")
    if(same EQUAL 0)
      continue()
    endif()
    if(DIFF_PROGRAM)
      execute_process(COMMAND ${DIFF_PROGRAM} -u "${golden}/${name}" "${out}/${name}"
                      OUTPUT_FILE "${out}/${name}.diff")
      string(APPEND report "differs: ${name}\n  new output ${out}/${name}\n  diff       ${out}/${name}.diff\n")
    else()
      string(APPEND report "differs: ${name}\n  new output ${out}/${name}\n  golden     ${golden}/${name}\n")
    endif()
  endforeach()
  foreach(name IN LISTS written)
    if(NOT name IN_LIST expected)
      string(APPEND report "new dump: ${out}/${name} has no golden file ${golden}/${name}\n")
    endif()
  endforeach()
  set(${result} "${report}" PARENT_SCOPE)
endfunction()

# Makes GOLDEN hold exactly the text dumps of OUT.
function(suite_update_golden golden out)
  file(MAKE_DIRECTORY "${golden}")
  _golden_dumps("${golden}" old)
  _golden_dumps("${out}" new)
  foreach(name IN LISTS old)
    if(NOT name IN_LIST new)
      file(REMOVE "${golden}/${name}")
      message(STATUS "removed ${golden}/${name}")
    endif()
  endforeach()
  foreach(name IN LISTS new)
    file(REMOVE "${out}/${name}.diff")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${golden}/${name}" "${out}/${name}"
                    RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
    if(NOT same EQUAL 0)
      file(COPY_FILE "${out}/${name}" "${golden}/${name}")
      message(STATUS "wrote ${golden}/${name}")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT GOLDEN OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DGOLDEN=dir -DOUT=dir [-DUPDATE=ON] -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  if(UPDATE)
    suite_update_golden("${GOLDEN}" "${OUT}")
  else()
    suite_compare_golden("${GOLDEN}" "${OUT}" failures)
    if(NOT failures STREQUAL "")
      suite_preformatted("${failures}" failures)
      message(FATAL_ERROR "${failures}")
    endif()
  endif()
endif()
