// A paste of 1 MB at the ailment list: digits and line breaks that refuse answers, open
// remedy pages and end with the list's exit number. It is taken whole and in order, the page goes
// on painting while it is taken, rings no tone for each refused answer, and the keys typed after it
// come after it.
// Usage: node paste.js WEB_SCREENS_TOOL PAGE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, loadScreens, longPaste, paste, run, step, waitForScreen } = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const pageUrl = pathToFileURL(path.resolve(pageFile)).href;
const size = 1 << 20;

// Each frame the page paints, with the count of keys taken as last shown; and the tones the
// page starts and the sounds it makes (the browser's audio takes long to make).
function recordFrames() {
  window.tones = 0;
  window.sounds = 0;
  const Made = window.AudioContext;
  window.AudioContext = class extends Made {
    constructor(...options) {
      super(...options);
      ++window.sounds;
    }
    createOscillator() {
      ++window.tones;
      return super.createOscillator();
    }
  };
  window.painted = [];
  const frame = (time) => {
    const screen = document.getElementById('screen');
    window.painted.push({ time, keys: Number(screen && screen.dataset.keys) || 0 });
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

const keysTaken = (page) => page.evaluate(() => Number(document.getElementById('screen').dataset.keys));

async function main() {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    await page.addInitScript(recordFrames);
    console.log(`Thymewise taking a paste of ${size} characters: ${pageUrl}`);
    await page.goto(pageUrl);
    await waitForScreen(page, screens.title, 'title');
    await page.keyboard.press('x');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    const before = await keysTaken(page);
    const tonesBefore = await page.evaluate(() => window.tones);
    const text = longPaste(size, screens.ailmentNumber);
    const typedAfter = `h${screens.herbNumber}`;
    await step('the paste taken whole and in order, back at the menu; the keys typed after it, after it', async () => {
      await paste(page, text);
      await page.keyboard.type(typedAfter);
      await page.keyboard.press('Enter');
      await waitForScreen(page, screens.herbPage, 'herb page', 180000);
      const taken = (await keysTaken(page)) - before;
      const expected = text.length + typedAfter.length + 1;
      if (taken !== expected) throw new Error(`${taken} keys were taken, not ${expected}`);
    });
    await step('the page painted the screens while the paste was taken', async () => {
      const frames = await page.evaluate(() => window.painted);
      const end = before + text.length;
      const during = new Set(frames.filter((f) => f.keys > before && f.keys < end).map((f) => f.keys));
      if (during.size < 2) throw new Error(`the page painted ${during.size} updates while the paste was taken`);
    });
    await step('no tone rung for each refused answer while keys waited; the sound made once', async () => {
      const { tones, sounds } = await page.evaluate(() => ({ tones: window.tones, sounds: window.sounds }));
      if (tones - tonesBefore > 1) throw new Error(`${tones - tonesBefore} tones were started during the paste`);
      if (sounds > 1) throw new Error(`the page made its sound ${sounds} times`);
    });
  } finally {
    await browser.close();
  }
}

run(main);
