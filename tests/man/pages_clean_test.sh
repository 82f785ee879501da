#!/bin/sh
# Every manual page in man/ formats without a warning: groff with all its
# warnings on, and mandoc's lint where mandoc is installed. groff reports on
# standard error and still ends with status 0, so what it says is what fails
# a page. Skipped (status 77) where groff is missing.
# usage: pages_clean_test.sh MANDIR
set -u
mandir=$1

if ! command -v groff >/dev/null 2>&1; then
  echo "groff is missing (install the Debian package groff-base): the manual pages are not checked"
  exit 77
fi

# What the formatters say about one page; nothing when it is clean.
complaints() {
  groff -man -ww -z "$1" 2>&1 >/dev/null || echo "groff ended with status $? on $1"
  if command -v mandoc >/dev/null 2>&1; then
    out=$(mandoc -Tlint -W warning "$1" 2>&1)
    status=$?
    [ -n "$out" ] && echo "$out"
    [ "$status" -ge 5 ] && echo "mandoc ended with status $status on $1"
  fi
  return 0
}

# The check itself must see a fault: a page that calls a macro that does not
# exist.
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
printf '.TH BROKEN 1\n.SH NAME\nbroken \\- a page\n.XX no such macro\n' >"$scratch/broken.1"
if [ -z "$(complaints "$scratch/broken.1")" ]; then
  echo "the check passes a page with an undefined macro: it cannot be trusted"
  exit 1
fi

failed=0
pages=0
for page in "$mandir"/*.1; do
  [ -f "$page" ] || continue
  pages=$((pages + 1))
  said=$(complaints "$page")
  if [ -n "$said" ]; then
    echo "$page is not clean:"
    echo "$said"
    failed=1
  fi
done
if [ "$pages" -eq 0 ]; then
  echo "no manual pages in $mandir"
  exit 1
fi
command -v mandoc >/dev/null 2>&1 || echo "note: mandoc is missing; the pages were checked with groff alone"
echo "$pages pages checked"
exit $failed
