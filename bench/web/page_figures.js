// The web page's figures in headless Chromium: the time from navigation to the first complete
// screen, beside a static page that shows the same title text (the floor), and the bytes the
// page loads, raw and gzipped. Usage: node page_figures.js WEB_SCREENS_TOOL SITE [RUNS]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { pathToFileURL } = require('url');
const { launch } = require(path.join(__dirname, '../../tests/web/browser'));

const [tool, site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 20);
const title = JSON.parse(execFileSync(tool, { encoding: 'utf8' })).title;

// The floor: the title screen's rows as a plain page, in the same grid of rows.
function staticPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'thymewise-floor-'));
  const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const rows = title.map((row) => `<div>${escape(row.padEnd(80))}</div>`).join('');
  const file = path.join(folder, 'index.html');
  fs.writeFileSync(file, '<!doctype html><html lang="en"><head><meta charset="utf-8">' +
    '<title>Thymewise Remedia</title><style>body{background:#000;color:#aaa}' +
    '#rows{font:16px/1 monospace;white-space:pre}</style></head><body>' +
    `<div id="rows">${rows}</div></body></html>`);
  return { url: pathToFileURL(file).href, remove: () => fs.rmSync(folder, { recursive: true }) };
}

// Before any script of the page: the time, from navigation, of the first frame painted after
// the rows show the title screen.
function watchForTitle(expected) {
  const shows = () => {
    const rows = Array.from(document.querySelectorAll('#rows > div'), (r) => r.textContent.replace(/ +$/, ''));
    return rows.length === expected.length && rows.every((row, i) => row === expected[i]);
  };
  const seen = () => requestAnimationFrame(() => { window.titlePainted = performance.now(); });
  const observer = new MutationObserver(() => {
    if (shows()) { observer.disconnect(); seen(); }
  });
  observer.observe(document, { childList: true, subtree: true, characterData: true });
  document.addEventListener('DOMContentLoaded', () => {
    if (shows()) { observer.disconnect(); seen(); }
  });
}

async function timeOnce(context, url) {
  const page = await context.newPage();
  await page.addInitScript(watchForTitle, title.concat(Array(25 - title.length).fill('')));
  await page.goto(url);
  const painted = await page.waitForFunction(() => window.titlePainted, null, { polling: 'raf' });
  const ms = await painted.jsonValue();
  await page.close();
  return ms;
}

// The page's main thread busy (ms) while it waits for a key for `seconds`, at the main menu
// and at the ailment list's number prompt, from Chromium's own task times.
async function waitingCost(context, url, seconds) {
  const page = await context.newPage();
  const devtools = await context.newCDPSession(page);
  await devtools.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await devtools.send('Performance.getMetrics');
    return metrics.find((metric) => metric.name === 'TaskDuration').value * 1000;
  };
  const rowsInclude = (text) => page.waitForFunction((wanted) =>
    Array.from(document.querySelectorAll('#rows > div'), (r) => r.textContent).join('\n').includes(wanted), text);
  const idle = async () => {
    const before = await busy();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    return (await busy()) - before;
  };
  await page.goto(url);
  await rowsInclude('Press Any Key To Continue');
  await page.keyboard.press('x');
  await page.keyboard.press('x');
  await rowsInclude('Press <A> for Ailments');
  const menu = await idle();
  await page.keyboard.press('a');
  await rowsInclude('What Is Your Ailment ?');
  const prompt = await idle();
  await page.close();
  return { menu, prompt };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
  const pageUrl = pathToFileURL(path.resolve(site, 'index.html')).href;
  const floor = staticPage();
  const browser = await launch();
  const times = { page: [], floor: [] };
  let waiting;
  try {
    await timeOnce(browser.context, pageUrl);  // the first load warms the browser's caches
    await timeOnce(browser.context, floor.url);
    for (let run = 0; run < runs; ++run) {
      // Taking turns, the first of each turn changing.
      const order = run % 2 ? ['floor', 'page'] : ['page', 'floor'];
      for (const which of order) times[which].push(await timeOnce(browser.context, which === 'page' ? pageUrl : floor.url));
    }
    waiting = await waitingCost(browser.context, pageUrl, 5);
  } finally {
    await browser.close();
    floor.remove();
  }
  const page = median(times.page);
  const bottom = median(times.floor);
  console.log('## The web page in headless Chromium');
  console.log();
  console.log(`Navigation to the first frame painted with the whole title screen, median of ${runs} runs, opened from disk:`);
  console.log();
  console.log('| page | median ms | fastest ms | slowest ms |');
  console.log('|---|---:|---:|---:|');
  const row = (name, values) => console.log(`| ${name} | ${median(values).toFixed(1)} | ${Math.min(...values).toFixed(1)} | ${Math.max(...values).toFixed(1)} |`);
  row('thymewise (index.html + thymewise.js)', times.page);
  row('static page of the title text (floor)', times.floor);
  console.log(`| above the floor | ${(page - bottom).toFixed(1)} | | |`);
  console.log();
  console.log('| file | bytes | gzip -9 bytes |');
  console.log('|---|---:|---:|');
  let raw = 0;
  let packed = 0;
  for (const name of fs.readdirSync(site).sort()) {
    const bytes = fs.readFileSync(path.join(site, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    console.log(`| ${name} | ${bytes.length} | ${gz} |`);
  }
  console.log(`| all the page loads | ${raw} | ${packed} |`);
  console.log();
  console.log('Main thread busy while waiting 5 s for a key (Chromium\'s TaskDuration):');
  console.log();
  console.log('| waiting at | busy ms |');
  console.log('|---|---:|');
  console.log(`| the main menu | ${waiting.menu.toFixed(1)} |`);
  console.log(`| the number prompt (cursor blinking) | ${waiting.prompt.toFixed(1)} |`);
  console.log();
  const verdict = (ok) => (ok ? 'PASS' : 'FAIL');
  console.log(`Above the floor: ${(page - bottom).toFixed(1)} ms (goal: at most 100) ${verdict(page - bottom <= 100)}`);
  console.log(`Gzipped: ${(packed / 1024).toFixed(1)} KB (goal: at most 400 KB) ${verdict(packed <= 400 * 1024)}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
