# A call from a floor to the floor above it fails to build, though a program that links
# every floor would resolve it:
#   cmake -DCOMPILER=c++ -DFLOORS=<root>/cmake/Floors.cmake -DWORK=dir -P upward_call.cmake
# Two floors of a small project made by cmake/Floors.cmake's own pelbo_floor: low/, and high/
# on it. Built once as they should be, then with low/ calling a function of high/ that it
# declares by hand: the program of both floors still links (the back door), and the build as
# a whole fails at low/'s own link, naming the function.
cmake_minimum_required(VERSION 3.25)
set(project "${WORK}/project")
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(FloorProbe LANGUAGES CXX)
include(\"${FLOORS}\")
set(PELBO_ROOT \"\${CMAKE_CURRENT_SOURCE_DIR}\")
pelbo_floor(probe_low low)
pelbo_floor(probe_high high BELOW probe_low)
add_executable(both_floors main.cpp)
target_link_libraries(both_floors PRIVATE probe_high)
")
file(WRITE "${project}/src/low/low.h" "#pragma once\nint Low();\n")
file(WRITE "${project}/src/high/high.h" "#pragma once\nint High();\nint HighAndLow();\n")
file(WRITE "${project}/src/high/high.cpp"
  "#include \"high/high.h\"\n#include \"low/low.h\"\nint High() { return 2; }\nint HighAndLow() { return High() + Low(); }\n")
file(WRITE "${project}/main.cpp" "#include \"high/high.h\"\nint main() { return HighAndLow() == 3 ? 0 : 1; }\n")
set(own_low "int Low() { return 1; }\n")
set(upward_low "int High();  // declared by hand: high/ is the floor above\nint Low() { return High() - 1; }\n")

function(build what result_var output_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "${what}: ${result}")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

file(WRITE "${project}/src/low/low.cpp" "#include \"low/low.h\"\n${own_low}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${WORK}/build" "-DCMAKE_CXX_COMPILER=${COMPILER}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the probe project does not configure:\n${output}")
endif()
build("floors that keep to their own" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "two floors that keep to their own do not build:\n${output}")
endif()

file(WRITE "${project}/src/low/low.cpp" "#include \"low/low.h\"\n${upward_low}")
build("the program of both floors, low/ calling up" result output --target both_floors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the program of both floors was expected to link (it holds high/):\n${output}")
endif()
build("everything, low/ calling up" result output)
string(FIND "${output}" "probe_low_links_alone" at_low)
if(result EQUAL 0 OR at_low EQUAL -1 OR NOT output MATCHES "undefined reference to [`']High\\(\\)'")
  message(FATAL_ERROR "low/ calling the floor above should fail at low/'s own link, naming High(); "
    "the build said (${result}):\n${output}")
endif()
message(STATUS "low/ calling up fails at its own link: undefined reference to High()")
