#!/usr/bin/env bash
# Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/ from
# real records: a sample department of three fire fighters made by
# firetrain-sample and its back-up made by firetrain on diskette A.
#
#   fuzz/make_corpus.sh [BUILD]     (BUILD: the normal build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
corpus=$PWD/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/firetrain-sample" --fighters 3 --deleted 1 --seed 7 --history "$work/dept" >/dev/null
(cd "$work/dept" &&
  printf '1A1200{ENTER}{ENTER}120586Y%s' "$(printf '{ENTER}%.0s' {1..11})" >"$work/keys" &&
  "$build/firetrain" --keys "$work/keys" BACKREST >/dev/null 2>&1 || true)
dept=$work/dept
drive=$dept/drives/A
test -f "$drive/KWR28001.BUP" || { echo "the back-up made no diskette files" >&2; exit 1; }

# Record n (from 1) of a file of records of length len: record FILE LEN N [COUNT]
record() { dd if="$1" bs="$2" skip=$(($3 - 1)) count="${4:-1}" status=none; }
# The records of a file in the opposite order: reversed FILE LEN
reversed() {
  local n=$(($(stat -c %s "$1") / $2))
  for ((i = n; i >= 1; i--)); do record "$1" "$2" "$i"; done
}
seed() { mkdir -p "$corpus/$1"; cat >"$corpus/$1/$2"; }

rm -rf "$corpus"

record "$dept/KWR28000.DAT" 200 1 | seed control current-titles
record "$dept/HST28000.DAT" 200 1 | seed control history-titles
record "$dept/KWR28001.DAT" 510 1 2 | seed master two-masters
record "$dept/KWR28001.DAT" 510 3 | seed master last-master
record "$dept/KWR28002.DAT" 515 1 2 | seed detail first-two-of-a-group
record "$dept/HST28002.DAT" 515 5 | seed detail history-level-2
record "$dept/KWR28005.DAT" 200 1 2 | seed rates two-rate-records
record "$dept/HST28005.DAT" 200 3 | seed rates history-rates
# Rates whose own text is wider than the field: 0.00999 (9.99E-03) and 433E7 (4.33E+09).
record "$dept/KWR28005.DAT" 200 1 >"$work/rates"
{ head -c 5 "$work/rates"; printf '0.0099900433E7'; tail -c +20 "$work/rates"; } |
  seed rates wider-than-their-fields
{ printf '\x00'; record "$dept/KWR28003.DAT" 220 1 2; } | seed summary two-summaries
{ printf '\x01'; record "$dept/KWR28004.DAT" 215 1 2; } | seed summary two-custom-titles
cat "$dept/EOD28.DAT" | seed counters current-counters
cat "$dept/EODH28.DAT" | seed counters history-counters
head -c 30 "$dept/EOD28.DAT" | seed counters cut-short
{ printf '\x00'; record "$dept/KWR28001.IDX" 13 2 | head -c 5; cat "$dept/KWR28001.IDX"; } |
  seed id_index key-in-the-index
{ printf '\x02'; printf '99999'; cat "$dept/KWR28001.IDX"; } | seed id_index key-not-there
{ printf '\x00'; record "$dept/KWR28001.IDX" 13 1 | head -c 5; reversed "$dept/KWR28001.IDX" 13; } |
  seed id_index out-of-order
cat "$dept/KWR28001.ADX" | seed name_index current-names
reversed "$dept/HST28001.ADX" 33 | seed name_index out-of-order
cat "$dept/ALF28001.DAT" | seed name_directory built-by-the-sample
for f in KWR28001 KWR28003 KWR28005; do
  head -c 200 "$drive/$f.BUP" | seed diskette_header "$f"
done
head -c 12 "$drive/KWR28004.BUP" | seed diskette_header header-fields-only

# The diskette reader: the record length (its place in the target's table),
# the F1 bits, then the diskettes cut by "@@@@".
header() { # date from a real header, then number and last-diskette flag as MBF bytes
  head -c 4 "$drive/KWR28001.BUP"
  printf "$1$2"
}
one='\x00\x00\x00\x81' two='\x00\x00\x00\x82' zero='\x00\x00\x00\x00' last='\x00\x00\x80\x81'
blanks() { head -c "$1" /dev/zero | tr '\0' ' '; }
first_of_two() { header "$one" "$zero"; blanks 498; record "$drive/KWR28001.BUP" 510 2 2; }
second_of_two() { header "$two" "$last"; blanks 498; record "$drive/KWR28001.BUP" 510 4; }
{ printf '\x06\x00'; cat "$drive/KWR28001.BUP"; } | seed diskette_reader masters-on-one
{ printf '\x06\x00'; first_of_two; printf '@@@@'; second_of_two; } |
  seed diskette_reader masters-on-two
{ printf '\x06\x00'; second_of_two; printf '@@@@'; first_of_two; printf '@@@@'; second_of_two; } |
  seed diskette_reader second-one-first
{ printf '\x06\x01'; first_of_two; printf '@@@@'; second_of_two; } |
  seed diskette_reader given-up-at-the-second
{ printf '\x05\x80'; cat "$drive/KWR28003.BUP"; } | seed diskette_reader summaries-on-one
{ printf '\x04\x00'; cat "$drive/KWR28004.BUP"; } | seed diskette_reader custom-titles-on-one

# RECSORT: the length of the request, the request as the programs write it
# (next program, phase, file, its record length as MBF, blanks), the file.
request() { printf '%-10s%s%-14s' "$1" "$2" "$3"; printf "$4"; blanks 21; }
{ printf '\x32'; request PURGEDEL 1 KWR28001.IDX '\x00\x00\x50\x84'; reversed "$dept/KWR28001.IDX" 13; } |
  seed recsort purge-sorts-the-id-index
{ printf '\x32'; request SORTNEXT X KWR28001.ADX '\x00\x00\x04\x86'; reversed "$dept/KWR28001.ADX" 33; } |
  seed recsort purge-sorts-the-name-index
{ printf '\x32'; request IDFIND 1 WORKDETL.DAT '\x00\x00\x0c\x86'
  printf '%-35s' "OLSEN PER  00012.5" "ADAMS ANN  00010.25" "MILLER JO  00011"; } |
  seed recsort id-list-sorts-its-work-list
{ printf '\x32'; request UTILMENU ' ' KWR28002.DAT '\x00\x00\x00\x81'; } | seed recsort not-a-file-to-sort
{ printf '\x32'; request PURGEDEL 1 KWR28001.IDX '\x00\x00\x04\x86'; } | seed recsort wrong-record-length
request PURGEDEL 1 KWR28001.IDX '\x00\x00\x50\x84' >"$work/request"
{ printf '\x14'; head -c 20 "$work/request"; } | seed recsort request-cut-short

# The journal as a purge, a restore and a kept set write it, one cut short,
# and ones that meet a folder or a link, or ask for a rename the system never
# makes (the journal target's data folder holds these names).
journal() { printf 'FIRETRAIN REPLACE 1\n'; for r in "$@"; do printf '%s\n' "$r"; done; }
tab=$'\t'
journal "KWR28001.TMP${tab}KWR28001.DAT" "KWR28002.TMP${tab}KWR28002.DAT" \
  "TMP28001.IDX${tab}KWR28001.IDX" "KWR28003.TMP${tab}KWR28003.DAT" END | seed journal purge
journal "EOD28.DAT.NEW${tab}EOD28.DAT" "KWR28005.DAT.NEW${tab}KWR28005.DAT" \
  "HST28001.DAT.NEW${tab}HST28001.DAT" END | seed journal restore
journal "KWR28000.DAT.OLD${tab}KWR28000.DAT" END | seed journal kept-set
journal "KWR28001.TMP${tab}KWR28001.DAT" "KWR28002.TMP${tab}KWR28002.DAT" | seed journal cut-short
journal "KWR28001.TMP${tab}KWR28001.DAT" "HST28002.DAT.NEW${tab}HST28002.DAT" END |
  seed journal over-a-folder
journal "EOD28.DAT.NEW${tab}EOD28.DAT" "KWR28004.DAT.NEW${tab}KWR28004.DAT" END |
  seed journal a-folder-renamed
journal "KWR28001.TMP${tab}KWR28001.DAT" "KWR28005.TMP${tab}KWR28005.DAT" END | seed journal a-link-renamed
journal "KWR28001.DAT${tab}KWR28002.DAT" END | seed journal not-the-systems
journal "KWR28001.DAT${tab}REPLACE.JNL" END | seed journal over-the-journal

# The import: the options byte (fuzz/import.cpp: bits 0-1 none, --merge,
# --replace; bit 2 --year prior; bit 3 --dry-run; bits 4-5 the sample, an
# empty folder, no folder), then the CSV files cut by "@@@@": the export
# read back, the three forms, the README's roster, and faults.
crlf() { printf '%s\r\n' "$@"; }
{ printf '\x00'; "$build/firetrain-export" "$dept"; } | seed import export-merged-back
{ printf '\x02'; "$build/firetrain-export" "$dept"; printf '@@@@'
  crlf id,name '44893,BELL BRIAN' '205,"BAKER, MARY"'; } | seed import export-and-roster-replaced
{ printf '\x05'; crlf 'id,month,level,1 FIRE,2 EMS,28 MISC,hours' '44893,8,II,1.5,,2,3.5' \
  '33422,12,III,,0.5,,0.5'; } | seed import wide-form-prior-year
{ printf '\x28\xef\xbb\xbf'
  printf 'id,name,month,level,category,hours,rate\n205,"BAKER, MARY",7,I,3,1.5,18.25\n'
  printf '205,"BAKER, MARY",7,II,17,2.0,18.25\n311,O'"'"'BRIEN PAT,,,,,\n\n\n'; } |
  seed import roster-and-cells-dry-run-into-no-folder
{ printf '\x10'; crlf id,name '26218,COOK LARRY' $'99999,"M\xc3\x9cLLER ANN"'; } |
  seed import roster-into-an-empty-folder
{ printf '\x01'; crlf 'id,name,month,rate' '33422,,1,26.4525' '44893,,13,100'
  printf '@@@@'; crlf 'id,"na' 'me",rank' '0,X,"a""b"' '26218,Y,7'
  printf '@@@@\xff\xfei\x00d\x00'; } | seed import faults-in-three-files
{ printf '\x00'; printf 'id,name,\x1b[31mRANK\r\n44893,"A\r\nB\x1b]0;x\x07",\x7f\r\n'; } |
  seed import controls-in-a-heading-and-values

# The report date files as the report menu and the ID list write them, and
# as a hand, another program or damage may leave them.
for target in hdrrec rptdat; do
  printf '"07","04","89"\r\n' | seed $target as-written
  printf ' 12 , "31","00"\n"01","01","01"\r\n' | seed $target blanks-and-a-second-line
  printf '07,04,89' | seed $target unquoted-without-a-line-end
  printf '"07","04"\r\n' | seed $target two-values
  printf '"07","04","1989"\r\n' | seed $target a-four-digit-year
  printf '"0,7","04","89"\r\n' | seed $target a-comma-in-quotes
  printf '"07"x,"04","89\r\n' | seed $target text-behind-a-quote
  { blanks 254; printf '"07","04","89"\r\n'; } | seed $target past-the-bytes-read
done

# Key scripts as the tests and the README write them.
printf '1A362{ENTER}{ENTER}120586Y{ENTER}' | seed keyscript backup
printf '2A{ENTER}{ENTER}' | seed keyscript restore
printf 'a{F1}{enter}\n{CTRL-W}{{}{PGDN}' | seed keyscript names-and-a-brace
printf '3{F10}SMITH JOHN\xc3\xa9{BS}{UP}{HOME}' | seed keyscript accents-and-cursor-keys
printf '{F1' | seed keyscript unclosed

echo "seed corpus written to $corpus"
