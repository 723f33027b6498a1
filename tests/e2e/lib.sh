# shellcheck shell=bash
# Shell functions for the end-to-end tests: the built program in a real X window, driven with
# the real pointer and keyboard (xdotool) and checked from screenshots with the probe. Source it
# after setting `probe` (the probe program) and `out` (this test's directory in the build tree).
# Every process started is stopped when the test's shell exits, also when a check fails.

# shellcheck source-path=SCRIPTDIR source=../x11/session.sh
. "$(dirname "${BASH_SOURCE[0]}")/../x11/session.sh"

# How long a check waits for the window to show what it expects.
e2e_patience=${E2E_PATIENCE:-6}

e2e_fail() {
  echo "e2e: $*" >&2
  if [ -s "${out:-}/program.log" ]; then
    echo "e2e: the program's output ($out/program.log):" >&2
    tail -n 20 "$out/program.log" >&2
  fi
  exit 1
}

# Starts Xvfb and `$1`, and reads the system colours as the program resolves them on this display:
# sets infobk. Also keeps a screenshot of the fresh window in $out/start.png.
# The screen is $E2E_SCREEN (WIDTHxHEIGHT, default 1280x1024); with E2E_WM=openbox the window
# manager openbox runs on it, frames and places the window, as on a desktop.
# With a file as $2, the program opens it and its window is titled $3.
e2e_start() {
  local program=$1 title=${3:-Fillora}
  local arguments=()
  [ $# -ge 2 ] && arguments=("$2")
  mkdir -p "$out"
  rm -f "$out"/*.png "$out"/*.log
  x11_start_display "${E2E_SCREEN:-1280x1024}" || e2e_fail "no X display"
  case ${E2E_WM:-} in
  "") ;;
  openbox) x11_start_openbox || e2e_fail "no window manager" ;;
  *) e2e_fail "no window manager ${E2E_WM} is known here (openbox is)" ;;
  esac
  # The pointer starts away from where the window will be, so that the window opens untouched.
  xdotool mousemove 5 5
  local name value
  while read -r name value; do
    case $name in
    clInfoBk) infobk=$value ;;
    esac
  done < <(QT_QPA_PLATFORM=xcb "$probe" colors)
  if [ -z "${infobk:-}" ]; then
    e2e_fail "the probe did not report the system colour clInfoBk"
  fi
  x11_log="$out/program.log" x11_start_program "$program" "$title" ${arguments[@]+"${arguments[@]}"} ||
    e2e_fail "$program did not start"
  main_window=$x11_window
  if [ ${#arguments[@]} -eq 0 ]; then
    e2e_check start expect 0 0 "$infobk" 609 499 "$infobk"
  else
    x11_screenshot "$out/start.png"
  fi
}

# Moves the real pointer to (X, Y) of the main window's client area.
e2e_move() {
  xdotool mousemove --window "$main_window" "$1" "$2"
}

# Clicks at (X, Y) of the main window with button $3 (1 left, the default; 3 right).
e2e_click() {
  xdotool mousemove --window "$main_window" "$1" "$2" click "${3:-1}"
}

# Left clicks at each point "X Y" given, then a right click that closes the polygon.
e2e_polygon() {
  local point
  for point in "$@"; do
    # Shell words on purpose: "X Y" becomes two arguments.
    # shellcheck disable=SC2086
    e2e_click $point
  done
  e2e_click 590 480 3
}

# The buttons and options, at the middle of each control of the window's layout.
e2e_press() {
  case $1 in
  New) e2e_click 680 52 ;;
  Polygon) e2e_click 680 92 ;;
  Select) e2e_click 680 132 ;;
  Fill) e2e_click 680 172 ;;
  Erase) e2e_click 680 212 ;;
  Objekt) e2e_click 712 376 ;;
  Swatch) e2e_click 712 440 ;;
  Scan) e2e_click 680 252 ;;
  Open) e2e_click 680 292 ;;
  Save) e2e_click 680 332 ;;
  *) e2e_fail "no control $1" ;;
  esac
}

# e2e_check STEP CHECK ARGS...: takes screenshots of the main window until
# `probe CHECK SHOT ARGS...` passes, for at most $e2e_patience seconds. The last screenshot stays
# as $out/STEP.png; a check that never passes fails the test with the probe's message, which names
# the pixel and the colour expected.
e2e_check() {
  local step=$1 check=$2
  shift 2
  local shot="$out/$step.png" deadline=$((SECONDS + e2e_patience))
  while true; do
    if x11_screenshot "$shot" 2>"$out/$step.log" &&
      "$probe" "$check" "$shot" "$@" 2>"$out/$step.log"; then
      rm -f "$out/$step.log"
      return 0
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$out/$step.log" >&2
      e2e_fail "step '$step' of ${scenario:-the test}: the window did not show what was expected" \
        "within ${e2e_patience} s; its screenshot is $shot"
    fi
    sleep 0.05
  done
}

# Waits until a visible window titled $1 is there (sets found_window), or with "gone" as $2, until
# there is none.
e2e_wait_window() {
  local title=$1 want=${2:-there} deadline=$((SECONDS + e2e_patience))
  while true; do
    found_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 ||
      true)
    if { [ "$want" = there ] && [ -n "$found_window" ]; } ||
      { [ "$want" = gone ] && [ -z "$found_window" ]; }; then
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "the window '$title' is not $want after ${e2e_patience} s"
    sleep 0.05
  done
}

# Starts a second program `$1` on the file $2 and waits for its window titled $3, another than the
# main window (sets second_window); then moves the main window to the top left of the screen and
# the second one below and right of it, so that both show.
e2e_start_second() {
  local deadline=$((SECONDS + e2e_patience)) w
  second_window=""
  QT_QPA_PLATFORM=xcb "$1" "$2" >"$out/program-2.log" 2>&1 &
  x11_pids+=($!)
  while [ -z "$second_window" ]; do
    for w in $(xdotool search --onlyvisible --name "^${3}\$" 2>/dev/null); do
      [ "$w" != "$main_window" ] && second_window=$w
    done
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the second window did not appear"
    sleep 0.1
  done
  sleep 0.3 # its first frame
  xdotool windowmove --sync "$main_window" 0 0
  xdotool windowmove --sync "$second_window" 520 470
}

# Waits until the main window's title is $1.
e2e_wait_title() {
  local deadline=$((SECONDS + e2e_patience)) name=""
  while true; do
    name=$(xdotool getwindowname "$main_window" 2>/dev/null || true)
    [ "$name" = "$1" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "the main window is titled '$name', not '$1', after ${e2e_patience} s"
    sleep 0.05
  done
}

# Chooses a file in Qt's own file dialog titled $1, which has its name field focused: the whole
# path typed, and Return.
e2e_file_dialog() {
  e2e_wait_window "$1"
  local dialog=$found_window
  xdotool windowfocus --sync "$dialog"
  xdotool type --clearmodifiers "$2"
  xdotool key --clearmodifiers Return
  e2e_wait_window "$1" gone
}
