// Draws the page's icon, the same shapes as SVG and as PNG at each size asked for: the
// program's double frame in grey on black around a green sprig. The same input gives the
// same bytes. Usage: node icon.js FOLDER SIZE...
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const grey = [0xaa, 0xaa, 0xaa];
const green = [0x55, 0xbb, 0x55];

// On a square of side 1: frames as insets with a line width, leaves as ellipses turned by
// degrees, the stem as a rectangle.
const frames = [{ inset: 0.08, line: 0.03 }, { inset: 0.14, line: 0.03 }];
const stem = { x: 0.485, y: 0.26, width: 0.03, height: 0.5 };
const leaves = [
  { x: 0.5, y: 0.24, rx: 0.05, ry: 0.09, turn: 0 },
  { x: 0.4, y: 0.36, rx: 0.045, ry: 0.1, turn: -50 },
  { x: 0.6, y: 0.44, rx: 0.045, ry: 0.1, turn: 50 },
  { x: 0.4, y: 0.54, rx: 0.045, ry: 0.1, turn: -50 },
  { x: 0.6, y: 0.62, rx: 0.045, ry: 0.1, turn: 50 },
];

const number = (value) => String(Number(value.toFixed(4)));
const hex = (colour) => '#' + colour.map((c) => c.toString(16).padStart(2, '0')).join('');

function svg() {
  const parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">',
    '<rect width="1" height="1" fill="#000"/>'];
  for (const { inset, line } of frames) {
    const at = number(inset + line / 2);
    const side = number(1 - 2 * (inset + line / 2));
    parts.push(`<rect x="${at}" y="${at}" width="${side}" height="${side}" fill="none" ` +
      `stroke="${hex(grey)}" stroke-width="${line}"/>`);
  }
  parts.push(`<rect x="${stem.x}" y="${stem.y}" width="${stem.width}" height="${stem.height}" fill="${hex(green)}"/>`);
  for (const leaf of leaves) {
    parts.push(`<ellipse cx="${leaf.x}" cy="${leaf.y}" rx="${leaf.rx}" ry="${leaf.ry}" ` +
      `transform="rotate(${leaf.turn} ${leaf.x} ${leaf.y})" fill="${hex(green)}"/>`);
  }
  parts.push('</svg>');
  return parts.join('') + '\n';
}

// The colour at a point, or none for the black.
function colourAt(x, y) {
  for (const { inset, line } of frames) {
    const fromEdge = Math.min(x, y, 1 - x, 1 - y);
    if (fromEdge >= inset && fromEdge < inset + line) return grey;
  }
  for (const leaf of leaves) {
    const angle = (-leaf.turn * Math.PI) / 180;
    const dx = x - leaf.x;
    const dy = y - leaf.y;
    const u = dx * Math.cos(angle) - dy * Math.sin(angle);
    const v = dx * Math.sin(angle) + dy * Math.cos(angle);
    if ((u / leaf.rx) ** 2 + (v / leaf.ry) ** 2 <= 1) return green;
  }
  if (x >= stem.x && x < stem.x + stem.width && y >= stem.y && y < stem.y + stem.height) return green;
  return null;
}

// Each pixel the mean of 4 x 4 samples inside it, as rows of RGB, each after its filter byte.
function pixels(size) {
  const samples = 4;
  const stride = size * 3 + 1;
  const image = Buffer.alloc(stride * size);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < samples; ++sy) {
        for (let sx = 0; sx < samples; ++sx) {
          const colour = colourAt((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size);
          if (colour) colour.forEach((c, i) => { sum[i] += c; });
        }
      }
      sum.forEach((c, i) => { image[py * stride + 1 + px * 3 + i] = Math.round(c / samples ** 2); });
    }
  }
  return image;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(size) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per sample
  header[9] = 2;  // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(pixels(size), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [folder, ...sizes] = process.argv.slice(2);
fs.writeFileSync(path.join(folder, 'thymewise.svg'), svg());
for (const size of sizes) fs.writeFileSync(path.join(folder, `thymewise-${size}.png`), png(Number(size)));
