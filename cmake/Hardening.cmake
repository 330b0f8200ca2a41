# The library is hardened as Debian hardens its packages, in every build: a canary on the
# stacks of functions with arrays, the relocations resolved and made read-only before a game
# runs, glibc's checked copies of the string and memory functions where an object's size is
# known, and the control-flow marks of x86-64 (CET) where the compiler has them. The drawing benchmark
# shows no cost.
#
# With TAMO_DEBIAN_BUILDFLAGS, everything is built with the flags dpkg-buildflags gives a
# package (hardening=+all) instead, as a Debian package of Tamo would be.
#
# TAMO_FORTIFIED says whether the library is built with _FORTIFY_SOURCE, for its tests.

include(CheckCXXCompilerFlag)

# dpkg-buildflags maps the paths of the debug information and of __FILE__ from its working
# directory, which a package build has at the top of the source. GCC applies that map
# (-ffile-prefix-map) after every -fmacro-prefix-map, wherever they stand, so it would name
# the precondition reports' files "./Tamo/Impl/..."; split into its two halves, the
# library's own macro map, later on the command line, comes first.
function(tamo_dpkg_buildflags NAME OUTPUT)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${TAMO_DPKG_BUILDFLAGS} --get ${NAME}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "-ffile-prefix-map=([^ ]+)" "-fdebug-prefix-map=\\1 -fmacro-prefix-map=\\1" flags "${flags}")
  set(${OUTPUT} "${flags}" PARENT_SCOPE)
endfunction()

function(tamo_use_debian_buildflags)
  if(TAMO_SANITIZE)
    message(FATAL_ERROR "TAMO_DEBIAN_BUILDFLAGS and TAMO_SANITIZE do not mix: "
      "the sanitizers replace the functions that _FORTIFY_SOURCE checks")
  endif()
  find_program(TAMO_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT TAMO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TAMO_DEBIAN_BUILDFLAGS needs dpkg-buildflags (the package dpkg-dev)")
  endif()
  tamo_dpkg_buildflags(CPPFLAGS cppflags)
  tamo_dpkg_buildflags(CFLAGS cflags)
  tamo_dpkg_buildflags(CXXFLAGS cxxflags)
  tamo_dpkg_buildflags(LDFLAGS ldflags)
  # CMake has no preprocessor flags of its own; Debian's build tools put them before each
  # compiler's.
  string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags}")
  string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
  foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${ldflags}")
    set(CMAKE_${kind}_LINKER_FLAGS "${CMAKE_${kind}_LINKER_FLAGS}" PARENT_SCOPE)
  endforeach()
  set(CMAKE_C_FLAGS "${CMAKE_C_FLAGS}" PARENT_SCOPE)
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS}" PARENT_SCOPE)
  set(TAMO_FORTIFIED 1 PARENT_SCOPE)
endfunction()

# The library's own hardening of the objects that go into libtamo.so, its own and those it
# compiles from other projects; Debian's flags stand in for it when they are asked for.
function(tamo_harden_objects OBJECTS)
  if(TAMO_DEBIAN_BUILDFLAGS)
    return()
  endif()
  target_compile_options(${OBJECTS} PRIVATE -fstack-protector-strong)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
    check_cxx_compiler_flag(-fcf-protection TAMO_HAVE_CF_PROTECTION)
    if(TAMO_HAVE_CF_PROTECTION)
      target_compile_options(${OBJECTS} PRIVATE -fcf-protection)
    endif()
  endif()
  # glibc checks only where the compiler optimises, and warns otherwise.
  target_compile_definitions(${OBJECTS} PRIVATE $<${TAMO_FORTIFIED}:_FORTIFY_SOURCE=2>)
endfunction()

# The objects hardened, and the link of libtamo.so.
function(tamo_harden_library OBJECTS LIBRARY)
  if(TAMO_DEBIAN_BUILDFLAGS)
    return()
  endif()
  tamo_harden_objects(${OBJECTS})
  # ELF's; a Windows DLL's import table is written by the loader before the game runs and
  # made read-only with it, and MinGW's linker marks the DLL for ASLR and DEP by default.
  if(NOT WIN32)
    target_link_options(${LIBRARY} PRIVATE LINKER:-z,relro,-z,now)
  endif()
endfunction()

if(TAMO_DEBIAN_BUILDFLAGS)
  tamo_use_debian_buildflags()
elseif(TAMO_SANITIZE)
  # The sanitizers intercept the very functions that _FORTIFY_SOURCE replaces.
  set(TAMO_FORTIFIED 0)
else()
  set(TAMO_FORTIFIED $<NOT:$<CONFIG:Debug>>)
endif()
