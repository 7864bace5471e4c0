# Shared by ./play and ./test: install what is missing, then configure and build a preset.

FLATLIFE_PACKAGES=(
  cmake ninja-build pkg-config g++ ccache mold clang-format
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libgles2
  libopenal-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev libglm-dev
  libfreetype-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils x11-apps desktop-file-utils appstream dpkg-dev
)

# The web page adds emscripten and what fetches and builds its libraries from Debian's sources
# (dpkg-dev for apt-get source, tcl for SQLite's single-file source); its tests add Chromium and
# Python's WebSocket client to drive it.
FLATLIFE_WEB_PACKAGES=(emscripten dpkg-dev tcl chromium python3-websockets)

# The packages of the arguments (default: FLATLIFE_PACKAGES) that are not installed.
flatlife_missing_packages() {
  local missing=()
  local p
  [ $# -gt 0 ] || set -- "${FLATLIFE_PACKAGES[@]}"
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

# Installs the packages of the arguments (default: FLATLIFE_PACKAGES) that are missing.
flatlife_install_packages() {
  command -v dpkg-query >/dev/null 2>&1 || return 0
  local missing
  missing=$(flatlife_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      run=(sudo -n)
    elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
      run=(sudo)
    else
      echo "flatlife: please install these Debian packages first: $missing" >&2
      return 1
    fi
  fi
  echo "flatlife: installing $missing" >&2
  # shellcheck disable=SC2086
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null ||
    { echo "flatlife: could not install: $missing" >&2; return 1; }
}

flatlife_build() {
  local preset=$1
  shift
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  cmake --build --preset "$preset" "$@"
}
