# The compiler settings of every build of the game, desktop and web page alike: C++20 without
# extensions, Release unless asked otherwise, the common warnings everywhere (the game's own
# code adds the strict ones: pelbo_strict_warnings).
macro(pelbo_compiler_settings)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
  endif()
  add_compile_options(-Wall -Wextra)
endmacro()
