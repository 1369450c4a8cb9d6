# Compiles what one floor may see and what it may not, with the floor's own include roots:
#   cmake -DCOMPILER=c++ -DINCLUDES="dir|dir..." -DTREES=<build>/floors -DFLOOR=pelbo_core
#         -DFOLDER=core -DABOVE_FLOOR=pelbo_platform -DABOVE_FOLDER=platform -DWORK=dir -P check_floor.cmake
# Every header of the floor must compile there (a header that reaches upwards fails even when no
# source of its floor includes it), and a header of the floor above must not be found.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
file(MAKE_DIRECTORY "${WORK}")

function(compile_probe name lines result_var output_var)
  set(probe "${WORK}/${name}.cpp")
  file(WRITE "${probe}" "${lines}")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${includes} "${probe}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

file(GLOB own RELATIVE "${TREES}/${FLOOR}" "${TREES}/${FLOOR}/${FOLDER}/*.h")
if(NOT own)
  message(FATAL_ERROR "${FLOOR}: no header in ${TREES}/${FLOOR}/${FOLDER}")
endif()
set(lines "")
foreach(header IN LISTS own)
  string(APPEND lines "#include \"${header}\"\n")
endforeach()
compile_probe(own_headers "${lines}" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FLOOR}: its own headers do not compile with its include roots:\n${output}")
endif()
list(LENGTH own count)
message(STATUS "${FLOOR}: its ${count} headers compile with its include roots")

file(GLOB above RELATIVE "${TREES}/${ABOVE_FLOOR}" "${TREES}/${ABOVE_FLOOR}/${ABOVE_FOLDER}/*.h")
if(NOT above)
  message(FATAL_ERROR "${ABOVE_FLOOR}: no header in ${TREES}/${ABOVE_FLOOR}/${ABOVE_FOLDER}")
endif()
list(GET above 0 upward)
compile_probe(upward_include "#include \"${upward}\"\n" result output)
string(FIND "${output}" "${upward}" named)
if(result EQUAL 0 OR named EQUAL -1 OR NOT output MATCHES "No such file|file not found")
  message(FATAL_ERROR "${FLOOR}: including ${upward} (${ABOVE_FLOOR}) should fail as a missing file; "
    "the compiler said (${result}):\n${output}")
endif()
message(STATUS "${FLOOR}: ${upward} is not found, as it should not be")
