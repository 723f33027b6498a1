#!/usr/bin/env bash
# The start command, on a machine with no display, says so and exits non-zero before doing anything.
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$1/tools/start" 2>&1)
rc=$?
if [ $rc -eq 0 ]; then
  echo "tools/start exited 0 without a display" >&2
  exit 1
fi
case "$out" in
*"no display"*) echo "tools/start: $out (exit $rc)" ;;
*)
  echo "tools/start did not say that there is no display: $out" >&2
  exit 1
  ;;
esac
