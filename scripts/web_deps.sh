#!/usr/bin/env bash
# Builds the libraries of the web page (SDL2, Bullet, FreeType, SQLite) with emscripten from
# Debian's own source packages, at the versions the native build links, into a cache folder
# outside the clone: $FLATLIFE_CACHE (default ~/.cache/flatlife)/web-deps-<versions>. A finished
# build is kept and reused; a missing or unfinished one is built again.
# Prints the folder (the install prefix) on standard output; everything else goes to stderr.
set -euo pipefail

cache_root=${FLATLIFE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flatlife}
version_of() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null; }
sdl=$(version_of libsdl2-dev)
bullet=$(version_of libbullet-dev)
freetype=$(version_of libfreetype-dev)
sqlite=$(version_of libsqlite3-dev)
emver=$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"' || echo unknown)
# The recipe below is part of the key: a change to this script builds afresh.
recipe=$(sha1sum "${BASH_SOURCE[0]}" | cut -c1-8)
key=$(echo "$sdl $bullet $freetype $sqlite $emver $recipe" | sha1sum | cut -c1-12)
prefix="$cache_root/web-deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "web deps: $*" >&2; }
rm -rf "$prefix"
mkdir -p "$prefix"/{src,include,lib,apt/lists/partial,apt/cache/archives/partial,apt/sources.list.d}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# A private apt configuration whose source list is the machine's own, turned into deb-src lines.
apt_dir="$prefix/apt"
: >"$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
fi
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
log "fetching the source lists"
apt-get "${apt_private[@]}" -qq update >&2
cd "$prefix/src"
for pkg in "libsdl2=$sdl" "bullet=$bullet" "freetype=$freetype" "sqlite3=$sqlite"; do
  log "fetching $pkg"
  apt-get "${apt_private[@]}" -qq source "$pkg" >&2
done
rm -f ./*.tar.* ./*.dsc ./*.debian.*
src_of() { find "$prefix/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -1; }

# emscripten's link step runs node scripts that need Debian's node modules, which a node from
# elsewhere does not search.
export NODE_PATH=/usr/share/nodejs
opt=(-O2)

log "building SQLite"
(
  cd "$(src_of sqlite3)"
  mkdir -p build && cd build
  ../configure --disable-tcl >/dev/null
  make sqlite3.c >/dev/null
  emcc "${opt[@]}" -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -DSQLITE_DQS=0
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
) >&2

cmake_em() {  # source folder, then cmake options
  local source=$1
  shift
  emcmake cmake -S "$source" -B "$source/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="${opt[*]}" -DCMAKE_CXX_FLAGS="${opt[*]}" "$@" >"$source/web.log" 2>&1 &&
    cmake --build "$source/build-web" -j "$jobs" >>"$source/web.log" 2>&1 &&
    cmake --install "$source/build-web" >>"$source/web.log" 2>&1 ||
    { tail -40 "$source/web.log"; return 1; }
}

log "building FreeType"
cmake_em "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >&2

log "building Bullet"
cmake_em "$(src_of bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
  -DBUILD_SHARED_LIBS=OFF -DUSE_GLUT=OFF -DBUILD_BULLET3=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF >&2

log "building SDL"
cmake_em "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_ASSEMBLY=OFF -DSDL_CPUINFO=OFF >&2

# The header-only libraries come from the machine's Debian packages.
for header in nlohmann glm stb; do
  ln -sfn "/usr/include/$header" "$prefix/include/$header"
done
rm -rf "$prefix/src" "$prefix/apt"
touch "$prefix/.complete"
log "done in $prefix"
echo "$prefix"
