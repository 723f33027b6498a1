#!/usr/bin/env bash
# The end-to-end tests' set-up: installs the packages they need where missing, with the project's
# setup script, then checks that every tool they call is there.
#   tools.sh SETUP_SCRIPT
set -euo pipefail
"$1"
missing=()
for tool in Xvfb xdpyinfo xdotool import cpack dpkg-deb dpkg-shlibdeps desktop-file-validate \
  appstreamcli; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "e2e: missing tools: ${missing[*]}" >&2
  exit 1
fi
