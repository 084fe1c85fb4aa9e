#!/usr/bin/env bash
# Test set-up of the browser tests: installs puppeteer-core and axe-core from
# the committed lock file into DIR/node_modules with `npm ci` (no browser is
# downloaded; the tests use the system's Chromium). Skipped when DIR already
# holds exactly this lock file's packages.
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
dir="$1"
mkdir -p "$dir"
if [[ -d "$dir/node_modules" ]] && cmp -s "$src/package-lock.json" "$dir/node_modules/.halvenor-lock.json"; then
  echo "node modules up to date in $dir"
  exit 0
fi
cp "$src/package.json" "$src/package-lock.json" "$dir/"
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1
npm ci --no-audit --no-fund --prefix "$dir"
cp "$src/package-lock.json" "$dir/node_modules/.halvenor-lock.json"
