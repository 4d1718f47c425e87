# cmake -DTOOL=... -DFOLDER=... -P generate_fresh.cmake: an empty folder, then the generator into it.
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND "${TOOL}" "${FOLDER}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The game folder generator failed: ${result}")
endif()
