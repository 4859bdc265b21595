// The page on an emulated phone: touch, no keyboard. Every journey is walked by taps alone,
// held upright and on its side, and every screen compared cell for cell with the screens the
// C++ tests hold; then the layout on phones and tablets of many sizes, the phone's own
// keyboard, and the end's note on the smallest.
// Usage: node phone.js WEB_SCREENS_TOOL PAGE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const {
  axeViolations, cellPoint, itemCell, keysShown, launch, layoutShifts, loadScreens, notesShown, recordShifts, run,
  step, waitForScreen,
} = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const pageUrl = pathToFileURL(path.resolve(pageFile)).href;
const phone = { hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
const upright = { width: 390, height: 844 };
const sideways = { width: 844, height: 390 };

// Every key event the page receives is counted: a phone with no keyboard sends none.
function countKeyEvents() {
  window.keyEvents = 0;
  for (const type of ['keydown', 'keypress', 'keyup']) {
    document.addEventListener(type, () => { window.keyEvents += 1; }, true);
  }
}

const tapKey = (page, label) => page.tap(`#keys button[data-label="${label}"]:visible`);
async function tapKeys(page, labels) {
  for (const label of labels) await tapKey(page, label);
}

// The keys the program offers, as the page shows them.
const numberKeys = '7 8 9 4 5 6 1 2 3 Esc 0 \u232b . Enter';
async function expectKeys(page, expected, where) {
  const shown = (await keysShown(page)).join(' ');
  if (shown !== expected) throw new Error(`${where}, the keys shown are [${shown}], not [${expected}]`);
}

// A tap on the cell where a list's item for a number begins, found in the screen's rows.
async function tapItem(page, rows, number) {
  const cell = itemCell(rows, number);
  const point = await cellPoint(page, cell.row, cell.column + 1);
  await page.touchscreen.tap(point.x, point.y);
}

// A tap on a cell of the grid: the prompt's question (row 22, column 35) is no item.
async function tapCell(page, row, column) {
  const point = await cellPoint(page, row, column);
  await page.touchscreen.tap(point.x, point.y);
}

// A tap on the page's black margin, beside the grid's corner.
async function tapMargin(page) {
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(Math.max(1, box.x / 2), Math.max(1, box.y / 2));
}

async function walk(page) {
  await step('title, then one Continue key: the notice after a tap on it, the menu after a tap on the margin', async () => {
    await waitForScreen(page, screens.title, 'title');
    await expectKeys(page, 'Continue', 'at the title');
    await tapKey(page, 'Continue');
    await waitForScreen(page, screens.notice, 'notice');
    await tapMargin(page);
    await waitForScreen(page, screens.menu, 'menu');
    await expectKeys(page, screens.menuButtons.join(' '), 'at the menu');
  });
  await step('a tap on the grid at the menu is no choice; Ailments opens the ailment list', async () => {
    await page.tap('#screen');
    await tapKey(page, 'Ailments');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await expectKeys(page, numberKeys, 'at the number prompt');
  });
  await step('one tap is one digit; Backspace takes them back; a remedy page by its number', async () => {
    await tapKeys(page, ['1', '2']);
    await waitForScreen(page, screens.ailmentTyped, 'typed number');
    await tapKeys(page, ['\u232b', '\u232b', ...String(screens.ailmentNumber), 'Enter']);
    await waitForScreen(page, screens.ailmentPage, 'remedy page');
    await expectKeys(page, 'Continue', 'at a remedy page');
  });
  await step('a tap goes back to the list; a tap on an item opens it; the exit item goes back to the menu', async () => {
    await page.tap('#screen');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await tapKeys(page, ['1', '2']);
    await tapItem(page, screens.ailmentList, screens.ailmentNumber);
    await waitForScreen(page, screens.ailmentPage, 'remedy page');
    await tapMargin(page);
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await tapItem(page, screens.ailmentList, screens.ailmentExitNumber);
    await waitForScreen(page, screens.menu, 'menu');
  });
  await step('Herbs, then a tap on the question brings up the number pad; a herb page by the numbers it types', async () => {
    await tapKey(page, 'Herbs');
    await waitForScreen(page, screens.herbList, 'herb list');
    await tapCell(page, 22, 35);
    const field = await page.evaluate(() => document.activeElement.id + ' ' + document.activeElement.inputMode);
    if (field !== 'answer numeric') throw new Error(`a tap at the prompt focused "${field}", not the numeric answer field`);
    await page.keyboard.insertText(String(screens.herbNumber));  // as a phone's own keyboard types
    await tapKey(page, 'Enter');
    await waitForScreen(page, screens.herbPage, 'herb page');
    await page.tap('#screen');
    await waitForScreen(page, screens.herbList, 'herb list');
    await tapKeys(page, ['6', '8', 'Enter']);
    await waitForScreen(page, screens.menu, 'menu');
  });
  await step('Exit at the menu ends the program; no key event came', async () => {
    await tapKey(page, 'Exit');
    await page.waitForFunction(() => document.body.classList.contains('ended'));
    await waitForScreen(page, screens.blank, 'cleared');
    await expectKeys(page, '', 'after the end');
    const keyEvents = await page.evaluate(() => window.keyEvents);
    if (keyEvents !== 0) throw new Error(`the page received ${keyEvents} key events`);
  });
}

// The search by touch alone: a tap on its field, the text the phone's own keyboard types, a
// tap on Search; the field's font large enough that the phone does not zoom to it; a tap on
// an entry found, a tap back to the search's screen, and Go Back tapped; a tap on the search at
// a pause is no key; a search that opens nothing leaves the screen as it was.
async function searchByTouch(page) {
  await page.goto(`${pageUrl}#ailments`);
  await waitForScreen(page, screens.ailmentList, 'ailment list');
  await page.tap('#query');
  const font = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('query')).fontSize));
  if (font < 16) throw new Error(`the search field's font is ${font} px`);
  await page.keyboard.insertText('migraine and ginger');
  await page.tap('#search button');
  await waitForScreen(page, screens.searchSeveral, 'search');
  await tapItem(page, screens.searchSeveral, 1);
  await waitForScreen(page, screens.headachePage, 'headache page');
  await page.tap('#query');
  await page.tap('#search label');
  await tapMargin(page);
  await waitForScreen(page, screens.searchSeveral, 'search');
  await tapItem(page, screens.searchSeveral, 3);
  await waitForScreen(page, screens.ailmentList, 'ailment list');
  await page.tap('#query');
  await page.evaluate(() => document.getElementById('query').select());
  await page.keyboard.insertText('chest pain');
  await page.tap('#search button');
  await page.waitForFunction(() => document.querySelector('#notes p'));
  const notes = (await notesShown(page)).join(' ');
  if (!/emergency/.test(notes)) throw new Error(`for an emergency the notes say "${notes}"`);
  await waitForScreen(page, screens.ailmentList, 'ailment list');
  const keyEvents = await page.evaluate(() => window.keyEvents);
  if (keyEvents !== 0) throw new Error(`the page received ${keyEvents} key events`);
}

// Where everything is, and what the page may not do on a phone.
function layout() {
  const box = (element) => element.getBoundingClientRect();
  const screen = box(document.getElementById('screen'));
  const width = document.documentElement.clientWidth;
  const height = document.documentElement.clientHeight;
  const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const keys = Array.from(document.querySelectorAll('#keys button'))
    .filter((button) => button.checkVisibility({ visibilityProperty: true })).map(box);
  const viewport = document.querySelector('meta[name=viewport]').content;
  return {
    font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
    widthTaken: screen.width / width,
    widened: window.innerWidth !== width || document.documentElement.scrollWidth > width ||
      window.visualViewport.scale !== 1,
    inside: screen.left >= 0 && screen.top >= 0 && screen.right <= width && screen.bottom <= height,
    keysInside: keys.every((key) => key.left >= 0 && key.top >= 0 && key.right <= width && key.bottom <= height),
    keysOverGrid: keys.some((key) => overlaps(key, screen)) || overlaps(box(document.getElementById('finding')), screen),
    keysShown: keys.length,
    hint: document.getElementById('hint').checkVisibility() ? document.getElementById('hint').textContent : '',
    zoomBlocked: /maximum-scale|user-scalable/.test(viewport),
  };
}

// Phones and tablets, each both ways up: the grid whole on the screen, the keys beside or
// under it, never over it; with cells too small to read, the page says how to read them
// (held upright, turn the phone; else zoom in, which the page never blocks). Held sideways,
// the smallest font each must reach (80 columns of 10 px take about 490 px).
async function fitsEveryPhone(page) {
  const sizes = [
    [390, 844, 10], [360, 640, 10], [320, 568, 7], [412, 915, 10], [375, 667, 10], [430, 932, 11],
    [768, 1024, 14], [800, 1280, 14],
  ];
  for (const [short, long, sidewaysFont] of sizes) {
    for (const [width, height] of [[short, long], [long, short]]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction(([w, h]) => document.documentElement.clientWidth === w &&
        document.documentElement.clientHeight === h, [width, height]);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      const shown = await page.evaluate(layout);
      const where = `at ${width} x ${height}`;
      const faults = [];
      if (shown.widened) faults.push('the page is wider than the screen');
      if (!shown.inside) faults.push('the grid is not whole on the screen');
      if (!shown.keysInside || shown.keysShown !== screens.menuButtons.length) faults.push('the menu keys are not all on the screen');
      if (shown.keysOverGrid) faults.push('a key or the search lies over the grid');
      if (shown.zoomBlocked) faults.push('zooming is blocked');
      const tooSmall = shown.font < 10;
      const hint = !tooSmall ? '' : height > width ? /Turn the phone/ : /zoom in/;
      if (tooSmall ? !hint.test(shown.hint) : shown.hint)
        faults.push(`at a ${shown.font} px font the page says "${shown.hint}"`);
      if (width > height && shown.font < sidewaysFont) faults.push(`held sideways the font is ${shown.font} px`);
      if (height > width && shown.widthTaken < 0.9) faults.push(`upright the grid takes ${shown.widthTaken} of the width`);
      if (faults.length) throw new Error(`${where}: ${faults.join('; ')}`);
    }
  }
}

// Where each cell's character is drawn, in cells from the grid's left edge, row by row; and
// how wide a run of line characters is drawn outside the grid, in cells.
function cellPlaces() {
  const screen = document.getElementById('screen');
  const cell = document.getElementById('probe').getBoundingClientRect().width / 80 / 100 *
    parseFloat(getComputedStyle(screen).fontSize);
  const left = screen.getBoundingClientRect().left;
  const range = document.createRange();
  const rows = Array.from(document.querySelectorAll('#rows > div'), (row) => {
    const places = [];
    const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      for (let i = 0; i < text.length; ++i) {
        range.setStart(text, i);
        range.setEnd(text, i + 1);
        places.push((range.getBoundingClientRect().left - left) / cell);
      }
    }
    return places;
  });
  const outside = document.createElement('span');
  outside.style.font = getComputedStyle(screen).font;
  outside.textContent = '\u2550'.repeat(80);
  document.body.appendChild(outside);
  const lineWidth = outside.getBoundingClientRect().width / cell / 80;
  outside.remove();
  return { rows, lineWidth };
}

// Before the page's own script: the line characters from another font, for the grid and for
// whatever measures it.
function otherLineFont() {
  const style = document.createElement('style');
  style.textContent = '@font-face { font-family: "Other Lines"; src: local("Liberation Sans"); ' +
    'unicode-range: U+2500-257F; } ' +
    '#screen, #measure span { font-family: "Other Lines", "DejaVu Sans Mono", monospace !important; }';
  const place = () => {
    if (!document.head) return false;
    document.head.appendChild(style);
    return true;
  };
  if (place()) return;
  const observer = new MutationObserver(() => { if (place()) observer.disconnect(); });
  observer.observe(document, { childList: true, subtree: true });
}

// A phone whose browser draws the line characters from a font of another width (here a
// proportional one, standing in for it): every cell's character still starts where its column
// does, on every row of the title, the menu and a remedy page.
async function lineFontFallback() {
  const browser = await launch(sideways, phone);
  try {
    const page = await browser.context.newPage();
    await page.addInitScript(otherLineFont);
    await page.goto(pageUrl);
    const check = async (expected, name) => {
      await waitForScreen(page, expected, name);
      const { rows, lineWidth } = await page.evaluate(cellPlaces);
      if (Math.abs(lineWidth - 1) < 0.05) throw new Error('the stand-in font (Liberation Sans, fonts-liberation) draws line characters a cell wide');
      rows.forEach((places, row) => places.forEach((place, column) => {
        if (Math.abs(place - column) > 0.1)
          throw new Error(`${name}: row ${row + 1} column ${column + 1} is drawn at cell ${(place + 1).toFixed(2)}`);
      }));
    };
    await check(screens.title, 'title');
    await page.tap('#screen');
    await page.tap('#screen');
    await check(screens.menu, 'menu');
    await tapKey(page, 'Ailments');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await tapKeys(page, [...String(screens.ailmentNumber), 'Enter']);
    await check(screens.ailmentPage, 'remedy page');
  } finally {
    await browser.close();
  }
}

// A laptop's touch screen, its pointer a mouse's: the keys show once the screen is touched
// before any key is typed, never after a key.
async function touchFirst() {
  const keysVisible = (page) => page.evaluate(() =>
    document.querySelector('#keys button').checkVisibility({ visibilityProperty: true }) &&
    document.getElementById('keys').getBoundingClientRect().width > 1);
  const browser = await launch();
  try {
    for (const [first, expected] of [['touch', true], ['key', false]]) {
      const page = await browser.context.newPage();
      await page.goto(pageUrl);
      await waitForScreen(page, screens.title, 'title');
      if (first === 'key') await page.keyboard.press('x');
      await page.dispatchEvent('#screen', 'touchstart');
      if (first === 'key') await waitForScreen(page, screens.notice, 'notice');
      else await page.waitForFunction(() => document.body.classList.contains('touch'));
      if ((await keysVisible(page)) !== expected)
        throw new Error(`after a ${first} first, the keys are ${expected ? 'hidden' : 'shown'}`);
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

// On phones upright and sideways, the smallest among them: the layout kept as the page loads;
// the phone's own keyboard, where it shrinks the page, never hides the prompt's row, and the
// answer field's font is large enough that the phone does not zoom to it; the end's note and
// its Start again in view, and the section on the remedies a tap away; and nothing
// axe-core finds at a list.
async function phoneAtItsSizes() {
  for (const viewport of [upright, sideways, { width: 320, height: 568 }, { width: 568, height: 320 }]) {
    const where = `at ${viewport.width} x ${viewport.height}`;
    const browser = await launch(viewport, phone);
    try {
      const page = await browser.context.newPage();
      await page.addInitScript(recordShifts);
      await page.goto(`${pageUrl}#ailments`);
      await waitForScreen(page, screens.ailmentList, 'ailment list');
      const shifts = await layoutShifts(page);
      if (shifts >= 0.05) throw new Error(`${where}, the layout shifted ${shifts.toFixed(3)} as the page loaded`);
      const found = await axeViolations(page);
      if (found.length) throw new Error(`${where}, axe-core at the list found:\n${found.join('\n')}`);
      await tapCell(page, 22, 35);
      const field = await page.evaluate(() => ({
        focused: document.activeElement.id,
        font: parseFloat(getComputedStyle(document.getElementById('answer')).fontSize),
        viewport: document.querySelector('meta[name=viewport]').content,
      }));
      if (field.focused !== 'answer' || field.font < 16 || !/interactive-widget=resizes-content/.test(field.viewport))
        throw new Error(`${where}, the answer field: ${JSON.stringify(field)}`);
      const keyboard = { width: viewport.width, height: Math.round(viewport.height * 0.55) };
      await page.setViewportSize(keyboard);
      await page.waitForFunction((h) => document.documentElement.clientHeight === h, keyboard.height);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      const prompt = await cellPoint(page, 22, 30);
      if (prompt.y < 0 || prompt.y > keyboard.height)
        throw new Error(`${where}, with the phone's keyboard up the prompt's row is at ${prompt.y} of ${keyboard.height}`);
      await page.setViewportSize(viewport);
      await tapKeys(page, ['7', '0', 'Enter']);
      await waitForScreen(page, screens.menu, 'menu');
      await tapKey(page, 'Exit');
      await page.waitForFunction(() => document.activeElement.id === 'again');
      const end = await page.evaluate(() => {
        const box = document.getElementById('again').getBoundingClientRect();
        const at = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return box.top >= 0 && box.bottom <= innerHeight && at && at.id === 'again';
      });
      if (!end) throw new Error(`${where}, the end's Start again is out of view`);
      await page.tap('#toAbout');
      await page.waitForFunction(() => {
        const box = document.getElementById('aboutHeading').getBoundingClientRect();
        return box.top >= 0 && box.bottom <= innerHeight;
      });
    } finally {
      await browser.close();
    }
  }
}

async function main() {
  await step('with a mouse\'s pointer, the keys show after a touch before any key', touchFirst);
  await step('at every phone\'s size: no shift, its keyboard, the answer\'s font, the end in view, nothing axe finds', phoneAtItsSizes);
  await step('line characters from a font of another width move no cell', lineFontFallback);
  for (const viewport of [upright, sideways]) {
    const browser = await launch(viewport, phone);
    try {
      const page = await browser.context.newPage();
      await page.addInitScript(countKeyEvents);
      const faults = [];
      page.on('pageerror', (error) => faults.push(String(error)));
      console.log(`Thymewise on a phone of ${viewport.width} x ${viewport.height}, by taps: ${pageUrl}`);
      await page.goto(pageUrl);
      await walk(page);
      await step('the search by taps: several found, one chosen, Go Back; an emergency opens nothing', () => searchByTouch(page));
      if (viewport === upright) {
        await page.goto(`${pageUrl}#menu`);
        await waitForScreen(page, screens.menu, 'menu');
        await step('every phone both ways up: the grid whole, the keys beside or under it', () => fitsEveryPhone(page));
      }
      if (faults.length) throw new Error(`the page reported errors:\n${faults.join('\n')}`);
    } finally {
      await browser.close();
    }
  }
  console.log('Every journey walked by taps alone; the grid whole on every phone.');
}

run(main);
