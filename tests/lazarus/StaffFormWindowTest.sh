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

source "$(dirname "$0")/FormWindow.sh"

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

start_display

(cd "$work/project" && TDSPORT=$port PROJECT1_DB_PASSWORD='Secret#1' exec ./Project1) >"$work/program.log" 2>&1 &
pids+=($!)
form=$work/project/Unit1.lfm
find_window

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
