#!/usr/bin/env bash
# Checks which files may include what: prints file:line: #include ... [rule] for every include
# that breaks a rule and exits 1 when there is any. Only the engine layer (src/platform) speaks to
# the vendor libraries, and only from its .cpp files and the private headers in a module's
# detail/ folder; game code, tests and benchmarks see the engine's public headers alone.
#
# A rule is one call of `rule` below: its name, the files it applies to, the files among those it
# exempts ("" for none), and the includes it forbids. Each is an extended regular expression,
# matched against the path from the repository's root or against what stands inside the <> or ""
# of the include. A layer rule reads the same way, e.g.
#   rule "content includes no subsystem" '^src/content/' '' '^(life|money|phone)/'
set -u
cd "$(dirname "$0")/.."

vendor='^(SDL2?/|SDL[_.]|GLES[0-9]*/|GL/|EGL/|KHR/|AL/|alc?\.h$|btBullet|bullet/|LinearMath/|BulletCollision/|BulletDynamics/|sqlite3|ft2build\.h|freetype/)'
detail='^platform/.*detail/'
outside='^(src|tests|bench)/'
engine='^src/platform/'
public_header='^src/platform/.*\.(h|hpp)$'
private='/detail/'

paths=() lines=() targets=() texts=()
# Every include of every source file, read once.
load_includes() {
  local hit re='^([^:]+):([0-9]+):([[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*)$'
  while IFS= read -r hit; do
    [[ $hit =~ $re ]] || continue
    paths+=("${BASH_REMATCH[1]}") lines+=("${BASH_REMATCH[2]}")
    texts+=("${BASH_REMATCH[3]}") targets+=("${BASH_REMATCH[4]}")
  done < <(find src tests bench -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 |
             sort -z | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]')
}

broken=0
rule() {
  local name=$1 applies=$2 exempts=$3 forbids=$4 i
  for i in "${!paths[@]}"; do
    [[ ${paths[i]} =~ $applies ]] || continue
    [[ -n $exempts && ${paths[i]} =~ $exempts ]] && continue
    [[ ${targets[i]} =~ $forbids ]] || continue
    echo "${paths[i]}:${lines[i]}: ${texts[i]}   [$name]"
    broken=$((broken + 1))
  done
}

load_includes
if ((${#paths[@]} == 0)); then
  echo "check_includes: found no includes at all; run it inside the repository" >&2
  exit 2
fi

rule "game code, tests and benchmarks include no vendor header" "$outside" "$engine" "$vendor"
rule "game code, tests and benchmarks include no engine detail/ header" "$outside" "$engine" "$detail"
rule "public engine headers include no vendor header" "$public_header" "$private" "$vendor"
rule "public engine headers include no detail/ header" "$public_header" "$private" "$detail"

if ((broken)); then
  echo "check_includes: $broken include(s) break the rules above" >&2
  exit 1
fi
echo "check_includes: ${#paths[@]} includes checked, all within the rules"
