// What a screen reader is given, read from Chromium's accessibility tree: each screen's
// lines of words (no line characters), once, in a polite live region that tells each new
// screen; a list's items as buttons; each refused answer told; the prompt as a field
// labelled with its question, holding what is typed and nothing else; a main landmark and a
// heading; and nothing axe-core finds, on any screen. Usage: node reader.js WEB_SCREENS_TOOL PAGE
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const {
  axeViolations, launch, loadScreens, run, search, step, waitForBells, waitForScreen,
} = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const pageUrl = pathToFileURL(path.resolve(pageFile)).href;

// A screen's rows as a reader should hear them: the words of each row that has any.
const lineCharacters = /[\u2500-\u257f]|-{2,}/g;
const spoken = (rows) => rows.map((row) => row.replace(lineCharacters, ' ').split(/\s+/).filter(Boolean).join(' '))
  .filter(Boolean);

// Everything the page's live regions say, in order, recorded as they change: each region's
// lines that have words.
function recordAnnouncements() {
  window.announcements = [];
  document.addEventListener('DOMContentLoaded', () => {
    for (const region of document.querySelectorAll('[aria-live], [role=status]')) {
      new MutationObserver(() => {
        const lines = region.children.length ? Array.from(region.children, (line) => line.textContent) : [region.textContent];
        const said = lines.map((line) => line.trim()).filter(Boolean).join('\n');
        if (said) window.announcements.push(said);
      }).observe(region, { childList: true, subtree: true, characterData: true });
    }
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

  // The text under a node, from its static texts in order, a blank between its parts (a
  // line's buttons are parts of their own).
  text(node) {
    if (node.role.value === 'StaticText') return node.name.value;
    return (node.childIds || []).map((id) => this.byId.get(id)).filter((child) => child && !child.ignored)
      .map((child) => this.text(child)).join(' ').replace(/\s+/g, ' ').trim();
  }

  // The region of that name: 'Screen' holds the screen's lines.
  region(name) {
    return this.nodes.find((node) => node.role.value === 'region' && node.name.value === name);
  }

  // The lines of the screen's region: the text of each paragraph in it.
  screenLines() {
    const region = this.region('Screen');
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

  // Whether a node is the other or below it.
  within(node, other) {
    for (let at = node; at; at = this.byId.get(at.parentId)) if (at === other) return true;
    return false;
  }
}

function expectLines(actual, expected, what) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) return;
  throw new Error(`${what}:\n  heard:    ${JSON.stringify(actual)}\n  expected: ${JSON.stringify(expected)}`);
}

// The screen's lines in its region, and nowhere else but the page's own words beside the grid
// and in the section on the remedies (where the notice's lines stand too): each line as
// often among the tree's paragraphs as on the screen, so that a reader hears the screen once.
async function expectScreenHeard(page, devtools, rows, name) {
  const tree = await Tree.of(devtools);
  expectLines(tree.screenLines(), spoken(rows), `the ${name} screen's lines in the tree`);
  const framed = tree.find((node) => node.name && /[\u2500-\u257f]/.test(String(node.name.value)));
  if (framed.length) throw new Error(`the tree holds line characters: "${framed[0].name.value}"`);
  const beside = await page.evaluate(() => Array.from(document.querySelectorAll('#below p'), (p) => p.innerText.trim()));
  const region = tree.region('Screen');
  const remedies = tree.region('About the remedies');
  const paragraphs = tree.find((node) => ['paragraph', 'listitem'].includes(node.role.value))
    .filter((node) => tree.within(node, region) ||
      (!tree.within(node, remedies) && !beside.includes(tree.text(node).trim())))
    .map((node) => tree.text(node).trim());
  for (const line of new Set(spoken(rows))) {
    const heard = paragraphs.filter((text) => text === line).length;
    const shown = spoken(rows).filter((text) => text === line).length;
    if (heard !== shown) throw new Error(`the tree holds "${line}" ${heard} times, the ${name} screen ${shown}`);
  }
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
  const tree = await Tree.of(devtools);
  const region = tree.region('Screen');
  const live = tree.liveRegions().filter((node) => tree.within(node, region));
  if (live.length !== 1) throw new Error(`the screen's region holds ${live.length} polite live regions`);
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

// The buttons a reader finds among a screen's lines: a list's items.
async function itemButtons(devtools) {
  const tree = await Tree.of(devtools);
  const region = tree.region('Screen');
  return tree.find((node) => node.role.value === 'button' && tree.within(node, region)).map((node) => node.name.value);
}

// axe-core on the page as it stands, every rule of every tag.
async function expectNothingAxeFinds(page, where) {
  const found = await axeViolations(page);
  if (found.length) throw new Error(`axe-core at ${where} found:\n${found.join('\n')}`);
}

async function journey(page, devtools) {
  const question = 'What Is Your Ailment ?';
  await step('the title and the notice are read as lines of words, each announced, each once', async () => {
    await waitForScreen(page, screens.title, 'title');
    await expectScreenHeard(page, devtools, screens.title, 'title');
    const tree = await Tree.of(devtools);
    const main = tree.find((node) => node.role.value === 'main');
    const heading = tree.find((node) => node.role.value === 'heading' &&
      (node.properties || []).some((p) => p.name === 'level' && p.value.value === 1));
    if (main.length !== 1 || heading.length !== 1 || heading[0].name.value !== 'Thymewise Remedia')
      throw new Error(`the tree has ${main.length} main landmarks and headings of level one [${heading.map((h) => h.name.value)}]`);
    await expectNothingAxeFinds(page, 'the title');
    await page.keyboard.press('x');
    await waitForScreen(page, screens.notice, 'notice');
    await expectAnnounced(page, devtools, spoken(screens.notice), 'the notice');
    await expectScreenHeard(page, devtools, screens.notice, 'notice');
  });
  await step('the menu', async () => {
    await page.keyboard.press('x');
    await waitForScreen(page, screens.menu, 'menu');
    await expectAnnounced(page, devtools, spoken(screens.menu), 'the menu');
    await expectScreenHeard(page, devtools, screens.menu, 'menu');
    const fields = (await Tree.of(devtools)).find((node) => node.role.value === 'textbox');
    if (fields.length) throw new Error('the tree has an answer field at the menu');
    await expectNothingAxeFinds(page, 'the menu');
  });
  await step('the ailment list, its items buttons, its prompt a field labelled by the question, holding what is typed', async () => {
    await page.keyboard.press('a');
    await waitForScreen(page, screens.ailmentList, 'ailment list');
    await expectAnnounced(page, devtools, spoken(screens.ailmentList), 'the ailment list');
    await expectScreenHeard(page, devtools, screens.ailmentList, 'ailment list');
    const items = (await itemButtons(devtools)).sort((a, b) => parseInt(a, 10) - parseInt(b, 10));
    const every = items.length === screens.ailmentExitNumber && items.every((item, i) => item.startsWith(`${i + 1}.`));
    if (!every || items[0] !== '1.Acne' || items.at(-1) !== `${screens.ailmentExitNumber}.Exit Program`)
      throw new Error(`the list's buttons are [${items.join(', ')}]`);
    await expectField(devtools, question, '');
    await page.keyboard.type('12');
    await waitForScreen(page, screens.ailmentTyped, 'typed number');
    await expectField(devtools, question, '12');
    await expectNothingAxeFinds(page, 'the ailment list, a number typed');
  });
  await step('a refused answer is announced as well as rung', async () => {
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('99');
    await page.keyboard.press('Enter');
    await waitForBells(page, 1);
    await expectAnnounced(page, devtools, [`99 refused. ${question}`], 'the refusal');
    await expectField(devtools, question, '');
  });
  await step('a remedy page by its item\'s button, and the list again', async () => {
    await page.evaluate((item) => Array.from(document.querySelectorAll('#lines button'))
      .find((button) => button.textContent.startsWith(item)).click(), `${screens.ailmentNumber}.`);
    await waitForScreen(page, screens.ailmentPage, 'remedy page');
    await expectAnnounced(page, devtools, spoken(screens.ailmentPage), 'the remedy page');
    await expectScreenHeard(page, devtools, screens.ailmentPage, 'remedy page');
    await expectNothingAxeFinds(page, 'a remedy page');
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
  await step('at the herb list, whose prompt stands on the frame, the field holds what is typed alone; a refusal is announced', async () => {
    const herbQuestion = 'Your Selection ?';
    await page.keyboard.type('70');
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('h');
    await waitForScreen(page, screens.herbList, 'herb list');
    await expectField(devtools, herbQuestion, '');
    await page.keyboard.type('99');
    await page.waitForFunction(() => document.getElementById('screen').dataset.keys >= 0);
    await expectField(devtools, herbQuestion, '99');
    await page.keyboard.press('Enter');
    await waitForBells(page, 2);
    await expectAnnounced(page, devtools, [`99 refused. ${herbQuestion}`], 'the refusal at the herb list');
    await expectField(devtools, herbQuestion, '');
  });
  await step('a herb page', async () => {
    await page.keyboard.type(String(screens.herbNumber));
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.herbPage, 'herb page');
    await expectAnnounced(page, devtools, spoken(screens.herbPage), 'the herb page');
    await expectScreenHeard(page, devtools, screens.herbPage, 'herb page');
  });
  await step('the end is announced, and the screen left empty', async () => {
    await page.keyboard.press('Space');
    await waitForScreen(page, screens.herbList, 'herb list');
    await page.keyboard.type('68');
    await page.keyboard.press('Enter');
    await waitForScreen(page, screens.menu, 'menu');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.announcements.some((said) => said.startsWith('Thymewise has ended.')));
    await expectScreenHeard(page, devtools, screens.blank, 'cleared');
    await expectNothingAxeFinds(page, 'the end');
  });
  await step('the section on the remedies, reached by keyboard', async () => {
    await page.focus('#toAbout');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.activeElement.id === 'aboutHeading');
    await expectNothingAxeFinds(page, 'the section on the remedies');
  });
}

// The search: a search landmark holding a field labelled by what it searches, reached by Tab;
// what a search found read as the screen's lines, its entries buttons, the focus at its
// question; its notes said once, in a status beside the grid, not again when the screen comes
// back; an emergency's call for help said with the focus left in the field.
async function searches(page, devtools) {
  const label = 'Search ailments and herbs';
  await page.goto(`${pageUrl}#herbs`);
  await waitForScreen(page, screens.herbList, 'herb list');
  const tree = await Tree.of(devtools);
  const [landmark] = tree.find((node) => node.role.value === 'search');
  const fields = tree.find((node) => node.role.value === 'searchbox' || (node.role.value === 'textbox' && node.name.value === label));
  if (!landmark || fields.length !== 1 || fields[0].name.value !== label || !tree.within(fields[0], landmark))
    throw new Error(`the tree's search landmark and its field: ${JSON.stringify(fields.map((node) => node.name.value))}`);
  await page.keyboard.press('Tab');
  const focus = await page.evaluate(() => document.activeElement.id);
  if (focus !== 'query') throw new Error(`Tab from the question went to "${focus}"`);
  const said = 'Hay fever has no page here; nearest: Nasual Passages, Sinus';
  const times = () => page.evaluate((note) => window.announcements.filter((text) => text.includes(note)).length, said);
  await search(page, 'hay fever');
  await waitForScreen(page, screens.searchNear, 'near ones');
  await page.waitForFunction((lines) => window.announcements.slice(-2).includes(lines), spoken(screens.searchNear).join('\n'))
    .catch(() => { throw new Error('the live region did not announce what the search found'); });
  await expectScreenHeard(page, devtools, screens.searchNear, 'search');
  const items = await itemButtons(devtools);
  if (items.join(', ') !== '1.Nasual Passages, 2.Sinus, 3.Go Back') throw new Error(`the search's buttons are [${items.join(', ')}]`);
  await expectField(devtools, 'Your Selection ?', '');
  await page.waitForFunction((note) => window.announcements.some((text) => text.startsWith(note)), said);
  const now = await Tree.of(devtools);
  const status = now.find((node) => node.role.value === 'status' && now.text(node).startsWith(said));
  if ((await times()) !== 1 || status.length !== 1) throw new Error(`the notes were said ${await times()} times, in ${status.length} status`);
  await expectNothingAxeFinds(page, 'the search\'s screen, its notes beside it');
  await page.evaluate(() => Array.from(document.querySelectorAll('#lines button')).find((button) => button.textContent === '2.Sinus').click());
  await page.waitForFunction(() => document.querySelectorAll('#rows > div')[9].textContent.includes('SINUS:'));
  await page.keyboard.press('Space');
  await waitForScreen(page, screens.searchNear, 'near ones');
  await expectAnnounced(page, devtools, spoken(screens.searchNear), 'the search\'s screen again');
  if ((await times()) !== 1) throw new Error(`coming back, the notes were said ${await times()} times`);
  await search(page, 'chest pain');
  await page.waitForFunction(() => /emergency/.test(window.announcements.at(-1)));
  const field = (await Tree.of(devtools)).find((node) => node.name && node.name.value === label &&
    (node.properties || []).some((p) => p.name === 'focused' && p.value.value));
  if (field.length !== 1) throw new Error('after an emergency the focus is not in the search field');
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
    await step('the search: a landmark, its field, what it found read and chosen, its notes said once', () => searches(page, devtools));
    console.log('Every screen read as words; each new one announced.');
  } finally {
    await browser.close();
  }
}

run(main);
