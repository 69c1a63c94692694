#!/usr/bin/env bash
# Runs one scenario: a fresh data root (seeded from the scenario's root/ folder), the script
# through the driver (after the scenario's setup.sh, if any, ran in the root), then the scenario's check.sh (if any) on the root. The output must equal
# expected.txt; on a mismatch it is written to <name>.actual beside it and a diff is printed.
set -u
driver=$1
dir=$2
name=$(basename "$dir")
root=$(mktemp -d "${TMPDIR:-/tmp}/nvt-scenario-$name.XXXXXX")
trap 'rm -rf "$root"' EXIT
if [ -d "$dir/root" ]; then cp -a "$dir/root/." "$root/"; fi
# A setup.sh builds fixtures too large or too binary to keep in the repository.
if [ -x "$dir/setup.sh" ]; then (cd "$root" && "$dir/setup.sh" "$root"); fi
envs=()
if [ -f "$dir/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in ''|'#'*) ;; *) envs+=("$line") ;; esac
  done < "$dir/env"
fi
actual=$(mktemp)
trap 'rm -rf "$root" "$actual"' EXIT
env "${envs[@]}" "$driver" --root "$root" "$dir/script.nvt" > "$actual" 2>&1
status=$?
if [ $status -ne 0 ] && [ $status -ne 1 ]; then
  echo "driver exited with status $status (a crash?)" >> "$actual"
fi
if [ -x "$dir/check.sh" ]; then
  echo "--- files" >> "$actual"
  (cd "$root" && "$dir/check.sh" "$root") >> "$actual" 2>&1
fi
if ! diff -u "$dir/expected.txt" "$actual"; then
  cp "$actual" "$dir/$name.actual"
  echo "scenario $name: output differs (written to $dir/$name.actual)"
  exit 1
fi
rm -f "$dir/$name.actual"
exit 0
