#!/usr/bin/env bash
# Lists the mutable data symbols that the core library exports (nm's B and
# D classes) outside the platform layer; there must be none: the program's
# state lives in records that their owners pass by reference. The constant
# name tables (kept in the read-only-after-relocation section, which nm
# also shows as D) are allowed by name.
# Usage: tools/check_state_symbols.sh path/to/libhalvenor_core.a
set -euo pipefail
lib=$1
allowed='^(name_table|civil_month_abbrev|weekday_abbrev)$'
# The library's members are named by their source file; these are the
# platform layer's.
platform='^(console|legend_file|data_folder|regular_file)\.cpp\.o$'
# AddressSanitizer's one-definition-rule markers (__odr_asan.*) are the
# instrumentation's, not the program's.
symbols=$(nm -A --defined-only "$lib" | awk 'NF >= 3 && $(NF-1) ~ /^[BD]$/ && $NF !~ /^__odr_asan/ {split($1, p, ":"); print p[2], $NF}')
found=$(echo "$symbols" | awk -v plat="$platform" -v ok="$allowed" 'NF == 2 && $1 !~ plat && $2 !~ ok {print $1 ": " $2}')
count=$(echo "$symbols" | grep -c . || true)
echo "exported data symbols of the library: $count (platform and constant tables included)"
if [[ -n $found ]]; then
  echo "mutable data symbols outside the platform layer:"
  echo "$found"
  exit 1
fi
echo "outside the platform layer: none"
