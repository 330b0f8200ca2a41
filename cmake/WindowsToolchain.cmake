# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, whose C++
# runtime has std::thread), as tools/windows.sh does:
#     cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsToolchain.cmake
# and a game outside the tree against an installed Windows Tamo (cmake --install
# build/windows --prefix PREFIX), with the copy installed in PREFIX/share/tamo:
#     cmake -S game -B game/build -DCMAKE_TOOLCHAIN_FILE=PREFIX/share/tamo/WindowsToolchain.cmake
# Everything is found under TAMO_WINDOWS_PREFIX: the installed Tamo's prefix, or in Tamo's
# tree the libraries under it that tools/windows-deps.sh cross-built, build/windows/deps.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAMO_WINDOWS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAMO_WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMO_WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMO_WINDOWS_TRIPLET}-windres)
# Tamo's build runs its own tools (the demo's sprites) under Wine.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../tools/windows-run.sh)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/windows-run.sh)
endif()

# A try_compile reads this file again in a project of its own: the prefix goes with it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAMO_WINDOWS_PREFIX)
# Installed with a Windows Tamo, this file lies in its prefix's share/tamo.
if(NOT TAMO_WINDOWS_PREFIX AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/../../include/Tamo/System.h)
  get_filename_component(TAMO_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
elseif(NOT TAMO_WINDOWS_PREFIX)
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
