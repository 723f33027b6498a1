# Shell functions for tests that run Fillora in a real X window (Xvfb, Qt's xcb platform), moved
# and clicked with X events (xdotool) and read from screenshots. Source it; every process it
# starts is stopped when the test's shell exits.

x11_pids=()

x11_cleanup() {
  local pid
  for pid in "${x11_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${x11_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  x11_pids=()
}
trap x11_cleanup EXIT

# Starts Xvfb on a free display and exports DISPLAY. Xvfb picks the display itself (-displayfd)
# and writes its number once it accepts clients, so that tests started side by side never share
# one server. Keys do not repeat (-r): a key held down by a slow xdotool must not type twice. The
# server does not reset when its last client leaves (-noreset): a client connecting during the
# reset can be refused.
x11_start_display() {
  local numberfile
  numberfile=$(mktemp "${TMPDIR:-/tmp}/x11-display.XXXXXX")
  Xvfb -displayfd 3 -r -noreset -screen 0 1280x1024x24 -nolisten tcp \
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

# Saves a screenshot of the program's window to $1.
x11_screenshot() {
  import -window "$x11_window" -depth 8 "$1"
}
