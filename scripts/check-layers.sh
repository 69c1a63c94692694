#!/usr/bin/env bash
# Checks that each library under src/ includes only its own headers and those of the libraries
# below it, and that Qt headers stay in the Qt front end.
#
#   scripts/check-layers.sh [ROOT]      ROOT: the source tree (default: this repository)
#
# Prints every offending include as "file:line: folder X may not include Y" and exits 1, or
# prints one summary line and exits 0. Exit 2: ROOT has no src/, or the table below names a
# folder that has no line of its own.

# Each line: a folder and the folders it builds on directly. Everything those build on is
# allowed too, so a line names only the next layer down. "*" allows every folder of the table.
# A folder that does not exist yet is simply skipped; a folder under src/ missing here is an
# error, so a new library has to be given its place. "tools" is the folder tools/ beside src/.
LAYERS='
sys
ui            sys
qt            ui
core          ui
catalogues    core
records       core
clients       catalogues records
detection     catalogues records
views         catalogues records preparations
preparations  catalogues records
output        catalogues records
settings      catalogues records preparations
app           clients detection views preparations output settings
tools         *
'

# The only places that may include Qt headers (<QString>, <QtWidgets/QWidget>).
QT_PLACES='src/qt tools/nvt tools/nvt-install tools/nvt-standin'

set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if [[ ! -d $root/src ]]; then
  echo "check-layers: $root has no src/ folder" >&2
  exit 2
fi

declare -A direct=()
declare -a folders=()
while read -r folder deps; do
  [[ -n $folder ]] || continue
  folders+=("$folder")
  direct[$folder]=$deps
done <<<"$LAYERS"

# allowed[X] = " X a b c ": X itself and every folder reachable downwards from it.
declare -A allowed=()
for folder in "${folders[@]}"; do
  if [[ ${direct[$folder]} == '*' ]]; then
    allowed[$folder]=" ${folders[*]} "
    continue
  fi
  reach=" $folder "
  read -ra todo <<<"${direct[$folder]}"
  while ((${#todo[@]})); do
    next=${todo[0]}
    todo=("${todo[@]:1}")
    if [[ ! -v direct[$next] ]]; then
      echo "check-layers: the layer table lets $folder build on $next, which has no line" >&2
      exit 2
    fi
    [[ $reach == *" $next "* ]] && continue
    reach+="$next "
    read -ra more <<<"${direct[$next]}"
    todo+=("${more[@]}")
  done
  allowed[$folder]=$reach
done

in_table() { [[ -v direct[$1] ]]; }

# Sets library to the library of file $1: its first folder under src/, or "tools"; empty for a
# file lying directly in src/.
library_of() {
  case $1 in
    src/*/*) library=${1#src/} library=${library%%/*} ;;
    tools/*) library=tools ;;
    *) library='' ;;
  esac
}

may_use_qt() {
  local place
  for place in $QT_PLACES; do
    [[ $1 == "$place"/* ]] && return 0
  done
  return 1
}

cd "$root"
files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(
  { find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.cpp.in' \) -print0
    if [[ -d tools ]]; then find tools -type f -print0; fi; } | sort -z)

errors=0
includes=0
report() {
  echo "$1"
  errors=$((errors + 1))
}

declare -A unplaced=()
for file in "${files[@]}"; do
  library_of "$file"
  if [[ -z $library ]]; then
    report "$file:1: lies outside the library folders of src/"
  elif ! in_table "$library" && [[ ! -v unplaced[$library] ]]; then
    unplaced[$library]=1
    report "$file:1: folder $library is not in the layer table of scripts/check-layers.sh"
  fi
done

# Lines "#include ..." only, so a commented-out include is none; -I skips binary files.
while IFS=: read -r file line text; do
  library_of "$file"
  in_table "$library" || continue
  if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
    header=${BASH_REMATCH[1]}
    includes=$((includes + 1))
    [[ $header == */* ]] || continue  # beside the including file, in its own folder
    to=${header%%/*}
    if in_table "$to"; then
      [[ ${allowed[$library]} == *" $to "* ]] ||
        report "$file:$line: folder $library may not include $header"
    elif [[ -d src/$to ]]; then
      report "$file:$line: folder $library may not include $header (src/$to is not in the layer table)"
    fi
  elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z0-9_]*(/[^\>]*)?)\> ]]; then
    includes=$((includes + 1))
    may_use_qt "$file" ||
      report "$file:$line: folder $library may not include Qt header <${BASH_REMATCH[1]}>"
  fi
done < <(if ((${#files[@]})); then grep -HnIE '^[[:space:]]*#[[:space:]]*include' -- "${files[@]}"; fi)

if ((errors)); then
  echo "check-layers: $errors include(s) break the layers" >&2
  exit 1
fi
echo "check-layers: OK, $includes includes in ${#files[@]} files keep to the layers"
