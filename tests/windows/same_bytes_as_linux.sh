#!/bin/sh
# Runs the Linux and the Windows (under Wine) calvetor-cli on the same
# inputs and compares every file they write and everything they print.
# Usage: same_bytes_as_linux.sh LINUX_CLI WINDOWS_CLI SAMPLES_FOLDER
set -eu
linux=$1 windows=$2 samples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/in"
cp "$samples/origem.txt" "$work/in/origem.txt"
cp "$samples/secundario.txt" "$work/in/secundario.txt"
# The same records with other line breaks, and odd lines the rules drop.
tr -d '\r' < "$samples/origem.txt" > "$work/in/origem-lf.txt"
tr '\n' '\r' < "$work/in/origem-lf.txt" > "$work/in/secundario-cr.txt"
printf '99 tipo desconhecido\r\n\r\n75%030d\r\n' 1 >> "$work/in/secundario-cr.txt"

failed=0
run_case() {  # name origin secondary [exclude]
  name=$1 origin=$2 secondary=$3
  shift 3
  for side in linux windows; do
    mkdir -p "$work/$side/$name"
    cp "$work/in/$origin" "$work/in/$secondary" "$work/$side/$name/"
    program=$linux
    [ "$side" = windows ] && program="wine $windows"
    (cd "$work/$side/$name" &&
      $program merge "$origin" "$secondary" Agrupado.txt "$@" > merge.out 2>&1;
      echo "exit $?" >> merge.out;
      $program remove-51 Agrupado.txt > remove.out 2>&1;
      echo "exit $?" >> remove.out) || true
  done
  # Windows' console ends lines with CR LF; the files must not differ at all.
  for file in merge.out remove.out; do
    tr -d '\r' < "$work/windows/$name/$file" > "$work/windows/$name/$file.unix"
    mv "$work/windows/$name/$file.unix" "$work/windows/$name/$file"
  done
  if ! diff -r "$work/linux/$name" "$work/windows/$name"; then
    echo "DIFFERENT: $name"
    failed=1
  else
    echo "same: $name"
  fi
}

run_case samples origem.txt secundario.txt
run_case excluded origem.txt secundario.txt --exclude 54
run_case other-breaks origem-lf.txt secundario-cr.txt
run_case without-88-sem origem.txt secundario-cr.txt --exclude 88SME
exit $failed
