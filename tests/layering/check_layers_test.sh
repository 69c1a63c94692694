#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small trees planted in a temporary folder: a tree that keeps to
# the layers, then that tree with one file added per case. Prints what the check said for each
# case, so the same command shows a planted upward include failing.
#
#   tests/layering/check_layers_test.sh [path/to/check-layers.sh]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
check=${1:-$here/../../scripts/check-layers.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# put FILE LINE...: writes the lines into FILE under the current tree.
put() {
  local file=$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# A tree using allowed edges only: downwards, two layers down, the two sideways uses of
# preparations, Qt in src/qt and tools/nvt, same-folder includes and system headers. Only some
# subsystem folders exist, as while the tree is being laid out.
plant_base() {
  put src/sys/files.h '#pragma once' '#include <string>'
  put src/ui/form.h '#pragma once' '#include "sys/files.h"'
  put src/qt/widgets.h '#pragma once' '#include <QtWidgets/QWidget>' '#include "ui/form.h"'
  put src/qt/widgets.cpp '#include "qt/widgets.h"' '#include <QString>' '#include "sys/files.h"'
  put src/core/catalogue.h '#pragma once' '#include "ui/form.h"' '#include "sys/files.h"'
  put src/core/catalogue_data.cpp.in '#include "core/catalogue.h"' '// @TEXTS@'
  put src/catalogues/findings.h '#pragma once' '#include "core/catalogue.h"'
  put src/records/client_card.h '#pragma once' '#include "sys/files.h"' '#include "core/catalogue.h"'
  put src/preparations/list_fills.h '#pragma once' '#include "catalogues/findings.h"'
  put src/views/graph.cpp '#include "preparations/list_fills.h"' '#include "records/client_card.h"'
  put src/settings/own_preparations.cpp '#include "preparations/list_fills.h"'
  put src/clients/client_editor.cpp '#include "clients/client_editor.h"' '#include "ui/form.h"'
  put src/clients/client_editor.h '#pragma once' '#include "records/client_card.h"'
  put src/app/main_window/main_window.h '#pragma once' '#include "clients/client_editor.h"'
  put src/app/program.cpp '#include "app/main_window/main_window.h"' '#include "views/graph.h"' \
    '#include "core/catalogue.h"' '#include "sys/files.h"'
  put tools/nvt/main.cpp '#include <QApplication>' '#include "qt/widgets.h"' '#include "app/program.h"'
  put tools/nvt-script/driver.cpp '#include "driver.h"' '#include "app/program.h"' '#include "ui/form.h"'
}

# Each case plants one more file (or several, each with the same lines) whose third line is the
# include; the check must pass, or fail with exit 1 and print the given line.
# Columns: name | planted files | third line | pass/fail | what the check prints
cases='
tree that keeps to the layers   | -                                 | -                                        | pass |
own header, same folder         | src/core/text.cpp                 | #include "text.h"                        | pass |
own header, folder path         | src/core/text.cpp                 | #include "core/catalogue.h"              | pass |
three layers down               | src/app/export.cpp                | #include "sys/files.h"                   | pass |
views use preparations          | src/views/overview.cpp            | #include "preparations/list_fills.h"     | pass |
settings use preparations       | src/settings/window.cpp           | #include "preparations/list_fills.h"     | pass |
commented-out include           | src/core/text.cpp                 | // #include "app/program.h"              | pass |
system header                   | src/core/text.cpp                 | #include <app/program.h>                 | pass |
upward include                  | src/core/x.cpp                    | #include "app/main_window/main_window.h" | fail | src/core/x.cpp:3: folder core may not include app/main_window/main_window.h
upward, from a template file    | src/core/data.cpp.in              | #include "records/client_card.h"         | fail | src/core/data.cpp.in:3: folder core may not include records/client_card.h
upward, indented with spaces    | src/sys/paths.cpp                 |   #  include "ui/form.h"                 | fail | src/sys/paths.cpp:3: folder sys may not include ui/form.h
sideways between subsystems     | src/clients/x.cpp                 | #include "views/graph.h"                 | fail | src/clients/x.cpp:3: folder clients may not include views/graph.h
preparations use views          | src/preparations/x.cpp            | #include "views/graph.h"                 | fail | src/preparations/x.cpp:3: folder preparations may not include views/graph.h
records use catalogues          | src/records/x.cpp                 | #include "catalogues/findings.h"         | fail | src/records/x.cpp:3: folder records may not include catalogues/findings.h
catalogues use records          | src/catalogues/x.cpp              | #include "records/client_card.h"         | fail | src/catalogues/x.cpp:3: folder catalogues may not include records/client_card.h
a subsystem that does not exist | src/core/x.cpp                    | #include "output/protocol.h"             | fail | src/core/x.cpp:3: folder core may not include output/protocol.h
app uses the Qt binding         | src/app/x.cpp                     | #include "qt/widgets.h"                  | fail | src/app/x.cpp:3: folder app may not include qt/widgets.h
Qt header in core               | src/core/x.cpp                    | #include <QString>                       | fail | src/core/x.cpp:3: folder core may not include Qt header <QString>
Qt module header in app         | src/app/main_window/x.cpp         | #include <QtWidgets/QWidget>             | fail | src/app/main_window/x.cpp:3: folder app may not include Qt header <QtWidgets/QWidget>
Qt header in the headless tool  | tools/nvt-script/x.cpp            | #include <QCoreApplication>              | fail | tools/nvt-script/x.cpp:3: folder tools may not include Qt header <QCoreApplication>
include of an unknown folder    | src/core/x.cpp src/newlib/thing.h | #include "newlib/thing.h"                | fail | src/core/x.cpp:3: folder core may not include newlib/thing.h (src/newlib is not in the layer table)
file in an unknown folder       | src/newlib/thing.h                | #include "sys/files.h"                   | fail | src/newlib/thing.h:1: folder newlib is not in the layer table of scripts/check-layers.sh
'

trim() {
  local s=$1
  s=${s#"${s%%[![:space:]]*}"}
  echo "${s%"${s##*[![:space:]]}"}"
}

mkdir "$work/base"
(cd "$work/base" && plant_base)

failed=0
n=0
while IFS='|' read -r name file line expect message; do
  name=$(trim "$name")
  [[ -n $name ]] || continue
  file=$(trim "$file")
  expect=$(trim "$expect")
  message=$(trim "$message")
  n=$((n + 1))
  tree=$work/$n
  cp -R "$work/base" "$tree"
  # The include line keeps its own leading spaces; only the column padding after it goes.
  line=${line# }
  line=${line%"${line##*[![:space:]]}"}
  if [[ $file != - ]]; then
    for f in $file; do (cd "$tree" && put "$f" "// planted" "" "$line"); done
  fi

  status=0
  out=$(bash "$check" "$tree" 2>&1) || status=$?
  verdict=ok
  case $expect in
    pass) ((status == 0)) || verdict="FAILED (expected to pass, exit $status)" ;;
    fail)
      if ((status != 1)); then
        verdict="FAILED (expected exit 1, got $status)"
      elif ! grep -qxF -- "$message" <<<"$out"; then
        verdict="FAILED (expected the line: $message)"
      fi
      ;;
  esac
  printf '%-6s %s\n' "${verdict%% *}" "$name"
  if [[ $verdict != ok || $expect == fail ]]; then
    while IFS= read -r said; do echo "         $said"; done <<<"$out"
  fi
  if [[ $verdict != ok ]]; then
    echo "       $verdict"
    failed=$((failed + 1))
  fi
done <<<"$cases"

if ((failed)); then
  echo "$failed of $n cases failed"
  exit 1
fi
echo "all $n cases as expected"
