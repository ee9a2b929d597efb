# Warnings for the project's own code. Third-party headers come in as system
# headers and are not affected.
function(kelvor_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual
    -Wimplicit-fallthrough -Wformat=2)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # -Wrestrict is off: GCC 12 reports it falsely inside std::u16string
    # concatenation at -O2 (GCC bug 105329).
    target_compile_options(${target} PRIVATE -Wduplicated-cond -Wlogical-op -Wno-restrict)
  endif()
endfunction()
