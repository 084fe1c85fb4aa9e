#!/usr/bin/env bash
# The Debian package: build it with CPack's DEB generator from this build
# tree into a temporary folder, check its control fields and its file list,
# run lintian on it (no error allowed), and run the program unpacked from it.
# Prints the package's size, its file list and lintian's output.
#   debian_package_test.sh CPACK BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
cpack_cmd=$1 build=$2 source=$3 version=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/halvenor-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

(cd "$build" && "$cpack_cmd" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAILED: cpack -G DEB"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/out/halvenor_${version}_${arch}.deb
[[ -f $deb ]] || { cat "$work/cpack.log"; ls "$work/out"; echo "FAILED: no $(basename "$deb")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == halvenor ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the project's is $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
# Computed from the program's libraries: at least the C library.
grep -q '\blibc6 (>= ' <<<"$(field Depends)" || fail "Depends lacks the computed libc6: '$(field Depends)'"
# The zone module's libraries, computed from it: the date library and the
# C++ runtime (the program itself carries its own).
grep -q '\blibdate-tz3 ' <<<"$(field Depends)" || fail "Depends lacks the zone module's libdate-tz3: '$(field Depends)'"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
description=$(field Description)
(($(wc -l <<<"$description") >= 3)) || fail "the Description has no long text: '$description'"

# The file list: exactly the program, its data, the manual page, the
# completion and the documents.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $NF}' <<<"$listing" | sed 's|^\./||' | sort)
expected=(usr/bin/halvenor usr/lib/halvenor/halvenor-zones.so usr/share/halvenor/legend.txt usr/share/man/man1/halvenor.1.gz
  usr/share/bash-completion/completions/halvenor usr/share/lintian/overrides/halvenor
  usr/share/doc/halvenor/README.md
  usr/share/doc/halvenor/copyright usr/share/doc/halvenor/changelog.gz)
if [[ -d $source/data ]]; then
  while IFS= read -r f; do expected+=("usr/share/halvenor/${f#"$source"/data/}"); done \
    < <(find "$source/data" -type f | sort)
fi
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $files == "$wanted" ]] || fail "the package's files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$files") || true)"
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/halvenor$' <<<"$listing" \
  || fail "usr/bin/halvenor is not an executable owned by root"

# lintian: the tags of every severity are shown; an error fails the test.
lintian_status=0
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.out" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.out" >"$work/lintian.tags" || true
if grep -q '^E: ' "$work/lintian.tags" || ((lintian_status != 0)); then
  fail "lintian reports errors (status $lintian_status)"
fi

# The program unpacked from the package finds its installed help file.
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/elsewhere"
out=$(cd "$work/elsewhere" && printf '1\n\n11\n' | "$work/root/usr/bin/halvenor" 2>&1) \
  || fail "the packaged program ended with status $?"
grep -q "SETUP AND CONFIGURATION NOTES" <<<"$out" || fail "the packaged program did not show its help file"
"$work/root/usr/bin/halvenor" --year 2026 --sunset 35.2,31.8 --tz Asia/Jerusalem --format csv 2>&1 | grep -q '+02:00' \
  || fail "the packaged program did not find its zone module"
"$work/root/usr/bin/halvenor" --version | grep -qx "Halvenor $version" \
  || fail "the packaged program's --version is not Halvenor $version"

echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(field Installed-Size) KiB"
echo "Depends: $(field Depends)"
echo "files:"
awk '{print "  " $1, $3, $NF}' <<<"$listing"
echo "lintian (status $lintian_status):"
if [[ -s $work/lintian.tags ]]; then sed 's/^/  /' "$work/lintian.tags"; else echo "  (no tags)"; fi
if ((failures)); then
  echo "debian package: $failures check(s) failed"
  exit 1
fi
echo "debian package: all checks passed"
