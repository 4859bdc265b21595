// The system's Chromium, headless, with a fresh profile and no way to reach another machine:
// every host name fails to resolve but this machine's own address.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

// The chromium found on PATH, unless CHROMIUM names another.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// Chromium's flags: nothing of its own fetched, and no host but this machine reached.
function chromiumFlags() {
  const flags = [
    '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  ];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

// The context's options beside the window's size: a phone is {hasTouch, isMobile, ...}.
async function launch(viewport = { width: 1024, height: 640 }, options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'thymewise-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: chromiumFlags(), viewport, ...options,
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// The grid's 25 rows as the page shows them, trailing blanks removed.
function pageRows() {
  return Array.from(document.querySelectorAll('#rows > div'), (row) => row.textContent.replace(/ +$/, ''));
}

function padded(rows) {
  const all = rows.slice(0, 25);
  while (all.length < 25) all.push('');
  return all;
}

// Every row that differs, with both versions; empty when the screens are the same.
function rowDifferences(actual, expected) {
  const have = padded(actual);
  const want = padded(expected);
  const lines = [];
  for (let i = 0; i < 25; ++i) {
    if (have[i] !== want[i]) lines.push(`row ${i + 1}\n  actual:   [${have[i]}]\n  expected: [${want[i]}]`);
  }
  return lines.join('\n');
}

// Waits until the page shows the screen, every cell; throws with the rows that differ.
async function waitForScreen(page, expected, name, timeout = 15000) {
  const want = padded(expected);
  try {
    await page.waitForFunction((rows) => {
      const shown = Array.from(document.querySelectorAll('#rows > div'), (row) => row.textContent.replace(/ +$/, ''));
      return shown.length === rows.length && shown.every((row, i) => row === rows[i]);
    }, want, { timeout, polling: 'raf' });
  } catch (error) {
    const actual = await page.evaluate(pageRows);
    throw new Error(`the page does not show the ${name} screen:\n${rowDifferences(actual, want)}`);
  }
}

// Waits until the page has rung the bell `count` times in all.
const waitForBells = (page, count) =>
  page.waitForFunction((n) => Number(document.getElementById('screen').dataset.bells) === n, count);

const contentTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png',
};

// The site's folder served by a plain static web server on this machine, on a port of its
// choosing, under a folder of the server (`under`, such as '/herbs/'); url is the site's
// address. replace(name, bytes) serves other bytes for a file, as a site half updated would;
// silence() makes it take every request and answer none, as a network that connects but
// never answers. close() ends it, and every connection open. With gzip, files go gzipped to
// a browser that takes them so, as a static host sends them.
function serve(folder, under, { gzip = false } = {}) {
  const replaced = new Map();
  let silent = false;
  const server = http.createServer((request, response) => {
    if (silent) return;
    const local = decodeURIComponent(request.url.split('?')[0]);
    if (!local.startsWith(under)) { response.writeHead(404); response.end(); return; }
    let name = path.join(folder, path.normalize(`/${local.slice(under.length)}`));
    if (local.endsWith('/')) name = path.join(name, 'index.html');
    const answer = (error, bytes) => {
      if (error) { response.writeHead(404); response.end(); return; }
      const headers = { 'Content-Type': contentTypes[path.extname(name)] || 'application/octet-stream' };
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        headers['Content-Encoding'] = 'gzip';
        bytes = zlib.gzipSync(bytes, { level: 9 });
      }
      response.writeHead(200, headers);
      response.end(bytes);
    };
    if (replaced.has(path.basename(name))) answer(null, replaced.get(path.basename(name)));
    else fs.readFile(name, answer);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}${under}`,
    replace: (name, bytes) => replaced.set(name, bytes),
    silence: () => { silent = true; },
    close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); }),
  })));
}

// Pasting as the browser does after Ctrl-V: its clipboard is not open to a headless test, so
// the paste event is made here with the text.
async function paste(page, text) {
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
}

// A paste of `size` characters for the ailment list: answers off the list (refused), and
// now and then the number of a remedy page and the line break that ends its pause; the line
// breaks in front are empty answers, refused too; the list's exit number last, back to the
// menu.
function longPaste(size, ailment) {
  const refused = ['99\n', '0\n', '71\n', '6.5\n'];
  const visit = `${ailment}\n\n`;
  const end = '70\n';
  const parts = [];
  let length = end.length;
  for (let i = 0; ; ++i) {
    const part = i % 1024 === 1023 ? visit : refused[i % refused.length];
    if (length + part.length > size) break;
    parts.push(part);
    length += part.length;
  }
  return '\n'.repeat(size - length) + parts.join('') + end;
}

// Before any script of the page: the layout shifts it makes, summed as Lighthouse sums them
// (those not after an input), in window.shifts.
function recordShifts() {
  window.shifts = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.shifts += entry.value;
  }).observe({ type: 'layout-shift', buffered: true });
}

// The shifts recordShifts has summed, once two more frames are painted.
async function layoutShifts(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page.evaluate(() => window.shifts);
}

// Where on the page the middle of a cell of the grid is (1-based row and column).
async function cellPoint(page, row, column) {
  const box = await page.locator('#rows').boundingBox();
  return { x: box.x + (column - 0.5) * box.width / 80, y: box.y + (row - 0.5) * box.height / 25 };
}

// The cell where a list's item for a number begins, from the screen's rows.
function itemCell(rows, number) {
  for (let row = 0; row < rows.length; ++row) {
    const found = new RegExp(`(^|\\s)${number}\\.`).exec(rows[row]);
    if (found) return { row: row + 1, column: found.index + found[1].length + 1 };
  }
  throw new Error(`no item ${number} on the screen`);
}

// A search typed into the page's field by the keyboard and sent with Enter.
async function search(page, query) {
  await page.fill('#query', '');
  await page.focus('#query');
  await page.keyboard.type(query);
  await page.keyboard.press('Enter');
}

// The program's notes beside the grid, a line each.
const notesShown = (page) => page.evaluate(() => Array.from(document.querySelectorAll('#notes p'), (note) => note.textContent));

// The on-screen keys the page shows now, by their labels, in order.
const keysShown = (page) => page.evaluate(() => Array.from(document.querySelectorAll('#keys button'))
  .filter((button) => button.checkVisibility({ visibilityProperty: true }))
  .map((button) => button.dataset.label));

// Every rule axe-core has, of every tag, run on the page as it stands: the violations, one
// line each with the elements they are on, empty when there are none. axe comes in as the
// test's own script, which the page's content security policy does not govern.
async function axeViolations(page) {
  if (!(await page.evaluate(() => !!window.axe)))
    await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
  return page.evaluate(async () => {
    // A flash of the bell's, which passes, is let pass first.
    await Promise.all(document.getAnimations().filter((animation) =>
      animation.effect.getTiming().iterations !== Infinity).map((animation) => animation.finished));
    const rules = window.axe.getRules().map((rule) => rule.ruleId);
    const { violations } = await window.axe.run(document, { runOnly: { type: 'rule', values: rules } });
    const why = (node) => node.any.concat(node.all, node.none).map((check) => check.message).join('; ');
    return violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')}): ${why(v.nodes[0])}`);
  });
}

// The screens the other tests hold, from the tool that prints them.
function loadScreens(tool) {
  return JSON.parse(execFileSync(tool, { encoding: 'utf8' }));
}

async function step(name, action) {
  process.stdout.write(`  ${name} ... `);
  await action();
  process.stdout.write('ok\n');
}

// Runs a test's main, ending the process with its failure.
function run(main) {
  main().catch((error) => {
    console.error(`\nFAILED: ${error.message}`);
    process.exit(1);
  });
}

module.exports = {
  axeViolations, cellPoint, chromiumFlags, chromiumPath, itemCell, keysShown, launch, layoutShifts, loadScreens,
  longPaste, notesShown, pageRows, paste, recordShifts, rowDifferences, run, search, serve, step, waitForBells,
  waitForScreen,
};
