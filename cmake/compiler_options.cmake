# Flags every kiris target carries. Floating point is part of the program's
# behaviour: no fused multiply-add and no value-changing optimisations.
add_library(kiris_options INTERFACE)
target_compile_options(kiris_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wdouble-promotion
  -ffp-contract=off -fno-fast-math)
if(KIRIS_WARNINGS_AS_ERRORS)
  target_compile_options(kiris_options INTERFACE -Werror)
endif()
