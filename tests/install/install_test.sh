#!/usr/bin/env bash
# make install as a user runs it (cmake --install --strip) into a temporary
# DESTDIR with a PREFIX: the layout below the prefix; then the installed
# tree copied elsewhere, so that neither the build tree nor the prefix it
# was installed for can be reached, and run from there: its version, an
# import, a start of the suite on a real terminal, the manual page found by
# man; the data folder missing (every place looked at is named) or named by
# QUORVIX_DATA_DIR; and the uninstall (cmake/Uninstall.cmake, what make
# uninstall runs) leaving nothing behind.
#
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
# Exit codes: 0 passed, 1 failed, 125 all passed but the start was not
# checked (no tmux).
set -euo pipefail

# shellcheck source=installed_checks.sh
. "$(dirname "$0")/installed_checks.sh"
installed_setup "$@"

prefix=/opt/quorvix-install-test
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" --strip >/dev/null ||
  fail "cmake --install ended with $?"

# --- The layout below the prefix ------------------------------------------------

installed="$stage$prefix"
for file in bin/zynmenu share/quorvix/data/drive.zyn share/quorvix/data/setupa.zyn \
  share/quorvix/data/sys1.zyn share/quorvix/data/sys19.zyn share/quorvix/data/a/numbers.zyn \
  share/man/man1/zynmenu.1.gz share/bash-completion/completions/zynmenu \
  share/doc/quorvix/manual.md share/doc/quorvix/README.md; do
  [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ -d "$installed/share/quorvix/data/b" ] && [ -d "$installed/share/quorvix/data/c" ] ||
  fail "the empty drive folders b/ and c/ are not installed"
[ -z "$(find "$installed" -name .keep)" ] || fail "a .keep file is installed"
[ "$(stat -c %a "$installed/bin/zynmenu")" = 755 ] || fail "bin/zynmenu is not 755"
[ "$(stat -c %a "$installed/share/quorvix/data/sys1.zyn")" = 644 ] || fail "the data is not 644"
diff -r -x .keep "$source_dir/data" "$installed/share/quorvix/data" >/dev/null ||
  fail "the installed data differs from data/"
cmp -s "$source_dir/completion/zynmenu.bash" "$installed/share/bash-completion/completions/zynmenu" ||
  fail "the installed completion differs from completion/zynmenu.bash"
gzip -dc "$installed/share/man/man1/zynmenu.1.gz" | cmp -s - "$source_dir/docs/zynmenu.1" ||
  fail "the installed manual page differs from docs/zynmenu.1"
pass "the layout below PREFIX"

# --- The installed tree moved, run from there -------------------------------------

mkdir "$work/moved"
cp -a "$installed" "$work/moved/quorvix"
moved="$work/moved/quorvix"
program="$moved/bin/zynmenu"
data="$moved/share/quorvix/data"
check_holds_no_path "$program" "$source_dir" "$build" "$prefix"
check_version "$program" "$version"
check_import "$program" "$data" "$source_dir/tests/fixtures/de_lotto6aus49_excerpt.csv"
start=0
check_start "$program" || start=$?
[ "$(man -M "$moved/share/man" -w zynmenu)" = "$moved/share/man/man1/zynmenu.1.gz" ] ||
  fail "man does not find zynmenu below the prefix"
pass "man finds the page below the prefix"

# --- Without its data folder --------------------------------------------------------

mv "$data" "$data.away"
out=$(in_clean_env suite-none "$program" --version) || fail "--version without data ended with $?"
places="looked for it in:
  $data (the installation beside $program): there is no such folder
  $moved/bin/data (the link of a build tree to its source's data/): there is no such folder"
code=0
err=$(in_clean_env suite-none "$program" export 2>&1) || code=$?
[ "$code" = 1 ] || fail "an export without data ended with $code"
[[ "$err" == "zynmenu: the Quorvix data folder"*"$places"* ]] || fail "an export without data says: $err"
code=0
err=$(in_clean_env suite-none "$program" 2>&1 </dev/null) || code=$?
[ "$code" = 1 ] || fail "a start without data ended with $code"
[[ "$err" == "quorvix: the Quorvix data folder"*"$places"* ]] || fail "a start without data says: $err"
[ ! -e "$work/suite-none" ] || fail "the suite directory was made without data"
pass "a missing data folder is reported with every place looked at, and nothing is made"

echo "marker" >"$data.away/marker.zyn"
data_dir="$data.away"
in_clean_env suite-named "$program" import --highest 49 --bonus 0 history.csv >/dev/null ||
  fail "an import with QUORVIX_DATA_DIR ended with $?"
[ -f "$work/suite-named/marker.zyn" ] || fail "the suite directory was not filled from QUORVIX_DATA_DIR"
data_dir="$work/nowhere"
code=0
err=$(in_clean_env suite-nowhere "$program" export 2>&1) || code=$?
[ "$code" = 1 ] || fail "an export with a missing QUORVIX_DATA_DIR ended with $code"
[[ "$err" == *"looked for it in:
  $work/nowhere (QUORVIX_DATA_DIR): there is no such folder
Set QUORVIX_DATA_DIR"* ]] || fail "an export with a missing QUORVIX_DATA_DIR says: $err"
data_dir=
pass "QUORVIX_DATA_DIR names the data folder, and nothing else is looked at"

# --- The uninstall --------------------------------------------------------------------

# As make uninstall runs it: the build tree named relative to the folder it
# is run in.
(cd "$(dirname "$build")" && DESTDIR="$stage" cmake -DBUILD="$(basename "$build")" \
  -DPREFIX="$prefix" -P "$source_dir/cmake/Uninstall.cmake" >/dev/null) ||
  fail "the uninstall ended with $?"
left=$(find "$stage" -type f -o -type l -o -name quorvix)
[ -z "$left" ] || fail "the uninstall left: $left"
pass "the uninstall removes every file and the suite's own folders"

exit "$start"
