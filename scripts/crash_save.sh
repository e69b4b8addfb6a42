#!/usr/bin/env bash
# Crash safety of saving, measured (not part of CI): a tool saves two models to one file in
# turn, and is killed (SIGKILL) at a random moment, again and again. After every kill the file
# must hold one of the two models, byte for byte. A kill between creating the temporary file
# and renaming it may leave that hidden temporary file behind; those are counted.
#   bash scripts/crash_save.sh [kills]    (default 500)
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-500}

cmake -S . -B build/crash -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/crash --target modelfile_save_loop >/dev/null
tool=build/crash/tools/modelfile_save_loop

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
alt=0 neu=0 leer=0 reste=0
for ((i = 1; i <= kills; i++)); do
  "$tool" "$dir/modell.dam" "$dir/a.dam" "$dir/b.dam" &
  pid=$!
  sleep "0.$(printf '%03d' $((5 + RANDOM % 60)))"  # 5 to 64 ms
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  if [ ! -e "$dir/modell.dam" ]; then
    leer=$((leer + 1))  # killed before its first save
  elif cmp -s "$dir/modell.dam" "$dir/a.dam"; then
    alt=$((alt + 1))
  elif cmp -s "$dir/modell.dam" "$dir/b.dam"; then
    neu=$((neu + 1))
  else
    echo "kill $i: the model file is neither model, it is torn:" >&2
    od -c "$dir/modell.dam" | head -n 5 >&2
    exit 1
  fi
  for rest in "$dir"/.tarolin-*.tmp; do
    [ -e "$rest" ] || continue
    reste=$((reste + 1))
    rm -f "$rest"
  done
done
echo "$kills kills survived: file held model A $alt times, model B $neu times," \
  "not yet written $leer times; temporary files left by a kill: $reste"
