# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, whose C++
# runtime has std::thread), as tools/windows.sh does:
#     cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsToolchain.cmake
# The libraries under Tamo, cross-built by tools/windows-deps.sh, and an installed Windows
# Tamo are found under TAMO_WINDOWS_PREFIX (build/windows/deps by default): a game outside
# the tree names its Tamo's prefix there, or in CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAMO_WINDOWS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAMO_WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMO_WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMO_WINDOWS_TRIPLET}-windres)
# The build's own tools (the demo's sprites) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/windows-run.sh)

# A try_compile reads this file again in a project of its own: the prefix goes with it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAMO_WINDOWS_PREFIX)
if(NOT TAMO_WINDOWS_PREFIX)
  get_filename_component(TAMO_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../build/windows/deps ABSOLUTE)
endif()
set(TAMO_WINDOWS_PREFIX ${TAMO_WINDOWS_PREFIX} CACHE PATH "Where the Windows libraries under Tamo are installed")

set(CMAKE_FIND_ROOT_PATH /usr/${TAMO_WINDOWS_TRIPLET} ${TAMO_WINDOWS_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the prefix's own .pc files and never the machine's; the libraries under
# Tamo are static (but SDL's), so each one's own libraries come with it.
set(ENV{PKG_CONFIG_LIBDIR} ${TAMO_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)
