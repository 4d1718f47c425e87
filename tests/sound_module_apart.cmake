# The game starts without the audio libraries: only the sound module, which
# the desktop layer loads at the first sound, needs Qt Multimedia; the game's
# program needs neither it nor the module.
#   cmake -DREADELF=... -DGAME=<program> -DMODULE=<sound module> -P sound_module_apart.cmake

# The shared libraries a file names as needed (its NEEDED entries).
function(needed file result)
  execute_process(COMMAND ${READELF} --dynamic ${file} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${READELF} could not read ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lines "${out}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\\[([^]]+)\\]" matched "${line}")
    list(APPEND names "${CMAKE_MATCH_1}")
  endforeach()
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

needed(${MODULE} module_needs)
if(NOT module_needs MATCHES "libQt6Multimedia")
  message(FATAL_ERROR "The sound module ${MODULE} does not name libQt6Multimedia among: ${module_needs}")
endif()
get_filename_component(module_name ${MODULE} NAME)
needed(${GAME} game_needs)
foreach(library IN LISTS game_needs)
  if(library MATCHES "libQt6Multimedia|${module_name}")
    message(FATAL_ERROR "The game ${GAME} needs ${library} at its start")
  endif()
endforeach()
message(STATUS "The game needs: ${game_needs}")
