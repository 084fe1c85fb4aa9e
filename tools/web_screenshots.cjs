// Makes the screenshots of the README: month I of A.D. 34 and of A.D. 2026
// (sunset times for New York) as the HTML calendar shows them in headless
// Chromium. Run from the project root after the browser tests' set-up:
//   node tools/web_screenshots.cjs build/web/node_modules build/halvenor docs
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const [modules, binary, outDir] = process.argv.slice(2);
if (!modules || !binary || !outDir) {
  console.error('usage: node tools/web_screenshots.cjs NODE_MODULES HALVENOR_BINARY OUT_DIR');
  process.exit(2);
}
const puppeteer = require(path.resolve(modules, 'puppeteer-core'));

const SHOTS = [
  { file: 'html-chart-ad34-month1.png', args: ['--year', '34'], section: '#y34-m1' },
  {
    file: 'html-chart-2026-month1.png',
    args: ['--year', '2026', '--sunset', '-74.006,40.713', '--tz', 'America/New_York'],
    section: '#y2026-m1',
  },
];

(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'halvenor-shots-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
  try {
    for (const s of SHOTS) {
      const html = path.join(dir, 'page.html');
      fs.writeFileSync(html, execFileSync(binary, [...s.args, '--report', 'chart', '--format', 'html']));
      const page = await browser.newPage();
      await page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
      await page.goto('file://' + html);
      const el = await page.$(s.section);
      await el.screenshot({ path: path.join(outDir, s.file) });
      await page.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
})();
