// The page in headless Chromium, opened from disk, walked with real key presses through the
// journeys the terminal tests walk; every screen is compared cell for cell with the screens
// the C++ tests hold. Usage: node journey.js WEB_SCREENS_TOOL PAGE
'use strict';
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, loadScreens, paste, run, serve, step, waitForScreen } = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const pageUrl = pathToFileURL(path.resolve(pageFile)).href;

const bells = (page) => page.evaluate(() => Number(document.getElementById('screen').dataset.bells || 0));
// Where the page's cursor stands (1-based) and its form: '' hidden, 'line' or 'block'.
const cursor = (page) => page.evaluate(() => {
  const element = document.getElementById('cursor');
  return [element.className, Number(element.style.getPropertyValue('--row')) + 1,
    Number(element.style.getPropertyValue('--column')) + 1].join(' ');
});
async function expectCursor(page, expected) {
  const shown = await cursor(page);
  if (shown !== expected) throw new Error(`the cursor is "${shown}", not "${expected}"`);
}
const ended = (page) => page.evaluate(() => document.body.classList.contains('ended'));

async function enter(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function journey(page) {
  await step('title screen', () => waitForScreen(page, screens.title, 'title'));
  await step('a click of the mouse on the grid is no key (it may be choosing text); the notice after any key', async () => {
    await page.click('#screen');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.notice, 'notice');
    const taken = await page.evaluate(() => Number(document.getElementById('screen').dataset.keys));
    if (taken !== 1) throw new Error(`${taken} keys were taken`);
  });
  await step('menu after an arrow key', async () => {
    await page.keyboard.press('ArrowUp');
    await waitForScreen(page, screens.menu, 'menu');
    if (!(await cursor(page)).startsWith(' ')) throw new Error('the cursor shows at the menu');
  });
  await step('Alt-H and F1 at the menu are keys of their own, then A opens the ailment list', async () => {
    await page.keyboard.press('Alt+h');
    await page.keyboard.press('F1');
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
  });
  await step('a refused number rings the bell and is erased', async () => {
    await enter(page, '99');
    await page.waitForFunction(() => Number(document.getElementById('screen').dataset.bells) === 1);
    await waitForScreen(page, screens.ailmentList, 'ailment list');
  });
  await step('an ailment page', async () => {
    await enter(page, String(screens.ailmentNumber));
    await waitForScreen(page, screens.ailmentPage, 'ailment page');
  });
  await step('"Redo from start" below the prompt', async () => {
    await page.keyboard.press('Space');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await enter(page, '7abc');
    await waitForScreen(page, screens.redoFromStart, 'Redo from start');
  });
  await step('the exit number back to the menu', async () => {
    await enter(page, '70');
    await waitForScreen(page, screens.menu, 'menu');
  });
  await step('a herb page, its number pasted', async () => {
    await page.keyboard.press('h');
    await waitForScreen(page, screens.herbList, 'herb list');
    await paste(page, `${screens.herbNumber}\n`);
    await waitForScreen(page, screens.herbPage, 'herb page');
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.herbList, 'herb list');
    await enter(page, '68');
    await waitForScreen(page, screens.menu, 'menu');
  });
  await step('editing keys, then Ctrl-C while typing a number is the break, and a key ends the program', async () => {
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await page.keyboard.type('912');
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    await page.keyboard.press('End');
    await waitForScreen(page, screens.ailmentTyped, 'typed number, edited');
    await expectCursor(page, 'line 22 55');
    await page.keyboard.press('Control+c');
    await waitForScreen(page, screens.broken, 'break');
    if (await ended(page)) throw new Error('the page ended before the key after the break');
    await page.keyboard.press('z');
    await page.waitForFunction(() => document.body.classList.contains('ended'));
    await waitForScreen(page, screens.broken, 'break');  // the screen unchanged
  });
  await step('"Start again" starts from the title', async () => {
    await page.click('#again');
    await waitForScreen(page, screens.title, 'title');
    if (await ended(page)) throw new Error('the page still says the program has ended');
  });
  await step('Escape at the menu clears the screen and ends the program', async () => {
    await page.keyboard.press('x');
    await waitForScreen(page, screens.notice, 'notice');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.body.classList.contains('ended'));
    await waitForScreen(page, screens.blank, 'cleared');
    const line = await page.textContent('#end');
    if (!/ended/.test(line)) throw new Error(`the line under the grid says "${line}"`);
    if ((await bells(page)) !== 0) throw new Error('the bell rang');
  });
}

// The grid at each window size: whole, inside the window, at a whole font size.
async function fitsEveryWindow(page) {
  for (const [width, height] of [[1024, 640], [480, 320], [1920, 1080], [700, 1000]]) {
    await page.setViewportSize({ width, height });
    await page.waitForFunction(([w, h]) => {
      const box = document.getElementById('screen').getBoundingClientRect();
      const size = getComputedStyle(document.getElementById('screen')).fontSize;
      return box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h &&
        /^\d+px$/.test(size) && Math.abs(box.height - 25 * parseFloat(size)) < 1 &&
        Math.abs((box.left + box.right) / 2 - w / 2) <= 1;
    }, [width, height]);
  }
}

async function main() {
  const browser = await launch();
  const elsewhere = [];
  const faults = [];
  try {
    const page = await browser.context.newPage();
    page.on('request', (request) => {
      if (!/^(file|data):|^http:\/\/127\.0\.0\.1:/.test(request.url())) elsewhere.push(request.url());
    });
    page.on('pageerror', (error) => faults.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') faults.push(message.text().slice(0, 300));
    });
    console.log(`Thymewise in headless Chromium: ${pageUrl}`);
    await page.goto(pageUrl);
    await journey(page);
    await step('the grid fits every window, its cells whole', () => fitsEveryWindow(page));
    const server = await serve(path.dirname(path.resolve(pageFile)), '/');
    try {
      await step('served over HTTP', async () => {
        await page.goto(server.url);
        await waitForScreen(page, screens.title, 'title');
        // The site stays up until the page's worker has kept its files.
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      });
    } finally {
      await server.close();
    }
    const note = await page.textContent('#note');
    if (!/physician/.test(note) || !/Thymewise \d+\.\d+\.\d+/.test(note))
      throw new Error(`the page's note says "${note}"`);
    if (elsewhere.length) throw new Error(`the page asked for ${elsewhere.join(', ')}`);
    if (faults.length) throw new Error(`the page reported errors:\n${faults.join('\n')}`);
    console.log('All screens shown cell for cell; nothing asked of anywhere else.');
  } finally {
    await browser.close();
  }
}

run(main);
