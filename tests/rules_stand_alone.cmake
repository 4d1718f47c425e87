# The rules library stands without the desktop: it links no Qt, and every
# symbol of the game or of Qt that its objects need is defined by the rules
# themselves or by the system services (vantor_platform_sys), never by the
# screens or the desktop layer.
#   cmake -DNM=... -DRULES=<archive> -DSYS=<archive> -DLINKS=<a|b|...> -P rules_stand_alone.cmake

string(REPLACE "|" ";" links "${LINKS}")
foreach(link IN LISTS links)
  if(link MATCHES "Qt|Widgets|Multimedia|vantor_platform$|vantor_screens")
    message(FATAL_ERROR "The rules library links ${link}")
  endif()
endforeach()

# The symbols of an archive: those its objects need (U) or those they define.
function(symbols archive which result)
  if(which STREQUAL "undefined")
    set(option --undefined-only)
  else()
    set(option --defined-only)
  endif()
  execute_process(COMMAND ${NM} ${option} ${archive} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${archive}")
  endif()
  string(REGEX MATCHALL "[0-9a-fA-F ]+ [A-Za-z] [^\n]+" lines "${out}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[0-9a-fA-F ]+ ([A-Za-z]) ([^ ]+)$" matched "${line}")
    if(NOT matched)
      continue()
    endif()
    if(which STREQUAL "undefined" AND NOT CMAKE_MATCH_1 STREQUAL "U")
      continue()  # weak references may stay unresolved
    endif()
    list(APPEND names "${CMAKE_MATCH_2}")
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

symbols(${RULES} undefined needed)
symbols(${RULES} defined defined)
symbols(${SYS} defined services)
if(NOT defined)
  message(FATAL_ERROR "No symbols read from ${RULES}")
endif()

# The game's own (namespace vantor) and Qt's (classes Q..., functions q... and qt_...).
list(FILTER needed INCLUDE REGEX "6vantor|^_Z[A-Z]*N?K?[0-9]+Q[A-Z]|^_Z[0-9]+q|^qt_")
list(REMOVE_ITEM needed ${defined} ${services})
if(needed)
  execute_process(COMMAND c++filt ${needed} OUTPUT_VARIABLE readable ERROR_QUIET)
  if(NOT readable)
    string(REPLACE ";" "\n" readable "${needed}")
  endif()
  message(FATAL_ERROR "The rules library needs what only the screens or the desktop define:\n${readable}")
endif()
message(STATUS "The rules need nothing of the screens or the desktop")
