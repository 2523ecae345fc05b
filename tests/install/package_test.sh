#!/usr/bin/env bash
# The Debian package as a user installs it: made by cpack (what make package
# runs), its control data (name, version, the runtime dependencies: the
# libraries' packages, nothing of the build) and its files below /usr; then
# unpacked with dpkg-deb -x into an empty root and run from there, with the
# build tree out of reach: its version, an import, a start of the suite on a
# real terminal.
#
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
# Exit codes: 0 passed, 1 failed, 125 all passed but the start was not
# checked (no tmux).
set -euo pipefail

# shellcheck source=installed_checks.sh
. "$(dirname "$0")/installed_checks.sh"
installed_setup "$@"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack ended with $?: $(cat "$work/cpack.log")"
package="$work/package/quorvix_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $package: $(ls "$work/package")"

# --- What the package says and holds ---------------------------------------------

[ "$(dpkg-deb -f "$package" Package)" = quorvix ] || fail "the package is not named quorvix"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$package" Depends)
[[ "$depends" =~ (^|, )libncursesw6( |,|$) ]] || fail "the package does not depend on ncurses: $depends"
[[ "$depends" =~ (^|, )libc6( |,|$) ]] || fail "the package does not depend on libc6: $depends"
[[ "$depends" =~ -dev|gtest|gmock|benchmark|cmake|ninja|tmux ]] &&
  fail "the package depends on a part of the build: $depends"
contents=$(dpkg-deb -c "$package" | awk '{ print $6 }')
grep -qvE '^\./usr(/|$)' <<<"$contents" &&
  fail "the package holds files outside /usr: $(grep -vE '^\./usr(/|$)' <<<"$contents" | head -3)"
for file in bin/zynmenu share/quorvix/data/drive.zyn share/quorvix/data/sys19.zyn \
  share/quorvix/data/a/numbers.zyn share/quorvix/data/b/ share/quorvix/data/c/ \
  share/man/man1/zynmenu.1.gz share/bash-completion/completions/zynmenu \
  share/doc/quorvix/manual.md share/doc/quorvix/README.md; do
  grep -qxF "./usr/$file" <<<"$contents" || fail "the package lacks /usr/$file"
done
pass "the package quorvix $version, Depends: $depends"

# --- Unpacked into an empty root, run from there -------------------------------------

mkdir "$work/root"
dpkg-deb -x "$package" "$work/root"
program="$work/root/usr/bin/zynmenu"
check_holds_no_path "$program" "$source_dir" "$build"
check_version "$program" "$version"
check_import "$program" "$work/root/usr/share/quorvix/data" \
  "$source_dir/tests/fixtures/de_lotto6aus49_excerpt.csv"
start=0
check_start "$program" || start=$?
exit "$start"
