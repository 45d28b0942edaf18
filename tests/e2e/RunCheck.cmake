# Runs the game binary once and checks its exit code and, when asked, its one line on stderr.
#   BIN          the binary
#   ARGS         its arguments, separated by "|"
#   EXPECT_CODE  the exit code it must give
#   EXPECT_TEXT  optional: text that its single stderr line must contain
#   ASSETS       optional: the assets folder to run with (TV_ASSETS_DIR)
string(REPLACE "|" ";" arguments "${ARGS}")
if(DEFINED ASSETS)
  set(ENV{TV_ASSETS_DIR} "${ASSETS}")
endif()
execute_process(COMMAND "${BIN}" ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_TEXT)
  string(FIND "${err}" "${EXPECT_TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr lacks \"${EXPECT_TEXT}\":\n${err}")
  endif()
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT lines EQUAL 1)
    message(FATAL_ERROR "expected one line on stderr, got ${lines}:\n${err}")
  endif()
elseif(NOT "${err}" STREQUAL "")
  message(FATAL_ERROR "expected nothing on stderr:\n${err}")
endif()
