# Runs a program under its replay script and checks what it wrote.
# -DPROGRAM=... -DSCRIPT=... -DGOLDEN=... -DEXPECT=... -DOUT=...
#
# Every text dump (*.txt) must equal its golden file in GOLDEN exactly, and
# the run must write the same set of dumps (cmake/compare_golden.cmake).
# With the environment variable UPDATE_GOLDEN set, the dumps replace the
# golden files instead, when the intents below hold (scripts/update-golden.sh).
#
# EXPECT, when there, states intents a golden file alone does not (a box that
# must appear, where a page starts, what must never be shown). Its lines
# (blank lines and lines starting with # are skipped):
#   FILE: TEXT     FILE (in the output folder) contains TEXT
#   !FILE: TEXT    FILE does not contain TEXT
#   exists FILE    FILE was written
#   count FILE N TEXT   FILE contains TEXT exactly N times
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/compare_golden.cmake)

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${PROGRAM}" --replay "${SCRIPT}" --out "${OUT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${rc}):\n${out}\n${err}")
endif()

set(failures "")
if(EXISTS "${EXPECT}")
  file(STRINGS "${EXPECT}" lines ENCODING UTF-8)
else()
  set(lines "")
endif()
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(line MATCHES "^exists (.+)$")
    if(NOT EXISTS "${OUT}/${CMAKE_MATCH_1}")
      string(APPEND failures "not written: ${CMAKE_MATCH_1}\n")
    endif()
  elseif(line MATCHES "^count ([^ ]+) ([0-9]+) (.+)$")
    set(f "${CMAKE_MATCH_1}")
    set(n "${CMAKE_MATCH_2}")
    set(text "${CMAKE_MATCH_3}")
    if(NOT EXISTS "${OUT}/${f}")
      string(APPEND failures "not written: ${f}\n")
      continue()
    endif()
    file(READ "${OUT}/${f}" content)
    string(REPLACE "${text}" "" rest "${content}")
    string(LENGTH "${content}" a)
    string(LENGTH "${rest}" b)
    string(LENGTH "${text}" t)
    math(EXPR found "(${a} - ${b}) / ${t}")
    if(NOT found EQUAL n)
      string(APPEND failures "${f}: ${found} times, not ${n}: ${text}\n")
    endif()
  elseif(line MATCHES "^(!?)([^:!]+): (.*)$")
    set(negate "${CMAKE_MATCH_1}")
    set(f "${CMAKE_MATCH_2}")
    set(text "${CMAKE_MATCH_3}")
    if(NOT EXISTS "${OUT}/${f}")
      string(APPEND failures "not written: ${f}\n")
      continue()
    endif()
    file(READ "${OUT}/${f}" content)
    string(FIND "${content}" "${text}" at)
    if(negate STREQUAL "" AND at EQUAL -1)
      string(APPEND failures "${f} lacks: ${text}\n")
    elseif(negate STREQUAL "!" AND NOT at EQUAL -1)
      string(APPEND failures "${f} should not have: ${text}\n")
    endif()
  else()
    message(FATAL_ERROR "bad expectation line: ${line}")
  endif()
endforeach()

if(DEFINED ENV{UPDATE_GOLDEN})
  # A run that breaks a stated intent never becomes the golden one.
  if(failures STREQUAL "")
    suite_update_golden("${GOLDEN}" "${OUT}")
  endif()
else()
  suite_compare_golden("${GOLDEN}" "${OUT}" golden_failures)
  string(APPEND failures "${golden_failures}")
endif()
if(NOT failures STREQUAL "")
  suite_preformatted("${failures}(outputs in ${OUT})" failures)
  message(FATAL_ERROR "${failures}")
endif()
