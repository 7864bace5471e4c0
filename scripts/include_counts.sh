#!/usr/bin/env bash
# Counts the includes that run sideways between the subsystem folders (from one to another, not
# through the kit) and the loops among the folders of src/ that the includes make (a folder that
# reaches itself through others), and fails unless both are 0. The kit's three folders (kit/,
# ui/, settings/) are one library and count as one folder. Prints each edge it counts, and the
# count of includes between every pair of folders with `--all`.
cd "$(dirname "$0")/.." || exit 2

subsystems=" frame player life money careers desktop phone ads "

unit_of() {
  case "$1" in
    ui | settings) echo kit ;;
    *) echo "$1" ;;
  esac
}

edges=$(find src -name '*.h' -o -name '*.cpp' | sort | while IFS= read -r file; do
  relative=${file#src/}
  [[ $relative == */* ]] || continue
  from=$(unit_of "${relative%%/*}")
  grep -o '^#include "[^"]*/[^"]*"' "$file" | sed -E 's/^#include "([^/]+)\/.*/\1/' |
    while IFS= read -r to; do
      to=$(unit_of "$to")
      [ "$to" != "$from" ] && [ -d "src/$to" ] && echo "$from $to $file"
    done
done)

sideways=0
while read -r from to file; do
  [ -z "$from" ] && continue
  if [[ $subsystems == *" $from "* && $subsystems == *" $to "* ]]; then
    echo "sideways: $from -> $to ($file)"
    sideways=$((sideways + 1))
  fi
done <<<"$edges"

# A loop: folder a reaches folder b and b reaches a, directly or through others.
pairs=$(awk '{print $1, $2}' <<<"$edges" | sort -u)
folders=$(tr ' ' '\n' <<<"$pairs" | grep -v '^$' | sort -u)
reaches() {  # the folders that $1 reaches
  local seen=" $1 " frontier="$1" next f to
  while [ -n "$frontier" ]; do
    next=""
    for f in $frontier; do
      for to in $(awk -v f="$f" '$1 == f {print $2}' <<<"$pairs"); do
        [[ $seen == *" $to "* ]] && continue
        seen="$seen$to "
        next="$next $to"
      done
    done
    frontier=$next
  done
  echo "$seen"
}
loops=0
for a in $folders; do
  for b in $(reaches "$a"); do
    [ "$b" = "$a" ] && continue
    [[ "$a" < "$b" ]] || continue
    if [[ $(reaches "$b") == *" $a "* ]]; then
      echo "loop: $a <-> $b"
      loops=$((loops + 1))
    fi
  done
done

if [ "${1:-}" = "--all" ]; then
  awk '{print $1 " -> " $2}' <<<"$edges" | sort | uniq -c | sort -rn
fi
echo "sideways includes between subsystem folders: $sideways"
echo "folder loops: $loops"
[ "$sideways" -eq 0 ] && [ "$loops" -eq 0 ]
