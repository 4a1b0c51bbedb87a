# Runs the layer include check (CHECK, with SRC, LAYER, ALLOWED and STAMP as
# it takes them) and passes only when the check refuses the layer as it
# should: a failing exit, a message holding EXPECTED, and no stamp left
# behind (one is written first, so the check must remove it).
#   cmake -DCHECK=<layer-includes.cmake> -DSRC=... -DLAYER=... -DALLOWED=...
#         -DSTAMP=... -DEXPECTED=<text> -P expect-refusal.cmake
cmake_minimum_required(VERSION 3.22)
file(WRITE "${STAMP}" "")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -DLAYER=${LAYER} -DALLOWED=${ALLOWED} -DSTAMP=${STAMP} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(told "${output}${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check let the ${LAYER} layer through; it should refuse it:\n${told}")
endif()
string(FIND "${told}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The check failed (${result}) without saying: ${EXPECTED}\nIt said:\n${told}")
endif()
if(EXISTS "${STAMP}")
  message(FATAL_ERROR "The check refused the ${LAYER} layer but left its stamp ${STAMP}")
endif()
message(STATUS "The check refused the ${LAYER} layer: ${EXPECTED}")
