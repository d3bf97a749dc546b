# Sets `variable` to every source in and below the given folders.
function(collect_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A floor of libtrovix.so: every source in and below the current folder, but for the folder after EXCEPT.
function(add_floor name)
  cmake_parse_arguments(floor "" EXCEPT "" ${ARGN})
  collect_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(floor_EXCEPT)
    collect_sources(excepted ${CMAKE_CURRENT_SOURCE_DIR}/${floor_EXCEPT})
    list(REMOVE_ITEM sources ${excepted})
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC engine_interface)
endfunction()
