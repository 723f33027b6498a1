# shellcheck shell=bash
# Shell functions for tests that run Fillora in a real X window (Xvfb, Qt's xcb platform), moved
# and clicked with X events (xdotool) and read from screenshots. Source it; every process it
# starts is stopped when the test's shell exits, the last started first.
#
#   x11_start_display [WIDTHxHEIGHT]   Xvfb on a free display (1280x1024 unless given)
#   x11_start_openbox                  the window manager openbox on that display
#   x11_start_program PROGRAM TITLE    a program, once its window TITLE is shown
#   x11_geometry WINDOW                where a window and its frame lie on the screen
#
# Whatever they start has a home of its own, removed afterwards: nothing is read from or written
# to the user's settings.

x11_pids=()
x11_home=""

x11_cleanup() {
  local i
  for ((i = ${#x11_pids[@]} - 1; i >= 0; i--)); do
    kill "${x11_pids[i]}" 2>/dev/null || true
    wait "${x11_pids[i]}" 2>/dev/null || true
  done
  x11_pids=()
  if [ -n "$x11_home" ]; then
    rm -rf "$x11_home"
    x11_home=""
  fi
}
trap x11_cleanup EXIT

# Fails at once, naming each of the given commands that is not installed.
x11_require() {
  local tool missing=()
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "x11: missing ${missing[*]} (tools/setup installs what the tests need)" >&2
    exit 1
  fi
}

x11_require Xvfb xdpyinfo xdotool import xwininfo xprop

# A home and runtime directory for the programs the test starts.
x11_private_home() {
  [ -n "$x11_home" ] && return 0
  x11_home=$(mktemp -d "${TMPDIR:-/tmp}/x11-home.XXXXXX")
  mkdir -m 700 "$x11_home/runtime"
  export HOME=$x11_home XDG_CONFIG_HOME=$x11_home/.config XDG_CACHE_HOME=$x11_home/.cache \
    XDG_DATA_HOME=$x11_home/.local/share XDG_STATE_HOME=$x11_home/.local/state \
    XDG_RUNTIME_DIR=$x11_home/runtime
}

# Starts Xvfb on a free display with a screen of $1 (default 1280x1024) and exports DISPLAY. Xvfb
# picks the display itself (-displayfd) and writes its number once it accepts clients, so that
# tests started side by side never share one server. Keys do not repeat (-r): a key held down by
# a slow xdotool must not type twice. The server does not reset when its last client leaves
# (-noreset): a client connecting during the reset can be refused.
x11_start_display() {
  local size=${1:-1280x1024}
  x11_private_home
  local numberfile
  numberfile=$(mktemp "${TMPDIR:-/tmp}/x11-display.XXXXXX")
  Xvfb -displayfd 3 -r -noreset -screen 0 "${size}x24" -nolisten tcp \
    3>"$numberfile" >/dev/null 2>&1 &
  x11_pids+=($!)
  local xvfb=$! i n=""
  for i in $(seq 200); do
    # A whole line, newline included: the number is complete.
    if read -r n <"$numberfile"; then
      break
    fi
    n=""
    if ! kill -0 "$xvfb" 2>/dev/null; then
      break
    fi
    sleep 0.05
  done
  rm -f "$numberfile"
  if [ -z "$n" ]; then
    echo "x11: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$n"
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "x11: Xvfb does not answer on $DISPLAY" >&2
    return 1
  fi
  local shown
  shown=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
  if [ "$shown" != "$size" ]; then
    echo "x11: the screen is $shown, not $size" >&2
    return 1
  fi
}

# Starts openbox on the display, with its own settings only, and waits until it manages windows
# (it names itself on the root window, as window managers do).
x11_start_openbox() {
  x11_require openbox
  openbox --sm-disable >/dev/null 2>&1 &
  x11_pids+=($!)
  local openbox=$! i
  for i in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    if ! kill -0 "$openbox" 2>/dev/null; then
      break
    fi
    sleep 0.05
  done
  echo "x11: openbox did not start on $DISPLAY" >&2
  return 1
}

# Starts a program on the display, with the arguments after $2, and waits for its window titled
# $2; sets x11_window.
x11_start_program() {
  local program=$1 title=$2
  shift 2
  QT_QPA_PLATFORM=xcb "$program" "$@" >"${x11_log:-/dev/null}" 2>&1 &
  x11_pids+=($!)
  x11_program_pid=$!
  local i
  for i in $(seq 150); do
    x11_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$x11_window" ]; then
      sleep 0.3 # the first frame
      return 0
    fi
    if ! kill -0 "$x11_program_pid" 2>/dev/null; then
      echo "x11: $program ended before its window appeared" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "x11: no window titled '$title' appeared" >&2
  return 1
}

# Where window $1 lies on the screen, as "X Y WIDTH HEIGHT": its client area (x11_client) and,
# with the frame a window manager puts round it, the whole window (x11_frame; the client area
# again without one).
x11_geometry() {
  local info key value x="" y="" w="" h="" left=0 right=0 top=0 bottom=0
  info=$(xwininfo -id "$1") || return 1
  while IFS=: read -r key value; do
    value=${value// /}
    case $key in
    *"Absolute upper-left X") x=$value ;;
    *"Absolute upper-left Y") y=$value ;;
    *Width) w=$value ;;
    *Height) h=$value ;;
    esac
  done <<<"$info"
  x11_client=("$x" "$y" "$w" "$h")
  # left, right, top, bottom, as the window manager gives them
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  if [ -n "$extents" ]; then
    read -r left right top bottom <<<"$extents"
  fi
  # shellcheck disable=SC2034 # for the caller
  x11_frame=($((x11_client[0] - left)) $((x11_client[1] - top))
    $((x11_client[2] + left + right)) $((x11_client[3] + top + bottom)))
}

# Saves a screenshot of the program's window to $1.
x11_screenshot() {
  import -window "$x11_window" -depth 8 "$1"
}
