// The HTML calendar printed: on A4 and on Letter (landscape, as the page
// asks) the PDF has one page per month plus the first page with the heading
// and the legend; laid out at the smaller of the two printable areas, no
// element's box runs over the edge of its printed page.
'use strict';

const t = require('./support.cjs');

// Printable areas at 96 CSS pixels to the inch, 10 mm margins.
const MM = 96 / 25.4;
const PAPERS = [
  { format: 'A4', width: (297 - 20) * MM, height: (210 - 20) * MM },
  { format: 'Letter', width: (279.4 - 20) * MM, height: (215.9 - 20) * MM },
];
const AREA = {
  width: Math.floor(Math.min(...PAPERS.map((p) => p.width))),
  height: Math.floor(Math.min(...PAPERS.map((p) => p.height))),
};

// Pages of a PDF as Chromium writes it: one "/Type /Page" object per page.
function pdfPageCount(pdf) {
  return (Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) || []).length;
}

// In print layout: for each printed page's block (the first page's cover and
// year heading together, then every month), its height, and the elements
// whose box leaves the block's page area.
function measure(area) {
  const blocks = [];
  const cover = document.querySelector('.cover');
  const firstYear = document.querySelector('section.year.first');
  blocks.push({ name: 'first page', els: [cover, firstYear] });
  for (const s of document.querySelectorAll('section.month, section.year:not(.first)')) blocks.push({ name: s.id, els: [s] });
  return blocks.map((b) => {
    const top = Math.min(...b.els.map((e) => e.getBoundingClientRect().top));
    const bottom = Math.max(...b.els.map((e) => e.getBoundingClientRect().bottom));
    const over = [];
    for (const root of b.els) {
      for (const e of [root, ...root.querySelectorAll('*')]) {
        const r = e.getBoundingClientRect();
        if (r.width === 0 && r.height === 0) continue;
        if (r.left < -0.5 || r.right > area.width + 0.5 || r.top < top - 0.5 || r.bottom > top + area.height + 0.5 ||
            // content clipped inside a box (visually hidden texts are clipped on purpose)
            !e.classList.contains('vh') && e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== 'visible') {
          over.push(`${e.tagName.toLowerCase()}.${e.className} [${Math.round(r.left)},${Math.round(r.top - top)} ${Math.round(r.width)}x${Math.round(r.height)}]`);
        }
      }
    }
    return { name: b.name, height: bottom - top, over: over.slice(0, 3), overCount: over.length };
  });
}

t.main(async () => {
  const browser = await t.launch();
  try {
    for (const c of t.CASES) {
      const url = t.writePage(c);
      const { page, problems } = await t.openPage(browser, url);
      const months = await page.evaluate(() => document.querySelectorAll('section.month').length);
      const years = await page.evaluate(() => document.querySelectorAll('section.year').length);
      t.check(months >= 12 && years === 1, `${c.name}: ${months} months, ${years} year`);
      for (const p of PAPERS) {
        const pdf = await page.pdf({ format: p.format, landscape: true, printBackground: true });
        t.equal(pdfPageCount(pdf), months + years, `${c.name}: pages printed on ${p.format}`);
      }
      await page.emulateMediaType('print');
      await page.setViewport({ width: AREA.width, height: AREA.height });
      for (const b of await page.evaluate(measure, AREA)) {
        t.check(b.height <= AREA.height, `${c.name}, ${b.name}: ${Math.round(b.height)} pixels high, the page holds ${AREA.height}`);
        t.equal(b.over, [], `${c.name}, ${b.name}: elements outside the page (${b.overCount})`);
      }
      t.equal(problems, [], `${c.name}: console errors and requests`);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
