set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Options structs are filled with designated initialisers, which leave fields out on purpose, and a
# subclass's `init` hides that of its base on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-overloaded-virtual
                    -fno-semantic-interposition)

option(TROVIX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TROVIX_SANITIZE)
  set(sanitizer_compile_options -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                                -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  set(sanitizer_link_options -fsanitize=address,undefined)
  add_compile_options(${sanitizer_compile_options})
  add_link_options(${sanitizer_link_options})
endif()

# The fuzz targets in tests/fuzz link libFuzzer's own main; everything else is only instrumented for it.
option(TROVIX_FUZZ "Build with clang's fuzzing instrumentation and the sanitizers, and the fuzz targets" OFF)
if(TROVIX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Apart from the address sanitizer: the two cannot share a program. Its instrumentation misleads the optimiser's
# flow analysis into warning of values that are never used uninitialised.
option(TROVIX_THREADS "Build with the thread sanitizer" OFF)
if(TROVIX_THREADS)
  set(sanitizer_compile_options -fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  set(sanitizer_link_options -fsanitize=thread)
  add_compile_options(${sanitizer_compile_options})
  add_link_options(${sanitizer_link_options})
endif()

# Hashing paths relative to the checkout lets every clone use the same cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
