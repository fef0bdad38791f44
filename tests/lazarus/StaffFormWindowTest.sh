#!/usr/bin/env bash
# The generated Lazarus program for the Staff table, built for the default
# widget set (GTK 2) and used as a person would: under a virtual X server it
# types a key into the key edit, clicks 查询 and reads what the edits show,
# against the TDS test server's Staff rows. Row 1 fills every edit; row 3
# (NULL name and pay) must then empty the edits row 1 filled.
#
# usage: StaffFormWindowTest.sh SCRIBANT-GEN TDS-SERVER SCREENSHOT.png
# Saves the window after showing row 1 as SCREENSHOT.png. Exits 77 (skipped)
# when the X tools are missing.
set -euo pipefail
gen=$1 server=$2 screenshot=$3

for tool in Xvfb xdotool xclip import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
finish() {
  local status=$?
  # What the screen showed when it failed: a message box, a missing window.
  ((status == 0)) || [[ ! -s $work/display ]] || timeout 10 import -window root "$work/screen.png" || true
  # In the reverse order of their start: the program before its display and server.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if ((status == 0)); then rm -rf "$work"; else echo "kept $work"; fi
}
trap finish EXIT

# Also from within $(...): the message goes to stderr, and the status ends the
# assignment that called it.
fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for_line FILE SECONDS: until FILE holds a whole line.
wait_for_line() {
  for ((i = 0; i < $2 * 10; i++)); do
    [[ -s $1 && $(tail -c 1 "$1" | od -An -c) == *'\n'* ]] && return 0
    sleep 0.1
  done
  fail "nothing in $1 after $2 s"
}

"$server" --fixture catalogue.sql --fixture staff.sql >"$work/port" 2>"$work/server.log" &
pids+=($!)
wait_for_line "$work/port" 10
port=$(<"$work/port")

# A hand-written link file in UTF-8, as the link reader takes it.
printf '[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n%s\r\n' \
  "Provider=SQLOLEDB.1;Persist Security Info=True;User ID=sa;Password=Secret#1;Initial Catalog=Staff;Data Source=127.0.0.1,$port" \
  >"$work/DbLink.udl"
mkdir "$work/project"
timeout 60 "$gen" --profile lazarus --table-buttons --table Staff --link "$work/DbLink.udl" --out "$work/project" \
  >"$work/gen.log" 2>&1 || fail "scribant-gen: $(<"$work/gen.log")"
(cd "$work/project" && timeout 300 lazbuild --pcp="$work/lazarus-config" Project1.lpi >"$work/lazbuild.log" 2>&1) ||
  fail "lazbuild, see $work/lazbuild.log"

# 96 dots per inch, the form's design resolution, so the LCL does not scale
# the form and the controls stand where Unit1.lfm places them.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_line "$work/display" 10
export DISPLAY=:$(<"$work/display")

(cd "$work/project" && TDSPORT=$port PROJECT1_DB_PASSWORD='Secret#1' exec ./Project1) >"$work/program.log" 2>&1 &
pids+=($!)
caption=$(sed -n "s/^  Caption = '\(.*\)'$/\1/p" "$work/project/Unit1.lfm" | head -n 1)
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
  fail "no window \"$caption\" within 30 s"

# spot NAME: the middle of the control NAME of Unit1.lfm, relative to the
# window (without a window manager the client area is the whole window).
spot() {
  awk -v name="$1" '
    $1 == "object" { inside = ($2 == name ":") }
    inside && $1 == "Left" { left = $3 } inside && $1 == "Top" { top = $3 }
    inside && $1 == "Width" { width = $3 } inside && $1 == "Height" { height = $3 }
    END { if (width) print left + int(width / 2), top + int(height / 2); else exit 1 }' "$work/project/Unit1.lfm" ||
    fail "no control $1 in Unit1.lfm"
}
click() {
  local at
  at=$(spot "$1")
  xdotool mousemove --window "$window" $at click 1
}

# edit_text NAME: the edit's text, read through the PRIMARY selection. A mark
# taken first tells a stale selection from the edit's; "#" typed at the end
# makes even an empty edit select something, and is erased again.
edit_text() {
  local mark=$'\a' text
  printf '%s' "$mark" | xclip -i -selection primary >/dev/null 2>&1
  click "$1"
  xdotool key End type '#'
  xdotool key ctrl+a
  for ((i = 0; i < 100; i++)); do
    text=$(timeout 5 xclip -o -selection primary 2>/dev/null) || text=$mark
    [[ $text == "$mark" ]] || break
    sleep 0.1
  done
  xdotool key End BackSpace
  [[ $text == *'#' ]] || fail "edit $1 gave no text within 10 s (got \"$text\")"
  printf '%s' "${text%'#'}"
}

# show KEY ID NAME PAY: types KEY, clicks 查询 and compares the edits.
show() {
  click edtID
  xdotool key ctrl+a type "$1"
  click btnShowStaff
  local id name pay
  id=$(edit_text edtID)
  name=$(edit_text edtName)
  pay=$(edit_text edtPay)
  [[ $id == "$2" && $name == "$3" && $pay == "$4" ]] ||
    fail "row $1 shows ID \"$id\", Name \"$name\", Pay \"$pay\"; the server holds \"$2\", \"$3\", \"$4\""
}

show 1 1 张三 5200.5
import -window "$window" "$work/staff-form.png"
show 3 3 '' ''
cp "$work/staff-form.png" "$screenshot"
echo "the form showed rows 1 and 3; window saved as $screenshot"
