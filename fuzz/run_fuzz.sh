#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Runs one fuzz target for a given time and prints one summary line.
#
# Usage: run_fuzz.sh TARGET SEED_DIR WORK_DIR SECONDS [fresh]
# New inputs go to WORK_DIR/corpus (kept between runs, so that a second run
# goes on where the first stopped, unless "fresh" is given); crashes and
# broken invariants to WORK_DIR/artifacts, and the whole output to
# WORK_DIR/fuzz.log. The seed corpus is only read. Exits non-zero when the
# target found anything.
set -uo pipefail

target=${1:?usage: run_fuzz.sh TARGET SEED_DIR WORK_DIR SECONDS [fresh]}
seeds=${2:?seed folder}
work=${3:?work folder}
seconds=${4:?seconds}
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$target")

[ "${5:-}" = fresh ] && rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/artifacts" || exit 1
rm -f "$work"/artifacts/*

# Qt keeps some allocations for the life of the process.
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export QT_QPA_PLATFORM=offscreen

"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" >"$work/fuzz.log" 2>&1
status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -n 1)
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/fuzz.log" | tail -n 1)
corpus=$(find "$work/corpus" -type f | wc -l)
# A slow unit is only noted: on a busy machine any input can be slow once.
found=$(find "$work/artifacts" -type f ! -name 'slow-unit-*' | wc -l)
slow=$(find "$work/artifacts" -type f -name 'slow-unit-*' | wc -l)
printf '%-22s %6s s  %12s runs  %8s runs/s  corpus %6s  found %s  slow %s\n' \
    "$name" "$seconds" "${runs:-?}" "${rate:-?}" "$corpus" "$found" "$slow"
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    echo "$name FOUND A PROBLEM (status $status); the input is in $work/artifacts, the log in $work/fuzz.log:" >&2
    grep -E 'INVARIANT BROKEN|ERROR: |runtime error|SUMMARY' "$work/fuzz.log" | head -n 20 >&2
    exit 1
fi
