// The page's picture for the README: opened from disk, walked to the ailment list, with a
// number typed at its prompt. Usage: node screenshot.js PAGE PICTURE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { launch } = require('./browser');

const shows = () => (wanted) =>
  Array.from(document.querySelectorAll('#rows > div'), (row) => row.textContent).join('\n').includes(wanted);

async function main() {
  const [pageFile, picture] = process.argv.slice(2);
  const browser = await launch({ width: 960, height: 600 });
  try {
    const page = await browser.context.newPage();
    await page.goto(pathToFileURL(path.resolve(pageFile)).href);
    await page.waitForFunction(shows(), 'Press Any Key To Continue');
    await page.keyboard.press('x');
    await page.waitForFunction(shows(), 'physician');
    await page.keyboard.press('x');
    await page.waitForFunction(shows(), 'Press <A> for Ailments');
    await page.keyboard.press('a');
    await page.waitForFunction(shows(), 'What Is Your Ailment ?');
    await page.keyboard.type('6');
    await page.waitForFunction(shows(), 'What Is Your Ailment ? 6');
    await page.screenshot({ path: picture, animations: 'disabled' });
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
