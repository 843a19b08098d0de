# The Win32 side as clang sees it, for the analysers (scripts/analyse.sh): configured for its
# compile database, never built, since clang keeps string literals in UTF-8 (docs/compilers.md).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# clang finds MinGW-w64's C headers by itself, but the posix-thread libstdc++ of MinGW-w64 g++ 12
# only when its folders are named.
set(pelmora_libstdcxx /usr/lib/gcc/x86_64-w64-mingw32/12-posix/include/c++)
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
  ${pelmora_libstdcxx} ${pelmora_libstdcxx}/x86_64-w64-mingw32 ${pelmora_libstdcxx}/backward)
# Nothing is linked here: the compiler checks compile only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(PELMORA_ANALYSIS_ONLY ON)
