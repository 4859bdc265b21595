// The web page's figures in headless Chromium: the time from navigation to the first complete
// screen, beside a static page that shows the same title text (the floor), also with the CPU
// slowed four times as a phone's is; the bytes of the site, raw and gzipped; the main
// thread's time while it waits; a 1 MB paste's time and the longest time between frames
// painted while it is taken; the cost of a remedy page.
// Usage: node page_figures.js WEB_SCREENS_TOOL SITE [RUNS]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { pathToFileURL } = require('url');
const { launch, longPaste, paste, waitForScreen } = require(path.join(__dirname, '../../tests/web/browser'));

const [tool, site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 20);
const screens = JSON.parse(execFileSync(tool, { encoding: 'utf8' }));
const title = screens.title;
const slowdown = 4;  // Chromium's CPU throttling, as a phone's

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

async function timeOnce(context, url, rate = 1) {
  const page = await context.newPage();
  if (rate > 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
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

// A paste at the ailment list that ends in its exit number: the seconds until the menu shows,
// and the times between the frames the page painted while it was taken.
async function pasteCost(context, url, text) {
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.painted = [];
    const frame = (time) => { window.painted.push(time); requestAnimationFrame(frame); };
    requestAnimationFrame(frame);
    document.addEventListener('paste', () => { window.pasted = performance.now(); });
  });
  await page.goto(url);
  await waitForScreen(page, title, 'title');
  await page.keyboard.press('x');
  await page.keyboard.press('x');
  await waitForScreen(page, screens.menu, 'menu');
  await page.keyboard.press('a');
  await waitForScreen(page, screens.ailmentList, 'ailment list');
  // From the paste event: the browser's own delivery of the text comes before it.
  await paste(page, text);
  const start = await page.evaluate(() => window.pasted);
  await waitForScreen(page, screens.menu, 'menu', 300000);
  const end = await page.evaluate(() => performance.now());
  const frames = [start].concat((await page.evaluate(() => window.painted)).filter((time) => time >= start && time <= end));
  const gaps = frames.slice(1).map((time, i) => time - frames[i]);
  await page.close();
  return {
    seconds: (end - start) / 1000, frames: gaps.length, gap: Math.max(...gaps), median: median(gaps),
    long: gaps.filter((gap) => gap > 100).length,
  };
}

// Every remedy page in turn, each left by a line break, `rounds` times over.
function remedyPages(rounds) {
  const numbers = Array.from({ length: screens.ailmentExitNumber - 1 }, (_, i) => `${i + 1}\n\n`);
  return { text: numbers.join('').repeat(rounds) + `${screens.ailmentExitNumber}\n`, pages: numbers.length * rounds };
}

// Each page timed `runs` times, taking turns, the first of each turn changing, after one of
// each to warm the browser's caches.
async function timeRuns(context, urls, rate) {
  const times = { page: [], floor: [] };
  await timeOnce(context, urls.page, rate);
  await timeOnce(context, urls.floor, rate);
  for (let run = 0; run < runs; ++run) {
    const order = run % 2 ? ['floor', 'page'] : ['page', 'floor'];
    for (const which of order) times[which].push(await timeOnce(context, urls[which], rate));
  }
  return times;
}

function timeTable(times, label) {
  console.log(`Navigation to the first frame painted with the whole title screen, median of ${runs} runs, opened from disk${label}:`);
  console.log();
  console.log('| page | median ms | fastest ms | slowest ms |');
  console.log('|---|---:|---:|---:|');
  const row = (name, values) => console.log(`| ${name} | ${median(values).toFixed(1)} | ${Math.min(...values).toFixed(1)} | ${Math.max(...values).toFixed(1)} |`);
  row('thymewise (index.html + thymewise.js)', times.page);
  row('static page of the title text (floor)', times.floor);
  const above = median(times.page) - median(times.floor);
  console.log(`| above the floor | ${above.toFixed(1)} | | |`);
  console.log();
  return above;
}

async function main() {
  const urls = { page: pathToFileURL(path.resolve(site, 'index.html')).href };
  const floor = staticPage();
  urls.floor = floor.url;
  const browser = await launch();
  let times;
  let slowed;
  let waiting;
  let pasted;
  let remedies;
  try {
    times = await timeRuns(browser.context, urls, 1);
    slowed = await timeRuns(browser.context, urls, slowdown);
    waiting = await waitingCost(browser.context, urls.page, 5);
    pasted = await pasteCost(browser.context, urls.page, longPaste(1 << 20, screens.ailmentNumber));
    remedies = remedyPages(50);
    remedies.cost = await pasteCost(browser.context, urls.page, remedies.text);
  } finally {
    await browser.close();
    floor.remove();
  }
  console.log('## The web page in headless Chromium');
  console.log();
  const above = timeTable(times, '');
  const aboveSlowed = timeTable(slowed, `, the CPU slowed ${slowdown} times`);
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
  console.log(`| the whole site | ${raw} | ${packed} |`);
  console.log();
  console.log('Main thread busy while waiting 5 s for a key (Chromium\'s TaskDuration):');
  console.log();
  console.log('| waiting at | busy ms |');
  console.log('|---|---:|');
  console.log(`| the main menu | ${waiting.menu.toFixed(1)} |`);
  console.log(`| the number prompt (cursor blinking) | ${waiting.prompt.toFixed(1)} |`);
  console.log();
  console.log('A paste of 1 MB at the ailment list (digits and line breaks, ending in its exit number):');
  console.log();
  console.log('| figure | value |');
  console.log('|---|---:|');
  console.log(`| seconds to the menu | ${pasted.seconds.toFixed(1)} |`);
  console.log(`| frames painted meanwhile | ${pasted.frames} |`);
  console.log(`| median ms between two frames | ${pasted.median.toFixed(0)} |`);
  console.log(`| longest ms between two frames | ${pasted.gap.toFixed(0)} |`);
  console.log(`| frames more than 100 ms after the one before | ${pasted.long} |`);
  console.log();
  const perPage = (remedies.cost.seconds * 1000) / remedies.pages;
  console.log(`Every remedy page in turn, pasted (${remedies.pages} pages): ` +
    `${perPage.toFixed(3)} ms a page, ${remedies.cost.gap.toFixed(0)} ms between frames at most`);
  console.log();
  const verdict = (ok) => (ok ? 'PASS' : 'FAIL');
  console.log(`Above the floor: ${above.toFixed(1)} ms (goal: at most 100) ${verdict(above <= 100)}`);
  console.log(`Above the floor, the CPU slowed ${slowdown} times: ${aboveSlowed.toFixed(1)} ms`);
  console.log(`Gzipped: ${(packed / 1024).toFixed(1)} KB (goal: at most 128 KB) ${verdict(packed <= 128 * 1024)}`);
  console.log(`The paste: ${pasted.seconds.toFixed(1)} s (goal: at most 30) ${verdict(pasted.seconds <= 30)}; ` +
    `${pasted.gap.toFixed(0)} ms between frames at most (goal: at most 100) ${verdict(pasted.gap <= 100)}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
