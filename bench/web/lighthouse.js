// Lighthouse's scores for the web page, on a phone and on a desktop as Lighthouse emulates
// them, the site served gzipped from a folder of a web server on this machine, in the
// system's headless Chromium. Usage: node lighthouse.js SITE [RUNS]
'use strict';
const path = require('path');
const { chromiumFlags, chromiumPath, serve } = require(path.join(__dirname, '../../tests/web/browser'));

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const categories = ['performance', 'accessibility', 'best-practices'];

async function audit(lighthouse, url, config) {
  const chromeLauncher = await import('chrome-launcher');
  const flags = ['--headless=new', ...chromiumFlags()];
  const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, logLevel: 'error', onlyCategories: categories }, config);
    if (lhr.runtimeError) throw new Error(`${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
    return {
      scores: categories.map((name) => Math.round(lhr.categories[name].score * 100)),
      cls: lhr.audits['cumulative-layout-shift'].numericValue,
      lcp: lhr.audits['largest-contentful-paint'].numericValue,
      tbt: lhr.audits['total-blocking-time'].numericValue,
      failed: Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
        a.scoreDisplayMode === 'binary').map((a) => a.id),
    };
  } finally {
    await chrome.kill();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const lighthouse = (await import('lighthouse')).default;
  const desktop = (await import('lighthouse/core/config/desktop-config.js')).default;
  const server = await serve(path.resolve(site), '/herbs/thymewise/', { gzip: true });
  const results = {};
  try {
    for (const [form, config] of [['mobile', undefined], ['desktop', desktop]]) {
      results[form] = [];
      for (let run = 0; run < runs; ++run) results[form].push(await audit(lighthouse, server.url, config));
    }
  } finally {
    await server.close();
  }
  console.log(`## Lighthouse (${require('lighthouse/package.json').version}), median of ${runs} runs a form`);
  console.log();
  console.log('| form | performance | accessibility | best practices | CLS | LCP ms | TBT ms |');
  console.log('|---|---:|---:|---:|---:|---:|---:|');
  const verdicts = [];
  for (const [form, list] of Object.entries(results)) {
    const score = (i) => median(list.map((r) => r.scores[i]));
    const cls = median(list.map((r) => r.cls));
    console.log(`| ${form} | ${score(0)} | ${score(1)} | ${score(2)} | ${cls.toFixed(3)} | ` +
      `${median(list.map((r) => r.lcp)).toFixed(0)} | ${median(list.map((r) => r.tbt)).toFixed(0)} |`);
    const failed = [...new Set(list.flatMap((r) => r.failed))];
    if (failed.length) verdicts.push(`${form}: audits not passed in some run: ${failed.join(', ')}`);
    const ok = score(0) >= 95 && score(1) === 100 && score(2) === 100 && cls < 0.05;
    verdicts.push(`${form}: performance >= 95, accessibility and best practices 100, CLS under 0.05 ${ok ? 'PASS' : 'FAIL'}`);
  }
  console.log();
  for (const line of verdicts) console.log(line);
}

main().catch((error) => {
  console.error(error.stack || error.message);
  process.exit(1);
});
