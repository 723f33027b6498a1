#!/usr/bin/env bash
# Fails when a text a user sees is not translated: runs lupdate over each set's sources into a
# copy of each of its translations/NAME_LANG.ts and lists every entry the copy leaves unfinished.
# Arguments: lupdate, the source folder, lupdate's options (one argument, spaces between), then
# one "NAME=FOLDER,FOLDER..." a set. A set whose .ts files do not exist yet is skipped; a .ts of no set
# fails.
set -euo pipefail
lupdate=$1
root=$2
read -r -a options <<<"$3"
shift 3
declare -A folders
for set in "$@"; do
  folders[${set%%=*}]=${set#*=}
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
checked=0
for ts in "$root"/translations/*.ts; do
  [[ -e $ts ]] || continue
  file=$(basename "$ts")
  name=${file%_*}
  if [[ -z ${folders[$name]+set} ]]; then
    echo "$file: no sources are named for the set $name" >&2
    status=1
    continue
  fi
  IFS=',' read -r -a dirs <<<"${folders[$name]}"
  sources=()
  for dir in "${dirs[@]}"; do
    sources+=("$root/$dir")
  done
  cp "$ts" "$work/$file"
  "$lupdate" "${options[@]}" -extensions cpp,h "${sources[@]}" -ts "$work/$file" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
  }
  checked=$((checked + 1))
  # Each unfinished entry: its context and its source.
  missing=$(awk '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { source = ""; reading = 1 }
    reading { source = source (source == "" ? "" : " ") $0 }
    /<\/source>/ { reading = 0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /type="unfinished"/ { printf "  %s: \"%s\"\n", context, source }
  ' "$work/$file")
  if [[ -n $missing ]]; then
    echo "$file: not translated:" >&2
    echo "$missing" >&2
    status=1
  fi
done
if [[ $checked -eq 0 ]]; then
  echo "no translations found in $root/translations" >&2
  exit 1
fi
[[ $status -eq 0 ]] && echo "every text is translated in $checked files"
exit $status
