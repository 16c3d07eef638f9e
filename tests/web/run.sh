#!/usr/bin/env bash
# The browser tests: the page in build-web/ (made by ./web --build-only) played in the
# distribution's chromium, headless, driven by puppeteer-core; the desktop game (build/varzeon)
# runs beside it for comparison. Installs chromium and the npm packages when missing.
set -euo pipefail
cd "$(dirname "$0")"
source ../../tools/setup.sh
[ -f ../../build-web/index.html ] || { echo "web tests: no build-web/index.html (run ./web --build-only)" >&2; exit 1; }
[ -x ../../build/varzeon ] || { echo "web tests: no build/varzeon to compare with (run ./test)" >&2; exit 1; }
command -v npm > /dev/null || vz_install npm
vz_install chromium
# puppeteer-core brings no browser of its own: it drives the installed chromium.
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-concurrency=1 game.test.js options.test.js devices.test.js
