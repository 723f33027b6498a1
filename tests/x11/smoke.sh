#!/usr/bin/env bash
# Starts the built program in a real X window and checks from a screenshot that the drawing area
# and the controls are there.
#   smoke.sh PROGRAM PROBE OUTPUT_DIR
set -euo pipefail
program=$1 probe=$2 out=$3
mkdir -p "$out"
# shellcheck source-path=SCRIPTDIR source=session.sh
. "$(dirname "$0")/session.sh"

x11_start_display 1280x1024
x11_log="$out/program.log" x11_start_program "$program" Fillora
shot="$out/window.png"
x11_screenshot "$shot"

read -r _ infobk < <(QT_QPA_PLATFORM=xcb "$probe" colors | grep clInfoBk)
read -r _ btnface < <(QT_QPA_PLATFORM=xcb "$probe" colors | grep clBtnFace)
size=$("$probe" size "$shot")
if [ "$size" != 742x523 ]; then
  echo "smoke: the window is $size, expected 742x523 ($shot)" >&2
  exit 1
fi
# The drawing area, corners and middle, in the background colour.
for xy in "0 0" "609 0" "0 499" "609 499" "305 250"; do
  # Shell words on purpose: "X Y" becomes two arguments.
  # shellcheck disable=SC2086
  "$probe" expect "$shot" $xy "$infobk"
done
# The buttons, the labels and the coordinate panels show something on the window's face.
for area in "648 40 65 25" "648 160 65 25" "624 360 72 16" "630 430 51 16" "648 501 47 22"; do
  # shellcheck disable=SC2086
  "$probe" differs "$shot" $area "$btnface"
done
"$probe" expect "$shot" 712 440 808080 # the grey swatch
echo "smoke: the window, its drawing area and its controls are shown ($shot)"
