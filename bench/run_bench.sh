#!/usr/bin/env bash
# Times the merge and the record-51 removal against copying the same bytes
# with cat, the check of the merged file, of a valid file, of a retailer's
# file of invoices and of a file of the same records in a random order
# beside wc -l of each, the merge of two such random files and the check
# of its output alone, the merge of two files whose lines nearly all break
# several rules and the check of its output written to a file, and the
# repair of one file against a durable copy, and a month of pairs merged
# as folders against the same merges one after another, on generated
# files in a temporary folder that is removed at the end.
# Usage: bench/run_bench.sh BUILD_DIR
# BENCH_ROUNDS (default 5) sets the rounds; BENCH_DIR the folder in which
# the temporary one is made (default: $TMPDIR or /tmp).
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
cli=$build/src/calvetor-cli
generate=$build/bench/calvetor-bench-data
rounds=${BENCH_ROUNDS:-5}
for program in "$cli" "$generate" /usr/bin/time; do
  [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
done

work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/calvetor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

calc() { awk "BEGIN { print $* }"; }

# run_timed NAME OUTPUT COMMAND...: runs the command once with its standard
# output sent to OUTPUT, and appends its wall-clock seconds and its peak
# resident KiB to $work/NAME.times. Every command starts with nothing left
# to write back from the one before, so none pays for another's data.
run_timed() {
  local name=$1 output=$2
  shift 2
  sync
  local start=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$work/rss" "$@" > "$output"
  local end=$EPOCHREALTIME
  # time puts a line about a failing exit code before the figure.
  echo "$(calc "$end - $start") $(tail -n 1 "$work/rss")" >> "$work/$name.times"
}

# run_copy_synced NAME OUTPUT FILE...: cat, then the sync of the copy alone,
# so that the copy is on the disk when it ends, as the merge's output is.
run_copy_synced() {
  local name=$1 output=$2
  shift 2
  sync
  local start=$EPOCHREALTIME
  cat "$@" > "$output"
  sync "$output"
  local end=$EPOCHREALTIME
  echo "$(calc "$end - $start") 0" >> "$work/$name.times"
}

# median NAME COLUMN: the median of one column of NAME.times.
median() {
  awk -v c="$2" '{ print $c }' "$work/$1.times" | sort -g |
    awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2);
           print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'
}

# largest NAME COLUMN: the largest value of one column of NAME.times.
largest() { awk -v c="$2" '$c > m { m = $c } END { print m + 0 }' "$work/$1.times"; }

# A pair of files of one company, written out before anything is timed.
make_pair() {
  local name=$1
  shift
  "$generate" "$work/$name-origem.txt" "$work/$name-secundario.txt" "$@"
  sync
}

# A month's two folders of PAIRS pairs of LINES lines each, one company a
# pair: make_month NAME PAIRS LINES.
make_month() {
  local name=$1 pairs=$2 lines=$3
  mkdir -p "$work/$name/O" "$work/$name/S"
  for ((i = 1; i <= pairs; ++i)); do
    "$generate" "$work/$name/O/loja$i.txt" "$work/$name/S/caixa$i.txt" \
      --lines "$lines" --company "$i"
  done
  sync
}

# The month NAME merged as folders, then the same pairs merged one after
# another by as many runs of the program, as a script would.
run_month() {
  local name=$1 pairs=$2
  rm -rf "$work/$name/D" "$work/$name/L"
  run_timed "${name}_folders" /dev/null "$cli" merge "$work/$name/O" \
    "$work/$name/S" "$work/$name/D" --quiet
  rm -rf "$work/$name/D"
  mkdir "$work/$name/L"
  run_timed "${name}_loop" /dev/null bash -c '
    for ((i = 1; i <= $2; ++i)); do
      "$1" merge "$3/O/loja$i.txt" "$3/S/caixa$i.txt" "$3/L/loja$i.txt" \
        --quiet > /dev/null || exit 1
    done' loop "$cli" "$pairs" "$work/$name"
  rm -rf "$work/$name/L"
}

# One round of the commands on the pair NAME; with HEAVY given, the merge
# of that pair too, in the same round. Each command writes its output
# where the one before it in the previous round freed as much memory: the
# removal's copy of the last round is removed only just before the next
# removal. So no command pays, more than cat does, for memory the system
# has not touched in a while (on a virtual machine that memory can cost
# more to write than the disk).
run_round() {
  local name=$1 heavy=${2:-}
  local origin=$work/$name-origem.txt secondary=$work/$name-secundario.txt
  local merged=$work/$name-agrupado.txt
  local copy="$work/$name-agrupado Sem Registro 51.txt"

  run_timed "${name}_cat" "$work/copy.txt" cat "$origin" "$secondary"
  rm -f "$work/copy.txt"
  run_copy_synced "${name}_cat_sync" "$work/copy.txt" "$origin" "$secondary"
  rm -f "$work/copy.txt"
  run_timed "${name}_merge" /dev/null "$cli" merge "$origin" "$secondary" "$merged"
  # The merged file holds warnings only, but an error must not stop the run.
  run_timed "${name}_check" /dev/null "$cli" check "$merged" || true
  run_timed "${name}_wc" /dev/null wc -l "$merged"
  stat -c %s "$merged" > "$work/${name}_merged.size"
  [[ -f $work/${name}_merged.lines ]] || wc -l < "$merged" > "$work/${name}_merged.lines"
  rm -f "$copy"
  run_timed "${name}_removal" /dev/null "$cli" remove-51 "$merged"
  rm -f "$merged"
  if [[ $name == large ]]; then
    # Findings make the exit code 1: it must not stop the run.
    run_timed valid_check /dev/null "$cli" check "$origin" || true
    run_timed valid_wc /dev/null wc -l "$origin"
    run_timed shuffled_check /dev/null "$cli" check \
      "$work/shuffled-origem.txt" || true
    run_timed shuffled_wc /dev/null wc -l "$work/shuffled-origem.txt"
    # Two files of records in a random order: millions of findings for the
    # check that ends the merge.
    run_copy_synced shuffled_cat_sync "$work/copy.txt" \
      "$work/shuffled-origem.txt" "$work/shuffled-secundario.txt"
    rm -f "$work/copy.txt"
    run_timed shuffled_merge /dev/null "$cli" merge "$work/shuffled-origem.txt" \
      "$work/shuffled-secundario.txt" "$merged" || true
    # Its check alone: the part of the merge that no writing can hide.
    run_timed shuffled_merged_check /dev/null "$cli" check "$merged" || true
    rm -f "$merged"
    run_timed documents_check /dev/null "$cli" check \
      "$work/documents-origem.txt" || true
    run_timed documents_wc /dev/null wc -l "$work/documents-origem.txt"
    # Two files of lines that nearly all break several rules: the merge's
    # check stops writing findings after the first ones, the check of its
    # output writes all of them, some millions, to a file.
    run_copy_synced broken_cat_sync "$work/copy.txt" \
      "$work/broken-origem.txt" "$work/broken-secundario.txt"
    rm -f "$work/copy.txt"
    run_timed broken_merge /dev/null "$cli" merge "$work/broken-origem.txt" \
      "$work/broken-secundario.txt" "$merged" || true
    rm -f "$work/findings.txt"
    run_timed broken_check "$work/findings.txt" "$cli" check "$merged" || true
    [[ -f $work/broken_findings.lines ]] ||
      wc -l < "$work/findings.txt" > "$work/broken_findings.lines"
    stat -c %s "$work/findings.txt" > "$work/broken_findings.size"
    stat -c %s "$merged" > "$work/broken_merged.size"
    run_timed broken_wc /dev/null wc -l "$merged"
    rm -f "$merged"
    # The repair of one file against a durable copy of it; its check of
    # the copy is part of it.
    run_copy_synced one_cat_sync "$work/copy.txt" "$origin"
    rm -f "$work/copy.txt"
    run_timed valid_fix /dev/null "$cli" fix "$origin" || true
    rm -f "$work/large-origem Corrigido.txt"
    run_timed shuffled_fix /dev/null "$cli" fix \
      "$work/shuffled-origem.txt" || true
    rm -f "$work/shuffled-origem Corrigido.txt"
  fi
  if [[ -n $heavy ]]; then
    run_timed "${heavy}_merge" /dev/null "$cli" merge \
      "$work/$heavy-origem.txt" "$work/$heavy-secundario.txt" "$merged"
    rm -f "$merged"
  fi
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
mib_change() { awk -v k="$1" 'BEGIN { printf "%+.1f", k / 1024 }'; }
seconds() { awk -v s="$1" 'BEGIN { printf "%.3f", s }'; }
megabytes() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1e6 }'; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? 1 : 0 }'; }

report_case() {
  local name=$1 title=$2
  local cat_s cat_sync_s merge_s removal_s
  cat_s=$(median "${name}_cat" 1)
  cat_sync_s=$(median "${name}_cat_sync" 1)
  merge_s=$(median "${name}_merge" 1)
  removal_s=$(median "${name}_removal" 1)
  echo "$title"
  printf '  (a)  cat ORIGIN SECONDARY > OUT     %s s\n' "$(seconds "$cat_s")"
  printf '  (a+) cat ... > OUT && sync OUT       %s s\n' "$(seconds "$cat_sync_s")"
  printf '  (b)  calvetor-cli merge              %s s  b/a %5s  b/a+ %4s  peak RSS %s MiB\n' \
    "$(seconds "$merge_s")" "$(ratio "$merge_s" "$cat_s")" \
    "$(ratio "$merge_s" "$cat_sync_s")" "$(mib "$(largest "${name}_merge" 2)")"
  printf '  (c)  calvetor-cli remove-51          %s s  c/a %5s  c/a+ %4s  peak RSS %s MiB\n' \
    "$(seconds "$removal_s")" "$(ratio "$removal_s" "$cat_s")" \
    "$(ratio "$removal_s" "$cat_sync_s")" "$(mib "$(largest "${name}_removal" 2)")"
}

verdicts=()
verdict() {  # verdict PASSED TEXT
  local word=FAIL
  [[ $1 == 1 ]] && word=PASS
  verdicts+=("$word  $2")
}

echo "Calvetor benchmark: $rounds rounds, medians of wall-clock time, largest peak RSS"
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores," \
  "$(free -g | awk '/^Mem:/ { print $2 }') GiB memory, Linux $(uname -r)," \
  "$(df -T "$work" | awk 'NR == 2 { print $2 }') at $work"

echo "Generating the files..."
make_pair large --lines 1000000
make_pair small --lines 100000
make_pair heavy75 --lines 100003 --product-lines 100000
make_pair shuffled --lines 1000000 --shuffled
make_pair documents --lines 1000000 --documents
rm "$work/documents-secundario.txt"  # only the origin is checked
make_pair broken --lines 1000000 --broken
# Sample-sized files, about 2.8 kB each, and files of 64 MB.
make_month office 200 22
make_month bigmonth 8 500000

echo "Timing..."
# The first round only warms up: its figures are dropped.
for ((round = 0; round <= rounds; ++round)); do
  run_round large
  run_round small heavy75
  run_month office 200
  run_month bigmonth 8
  if ((round == 0)); then rm -f "$work"/*.times; fi
done

echo
report_case large "1,000,000-line pair ($(megabytes "$work/large-origem.txt") MB each):"
report_case small "100,000-line pair ($(megabytes "$work/small-origem.txt") MB each):"
heavy_merge=$(median heavy75_merge 1)
echo "Type-75-heavy pair (100,000 type-75 lines in each file):"
printf '  (b)  calvetor-cli merge              %s s  peak RSS %s MiB\n' \
  "$(seconds "$heavy_merge")" "$(mib "$(largest heavy75_merge 2)")"

large_cat=$(median large_cat 1)
large_cat_sync=$(median large_cat_sync 1)
large_merge=$(median large_merge 1)
large_removal=$(median large_removal 1)
small_merge=$(median small_merge 1)
merge_rss=$(largest large_merge 2)
removal_rss=$(largest large_removal 2)
merge_growth=$((merge_rss - $(largest small_merge 2)))
removal_growth=$((removal_rss - $(largest small_removal 2)))
# The lines each command reads: the merge both files of its pair, the
# removal the merged file.
lines_of() { wc -l < "$1"; }
merge_line_growth=$(($(lines_of "$work/large-origem.txt") + $(lines_of "$work/large-secundario.txt") -
  $(lines_of "$work/small-origem.txt") - $(lines_of "$work/small-secundario.txt")))
removal_line_growth=$(($(< "$work/large_merged.lines") - $(< "$work/small_merged.lines")))
per_line() { awk -v k="$1" -v n="$2" 'BEGIN { printf "%.1f", k * 1024 / n }'; }
merge_per_line=$(per_line "$merge_growth" "$merge_line_growth")
removal_per_line=$(per_line "$removal_growth" "$removal_line_growth")

# check_line LABEL NAME FILE_BYTES TITLE: the check's lines of the report;
# sets check_mbps.
check_line() {
  local label=$1 name=$2 bytes=$3 title=$4
  local check_s
  check_s=$(median "${name}_check" 1)
  check_mbps=$(awk -v b="$bytes" -v s="$check_s" 'BEGIN { printf "%.0f", b / 1e6 / s }')
  echo "$title ($(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1e6 }') MB):"
  printf '  (%s)  calvetor-cli check              %s s  %s MB/s  peak RSS %s MiB\n' \
    "$label" "$(seconds "$check_s")" "$check_mbps" "$(mib "$(largest "${name}_check" 2)")"
  printf '       wc -l                           %s s\n' \
    "$(seconds "$(median "${name}_wc" 1)")"
}

check_line d large "$(< "$work/large_merged.size")" \
  "Check of the merged 1,000,000-line pair"
merged_mbps=$check_mbps
check_line e valid "$(stat -c %s "$work/large-origem.txt")" \
  "Check of a valid 1,000,000-line file"
valid_mbps=$check_mbps
check_line j documents "$(stat -c %s "$work/documents-origem.txt")" \
  "Check of a retailer's 1,000,000-line file of invoices, 1 or 2 items each"
documents_mbps=$check_mbps
check_line f shuffled "$(stat -c %s "$work/shuffled-origem.txt")" \
  "Check of the same records in a random order"
shuffled_mbps=$check_mbps
check_rss=$(largest large_check 2)
for name in valid shuffled; do
  rss=$(largest "${name}_check" 2)
  ((rss > check_rss)) && check_rss=$rss
done

# The repair: a valid file, read and written once, and the same records
# in a random order, which it sorts.
one_cat_sync=$(median one_cat_sync 1)
valid_fix=$(median valid_fix 1)
shuffled_fix=$(median shuffled_fix 1)
echo "Repair of one 1,000,000-line file ($(megabytes "$work/large-origem.txt") MB), the check of the copy included:"
printf '  (g)  cat FILE > OUT && sync OUT       %s s\n' "$(seconds "$one_cat_sync")"
printf '  (h)  calvetor-cli fix, valid file     %s s  h/g %5s  peak RSS %s MiB\n' \
  "$(seconds "$valid_fix")" "$(ratio "$valid_fix" "$one_cat_sync")" \
  "$(mib "$(largest valid_fix 2)")"
printf '  (i)  calvetor-cli fix, shuffled       %s s  i/g %5s  peak RSS %s MiB\n' \
  "$(seconds "$shuffled_fix")" "$(ratio "$shuffled_fix" "$one_cat_sync")" \
  "$(mib "$(largest shuffled_fix 2)")"

shuffled_cat_sync=$(median shuffled_cat_sync 1)
shuffled_merge=$(median shuffled_merge 1)
echo "Pair of records in a random order (1,000,000 lines each):"
printf '  (a+) cat ... > OUT && sync OUT       %s s\n' "$(seconds "$shuffled_cat_sync")"
shuffled_merged_check=$(median shuffled_merged_check 1)
printf '  (b)  calvetor-cli merge              %s s  b/a+ %4s  peak RSS %s MiB\n' \
  "$(seconds "$shuffled_merge")" "$(ratio "$shuffled_merge" "$shuffled_cat_sync")" \
  "$(mib "$(largest shuffled_merge 2)")"
printf '       its check alone                 %s s  /a+ %5s\n' \
  "$(seconds "$shuffled_merged_check")" \
  "$(ratio "$shuffled_merged_check" "$shuffled_cat_sync")"

broken_cat_sync=$(median broken_cat_sync 1)
broken_merge=$(median broken_merge 1)
broken_check=$(median broken_check 1)
broken_wc=$(median broken_wc 1)
echo "Pair of lines that nearly all break several rules (1,000,000 lines each):"
printf '  (a+) cat ... > OUT && sync OUT       %s s\n' "$(seconds "$broken_cat_sync")"
printf '  (b)  calvetor-cli merge              %s s  b/a+ %4s  peak RSS %s MiB\n' \
  "$(seconds "$broken_merge")" "$(ratio "$broken_merge" "$broken_cat_sync")" \
  "$(mib "$(largest broken_merge 2)")"
printf '  (k)  calvetor-cli check > FILE       %s s  k/wc %5s  peak RSS %s MiB\n' \
  "$(seconds "$broken_check")" "$(ratio "$broken_check" "$broken_wc")" \
  "$(mib "$(largest broken_check 2)")"
printf '       wc -l of the merged file        %s s\n' "$(seconds "$broken_wc")"
printf '       (%s MB checked; the text of its findings, %s lines, %s MB)\n' \
  "$(awk -v b="$(< "$work/broken_merged.size")" 'BEGIN { printf "%.1f", b / 1e6 }')" \
  "$(< "$work/broken_findings.lines")" \
  "$(awk -v b="$(< "$work/broken_findings.size")" 'BEGIN { printf "%.1f", b / 1e6 }')"

# month_line NAME TITLE: the month's lines of the report; sets month_ratio.
month_line() {
  local name=$1 title=$2 folders loop
  folders=$(median "${name}_folders" 1)
  loop=$(median "${name}_loop" 1)
  month_ratio=$(ratio "$folders" "$loop")
  echo "$title"
  printf '  (l)  the merges one after another    %s s\n' "$(seconds "$loop")"
  printf '  (m)  calvetor-cli merge of folders   %s s  m/l %5s  peak RSS %s MiB\n' \
    "$(seconds "$folders")" "$month_ratio" "$(mib "$(largest "${name}_folders" 2)")"
}
month_line office "A month of 200 pairs of sample-sized files ($(stat -c %s "$work/office/O/loja1.txt") bytes each):"
office_ratio=$month_ratio
month_line bigmonth "A month of 8 pairs of $(megabytes "$work/bigmonth/O/loja1.txt") MB files:"
bigmonth_ratio=$month_ratio

# The merge and the removal end with the check of what they wrote: against
# a copy that is on the disk when it ends, as their output is.
verdict "$(at_most "$large_merge" "$(calc "2.0 * $large_cat_sync")")" \
  "merge with its check <= 2.0 x a durable copy (1,000,000-line pair): $(ratio "$large_merge" "$large_cat_sync") x"
verdict "$(at_most "$large_removal" "$(calc "1.5 * $large_cat_sync")")" \
  "removal with its check <= 1.5 x a durable copy (1,000,000-line pair): $(ratio "$large_removal" "$large_cat_sync") x"
verdict "$(at_most "$shuffled_merge" "$(calc "4 * $shuffled_cat_sync")")" \
  "merge with its check <= 4 x a durable copy (records in a random order): $(ratio "$shuffled_merge" "$shuffled_cat_sync") x"
verdict "$(at_most "$broken_merge" "$(calc "4 * $broken_cat_sync")")" \
  "merge with its check <= 4 x a durable copy (lines breaking several rules): $(ratio "$broken_merge" "$broken_cat_sync") x"
verdict "$(at_most "$broken_check" "$(calc "8 * $broken_wc")")" \
  "check > FILE <= 8 x wc -l (merged pair of lines breaking several rules): $(ratio "$broken_check" "$broken_wc") x"
verdict "$(at_most 1000 "$merged_mbps")" "check >= 1 GB/s (merged 1,000,000-line pair): $merged_mbps MB/s"
verdict "$(at_most 1000 "$valid_mbps")" "check >= 1 GB/s (valid 1,000,000-line file): $valid_mbps MB/s"
verdict "$(at_most 1000 "$documents_mbps")" "check >= 1 GB/s (retailer's file of invoices): $documents_mbps MB/s"
verdict "$(at_most 400 "$shuffled_mbps")" "check >= 400 MB/s (records in a random order): $shuffled_mbps MB/s"
verdict "$(at_most "$((merge_rss > removal_rss ? merge_rss : removal_rss))" 32768)" \
  "peak RSS <= 32 MiB (1,000,000 lines): merge $(mib "$merge_rss"), removal $(mib "$removal_rss") MiB"
verdict "$(at_most "$(awk -v a="$merge_per_line" -v b="$removal_per_line" 'BEGIN { print (a > b) ? a : b }')" 16)" \
  "peak RSS <= 16 bytes a line read above the 100,000-line pair's: merge $merge_per_line ($(mib_change "$merge_growth") MiB over $merge_line_growth more lines of the two inputs), removal $removal_per_line ($(mib_change "$removal_growth") MiB over $removal_line_growth more lines of the merged file)"
verdict "$(at_most "$check_rss" 65535)" \
  "check peak RSS < 64 MiB (1,000,000-line files): $(mib "$check_rss") MiB"
verdict "$(at_most "$valid_fix" "$(calc "2 * $one_cat_sync")")" \
  "fix <= 2 x a durable copy (1,000,000 lines): $(ratio "$valid_fix" "$one_cat_sync") x"
verdict "$(at_most "$(largest shuffled_fix 2)" 262144)" \
  "fix of a shuffled file within 256 MiB: $(mib "$(largest shuffled_fix 2)") MiB"
verdict "$(at_most "$office_ratio" 0.5)" \
  "merge of folders <= 0.5 x the same merges one after another (200 pairs of sample-sized files): $office_ratio x"
verdict "$(at_most "$bigmonth_ratio" 1.0)" \
  "merge of folders <= 1.0 x the same merges one after another (8 pairs of 64 MB files): $bigmonth_ratio x"
verdict "$(at_most "$heavy_merge" "$(calc "2 * $small_merge")")" \
  "type-75-heavy merge <= 2 x plain merge (100,000 lines): $(ratio "$heavy_merge" "$small_merge") x"

echo
echo "Targets:"
printf '  %s\n' "${verdicts[@]}"
echo "Against a copy synced to the disk like the merge's output (a+):" \
  "merge $(ratio "$large_merge" "$large_cat_sync") x," \
  "removal $(ratio "$large_removal" "$large_cat_sync") x."
# The check that ends a merge starts only once lines are written, and
# takes both cores: what it costs alone is a floor for the whole run.
echo "The check of the merged file alone (d/a+):" \
  "$(ratio "$(median large_check 1)" "$large_cat_sync") x a durable copy;" \
  "of the merged random pair: $(ratio "$shuffled_merged_check" "$shuffled_cat_sync") x."
