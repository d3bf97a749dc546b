# Sets `variable` to every source in and below the given folders.
function(collect_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A floor of libtrovix.so: every source in and below the current folder.
function(add_floor name)
  collect_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC engine_interface)
endfunction()
