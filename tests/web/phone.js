// The page on an emulated phone: touch, no keyboard. Every journey is walked by taps alone,
// held upright and on its side, and every screen compared cell for cell with the screens the
// C++ tests hold; then the layout on phones and tablets of many sizes.
// Usage: node phone.js WEB_SCREENS_TOOL PAGE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, loadScreens, run, step, waitForScreen } = require('./browser');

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

const tapKey = (page, key) => page.tap(`#keys button[data-key="${key}"]:visible`);
async function tapKeys(page, keys) {
  for (const key of keys) await tapKey(page, key);
}

// The on-screen keys that can be tapped now, by the keys they send.
const keysShown = (page) => page.evaluate(() => Array.from(document.querySelectorAll('#keys button'))
  .filter((button) => button.checkVisibility({ visibilityProperty: true }))
  .map((button) => button.dataset.key).sort().join(' '));
const menuKeys = ['Escape', 'a', 'h'].sort().join(' ');
const numberKeys = ['.', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'Backspace', 'Enter', 'Escape']
  .sort().join(' ');
async function expectKeys(page, expected, where) {
  const shown = await keysShown(page);
  if (shown !== expected) throw new Error(`${where}, the keys shown are [${shown}], not [${expected}]`);
}

async function walk(page) {
  await step('title, then a tap for any key: the notice, and another: the menu', async () => {
    await waitForScreen(page, screens.title, 'title');
    await page.tap('#screen');
    await waitForScreen(page, screens.notice, 'notice');
    await page.tap('#screen');
    await waitForScreen(page, screens.menu, 'menu');
    await expectKeys(page, menuKeys, 'at the menu');
  });
  await step('a tap on the grid at the menu is no choice; A opens the ailment list', async () => {
    await page.tap('#screen');
    await tapKey(page, 'a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await expectKeys(page, numberKeys, 'at the number prompt');
  });
  await step('one tap is one digit; Backspace takes them back; a remedy page by its number', async () => {
    await tapKeys(page, ['1', '2']);
    await waitForScreen(page, screens.ailmentTyped, 'typed number');
    await tapKeys(page, ['Backspace', 'Backspace', ...String(screens.ailmentNumber), 'Enter']);
    await waitForScreen(page, screens.ailmentPage, 'remedy page');
  });
  await step('a tap goes back to the list, whose exit number goes back to the menu', async () => {
    await page.tap('#screen');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await tapKeys(page, ['7', '0', 'Enter']);
    await waitForScreen(page, screens.menu, 'menu');
  });
  await step('H, then a tap on the grid brings up the number pad; a herb page by the numbers it types', async () => {
    await tapKey(page, 'h');
    await waitForScreen(page, screens.herbList, 'herb list');
    await page.tap('#screen');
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
  await step('Esc at the menu ends the program; no key event came', async () => {
    await tapKey(page, 'Escape');
    await page.waitForFunction(() => document.body.classList.contains('ended'));
    await waitForScreen(page, screens.blank, 'cleared');
    await expectKeys(page, '', 'after the end');
    const keyEvents = await page.evaluate(() => window.keyEvents);
    if (keyEvents !== 0) throw new Error(`the page received ${keyEvents} key events`);
  });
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
    keysOverGrid: keys.some((key) => overlaps(key, screen)),
    keysShown: keys.length,
    turn: getComputedStyle(document.getElementById('turn')).display !== 'none',
    zoomBlocked: /maximum-scale|user-scalable/.test(viewport),
  };
}

// Phones and tablets, each both ways up: the grid whole on the screen, the keys beside or
// under it, never over it; held upright with cells too small to read, the page asks to turn.
// Held sideways, the smallest font each must reach (80 columns of 10 px take about 490 px).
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
      if (!shown.keysInside || shown.keysShown !== 3) faults.push('the menu keys are not all on the screen');
      if (shown.keysOverGrid) faults.push('a key lies over the grid');
      if (shown.zoomBlocked) faults.push('zooming is blocked');
      const tooSmall = shown.font < 10;
      if (shown.turn !== (tooSmall && height > width))
        faults.push(`the page ${shown.turn ? 'asks' : 'does not ask'} to turn the phone at a ${shown.font} px font`);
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
    await tapKey(page, 'a');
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
    document.querySelector('#keys button[data-key="h"]').checkVisibility({ visibilityProperty: true }) &&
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

async function main() {
  await step('with a mouse\'s pointer, the keys show after a touch before any key', touchFirst);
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
      if (viewport === upright) {
        await page.reload();
        await waitForScreen(page, screens.title, 'title');
        await page.tap('#screen');
        await page.tap('#screen');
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
