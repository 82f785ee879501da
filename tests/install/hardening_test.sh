#!/bin/sh
# Every program of the build carries the hardening of Debian's packages: a
# position-independent executable, a read-only relocation table bound at
# start (RELRO with BIND_NOW), stack protection, and the fortified forms of
# the string and memory calls.
# usage: hardening_test.sh SOURCEDIR BUILDDIR
set -u
src=$1
build=$2
command -v readelf >/dev/null || { echo "readelf missing (binutils): skipped"; exit 77; }
failed=0
programs=firetrain
for main in "$src"/tools/*/main.cpp; do
  [ -f "$main" ] || continue
  programs="$programs firetrain-$(basename "$(dirname "$main")")"
done
for program in $programs; do
  binary=$build/$program
  header=$(readelf -h "$binary")
  dynamic=$(readelf -d "$binary")
  segments=$(readelf -l "$binary")
  symbols=$(readelf --dyn-syms -W "$binary")
  echo "$header" | grep -q 'Type: *DYN' || { echo "$program: not position-independent"; failed=1; }
  echo "$segments" | grep -q GNU_RELRO || { echo "$program: no RELRO segment"; failed=1; }
  echo "$dynamic" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || { echo "$program: not bound at start"; failed=1; }
  echo "$symbols" | grep -q '__stack_chk_fail' || { echo "$program: no stack protection"; failed=1; }
  echo "$symbols" | grep -Eq '__[a-z_]+_chk' || { echo "$program: no fortified calls"; failed=1; }
done
exit $failed
