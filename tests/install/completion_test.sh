#!/usr/bin/env bash
# The bash completion of zynmenu, as bash calls it: the words of a command
# line in, the candidates out. First a table of command lines; then the
# completion against zynmenu --help: the commands of its usage lines, the
# options of each (and --help), which of them take a value, and the values
# an option's usage lists (--drive A|B|C), so a command or an option added
# to the help without the completion fails here.
#
# Usage: completion_test.sh ZYNMENU COMPLETION_FILE
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 ZYNMENU COMPLETION_FILE" >&2
  exit 2
fi
zynmenu=$1
# shellcheck source=../../completion/zynmenu.bash
. "$2"

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# candidates WORD...: what the completion offers for the command line of the
# words, the last one being completed, sorted, on one line.
candidates() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _zynmenu
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# offers "EXPECTED" WORD...
offers() {
  local expected=$1 got
  shift
  got=$(candidates "$@")
  [ "$got" = "$expected" ] || fail "'$*' offers '$got', not '$expected'"
}

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/lotto649.csv" "$files/lotto-old.csv" "$files/notes.txt"
mkdir "$files/histories"
cd "$files"

# Bash splits "--drive=B" into "--drive", "=" and "B" (COMP_WORDBREAKS).
offers "import" zynmenu imp
offers "--help --version check export import print printouts" zynmenu ""
offers "--help --version" zynmenu -
offers "export" zynmenu e
offers "--bonus --column --date-format --delimiter --drive --dry-run --help --highest --ignore --replace" zynmenu import --
offers "--drive --dry-run" zynmenu import --dr
offers "DMY MDY YMD" zynmenu import --date-format ""
offers ", ; tab" zynmenu import --delimiter ""
offers "--drive --help" zynmenu export -
offers "A B C" zynmenu import --drive ""
offers "A B C" zynmenu import --drive = ""
offers "B" zynmenu export --drive = B
offers "A B C" zynmenu export --drive ""
offers "0 1 2" zynmenu import --highest 49 --bonus ""
offers "40 41 42 43 44 45 46 47 48 49" zynmenu import --highest 4
offers "lotto-old.csv lotto649.csv" zynmenu import --replace lot
offers "lotto-old.csv lotto649.csv" zynmenu import --drive B lot
offers "histories lotto-old.csv lotto649.csv notes.txt" zynmenu export ""
offers "--bet --bonus --csv --date --drive --help --history --last --latest --numbers" zynmenu check --
offers "lotto-old.csv lotto649.csv" zynmenu check --bet lot
offers "" zynmenu check --last ""
offers "" zynmenu bogus --
offers "--help --last" zynmenu print --
offers "--help" zynmenu printouts -
offers "" zynmenu printouts ""
# print's FILE: the printouts zynmenu itself lists; --last is a flag there.
mkdir -p "$files/home/printouts"
touch "$files/home/printouts/20261225-185344-spot-trend.txt" "$files/home/printouts/20261222-153012-wheel-bet.txt"
QUORVIX_HOME="$files/home" offers "printouts/20261222-153012-wheel-bet.txt printouts/20261225-185344-spot-trend.txt" "$zynmenu" print ""
QUORVIX_HOME="$files/home" offers "printouts/20261225-185344-spot-trend.txt" "$zynmenu" print printouts/20261225
offers "" zynmenu print --last ""
cd - >/dev/null

# --- Against the help -------------------------------------------------------------

help=$("$zynmenu" --help)
# The usage lines, one entry a line: a line that starts with "zynmenu"
# begins one, the lines below it continue it, an empty line ends them.
usage=$(awk '/^Usage:/ { on = 1; sub(/^Usage:/, "") }
             on && /^$/ { exit }
             on { if ($1 == "zynmenu") { if (entry) print entry; entry = $0 } else entry = entry " " $0 }
             END { print entry }' <<<"$help")
[ -n "$usage" ] || fail "no usage lines in zynmenu --help"

sorted() { tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' ' | sed 's/ $//'; }

commands=
while read -r entry; do
  read -r -a words <<<"$entry"
  [ "${#words[@]}" -gt 1 ] || continue  # "zynmenu" alone starts the suite
  command=
  [[ ${words[1]} == -* ]] || command=${words[1]}
  options=$(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$entry" | tr '\n' ' ' || true)
  if [ -n "$command" ]; then
    commands+=" $command"
    options+=" --help"
  fi
  want=$(sorted <<<"$options")
  got=$(sorted <<<"$(_zynmenu_options "$command")")
  [ "$got" = "$want" ] || fail "the completion's options of '${command:-zynmenu}' are '$got', the help's '$want'"
  # An option followed by a value in the usage ("--drive A|B|C"): the
  # completion knows it takes one, and lists the values the usage lists.
  while read -r option value; do
    [ -n "$option" ] || continue
    if [ -z "$value" ]; then
      _zynmenu_values "$option" "$command" >/dev/null && fail "the completion gives $option a value; the help does not"
      continue
    fi
    listed=$(_zynmenu_values "$option" "$command") || { fail "the completion gives $option no value; the help does"; continue; }
    if [[ $value == *"|"* ]]; then
      [ "$(sorted <<<"$listed")" = "$(tr '|' ' ' <<<"$value" | sorted)" ] ||
        fail "the completion's values of $option are '$listed', the help's '$value'"
    elif [ "$value" = FILE ]; then
      [ "$listed" = "<file>" ] || fail "the completion does not complete a file for $option"
    fi
  done < <(grep -oE -- '--[a-z][a-z0-9-]*( [A-Z0-9][^] [|]*(\|[^] [|]*)*)?' <<<"$entry" || true)
done <<<"$usage"
[ "$(sorted <<<"$commands")" = "$(sorted <<<"$(_zynmenu_commands)")" ] ||
  fail "the completion's commands are '$(_zynmenu_commands)', the help's '$commands'"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "ok - the completion completes what zynmenu --help offers"
