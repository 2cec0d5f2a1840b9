# Runs quillan-cli once and checks its exit status and standard output.
#   CLI         the tool
#   ARGS        its arguments, separated by "|"
#   EXPECT_RC   the exit status
#   EXPECT_FILE file holding the exact stdout (optional)
#   EXPECT_OUT  the exact stdout without its final newline (optional)
# A failing run (status 2) must print nothing on stdout and say why on stderr.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND "${CLI}" ${args}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT_RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_FILE)
  file(READ "${EXPECT_FILE}" expected)
elseif(DEFINED EXPECT_OUT)
  set(expected "${EXPECT_OUT}\n")
elseif(EXPECT_RC STREQUAL "2")
  set(expected "")
  if(err STREQUAL "")
    message(FATAL_ERROR "a refused run must say why on stderr")
  endif()
endif()
if(DEFINED expected AND NOT out STREQUAL expected)
  message(FATAL_ERROR "stdout differs\n got: ${out}\nwant: ${expected}")
endif()
