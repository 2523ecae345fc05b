# Checks of an installed zynmenu as a user meets it, sourced by
# install_test.sh and package_test.sh. Each runs the installed program in a
# work folder of its own with a clean environment (no variable of the
# caller's; HOME and the suite directory in the work folder), so nothing of
# the build tree or the clone can be reached but through what the program
# holds.
#
# The sourcing script calls installed_setup with its arguments first.

fail() {
  echo "FAIL: $1"
  exit 1
}

pass() { echo "ok - $1"; }

# A terminal type this machine's terminfo knows, for the program under tmux.
installed_term=tmux-256color
infocmp "$installed_term" >/dev/null 2>&1 || installed_term=screen

# The suite runs under a tmux server of its own; installed_cleanup ends it.
installed_socket="quorvix-installed-$$-$RANDOM"

installed_cleanup() {
  tmux -L "$installed_socket" kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}

# installed_setup BUILD_DIR SOURCE_DIR (the arguments of the test): sets
# `build` and `source_dir` (absolute), `version` (the release the program
# names) and `work` (an empty folder, removed with the tmux server at exit).
installed_setup() {
  if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SOURCE_DIR" >&2
    exit 2
  fi
  build=$(cd "$1" && pwd)
  source_dir=$(cd "$2" && pwd)
  version=$(sed -n 's/.*kProductVersion = "\(.*\)";/\1/p' "$source_dir/common/text/brand.h")
  work=$(mktemp -d)
  trap installed_cleanup EXIT
}

# clean_variables SUITE: the variables the suite is given, in the array
# `variables`: its suite directory $work/SUITE (and QUORVIX_DATA_DIR when
# `data_dir` is set).
clean_variables() {
  variables=("HOME=$work/home" "LC_ALL=C.UTF-8" "TERM=$installed_term" "QUORVIX_HOME=$work/$1"
             "QUORVIX_PAUSE_STEP_US=0")
  [ -z "${data_dir:-}" ] || variables+=("QUORVIX_DATA_DIR=$data_dir")
}

# in_clean_env SUITE PROGRAM ARGS...: the program in $work with only those
# variables (and a PATH).
in_clean_env() {
  local -a variables
  clean_variables "$1"
  shift
  (cd "$work" && env -i PATH=/usr/bin:/bin "${variables[@]}" "$@")
}

# check_holds_no_path PROGRAM DIR...: no text in the program's file (its
# debug information included) names one of the folders, nor a source file.
check_holds_no_path() {
  local program=$1 dir strings
  shift
  strings=$(strings -a "$program")
  for dir in "$@"; do
    if grep -qF -- "$dir" <<<"$strings"; then
      fail "$program holds the path $dir: $(grep -F -- "$dir" <<<"$strings" | head -3)"
    fi
  done
  if grep -qE '[A-Za-z_/]+\.(cpp|h)\b' <<<"$strings"; then
    fail "$program names a source file: $(grep -oE '[A-Za-z_/]+\.(cpp|h)\b' <<<"$strings" | head -3)"
  fi
  pass "$program holds no path of the build machine"
}

# check_version PROGRAM VERSION
check_version() {
  local out
  out=$(in_clean_env suite-version "$1" --version) || fail "--version ended with $?"
  [ "$out" = "zynmenu (Quorvix) $2" ] || fail "--version says: $out"
  [ ! -e "$work/suite-version" ] || fail "--version made the suite directory"
  pass "zynmenu --version: $out"
}

# check_import PROGRAM DATA HISTORY: the 200 drawings of the German history
# (no bonus number) imported into a new suite directory, which is filled
# from the installed DATA folder.
check_import() {
  local program=$1 data=$2 history=$3 out file
  cp "$history" "$work/history.csv"
  out=$(in_clean_env suite "$program" import --highest 49 --bonus 0 history.csv) ||
    fail "the import ended with $?: $out"
  [ "$out" = "history.csv: 200 drawings read, 200 added, 0 skipped as already present, 0 replaced; drive A, set up for 6 from 49 with no bonus number, now holds 200 drawings; dates read as YYYY-MM-DD; ignored columns: bonus" ] ||
    fail "the import says: $out"
  for file in sys1.zyn sys19.zyn setupb.zyn start.zyn; do
    cmp -s "$data/$file" "$work/suite/$file" || fail "the suite's $file is not the installed one"
  done
  [ -d "$work/suite/b" ] && [ -d "$work/suite/c" ] || fail "the drive folders were not made"
  [ "$(wc -l <"$work/suite/a/numbers.zyn")" = 201 ] || fail "a/numbers.zyn does not hold 200 drawings"
  pass "an import into a suite directory filled from $data"
}

pane() { tmux -L "$installed_socket" capture-pane -p -t suite; }
keys() { tmux -L "$installed_socket" send-keys -t suite "$@"; }

# wait_for TEXT: polls the pane until TEXT is on it (at most 5 s).
wait_for() {
  local i
  for ((i = 0; i < 250; i++)); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.02
  done
  echo "--- pane ---"
  pane
  fail "\"$1\" did not appear"
}

# check_start PROGRAM: the suite on a real terminal (tmux, 80 x 25) over the
# suite directory of check_import: the splash, the drive question, the main
# menu, the bank showing the 200 drawings, back and out through EXIT.
# Returns 125 without tmux.
check_start() {
  local program=$1 i
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: the start of the suite is not checked"
    return 125
  fi
  printf '#!/bin/sh\n"$@"\necho $? >"%s.tmp" && mv "%s.tmp" "%s"\n' \
    "$work/suite.status" "$work/suite.status" "$work/suite.status" >"$work/run.sh"
  chmod +x "$work/run.sh"
  printf 'set -g remain-on-exit on\nset -g status off\n' >"$work/tmux.conf"
  local -a variables
  clean_variables suite
  tmux -u -L "$installed_socket" -f "$work/tmux.conf" new-session -d -s suite -x 80 -y 25 \
    -c "$work" "$work/run.sh" env -i "${variables[@]}" "$program"
  wait_for "PRESS ANY KEY"
  keys Space
  wait_for "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) --->"
  keys a
  wait_for "M A I N  M E N U"
  keys Enter
  wait_for "DATA BASE SIZE: 200 LOTTERY PLAYED: PICK 6 FROM 49"
  keys Down Down Down Enter
  wait_for "M A I N  M E N U"
  keys Up Enter
  for ((i = 0; i < 250; i++)); do
    [ -f "$work/suite.status" ] && break
    sleep 0.02
  done
  [ "$(cat "$work/suite.status" 2>/dev/null)" = 0 ] || fail "the suite did not end with 0"
  pass "the suite started on a terminal, showed the imported drawings and ended through EXIT"
}
