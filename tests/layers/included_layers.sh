#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a layer that the map of
# docs/architecture.md does not let its own layer see: each layer sees the
# layers below it, never one above or beside it.
# Usage: included_layers.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: $0 SOURCE_DIR}/src

# The layers each layer may include, its own included.
declare -A allowed=(
  [records]="records"
  [merge]="merge records"
  [check]="check records"
  [repair]="repair check records"
  [jobs]="jobs merge check repair records"
  [cli]="cli jobs records"
  [flow]="flow jobs records"
  [qt]="qt flow"
  [app]="app qt flow"
  [win32]="win32 flow"
  [artwork]="artwork"
)
# What every program takes from records at start-up and, on Windows, for
# its texts.
front_end_records="records/interrupt_cleanup.hpp records/native_file.hpp records/wide_text.hpp"

faults=0
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  if [[ -z ${allowed[$layer]+set} ]]; then
    echo "src/$layer: a folder the map does not know" >&2
    faults=$((faults + 1))
    continue
  fi
  while IFS=: read -r file included; do
    target=${included%%/*}
    [[ $included == */* ]] || continue
    ok=false
    for may in ${allowed[$layer]}; do
      [[ $target == "$may" ]] && ok=true
    done
    if ! $ok && [[ $layer =~ ^(qt|app|win32)$ ]]; then
      for header in $front_end_records; do
        [[ $included == "$header" ]] && ok=true
      done
    fi
    if ! $ok; then
      echo "${file#"$src"/}: includes \"$included\", which $layer may not see" >&2
      faults=$((faults + 1))
    fi
  done < <(grep -rHoE '^#include "[^"]+"' "$folder" |
           sed -E 's/#include "([^"]+)"/\1/')
done
if ((faults > 0)); then
  echo "$faults include(s) across the layers of docs/architecture.md" >&2
  exit 1
fi
echo "every include keeps to the layers"
