// The page served from a folder of a web site on this machine: installable (its manifest and
// icon as Chromium reads them), its app's id the folder's own, its content security policy
// letting its own files load and nothing from elsewhere; an address opened in the folder
// showing its screen; a new build half put up never mixed with the one kept; a network that
// connects but never answers never waited on; and after one visit opening with no network at
// all, at an address too. Usage: node served.js WEB_SCREENS_TOOL PAGE
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { launch, loadScreens, run, search, serve, step, waitForScreen } = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);
const site = path.dirname(path.resolve(pageFile));
const herbPage = `#herb/${screens.herbNumber}`;
const searched = '#search/migraine%20and%20ginger';

// Every request the content security policy refuses, recorded from the start.
function recordRefusals() {
  window.refused = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
}

// The site's worker as another build's would be: its name, and the digests of the files
// given, the others as this build's.
function otherWorker(name, files) {
  const worker = fs.readFileSync(path.join(site, 'offline.js'), 'utf8');
  const digests = JSON.parse(/var files = (\{[^;]*\});/.exec(worker)[1]);
  for (const [file, bytes] of Object.entries(files)) {
    digests[file] = crypto.createHash('sha256').update(bytes).digest('base64');
  }
  return worker.replace(/var build = '[^']*'/, `var build = '${name}'`)
    .replace(/var files = \{[^;]*\};/, `var files = ${JSON.stringify(digests)};`);
}

// The browser looks for a new worker, and one found has been kept or let go.
async function lookForUpdate(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const settled = (worker) => !worker || ['activated', 'redundant'].includes(worker.state);
    while (!settled(registration.installing) || registration.waiting) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  });
}

const build = (page) => page.evaluate(() => {
  const tag = document.querySelector('meta[name=build]');
  return tag ? tag.content : 'this';
});

async function main() {
  const server = await serve(site, '/herbs/thymewise/');
  const browser = await launch();
  let served = true;
  let refusing = false;  // while the test asks for what the policy refuses
  try {
    const page = await browser.context.newPage();
    await page.addInitScript(recordRefusals);
    const faults = [];
    page.on('pageerror', (error) => faults.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error' && !refusing) faults.push(message.text().slice(0, 300));
    });
    const devtools = await browser.context.newCDPSession(page);
    console.log(`Thymewise served from ${server.url}`);
    await step('the title, its worker in charge of the page once it has kept the files', async () => {
      await page.goto(server.url);
      await waitForScreen(page, screens.title, 'title');
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    });
    await step('installable, with its own icons, its app the folder\'s own; nothing of its own refused', async () => {
      const { url, errors } = await devtools.send('Page.getAppManifest');
      if (!url.startsWith(server.url) || errors.length)
        throw new Error(`the manifest ${url}: ${JSON.stringify(errors)}`);
      const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
      if (installabilityErrors.length) throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
      const { appId } = await devtools.send('Page.getAppId');
      if (appId !== server.url) throw new Error(`the app's id is ${appId}, not the folder ${server.url}`);
      const refused = await page.evaluate(() => window.refused);
      if (refused.length) throw new Error(`the policy refused the page's own ${refused.join(', ')}`);
    });
    await step('a script and a picture from elsewhere are refused', async () => {
      const elsewhere = server.url.replace('127.0.0.1', 'localhost');
      refusing = true;
      await page.evaluate((other) => {
        const script = document.createElement('script');
        script.src = `${other}thymewise.js`;
        document.body.appendChild(script);
        const picture = document.createElement('img');
        picture.src = `${other}thymewise-192.png`;
        document.body.appendChild(picture);
      }, elsewhere);
      await page.waitForFunction(() => window.refused.length === 2);
      const refused = (await page.evaluate(() => window.refused)).map((line) => line.split(' ')[0]).sort();
      if (refused.join(' ') !== 'img-src script-src-elem') throw new Error(`refused: ${refused.join(', ')}`);
      refusing = false;
    });
    await step('an address opened in the folder shows its screen, and Back goes to its list; a search\'s its answer', async () => {
      const opened = await browser.context.newPage();
      await opened.goto(server.url + herbPage);
      await waitForScreen(opened, screens.herbPage, 'herb page');
      await opened.goBack();
      await waitForScreen(opened, screens.herbList, 'herb list');
      await search(opened, 'migraine');
      await waitForScreen(opened, screens.headachePage, 'headache page');
      await opened.goto(server.url + searched);
      await waitForScreen(opened, screens.searchSeveral, 'search');
      await opened.close();
    });
    await step('a new build half put up is not kept, and the page stays the build kept; put up whole, it is', async () => {
      const page2 = fs.readFileSync(path.join(site, 'index.html'), 'utf8')
        .replace('<head>', '<head>\n<meta name="build" content="next">');
      server.replace('index.html', Buffer.from(page2));
      server.replace('offline.js', Buffer.from(otherWorker('half', { 'index.html': page2, 'thymewise.js': 'not yet up' })));
      await lookForUpdate(page);
      await page.reload();
      await waitForScreen(page, screens.title, 'title');
      if ((await build(page)) !== 'this') throw new Error(`a half put up build's page was served: ${await build(page)}`);
      server.replace('offline.js', Buffer.from(otherWorker('next', { 'index.html': page2 })));
      await lookForUpdate(page);
      await page.reload();
      await waitForScreen(page, screens.title, 'title');
      if ((await build(page)) !== 'next') throw new Error('the whole new build was not served');
    });
    await step('on a network that connects but never answers, the page opens from its copy', async () => {
      server.silence();
      await page.reload();
      await waitForScreen(page, screens.title, 'title');
      await page.keyboard.press('x');
      await waitForScreen(page, screens.notice, 'notice');
    });
    await step('with the site gone and no network, a reload shows the title, an address its screen, a search its answer', async () => {
      await server.close();
      served = false;
      await browser.context.setOffline(true);
      await page.reload();
      await waitForScreen(page, screens.title, 'title');
      await page.keyboard.press('x');
      await waitForScreen(page, screens.notice, 'notice');
      const opened = await browser.context.newPage();
      await opened.goto(server.url + herbPage);
      await waitForScreen(opened, screens.herbPage, 'herb page');
      await opened.goto(server.url + searched);
      await waitForScreen(opened, screens.searchSeveral, 'search');
      await search(opened, 'chaparral');
      await waitForScreen(opened, screens.searchNoPage, 'a herb without a page');
      await opened.close();
    });
    if (faults.length) throw new Error(`the page reported errors:\n${faults.join('\n')}`);
    console.log('Installable, one build at a time, and offline after one visit.');
  } finally {
    await browser.close();
    if (served) await server.close();
  }
}

run(main);
