// The site's files that are made from others once those are built:
//   node site.js program SCRIPT WASM OUT
//     the program as one script, OUT: emscripten's SCRIPT with the WebAssembly WASM inside it,
//     so that the page opens from disk, where a browser fetches no other file;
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

// The WebAssembly's bytes as a string literal of the characters U+0000 to U+00FF, one a byte,
// given to emscripten's script as Module.wasmBinary. Written as UTF-8, each byte stays one or
// two bytes of the file, which compresses nearly as well as the bytes alone (base64, which
// breaks them into six-bit pieces, takes a quarter more gzipped). The byte order mark makes
// every browser read the file as UTF-8, whatever a server says of it; the length read is
// checked, so that a file that was changed on the way fails at once.
function program(script, wasm, out) {
  const bytes = fs.readFileSync(wasm);
  const escapes = { 0x5c: '\\\\', 0x27: "\\'", 0x0a: '\\n', 0x0d: '\\r' };
  let literal = '';
  for (let i = 0; i < bytes.length; ++i) {
    const byte = bytes[i];
    if (escapes[byte]) literal += escapes[byte];
    else if (byte === 0) literal += bytes[i + 1] >= 0x30 && bytes[i + 1] <= 0x39 ? '\\x00' : '\\0';
    else literal += String.fromCharCode(byte);
  }
  const text = '\ufeff' + "var Module = { wasmBinary: (function (text) {\n" +
    '  var bytes = new Uint8Array(text.length);\n' +
    '  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);\n' +
    `  if (bytes.length !== ${bytes.length}) throw new Error('thymewise.js was changed on its way');\n` +
    `  return bytes;\n})('${literal}') };\n` + fs.readFileSync(script, 'utf8');
  fs.writeFileSync(out, text);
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
  if (command === 'program') program(...args);
  else if (command === 'page') page(...args);
  else if (command === 'worker') worker(args[0], args[1], args.slice(2));
  else throw new Error('usage: node site.js program SCRIPT WASM OUT | page README TEMPLATE PAGE | worker TEMPLATE FOLDER FILE...');
} catch (error) {
  console.error(`site.js: ${error.message}`);
  process.exit(1);
}
