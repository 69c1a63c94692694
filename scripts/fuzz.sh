#!/usr/bin/env bash
# Builds the libFuzzer targets in build/fuzz (clang, NVT_FUZZ=ON) and runs each for the given
# seconds: scripts/fuzz.sh [seconds-per-target] [target...]   (default 600 s, every target)
# Each target works on a copy of its seed corpus under build/fuzz/work/<target>/, which keeps
# what the runs find; the repository's fuzz/corpus is never changed. A crash leaves its input
# there as crash-*, leak-* or timeout-*, and the script exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
all_targets=(client_card settings record_files text_lists paths script_reader)

seconds=600
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  if [[ ! " ${all_targets[*]} " =~ " $t " ]]; then
    echo "unknown target $t (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done

# clang and its libFuzzer, only when missing.
packages=(clang libclang-rt-14-dev cmake make)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q </dev/null
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DNVT_FUZZ=ON -DNVT_QT=OFF -DNVT_TESTS=OFF -DNVT_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/%/_fuzz}"

# The targets write their files below a temporary data root; memory is faster than the disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

summary=()
status=0
for t in "${targets[@]}"; do
  work="$repo/$build/work/$t"
  mkdir -p "$work/corpus"
  cp -n "$repo/fuzz/corpus/$t/"* "$work/corpus/" 2>/dev/null || true
  rm -f "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*
  log="$work/run.log"
  echo "== $t: $seconds s (log $log)"
  set +e
  nice -n 19 "$build/fuzz/${t}_fuzz" "$work/corpus" -max_total_time="$seconds" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$work/" >"$log" 2>&1
  rc=$?
  set -e
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  artifacts=$(ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null | tr '\n' ' ' || true)
  if [ $rc -eq 0 ] && [ -z "$artifacts" ]; then
    result="no crash"
  else
    result="CRASH (exit $rc) ${artifacts:-see the log}"
    status=1
  fi
  summary+=("$(printf '%-14s executions %-10s cov %-6s ft %-7s %s' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result")")
done

echo
echo "== fuzzing, $seconds s per target"
printf '%s\n' "${summary[@]}"
exit $status
