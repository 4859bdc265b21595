#!/usr/bin/env node
// Runs a program's look-up on every query of a sweep (sweep.tsv beside this file, or the FILE
// named there, sweep2.tsv) and counts the answers right, missed (refused though a page fits,
// or an emergency not sent for help) and wrong (a wrong page, a guess without its line, a page
// for an emergency), by class and in all.
//
//   node bench/lookup/sweep.js PROGRAM [FILE] [--list]
//
// --list names every answer that is not right, with what the program showed.
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [program, ...flags] = process.argv.slice(2);
if (!program) {
  console.error('usage: node bench/lookup/sweep.js PROGRAM [FILE] [--list]');
  process.exit(2);
}
const listing = flags.includes('--list');
const sweepFile = flags.find((flag) => !flag.startsWith('--')) || 'sweep.tsv';
const env = { ...process.env, LC_ALL: 'C.UTF-8', TERM: 'dumb' };

function run(args) {
  const result = spawnSync(program, args, { env, encoding: 'utf8' });
  if (result.error) throw result.error;
  return { out: result.stdout, err: result.stderr, status: result.status };
}

// Each finder's pages by their first line: the heading or title a look-up prints first.
function pagesOf(finder) {
  const count = run([finder]).out.split('\n').filter((line) => /^ *\d+\. /.test(line)).length;
  const byHeading = new Map();
  for (let number = 1; number <= count; ++number)
    byHeading.set(run([finder, String(number)]).out.split('\n')[0], number);
  return byHeading;
}

const headings = { ailment: pagesOf('ailment'), herb: pagesOf('herb') };

// What an answer showed: the pages (the first lines of its blocks that are a page's heading),
// whether a guess, an emergency or a herb without a page was said.
function answerOf(finder, query) {
  const { out, err } = run([finder, query]);
  const shown = [];
  for (const block of out.split('\n\n')) {
    const number = headings[finder].get(block.split('\n')[0]);
    if (number !== undefined && !shown.includes(number)) shown.push(number);
  }
  return {
    shown,
    guessed: /; showing |guess/i.test(err),
    emergency: /emergency/i.test(out + err),
    noPageHerb: /no page here/i.test(out),
    said: err.split('\n')[0],
  };
}

const rank = { right: 0, missed: 1, wrong: 2 };

// One alternative of an expected answer against what was shown.
function judge(expected, answer) {
  const { shown, emergency } = answer;
  if (expected === '-') return shown.length === 0 && !emergency && !answer.noPageHerb ? 'right' : 'wrong';
  if (expected === '!') return shown.length > 0 ? 'wrong' : emergency ? 'right' : 'missed';
  if (expected === 'R') {
    if (shown.length > 0 || emergency) return 'wrong';
    return answer.noPageHerb ? 'right' : 'missed';
  }
  const guess = expected.startsWith('~');
  const groups = expected.replace('~', '').split(',').map((g) => g.split('/').map(Number));
  if (shown.length === 0) return 'missed';
  if (shown.some((n) => !groups.some((g) => g.includes(n)))) return 'wrong';
  if (guess && !answer.guessed) return 'wrong';
  return groups.every((g) => g.some((n) => shown.includes(n))) ? 'right' : 'missed';
}

const lines = fs.readFileSync(path.join(__dirname, sweepFile), 'utf8').split('\n');
const counts = new Map();
const notRight = [];
for (const line of lines) {
  if (line === '' || line.startsWith('#')) continue;
  const [kind, finder, query, expected] = line.split('\t');
  const answer = answerOf(finder, query);
  const outcome = expected
    .split('|')
    .map((alternative) => judge(alternative, answer))
    .reduce((a, b) => (rank[a] <= rank[b] ? a : b));
  for (const key of [kind, 'all']) {
    if (!counts.has(key)) counts.set(key, { right: 0, missed: 0, wrong: 0 });
    counts.get(key)[outcome] += 1;
  }
  if (outcome !== 'right') notRight.push({ outcome, kind, finder, query, expected, answer });
}

console.log('| class | queries | right | missed | wrong |\n|---|---|---|---|---|');
for (const [kind, c] of counts)
  console.log(`| ${kind} | ${c.right + c.missed + c.wrong} | ${c.right} | ${c.missed} | ${c.wrong} |`);
if (listing) {
  console.log('');
  for (const { outcome, kind, finder, query, expected, answer } of notRight) {
    const what = answer.emergency ? 'emergency' : answer.noPageHerb ? 'no page (herb)' : answer.shown.join(',') || 'refused';
    console.log(`${outcome}\t${kind}\t${finder} ${query}\texpected ${expected}\tshown ${what}\t${answer.said}`);
  }
}
