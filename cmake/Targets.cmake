# How the build's targets are compiled: the tests' optimisation level and the
# precompiled headers.
#
# Options of the test programs. In the optimised builds the tests are compiled
# at -Og: the engine they exercise stays at the build's own level, while the
# tests' own code (GoogleTest's assertions, fixture builders) compiles in
# about half the time. -Og keeps the flow analysis that the optimiser-based
# warnings (maybe-uninitialized and the like) need.
function(kelvor_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
endfunction()

# A test program: the project's warnings and the tests' optimisation level.
function(kelvor_test_target target)
  kelvor_warnings(${target})
  kelvor_test_optimisation(${target})
endfunction()

# Precompiles the given headers for a target when KELVOR_PRECOMPILE_HEADERS is
# on. The text primitives of core/ sit below the state and keep their own
# includes, as do the files of KELVOR_PCH_SKIPPED_SOURCES.
function(kelvor_precompile target)
  if(NOT KELVOR_PRECOMPILE_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "^${CMAKE_SOURCE_DIR}/core/" OR source IN_LIST KELVOR_PCH_SKIPPED_SOURCES)
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# A test program that takes the tests' precompiled headers, built once for
# all of them (tests/CMakeLists.txt).
function(kelvor_test_precompiled target)
  if(KELVOR_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM kelvor_test_pch)
  endif()
endfunction()
