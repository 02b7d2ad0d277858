#!/usr/bin/env node
// Renders the app's mark (public/icons/icon-192.svg) into the PNG icons the entry page and the
// web-app manifest name, in headless Chromium, and wraps the 16-pixel one as favicon.ico.
// Run after changing the mark: `node scripts/render-icons.mjs`; the results are committed.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../harness/chromium.mjs';

const PUBLIC = join(dirname(fileURLToPath(import.meta.url)), '..', 'public');
const SIZES = [16, 32, 180, 192, 512];

/** An icon file holding one PNG image: the 6-byte header, one 16-byte entry, then the PNG. */
export function icoFromPng(png, size) {
  const header = Buffer.alloc(22);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2); // icon
  header.writeUInt16LE(1, 4); // one image
  header.writeUInt8(size >= 256 ? 0 : size, 6);
  header.writeUInt8(size >= 256 ? 0 : size, 7);
  header.writeUInt16LE(1, 10); // colour planes
  header.writeUInt16LE(32, 12); // bits per pixel
  header.writeUInt32LE(png.length, 14);
  header.writeUInt32LE(22, 18); // the image follows the directory
  return Buffer.concat([header, png]);
}

async function main() {
  const svg = readFileSync(join(PUBLIC, 'icons', 'icon-192.svg'), 'utf8');
  const browser = await launchChromium();
  try {
    for (const size of SIZES) {
      const page = await browser.newPage({ viewport: { width: size, height: size } });
      const sized = svg.replace(/width="\d+" height="\d+"/, `width="${size}" height="${size}"`);
      await page.setContent(`<html><body style="margin:0;background:transparent">${sized}</body></html>`);
      const png = await page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
      writeFileSync(join(PUBLIC, 'icons', `icon-${size}.png`), png);
      if (size === 16) writeFileSync(join(PUBLIC, 'favicon.ico'), icoFromPng(png, size));
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

await main();
