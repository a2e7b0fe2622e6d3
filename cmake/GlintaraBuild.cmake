# Build types: Debug, Release, and Asan (address + undefined behaviour sanitizers,
# used by ./test).
set(CMAKE_CONFIGURATION_TYPES Debug Release Asan CACHE STRING "" FORCE)
set(_san "-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
set(CMAKE_CXX_FLAGS_ASAN "-O1 -g ${_san}" CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_ASAN "-O1 -g ${_san}" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_ASAN "${_san}" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_ASAN "${_san}" CACHE STRING "" FORCE)

add_compile_options(-Wall -Wextra)

# glintara_edition_runtime(EDITION) gives the edition's runtime directory.
function(glintara_run_dir edition out)
  set(${out} ${GLINTARA_RUN_DIR}/${edition} PARENT_SCOPE)
endfunction()

# Copies committed content (level files) into an edition's runtime directory
# whenever it changes.
function(glintara_copy_data target edition src_dir)
  file(GLOB_RECURSE files RELATIVE ${src_dir} CONFIGURE_DEPENDS ${src_dir}/*)
  set(outs)
  foreach(f ${files})
    set(o ${GLINTARA_RUN_DIR}/${edition}/${f})
    add_custom_command(OUTPUT ${o}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src_dir}/${f} ${o}
      DEPENDS ${src_dir}/${f} VERBATIM)
    list(APPEND outs ${o})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outs})
endfunction()

# Links a Debian font file into an edition's runtime directory under the name
# the edition opens.
function(glintara_font target edition system_font name)
  set(o ${GLINTARA_RUN_DIR}/${edition}/${name})
  add_custom_command(OUTPUT ${o}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${system_font} ${o}
    DEPENDS ${system_font} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${o})
  # The install rules may link the system's file instead of copying it.
  set_property(GLOBAL APPEND PROPERTY GLINTARA_FONTS_${edition} "${name}|${system_font}")
endfunction()

# GLINTARA_TESTS=OFF builds the games alone (a package build): the test
# programs stay defined, and registered, but are left out of the default build.
option(GLINTARA_TESTS "Build the unit tests with the games" ON)

# Registers a GoogleTest executable with CTest.
function(glintara_gtest name)
  if(GLINTARA_TESTS)
    add_executable(${name} ${ARGN})
  else()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

# Registers an end-to-end script that drives a real program under Xvfb.
function(glintara_e2e name script program edition)
  add_test(NAME ${name}
    COMMAND bash ${script} $<TARGET_FILE:${program}> ${GLINTARA_RUN_DIR}/${edition}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 600 RUN_SERIAL TRUE
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;GLINTARA_E2E_OUT=${CMAKE_BINARY_DIR}/e2e-shots")
endfunction()

# Fuzz targets (libFuzzer) are built only in a clang configuration with
# GLINTARA_FUZZ=ON (./test makes one in build/fuzz). Each runs briefly from its
# seed corpus as a test there; run the binary by hand for longer sessions.
option(GLINTARA_FUZZ "Build libFuzzer targets (clang only)" OFF)
if(GLINTARA_FUZZ AND NOT TARGET fuzzers)
  add_custom_target(fuzzers)
endif()
if(GLINTARA_FUZZ)
  # Every library a fuzz target links must report its coverage to the fuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
function(glintara_fuzz name corpus_dir)
  if(NOT GLINTARA_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g -O1)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_dependencies(fuzzers ${name})
  set(work ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  add_test(NAME ${name}
    COMMAND bash -c "mkdir -p '${work}' && exec \"$0\" -max_total_time=\${GLINTARA_FUZZ_SECONDS:-20} -timeout=5 -rss_limit_mb=2048 '${work}' '${corpus_dir}'" $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()
