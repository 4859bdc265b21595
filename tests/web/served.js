// The page served from a folder of a web site on this machine: installable (its manifest and
// icon as Chromium reads them), its content security policy letting its own files load and
// nothing from elsewhere, and after one visit opening with no network at all.
// Usage: node served.js WEB_SCREENS_TOOL PAGE
'use strict';
const path = require('path');
const { launch, loadScreens, run, serve, step, waitForScreen } = require('./browser');

const [tool, pageFile] = process.argv.slice(2);
const screens = loadScreens(tool);

// Every request the content security policy refuses, recorded from the start.
function recordRefusals() {
  window.refused = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
}

async function main() {
  const server = await serve(path.dirname(path.resolve(pageFile)), '/herbs/thymewise/');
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
    await step('installable, with its own icons; nothing of its own refused', async () => {
      const { url, errors } = await devtools.send('Page.getAppManifest');
      if (!url.startsWith(server.url) || errors.length)
        throw new Error(`the manifest ${url}: ${JSON.stringify(errors)}`);
      const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
      if (installabilityErrors.length) throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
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
    await step('with the site gone and no network, a reload shows the title, and the program runs', async () => {
      await server.close();
      served = false;
      await browser.context.setOffline(true);
      await page.reload();
      await waitForScreen(page, screens.title, 'title');
      await page.keyboard.press('x');
      await waitForScreen(page, screens.notice, 'notice');
    });
    if (faults.length) throw new Error(`the page reported errors:\n${faults.join('\n')}`);
    console.log('Installable, and offline after one visit.');
  } finally {
    await browser.close();
    if (served) await server.close();
  }
}

run(main);
