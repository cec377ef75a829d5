# Java support. Players need no JDK: AUTO builds it when one is installed, and ON insists.

set(BREWLETS_JNI AUTO CACHE STRING "Build the JNI host: ON, OFF or AUTO")
set_property(CACHE BREWLETS_JNI PROPERTY STRINGS ON OFF AUTO)
set(BREWLETS_HAS_JNI OFF)

if(BREWLETS_JNI)
  if(NOT BREWLETS_JNI STREQUAL "AUTO")
    set(java_required REQUIRED)
  endif()
  find_package(Java ${java_required} COMPONENTS Development)
  if(Java_FOUND)
    # The headers must come from the same JDK as the compiler.
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(GET javac PARENT_PATH java_programs)
    cmake_path(GET java_programs PARENT_PATH JAVA_HOME)
    find_package(JNI ${java_required} COMPONENTS JVM)
  endif()
  if(Java_FOUND AND JNI_FOUND)
    include(UseJava)
    set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8)
    set(BREWLETS_HAS_JNI ON)
  endif()
endif()

# Gives the engine its JNI host, or else the stand-in that says there is none.
function(brewlets_add_java target)
  if(NOT BREWLETS_HAS_JNI)
    target_sources(${target} PRIVATE engine/java/jvm_absent.cpp)
    return()
  endif()
  brewlets_sources(sources engine/java/jni)
  target_sources(${target} PRIVATE ${sources})
  # The virtual machine is loaded on demand, not linked, so the game starts without one.
  set_source_files_properties(${sources} PROPERTIES
    INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}"
    COMPILE_DEFINITIONS BREWLETS_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  add_jar(brewlets-messages engine/java/brewlets/engine/Messages.java OUTPUT_DIR ${PROJECT_BINARY_DIR})
  add_dependencies(${target} brewlets-messages)
  install_jar(brewlets-messages DESTINATION share/brewlets)
endfunction()
