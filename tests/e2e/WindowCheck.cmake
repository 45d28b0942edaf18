# Opens the game window on a virtual display for a few frames and checks that it drew a frame.
#   BIN   the binary
#   DATA  a data folder of its own
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed (scripts/deps.sh installs it)")
  return()
endif()
set(shot "${DATA}/window.png")
file(REMOVE "${shot}")
execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x800x24" "${BIN}" --frames 30 --data-dir "${DATA}"
                        --screenshot "${shot}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT "${code}" STREQUAL "0")
  message(FATAL_ERROR "the window run gave ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "the window run kept no frame:\n${err}")
endif()
