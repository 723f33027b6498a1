#!/usr/bin/env bash
# End-to-end scenarios: the built program in a real X window, used the way a person does, with the
# real pointer and keyboard, and checked pixel by pixel on screenshots of its window.
#   e2e.sh SCENARIO PROGRAM PROBE OUTPUT_DIR
# Screenshots and the program's output stay in OUTPUT_DIR.
set -euo pipefail
scenario=$1 program=$2 probe=$3 out=$4
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "$0")/lib.sh"

# The program's settings (recent files, the file dialog's own) and its dialogs' home: this test's.
# Each run starts from none, and with none of the drawings an earlier run saved.
export HOME="$out/home" XDG_CONFIG_HOME="$out/config"
rm -rf "$HOME" "$XDG_CONFIG_HOME" "$out"/*.svg
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
lessons=$(cd "$(dirname "$0")/../../examples" && pwd)

black=000000
red=FF0000
white=FFFFFF
grey=808080

# The triangles the scenarios draw (drawing-area coordinates), and pixels to check on each: inside,
# on an edge that runs exactly through a pixel, and outside near the slanted edge.
#   T1 (100,80) (300,80) (100,280): edges through (200,80), (200,180), (100,180)
#   T2 (400,80) (560,80) (400,240): edges through (480,80), (480,160), (400,160)
#   T3 (100,330) (300,330) (100,470)
t1=("100 80" "300 80" "100 280")
t2=("400 80" "560 80" "400 240")
t3=("100 330" "300 330" "100 470")
t1_inside=(150 130 120 250)
t2_inside=(440 120 410 220)
t3_inside=(140 380 110 460)
# The red start marker round T1's first vertex covers (98, 78).
t1_marker=(98 78)

# Colours at pixel pairs: at X Y X Y ... COLOUR → "X Y COLOUR X Y COLOUR ...".
at() {
  local color=${!#} n=$(($# - 1)) i
  local coords=("${@:1:n}")
  for ((i = 0; i < n; i += 2)); do
    printf '%s %s %s ' "${coords[i]}" "${coords[i + 1]}" "$color"
  done
}

# Fill on T1, entered last: its interior in the default grey, its outline black, the outside
# untouched, and the swatch grey.
fill_t1() {
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check filled expect $(at "${t1_inside[@]}" $grey) 200 80 $black 200 180 $black \
    100 180 $black 250 200 "$infobk" 90 180 "$infobk" 712 440 $grey
}

# The colour dialog: opens it from the swatch and gives it the keyboard.
open_colour_dialog() {
  e2e_press Swatch
  e2e_wait_window "Select Color"
  xdotool windowfocus --sync "$found_window"
}

# Types into one of the dialog's own fields, reached by its mnemonic:
#   dialog_field alt+h "#3366cc"
dialog_field() {
  xdotool key --clearmodifiers "$1" ctrl+a
  xdotool type --clearmodifiers "$2"
}

# Confirms (Return, the default OK button) or cancels (Escape) the dialog, and waits until it is
# gone.
close_colour_dialog() {
  xdotool key --clearmodifiers "$1"
  e2e_wait_window "Select Color" gone
}

# Left clicks and a right click draw a closed triangle: black discs and edges, the closing edge
# only after the right click, and the red start marker.
scenario_draw() {
  e2e_click 100 80
  e2e_click 300 80
  e2e_click 100 280
  # shellcheck disable=SC2046
  e2e_check open expect 100 80 $black 300 80 $black 100 280 $black 200 80 $black 200 180 $black \
    100 180 "$infobk" $(at "${t1_marker[@]}" "$infobk")
  e2e_click 590 480 3
  # shellcheck disable=SC2046
  e2e_check closed expect 100 180 $black $(at "${t1_marker[@]}" $red) 200 80 $black 200 180 $black \
    $(at "${t1_inside[@]}" "$infobk") 250 200 "$infobk"
}

# Fill paints the first polygon's interior in the default grey and leaves its outline black.
scenario_fill() {
  e2e_polygon "${t1[@]}"
  e2e_check closed expect 100 180 $black
  fill_t1
}

# The runs of the quadrilateral (50,20) (150,60) (120,180) (30,120), "ROW FIRST LAST" a line for
# rows 21 to 179: between the crossings of its edges as the fill enters them, each on the edge's
# own line, x1 + (y - y1)(x2 - x1) / (y2 - y1) truncated toward x1. The edges from (30,120) and
# (150,60) leave their first vertex's row out.
quadrilateral_runs() {
  awk 'function cross(x1, y1, x2, y2, y) { return x1 + int((y - y1) * (x2 - x1) / (y2 - y1)) }
    BEGIN {
      for (y = 21; y <= 179; y++) {
        n = 0
        if (y >= 120) c[n++] = cross(120, 180, 30, 120, y)
        if (y <= 119) c[n++] = cross(30, 120, 50, 20, y)
        if (y <= 60) c[n++] = cross(50, 20, 150, 60, y)
        if (y >= 61) c[n++] = cross(150, 60, 120, 180, y)
        # Two crossings a row, painted from the first toward the second, without the second.
        if (c[0] < c[1]) print y, c[0], c[1] - 1
        else print y, c[1] + 1, c[0]
      }
    }'
}

# The quadrilateral drawn with the real mouse and filled: every row 21 to 179 is grey exactly
# along its run, where the black outline is not drawn over it. Row 30 starts at 48, where the edge
# from (30,120) to (50,20) passes exactly; row 139 ends at 130, the closing edge crossing it at
# 150 + (79)(-30) / 120 = 131.
scenario_quadrilateral() {
  e2e_polygon "50 20" "150 60" "120 180" "30 120"
  e2e_press Fill
  local runs
  runs=$(quadrilateral_runs)
  grep -qx "30 48 74" <<<"$runs" || e2e_fail "row 30 should run from 48 to 74: $runs"
  grep -qx "139 59 130" <<<"$runs" || e2e_fail "row 139 should run from 59 to 130: $runs"
  # Word splitting on purpose: "ROW FIRST LAST" becomes three arguments.
  # shellcheck disable=SC2046
  e2e_check filled runs $grey $black $(tr '\n' ' ' <<<"$runs")
  # The rows just outside are not painted.
  e2e_check outside runs $grey $black 20 0 -1 180 0 -1
}

# The colour dialog, through its own fields and buttons: HTML, confirm; Red/Green/Blue, cancel;
# Red/Green/Blue, confirm; and a confirm without a change, which keeps the dialog's last colour.
scenario_colour() {
  e2e_polygon "${t1[@]}"
  e2e_check closed expect 100 180 $black

  open_colour_dialog
  dialog_field alt+h "#3366cc"
  close_colour_dialog Return
  e2e_check swatch-html expect 712 440 3366CC
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check filled-html expect $(at "${t1_inside[@]}" 3366CC) 200 180 $black

  open_colour_dialog
  dialog_field alt+r 200
  dialog_field alt+g 40
  dialog_field alt+u 40
  close_colour_dialog Escape
  # A cancelled dialog changes nothing: the next fill is still blue.
  e2e_press Erase
  e2e_check erased expect 0 0 $white "${t1_inside[@]:0:2}" "$infobk"
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check cancelled expect $(at "${t1_inside[@]}" 3366CC) 712 440 3366CC

  open_colour_dialog
  dialog_field alt+r 200
  dialog_field alt+g 40
  dialog_field alt+u 40
  close_colour_dialog Return
  e2e_check swatch-rgb expect 712 440 C82828
  # A later fill paints over the earlier one.
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check filled-rgb expect $(at "${t1_inside[@]}" C82828) 200 180 $black

  # The dialog opens on its last colour: confirming it unchanged keeps that colour.
  open_colour_dialog
  close_colour_dialog Return
  e2e_press Erase
  e2e_check erased-again expect 0 0 $white "${t1_inside[@]:0:2}" "$infobk"
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check refilled expect $(at "${t1_inside[@]}" C82828) 712 440 C82828
}

# Fill acts on the first polygon only, until the box beside "Apply for all " is ticked.
scenario_apply_all() {
  e2e_polygon "${t1[@]}"
  e2e_polygon "${t2[@]}"
  e2e_polygon "${t3[@]}"
  e2e_check closed expect 100 180 $black 400 160 $black
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check first-only expect $(at "${t1_inside[@]}" $grey) $(at "${t2_inside[@]}" "$infobk") \
    $(at "${t3_inside[@]}" "$infobk")
  e2e_press Objekt
  e2e_check ticked different "$out/first-only.png" 704 368 17 17
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check all expect $(at "${t1_inside[@]}" "${t2_inside[@]}" "${t3_inside[@]}" $grey) \
    200 180 $black 480 160 $black 250 200 "$infobk" 500 300 "$infobk"
}

# Select, a click inside a polygon marks it red; Fill then fills only it; Polygon draws again.
scenario_select() {
  e2e_polygon "${t1[@]}"
  e2e_polygon "${t2[@]}"
  e2e_check closed expect 100 180 $black 400 160 $black
  e2e_press Select
  e2e_click 450 100
  e2e_check selected expect 480 80 $red 480 160 $red 400 160 $red 200 80 $black 200 180 $black
  e2e_press Fill
  # In Select mode the selection stays marked over its fill.
  # shellcheck disable=SC2046
  e2e_check filled expect $(at "${t2_inside[@]}" $grey) $(at "${t1_inside[@]}" "$infobk") \
    480 80 $red 400 160 $red
  # A click inside the other one moves the mark; a click outside every box draws it black and
  # keeps it selected, and Fill marks it again.
  e2e_click 150 130
  e2e_check reselected expect 200 80 $red 100 180 $red 480 80 $black
  e2e_click 500 300
  e2e_check unmarked expect 200 80 $black 100 180 $black
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check filled-other expect $(at "${t1_inside[@]}" "${t2_inside[@]}" $grey) 200 80 $red
  # Polygon: left clicks add vertices again.
  e2e_press Polygon
  e2e_click 450 400
  e2e_check drawing expect 450 400 $black 449 399 $black
}

# Erase takes the fills and markers away and leaves the bare outlines inside a white frame.
scenario_erase() {
  e2e_polygon "${t1[@]}"
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check filled expect $(at "${t1_inside[@]}" $grey) $(at "${t1_marker[@]}" $red)
  e2e_press Erase
  # shellcheck disable=SC2046
  e2e_check erased expect $(at "${t1_inside[@]}" "${t1_marker[@]}" "$infobk") \
    200 80 $black 200 180 $black 100 180 $black 100 80 $black \
    $(at 0 0 609 0 0 499 609 499 305 0 0 250 $white) 1 1 "$infobk" 608 498 "$infobk"
}

# New clears the drawing, the tick and the selection; the fill colour stays.
scenario_new() {
  e2e_polygon "${t1[@]}"
  e2e_polygon "${t2[@]}"
  e2e_press Objekt
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check filled expect $(at "${t1_inside[@]}" "${t2_inside[@]}" $grey)
  e2e_press New
  # shellcheck disable=SC2046
  e2e_check cleared expect \
    $(at "${t1_inside[@]}" "${t2_inside[@]}" "${t1_marker[@]}" 200 80 480 160 "$infobk") \
    $(at 0 0 609 499 "$infobk") \
    712 440 $grey
  e2e_check unticked same "$out/start.png" 704 368 17 17
  # A fresh drawing: its first polygon is the one Fill fills, and only that one.
  e2e_polygon "${t3[@]}"
  e2e_polygon "${t2[@]}"
  e2e_press Fill
  # shellcheck disable=SC2046
  e2e_check refilled expect $(at "${t3_inside[@]}" $grey) \
    $(at "${t1_inside[@]}" "${t2_inside[@]}" "$infobk") 480 160 $black
}

# The two panels under the buttons follow the pointer over the drawing area, x and y apart, and
# keep the last position when the pointer leaves it, through Erase, New and opening a file.
scenario_coordinates() {
  local panel1=(648 501 47 22) panel2=(697 501 45 22)
  e2e_move 100 200
  e2e_check moved different "$out/start.png" "${panel1[@]}"
  e2e_check moved different "$out/start.png" "${panel2[@]}"
  e2e_move 100 300
  e2e_check y-moved different "$out/moved.png" "${panel2[@]}"
  e2e_check y-moved same "$out/moved.png" "${panel1[@]}"
  e2e_move 250 300
  e2e_check x-moved different "$out/y-moved.png" "${panel1[@]}"
  e2e_check x-moved same "$out/y-moved.png" "${panel2[@]}"
  e2e_move 100 200
  e2e_check back same "$out/moved.png" "${panel1[@]}"
  e2e_check back same "$out/moved.png" "${panel2[@]}"
  # Off the drawing area, onto Erase: its frame shows the click was handled; the panels stay.
  e2e_press Erase
  e2e_check left expect 0 0 $white
  e2e_check left same "$out/moved.png" "${panel1[@]}"
  e2e_check left same "$out/moved.png" "${panel2[@]}"
  e2e_press New
  e2e_check new same "$out/moved.png" "${panel1[@]}"
  e2e_check new same "$out/moved.png" "${panel2[@]}"
  printf '<svg xmlns="http://www.w3.org/2000/svg"><polygon points="10,10 90,10 50,60"/></svg>\n' \
    >"$out/t.svg"
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+o
  e2e_file_dialog "Open drawing" "$out/t.svg"
  e2e_wait_title "t.svg — Fillora"
  e2e_check opened same "$out/moved.png" "${panel1[@]}"
  e2e_check opened same "$out/moved.png" "${panel2[@]}"
}

# The scan view, opened with its button; real key presses step its row, and the main drawing
# area shows the current row between two lines drawn over the picture.
scenario_scan() {
  e2e_polygon "${t1[@]}"
  fill_t1
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  local view=$found_window
  # With no window manager the view may lie over the main window: it moves below it.
  xdotool windowmove --sync "$view" 0 800
  # The first row scanned, 81, is marked on rows 80 and 82.
  e2e_check first-row differs 400 82 1 1 "$infobk"
  xdotool windowfocus --sync "$view"
  xdotool key --clearmodifiers Down Down Down Down Down Down Down Down Down Down
  e2e_check ten-down differs 400 92 1 1 "$infobk"
  e2e_check ten-down expect 400 82 "$infobk" 150 130 $grey
  xdotool key --clearmodifiers Next
  e2e_check page-down differs 400 102 1 1 "$infobk"
  xdotool key --clearmodifiers End
  e2e_check end differs 400 280 1 1 "$infobk"
  e2e_check end expect 400 102 "$infobk"
  xdotool key --clearmodifiers Home
  e2e_check home differs 400 82 1 1 "$infobk"
  # For the README: the view at a row with four crossings' worth of interest, fully on screen.
  xdotool key --clearmodifiers Next Next Next Next Next Next Next Next Next Next
  xdotool windowmove --sync "$view" 0 0
  sleep 0.3
  import -window "$view" -depth 8 "$out/scan-view.png"
  # Closing the view takes the marks away.
  xdotool windowclose "$view" 2>/dev/null || xdotool key --window "$view" alt+F4
  e2e_wait_window "Fillora scan view" gone
  e2e_check closed expect 400 82 "$infobk" 400 80 "$infobk"
}

# Backspace and Esc, pressed on the real keyboard, take back the points of the polygon being
# entered and leave the drawing area as it was before them.
scenario_undo() {
  e2e_polygon "${t2[@]}"
  e2e_press Fill
  e2e_check filled expect 440 120 $grey
  e2e_click 100 80
  e2e_click 300 80
  e2e_check two expect 200 80 $black
  e2e_click 100 280
  e2e_check three expect 200 180 $black
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers BackSpace
  e2e_check backspace same "$out/two.png" 0 0 610 500
  xdotool key --clearmodifiers Escape
  e2e_check escape same "$out/filled.png" 0 0 610 500
}

# In Select mode the real mouse grabs a vertex of the filled triangle T1 and drags it from
# (300, 80) to (340, 120): the fill follows it, onto (280, 140), off (290, 85), and T1 stays marked
# as the selection. Ctrl+Z takes the whole drag back, and Ctrl+Y does it again.
scenario_drag() {
  e2e_polygon "${t1[@]}"
  e2e_press Fill
  e2e_press Select
  # shellcheck disable=SC2046
  e2e_check selected expect $(at "${t1_inside[@]}" 290 85 $grey) 280 140 "$infobk"
  e2e_move 301 81
  xdotool mousedown 1
  local step
  for step in 5 10 15 20 25 30 35 40; do
    e2e_move $((301 + step)) $((81 + step))
  done
  xdotool mouseup 1
  # shellcheck disable=SC2046
  e2e_check dragged expect $(at 150 130 280 140 120 250 $grey) 290 85 "$infobk" 340 120 $red \
    300 80 "$infobk"
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+z
  e2e_check undone same "$out/selected.png" 0 0 610 500
  xdotool key --clearmodifiers ctrl+y
  e2e_check redone same "$out/dragged.png" 0 0 610 500
}

# A filled quadrilateral and triangle, Select, a vertex dragged with the real mouse, Fill again:
# Ctrl+Z twice takes back the Fill and the drag, every pixel, the start marker that Select drew at
# (430, 300) among them.
scenario_undo_drag_after_fill() {
  e2e_press New
  e2e_polygon "80 80" "260 90" "240 250" "100 230"
  e2e_polygon "330 60" "520 120" "430 300"
  e2e_press Objekt
  e2e_press Fill
  e2e_press Select
  e2e_check selected expect 150 150 $grey 430 300 $red
  e2e_move 240 250
  xdotool mousedown 1
  local step
  for step in 5 10 15 20 25 30 35 40 45 50; do
    e2e_move $((240 - step * 40 / 50)) $((250 + step))
  done
  xdotool mouseup 1
  e2e_check dragged expect 200 300 $red
  e2e_press Fill
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+z
  e2e_check undone-fill same "$out/dragged.png" 0 0 610 500
  xdotool key --clearmodifiers ctrl+z
  e2e_check undone same "$out/selected.png" 0 0 610 500
}

# The same under a window manager, on a 1024 x 768 screen.
scenario_drag_framed() {
  scenario_drag
}

# The README's picture: a concave polygon and a triangle, filled in a colour from the dialog.
scenario_screenshot() {
  e2e_polygon "70 50" "230 140" "380 40" "330 220" "420 400" "230 300" "60 440" "150 240"
  e2e_polygon "440 260" "590 200" "570 460"
  open_colour_dialog
  dialog_field alt+h "#4a7fd0"
  close_colour_dialog Return
  e2e_press Objekt
  e2e_press Fill
  e2e_move 300 200
  # Inside both, and in the notches of the concave one, which stay empty.
  e2e_check filled expect 200 200 4A7FD0 240 250 4A7FD0 550 300 4A7FD0 230 100 "$infobk" \
    100 240 "$infobk" 230 350 "$infobk" 380 220 "$infobk"
  # At its own size and 1x the window looks as the README's picture shows it, pixel for pixel.
  "$probe" same "$out/filled.png" "$(dirname "$0")/../../docs/screenshot.png" 0 0 742 523 ||
    e2e_fail "the window ($out/filled.png) differs from the README's picture docs/screenshot.png"
  # The scan view of the concave polygon at row 100, where the row meets its outline four times.
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  local view=$found_window
  xdotool windowmove --sync "$view" 0 0
  xdotool windowfocus --sync "$view"
  xdotool key --clearmodifiers Home Next Next Next Next Next Down Down Down Down Down Down Down \
    Down Down
  e2e_check row-100 differs 5 99 1 1 "$infobk"
  import -window "$view" -depth 8 "$out/scan-view.png"
}

# As users see the window on a 1024 x 768 screen under the window manager openbox (E2E_SCREEN,
# E2E_WM): the whole window, frame included, where the centring puts it, (1024 - 750) / 2 = 137
# and (768 - 550) / 2 = 109, and on the screen; the client area 742 x 523 and the drawing area
# 610 x 500 in its top left corner, unchanged by the frame; then a triangle drawn and filled with
# real clicks.
scenario_placement() {
  local screen
  screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
  [ "$screen" = 1024x768 ] || e2e_fail "placement runs on a 1024x768 screen, not $screen"
  x11_geometry "$main_window" || e2e_fail "no geometry of the window"
  local frame="${x11_frame[*]}" client="${x11_client[*]}"
  echo "placement: frame $frame, client area $client"
  [ "$frame" != "$client" ] || e2e_fail "the window has no frame: is a window manager running?"
  [ "${x11_frame[0]} ${x11_frame[1]}" = "137 109" ] ||
    e2e_fail "the window's frame is at ${x11_frame[0]}, ${x11_frame[1]}, not at 137, 109"
  if [ $((x11_frame[0] + x11_frame[2])) -gt 1024 ] || [ $((x11_frame[1] + x11_frame[3])) -gt 768 ]
  then
    e2e_fail "the window ($frame) does not lie wholly on the 1024x768 screen"
  fi
  [ "${x11_client[2]}x${x11_client[3]}" = 742x523 ] ||
    e2e_fail "the client area is ${x11_client[2]}x${x11_client[3]}, not 742x523"
  local size
  size=$("$probe" size "$out/start.png")
  [ "$size" = 742x523 ] || e2e_fail "the window's picture is $size, not 742x523"

  # On the screen itself: the drawing area from the client area's corner, 610 x 500, framed.
  local x=${x11_client[0]} y=${x11_client[1]}
  import -window root -depth 8 "$out/screen.png"
  "$probe" expect "$out/screen.png" "$x" "$y" "$infobk" $((x + 609)) "$y" "$infobk" \
    "$x" $((y + 499)) "$infobk" $((x + 609)) $((y + 499)) "$infobk" ||
    e2e_fail "the drawing area is not at the client area's corner on the screen ($out/screen.png)"
  "$probe" differs "$out/screen.png" $((x - 1)) "$y" 1 500 "$infobk" ||
    e2e_fail "nothing frames the drawing area on its left ($out/screen.png)"
  "$probe" differs "$out/screen.png" $((x + 610)) "$y" 1 500 "$infobk" ||
    e2e_fail "the drawing area is wider than 610 ($out/screen.png)"
  "$probe" differs "$out/screen.png" "$x" $((y + 500)) 610 1 "$infobk" ||
    e2e_fail "the drawing area is taller than 500 ($out/screen.png)"

  e2e_polygon "${t1[@]}"
  # shellcheck disable=SC2046
  e2e_check closed expect 100 180 $black $(at "${t1_marker[@]}" $red) 200 80 $black \
    $(at "${t1_inside[@]}" "$infobk")
  fill_t1
}

# Presses off the drawing area while another button is held, which Qt hands to the area: they
# store nothing and draw nothing, and show no error box.
scenario_press_outside() {
  e2e_polygon "${t1[@]}"
  e2e_check closed expect 100 180 $black
  # The right button held on the area closes nothing; the left one pressed beside the buttons
  # would open a polygon there.
  e2e_move 300 250
  xdotool mousedown 3
  e2e_move 680 300
  # The right press drew the start marker again, its rim now red.
  e2e_check held expect 100 81 $red
  xdotool mousedown 1
  xdotool mouseup 1
  xdotool mouseup 3
  e2e_check right-held same "$out/held.png" 0 0 610 500
  # The exception box is titled with the program's name; the search ignores case.
  local window
  for window in $(xdotool search --onlyvisible --name '^fillora$' 2>/dev/null || true); do
    [ "$window" = "$main_window" ] || e2e_fail "an error box appeared"
  done
  # While a polygon is entered, the middle button held and the left pressed beside the area:
  # no vertex there, and no line toward it.
  e2e_click 400 300
  e2e_check vertex expect 400 300 $black
  e2e_move 450 320
  xdotool mousedown 2
  e2e_move 700 300
  xdotool mousedown 1
  xdotool mouseup 1
  e2e_move 450 520
  xdotool mousedown 1
  xdotool mouseup 1
  xdotool mouseup 2
  e2e_check middle-held same "$out/vertex.png" 0 0 610 500
  # The polygon goes on from its last vertex.
  e2e_click 500 400
  e2e_check next expect 500 400 $black 450 350 $black 600 300 "$infobk" 450 499 "$infobk"
}

# The scaled scenarios run the program at a scale factor on a screen large enough for its window,
# and click and read screenshots in physical pixels.
case $scenario in
scale_1_5) export QT_SCALE_FACTOR=1.5 E2E_SCREEN=1920x1440 ;;
scale_2) export QT_SCALE_FACTOR=2 E2E_SCREEN=2560x1600 ;;
exercise_check_scale_2) export QT_SCALE_FACTOR=2 E2E_SCREEN=1920x1080 ;;
scan_side_by_side) export E2E_SCREEN=1920x1080 ;;
scan_side_by_side_scale_1_5) export QT_SCALE_FACTOR=1.5 E2E_SCREEN=1920x1080 ;;
scan_side_by_side_scale_2) export QT_SCALE_FACTOR=2 E2E_SCREEN=1920x1080 ;;
zoom_*_scale_1_5) export QT_SCALE_FACTOR=1.5 E2E_SCREEN=1920x1440 ;;
zoom_*_scale_2) export QT_SCALE_FACTOR=2 E2E_SCREEN=2560x1600 ;;
placement_scale_2) export QT_SCALE_FACTOR=2 E2E_SCREEN=1920x1080 ;;
placement_scale_1_5) export QT_SCALE_FACTOR=1.5 E2E_SCREEN=1280x800 ;;
esac

# The physical pixels of the drawing area's pixel $1 at zoom $2 and scale $3, as the picture is
# drawn unscrolled: "FIRST LAST" (the raster engine shows in each physical pixel the area pixel
# under its centre, the left one where the centre falls on their boundary).
zoomed_pixel() {
  awk -v a="$1" -v z="$2" -v s="$3" 'function ceil(v) { return v == int(v) ? v : (v > 0 ? int(v) + 1 : int(v)) }
    BEGIN { k = s * z; printf "%d %d\n", ceil(a * k - 0.5), ceil((a + 1) * k - 0.5) - 1 }'
}

# At zoom $1 (Ctrl and the wheel turned at the area's top left corner, which stays where it is),
# a click on the last physical pixel of an area pixel enters the vertex there: its disc covers
# the pixel's column and the two before and one after it, and no more.
zoomed_click() {
  local zoom=$1 s=${QT_SCALE_FACTOR:-1}
  # A vertex at 1x, at (10, 10): the zoom shows its disc larger, where its pixels are then.
  e2e_click "$(zoomed_pixel 10 1 "$s" | cut -d' ' -f2)" "$(zoomed_pixel 10 1 "$s" | cut -d' ' -f2)"
  e2e_move 0 0
  xdotool keydown ctrl
  local i
  for ((i = 1; i < zoom; ++i)); do
    xdotool click 4
  done
  xdotool keyup ctrl
  local first last
  read -r first last < <(zoomed_pixel 11 "$zoom" "$s")
  # (The grid, from 4x, lies on the first physical row and column of each pixel: the checks
  # look at their last.)
  e2e_check zoomed expect "$last" "$(zoomed_pixel 10 "$zoom" "$s" | cut -d' ' -f2)" $black
  # Area pixel (30, 20), clicked on its last physical column and row.
  local x_last y_last mid
  x_last=$(zoomed_pixel 30 "$zoom" "$s" | cut -d' ' -f2)
  y_last=$(zoomed_pixel 20 "$zoom" "$s" | cut -d' ' -f2)
  mid=$(zoomed_pixel 20 "$zoom" "$s" | cut -d' ' -f2)
  e2e_click "$x_last" "$y_last"
  e2e_check vertex expect "$(zoomed_pixel 28 "$zoom" "$s" | cut -d' ' -f2)" "$mid" $black \
    "$(zoomed_pixel 31 "$zoom" "$s" | cut -d' ' -f2)" "$mid" $black \
    "$(zoomed_pixel 27 "$zoom" "$s" | cut -d' ' -f2)" "$mid" "$infobk" \
    "$(zoomed_pixel 32 "$zoom" "$s" | cut -d' ' -f2)" "$mid" "$infobk"
}

scenario_zoom_3() { zoomed_click 3; }
scenario_zoom_8() { zoomed_click 8; }
scenario_zoom_3_scale_1_5() { zoomed_click 3; }
scenario_zoom_8_scale_1_5() { zoomed_click 8; }
scenario_zoom_3_scale_2() { zoomed_click 3; }
scenario_zoom_8_scale_2() { zoomed_click 8; }

# Under openbox on a screen too small for the window at its scale (1920 x 1080 at 2, 1280 x 800
# at 1.5): the window is made to fit, and its frame and title bar lie wholly on the screen; a
# click on the area enters a vertex where it is pressed.
window_on_its_screen() {
  x11_geometry "$main_window" || e2e_fail "no geometry of the window"
  local frame="${x11_frame[*]}" screen
  screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  local width=${screen% *} height=${screen#* }
  echo "placement: frame $frame on a ${width}x${height} screen"
  [ "$frame" != "${x11_client[*]}" ] || e2e_fail "the window has no frame: is openbox running?"
  if [ "${x11_frame[0]}" -lt 0 ] || [ "${x11_frame[1]}" -lt 0 ] ||
    [ $((x11_frame[0] + x11_frame[2])) -gt "$width" ] ||
    [ $((x11_frame[1] + x11_frame[3])) -gt "$height" ]; then
    e2e_fail "the window's frame ($frame) does not lie wholly on the ${width}x${height} screen"
  fi
  # Its disc covers physical 296 to 303 at scale 2, 297 to 302 at 1.5.
  e2e_click 301 301
  e2e_check vertex expect 301 301 $black 298 301 $black 310 301 "$infobk"
}

scenario_placement_scale_2() { window_on_its_screen; }
scenario_placement_scale_1_5() { window_on_its_screen; }

# The panels that show the pointer's position, X Y W H in physical pixels at scale $1.
position_panels() {
  awk -v s="$1" 'BEGIN { printf "%d %d %d %d\n", 646 * s, 501 * s, 100 * s, 22 * s }'
}

# At scale 1.5 physical pixels 0 and 1 show the area's pixel 0 and physical 2 its pixel 1: the
# pointer reads so, in the panels and for a vertex.
scenario_scale_1_5() {
  local panels
  read -r -a panels < <(position_panels 1.5)
  e2e_move 2 2
  e2e_check at-2 different "$out/start.png" "${panels[@]}"
  e2e_move 1 1
  e2e_check at-1 different "$out/at-2.png" "${panels[@]}"
  e2e_move 0 0
  e2e_check at-0 same "$out/at-1.png" "${panels[@]}"
  # A vertex at pixel (0, 0): its disc covers pixel (0, 0), not pixel (1, 1).
  e2e_click 1 1
  e2e_check vertex expect 0 0 $black 1 1 $black 2 2 "$infobk" 3 3 "$infobk"
}

# At scale 2 the area's last physical column and row (1219 and 999) read as its pixels 609 and
# 499, and physical 1 as pixel 0.
scenario_scale_2() {
  local panels
  read -r -a panels < <(position_panels 2)
  e2e_move 1216 996
  e2e_check at-608 different "$out/start.png" "${panels[@]}"
  e2e_move 1219 999
  e2e_check at-last different "$out/at-608.png" "${panels[@]}"
  e2e_move 1218 998
  e2e_check at-609 same "$out/at-last.png" "${panels[@]}"
  # A vertex at pixel (0, 0), and one at (609, 499).
  e2e_click 1 1
  e2e_check first-vertex expect 0 0 $black 1 1 $black 2 2 "$infobk" 3 3 "$infobk"
  e2e_click 1219 999
  e2e_check last-vertex expect 1219 999 $black 1218 998 $black
  # Dragged from there, a press the window hands on, the vertex follows the pointer to pixel
  # (500, 400), physical 1000 to 1001.
  e2e_click 1100 900 3
  e2e_click 1360 264 # Select, at scale 2
  e2e_move 1219 999
  xdotool mousedown 1
  local step
  for step in 40 80 120 160 200 218; do
    e2e_move $((1219 - step)) $((999 - step * 198 / 218))
  done
  xdotool mouseup 1
  e2e_check dragged expect 1000 800 $red 1001 801 $red 1219 999 "$infobk" 1200 900 "$infobk"
}


# The frame of window $1 as the window manager draws it: sets frame_left, frame_top, frame_right
# and frame_bottom (screen pixels, the right and bottom ones just outside).
frame_of() {
  local x y w h left right top bottom
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  frame_left=$((x - left)) frame_top=$((y - top))
  frame_right=$((x + w + right)) frame_bottom=$((y + h + bottom))
}

# A classroom's 1024 x 768 projector with a window manager: the scan view opens wholly on the
# screen, and stepped to a vertex row with the real keys, its picture shows the vertex and both
# of the row's crossings. Esc closes it.
scenario_scan_classroom() {
  # A small pentagon with a level top edge; the outline goes down through (140, 148), where row
  # 148 meets it at columns 110 and 140.
  e2e_polygon "110 160" "110 130" "128 130" "140 148" "128 157"
  e2e_press Fill
  e2e_check filled expect 120 150 $grey
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  local view=$found_window
  sleep 0.5
  frame_of "$view"
  if [ "$frame_left" -lt 0 ] || [ "$frame_top" -lt 0 ] || [ "$frame_right" -gt 1024 ] ||
    [ "$frame_bottom" -gt 768 ]; then
    e2e_fail "the scan view's frame ($frame_left, $frame_top)-($frame_right, $frame_bottom)" \
      "is not wholly on the 1024 x 768 screen"
  fi
  xdotool windowfocus --sync "$view"
  # Rows 131 to 159 are scanned; the first vertex row after row 131 is row 148.
  xdotool key --clearmodifiers Home
  local i
  for i in $(seq 17); do
    xdotool key --clearmodifiers Down
  done
  local shot="$out/vertex-row.png" rings="" vertex="" deadline=$((SECONDS + e2e_patience))
  while true; do
    import -window "$view" -depth 8 "$shot"
    rings=$("$probe" regions "$shot" DC0000)
    vertex=$("$probe" regions "$shot" 00C800)
    if [ "$rings" = 2 ] && [ "$vertex" = 1 ]; then
      break
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "at row 148 the picture shows $rings circled crossings and $vertex framed" \
        "vertices of the row, expected 2 and 1; its screenshot is $shot"
    sleep 0.1
  done
  xdotool key --clearmodifiers Escape
  e2e_wait_window "Fillora scan view" gone
}

# Opens the scan view with its button and docks it below the drawing by its own menu: the menu's
# last place, above "Help" and "What's This?".
open_view_and_dock_it_below() {
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  xdotool mousemove --window "$found_window" 3 3 click 3
  sleep 0.3
  xdotool key --clearmodifiers Up Up Up Return
  e2e_wait_window "Fillora scan view" gone
}

# A lesson in one window on a classroom's 1024 x 768 projector with a window manager: the scan
# view, docked below the drawing area from its own menu (a right click in its margin), grows the
# main window, which stays wholly on the screen. Stepped with the real keys, the main window's
# screenshots show it all at once: the drawing's polygon filled, the edge table's first row
# highlighted at the first row scanned, and at the vertex row 148 the picture with both crossings
# circled and the vertex framed. Esc closes the view and gives the window back its own size; its
# strip dragged out floats it again.
scenario_scan_docked() {
  e2e_polygon "110 160" "110 130" "128 130" "140 148" "128 157"
  e2e_press Fill
  e2e_check filled expect 120 150 $grey
  # At Fit the drawing area takes the room the dock leaves it: here all of the picture at 1x.
  xdotool key --clearmodifiers ctrl+f
  open_view_and_dock_it_below
  # The window manager frames the grown window anew as it settles.
  local deadline=$((SECONDS + e2e_patience))
  while x11_geometry "$main_window" && { [ "${x11_client[3]}" -le 523 ] ||
    [ "${x11_frame[0]}" -lt 0 ] || [ "${x11_frame[1]}" -lt 0 ] ||
    [ $((x11_frame[0] + x11_frame[2])) -gt 1024 ] || [ $((x11_frame[1] + x11_frame[3])) -gt 768 ]; }
  do
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "the main window (frame ${x11_frame[*]}, client area ${x11_client[*]}) did not" \
        "grow to hold the view wholly on the 1024x768 screen" \
        "$(xprop -id "$main_window" _NET_FRAME_EXTENTS WM_NORMAL_HINTS _NET_WM_STATE)"
    sleep 0.05
  done
  echo "scan_docked: frame ${x11_frame[*]}, client area ${x11_client[*]}"
  xdotool windowfocus --sync "$main_window"
  # Row 131, the first scanned: the table's first row, pair 1, highlighted in the table under the
  # drawing area on the left (its four cells), the polygon filled above.
  xdotool key --clearmodifiers Home
  local shot="$out/first-row.png" cells="" deadline=$((SECONDS + e2e_patience))
  while true; do
    x11_screenshot "$shot"
    cells=$("$probe" regions "$shot" FFECAA 0 523 400 224)
    if [ "$cells" -ge 4 ] &&
      "$probe" expect "$shot" 120 150 $grey 0 0 "$infobk" 609 499 "$infobk" 2>/dev/null; then
      break
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "at row 131 the window shows $cells highlighted table cells, expected a row's 4," \
        "with the polygon filled on the drawing area; its screenshot is $shot"
    sleep 0.1
  done
  # The first vertex row after row 131 is row 148: the picture circles both its crossings and
  # frames the vertex, the drawing still in sight.
  local i
  for i in $(seq 17); do
    xdotool key --clearmodifiers Down
  done
  local rings="" vertex=""
  shot="$out/docked.png" deadline=$((SECONDS + e2e_patience))
  while true; do
    x11_screenshot "$shot"
    rings=$("$probe" regions "$shot" DC0000)
    vertex=$("$probe" regions "$shot" 00C800)
    if [ "$rings" = 2 ] && [ "$vertex" = 1 ] &&
      "$probe" expect "$shot" 120 150 $grey 2>/dev/null; then
      break
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "at row 148 the window shows $rings circled crossings and $vertex framed" \
        "vertices, expected 2 and 1; its screenshot is $shot"
    sleep 0.1
  done
  xdotool key --clearmodifiers Escape
  deadline=$((SECONDS + e2e_patience))
  while x11_geometry "$main_window" && [ "${x11_client[2]}x${x11_client[3]}" != 742x523 ]; do
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "closed, the view left the main window at ${x11_client[2]}x${x11_client[3]}"
    sleep 0.05
  done
  # Scan brings it back docked; its strip, down its left side, dragged up out of the dock with
  # the real mouse floats it in a window of its own, and the main window takes back its size.
  e2e_press Scan
  deadline=$((SECONDS + e2e_patience))
  while x11_geometry "$main_window" && [ "${x11_client[3]}" -le 523 ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Scan did not bring the view back docked"
    sleep 0.05
  done
  sleep 0.3
  xdotool mousemove --window "$main_window" 10 700 mousedown 1
  xdotool mousemove --window "$main_window" 40 680
  xdotool mousemove --window "$main_window" 200 150
  xdotool mouseup 1
  e2e_wait_window "Fillora scan view"
  deadline=$((SECONDS + e2e_patience))
  while x11_geometry "$main_window" && [ "${x11_client[2]}x${x11_client[3]}" != 742x523 ]; do
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "floated, the view left the main window at ${x11_client[2]}x${x11_client[3]}"
    sleep 0.05
  done
}

# Waits until the main window's client area is $1 (WIDTHxHEIGHT) with its frame wholly on the
# 1024 x 768 screen, and not maximised or full screen; step $2 names it in the failure.
client_settles_at() {
  local deadline=$((SECONDS + e2e_patience)) state=""
  while true; do
    x11_geometry "$main_window"
    state=$(xprop -id "$main_window" _NET_WM_STATE)
    if [ "${x11_client[2]}x${x11_client[3]}" = "$1" ] && [ "${x11_frame[0]}" -ge 0 ] &&
      [ "${x11_frame[1]}" -ge 0 ] && [ $((x11_frame[0] + x11_frame[2])) -le 1024 ] &&
      [ $((x11_frame[1] + x11_frame[3])) -le 768 ] && [[ $state != *MAXIMIZED* ]] &&
      [[ $state != *FULLSCREEN* ]]; then
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "$2: the main window (frame ${x11_frame[*]}, client area ${x11_client[*]}, $state)" \
        "is not back at $1 wholly on the 1024x768 screen"
    sleep 0.05
  done
}

# Waits until the main window is maximised ($1 MAXIMIZED) or full screen ($1 FULLSCREEN).
window_state_is() {
  local deadline=$((SECONDS + e2e_patience))
  until xprop -id "$main_window" _NET_WM_STATE | grep -q "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the main window is not $1"
    sleep 0.05
  done
  sleep 0.3 # the window manager's new frame
}

# A double-click on the title bar, as openbox maximises a window and gives it its size back.
title_double_click() {
  x11_geometry "$main_window"
  xdotool mousemove $((x11_client[0] + 200)) $((x11_frame[1] + 6)) click --repeat 2 --delay 80 1
}

# Maximised ($1 maximised) or full screen (F11), or back from there.
leave_or_take_own_size() {
  if [ "$1" = maximised ]; then
    title_double_click
  else
    xdotool key --clearmodifiers F11
  fi
}

# Scan, the button at the top right of the window as it is now.
press_scan_here() {
  x11_geometry "$main_window"
  xdotool mousemove --window "$main_window" $((x11_client[2] - 62)) 252 click 1
}

# The scan view docked, or closed, while the main window is maximised (a double-click on its
# title) or full screen (F11): back at a size of its own, the window takes the size docking gives
# it at its own size, the dock's room added or taken away, wholly on the 1024 x 768 screen.
scenario_scan_docked_maximised() {
  e2e_polygon "110 160" "110 130" "128 130" "140 148" "128 157"
  e2e_press Fill
  e2e_check filled expect 120 150 $grey
  # Docked below at the window's own size, as the view's menu asks: the size it then has.
  open_view_and_dock_it_below
  local deadline=$((SECONDS + e2e_patience))
  while x11_geometry "$main_window" && [ "${x11_client[3]}" -le 523 ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the view did not dock"
    sleep 0.05
  done
  sleep 0.5
  x11_geometry "$main_window"
  local docked="${x11_client[2]}x${x11_client[3]}"
  echo "scan_docked_maximised: docked at its own size ${x11_client[*]}"
  xdotool key --clearmodifiers Escape
  client_settles_at 742x523 "closed"
  local how
  for how in maximised "full screen"; do
    # The view docked while the window is away from its own size.
    leave_or_take_own_size "$how"
    window_state_is "$([ "$how" = maximised ] && echo MAXIMIZED || echo FULLSCREEN)"
    press_scan_here
    sleep 0.5
    leave_or_take_own_size "$how"
    client_settles_at "$docked" "docked while $how"
    # And closed (its keys are its own: Esc) while the window is away again.
    leave_or_take_own_size "$how"
    window_state_is "$([ "$how" = maximised ] && echo MAXIMIZED || echo FULLSCREEN)"
    xdotool key --clearmodifiers Escape
    sleep 0.5
    leave_or_take_own_size "$how"
    client_settles_at 742x523 "closed while $how"
  done
}

# The scan view in a window of its own on a 1920 x 1080 screen with a window manager: at scale 1,
# where both fit side by side, it opens beside the main window, which moves aside for it, both
# frames wholly on the screen; at every scale its frame lies wholly on the screen.
scan_side_by_side() {
  local scale=${QT_SCALE_FACTOR:-1}
  # shellcheck disable=SC2046
  xdotool mousemove --window "$main_window" $(awk -v s="$scale" 'BEGIN { print int(680 * s), int(252 * s) }') click 1
  e2e_wait_window "Fillora scan view"
  local view=$found_window
  sleep 0.5
  frame_of "$view"
  local view_left=$frame_left view_right=$frame_right
  echo "scan_side_by_side: the view's frame ($frame_left, $frame_top)-($frame_right, $frame_bottom)"
  if [ "$frame_left" -lt 0 ] || [ "$frame_top" -lt 0 ] || [ "$frame_right" -gt 1920 ] ||
    [ "$frame_bottom" -gt 1080 ]; then
    e2e_fail "the scan view's frame ($frame_left, $frame_top)-($frame_right, $frame_bottom)" \
      "is not wholly on the 1920 x 1080 screen at scale $scale"
  fi
  [ "$scale" = 1 ] || return 0
  frame_of "$main_window"
  echo "scan_side_by_side: the main window's ($frame_left, $frame_top)-($frame_right, $frame_bottom)"
  if [ "$frame_left" -lt 0 ] || [ "$frame_top" -lt 0 ] || [ "$frame_right" -gt 1920 ] ||
    [ "$frame_bottom" -gt 1080 ]; then
    e2e_fail "the main window's frame is not wholly on the screen"
  fi
  if [ "$view_left" -lt "$frame_right" ] && [ "$frame_left" -lt "$view_right" ]; then
    e2e_fail "the scan view ($view_left to $view_right) covers the main window" \
      "($frame_left to $frame_right)"
  fi
}
scenario_scan_side_by_side() { scan_side_by_side; }
scenario_scan_side_by_side_scale_1_5() { scan_side_by_side; }
scenario_scan_side_by_side_scale_2() { scan_side_by_side; }

# `fillora FILE`: the drawing as saved, fill and outline, in a window titled with its name.
start_open_file() {
  cp "$lessons/01-quadrilateral.svg" "$out/quad.svg"
  e2e_start "$program" "$out/quad.svg" "quad.svg — Fillora"
}

scenario_open_file() {
  e2e_check opened expect 80 100 $grey 140 100 $black 34 100 $black 20 100 "$infobk" \
    300 300 "$infobk" 712 440 $grey
  # Filled as the fill's tests expect: row 150 from 76 to 126 in grey.
  e2e_check row-150 expect 76 150 $grey 126 150 $grey 73 150 "$infobk" 130 150 "$infobk"
}

# Ctrl+S and Ctrl+O through Qt's own file dialogs, typed as a user types: saved, changed and saved
# again without a dialog, cleared with New, and opened again.
scenario_dialogs() {
  e2e_polygon "${t1[@]}"
  fill_t1
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+s
  e2e_file_dialog "Save drawing" "$out/t1.svg"
  e2e_wait_title "t1.svg — Fillora"
  grep -q '<polygon points="100,280 100,80 300,80" fill="#808080"' "$out/t1.svg" ||
    e2e_fail "t1.svg does not hold the filled triangle: $(cat "$out/t1.svg")"
  e2e_click 450 400
  e2e_wait_title "t1.svg* — Fillora"
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+s
  e2e_wait_title "t1.svg — Fillora"
  grep -q '<polyline points="450,400"' "$out/t1.svg" || e2e_fail "the point was not saved"
  e2e_press New
  e2e_wait_title Fillora
  # shellcheck disable=SC2046
  e2e_check cleared expect $(at "${t1_inside[@]}" 450 400 "$infobk")
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+o
  e2e_file_dialog "Open drawing" "$out/t1.svg"
  e2e_wait_title "t1.svg — Fillora"
  # shellcheck disable=SC2046
  e2e_check reopened expect $(at "${t1_inside[@]}" $grey) 200 180 $black 450 400 $black
}

# A file that cannot be read as a drawing leaves the drawing on screen as it was and says why in
# the strip under the drawing area.
scenario_bad_file() {
  printf '<svg xmlns="http://www.w3.org/2000/svg">\n<polygon points="1,1 1e999,5 9,9"/>\n</svg>\n' \
    >"$out/bad.svg"
  e2e_polygon "${t1[@]}"
  fill_t1
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+o
  e2e_file_dialog "Open drawing" "$out/bad.svg"
  e2e_check message different "$out/filled.png" 2 503 642 19
  e2e_check refused same "$out/filled.png" 0 0 610 500
  e2e_wait_title Fillora
  # A click on the strip opens the log of its messages.
  e2e_click 300 512
  e2e_wait_window "Fillora messages"
}

# The pixels of each lesson to check: inside its polygons (filled as it opens), then outside.
lesson_inside() {
  case $1 in
  01-*) echo 80 100 ;;
  02-*) echo 30 30 ;;
  03-*) echo 100 100 ;;
  04-*) echo 150 130 450 130 ;;
  05-*) echo 100 300 100 100 ;;
  06-*) echo 60 100 340 100 200 300 ;;
  07-*) echo 150 150 350 150 ;;
  08-*) echo 250 200 ;;
  09-*) echo 70 200 250 350 ;;
  10-*) echo 305 250 ;;
  11-*) echo 30 25 579 481 ;;
  12-*) echo 300 240 ;;
  13-*) echo 150 350 450 350 ;;
  14-*) echo 180 250 300 140 ;;
  *) e2e_fail "no pixels to check for the lesson $1" ;;
  esac
}

lesson_outside() {
  case $1 in
  01-*) echo 20 100 ;;
  02-*) echo 5 30 ;;
  03-*) echo 40 100 ;;
  04-*) echo 300 130 ;;
  05-*) echo 300 150 ;;
  06-*) echo 200 100 ;;
  07-*) echo 250 150 ;;
  08-*) echo 100 300 ;;
  09-*) echo 130 200 ;;
  10-*) echo 5 5 ;;
  11-*) echo 605 25 ;;
  12-*) echo 50 240 ;;
  13-*) echo 300 150 ;;
  14-*) echo 300 250 ;;
  esac
}

# Every lesson, opened from the Open button's menu with the keyboard: filled as it opens, bare
# after Erase, filled again by Fill (the start markers move to where the fill begins); the drawing
# of 100 polygons takes no more.
scenario_lessons() {
  local i=0 k file name
  for file in "$lessons"/*.svg; do
    name=$(basename "$file" .svg)
    e2e_press Open
    sleep 0.2
    xdotool key --clearmodifiers l
    for ((k = 0; k < i; k++)); do
      xdotool key --clearmodifiers Down
    done
    xdotool key --clearmodifiers Return
    e2e_wait_title "$name.svg — Fillora"
    # Word splitting on purpose: the functions give "X Y X Y ...".
    # shellcheck disable=SC2046
    e2e_check "$name" expect $(at $(lesson_inside "$name") $grey) \
      $(at $(lesson_outside "$name") "$infobk")
    e2e_press Erase
    # shellcheck disable=SC2046
    e2e_check "$name-erased" expect $(at $(lesson_inside "$name") $(lesson_outside "$name") \
      "$infobk")
    e2e_press Fill
    # shellcheck disable=SC2046
    e2e_check "$name-filled" expect $(at $(lesson_inside "$name") $grey) \
      $(at $(lesson_outside "$name") "$infobk")
    # The drawing of 100 polygons is full: a click for another is refused.
    if [[ $name == 11-* ]]; then
      e2e_click 300 25
      e2e_check refused same "$out/$name-filled.png" 0 0 610 500
    fi
    i=$((i + 1))
  done
  [ "$i" -ge 10 ] || e2e_fail "only $i lessons in $lessons"
}

# The scan view, moved to the screen's top left corner with the keyboard given to it; sets view.
open_scan_view() {
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  view=$found_window
  xdotool windowmove --sync "$view" 0 0
  xdotool windowfocus --sync "$view"
  sleep 0.3
}

# The scan view's buttons and boxes, at the middle of each, from its left and bottom edges: the
# rows under the picture keep to the bottom whatever the view's height.
scan_control() {
  local height
  height=$(xwininfo -id "$view" | sed -n 's/.*Height: *//p')
  case $1 in
  Exercise) echo 48 $((height - 97)) ;;
  Rule) echo 118 $((height - 69)) ;;
  Zoom) echo 50 $((height - 40)) ;;
  *) e2e_fail "no scan view control $1" ;;
  esac
}

# Screenshots of the view until `probe CHECK SHOT ARGS...` prints what is wanted, or fails.
#   view_until STEP WANT CHECK ARGS...
view_until() {
  local step=$1 want=$2 got=""
  shift 2
  local shot="$out/$step.png" deadline=$((SECONDS + e2e_patience))
  while true; do
    import -window "$view" -depth 8 "$shot"
    got=$("$probe" "$@" | tr '\n' ' ')
    [ "$got" = "$want" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "step '$step': '$*' gave '$got', expected '$want'; its screenshot is $shot"
    sleep 0.1
  done
}

# F1 opens the guide in a window of its own, which Esc closes; F1 in the scan view brings the same
# window back.
scenario_help() {
  xdotool key --clearmodifiers F1
  e2e_wait_window "Fillora help"
  import -window "$found_window" -depth 8 "$out/help.png"
  xdotool windowfocus --sync "$found_window"
  xdotool key --clearmodifiers Escape
  e2e_wait_window "Fillora help" gone
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  xdotool windowfocus --sync "$found_window"
  xdotool key --clearmodifiers F1
  e2e_wait_window "Fillora help"
  local shown
  shown=$(xdotool search --onlyvisible --name '^Fillora help$' | wc -l)
  [ "$shown" -eq 1 ] || e2e_fail "F1 in the scan view left $shown help windows"
  import -window "$found_window" -depth 8 "$out/help-scan-view.png"
}

# An exercise on the pentagon's vertex row 148, whose crossings are 110 and 140: a real click on
# Exercise, marks clicked on the magnified row (one right, one a column off), Enter, and the
# verdict: the right mark, the wrong one and the crossing missed, each in its own colour.
scenario_exercise() {
  e2e_polygon "110 160" "110 130" "128 130" "140 148" "128 157"
  e2e_press Fill
  e2e_check filled expect 120 150 $grey
  open_scan_view
  exercise_on_the_vertex_row
}

# The exercise of scenario_exercise in the scan view $view, open on the filled pentagon.
exercise_on_the_vertex_row() {
  xdotool key --clearmodifiers Home
  local i
  for i in $(seq 17); do
    xdotool key --clearmodifiers Down
  done
  # Zoomed to 12x with four notches of the wheel over the zoom box.
  local zoom=12
  # shellcheck disable=SC2046
  xdotool mousemove --window "$view" $(scan_control Zoom) click --repeat 4 --delay 50 4
  view_until vertex-row "2 " regions "$out/vertex-row.png" DC0000
  # shellcheck disable=SC2046
  xdotool mousemove --window "$view" $(scan_control Exercise) click 1
  # The row's crossings are hidden; its vertex, framed, stays.
  view_until exercise "0 " regions "$out/exercise.png" DC0000
  local x y w h
  read -r x y w h < <("$probe" boxes "$out/exercise.png" 00C800 | head -n 1)
  [ -n "${h:-}" ] || e2e_fail "no framed vertex on the row; its screenshot is $out/exercise.png"
  # The vertex (140, 148) at the frame's middle.
  local cx=$((x + w / 2)) cy=$((y + h / 2))
  xdotool mousemove --window "$view" $((cx - 30 * zoom)) "$cy" click 1
  xdotool mousemove --window "$view" $((cx - 2 * zoom)) "$cy" click 1
  xdotool mousemove --window "$view" $((cx - 2 * zoom)) $((cy + 60))
  # The picture's columns are those of the orange frame round the row, which the marks cut into
  # pieces; the texts beside the picture show the same colours in their legend.
  local picture
  picture=$("$probe" boxes "$out/exercise.png" FF8C00 |
    awk 'NR == 1 || $1 < l { l = $1 } $1 + $3 > r { r = $1 + $3 } END { print l, 0, r - l, 2000 }')
  # shellcheck disable=SC2086
  view_until marked "2 " regions "$out/marked.png" 005AFF $picture
  xdotool key --clearmodifiers Return
  # shellcheck disable=SC2086
  view_until checked "1 " regions "$out/checked.png" 28AA28 $picture
  # shellcheck disable=SC2086
  view_until checked "1 " regions "$out/checked.png" C800C8 $picture
  # shellcheck disable=SC2086
  view_until checked "1 " regions "$out/checked.png" DC0000 $picture
}

# In German, as the system's language chooses it (LANGUAGE=de): the pentagon drawn and filled as
# in English, with the captions beside the drawing area German; the scan view opened, stepped to
# the vertex row and an exercise checked on it, as scenario_exercise does. The screenshots are the
# README's pictures of the program in German.
start_german() {
  unset FILLORA_LANGUAGE
  # E2E_LANGUAGE=es runs it in Spanish, to look at.
  export LANGUAGE=${E2E_LANGUAGE:-de}
  e2e_start "$program"
}
scenario_german() {
  e2e_polygon "110 160" "110 130" "128 130" "140 148" "128 157"
  e2e_press Fill
  e2e_check filled expect 120 150 $grey
  e2e_move 300 200
  e2e_check german expect 120 150 $grey 609 499 "$infobk"
  # The drawing area as in English, the column of captions beside it not.
  "$probe" same "$out/german.png" "$out/start.png" 300 0 300 100 ||
    e2e_fail "the drawing area away from the pentagon changed ($out/german.png)"
  # The button New, unfocused in both: "Neu" here.
  "$probe" different "$out/german.png" "$(dirname "$0")/../../docs/screenshot.png" 650 42 61 21 ||
    e2e_fail "the button New shows its English caption ($out/german.png)"
  # The scan view: the program's one other window, whatever its title in German.
  e2e_press Scan
  local deadline=$((SECONDS + e2e_patience)) w
  view=""
  while [ -z "$view" ]; do
    for w in $(xdotool search --onlyvisible --name "Fillora" 2>/dev/null); do
      [ "$w" != "$main_window" ] && view=$w
    done
    [ -n "$view" ] || [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the scan view did not open"
    [ -n "$view" ] || sleep 0.05
  done
  xdotool windowmove --sync "$view" 0 0
  xdotool windowfocus --sync "$view"
  sleep 0.3
  exercise_on_the_vertex_row
}

# The height of the magnified picture in the view's screenshot $1: the run of its dark grey
# beyond the drawing area, which the pentagon near the area's corner leaves all down the picture's
# left side, through the orange frame round its row. Prints 0 for none.
picture_height() {
  local frame
  frame=$("$probe" boxes "$1" FF8C00 | sort -n | head -n 1)
  [ -n "$frame" ] || { echo 0; return; }
  local x y
  read -r x y _ _ <<<"$frame"
  convert "$1" -crop "1x100000+$((x + 2))+0" +repage -depth 8 txt:- |
    awk -v row="$y" -F'[ ,:]+' '
      function byte(h) { return 16 * (index("0123456789ABCDEF", substr(h, 1, 1)) - 1) + \
                         index("0123456789ABCDEF", substr(h, 2, 1)) - 1 }
      /^#/ { next }
      {
        hex = $0; sub(/.*#/, "", hex); hex = toupper(substr(hex, 1, 6))
        r = byte(substr(hex, 1, 2)); g = byte(substr(hex, 3, 2)); b = byte(substr(hex, 5, 2))
        dark[$2] = (r < 112 && g < 112 && b < 112) || hex == "FF8C00"
      }
      END {
        if (!dark[row]) { print 0; exit }
        for (t = row; t > 0 && dark[t - 1]; --t) {}
        for (e = row; dark[e + 1]; ++e) {}
        print e - t + 1
      }'
}

# A lesson opened from the command line, in a real window: its row checked unmarked, then the rule
# question about its vertex answered wrong with a real key and checked with Return. The picture
# keeps at least the height it had, the case chosen (a purple ✘) and the right one (a green ✔) are
# both in sight, and the picture shows the rows around the vertex. Under openbox on a 1024 x 768
# screen, the pentagon's vertex (10, 10) on the top row, five cases; at scale 2 on a 1920 x 1080
# screen, the quadrilateral's vertex (30, 120), six cases and the longest words, the last chosen.
start_exercise_check() {
  cp "$lessons/02-pentagon.svg" "$out/lesson.svg"
  e2e_start "$program" "$out/lesson.svg" "lesson.svg — Fillora"
}
start_exercise_check_scale_2() {
  cp "$lessons/01-quadrilateral.svg" "$out/lesson.svg"
  e2e_start "$program" "$out/lesson.svg" "lesson.svg — Fillora"
}

# exercise_check DIGIT ZOOM_OUT: the case chosen, and the notches of the wheel that zoom the picture
# out until the drawing area's left edge is in it.
exercise_check() {
  local digit=$1 notches=$2 scale=${QT_SCALE_FACTOR:-1}
  # Scan, at the scale's physical pixels.
  xdotool mousemove --window "$main_window" $((680 * scale)) $((252 * scale)) click 1
  e2e_wait_window "Fillora scan view"
  view=$found_window
  xdotool windowmove --sync "$view" 0 0
  xdotool windowfocus --sync "$view"
  sleep 0.3
  local height
  height=$(xwininfo -id "$view" | sed -n 's/.*Height: *//p')
  if [ "$notches" -gt 0 ]; then
    xdotool mousemove --window "$view" $((50 * scale)) $((height - 40 * scale)) \
      click --repeat "$notches" --delay 50 5
  fi
  xdotool mousemove --window "$view" $((48 * scale)) $((height - 97 * scale)) click 1
  xdotool mousemove --window "$view" 5 5
  # The lesson's row, unmarked: Return checks it, N asks for the case at its vertex.
  view_until row-asked "0 " regions "$out/row-asked.png" DC0000
  xdotool key --clearmodifiers Return n "$digit"
  local shot="$out/asked.png" before="" deadline=$((SECONDS + e2e_patience))
  while true; do
    import -window "$view" -depth 8 "$shot"
    before=$(picture_height "$shot")
    # The rule question: nothing circled yet.
    [ "$before" -gt 0 ] && [ "$("$probe" regions "$shot" DC0000)" = 0 ] && break
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the rule question did not open; see $shot"
    sleep 0.1
  done
  sleep 0.3
  import -window "$view" -depth 8 "$shot"
  before=$(picture_height "$shot")
  xdotool key --clearmodifiers Return
  shot="$out/checked.png"
  local after="" right="" wrong="" rings=""
  deadline=$((SECONDS + e2e_patience))
  while true; do
    import -window "$view" -depth 8 "$shot"
    after=$(picture_height "$shot")
    right=$("$probe" regions "$shot" 28AA28)
    wrong=$("$probe" regions "$shot" C800C8)
    rings=$("$probe" regions "$shot" DC0000)
    if [ "$rings" -gt 0 ] && [ "$after" -ge "$before" ] && [ "$right" -gt 0 ] &&
      [ "$wrong" -gt 0 ]; then
      break
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "after Check the picture is $after pixels high, $before before; the right case" \
        "shows $right green regions, the case chosen $wrong purple ones, the rows around the" \
        "vertex $rings red rings; see $shot"
    sleep 0.1
  done
  echo "exercise_check: the picture $before pixels high before Check, $after after"
}
scenario_exercise_check() { exercise_check 5 0; }
scenario_exercise_check_scale_2() { exercise_check 6 4; }

# The flat-bottomed triangle compared under "Previous vertex only", chosen with the wheel over the
# rule's box: every row differs, marked at the picture's sides and on the slider; row 100 shows
# Fillora's two crossings circled and the rule's one framed, and the rule's fill paints nothing.
scenario_compare() {
  e2e_polygon "100 50" "40 150" "160 150"
  e2e_press Fill
  e2e_check filled expect 100 100 $grey
  open_scan_view
  xdotool key --clearmodifiers Home Next Next Next Next Down Down Down Down Down Down Down Down \
    Down
  # A larger view, zoomed out to 4x with four notches of the wheel over the zoom box: the whole
  # triangle in sight.
  xdotool windowsize --sync "$view" 1200 760
  sleep 0.3
  # shellcheck disable=SC2046
  xdotool mousemove --window "$view" $(scan_control Zoom) click --repeat 4 --delay 50 5
  view_until row-100 "2 " regions "$out/row-100.png" DC0000
  # shellcheck disable=SC2046
  xdotool mousemove --window "$view" $(scan_control Rule) click 5
  xdotool mousemove --window "$view" 5 5
  view_until compared "1 " regions "$out/compared.png" 0096E6
  local differing
  differing=$("$probe" regions "$out/compared.png" E6008C)
  [ "$differing" -ge 3 ] ||
    e2e_fail "the rows that differ are not marked: $differing marks; see $out/compared.png"
  view_until compared "2 " regions "$out/compared.png" DC0000
}

# The quadrilateral's edge tables at row 120, on a 1024 x 768 screen under openbox: the Edge
# tables tab clicked open, the picture zoomed out to 4x, and the two active edges' exact x ticked
# in violet above and below the row, beside Fillora's two circled crossings.
scenario_edge_tables() {
  e2e_polygon "50 20" "150 60" "120 180" "30 120"
  e2e_press Fill
  e2e_check filled expect 80 100 $grey
  open_scan_view
  # Rows 21 to 179 are scanned: nine pages and nine rows down from the first is row 120.
  local i
  xdotool key --clearmodifiers Home
  for i in $(seq 9); do
    xdotool key --clearmodifiers Next Down
  done
  # shellcheck disable=SC2046
  xdotool mousemove --window "$view" $(scan_control Zoom) click --repeat 4 --delay 50 5
  xdotool mousemove --window "$view" 132 50 click 1
  xdotool mousemove --window "$view" 5 5
  view_until edge-tables "4 " regions "$out/edge-tables.png" 8C00D2
  view_until edge-tables "2 " regions "$out/edge-tables.png" DC0000
}

# The flat-bottomed triangle's lesson, opened from the Open button's menu with the keyboard: the
# scan view opened afterwards compares it under "Previous vertex only" unasked, the rows that
# differ marked in magenta; a real click on Exercise sets the comparison aside and asks the
# lesson's row 100 first, which the drawing area marks on rows 99 and 101.
scenario_lesson_questions() {
  e2e_press Open
  sleep 0.2
  xdotool key --clearmodifiers l Down Down Return
  e2e_wait_title "03-flat-bottomed-triangle.svg — Fillora"
  open_scan_view
  local shot="$out/compared.png" differing=0 deadline=$((SECONDS + e2e_patience))
  while true; do
    import -window "$view" -depth 8 "$shot"
    differing=$("$probe" regions "$shot" E6008C)
    [ "$differing" -ge 3 ] && break
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "the lesson's rule marks no differing rows: $differing marks; see $shot"
    sleep 0.1
  done
  # shellcheck disable=SC2046
  xdotool mousemove --window "$view" $(scan_control Exercise) click 1
  view_until exercise "0 " regions "$out/exercise.png" E6008C
  # The view moves off the main window, which shows the question's row.
  xdotool windowmove --sync "$view" 0 800
  e2e_check question-row differs 400 99 1 1 "$infobk"
  e2e_check question-row differs 400 101 1 1 "$infobk"
  e2e_check question-row expect 400 50 "$infobk" 400 52 "$infobk" 100 100 $grey
}

# Waits until a drawing is kept in the program's data folder; sets kept_record to its file.
wait_for_kept() {
  local deadline=$((SECONDS + e2e_patience))
  while true; do
    kept_record=$(find "$XDG_DATA_HOME/Fillora/Fillora/kept" -name '*.drawing' 2>/dev/null |
      head -n 1 || true)
    [ -n "$kept_record" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no drawing was kept after ${e2e_patience} s"
    sleep 0.1
  done
}

# Kills the program as a crash would, and starts it again with the arguments given ($1 the title
# awaited, then the arguments).
crash_and_start() {
  kill -KILL "$x11_program_pid"
  wait "$x11_program_pid" 2>/dev/null || true
  local title=$1
  shift
  x11_log="$out/program.log" x11_start_program "$program" "$title" "$@" ||
    e2e_fail "$program did not start again"
  main_window=$x11_window
}

# A drawing that never had a file is kept a few seconds after the last change: after a crash the
# next start brings it back, and the strip says so. A start with a file opens the file instead,
# and the kept drawing stays kept for the start after.
scenario_kept() {
  e2e_polygon "${t1[@]}"
  fill_t1
  wait_for_kept
  crash_and_start Fillora
  # shellcheck disable=SC2046
  e2e_check brought-back expect $(at "${t1_inside[@]}" $grey) 200 180 $black 250 200 "$infobk"
  e2e_check brought-back-message different "$out/start.png" 2 503 642 19
  cp "$kept_record" "$out/kept.drawing"
  cp "$lessons/01-quadrilateral.svg" "$out/quad.svg"
  crash_and_start "quad.svg — Fillora" "$out/quad.svg"
  e2e_check file-instead expect 80 100 $grey 150 130 "$infobk"
  cmp -s "$kept_record" "$out/kept.drawing" ||
    e2e_fail "the kept drawing changed when a file was opened"
  crash_and_start Fillora
  # shellcheck disable=SC2046
  e2e_check brought-back-again expect $(at "${t1_inside[@]}" $grey) 80 100 "$infobk"
}

# Closed at once through the window manager (Alt+F4), before any wait after a change, a drawing
# without a file is kept on the way out, and the next start brings it back.
scenario_kept_close() {
  e2e_polygon "${t1[@]}"
  fill_t1
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers alt+F4
  local deadline=$((SECONDS + e2e_patience))
  while kill -0 "$x11_program_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the program did not end when its window closed"
    sleep 0.05
  done
  wait "$x11_program_pid" 2>/dev/null || true
  wait_for_kept
  x11_log="$out/program.log" x11_start_program "$program" Fillora ||
    e2e_fail "$program did not start again"
  main_window=$x11_window
  # shellcheck disable=SC2046
  e2e_check brought-back expect $(at "${t1_inside[@]}" $grey) 200 180 $black 250 200 "$infobk"
}

# Two programs open the same file. The first adds T2 and saves; the second adds T3 and saves: it
# is asked first, and Cancel leaves the first's save as it is; Overwrite then writes over it.
start_two_windows() {
  cp "$lessons/01-quadrilateral.svg" "$out/shared.svg"
  e2e_start "$program" "$out/shared.svg" "shared.svg — Fillora"
}

scenario_two_windows() {
  e2e_start_second "$program" "$out/shared.svg" "shared.svg — Fillora"
  local first=$main_window second=$second_window

  main_window=$first
  xdotool windowraise "$first"
  e2e_polygon "${t2[@]}"
  xdotool windowfocus --sync "$first"
  xdotool key --clearmodifiers ctrl+s
  e2e_wait_title "shared.svg — Fillora"
  grep -q '400,80 560,80 400,240' "$out/shared.svg" || e2e_fail "the first save did not write T2"

  main_window=$second
  xdotool windowraise "$second"
  e2e_polygon "${t3[@]}"
  xdotool windowfocus --sync "$second"
  xdotool key --clearmodifiers ctrl+s
  e2e_wait_window Fillora
  xdotool windowfocus --sync "$found_window"
  xdotool key --clearmodifiers Escape
  e2e_wait_window Fillora gone
  e2e_wait_title "shared.svg* — Fillora"
  grep -q '400,80 560,80 400,240' "$out/shared.svg" || e2e_fail "Cancel wrote over the first save"

  xdotool windowfocus --sync "$second"
  xdotool key --clearmodifiers ctrl+s
  e2e_wait_window Fillora
  xdotool windowfocus --sync "$found_window"
  xdotool key --clearmodifiers alt+o
  e2e_wait_title "shared.svg — Fillora"
  grep -q '100,330 300,330 100,470' "$out/shared.svg" || e2e_fail "Overwrite did not write T3"
  ! grep -q '400,80 560,80 400,240' "$out/shared.svg" || e2e_fail "Overwrite kept the first's T2"
}

# `fillora NAME` where the name's bytes are not UTF-8: opened and saved under that very name.
start_odd_name() {
  odd_name=$'bad-\xff\xfe.svg'
  cp "$lessons/01-quadrilateral.svg" "$out/$odd_name"
  e2e_start "$program" "$out/$odd_name" $'bad-\xef\xbf\xbd\xef\xbf\xbd.svg — Fillora'
}

scenario_odd_name() {
  e2e_check opened expect 80 100 $grey 20 100 "$infobk"
  e2e_click 450 400
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+s
  e2e_wait_title $'bad-\xef\xbf\xbd\xef\xbf\xbd.svg — Fillora'
  grep -q '<polyline points="450,400"' "$out/$odd_name" || e2e_fail "the point was not saved"
}

# Real keys to the window that has the focus: each word a key, or "N KEY" for a key pressed N
# times.
#   press_keys shift+Tab "20 shift+Left" space
press_keys() {
  local word keys=()
  for word in "$@"; do
    if [[ $word == *" "* ]]; then
      local i
      for ((i = 0; i < ${word%% *}; ++i)); do
        keys+=("${word#* }")
      done
    else
      keys+=("$word")
    fi
  done
  xdotool key --clearmodifiers --delay 15 "${keys[@]}"
}

# T1 drawn and filled with the keyboard alone, under a window manager: Shift+Tab from Fill, where
# the focus starts, to the drawing area, whose cursor starts at (305, 250); the arrows walk it to
# each vertex (with Shift ten pixels), Space and Enter add them, Shift+Enter closes the polygon;
# then Tab to Fill and Space. The cursor's cross shows round its pixel, and goes with the focus.
scenario_keyboard_draw() {
  press_keys "4 shift+Tab" "20 shift+Left" "5 Left" "17 shift+Up" space \
    "20 shift+Right" Return "20 shift+Left" "20 shift+Down" space
  # shellcheck disable=SC2046
  e2e_check open expect 100 80 $black 300 80 $black 200 80 $black 200 180 $black \
    100 180 "$infobk" $(at 103 280 107 280 100 284 96 280 $black) 102 280 $white
  press_keys shift+Return
  # shellcheck disable=SC2046
  e2e_check closed expect 100 180 $black $(at "${t1_marker[@]}" $red) $(at 103 280 $black)
  press_keys "4 Tab" space
  # shellcheck disable=SC2046
  e2e_check filled expect $(at "${t1_inside[@]}" $grey) 200 80 $black 200 180 $black \
    100 180 $black 250 200 "$infobk" 90 180 "$infobk" $(at 103 280 107 280 "$infobk")
}

# The pentagon's lesson answered with the keyboard alone, under a window manager: Tab to Scan and
# Space open the scan view; Tab to Exercise and Space ask the lesson's row 11, whose crossings are
# 10 and 40; the column cursor walked there with the arrows, Space marks each, Enter checks: two
# right marks and nothing wrong or missed in the picture.
start_keyboard_exercise() {
  cp "$lessons/02-pentagon.svg" "$out/lesson.svg"
  e2e_start "$program" "$out/lesson.svg" "lesson.svg — Fillora"
}
scenario_keyboard_exercise() {
  press_keys "2 Tab" space
  e2e_wait_window "Fillora scan view"
  view=$found_window
  xdotool windowmove --sync "$view" 0 0
  sleep 0.3
  press_keys "13 Tab" space
  # The row asked, its crossings hidden; the picture's columns are those of its orange frame.
  view_until asked "0 " regions "$out/asked.png" DC0000
  local picture
  picture=$("$probe" boxes "$out/asked.png" FF8C00 |
    awk 'NR == 1 || $1 < l { l = $1 } $1 + $3 > r { r = $1 + $3 } END { print l, 0, r - l, 2000 }')
  press_keys "70 shift+Left" "10 Right" space "3 shift+Right" space
  # shellcheck disable=SC2086
  view_until marked "2 " regions "$out/marked.png" 005AFF $picture
  press_keys Return
  # shellcheck disable=SC2086
  view_until checked "2 " regions "$out/checked.png" 28AA28 $picture
  # shellcheck disable=SC2086
  view_until checked "0 " regions "$out/checked.png" C800C8 $picture
  # shellcheck disable=SC2086
  view_until checked "0 " regions "$out/checked.png" DC0000 $picture
}

# T1 entered by typed points alone: with the pointer over the drawing area a digit opens the
# entry there; Enter adds each vertex, Shift+Enter the last and closes the polygon. The window
# shows what the clicks of scenario_draw show.
scenario_typed_points() {
  e2e_move 450 300
  xdotool windowfocus --sync "$main_window"
  local point
  for point in "100, 80" "300, 80"; do
    xdotool type --clearmodifiers --delay 30 "$point"
    xdotool key --clearmodifiers Return
  done
  xdotool type --clearmodifiers --delay 30 "100, 280"
  xdotool key --clearmodifiers shift+Return
  # shellcheck disable=SC2046
  e2e_check closed expect 100 180 $black $(at "${t1_marker[@]}" $red) 200 80 $black 200 180 $black \
    $(at "${t1_inside[@]}" "$infobk") 250 200 "$infobk" 460 310 "$infobk"
}

# T1 clicked near its points with snap on at the grid's spacing of 10 (Ctrl+Shift+G): each click
# lands on the nearest grid point, and the window shows the polygon clicked at those points.
scenario_snap() {
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers ctrl+shift+g
  e2e_click 103 77
  e2e_click 296 84
  e2e_click 104 276
  e2e_click 590 480 3
  # shellcheck disable=SC2046
  e2e_check closed expect 100 180 $black $(at "${t1_marker[@]}" $red) 200 80 $black 200 180 $black \
    $(at "${t1_inside[@]}" "$infobk") 250 200 "$infobk"
}

# Copy in one window, paste in another: the selected T1 copied with Ctrl+C, pasted with Ctrl+V
# where it stood in the second window's empty drawing, and once more 10 pixels right and down.
start_copy_paste() {
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="610" height="500"/>\n' >"$out/a.svg"
  cp "$out/a.svg" "$out/b.svg"
  e2e_start "$program" "$out/a.svg" "a.svg — Fillora"
}

scenario_copy_paste() {
  e2e_start_second "$program" "$out/b.svg" "b.svg — Fillora"
  local first=$main_window second=$second_window

  main_window=$first
  xdotool windowraise "$first"
  e2e_polygon "${t1[@]}"
  e2e_press Select
  e2e_click 150 130
  e2e_check selected expect 200 80 $red 100 180 $red
  xdotool windowfocus --sync "$first"
  xdotool key --clearmodifiers ctrl+c

  # The checks look at the second window now.
  main_window=$second x11_window=$second
  xdotool windowraise "$second"
  xdotool windowfocus --sync "$second"
  xdotool key --clearmodifiers ctrl+v
  # shellcheck disable=SC2046
  e2e_check pasted expect 100 180 $black 200 80 $black 200 180 $black \
    $(at "${t1_inside[@]}" "$infobk") 110 190 "$infobk"
  xdotool key --clearmodifiers ctrl+v
  e2e_check pasted-again expect 100 180 $black 110 190 $black 210 90 $black
}

# A worksheet of the quadrilateral lesson exported with the keyboard from the Open button's menu,
# and from the scan view's menu: the teacher's choices as they stand, then the file's name in the
# file dialog. The PDF's text holds the lesson's title, its first question with the blanks, the
# answer key and the drawing's file name.
start_worksheet() {
  rm -f "$out"/*.pdf
  start_open_file
}

export_worksheet_to() {
  e2e_wait_window "Worksheet settings"
  xdotool windowfocus --sync "$found_window"
  xdotool key --clearmodifiers Return
  e2e_file_dialog "Export worksheet" "$1"
  local deadline=$((SECONDS + e2e_patience)) text want
  until [ -s "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no worksheet written to $1"
    sleep 0.1
  done
  text=$(pdftotext "$1" - | tr -s ' \n' '  ')
  for want in "The quadrilateral of the worked example" \
    "Row 120 crosses the outline at columns ____ , ____ ; the runs painted are ____" \
    "Answer key" "quad.svg" "Page 1 of"; do
    [[ $text == *"$want"* ]] || e2e_fail "the worksheet $1 does not say '$want': $text"
  done
}

scenario_worksheet() {
  command -v pdftotext >/dev/null || e2e_fail "pdftotext is missing (poppler-utils)"
  e2e_press Open
  sleep 0.2
  xdotool key --clearmodifiers w
  export_worksheet_to "$out/quad-sheet.pdf"
  # The scan view's menu: its first entry.
  e2e_press Scan
  e2e_wait_window "Fillora scan view"
  xdotool mousemove --window "$found_window" 3 3 click 3
  sleep 0.3
  xdotool key --clearmodifiers Down Return
  export_worksheet_to "$out/scan-sheet.pdf"
}

declare -F "scenario_$scenario" >/dev/null || e2e_fail "no scenario $scenario"
if declare -F "start_$scenario" >/dev/null; then
  "start_$scenario"
else
  e2e_start "$program"
fi
"scenario_$scenario"
echo "e2e $scenario: passed ($out)"
