#!/usr/bin/env bash
# The plain C++ libraries, given as arguments, use nothing of Qt: no symbol they need or define
# comes from it.
set -euo pipefail
status=0
for library in "$@"; do
  if qt=$(nm -C "$library" | grep -E ' (Q[A-Z][A-Za-z]*::|q[A-Z][A-Za-z]*\(|qt_)' | head -5) &&
     [ -n "$qt" ]; then
    echo "$(basename "$library") uses Qt:" >&2
    echo "$qt" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "no Qt in: $(for l in "$@"; do basename "$l"; done | tr '\n' ' ')"
exit "$status"
