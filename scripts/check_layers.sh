#!/usr/bin/env bash
# Fails when an include points up the layers of the game:
#   platform (the engine) <- content (assets, texts) <- kit (builder, interface helpers, language)
#   <- the subsystems <- assembly (the flat and the scenes) <- main
# A file may include its own layer and the layers below it. Prints file:line of each offence.
cd "$(dirname "$0")/.." || exit 2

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

status=0
while IFS= read -r file; do
  own=$(rank_of "${file#src/}")
  [ -z "$own" ] && continue
  while IFS=: read -r line included; do
    target=$(rank_of "$included")
    if [ -n "$target" ] && [ "$target" -gt "$own" ]; then
      echo "$file:$line: includes $included, a layer above it"
      status=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
exit $status
