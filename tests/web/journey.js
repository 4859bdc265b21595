// The page in headless Chromium, opened from disk, walked with real key presses and mouse
// clicks through the journeys the terminal tests walk; every screen is compared cell for cell
// with the screens the C++ tests hold. Then each screen's address, Back and Forward, the
// keys the page leaves to the browser, reduced motion, the section on the remedies and the
// layout. Usage: node journey.js WEB_SCREENS_TOOL PAGE
'use strict';
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const {
  cellPoint, itemCell, launch, layoutShifts, loadScreens, notesShown, paste, recordShifts, run, search, serve, step,
  waitForBells, waitForScreen,
} = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const pageUrl = pathToFileURL(path.resolve(pageFile)).href;

const bells = (page) => page.evaluate(() => Number(document.getElementById('screen').dataset.bells || 0));
const keysTaken = (page) => page.evaluate(() => Number(document.getElementById('screen').dataset.keys));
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

// A click on a list's item for a number, found in the screen's rows.
async function clickItem(page, rows, number) {
  const cell = itemCell(rows, number);
  const point = await cellPoint(page, cell.row, cell.column + 2);
  await page.mouse.click(point.x, point.y);
}

async function journey(page) {
  await step('title screen', () => waitForScreen(page, screens.title, 'title'));
  await step('a click of the mouse on the grid is no key (it may be choosing text); the notice after any key', async () => {
    await page.click('#screen');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.notice, 'notice');
    const taken = await keysTaken(page);
    if (taken !== 1) throw new Error(`${taken} keys were taken`);
  });
  await step('menu after an arrow key', async () => {
    await page.keyboard.press('ArrowUp');
    await waitForScreen(page, screens.menu, 'menu');
    if (!(await cursor(page)).startsWith(' ')) throw new Error('the cursor shows at the menu');
  });
  await step('Alt-H and F1 at the menu are the browser\'s, then A opens the ailment list', async () => {
    await page.keyboard.press('Alt+h');
    await page.keyboard.press('F1');
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
  });
  await step('a refused number rings the bell and is erased', async () => {
    await enter(page, '99');
    await waitForBells(page, 1);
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
  await step('a click on an item opens it as its number and Enter would, an answer begun or not', async () => {
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await page.keyboard.type('12');
    await clickItem(page, screens.ailmentList, screens.ailmentNumber);
    await waitForScreen(page, screens.ailmentPage, 'ailment page');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await clickItem(page, screens.ailmentList, screens.ailmentExitNumber);
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('h');
    await waitForScreen(page, screens.herbList, 'herb list');
    await clickItem(page, screens.herbList, screens.herbNumber);
    await waitForScreen(page, screens.herbPage, 'herb page');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.herbList, 'herb list');
    if ((await bells(page)) !== 1) throw new Error('a click rang the bell');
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

const address = (page) => page.evaluate(() => location.hash);
async function expectAt(page, rows, name, hash) {
  await waitForScreen(page, rows, name);
  const shown = await address(page);
  if (shown !== hash) throw new Error(`the ${name} screen's address is "${shown}", not "${hash}"`);
}
const historyLength = (page) => page.evaluate(() => history.length);

// Each screen's address in the URL's fragment; Back and Forward one screen at a time; no
// entry of a key's own; an address opened in a new tab, by a reload or by a link shows its
// screen, the physician's and the safety line beside it, and Back goes back through the
// screens above it.
async function addresses(context) {
  const page = await context.newPage();
  await page.goto(pageUrl);
  await waitForScreen(page, screens.title, 'title');
  await page.keyboard.press('x');
  await page.keyboard.press('x');
  await expectAt(page, screens.menu, 'menu', '#menu');
  const atMenu = await historyLength(page);
  await page.keyboard.press('a');
  await expectAt(page, screens.ailmentList, 'ailment list', '#ailments');
  await enter(page, '99');
  await page.keyboard.type('1');
  await page.keyboard.press('Backspace');
  await waitForBells(page, 1);
  if ((await historyLength(page)) !== atMenu + 1) throw new Error('a key at the list made an entry of its own');
  await enter(page, String(screens.ailmentNumber));
  await expectAt(page, screens.ailmentPage, 'ailment page', `#ailment/${screens.ailmentNumber}`);
  await page.goBack();
  await expectAt(page, screens.ailmentList, 'ailment list', '#ailments');
  await page.goBack();
  await expectAt(page, screens.menu, 'menu', '#menu');
  await page.goForward();
  await expectAt(page, screens.ailmentList, 'ailment list', '#ailments');
  await page.goForward();
  await expectAt(page, screens.ailmentPage, 'ailment page', `#ailment/${screens.ailmentNumber}`);
  await page.keyboard.press('x');
  await expectAt(page, screens.ailmentList, 'ailment list', '#ailments');
  await page.close();

  const herbPage = `#herb/${screens.herbNumber}`;
  const opened = await context.newPage();
  await opened.goto(pageUrl + herbPage);
  await expectAt(opened, screens.herbPage, 'herb page', herbPage);
  const notes = await opened.evaluate(() => document.getElementById('below').innerText);
  if (!/services of a physician/.test(notes) || !/Some herbs here can harm: read each caution/.test(notes))
    throw new Error(`beside the grid: "${notes}"`);
  await opened.goBack();
  await expectAt(opened, screens.herbList, 'herb list', '#herbs');
  await opened.goBack();
  await expectAt(opened, screens.menu, 'menu', '#menu');
  await opened.reload();
  await expectAt(opened, screens.menu, 'menu', '#menu');
  await opened.goForward();
  await expectAt(opened, screens.herbList, 'herb list', '#herbs');
  await opened.evaluate((to) => {
    const link = document.body.appendChild(document.createElement('a'));
    link.href = to;
    link.click();
  }, `#ailment/${screens.ailmentNumber}`);
  await expectAt(opened, screens.ailmentPage, 'ailment page', `#ailment/${screens.ailmentNumber}`);
  await opened.keyboard.press('x');
  await expectAt(opened, screens.herbList, 'herb list', '#herbs');  // where the user was
  await opened.close();
}

const focused = (page) => page.evaluate(() => document.activeElement.id);
async function expectNotes(page, pattern, what) {
  const notes = (await notesShown(page)).join('\n');
  if (pattern ? !pattern.test(notes) : notes) throw new Error(`${what}, the notes beside the grid are "${notes}"`);
}

// The search beside the grid, by the keyboard alone: Tab reaches its field from the grid, and
// what is typed there is no key of the program's, nor the program's keys text of its own. Each
// query's answer opens on the grid: one page at its own address, whose key goes back to where
// the user was; several, or near ones, on a screen to choose from by number or by a click; a
// guess and a refusal said beside the grid; an emergency opens nothing.
async function searches(context) {
  const page = await context.newPage();
  await page.goto(`${pageUrl}#herbs`);
  await waitForScreen(page, screens.herbList, 'herb list');
  await page.waitForFunction(() => document.activeElement.id === 'answer');
  const before = await keysTaken(page);
  await page.keyboard.press('Tab');
  if ((await focused(page)) !== 'query') throw new Error(`Tab from the grid went to "${await focused(page)}", not the search`);
  await page.keyboard.type('migraine');
  await page.keyboard.press('Enter');
  await expectAt(page, screens.headachePage, 'headache page', '#ailment/35');
  if ((await keysTaken(page)) !== before) throw new Error('the program took keys typed in the search field');
  if ((await focused(page)) !== 'screen') throw new Error(`after the search the focus is on "${await focused(page)}"`);
  await expectNotes(page, null, 'for a query found as written');
  await page.keyboard.press('x');
  await expectAt(page, screens.herbList, 'herb list', '#herbs');  // where the user was
  await page.keyboard.type('12');
  await waitForScreen(page, screens.herbTyped, 'herb list, a number typed');
  if (await page.inputValue('#query') !== 'migraine') throw new Error('the program\'s keys typed into the search field');

  await search(page, 'migrane');
  await expectAt(page, screens.headachePage, 'headache page', '#ailment/35');
  await expectNotes(page, /^Guessing that "migrane" means .*Headache$/, 'for a guess');
  await page.keyboard.press('x');
  await expectAt(page, screens.herbList, 'herb list', '#herbs');
  await expectNotes(page, null, 'once the guess\'s page is left');

  await search(page, 'migraine and ginger');
  await expectAt(page, screens.searchSeveral, 'search', '#search/migraine%20and%20ginger');
  await enter(page, '2');
  await expectAt(page, screens.gingerPage, 'ginger page', '#herb/43');
  await page.keyboard.press('x');
  await expectAt(page, screens.searchSeveral, 'search', '#search/migraine%20and%20ginger');
  await enter(page, '3');
  await expectAt(page, screens.herbList, 'herb list', '#herbs');

  await search(page, 'hay fever');
  await expectAt(page, screens.searchNear, 'near ones', '#search/hay%20fever');
  await expectNotes(page, /^Hay fever has no page here; nearest: Nasual Passages, Sinus\nNo herb is named "hay fever"$/, 'for a refusal');
  await clickItem(page, screens.searchNear, 2);
  await page.waitForFunction(() => document.querySelectorAll('#rows > div')[9].textContent.includes('SINUS:'));
  await page.keyboard.press('x');
  await waitForScreen(page, screens.searchNear, 'near ones');
  await search(page, 'chaparral');
  await expectAt(page, screens.searchNoPage, 'a herb without a page', '#search/chaparral');
  await expectNotes(page, null, 'for a herb without a page');
  await enter(page, '7');
  await expectAt(page, screens.herbList, 'herb list', '#herbs');  // where the first search was

  const entries = await historyLength(page);
  await search(page, 'chest pain');
  await page.waitForFunction(() => document.querySelector('#notes p'));
  await expectNotes(page, /emergency/, 'for an emergency');
  await expectAt(page, screens.herbList, 'herb list', '#herbs');
  if ((await focused(page)) !== 'query') throw new Error('after a search that opened nothing the focus left the field');
  if ((await historyLength(page)) !== entries) throw new Error('a search that opened nothing made a history entry');
  await page.close();
}

// The browser's own keys reach the browser: the page cancels none of them and the program
// takes none; Tab and Shift-Tab move the focus out of the answer field and back, and keys
// typed meanwhile are not the program's.
async function browserKeys(context) {
  const page = await context.newPage();
  await page.goto(`${pageUrl}#ailments`);
  await waitForScreen(page, screens.ailmentList, 'ailment list');
  await page.waitForFunction(() => document.activeElement.id === 'answer');
  const before = await keysTaken(page);
  const cancelled = await page.evaluate(() => [
    ['l', { ctrlKey: true }], ['d', { altKey: true }], ['F6', {}], ['ArrowLeft', { altKey: true }],
    ['f', { ctrlKey: true }], ['p', { ctrlKey: true }], ['r', { ctrlKey: true }], ['Tab', {}],
    ['Tab', { shiftKey: true }], ['F5', {}], ['F12', {}], ['t', { ctrlKey: true }],
  ].filter(([key, modifiers]) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...modifiers });
    document.activeElement.dispatchEvent(event);
    return event.defaultPrevented;
  }).map(([key, modifiers]) => `${Object.keys(modifiers).join('+')} ${key}`));
  if (cancelled.length) throw new Error(`the page cancelled ${cancelled.join(', ')}`);
  await page.keyboard.press('Tab');
  const away = await focused(page);
  if (away === 'answer') throw new Error('Tab left the focus in the answer field');
  await page.keyboard.type('5');
  await page.keyboard.press('Shift+Tab');
  const back = await focused(page);
  if (back !== 'answer') throw new Error(`Shift-Tab came back to "${back}", not the answer field`);
  await page.keyboard.type('12');
  await waitForScreen(page, screens.ailmentTyped, 'typed number');
  if ((await keysTaken(page)) !== before + 2) throw new Error('the program took keys typed outside it');
  await page.close();
}

// Asked for less motion, the bell does not flash the grid and the cursor does not blink.
async function reducedMotion(context) {
  const page = await context.newPage();
  const animations = () => ({
    cursor: getComputedStyle(document.getElementById('cursor')).animationName,
    bell: getComputedStyle(document.getElementById('screen')).animationName,
  });
  for (const [motion, expected] of [['no-preference', 'blink flash'], ['reduce', 'none none']]) {
    await page.emulateMedia({ reducedMotion: motion });
    await page.goto(`${pageUrl}#ailments`);
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await enter(page, '0');
    await waitForBells(page, 1);
    const { cursor: blink, bell } = await page.evaluate(animations);
    if (`${blink} ${bell}` !== expected) throw new Error(`with ${motion}, the cursor's and the bell's animations are ${blink} and ${bell}`);
    await page.goto('about:blank');
  }
  await page.close();
}

// README's section on the remedies, its first paragraph's words and its list's last item, as
// plain text.
function readmeRemedies() {
  const readme = fs.readFileSync(path.join(__dirname, '../../README.md'), 'utf8');
  const section = readme.split('\n## About the remedies\n')[1].split('\n## ')[0];
  const plain = (text) => text.replace(/`/g, '').replace(/\s+/g, ' ').trim();
  const blocks = section.split(/\n\s*\n/).map(plain).filter(Boolean);
  return [blocks[0], plain(section.split('\n- ').at(-1))];
}

// The section on the remedies: README's words, under the grid's place and never over it,
// reached by Tab and Enter, and left for the program again.
async function remedies(context) {
  const page = await context.newPage();
  await page.goto(`${pageUrl}#menu`);
  await waitForScreen(page, screens.menu, 'menu');
  // The grid, the search's field and its button, then the link.
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
  const link = await page.evaluate(() => document.activeElement.textContent);
  if (link !== 'About the remedies') throw new Error(`the fourth Tab is on "${link}"`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement.id === 'aboutHeading');
  const place = await page.evaluate(() => {
    const view = document.getElementById('view').getBoundingClientRect();
    const about = document.getElementById('about').getBoundingClientRect();
    return { below: about.top >= view.bottom - 1, seen: about.top < innerHeight && about.bottom > 0,
      text: document.getElementById('about').innerText };
  });
  if (!place.below || !place.seen) throw new Error(`the section is not under the grid's place, in view: ${JSON.stringify(place)}`);
  const text = place.text.replace(/\s+/g, ' ');
  if (!readmeRemedies().every((words) => text.includes(words)) || /\*\*|`/.test(text))
    throw new Error(`the section reads "${text.slice(0, 200)}"`);
  const before = await keysTaken(page);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('h');
  await page.click('#back');
  await page.keyboard.press('h');
  await waitForScreen(page, screens.herbList, 'herb list');
  if ((await keysTaken(page)) !== before + 1) throw new Error('the program took keys typed in the section');
  await page.close();
}

// The grid at each window size: whole, inside the window, at a whole font size; and its
// place kept as the page loads.
async function fitsEveryWindow(context) {
  const page = await context.newPage();
  await page.addInitScript(recordShifts);
  await page.goto(pageUrl);
  await waitForScreen(page, screens.title, 'title');
  const shifts = await layoutShifts(page);
  if (shifts >= 0.05) throw new Error(`the layout shifted ${shifts.toFixed(3)} as the page loaded`);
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
  await page.close();
}

async function main() {
  const browser = await launch();
  const elsewhere = [];
  const faults = [];
  const watch = (page) => {
    page.on('request', (request) => {
      if (!/^(file|data):|^http:\/\/127\.0\.0\.1:/.test(request.url())) elsewhere.push(request.url());
    });
    page.on('pageerror', (error) => faults.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') faults.push(message.text().slice(0, 300));
    });
  };
  browser.context.on('page', watch);
  try {
    const page = await browser.context.newPage();
    console.log(`Thymewise in headless Chromium: ${pageUrl}`);
    await page.goto(pageUrl);
    await journey(page);
    await step('each screen an address; Back and Forward a screen at a time; an address opened shows its screen', () => addresses(browser.context));
    await step('the search by the keyboard: one page, several, a guess, near ones, no page, an emergency', () => searches(browser.context));
    await step('the browser\'s keys are left to it; Tab moves the focus on and back', () => browserKeys(browser.context));
    await step('with less motion asked for, no flash and no blink', () => reducedMotion(browser.context));
    await step('the section on the remedies, reached by keyboard, under the grid', () => remedies(browser.context));
    await step('the grid fits every window, its cells whole, its place kept as the page loads', () => fitsEveryWindow(browser.context));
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
    if (!/Thymewise \d+\.\d+\.\d+/.test(note)) throw new Error(`the page's note says "${note}"`);
    if (elsewhere.length) throw new Error(`the page asked for ${elsewhere.join(', ')}`);
    if (faults.length) throw new Error(`the page reported errors:\n${faults.join('\n')}`);
    console.log('All screens shown cell for cell; nothing asked of anywhere else.');
  } finally {
    await browser.close();
  }
}

run(main);
