// The system's Chromium, headless, with a fresh profile and no way to reach another machine:
// every host name fails to resolve but this machine's own address.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';

// The context's options beside the window's size: a phone is {hasTouch, isMobile, ...}.
async function launch(viewport = { width: 1024, height: 640 }, options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'thymewise-chromium-'));
  const args = [
    '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args, viewport, ...options,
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

const contentTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png',
};

// The site's folder served by a plain static web server on this machine, on a port of its
// choosing, under a folder of the server (`under`, such as '/herbs/'); url is the site's
// address. close() ends it, and every connection open.
function serve(folder, under) {
  const server = http.createServer((request, response) => {
    const local = decodeURIComponent(request.url.split('?')[0]);
    if (!local.startsWith(under)) { response.writeHead(404); response.end(); return; }
    let name = path.join(folder, path.normalize(`/${local.slice(under.length)}`));
    if (local.endsWith('/')) name = path.join(name, 'index.html');
    fs.readFile(name, (error, bytes) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': contentTypes[path.extname(name)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}${under}`,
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
  launch, loadScreens, longPaste, pageRows, paste, rowDifferences, run, serve, step, waitForScreen,
};
