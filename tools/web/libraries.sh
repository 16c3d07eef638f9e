#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with
# FreeType, Box2D, zlib, and libvorbisfile with libogg for the music) from the distribution's source packages with emscripten, as static
# libraries installed into one prefix. Emscripten's own ports download from the internet,
# so they are not used.
#   tools/web/libraries.sh PREFIX
# Each library is rebuilt only when its stamp in PREFIX/stamps is missing or names another
# source version, emscripten or set of options, so later runs cost a few seconds.
# nlohmann-json is header-only: its headers and package files are copied in from the
# distribution's package (the system's include folder must stay out of a browser build).
set -euo pipefail
PREFIX=$1
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/tools/setup.sh"
JOBS=$(vz_jobs)
WORK="$PREFIX/work"
mkdir -p "$PREFIX/stamps" "$WORK"
EMVERSION=$(emcc --version | head -1)
# pkg-config finds the libraries built here, never the system's.
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig" PKG_CONFIG_PATH=

# The version of a source package the distribution offers now (Version: of its first stanza).
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# Unpacks the upstream tarball of PKG at VERSION into $WORK/PKG and prints that folder.
unpack() {
  local pkg=$1 version=$2 dir="$WORK/$1"
  rm -rf "$dir" && mkdir -p "$dir/dl"
  (cd "$dir/dl" && apt-get source --download-only -qq "$pkg=$version" >/dev/null 2>&1) ||
    { echo "web: cannot fetch the source package $pkg $version (is a deb-src entry there?)" >&2; exit 1; }
  local tarball
  tarball=$(ls "$dir"/dl/*.orig.tar.* | grep -v -e '-ft2demos' -e '-ft2docs' | grep -v '\.asc$' | head -1)
  tar -xf "$tarball" -C "$dir"
  find "$dir" -mindepth 1 -maxdepth 1 -type d ! -name dl | head -1
}

# build [--configure] PKG OPTION... : configures (with CMake, or with the package's own
# configure script), builds and installs one library unless its stamp is current.
build() {
  local with=cmake
  if [ "$1" = --configure ]; then with=configure; shift; fi
  local pkg=$1
  shift
  local version stamp
  version=$(source_version "$pkg")
  [ -n "$version" ] || { echo "web: no source package $pkg known to apt (run apt-get update?)" >&2; exit 1; }
  stamp="$pkg $version / $EMVERSION / $*"
  if [ "$(cat "$PREFIX/stamps/$pkg" 2>/dev/null)" = "$stamp" ]; then return 0; fi
  echo "web: building $pkg $version"
  local src
  src=$(unpack "$pkg" "$version")
  if [ $with = cmake ]; then
    emcmake cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
      "$@" > "$WORK/$pkg.log" 2>&1 &&
      cmake --build "$src/build" -j "$JOBS" >> "$WORK/$pkg.log" 2>&1 &&
      cmake --install "$src/build" >> "$WORK/$pkg.log" 2>&1
  else
    (cd "$src" && CFLAGS=-O2 emconfigure ./configure --prefix="$PREFIX" "$@" && emmake make -j "$JOBS" &&
      emmake make install) > "$WORK/$pkg.log" 2>&1
  fi ||
    { tail -30 "$WORK/$pkg.log"; echo "web: building $pkg failed (log: $WORK/$pkg.log)" >&2; exit 1; }
  rm -rf "$WORK/$pkg"
  echo "$stamp" > "$PREFIX/stamps/$pkg"
}

build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# With their own configure scripts: zlib's CMake file wants a Windows resource the distribution
# leaves out of its source, and libogg's type checks run a program, which fails here
# (the distribution's emscripten starts node with a flag node no longer takes), so both are
# cross-compiled for a 32-bit host like wasm32: libogg's config.sub does not know wasm32 yet,
# and libvorbis would give an x86 host x86-only flags.
build --configure zlib --static
# FreeType on that zlib: its own copy of zlib would clash with it at link time.
build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build --configure libogg --host=i686-pc-linux-gnu --disable-shared
build --configure libvorbis --host=wasm32-unknown-linux --disable-shared --disable-docs --disable-examples --disable-oggtest \
  --with-ogg="$PREFIX"
# PNG through stb_image (no libpng); the game's pictures are all PNG.
build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# WAV for the sounds and Ogg Vorbis (through libvorbisfile, as the engine reads its length) for the music.
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
cp -r /usr/include/nlohmann "$PREFIX/include/"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
