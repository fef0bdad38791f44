#!/usr/bin/env bash
# The whole scribant-gen process beside copying what it writes, in one run,
# start-up included:
#   - the largest generate (every count 9999, a 1,024-column table) with
#     --out against `cp` of the three files it writes;
#   - the default run (the three texts printed) against `cat` of the three
#     templates.
# Runs alternate, so a drifting machine affects both sides alike; medians
# and their ratio are printed. Usage: bench/cli-vs-cp.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
gen="$build/bin/scribant-gen"
templates="$build/bin/data/SBTemplates"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1,024 columns of 60-character names across every SQL Server 2000 type.
types=(image text uniqueidentifier tinyint smallint int smalldatetime real money datetime float sql_variant
       ntext bit decimal numeric smallmoney bigint varbinary varchar binary char timestamp nvarchar sysname nchar)
for ((i = 0; i < 1024; i++)); do
  name="Column${i}_"
  printf '%s:%s\n' "$name$(printf 'x%.0s' $(seq $((60 - ${#name}))))" "${types[i % ${#types[@]}]}"
done >"$work/columns"
long=$(printf 'L%.0s' $(seq 60))
largest=(--labels 9999 --edits 9999 --buttons 9999 --connections 9999 --queries 9999
         --caption "$long" --label-caption "$long" --button-caption "设置设置设置$long"
         --table Staff --columns-file "$work/columns")

mkdir -p "$work/files"
"$gen" "${largest[@]}" --out "$work/files" >/dev/null  # the files cp copies, and a warm start
files=("$work/files/Project1.dpr" "$work/files/Unit1.pas" "$work/files/Unit1.dfm")

# Each run writes into a new empty directory, made before its clock starts.
fresh() {
  rm -rf "$work/out"
  mkdir "$work/out"
}

# Milliseconds a command takes, as a whole process.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

compare() {
  local what=$1 ours=$2 theirs=$3
  local a=() b=()
  for ((r = 0; r < runs; r++)); do
    fresh
    a+=("$(eval "elapsed $ours")")
    fresh
    b+=("$(eval "elapsed $theirs")")
  done
  local ma mb
  ma=$(printf '%s\n' "${a[@]}" | median)
  mb=$(printf '%s\n' "${b[@]}" | median)
  awk -v w="$what" -v a="$ma" -v b="$mb" \
    'BEGIN { printf "%-40s %9.2f ms  %9.2f ms  %6.2f x\n", w, a / 1000, b / 1000, a / b }'
}

printf '%-40s %12s  %12s  %8s\n' "median of $runs runs" "scribant-gen" "copy" "ratio"
compare "largest --out vs cp of its 3 files" '"$gen" "${largest[@]}" --out "$work/out"' 'cp "${files[@]}" "$work/out/"'
compare "default run vs cat of the 3 templates" \
  '"$gen"' 'cat "$templates/Project1.dpr" "$templates/Unit1.pas" "$templates/Unit1.dfm"'
