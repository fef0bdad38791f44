#!/usr/bin/env bash
# The generated Lazarus program of a 30-column table with its buttons, built
# for the default widget set (GTK 2) and shown under a virtual X server: the
# window is large enough for every control the form file places, and a click
# on the last column's edit gives it the focus, so that typed text reaches
# it. No database is needed: nothing connects until a button runs a method.
#
# usage: WideFormWindowTest.sh SCRIBANT-GEN SCREENSHOT.png
# Saves the window as SCREENSHOT.png. Exits 77 (skipped) when the X tools are
# missing.
set -euo pipefail
gen=$1 screenshot=$2

source "$(dirname "$0")/FormWindow.sh"

columns=ID:int
for ((i = 2; i <= 30; i++)); do columns+=",Column$i:varchar:null"; done
mkdir "$work/project"
timeout 60 "$gen" --profile lazarus --table-buttons --table Wide --columns "$columns" --out "$work/project" \
  >"$work/gen.log" 2>&1 || fail "scribant-gen: $(<"$work/gen.log")"
(cd "$work/project" && timeout 300 lazbuild --pcp="$work/lazarus-config" Project1.lpi >"$work/lazbuild.log" 2>&1) ||
  fail "lazbuild, see $work/lazbuild.log"

start_display
(cd "$work/project" && exec ./Project1) >"$work/program.log" 2>&1 &
pids+=($!)
form=$work/project/Unit1.lfm
find_window

# Every control's right and bottom edge lies within the window.
read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '
  $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
read -r right bottom < <(awk '
  $1 == "Left" { left = $3 } $1 == "Top" { top = $3 } $1 == "Width" && left != "" { width = $3 }
  $1 == "Height" && width != "" { if (left + width > r) r = left + width; if (top + $3 > b) b = top + $3; left = width = "" }
  END { print r, b }' "$form")
((right <= width && bottom <= height)) ||
  fail "the window is $width x $height; its controls reach $right x $bottom"

click edtColumn30
xdotool type 'typed into 30'
text=$(edit_text edtColumn30)
[[ $text == 'typed into 30' ]] || fail "the last column's edit holds \"$text\""

import -window "$window" "$screenshot"
echo "a $width x $height window holds every control; the last edit took the text; saved as $screenshot"
