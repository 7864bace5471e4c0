#!/usr/bin/env bash
# The picture book: drives the game off-screen and writes a screenshot of every room of the flat
# by day, at dusk and by night (lamps off and on), of the title, and of every screen in both
# languages (the desktop's windows signed out and signed in, and the stages that follow a first
# screen), into a folder. The screens are found by asking the running game (the task objects
# of the flat, the buttons of the heads-up display), so screens added later show up too.
#
#   scripts/picture_book.sh [OUT_DIR] [BUILD_DIR]     (defaults: picture-book, build/release)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-picture-book}")"
build="${2:-$root/build/release}"
game="$build/flatlife"
[[ -x "$game" ]] || { echo "no game at $game: build the release preset first" >&2; exit 1; }
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Runs driver lines from standard input in a fresh game, on a screen of the size given (or the
# window's default); replies on standard output.
drive() { "$game" --offscreen --data-dir "$data/run" --seed 7 ${1:+--window "$1"} 2>/dev/null; }

# The lines that lead from a fresh start into the flat in a language (0 English, 1 Russian).
enter() {
  printf 'setpref Lang int %s\nrestart\ncall LaunchControl.LoadMenu\nstep 3\n' "$1"
}

# Paths in a JSON array of strings, one a line.
paths() { grep -o '"[^"]*"' | tr -d '"'; }

# Where each room is seen from: name, position, yaw.
rooms=(
  "main 1.0,0.92,1.0 45"
  "main-desk 4.5,0.92,3.0 -30"
  "kitchen 3.2,0.92,3.4 -130"
  "hall 7.5,0.92,0.6 0"
  "bathroom 7.0,0.92,4.6 90"
)
# Times of day: name, fraction of the day, whether the room's lamp is on.
times=("morning 0.33 0" "day 0.5 0" "dusk 0.76 0" "night 0.0 0" "night-lamp 0.0 1")
lamp_of() {
  case "$1" in
    main* | kitchen) echo LightSwitchMain ;;
    hall) echo LightSwitchHall ;;
    bathroom) echo LightSwitchBathroom ;;
  esac
}

rm -rf "$data/run"
{
  printf 'setpref Lang int 0\nrestart\nstep 4\nscreenshot %s/title-en.png\n' "$out"
  enter 0
  for t in "${times[@]}"; do
    read -r tname tvalue lampOn <<<"$t"
    for r in "${rooms[@]}"; do
      read -r rname at yaw <<<"$r"
      printf 'set DayCycle:Clock.time %s\n' "$tvalue"
      [[ "$lampOn" == 1 ]] && printf 'call %s:LightSwitchers.Action\n' "$(lamp_of "$rname")"
      printf 'set Controller:Transform.position [%s]\nset Controller:Transform.eulerAngles [0,%s,0]\n' "$at" "$yaw"
      printf 'frames 3\nscreenshot %s/room-%s-%s.png\n' "$out" "$rname" "$tname"
      [[ "$lampOn" == 1 ]] && printf 'call %s:LightSwitchers.Action\n' "$(lamp_of "$rname")"
    done
  done
} | drive >/dev/null

# What can be opened: the flat's task objects and the computer, the buttons of the heads-up
# display, the apps on the phone's home screen and the desktop's windows (each shown as its
# launcher icon shows it).
rm -rf "$data/run"
listing="$({ enter 0; printf 'with ActionProcess\nwith DesktopEnter\nwith Button\nwith AppOpenNClose\n'; } | drive | tail -4)"
tasks="$(sed -n 1,2p <<<"$listing" | paths)"
buttons="$(sed -n 3p <<<"$listing" | paths | grep -E '^HUD/[^/]+/[^/]+$' || true)"
apps="$(sed -n 3p <<<"$listing" | paths | grep -E '/Phone/Screen/HomeScreen/[^/]+$' || true)"
icons="$(sed -n 4p <<<"$listing" | paths)"
windows="$({ enter 0; for icon in $icons; do printf 'get %s:AppOpenNClose.App\n' "$icon"; done; } | drive | tail -n +5 | tr -d '"')"
# The phone taken out and unlocked.
unlock='step 2\ncall InputManager.Phone\nstep 0.6\ndown LockScreen\nstep 0.55\nup LockScreen\nstep 0.3\n'
# A fresh game in the flat; seated at the computer.
fresh='restart\ncall LaunchControl.LoadMenu\nstep 3\n'
seated="${fresh}use Computer\nstep 0.5\n"
# The streaming app open with a category chosen (signed in, in the best of moods).
stream='set DarEzidoLauncherIcon:SceneObject.activeSelf true\nset DarEzidoWindow:SceneObject.activeSelf true\nstep 0.5\nset Needs.Positive 100\nclick CategoryTiles/JustChatting\nstep 0.5\n'

# What follows a first screen: asleep, the colour picker, the crash, the hacker's race, the
# on-screen keyboard under a controller's pointer, and last (what they store stays) the stream's
# rules, its cards and the question whether to leave it. Each a name and its driver lines.
later() {
  local login="setpref 2WatchRegister string Login\n"
  printf '%s\n' \
    "asleep ${fresh}use Bed\nstep 0.5\nslide SleepTimeSlider 12\nclick StartButton\nstep 0.5\n" \
    "colour-picker ${fresh}click ToolsButton\nstep 0.5\nclick ToolRoller\nstep 0.5\n" \
    "crash ${seated}call DesktopEvents.BlueScreenEvent\nstep 0.5\n" \
    "hack ${seated}call DesktopEvents.HackEvent\nstep 0.5\n" \
    "hack-race ${seated}call DesktopEvents.HackEvent\nstep 2\n" \
    "keyboard ${seated}set BrowserIcon:SceneObject.activeSelf true\nset BrowserWindow:SceneObject.activeSelf true\nstep 0.5\npad rightStick 0.5 0\nframes 2\npad rightStick 0 0\nclick HomeField\nstep 0.3\n" \
    "stream-rules ${login}${seated}${stream}" \
    "stream-cards setpref HowToPlay string true\n${seated}${stream}click STARTSCREEN/GoLive\nstep 0.5\nclick CardGameScreen/Card\nstep 0.5\n" \
    "stream-leave ${seated}${stream}click STARTSCREEN/GoLive\nstep 0.5\nclick StreamingScreen/LeaveStream\nstep 0.5\n"
}

# Every screen in both languages on a screen of a size, into a folder.
screens() {
  local size="$1" dir="$2"
  mkdir -p "$dir"
  for lang in 0 1; do
    code=$([[ $lang == 0 ]] && echo en || echo ru)
    rm -rf "$data/run"
    {
      printf 'setpref Lang int %s\nrestart\nstep 4\nscreenshot %s/title-%s.png\n' "$lang" "$dir" "$code"
      enter "$lang"
      printf 'screenshot %s/screen-hud-%s.png\n' "$dir" "$code"
      # Each screen is opened from a fresh game, so none is left over from the one before.
      for task in $tasks; do
        printf "${fresh}use %s\nstep 1\nscreenshot %s/screen-%s-%s.png\n" \
          "$task" "$dir" "${task##*/}" "$code"
      done
      for button in $buttons; do
        printf "${fresh}click %s\nstep 1\nscreenshot %s/screen-%s-%s.png\n" \
          "$button" "$dir" "${button##*/}" "$code"
      done
      for app in $apps; do
        printf "${fresh}${unlock}click %s\nstep 0.5\nscreenshot %s/screen-phone-%s-%s.png\n" \
          "$app" "$dir" "${app##*/}" "$code"
      done
      for window in $windows; do
        [[ "$window" == null ]] && continue
        printf "${seated}set %s:SceneObject.activeSelf true\nstep 0.5\nscreenshot %s/screen-%s-%s.png\n" \
          "$window" "$dir" "${window##*/}" "$code"
      done
      printf "${fresh}press esc\nstep 1\nscreenshot %s/screen-pause-%s.png\n" \
        "$dir" "$code"
      while read -r name lines; do
        printf "${lines}screenshot %s/screen-%s-%s.png\n" "$dir" "$name" "$code"
      done < <(later)
      # Every window again, signed in to every app.
      for key in 2WatchRegister ZuzUrurRegister DadavRegister ZudarudRegister; do
        printf 'setpref %s string Login\n' "$key"
      done
      for window in $windows; do
        [[ "$window" == null ]] && continue
        printf "${seated}set %s:SceneObject.activeSelf true\nstep 0.5\nscreenshot %s/screen-%s-signed-in-%s.png\n" \
          "$window" "$dir" "${window##*/}" "$code"
      done
    } | drive "$size" >/dev/null
  done
}

# The window's own shape, a phone held upright and a 4:3 tablet.
screens "" "$out"
screens 720x1280 "$out/portrait"
screens 2048x1536 "$out/tablet"

echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
