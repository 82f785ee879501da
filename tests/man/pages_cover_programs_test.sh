#!/bin/sh
# Every program of the tree (firetrain, and firetrain-<name> for each
# tools/<name>/main.cpp) has its manual page man/<program>.1, and the OPTIONS
# section of that page names every long option that the program's --help
# shows; the page of firetrain lists every program it starts; every program
# tells its version, and every page names the others under SEE ALSO.
# usage: pages_cover_programs_test.sh SOURCEDIR BUILDDIR
set -u
src=$1
build=$2
failed=0
fail() {
  echo "$1"
  failed=1
}

programs=firetrain
for main in "$src"/tools/*/main.cpp; do
  [ -f "$main" ] || continue
  programs="$programs firetrain-$(basename "$(dirname "$main")")"
done

# The OPTIONS section of a page, up to the next section.
options_section() {
  sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$1"
}

for program in $programs; do
  page="$src/man/$program.1"
  binary="$build/$program"
  if [ ! -f "$page" ]; then
    fail "$program has no manual page: write man/$program.1"
    continue
  fi
  if [ ! -x "$binary" ]; then
    fail "$binary is not built"
    continue
  fi
  help=$("$binary" --help) || fail "$program --help ended with status $?"
  options=$(printf '%s\n' "$help" | grep -o -e '--[a-z][a-z0-9-]*' | sort -u)
  [ -n "$options" ] || fail "$program --help shows no option"
  for option in $options; do
    # In the page a minus is written \-.
    written=$(printf '%s' "$option" | sed 's/-/\\-/g')
    options_section "$page" | grep -qF -e "$written" ||
      fail "man/$program.1 does not describe $option under OPTIONS"
  done
done

# Every program answers --version with its name and version, and every page
# names every other program under SEE ALSO.
for program in $programs; do
  version=$("$build/$program" --version 2>&1) || fail "$program --version ended with status $?"
  printf '%s\n' "$version" | grep -qE "^$program [0-9]" ||
    fail "$program --version says \"$version\", not its name and version"
  for other in $programs; do
    [ "$other" = "$program" ] && continue
    written=$(printf '%s' "$other" | sed 's/-/\\-/g')
    sed -n '/^\.SH SEE ALSO/,/^\.SH /p' "$src/man/$program.1" | grep -qF -e ".BR $written (1)" ||
      fail "man/$program.1 does not name $other under SEE ALSO"
  done
done

# firetrain names the programs it starts when it is given one it does not
# know; each has its entry under PROGRAMS.
names=$("$build/firetrain" NO-SUCH-PROGRAM 2>&1 >/dev/null | sed -n 's/.*the programs are //p' | tr -d ' ' | tr ',' ' ')
[ -n "$names" ] || fail "firetrain no longer lists its programs when refusing a name"
for name in $names; do
  sed -n '/^\.SH PROGRAMS/,/^\.SH /p' "$src/man/firetrain.1" | grep -qx -e "\.B $name" ||
    fail "man/firetrain.1 has no entry for $name under PROGRAMS"
done

[ "$failed" -eq 0 ] && echo "pages of $programs checked"
exit $failed
