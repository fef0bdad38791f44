# Sourced by the window tests of generated Lazarus programs: the work
# directory and the processes a test starts (ended at exit, the picture of the
# screen kept when it fails), and the X helpers that find, click and read a
# generated form's controls. Exits 77 (skipped) when the X tools are missing.
# After start_display and once $window and $form (the program's .lfm) are set,
# click NAME, spot NAME and edit_text NAME work on the control NAME.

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

# start_display: a virtual X server for the program, and DISPLAY naming it.
start_display() {
  # 96 dots per inch, the form's design resolution, so the LCL does not scale
  # the form and the controls stand where the .lfm places them.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for_line "$work/display" 10
  export DISPLAY=:$(<"$work/display")
}

# find_window: $window, the program's form (captioned as the first Caption
# of $form), once it shows.
find_window() {
  local caption
  caption=$(sed -n "s/^  Caption = '\(.*\)'$/\1/p" "$form" | head -n 1)
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
    fail "no window \"$caption\" within 30 s"
}

# spot NAME: the middle of the control NAME of $form, relative to the
# window (without a window manager the client area is the whole window).
spot() {
  awk -v name="$1" '
    $1 == "object" { inside = ($2 == name ":") }
    inside && $1 == "Left" { left = $3 } inside && $1 == "Top" { top = $3 }
    inside && $1 == "Width" { width = $3 } inside && $1 == "Height" { height = $3 }
    END { if (width) print left + int(width / 2), top + int(height / 2); else exit 1 }' "$form" ||
    fail "no control $1 in $form"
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

