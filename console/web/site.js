// The site's last two files, made from the others once they are built:
//   node site.js page README TEMPLATE PAGE
//     the page, its section on the remedies taken from README's "About the remedies" (written
//     once there), set as HTML in the place the template marks;
//   node site.js worker TEMPLATE FOLDER FILE...
//     the service worker, FOLDER/offline.js, with the SHA-256 of each file it keeps and a
//     name for this build made from them, so that it never keeps files of two builds together.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// Markdown's inline forms as README uses them: code, strong, emphasis, and a link, whose text
// alone is kept (its address is the repository's).
function inline(text) {
  return escape(text)
    .replace(/`([^`]+)`/g, '<code>$1</code>')
    .replace(/\*\*([^*]+)\*\*/g, '<strong>$1</strong>')
    .replace(/\*([^*]+)\*/g, '<em>$1</em>')
    .replace(/\[([^\]]+)\]\([^)]+\)/g, '$1');
}

// The section's blocks, each paragraphs, a list or a heading of a level below the section's,
// as HTML. Anything else (a table, a picture) is refused, so that the page never shows
// markdown as it is written.
function sectionHtml(lines) {
  const html = [];
  const blocks = lines.join('\n').split(/\n\s*\n/)
    .map((block) => block.split('\n').filter((line) => line.trim())).filter((block) => block.length);
  for (const block of blocks) {
    const first = block[0];
    if (/^### /.test(first) && block.length === 1) {
      html.push(`<h3>${inline(first.slice(4))}</h3>`);
    } else if (/^[-*] /.test(first)) {
      const items = [];
      for (const line of block) {
        if (/^[-*] /.test(line)) items.push(line.slice(2).trim());
        else if (/^\s+\S/.test(line)) items[items.length - 1] += ' ' + line.trim();
        else throw new Error(`README's section on the remedies: a list line "${line}" of no item`);
      }
      html.push('<ul>' + items.map((item) => `<li>${inline(item)}</li>`).join('') + '</ul>');
    } else if (/^(#|\||!\[|\d+\. |    )/.test(first)) {
      throw new Error(`README's section on the remedies: no page form for "${first}"`);
    } else {
      html.push(`<p>${inline(block.map((line) => line.trim()).join(' '))}</p>`);
    }
  }
  return html.join('\n');
}

function page(readme, template, out) {
  const title = 'About the remedies';
  const lines = fs.readFileSync(readme, 'utf8').split('\n');
  const start = lines.indexOf(`## ${title}`);
  if (start < 0) throw new Error(`${readme} has no section "${title}"`);
  let end = start + 1;
  while (end < lines.length && !/^## /.test(lines[end])) ++end;
  const section = `<h2 id="aboutHeading" tabindex="-1">${title}</h2>\n` + sectionHtml(lines.slice(start + 1, end));
  const marker = '<!-- about the remedies -->';
  const text = fs.readFileSync(template, 'utf8');
  if (!text.includes(marker)) throw new Error(`${template} has no place marked for the remedies`);
  fs.writeFileSync(out, text.replace(marker, () => section));
}

function worker(template, folder, files) {
  const digests = {};
  for (const name of files) {
    digests[name] = crypto.createHash('sha256').update(fs.readFileSync(path.join(folder, name))).digest('base64');
  }
  const build = crypto.createHash('sha256').update(JSON.stringify(digests)).digest('hex').slice(0, 16);
  const text = fs.readFileSync(template, 'utf8')
    .replace('@THYMEWISE_SITE_FILES@', () => JSON.stringify(digests, null, 1).replace(/\n */g, ' '))
    .replace('@THYMEWISE_BUILD@', build);
  fs.writeFileSync(path.join(folder, 'offline.js'), text);
}

const [command, ...args] = process.argv.slice(2);
try {
  if (command === 'page') page(...args);
  else if (command === 'worker') worker(args[0], args[1], args.slice(2));
  else throw new Error('usage: node site.js page README TEMPLATE PAGE | worker TEMPLATE FOLDER FILE...');
} catch (error) {
  console.error(`site.js: ${error.message}`);
  process.exit(1);
}
