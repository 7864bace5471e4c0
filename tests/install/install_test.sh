#!/usr/bin/env bash
# The game installed as a desktop installs it: into a scratch DESTDIR, the menu entry and the
# AppStream description pass their validators, every icon size is there at its size, the manual
# page names every option of --help and the installed binary plays. With "package", the Debian
# package is made too: it depends on the runtime packages the game links, and the binary inside
# it answers --version and plays a headless session.
set -euo pipefail
build=$1
mode=${2:-package}
app=org.example.flatlife
scratch=$(mktemp -d "${TMPDIR:-/tmp}/flatlife-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "install_test: $*" >&2
  failures=$((failures + 1))
}

# Width and height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

# A headless session of the binary: into the flat from the title, and out again as quitting does.
plays() {
  local binary=$1 data=$2 replies
  replies=$(printf 'setpref Lang int 0\nrestart\ncall LaunchControl.LoadMenu\nstep 2\nscene\nquit\n' |
    "$binary" --headless --seed 1 --data-dir "$data" 2>/dev/null)
  [[ $(sed -n 5p <<<"$replies") == '"Game"' ]] || { echo "$replies"; return 1; }
}

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
root=$scratch/root/usr
[[ -x $root/bin/flatlife ]] || fail "no binary in bin/"
desktop-file-validate "$root/share/applications/$app.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --strict "$root/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "the AppStream description does not validate: $(appstreamcli validate --no-net --strict "$root/share/metainfo/$app.metainfo.xml")"
grep -q "^Icon=$app$" "$root/share/applications/$app.desktop" || fail "the desktop entry names another icon"
for size in 16 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$app.png
  if [[ ! -f $icon ]]; then
    fail "no ${size}px icon"
  elif [[ $(png_size "$icon") != "${size}x${size}" ]]; then
    fail "the ${size}px icon is $(png_size "$icon")"
  fi
done
man=$root/share/man/man6/flatlife.6.gz
if [[ ! -f $man ]]; then
  fail "no manual page in section 6"
else
  page=$(zcat "$man")
  grep -q '^\.TH FLATLIFE 6 ' <<<"$page" || fail "the manual page is not of section 6"
  # Every option the help lists is described in the manual page (roff writes - as \-).
  for option in $("$root/bin/flatlife" --help | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qF -- "${option//-/\\-}" <<<"$page" || fail "the manual page misses $option"
  done
fi
plays "$root/bin/flatlife" "$scratch/data-installed" || fail "the installed binary does not play"

if [[ $mode == package ]]; then
  (cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null 2>&1) || fail "cpack made no package"
  deb=$(ls "$scratch"/package/*.deb 2>/dev/null | head -1)
  if [[ -z $deb ]]; then
    fail "no .deb was made"
  else
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libsdl2-2.0-0 libopenal1 libsqlite3-0 libfreetype6 libbullet libgles2 libegl-mesa0 fonts-dejavu-core; do
      grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
    done
    [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"
    dpkg-deb -x "$deb" "$scratch/unpacked"
    binary=$scratch/unpacked/usr/bin/flatlife
    version=$("$binary" --version) || fail "the packaged binary fails --version"
    [[ $version == "flatlife $(dpkg-deb -f "$deb" Version)" ]] || fail "--version says '$version'"
    plays "$binary" "$scratch/data-packaged" || fail "the packaged binary does not play"
  fi
fi
((failures == 0)) || exit 1
echo "install_test: every check passed ($mode)"
