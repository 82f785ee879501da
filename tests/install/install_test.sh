#!/bin/sh
# `cmake --install` into a scratch prefix puts exactly these in place: every
# program of the tree (firetrain, and firetrain-<name> for each
# tools/<name>/main.cpp) in bin, its manual page gzipped in share/man/man1,
# and the README in share/doc/firetrain; the pages unpack to their sources
# and the installed programs run.
# usage: install_test.sh SOURCEDIR BUILDDIR
set -u
src=$1
build=$2
failed=0
fail() {
  echo "$1"
  failed=1
}

prefix=$(mktemp -d) || exit 1
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"
  rm -f "$prefix.log"
  echo "cmake --install failed"
  exit 1
fi
rm -f "$prefix.log"

programs=firetrain
for main in "$src"/tools/*/main.cpp; do
  [ -f "$main" ] || continue
  programs="$programs firetrain-$(basename "$(dirname "$main")")"
done

expected=$(
  for program in $programs; do
    echo "bin/$program"
    echo "share/man/man1/$program.1.gz"
  done
  echo "share/doc/firetrain/README.md"
)
expected=$(printf '%s\n' "$expected" | sort)
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  echo "installed:"
  printf '%s\n' "$installed"
  echo "expected:"
  printf '%s\n' "$expected"
  fail "the install does not put exactly the programs, their pages and the README in place"
fi

for program in $programs; do
  installed_page="$prefix/share/man/man1/$program.1.gz"
  if [ -f "$installed_page" ]; then
    gzip -dc "$installed_page" | cmp -s - "$src/man/$program.1" ||
      fail "$installed_page does not unpack to man/$program.1"
  fi
  if [ -x "$prefix/bin/$program" ]; then
    "$prefix/bin/$program" --help >/dev/null || fail "the installed $program does not run"
  fi
done
cmp -s "$prefix/share/doc/firetrain/README.md" "$src/README.md" ||
  fail "the installed README is not README.md"

[ "$failed" -eq 0 ] && echo "installed $programs with their pages and the README"
exit $failed
