#!/usr/bin/env bash
# Runs two builds of firetrain side by side on the same key scripts and
# compares what each leaves: the exit status, the last screen and every
# byte of the data folder and its drive folders. For a change that must
# not change any screen, file or printout (a reshape of the code): build
# the old commit into one folder, the new into another, and run
#
#   tests/robust/side_by_side.sh OLD_BUILD NEW_BUILD [RUNS] [SEED]
#
# It prints each run that differs (its program and keys) and ends with
# status 1 when any did. The department is made by the old build's
# firetrain-sample, with a history set and a back-up in drive A.
set -u
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
runs=${3:-1000}
seed=${4:-1}
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=C LC_ALL=C

base=$work/base
"$old/firetrain-sample" --fighters 30 --deleted 3 --seed "$seed" --history "$base" >/dev/null
mkdir -p "$base/drives/A"
printf '1A1200{ENTER}{ENTER}120586Y{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{F1}' \
  >"$work/backup.keys"
(cd "$base" && "$old/firetrain" --keys "$work/backup.keys" BACKREST >/dev/null 2>&1)

programs=(UTILMENU BACKREST YEAREND RATEMNT IDFIND PURGEDEL HISTREST RPTMENU RPTMIND
  RPTMINDR RPTMCAT RPTMCATR RPTAIND RPTAINDR RPTACAT RPTACATR)
# Single keys, and pieces of the answers the screens take, so that runs get
# past the first screen: a report and its date, a month and "list all", a
# drive and its capacity, an ID of the sample.
keys=(0 1 2 3 4 5 6 7 8 9 Y N A B M '{ENTER}' '{ENTER}' '{ENTER}' '{F1}' '{F2}' '{F3}' '{BS}'
  '{CTRL-W}' '-' 070489 100189 1200 101 '{ENTER}Y' '{F10}' 1070489Y 7070489Y 2100189Y 10Y 10N
  A1200{ENTER}{ENTER} 063089Y 120586Y YYY)

# Runs build $1 on a copy of the department with the keys of $3 on program
# $4, in the same folder for both builds (messages may name it), and keeps
# what it left as $2; prints the status.
run() {
  rm -rf "$work/run" "$2" "$2.screen" "$2.out"
  cp -a "$base" "$work/run"
  (cd "$work/run" && timeout 20 "$1/firetrain" --keys "$3" --screen "$2.screen" "$4" \
    >"$2.out" 2>&1)
  echo $?
  mv "$work/run" "$2"
}

differing=0
for ((i = 1; i <= runs; i++)); do
  program=${programs[RANDOM % ${#programs[@]}]}
  script=""
  for ((k = 0; k < 5 + RANDOM % 40; k++)); do script+=${keys[RANDOM % ${#keys[@]}]}; done
  printf '%s' "$script" >"$work/run.keys"
  sa=$(run "$old" "$work/a" "$work/run.keys" "$program")
  sb=$(run "$new" "$work/b" "$work/run.keys" "$program")
  why=""
  [ "$sa" = "$sb" ] || why+=" status $sa/$sb"
  cmp -s "$work/a.screen" "$work/b.screen" || why+=" screen"
  cmp -s "$work/a.out" "$work/b.out" || why+=" messages"
  diff -r "$work/a" "$work/b" >/dev/null || why+=" files"
  if [ -n "$why" ]; then
    differing=$((differing + 1))
    echo "run $i: $program '$script' differs:$why"
  fi
done
echo "$runs runs, $differing differing"
[ "$differing" -eq 0 ]
