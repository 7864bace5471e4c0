#!/usr/bin/env bash
# Fails when a source file is not laid out as .clang-format says; prints the files that are not.
# `scripts/check_format.sh --fix` rewrites them in place.
cd "$(dirname "$0")/.." || exit 2
command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(find src tests bench -name '*.h' -o -name '*.cpp' | sort)
if [ "$1" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && exit 0
echo "$report" | grep -o '^[^:]*\.\(h\|cpp\)' | sort -u | sed 's/$/: not formatted (scripts\/check_format.sh --fix)/'
exit 1
