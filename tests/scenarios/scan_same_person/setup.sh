#!/usr/bin/env bash
. "$(dirname "$0")/../fixtures.sh"
. "$(dirname "$0")/../scan_fixtures.sh"
client 'Novak' 'Jan' '12.03.1975' 197503121
results 197503121
person_record 'Jan' 'Novák' '\xab\xaa\xaa\xaa\x0a\xa4\xe6\x40' 12 3 1975
