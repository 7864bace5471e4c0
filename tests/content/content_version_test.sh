#!/usr/bin/env bash
# The content's version follows the content: the same sources give the same version, and a change
# to any one of them (or a file more) gives another.
set -eu
script=$(cd "$(dirname "$0")/../.." && pwd)/cmake/ContentVersion.cmake
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
version() { cmake -DROOT="$1" -DOUTPUT="$scratch/out.cpp" -P "$script" && grep -o '"[0-9a-f]*"' "$scratch/out.cpp"; }
fail() { echo "content_version: $*" >&2; exit 1; }
mkdir -p "$scratch/a/sound" && echo 'int Sine() { return 1; }' > "$scratch/a/sound/synth.cpp"
cp -r "$scratch/a" "$scratch/b"
first=$(version "$scratch/a")
[[ $first =~ ^\"[0-9a-f]{16}\"$ ]] || fail "no version in the made file: $first"
[[ $(version "$scratch/b") == "$first" ]] || fail "the same sources gave another version"
echo 'int Sine() { return 2; }' > "$scratch/b/sound/synth.cpp"
changed=$(version "$scratch/b")
[[ $changed != "$first" ]] || fail "a changed source kept the version $first"
echo '#pragma once' > "$scratch/a/sound/synth.h"
[[ $(version "$scratch/a") != "$first" ]] || fail "a new source kept the version $first"
echo "content_version: ok"
