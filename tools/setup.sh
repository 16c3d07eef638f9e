#!/usr/bin/env bash
# Shared by ./play and ./test: installs what is missing and builds with CMake.
#   vz_install [PKG...]   installs the distribution's packages the game needs (and PKG...)
#   vz_configure DIR TYPE configures DIR with build type TYPE (the output is kept in
#                         DIR/configure.log)
#   vz_build DIR TYPE     configures and builds everything in DIR
#   VZ_JOBS=N             overrides the number of parallel jobs (default: cores, at most 8)
set -euo pipefail

VZ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VZ_PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev zlib1g-dev libvorbis-dev
             libbox2d-dev nlohmann-json3-dev libgtest-dev libgmock-dev fonts-dejavu-core)

vz_missing_packages() {
  local missing=()
  for p in "${VZ_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

vz_install() {
  local missing
  missing=$(vz_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing
}

vz_jobs() {
  local n
  n=${VZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
  [ "$n" -gt 8 ] && n=8
  echo "$n"
}

vz_configure() {
  local dir=$1 type=$2
  shift 2
  mkdir -p "$dir"
  cmake -S "$VZ_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" > "$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; exit 1; }
}

vz_build() {
  vz_configure "$@"
  cmake --build "$1" -j "$(vz_jobs)"
}
