// The page's pictures for the README, opened from disk and walked to the ailment list with a
// number typed at its prompt: in a window by keys, and on a phone held sideways by taps.
// Usage: node screenshot.js PAGE PICTURE PHONE_PICTURE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { launch } = require('./browser');

const shows = () => (wanted) =>
  Array.from(document.querySelectorAll('#rows > div'), (row) => row.textContent).join('\n').includes(wanted);

// Any key, then the next screen's text, through each step to the typed number.
async function walk(page, anyKey, choose) {
  await page.waitForFunction(shows(), 'Press Any Key To Continue');
  await anyKey();
  await page.waitForFunction(shows(), 'physician');
  await anyKey();
  await page.waitForFunction(shows(), 'Press <A> for Ailments');
  await choose('a', 'Ailments');
  await page.waitForFunction(shows(), 'What Is Your Ailment ?');
  await choose('6', '6');
  await page.waitForFunction(shows(), 'What Is Your Ailment ? 6');
}

async function picture(pageUrl, file, viewport, options, byTaps) {
  const browser = await launch(viewport, options);
  try {
    const page = await browser.context.newPage();
    await page.goto(pageUrl);
    if (byTaps) {
      await walk(page, () => page.tap('#screen'), (key, label) => page.tap(`#keys button[data-label="${label}"]:visible`));
    } else {
      await walk(page, () => page.keyboard.press('x'), (key) => page.keyboard.press(key));
    }
    await page.screenshot({ path: file, animations: 'disabled' });
  } finally {
    await browser.close();
  }
}

async function main() {
  const [pageFile, desktop, phone] = process.argv.slice(2);
  const pageUrl = pathToFileURL(path.resolve(pageFile)).href;
  await picture(pageUrl, desktop, { width: 960, height: 600 }, {}, false);
  await picture(pageUrl, phone, { width: 844, height: 390 },
    { hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, true);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
