#!/usr/bin/env bash
# The whole set of files the export wrote: the client's folder under the export folder, the
# hand-off files, the summary's working copy; the edited list is consumed.
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../export_fixtures.sh"
export_files C/Export
for f in AdresaAktFQ.txt AdresaAktFQT.txt SUMAsumNelvo.txt; do export_files "C/WooFqDaz9/$f"; done
ls C/WooFqDaz9/qFqEdit.dat 2>&1 | sed 's/.*No such file.*/qFqEdit.dat consumed/'
echo "temporary files: $(find . -name '*nvt-tmp*' | wc -l)"
