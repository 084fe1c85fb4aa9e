#!/usr/bin/env bash
# The installed program: install this build tree into a temporary DESTDIR,
# then run the installed program from another directory. Its help screens
# must come from the installed legend.txt (and a legend.txt in the current
# directory must still win), the shipped data must be installed, the manual
# page must render without a warning and the completion must load.
#   staged_install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake_cmd=$1 build=$2 source=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/halvenor-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/stage prefix=/opt/halvenor-test
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

DESTDIR=$stage "$cmake_cmd" --install "$build" --prefix "$prefix" >"$work/install.log"
root=$stage$prefix
program=$root/bin/halvenor
[[ -x $program ]] || { cat "$work/install.log"; fail "no installed program at bin/halvenor"; exit 1; }

expected=(bin/halvenor lib/halvenor/halvenor-zones.so share/halvenor/legend.txt share/man/man1/halvenor.1.gz
  share/bash-completion/completions/halvenor share/lintian/overrides/halvenor
  share/doc/halvenor/README.md
  share/doc/halvenor/copyright share/doc/halvenor/changelog.gz)
# The shipped data, as laid out under data/ in the source tree.
if [[ -d $source/data ]]; then
  while IFS= read -r f; do expected+=("share/halvenor/${f#"$source"/data/}"); done \
    < <(find "$source/data" -type f | sort)
fi
for f in "${expected[@]}"; do [[ -f $root/$f ]] || fail "not installed: $f"; done
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $installed == "$wanted" ]] || fail "installed files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$installed") || true)"

# Mark the installed help file, so that the screen shows which file was read.
sed -i 's/SETUP AND CONFIGURATION NOTES/INSTALLED SETUP AND CONFIGURATION NOTES/' \
  "$root/share/halvenor/legend.txt"
elsewhere=$work/elsewhere
mkdir "$elsewhere"
# Menu choice 1 (the setup notes, one page), a key for the pause, 11 to leave.
out=$(cd "$elsewhere" && printf '1\n\n11\n' | "$program" 2>&1) || fail "the installed program ended with status $?"
grep -q "INSTALLED SETUP AND CONFIGURATION NOTES" <<<"$out" \
  || fail "the help screen did not come from the installed legend.txt:
$(grep -m3 -i -e "legend" -e "SETUP" <<<"$out" || true)"
grep -q "Failed to opend" <<<"$out" && fail "the installed program found no legend.txt"

# A legend.txt in the current directory still comes first.
sed 's/INSTALLED SETUP AND CONFIGURATION NOTES/LOCAL SETUP AND CONFIGURATION NOTES/' \
  "$root/share/halvenor/legend.txt" >"$elsewhere/legend.txt"
out=$(cd "$elsewhere" && printf '1\n\n11\n' | "$program" 2>&1) || fail "the installed program ended with status $?"
grep -q "LOCAL SETUP AND CONFIGURATION NOTES" <<<"$out" \
  || fail "a legend.txt in the current directory did not win over the installed one"
rm "$elsewhere/legend.txt"

# The installed program finds its zone module: a zone gives local times.
zoned=$(cd "$elsewhere" && "$program" --year 2026 --sunset 35.2,31.8 --tz Asia/Jerusalem --format csv 2>&1) \
  || fail "the installed program refused a zone: $(head -c 300 <<<"$zoned")"
grep -q '+02:00' <<<"$zoned" || fail "the installed program gave no Jerusalem clock: $(head -c 300 <<<"$zoned")"

# The catalogues shipped under data/sightings are found by their names.
if "$program" --help | grep -q -- "--sightings"; then
  catalogue=$(cd "$root/share/halvenor/sightings" 2>/dev/null && ls -- *.csv 2>/dev/null | head -n 1 || true)
  if [[ -z $catalogue ]]; then
    fail "the program has --sightings but no catalogue is installed in share/halvenor/sightings"
  elif ! (cd "$elsewhere" && "$program" --sightings "$catalogue" >"$work/sightings.out" 2>"$work/sightings.err"); then
    fail "--sightings $catalogue did not find the installed catalogue: $(head -c 300 "$work/sightings.err")"
  fi
else
  echo "note: this program has no --sightings option; the catalogue lookup is not exercised"
fi

# The manual page renders without a warning.
page=$root/share/man/man1/halvenor.1.gz
warnings=$(zcat "$page" | groff -ww -z -man 2>&1) || fail "groff failed on the manual page"
[[ -z $warnings ]] || fail "groff warns on the manual page: $warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err") \
  || fail "man -l failed: $(cat "$work/man.err")"
[[ ! -s $work/man.err ]] || fail "man -l warns: $(cat "$work/man.err")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -q "^$heading\$" <<<"$rendered" || fail "the rendered manual page has no $heading"
done

# The installed completion loads and completes an option.
completed=$(bash -c 'source "$1" && COMP_WORDS=(halvenor --for) COMP_CWORD=1 && _halvenor && echo "${COMPREPLY[*]}"' \
  _ "$root/share/bash-completion/completions/halvenor") || fail "the installed completion does not load"
[[ $completed == "--format" ]] || fail "the installed completion offers '$completed' for --for"

if ((failures)); then
  echo "staged install: $failures check(s) failed"
  exit 1
fi
echo "staged install: $(wc -l <<<"$installed") files under $prefix, all checks passed"
