# The file-local name check on its fixture: it must fail and name exactly
# the clashes of expected.txt (the names that may repeat stay out of it).
execute_process(COMMAND ${PYTHON} ${SCRIPT} sources.txt WORKING_DIRECTORY ${FIXTURE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the check exited with ${rc}, not 1:\n${out}${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the check reported:\n${out}\nexpected:\n${expected}")
endif()
