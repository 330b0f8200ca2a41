#!/usr/bin/env bash
# windows-deps.sh PREFIX
# Cross-builds the libraries under Tamo for 64-bit Windows from Debian's source packages
# (tools/web-sources.sh unpacks them under PREFIX/sources) and installs them into PREFIX,
# each once: a library whose stamp PREFIX/stamps/NAME is there is not built again. SDL2 and
# sdl12-compat are DLLs (sdl12-compat's SDL.dll loads SDL2.dll as the game runs); the others
# are static libraries, linked into tamo.dll. Prints each library's time and the whole.
set -euo pipefail

[ $# -eq 1 ] || { echo "Usage: tools/windows-deps.sh PREFIX" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
host=x86_64-w64-mingw32
jobs=${TAMO_JOBS:-$(nproc)}
work="$prefix/work"
log="$prefix/build.log"
mkdir -p "$prefix/stamps" "$prefix/lib/pkgconfig" "$prefix/include" "$prefix/bin" "$work"

mapfile -t sources < <("$root/tools/web-sources.sh" "$prefix/sources" zlib libpng1.6 libsdl2 sdl12-compat libogg \
  libvorbis flac sdl-mixer1.2 freetype harfbuzz)
source_of() {
  local found
  for found in "${sources[@]}"; do
    case ${found##*/} in "$1"-[0-9]*) echo "$found"; return ;; esac
  done
  echo "windows-deps.sh: no source of $1" >&2
  exit 1
}

export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
cmake_options=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WindowsToolchain.cmake" -DTAMO_WINDOWS_PREFIX="$prefix"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix")
configure_options=(--host=$host --prefix="$prefix" --disable-shared --enable-static
  CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib")

# cmake_library NAME SOURCE [OPTION...]: configured, built and installed by its own CMake.
cmake_library() {
  local name=$1 source=$2
  shift 2
  cmake -S "$source" -B "$work/$name" "${cmake_options[@]}" "$@" >>"$log" 2>&1
  cmake --build "$work/$name" -j "$jobs" >>"$log" 2>&1
  cmake --install "$work/$name" >>"$log" 2>&1
}

# zlib's CMake would rename zconf.h inside the source, and Debian's tarball leaves out the
# resource file of its DLL (win32/): the static library alone, from its C files.
build_zlib() {
  local source
  source=$(source_of zlib)
  mkdir -p "$work/zlib" && rm -f "$work/zlib"/*.o
  local file
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    (cd "$work/zlib" && $CC -O2 -c "$source/$file.c" -o "$file.o") &
  done
  wait
  rm -f "$prefix/lib/libz.a"
  $AR rcs "$prefix/lib/libz.a" "$work/zlib"/*.o
  cp "$source/zlib.h" "$source/zconf.h" "$prefix/include/"
  sed -e "s|@prefix@|$prefix|; s|@exec_prefix@|\${prefix}|; s|@libdir@|\${prefix}/lib|" \
    -e "s|@sharedlibdir@|\${prefix}/lib|; s|@includedir@|\${prefix}/include|; s|@VERSION@|1.2.13|" \
    "$source/zlib.pc.in" >"$prefix/lib/pkgconfig/zlib.pc"
}

build_libpng() {
  cmake_library libpng "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix"
}

build_sdl2() {
  cmake_library sdl2 "$(source_of libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
}

# Its .pc is sdl12_compat.pc and adds SDLmain and -mwindows: Tamo's games have a plain main,
# and SDLmain would send their standard output to stdout.txt. sdl.pc is written without them.
build_sdl12_compat() {
  cmake_library sdl12-compat "$(source_of sdl12-compat)" -DSDL12TESTS=OFF -DSDL2_INCLUDE_DIR="$prefix/include/SDL2"
  sed -e 's/-lSDLmain//; s/-mwindows//' "$prefix/lib/pkgconfig/sdl12_compat.pc" >"$prefix/lib/pkgconfig/sdl.pc"
}

# libogg's DLL is named libogg.dll while its import library asks for ogg.dll, and MinGW's ld
# rejects libvorbis's win32/vorbis.def: both static.
build_libogg() {
  cmake_library libogg "$(source_of libogg)" -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF
}

build_libvorbis() {
  cmake_library libvorbis "$(source_of libvorbis)" -DBUILD_SHARED_LIBS=OFF
}

# The decoder alone, which Tamo's effect checks read FLAC's lengths with: no programs, no
# Ogg FLAC.
build_libflac() {
  cmake_library libflac "$(source_of flac)" -DBUILD_SHARED_LIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DBUILD_CXXLIBS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF
}

# WAV and Ogg Vorbis, as the desktop's games use; its OGG check links -lvorbisfile alone.
build_sdl_mixer() {
  local source
  source=$(source_of sdl-mixer1.2)
  rm -rf "$work/sdl-mixer" && mkdir -p "$work/sdl-mixer"
  (cd "$work/sdl-mixer" && "$source/configure" "${configure_options[@]}" --with-sdl-prefix="$prefix" \
    --enable-music-wave --enable-music-ogg --disable-music-ogg-shared --disable-music-mod --disable-music-midi \
    --disable-music-mp3 --disable-music-flac --disable-music-cmd LIBS="-lvorbis -logg" >>"$log" 2>&1 &&
    make -j "$jobs" >>"$log" 2>&1 && make install >>"$log" 2>&1)
  # Static, so its .pc names what it links.
  echo "Libs.private: -lvorbisfile -lvorbis -logg" >>"$prefix/lib/pkgconfig/SDL_mixer.pc"
}

# Only what Tamo's outline fonts need: no bzip2, PNG bitmaps, Brotli or HarfBuzz of its own.
build_freetype() {
  cmake_library freetype "$(source_of freetype)" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
}

build_harfbuzz() {
  cmake_library harfbuzz "$(source_of harfbuzz)" -DBUILD_SHARED_LIBS=OFF -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
}

# Each library's licence, as its Debian source states it, for the games' downloads
# (libunibreak's, which Tamo's build compiles, is taken there).
copy_licences() {
  mkdir -p "$prefix/share/licenses"
  local package found
  for package in zlib libpng1.6 libsdl2 sdl12-compat libogg libvorbis flac sdl-mixer1.2 freetype harfbuzz; do
    found=$(source_of "$package")
    cp "$found/debian/copyright" "$prefix/share/licenses/$package.txt"
  done
}

# In the order each needs the ones before it.
start=$SECONDS
for library in zlib libpng sdl2 sdl12_compat libogg libvorbis libflac sdl_mixer freetype harfbuzz; do
  [ -f "$prefix/stamps/$library" ] && continue
  began=$SECONDS
  if ! "build_$library"; then
    echo "windows-deps.sh: $library failed to build; its output is in $log" >&2
    exit 1
  fi
  touch "$prefix/stamps/$library"
  echo "windows-deps.sh: $library built in $((SECONDS - began)) s"
done
copy_licences
echo "windows-deps.sh: the libraries are in $prefix ($((SECONDS - start)) s)"
