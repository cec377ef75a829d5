# Language level, warnings, sanitizers, and the tools that make builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Line tables are enough for a backtrace, and cost far less to build than full debug information.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlaps that cannot happen inside std::string's operator+.
  add_compile_options(-Wno-restrict)
endif()
if(BREWLETS_WERROR)
  add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment starts on a page of its own: otherwise this linker may place thread-local data that follows
  # the code on a page that nothing maps, and the loader then fails to protect it, refusing to start the program.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Applies the sanitizers, when they are on, to a target and to whatever links it.
function(brewlets_sanitize target)
  if(BREWLETS_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} PUBLIC ${flags} -O1)
    target_link_options(${target} PUBLIC ${flags})
    set(is_program "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
    target_sources(${target} INTERFACE "$<${is_program}:${PROJECT_SOURCE_DIR}/cmake/keep_libraries_loaded.cpp>")
  endif()
endfunction()

# Collects the .cpp files under the given folders of the current directory.
function(brewlets_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()
