// What a screen reader is given, read from Chromium's accessibility tree: each screen's
// lines of words (no line characters), a polite live region telling each new screen and each
// refused answer, and the prompt as a field labelled with its question, holding what is
// typed. Usage: node reader.js WEB_SCREENS_TOOL PAGE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { launch, loadScreens, run, step, waitForScreen } = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const pageUrl = pathToFileURL(path.resolve(pageFile)).href;

// A screen's rows as a reader should hear them: the words of each row that has any.
const lineCharacters = /[\u2500-\u257f]|-{2,}/g;
const spoken = (rows) => rows.map((row) => row.replace(lineCharacters, ' ').split(/\s+/).filter(Boolean).join(' '))
  .filter(Boolean);

// Everything the page's live region says, in order, recorded as it changes.
function recordAnnouncements() {
  window.announcements = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.querySelector('[aria-live]');
    new MutationObserver(() => window.announcements.push(Array.from(region.children, (line) => line.textContent).join('\n')))
      .observe(region, { childList: true, subtree: true, characterData: true });
  });
}

// The accessibility tree as Chromium gives it to screen readers.
class Tree {
  static async of(devtools) {
    const { nodes } = await devtools.send('Accessibility.getFullAXTree');
    return new Tree(nodes);
  }

  constructor(nodes) {
    this.nodes = nodes.filter((node) => !node.ignored);
    this.byId = new Map(nodes.map((node) => [node.nodeId, node]));
  }

  find(test) {
    return this.nodes.filter(test);
  }

  // The text under a node, from its static texts in order.
  text(node) {
    if (node.role.value === 'StaticText') return node.name.value;
    return (node.childIds || []).map((id) => this.byId.get(id)).filter((child) => child && !child.ignored)
      .map((child) => this.text(child)).join('');
  }

  // The lines of the screen's region: the text of each paragraph in it.
  screenLines() {
    const [region] = this.find((node) => node.role.value === 'region' && node.name.value === 'Screen');
    if (!region) throw new Error('the tree has no region named "Screen"');
    const lines = [];
    const visit = (node) => {
      if (node.role.value === 'paragraph') lines.push(this.text(node));
      else (node.childIds || []).map((id) => this.byId.get(id)).filter(Boolean).forEach(visit);
    };
    visit(region);
    return lines;
  }

  liveRegions() {
    return this.find((node) => (node.properties || []).some((p) => p.name === 'live' && p.value.value === 'polite'));
  }
}

function expectLines(actual, expected, what) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) return;
  throw new Error(`${what}:\n  heard:    ${JSON.stringify(actual)}\n  expected: ${JSON.stringify(expected)}`);
}

async function expectScreenHeard(devtools, rows, name) {
  const tree = await Tree.of(devtools);
  expectLines(tree.screenLines(), spoken(rows), `the ${name} screen's lines in the tree`);
  const framed = tree.find((node) => node.name && /[\u2500-\u257f]/.test(String(node.name.value)));
  if (framed.length) throw new Error(`the tree holds line characters: "${framed[0].name.value}"`);
}

// Waits until the live region has said what is expected, then checks the tree holds it too.
async function expectAnnounced(page, devtools, lines, what) {
  const wanted = lines.join('\n');
  try {
    await page.waitForFunction((text) => window.announcements.at(-1) === text, wanted, { timeout: 10000 });
  } catch (error) {
    const said = await page.evaluate(() => window.announcements.slice(-3));
    throw new Error(`the live region did not announce ${what}; its last words: ${JSON.stringify(said)}`);
  }
  const live = (await Tree.of(devtools)).liveRegions();
  if (live.length !== 1) throw new Error(`the tree has ${live.length} polite live regions`);
}

async function expectField(devtools, question, typed) {
  const tree = await Tree.of(devtools);
  const fields = tree.find((node) => node.role.value === 'textbox');
  const shown = fields.map((node) => `"${node.name.value}" = "${node.value ? node.value.value : ''}"`).join(', ');
  const focused = (node) => (node.properties || []).some((p) => p.name === 'focused' && p.value.value);
  if (fields.length !== 1 || fields[0].name.value !== question || (fields[0].value ? fields[0].value.value : '') !== typed ||
    !focused(fields[0])) {
    throw new Error(`the tree's fields are [${shown}], not one focused "${question}" = "${typed}"`);
  }
}

async function journey(page, devtools) {
  const question = 'What Is Your Ailment ?';
  await step('the title and the notice are read as lines of words, each announced', async () => {
    await waitForScreen(page, screens.title, 'title');
    await expectScreenHeard(devtools, screens.title, 'title');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.notice, 'notice');
    await expectAnnounced(page, devtools, spoken(screens.notice), 'the notice');
  });
  await step('the menu', async () => {
    await page.keyboard.press('x');
    await waitForScreen(page, screens.menu, 'menu');
    await expectAnnounced(page, devtools, spoken(screens.menu), 'the menu');
    await expectScreenHeard(devtools, screens.menu, 'menu');
    const fields = (await Tree.of(devtools)).find((node) => node.role.value === 'textbox');
    if (fields.length) throw new Error('the tree has an answer field at the menu');
  });
  await step('the ailment list, its prompt a field labelled by the question, holding what is typed', async () => {
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await expectAnnounced(page, devtools, spoken(screens.ailmentList), 'the ailment list');
    await expectScreenHeard(devtools, screens.ailmentList, 'ailment list');
    await expectField(devtools, question, '');
    await page.keyboard.type('12');
    await waitForScreen(page, screens.ailmentTyped, 'typed number');
    await expectField(devtools, question, '12');
  });
  await step('a refused answer is announced as well as rung', async () => {
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('99');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Number(document.getElementById('screen').dataset.bells) === 1);
    await expectAnnounced(page, devtools, [`99 refused. ${question}`], 'the refusal');
    await expectField(devtools, question, '');
  });
  await step('a remedy page, and the list again', async () => {
    await page.keyboard.type(String(screens.ailmentNumber));
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.ailmentPage, 'remedy page');
    await expectAnnounced(page, devtools, spoken(screens.ailmentPage), 'the remedy page');
    await expectScreenHeard(devtools, screens.ailmentPage, 'remedy page');
    await page.keyboard.press('Space');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await expectAnnounced(page, devtools, spoken(screens.ailmentList), 'the ailment list again');
  });
  await step('"Redo from start" is announced', async () => {
    await page.keyboard.type('7abc');
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.redoFromStart, 'Redo from start');
    const said = await page.evaluate(() => window.announcements.at(-1));
    if (!said.includes('Redo from start')) throw new Error(`the live region said "${said}"`);
    await expectField(devtools, question, '');
  });
  await step('a herb page', async () => {
    await page.keyboard.type('70');
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('h');
    await waitForScreen(page, screens.herbList, 'herb list');
    await page.keyboard.type(String(screens.herbNumber));
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.herbPage, 'herb page');
    await expectAnnounced(page, devtools, spoken(screens.herbPage), 'the herb page');
    await expectScreenHeard(devtools, screens.herbPage, 'herb page');
  });
  await step('the end is announced, and the screen left empty', async () => {
    await page.keyboard.press('Space');
    await waitForScreen(page, screens.herbList, 'herb list');
    await page.keyboard.type('68');
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('Escape');
    await expectAnnounced(page, devtools, ['Thymewise has ended.'], 'the end');
    await expectScreenHeard(devtools, screens.blank, 'cleared');
  });
}

async function main() {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    await page.addInitScript(recordAnnouncements);
    const devtools = await browser.context.newCDPSession(page);
    await devtools.send('Accessibility.enable');
    console.log(`Thymewise through Chromium's accessibility tree: ${pageUrl}`);
    await page.goto(pageUrl);
    await journey(page, devtools);
    console.log('Every screen read as words; each new one announced.');
  } finally {
    await browser.close();
  }
}

run(main);
