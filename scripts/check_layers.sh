#!/usr/bin/env bash
# Fails when an include points up the layers of the game:
#   platform (the engine) <- content (assets, texts) <- kit (builder, interface helpers, language,
#   the services the subsystems share) <- the subsystems <- assembly (the flat and the scenes) <- main
# A file may include its own layer and the layers below it, with one exception: the subsystems
# are side by side, and one subsystem folder reaches another only through the kit. An edge that
# is truly natural goes in `allowed` below with its reason. The assembly sees of a subsystem its
# module header alone (`<folder>/<folder>_module.h`). Prints file:line of each offence.
cd "$(dirname "$0")/.." || exit 2

subsystems="frame player life money careers desktop phone ads"

# "from -> to" pairs of subsystem folders that may include one another, each with its reason.
allowed=(
)

rank_of() {
  case "$1" in
    platform/*) echo 0 ;;
    content/*) echo 1 ;;
    kit/* | ui/* | settings/*) echo 2 ;;
    frame/* | player/* | life/* | money/* | careers/* | desktop/* | phone/* | ads/*) echo 3 ;;
    assembly/*) echo 4 ;;
    main.cpp) echo 5 ;;
    *) echo "" ;;
  esac
}

is_subsystem() { [[ " $subsystems " == *" $1 "* ]]; }

is_allowed() {
  local pair
  for pair in "${allowed[@]}"; do
    [ "${pair%% #*}" = "$1 -> $2" ] && return 0
  done
  return 1
}

status=0
while IFS= read -r file; do
  relative=${file#src/}
  own=$(rank_of "$relative")
  [ -z "$own" ] && continue
  own_folder=${relative%%/*}
  while IFS=: read -r line included; do
    target=$(rank_of "$included")
    [ -z "$target" ] && continue
    if [ "$target" -gt "$own" ]; then
      echo "$file:$line: includes $included, a layer above it"
      status=1
    fi
    folder=${included%%/*}
    if is_subsystem "$own_folder" && is_subsystem "$folder" && [ "$folder" != "$own_folder" ] &&
      ! is_allowed "$own_folder" "$folder"; then
      echo "$file:$line: includes $included, another subsystem; reach it through a service of the kit"
      status=1
    fi
    if [ "$own_folder" = assembly ] && is_subsystem "$folder" && [ "$included" != "$folder/${folder}_module.h" ]; then
      echo "$file:$line: includes $included; the assembly takes a subsystem through its module header alone"
      status=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
exit $status
