# Flags that make the same sources give the same program wherever they are built: no link time
# in the PE header, and no path of the source tree in the objects (__FILE__, debug information).
# Each is used only where the compiler or linker takes it.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

if(NOT MSVC)
  check_cxx_compiler_flag("-ffile-prefix-map=/a=." PELMORA_HAVE_FILE_PREFIX_MAP)
  if(PELMORA_HAVE_FILE_PREFIX_MAP)
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>")
  endif()
  check_linker_flag(CXX "-Wl,--no-insert-timestamp" PELMORA_HAVE_NO_INSERT_TIMESTAMP)
  if(PELMORA_HAVE_NO_INSERT_TIMESTAMP)
    add_link_options("-Wl,--no-insert-timestamp")
  endif()
endif()
