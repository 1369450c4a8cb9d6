# The game as floors: one static library per folder of src/, each built on the floors below
# it (gfx < core < platform < assets < presentation < audio < rules < play < shell; the
# platforms sdl/, scripted/ and web/ stand on platform). The desktop build and the web page
# both make their targets with these functions.
#
# Why a floor cannot include one above it: no target sees src/ as a whole. Each floor gets an
# include tree of its own in the build folder, floors/<target>/<folder>/<header>.h, made of
# links to its headers, and publishes only that tree. A floor's sources therefore see their
# own tree and the trees of the floors they link, i.e. those below; `#include "shell/input.h"`
# in src/core/ finds no file. The sources keep their paths ("core/board.h"), and a header
# edited in src/ is the one compiled.
#
# Why a floor cannot call one above it: each floor's library is linked, every object of it,
# with the floors below it alone (pelbo_floor_links_alone). A function of a floor above,
# declared by hand and called, is then an undefined reference and the build fails, even
# though a program that links every floor would have found it.

# Every warning, as errors: the game's own code and the platforms below it alike.
function(pelbo_strict_warnings target)
  set(flags -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang's -Wconversion takes in sign conversions, which GCC's leaves out for C++; the
    # fuzzers and the web page build with clang, and the code is held to GCC's set.
    list(APPEND flags -Wno-sign-conversion)
  endif()
  target_compile_options(${target} PRIVATE ${flags})
endfunction()

# The include tree of FOLDER (a path under src/), published by TARGET.
function(pelbo_floor_headers target folder)
  set(tree "${CMAKE_BINARY_DIR}/floors/${target}")
  file(GLOB headers CONFIGURE_DEPENDS "${PELBO_ROOT}/src/${folder}/*.h")
  # A header removed or renamed in src/ must leave the tree too.
  file(GLOB stale LIST_DIRECTORIES false "${tree}/${folder}/*")
  if(stale)
    file(REMOVE ${stale})
  endif()
  file(MAKE_DIRECTORY "${tree}/${folder}")
  foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    file(CREATE_LINK "${header}" "${tree}/${folder}/${name}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${tree}")
endfunction()

# A floor: the sources of src/FOLDER (and SOURCES), on the floors named in BELOW.
function(pelbo_floor target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "BELOW;SOURCES")
  file(GLOB sources CONFIGURE_DEPENDS "${PELBO_ROOT}/src/${folder}/*.cpp")
  add_library(${target} STATIC ${sources} ${arg_SOURCES})
  # An archive needs the floors below only when a program links them all: the floors
  # compile side by side, not one after the other.
  set_target_properties(${target} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  pelbo_floor_headers(${target} "${folder}")
  target_link_libraries(${target} PUBLIC ${arg_BELOW})
  pelbo_strict_warnings(${target})
  pelbo_floor_links_alone(${target})
endfunction()

# TARGET_links_alone: a small program of every object of TARGET and the floors below it,
# built with the rest; pelbo_game waits for those of the game's floors, so every program of
# the game has them checked. The page's build (emscripten) leaves them to the desktop's,
# which links the same sources.
function(pelbo_floor_links_alone target)
  if(EMSCRIPTEN)
    return()
  endif()
  set(main "${CMAKE_BINARY_DIR}/floors/links_alone_main.cpp")
  if(NOT EXISTS "${main}")
    file(WRITE "${main}" "int main() { return 0; }\n")
  endif()
  add_executable(${target}_links_alone "${main}")
  target_link_libraries(${target}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
endfunction()

# The game's floors from gfx to shell, and pelbo_game, the whole of them. EMBEDDED is the
# generated source of the embedded files (pelbo_embed_files) and any file made for it; STB the
# folder holding stb/.
function(pelbo_game_floors)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STB" "EMBEDDED")
  pelbo_floor(pelbo_gfx gfx)
  pelbo_floor(pelbo_core core BELOW pelbo_gfx)
  pelbo_floor(pelbo_platform platform BELOW pelbo_core)
  pelbo_floor(pelbo_assets assets BELOW pelbo_platform SOURCES ${arg_EMBEDDED})
  # The version record, made from the project's version; beside the tree, which holds links only.
  set(generated "${CMAKE_BINARY_DIR}/floors/pelbo_assets.generated")
  configure_file("${PELBO_ROOT}/src/assets/version.h.in" "${generated}/assets/version.h" @ONLY)
  target_include_directories(pelbo_assets PUBLIC "${generated}")
  pelbo_floor(pelbo_presentation presentation BELOW pelbo_assets)
  pelbo_floor(pelbo_audio audio BELOW pelbo_presentation)
  pelbo_floor(pelbo_rules rules BELOW pelbo_audio)
  pelbo_floor(pelbo_play play BELOW pelbo_rules)
  pelbo_floor(pelbo_shell shell BELOW pelbo_play)
  # The picture decoder and the label's glyphs come from stb.
  target_include_directories(pelbo_assets SYSTEM PRIVATE "${arg_STB}")
  target_include_directories(pelbo_presentation SYSTEM PRIVATE "${arg_STB}")
  add_library(pelbo_game INTERFACE)
  target_link_libraries(pelbo_game INTERFACE pelbo_shell)
  if(NOT EMSCRIPTEN)
    add_dependencies(pelbo_game pelbo_gfx_links_alone pelbo_core_links_alone pelbo_platform_links_alone
                     pelbo_assets_links_alone pelbo_presentation_links_alone pelbo_audio_links_alone
                     pelbo_rules_links_alone pelbo_play_links_alone pelbo_shell_links_alone)
  endif()
endfunction()

# The game's floors (and the OTHERS named) compiled with TARGET's own compile options as well,
# as when all was one program: the page sets its optimisation on the program.
function(pelbo_floors_compile_like target)
  foreach(floor pelbo_gfx pelbo_core pelbo_platform pelbo_assets pelbo_presentation pelbo_audio pelbo_rules
                pelbo_play pelbo_shell ${ARGN})
    target_compile_options(${floor} PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>")
  endforeach()
endfunction()
