#!/usr/bin/env bash
# The terminal backend as a user sees it. terminal_probe and the real zynmenu
# run in detached tmux sessions; keys are sent, the panes are captured and
# checked: glyphs, colours, key notation, the highlight bar, the message for a
# terminal that is too small, a resize while running, a stop by SIGTERM, a
# first start of the suite from its splash to the main menu and out through
# EXIT, an escape sequence the terminal's description does not name, and a
# terminal given back in its normal modes after every way out.
#
# Usage: tmux_test.sh PROBE ZYNMENU INSTALLED_DATA_DIR
# Exit codes: 0 passed, 1 failed, 125 skipped (no tmux).
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 PROBE ZYNMENU INSTALLED_DATA_DIR" >&2
  exit 2
fi
probe=$1
zynmenu=$2
data_dir=$3

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipped"
  exit 125
fi

work=$(mktemp -d)
socket="quorvix-term-$$-$RANDOM"  # one server per run, so parallel runs never meet
cleanup() {
  tmux -L "$socket" kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

export LC_ALL=C.UTF-8
unset TMUX  # the test may itself run inside tmux
term=tmux-256color
infocmp "$term" >/dev/null 2>&1 || term=screen

# Panes stay after their program ends, so what it left can still be captured.
cat >"$work/tmux.conf" <<EOF
set -g remain-on-exit on
set -g status off
set -g default-terminal $term
EOF

# Runs a program on the pane's terminal, then writes how it ended and the
# terminal modes it left behind (icanon and echo when it was given back).
cat >"$work/run.sh" <<'EOF'
#!/bin/sh
status_file=$1
shift
"$@"
code=$?
modes=$(stty -a | tr ' ;' '\n\n' | grep -x -e '-*icanon' -e '-*echo' | tr '\n' ' ')
echo "[exit $code] [modes: $modes]"
echo "$code" >"$status_file.tmp" && mv "$status_file.tmp" "$status_file"
EOF
chmod +x "$work/run.sh"

fail() {
  echo "FAIL: $1"
  if [ $# -ge 2 ]; then
    echo "--- pane $2 ---"
    tmux -L "$socket" capture-pane -p -J -S - -t "$2" || true
    echo "---"
  fi
  exit 1
}

pass() { echo "ok - $1"; }

# start SESSION COLUMNS ROWS PROGRAM...: the program in a new detached window.
# The variables named in session_env ("NAME=VALUE" each) are set for it too.
session_env=()
start() {
  local session=$1 columns=$2 rows=$3 setting
  shift 3
  local settings=(-e LC_ALL=C.UTF-8 -e QUORVIX_PAUSE_STEP_US=0 -e QUORVIX_HOME="$work/home-$session")
  for setting in "${session_env[@]}"; do settings+=(-e "$setting"); done
  tmux -u -L "$socket" -f "$work/tmux.conf" new-session -d -s "$session" \
    -x "$columns" -y "$rows" "${settings[@]}" \
    "$work/run.sh" "$work/$session.status" "$@"
}

screen_of() { tmux -L "$socket" capture-pane -p -t "$1"; }               # rows as shown
history_of() { tmux -L "$socket" capture-pane -p -J -S - -t "$1"; }      # with scrollback
colours_of() { tmux -L "$socket" capture-pane -p -e -t "$1"; }           # with SGR codes
row_of() { screen_of "$1" | sed -n "$2p"; }
keys() { tmux -L "$socket" send-keys -t "$@"; }

# wait_for SESSION TEXT: polls the pane until TEXT is on it (at most 5 s).
wait_for() {
  local i
  for ((i = 0; i < 250; i++)); do
    screen_of "$1" | grep -qF -- "$2" && return 0
    sleep 0.02
  done
  fail "\"$2\" did not appear" "$1"
}

# wait_for_status SESSION NAME: polls until the status row shows key NAME.
wait_for_status() {
  local i
  for ((i = 0; i < 250; i++)); do
    [ "$(row_of "$1" 22)" = "  Last key: $2" ] && return 0
    sleep 0.02
  done
  fail "the status row does not show $2" "$1"
}

# exit_code SESSION: waits for the program of SESSION to end and prints its code.
exit_code() {
  local i
  for ((i = 0; i < 250; i++)); do
    if [ -f "$work/$1.status" ]; then
      cat "$work/$1.status"
      return 0
    fi
    sleep 0.02
  done
  fail "the program did not end" "$1" >&2
}

# expect_ended SESSION CODE: the program ended with CODE on a restored terminal.
expect_ended() {
  local code
  code=$(exit_code "$1")
  [ "$code" = "$2" ] || fail "exit code $code, expected $2" "$1"
  history_of "$1" | grep -qF "[modes: icanon echo ]" || fail "terminal modes not restored" "$1"
  pass "$1 ended with $2 on a restored terminal"
}

# sgr_before SESSION TEXT: the SGR parameters written right before TEXT.
sgr_before() {
  colours_of "$1" | grep -oE $'(\e\\[[0-9;]*m)+'"$2" | head -1 | tr -c '0-9\n' ';'
}

# has_param LIST N: the ;-separated list holds the parameter N.
has_param() { [[ ";$1;" == *";$2;"* ]]; }

repeat() { printf "%$2s" "" | sed "s/ /$1/g"; }

# --- The probe at 80 x 25 -----------------------------------------------------

start probe 80 25 "$probe"
wait_for probe "TERMINAL PROBE"

edge=$(repeat '═' 38)
[ "$(row_of probe 2)" = "  ╔${edge}╗" ] || fail "top edge of the box" probe
[ "$(row_of probe 4)" = "  ╠${edge}╣" ] || fail "title bar line of the box" probe
[ "$(row_of probe 8)" = "  ╚$(repeat '═' 18)╬$(repeat '═' 19)╝" ] || fail "bottom edge" probe
row_of probe 5 | grep -qx '  ║ *║' || fail "side edges of the box" probe
row_of probe 6 | grep -qF '║ ░▓█ ■ ◘ ↕ ' || fail "blocks and markers" probe
pass "box glyphs, blocks and markers"

for code in 04 12; do
  [ -n "$(sgr_before probe "C$code")" ] || fail "no colour before C$code" probe
done
has_param "$(sgr_before probe C04)" 31 || fail "C04 is not red" probe
c12=$(sgr_before probe C12)
has_param "$c12" 91 || { has_param "$c12" 31 && has_param "$c12" 1; } ||
  fail "C12 is not light red" probe
has_param "$(sgr_before probe C01)" 34 || fail "C01 is not blue" probe
has_param "$(sgr_before probe BLINKING)" 5 || fail "BLINKING does not blink" probe
pass "foreground colours and blink"

# Each key sent must show up on the status row in the suite's notation.
key_table=(
  "F1 <F1>" "F12 <F12>" "Home <Home>" "PPage <PgUp>" "NPage <PgDn>" "DC <Del>"
  "Enter <Enter>" "BSpace <Bs>" "Left <Left>" "q q" "é <Char:130>"
)
for entry in "${key_table[@]}"; do
  key=${entry%% *}
  name=${entry#* }
  keys probe "$key"  # a name tmux does not know is typed as it stands
  wait_for_status probe "$name"
done
pass "key notation for ${#key_table[@]} keys"

keys probe Down Down Up
wait_for_status probe "<Up>"
sgr_beta=$(sgr_before probe " Beta ")
has_param "$sgr_beta" 30 && has_param "$sgr_beta" 47 || fail "the bar is not on Beta" probe
for item in Alpha Gamma; do
  colours_of probe | grep -F "$item" | grep -qE $'\e\\[([0-9;]*;)?47[;m]' &&
    fail "$item still looks selected" probe
done
pass "Down, Down, Up leave the bar on the second item"

keys probe Escape
wait_for_status probe "<Esc>"
row_of probe 20 | grep -qx '  ESC *' || fail "ESC not written" probe
keys probe x
expect_ended probe 0
history_of probe | grep -qF "TERMINAL PROBE" && fail "the probe's screen is still shown" probe
pass "ESC ends the probe after one more key"

# --- A terminal that is too small ---------------------------------------------

start small 60 20 "$probe"
expect_ended small 1
history_of small |
  grep -qF "Quorvix needs a terminal of at least 80 columns and 24 rows; this one has 60 x 20." ||
  fail "no message for the small terminal" small
pass "a 60 x 20 terminal gets the message"

# --- Resized while running, then stopped by SIGTERM -----------------------------

start stop 80 25 "$probe"
wait_for stop "TERMINAL PROBE"
tmux -L "$socket" resize-window -t stop -x 60 -y 20
wait_for stop "Please enlarge the terminal to 80 x 24 (now 60 x 20)."
tmux -L "$socket" resize-window -t stop -x 100 -y 30
wait_for stop "TERMINAL PROBE"
row_of stop 4 | grep -qF "          ╔${edge}╗" || fail "not centred after the resize" stop
has_param "$(colours_of stop | sed -n 1p | tr -c '0-9\n' ';')" 44 ||
  fail "the border is not painted blue" stop
pass "resize: message while too small, centred model with its border after"

shell_pid=$(tmux -L "$socket" display -p -t stop '#{pane_pid}')
probe_pid=$(cat "/proc/$shell_pid/task/$shell_pid/children")
kill -TERM $probe_pid
expect_ended stop 130

# --- The real zynmenu -----------------------------------------------------------
# A first start on a fresh suite directory, pauses off: the splash, the drive
# question, the setup warning, the main menu and its bar, and out through EXIT.

start menu 80 25 "$zynmenu"
wait_for menu "PRESS ANY KEY"
row_of menu 8 | grep -qF "'We Want YOU To Be a WINNER!'" || fail "the slogan of the splash" menu
row_of menu 12 | grep -qF "╔$(repeat '═' 31)╬$(repeat '═' 32)╝" || fail "the splash boxes" menu
pass "splash"

keys menu Space
wait_for menu "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
keys menu a
wait_for menu "< Press ANY Key To Continue >"
screen_of menu | grep -qF "WARNING!  Lottery Date Base MUST Be Setup to Continue!...." ||
  fail "the setup warning" menu
keys menu Space
wait_for menu "M A I N  M E N U"
pass "drive question and setup warning"

row_of menu 2 | grep -qF "╔═ (c) 2026 Kestrava, Inc. ═" || fail "top edge of the menu box" menu
row_of menu 2 | grep -qE '═╗ *$' || fail "top right corner of the menu box" menu
row_of menu 4 | grep -qF "╠$(repeat '═' 39)╣" || fail "title bar line of the menu box" menu
row_of menu 18 | grep -qF "╚$(repeat '═' 39)╝" || fail "bottom edge of the menu box" menu
row_of menu 6 | grep -qF "↕ ║" || fail "the arrow hint" menu
items=(
  "7 ◘  The WINNING NUMBERS BANK" "9 ◘  SEARCHING HIGH and LOW" "11 ◘  PLACE YOUR BETS"
  "13 ◘  SYSTEM SETUP <-- DO THIS FIRST!" "15 ◘  EXIT"
)
for entry in "${items[@]}"; do
  row_of menu "${entry%% *}" | grep -qF "║    ${entry#* }" || fail "menu item ${entry#* }" menu
done
pass "main menu box and items"

sgr_bank=$(sgr_before menu " The WINNING NUMBERS BANK ")
has_param "$sgr_bank" 30 && has_param "$sgr_bank" 47 || fail "the bar is not on item 1" menu
keys menu Down
for ((i = 0; i < 250; i++)); do
  sgr_search=$(sgr_before menu " SEARCHING HIGH and LOW ")
  has_param "$sgr_search" 47 && break
  sleep 0.02
done
has_param "$sgr_search" 30 && has_param "$sgr_search" 47 || fail "Down did not move the bar" menu
has_param "$(sgr_before menu " The WINNING NUMBERS BANK ")" 47 && fail "item 1 still selected" menu
pass "Down moves the bar"

keys menu Up Up Enter
expect_ended menu 0
[ "$(tr -d '\r\n' <"$work/home-menu/start.zyn")" = "0" ] || fail "start.zyn does not hold 0"
[ "$(tr -d '\r\n' <"$work/home-menu/drive.zyn")" = '"a"' ] || fail "drive.zyn does not hold a"
cmp -s "$data_dir/sys1.zyn" "$work/home-menu/sys1.zyn" ||
  fail "the suite directory was not filled from $data_dir"
pass "EXIT ends the suite with start flag 0"

# --- Keys the terminal's description does not name -----------------------------
# TERM=xterm names Home and End as ESC O H and ESC O F; a terminal that sends
# ESC [ 4 ~ for End has the suite read one key the drive question refuses,
# not ESC (which would end the suite) and letters. A lone ESC still ends it.

if infocmp xterm >/dev/null 2>&1; then
  start keys 80 25 env TERM=xterm "$zynmenu"
  wait_for keys "PRESS ANY KEY"
  keys keys Space
  wait_for keys "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
  tmux -L "$socket" send-keys -t keys -H 1b 5b 34 7e
  sleep 0.3
  [ ! -e "$work/keys.status" ] || fail "ESC [ 4 ~ ended the suite" keys
  keys keys a
  wait_for keys "< Press ANY Key To Continue >"
  pass "ESC [ 4 ~ at the drive question is one wrong key, then the drive is asked again"
  keys keys Space
  wait_for keys "M A I N  M E N U"
  keys keys Up Enter
  expect_ended keys 0
  start lone_esc 80 25 env TERM=xterm "$zynmenu"
  wait_for lone_esc "PRESS ANY KEY"
  keys lone_esc Space
  wait_for lone_esc "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
  keys lone_esc Escape
  expect_ended lone_esc 0
else
  echo "ok - skipped: no terminal description for xterm"
fi

# --- A full visit --------------------------------------------------------------
# A suite set up for a 6/49 game: the main menu, the bank, one drawing added,
# back to the main menu (recounted) and out through EXIT.

home="$work/home-visit"
cp -r "$data_dir" "$home"
printf '"A"\r\n' >"$home/drive.zyn"
printf '1\r\n' >"$home/start.zyn"
printf '"A","N","0",0,49\r\n' | tee "$home/setup.zyn" "$home/setupa.zyn" >"$home/a/numbers.zyn"
start visit 80 25 "$zynmenu"
wait_for visit "M A I N  M E N U"
keys visit Enter
wait_for visit "THE WINNING NUMBERS BANK"
row_of visit 18 | grep -qF "PICK 6 FROM 49" || fail "the bank's summary band" visit
keys visit Enter
wait_for visit "Drawing Date (MM/DD/YY):"
keys visit 0 3 0 3 8 9 0 5 1 2 2 3 3 4 4 0 4 1 y n
wait_for visit " RETURN TO MAIN MENU "
row_of visit 18 | grep -qF "DATA BASE SIZE:   1" || fail "the bank did not count the new drawing" visit
keys visit Down Down Down Enter
wait_for visit "M A I N  M E N U"
keys visit Up Enter
expect_ended visit 0
expected=$(printf '"A","N","0",0,49\r\n"030389",5,12,23,34,40,41,0,0\r\n')
[ "$(cat "$home/a/numbers.zyn")" = "$expected" ] || fail "the database after the visit: $(od -c "$home/a/numbers.zyn")"
grep -qF '"A","N","0",1,49' "$home/setup.zyn" || fail "the recount did not reach setup.zyn"
pass "a full visit: main menu, bank, one drawing added, back, EXIT"

# --- The command line, then the suite over what it imported ---------------------
# The real zynmenu with arguments: a bad one, a real history imported into a
# fresh suite directory and exported back unchanged; then the suite, started
# on that directory, shows the history as if it had been typed.

command_line_import_then_visit() {
  local home="$work/home-import" history="$data_dir/../tests/fixtures/ca_lotto649.csv"
  local out code
  code=0
  QUORVIX_HOME="$home" "$zynmenu" --drive B >/dev/null 2>"$work/bad.err" || code=$?
  [ "$code" = 2 ] || fail "a bad argument ended with $code, not 2"
  grep -qxF "zynmenu: unknown option '--drive'" "$work/bad.err" || fail "the bad argument's message"
  out=$(QUORVIX_HOME="$home" "$zynmenu" import --highest 49 --bonus 1 "$history") ||
    fail "the import ended with $?"
  [[ "$out" == *": 4210 drawings read, 4210 added, 0 skipped as already present, 0 replaced;"* ]] ||
    fail "the import's summary: $out"
  QUORVIX_HOME="$home" "$zynmenu" export | cmp -s - "$history" ||
    fail "the export differs from the history imported"
  pass "zynmenu import and export of a real history"

  start import 80 25 "$zynmenu"
  wait_for import "PRESS ANY KEY"
  keys import Space
  wait_for import "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
  keys import a
  wait_for import "M A I N  M E N U"
  keys import Enter
  wait_for import "THE WINNING NUMBERS BANK"
  row_of import 18 | grep -qF "DATA BASE SIZE: 4210 LOTTERY PLAYED: PICK 6 FROM 49" ||
    fail "the bank's size and game" import
  row_of import 19 | grep -qF "LAST RECORDED DATE: 05/25/24 14-21-31-37-39-42-19" ||
    fail "the bank's last drawing" import
  keys import Down Down Down Enter
  wait_for import "M A I N  M E N U"
  keys import Up Enter
  expect_ended import 0
  pass "the suite shows the imported history as if typed"
}
command_line_import_then_visit

# --- The screen trend chart of a real history ----------------------------------
# The whole Canadian 6/49 history (tests/fixtures) imported into a fresh suite
# directory: the main menu, SEARCHING HIGH and LOW, the analysis menu's SCREEN
# TREND CHART, its bars on a scale that fits 4,210 drawings, the average
# line, and back through both menus to EXIT.

trend_chart_visit() {
  local home="$work/home-trend"
  QUORVIX_HOME="$home" "$zynmenu" import --highest 49 --bonus 1 \
    "$data_dir/../tests/fixtures/ca_lotto649.csv" >/dev/null || fail "the import ended with $?"

  start trend 80 25 "$zynmenu"
  wait_for trend "PRESS ANY KEY"
  keys trend Space
  wait_for trend "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
  keys trend a
  wait_for trend "M A I N  M E N U"
  keys trend Down Enter
  wait_for trend " SCREEN TREND CHART "
  keys trend Enter
  wait_for trend "Draw AVERAGE Line (Y/N)?"
  row_of trend 3 | grep -qF "║       LOTTERY TRACKER - SCREEN CHART        ║" ||
    fail "the trend chart's title frame" trend
  # 658 hits at most: the scale top is 660 in steps of 44, its label over the axis.
  row_of trend 5 | grep -q '^    N  660 ' || fail "the top label" trend
  row_of trend 18 | grep -q '^    S  88│' || fail "a two-digit label beside the axis" trend
  row_of trend 8 | grep -qF "528$(repeat '▓░' 24)▓" || fail "the bars of every number" trend
  row_of trend 20 | grep -qF "└$(repeat '─' 49)" || fail "the horizontal axis" trend
  row_of trend 21 | grep -qF "          1234567890123456789012345678901234567890123456789" ||
    fail "the units digits" trend
  [ "$(row_of trend 22 | sed 's/ *$//')" = "                   1         2         3         4" ] ||
    fail "the tens digits" trend
  has_param "$(sgr_before trend '▓░▓')" 31 || fail "the bars are not red" trend
  pass "the trend chart of 4,210 drawings fits its scale"

  keys trend y
  wait_for trend " Press Any Key To Continue"
  row_of trend 6 | grep -qF "616──────────────── AVERAGE HIT RATE: 601.43 ───────" ||
    fail "the average line on row 6" trend
  pass "the average line, its average of 601.43 in full"

  keys trend Space
  wait_for trend " SCREEN TREND CHART "
  [ "$(tr -d '\r\n' <"$home/sort.zyn")" = "0" ] || fail "sort.zyn does not hold 0"
  keys trend Up Enter
  wait_for trend "M A I N  M E N U"
  keys trend Up Enter
  expect_ended trend 0
  pass "back through the analysis menu and the main menu"
}

trend_chart_visit

# --- PLACE YOUR BETS ------------------------------------------------------------
# A suite whose drive A holds the Canadian 6/49 history of tests/fixtures: from
# the main menu to the bet menu, a HOT system C bet shown on the screen (the
# eight hottest numbers of the history on the wheel, its 28 games in three
# columns), not saved, back to the main menu and out through EXIT.

# bets_home HOME: a suite directory whose drive A holds the Canadian history.
bets_history="$(dirname "$0")/../fixtures/ca_lotto649.csv"
bets_home() {
  local home=$1
  cp -r "$data_dir" "$home"
  printf '"A"\r\n' >"$home/drive.zyn"
  printf '1\r\n' >"$home/start.zyn"
  printf '"A","Y","1",0,49\r\n' | tee "$home/setup.zyn" "$home/setupa.zyn" >"$home/a/numbers.zyn"
  # ISO dates to MMDDYY; the six numbers and the bonus number (0 when none).
  awk -F, 'NR > 1 {
      printf "\"%s%s%s\",%d,%d,%d,%d,%d,%d,%d,0\r\n",
        substr($1, 6, 2), substr($1, 9, 2), substr($1, 3, 2), $2, $3, $4, $5, $6, $7, $8 + 0
    }' "$bets_history" >>"$home/a/numbers.zyn"
}

# The eight hottest numbers of the Canadian history, two digits each, two
# blanks apart: the drawings holding each number, the larger number hotter
# on equal counts.
bets_hottest() {
  awk -F, 'NR > 1 {
      delete seen
      for (i = 2; i <= 8; i++) if ($i != "" && !($i in seen)) { seen[$i] = 1; hits[$i + 0]++ }
    }
    END { for (n = 1; n <= 49; n++) printf "%d %d\n", hits[n] * 100 + n, n }' "$bets_history" |
    sort -rn | head -8 | awk '{ printf "%s%02d", (NR > 1 ? "  " : ""), $2 }'
}

visit_place_your_bets() {
  local home="$work/home-bets" hottest
  bets_home "$home"
  hottest=$(bets_hottest)

  start bets 80 25 "$zynmenu"
  wait_for bets "M A I N  M E N U"
  keys bets Down Down Enter
  wait_for bets "PLACE YOUR BETS MAIN MENU"
  row_of bets 8 | grep -qF "■  Select HOT NUMBERS Only     (WHEELING SYSTEMS)" ||
    fail "the bet menu's first item" bets
  keys bets Enter
  wait_for bets "PLACE YOUR BETS - SYSTEM SELECTION"
  keys bets c
  wait_for bets "Send Game Selections to SCREEN or PRINTER (S/P)?"
  keys bets s
  wait_for bets "< Press ANY Key To Continue >"
  row_of bets 5 | grep -qF " FULL SYSTEM - 8 NUMBERS 6/6 - 28 GAMES -        - HOT NUMBERS -  PICK 6 / 49" ||
    fail "the bet screen's head" bets
  [ "$(row_of bets 8 | sed 's/ *$//')" = " YOUR: $hottest" ] ||
    fail "the YOUR: row does not hold the eight hottest ($hottest)" bets
  row_of bets 9 | grep -qxF "                             SYSTEM BET SELECTIONS:" || fail "the grid's heading" bets
  local first_six="${hottest:0:22}"
  [ "$(row_of bets 10 | cut -c1-26)" = "GAME#  1 ${first_six//  / }" ] ||
    fail "game 1 is not the six hottest" bets
  row_of bets 13 | cut -c55-80 | grep -qE '^GAME# 28( [0-9]{2}){6}$' || fail "game 28 in column 55" bets
  [ -z "$(row_of bets 14 | cut -c55-80 | tr -d ' ')" ] || fail "a game after game 28" bets
  local sgr_game
  sgr_game=$(sgr_before bets "GAME#")
  has_param "$sgr_game" 34 || fail "GAME# is not blue ($sgr_game)" bets
  pass "a HOT system C bet on the screen: the eight hottest, 28 games in three columns"

  keys bets Space
  wait_for bets "Save Game Selections for CHECK YOUR BETS (Y/N)?"
  keys bets n
  wait_for bets "PLACE YOUR BETS MAIN MENU"
  [ ! -e "$home/checkbet.zyn" ] || fail "a bet was saved after N"
  keys bets Up Enter
  wait_for bets "M A I N  M E N U"
  [ "$(tr -d '\r\n' <"$home/start.zyn")" = "1" ] || fail "start.zyn does not hold 1"
  keys bets Up Enter
  expect_ended bets 0
}

visit_place_your_bets

# --- CHECK YOUR BETS -------------------------------------------------------------
# The Canadian history again: a HOT system C bet shown and saved, then CHECK
# YOUR BETS against a typed drawing of the six hottest numbers and the
# seventh as its bonus number: the saved numbers on the YOUR: row, the
# drawing on row 5, game 1 all drawn (blue on white), every 40 light magenta;
# back to the main menu and out through EXIT.

visit_check_your_bets() {
  local home="$work/home-check" hottest
  bets_home "$home"
  hottest=$(bets_hottest)
  local -a hot
  read -r -a hot <<<"$hottest"

  start check 80 25 "$zynmenu"
  wait_for check "M A I N  M E N U"
  keys check Down Down Enter
  wait_for check "PLACE YOUR BETS MAIN MENU"
  keys check Enter
  wait_for check "PLACE YOUR BETS - SYSTEM SELECTION"
  keys check c
  wait_for check "Send Game Selections to SCREEN or PRINTER (S/P)?"
  keys check s
  wait_for check "< Press ANY Key To Continue >"
  keys check Space
  wait_for check "Save Game Selections for CHECK YOUR BETS (Y/N)?"
  keys check y
  wait_for check "WARNING! - Previously Saved Bets Will Be REMOVED"
  keys check y
  wait_for check "PLACE YOUR BETS MAIN MENU"
  local saved
  saved=$(printf '8,28,"","c"\r\n'; for n in "${hot[@]}"; do printf '%d\r\n' "$((10#$n))"; done)
  [ "$(cat "$home/checkbet.zyn")" = "$saved" ] || fail "checkbet.zyn: $(od -c "$home/checkbet.zyn")"
  pass "a HOT system C bet saved"

  keys check Down Down Down Down Down Down Enter
  wait_for check "ENTER WINNING LOTTERY NUMBERS:"
  row_of check 5 | grep -qF "We Want YOU to be a WINNER!" || fail "the check's head" check
  row_of check 5 | grep -qF -- "- CHECK BETS -" || fail "the check's label" check
  [ "$(row_of check 8 | sed 's/ *$//')" = " YOUR: $hottest" ] || fail "the saved numbers" check
  local n
  for n in "${hot[@]:0:7}"; do keys check "${n:0:1}" "${n:1:1}"; done
  wait_for check "-----> WINNING BET SELECTIONS: <-----"
  wait_for check "< Press ANY Key To Continue >"
  local drawn
  drawn=$(for n in "${hot[@]:0:6}"; do printf '%4d' "$((10#$n))"; done | sed 's/^  //')
  row_of check 5 | grep -qF "Drawn Numbers:  $drawn  - ${hot[6]} -" ||
    fail "the drawing on row 5 ($drawn - ${hot[6]})" check
  local six="${hottest:0:22}"
  [ "$(row_of check 10 | cut -c1-26)" = "GAME#  1 ${six//  / }" ] || fail "game 1" check
  local sgr
  sgr=$(sgr_before check "${six//  / }")
  has_param "$sgr" 34 && has_param "$sgr" 47 || fail "game 1 is not blue on white ($sgr)" check
  # Game 4 (positions 1 to 4, 6 and 7) ends with the bonus number.
  sgr=$(colours_of check | sed -n 13p | grep -oE $'(\e\\[[0-9;]*m)+'"${hot[6]}" | head -1 |
    tr -c '0-9\n' ';')
  has_param "$sgr" 95 || { has_param "$sgr" 35 && has_param "$sgr" 1; } ||
    fail "the bonus number ${hot[6]} of game 4 is not light magenta ($sgr)" check
  pass "the saved bet checked against a typed drawing: game 1 all drawn, the bonus number marked"

  keys check Space
  wait_for check "PLACE YOUR BETS MAIN MENU"
  keys check Up Enter
  wait_for check "M A I N  M E N U"
  keys check Up Enter
  expect_ended check 0
}

visit_check_your_bets
# --- The analysis menu after the bank ---------------------------------------------
# A 6/49 game with twelve drawings of 1995: the bank adds one of 1989 at the
# end of the file; the analysis menu finds the sort pending and sorts (the
# drawing of 1989 comes first); a spot trend chart of every drawing is
# printed with a print command set (a script that copies what it is sent to a
# file, then waits to be let go, so that the pane can be seen meanwhile: the
# printing message is on the terminal while the printout is sent), the skip
# and hit chart's prompt left with ESC; back to the main menu and out through
# EXIT.

analysis_visit_after_bank() {
  local home="$work/home-analysis" record='"A","N","0",12,49' day
  cp -r "$data_dir" "$home"
  printf '"A"\r\n' >"$home/drive.zyn"
  printf '1\r\n' >"$home/start.zyn"
  printf '0\r\n' >"$home/sort.zyn"
  printf '%s\r\n' "$record" | tee "$home/setup.zyn" "$home/setupa.zyn" >"$home/a/numbers.zyn"
  for day in 07 14 21 28 35 42 49 56 63 70 77 84; do
    printf '"0%d%02d95",1,2,3,4,5,%d,0,0\r\n' $((10#$day / 29 + 1)) $((10#$day % 28 + 1)) \
      $((10#$day % 40 + 6)) >>"$home/a/numbers.zyn"
  done
  cat >"$work/print.sh" <<EOF
#!/bin/sh
cat >"$work/sent.bin"
while [ ! -e "$work/printed" ]; do sleep 0.02; done
EOF
  session_env=("QUORVIX_PRINT_COMMAND=sh '$work/print.sh'")
  start analysis 80 25 "$zynmenu"
  session_env=()
  wait_for analysis "M A I N  M E N U"
  keys analysis Enter
  wait_for analysis "THE WINNING NUMBERS BANK"
  keys analysis Enter
  wait_for analysis "Drawing Date (MM/DD/YY):"
  keys analysis 0 1 0 7 8 9 0 5 1 2 2 3 3 4 4 0 4 1 y n
  wait_for analysis " RETURN TO MAIN MENU "
  keys analysis Down Down Down Enter
  wait_for analysis "M A I N  M E N U"
  keys analysis Down Enter
  wait_for analysis "SEARCHING HIGH AND LOW....."
  wait_for analysis " RETURN TO MAIN MENU "
  [ "$(tr -d '\r\n' <"$home/sort.zyn")" = "0" ] || fail "the sort flag after the sort" analysis
  sed -n 2p "$home/a/numbers.zyn" | grep -qF '"010789",5,12,23,34,40,41,0,0' ||
    fail "the drawing of 1989 is not first after the sort: $(head -3 "$home/a/numbers.zyn")"
  [ "$(grep -c . "$home/a/numbers.zyn")" = 14 ] || fail "the sort lost or made drawings"
  grep -qF '"A","N","0",13,49' "$home/setupa.zyn" || fail "the sort's count in setupa.zyn"
  screen_of analysis | grep -qF "OK!" && fail "the sort's message stayed" analysis
  pass "the bank, then the analysis menu with the sort run"

  keys analysis Down Enter
  wait_for analysis "Drawings For Analysis or <ENTER> for All:"
  keys analysis Enter
  wait_for analysis "Make Sure PRINTER is ON and READY."
  keys analysis Space
  wait_for analysis "Printing Spot Trend Chart......."
  touch "$work/printed"
  wait_for analysis "SEARCHING HIGH AND LOW....."
  local chart
  chart=$(ls "$home"/printouts/*-spot-trend.txt) || fail "no spot trend printout" analysis
  grep -qF "PICK 6 FROM 49  COUNT= 13" "$chart" || fail "the spot trend printout: $(cat "$chart")"
  cmp -s "$chart" "$work/sent.bin" || fail "the print command was not sent the printout's bytes"
  grep -q $'\f' "$work/sent.bin" || fail "the form feed was not sent"
  keys analysis Down Down Down Enter
  wait_for analysis "Make Sure PRINTER is ON and READY."
  keys analysis Escape
  wait_for analysis "SEARCHING HIGH AND LOW....."
  [ "$(ls "$home/printouts" | wc -l)" = 1 ] || fail "ESC at the printer prompt printed" analysis
  pass "a spot trend chart printed and sent to the print command, a skip and hit chart left at its prompt"

  keys analysis Up Enter
  wait_for analysis "M A I N  M E N U"
  keys analysis Up Enter
  expect_ended analysis 0
  [ "$(tr -d '\r\n' <"$home/start.zyn")" = "0" ] || fail "start.zyn after EXIT"
  pass "back to the main menu and out through EXIT"
}
analysis_visit_after_bank

# --- The repeating sets chart and the occurrence chart of a real history ----------
# The whole Canadian 6/49 history (tests/fixtures, one bonus number) imported
# into a fresh suite directory: the analysis menu's REPEATING NUMBER SETS on
# its chart screen, its questions, its warning and its printer prompt, the
# chart of all 4,210 drawings printed (its four pairs that repeat more than
# 100 times in full) and the time from the key to the menu's return; then the
# NUMBER OCCURRENCE CHART printed, and back out through EXIT.

printed_charts_visit() {
  local home="$work/home-sets"
  QUORVIX_HOME="$home" "$zynmenu" import --highest 49 --bonus 1 \
    "$data_dir/../tests/fixtures/ca_lotto649.csv" >/dev/null || fail "the import ended with $?"

  start sets 80 25 "$zynmenu"
  wait_for sets "PRESS ANY KEY"
  keys sets Space
  wait_for sets "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
  keys sets a
  wait_for sets "M A I N  M E N U"
  keys sets Down Enter
  wait_for sets " REPEATING NUMBER SETS "
  keys sets Down Down Down Down Down Down Enter
  wait_for sets "Include BONUS NUMBER in Chart (Y/N)?"
  row_of sets 3 | grep -qF "║            REPEATING NUMBER SETS            ║" ||
    fail "the chart screen under the question" sets
  keys sets y
  wait_for sets "Drawings For Analysis or <ENTER> for All:"
  row_of sets 12 | grep -qF " Select 10 To 4210 Drawings For Analysis or <ENTER> for All:" ||
    fail "the drawings question, its count in full" sets
  keys sets Enter
  wait_for sets "****** WARNING! - PLEASE NOTE! - WARNING! ******"
  row_of sets 12 | grep -qF "complete.  Expect 15 minutes to SEVERAL hours" || fail "the warning" sets
  keys sets Space
  wait_for sets "Make Sure PRINTER is ON and READY."
  local started ended chart
  started=$(date +%s%N)
  keys sets Space
  wait_for sets "SEARCHING HIGH AND LOW....."
  ended=$(date +%s%N)
  chart=$(ls "$home"/printouts/*-repeating-sets.txt) || fail "no repeating sets printout" sets
  grep -qF "  ____________________ REPEATING SETS - LAST 4210 DRAWINGS _________________" "$chart" ||
    fail "the chart's heading: $(sed -n 8p "$chart")"
  grep -qF " | 65    01 02     || 10    01 02 03  || 05    01 02 04  || 05    01 02 05  |" "$chart" ||
    fail "the first row of the chart: $(sed -n 12p "$chart")"
  [ "$(grep -cF -e '| 104   20 43     |' -e '| 100   25 45     |' -e '| 105   38 45     |' \
    -e '| 101   40 45     |' "$chart")" = 4 ] || fail "the pairs that repeat 100 times and more"
  grep -qF "* sets of numbers which appear frequently together.     PICK 6 from 49       *" "$chart" ||
    fail "the chart's explanation box"
  pass "the repeating sets chart of 4,210 drawings printed in $(((ended - started) / 1000000)) ms"

  keys sets Down Down Down Down Down Enter
  wait_for sets "Include BONUS NUMBER in Chart (Y/N)?"
  row_of sets 3 | grep -qF "NUMBER OCCURRENCE CHART" || fail "the occurrence chart's screen" sets
  keys sets y
  wait_for sets "Make Sure PRINTER is ON and READY."
  keys sets Space
  wait_for sets "SEARCHING HIGH AND LOW....."
  chart=$(ls "$home"/printouts/*-number-occurrence.txt) || fail "no occurrence printout" sets
  grep -qF " 1)  5      6      9        11111111111111111111111110 9 9 9 8 8 8 8 8 8 8 8 7" "$chart" ||
    fail "number 1's row of the occurrence chart: $(sed -n 12p "$chart")"
  pass "the occurrence chart of the latest 100 drawings printed"

  keys sets Up Enter
  wait_for sets "M A I N  M E N U"
  keys sets Up Enter
  expect_ended sets 0
}
printed_charts_visit
