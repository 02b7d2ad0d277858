#!/usr/bin/env node
// Renders every built-in and seasonal block template with its name into one PNG through headless
// Chromium, each region filled with the pastel palette by region index and outlined, so every
// piece shows. Look at it after any drawing change.
//   node scripts/contact-sheet.mjs                      writes ../docs/contact-sheet.png
//   node scripts/contact-sheet.mjs --out /tmp/x.png --scale 2 seasonal-turkey ohio-star
import { mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';
import { launchChromium } from '../harness/chromium.mjs';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const COLUMNS = 8;

function parseArgs(argv) {
  let out = resolve(WEB, '..', 'docs', 'contact-sheet.png');
  let scale = 1;
  const ids = [];
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--out') out = resolve(argv[++i]);
    else if (argv[i] === '--scale') scale = Number(argv[++i]) || 1;
    else ids.push(argv[i]);
  }
  return { out, scale, ids };
}

const escapeHtml = (s) => String(s).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

async function loadCatalogue() {
  const load = (path) => runnerImport(resolve(WEB, path), { configFile: false, root: WEB, logLevel: 'silent' });
  const [{ module: catalogue }, { module: table }] = await Promise.all([
    load('src/catalogue/index.ts'),
    load('src/catalogue/checks/catalogue-table.ts'),
  ]);
  const drawn = [...catalogue.BLOCK_TEMPLATES, ...catalogue.SEASONAL_TEMPLATES.map((s) => s.template)];
  const rows = [...table.BUILTIN_ROWS, ...table.SEASONAL_ROWS.map((s) => s.row)];
  // Every row of the table gets a card, drawn or not, so gaps in the catalogue show.
  const cards = rows.map((row, i) => ({ number: i + 1, row, template: drawn.find((t) => t.id === row.id) }));
  return { cards, palette: catalogue.PASTEL_PALETTE };
}

function cardHtml({ number, row, template }, palette) {
  const label = `<div class="name">${number}. ${escapeHtml(row.name)}</div><div class="id">${escapeHtml(row.id)}</div>`;
  if (!template) return `<div class="card missing"><div class="art">not drawn</div>${label}</div>`;
  const paths = template.regions
    .map(
      (r, i) =>
        `<path d="${escapeHtml(r.path)}" fill="${palette[i % palette.length]}"><title>${escapeHtml(r.id)}</title></path>`,
    )
    .join('');
  return `<div class="card"><div class="art"><svg viewBox="${escapeHtml(template.viewBox)}" preserveAspectRatio="xMidYMid meet">${paths}</svg></div>${label}</div>`;
}

function pageHtml(cards, palette) {
  return `<!doctype html><html><head><meta charset="utf-8"><style>
    body { margin: 0; padding: 16px; background: #fff; font: 13px "DejaVu Sans", sans-serif; color: #222; }
    .grid { display: grid; grid-template-columns: repeat(${COLUMNS}, 176px); gap: 14px 12px; }
    .card { width: 176px; }
    .art { width: 160px; height: 160px; padding: 8px; background: #eee; display: flex; align-items: center; justify-content: center; }
    .missing .art { color: #b00; font-weight: bold; background: repeating-linear-gradient(45deg, #fee, #fee 8px, #fff 8px, #fff 16px); }
    svg { width: 160px; height: 160px; }
    path { stroke: #333; stroke-width: 1; vector-effect: non-scaling-stroke; stroke-linejoin: round; }
    .name { margin-top: 4px; font-weight: bold; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
    .id { color: #777; font-size: 11px; }
  </style></head><body><div class="grid">${cards.map((c) => cardHtml(c, palette)).join('')}</div></body></html>`;
}

async function main() {
  const { out, scale, ids } = parseArgs(process.argv.slice(2));
  const { cards, palette } = await loadCatalogue();
  const chosen = ids.length ? cards.filter((c) => ids.includes(c.row.id)) : cards;
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({
      viewport: { width: COLUMNS * 188 + 24, height: 600 },
      deviceScaleFactor: scale,
    });
    await page.setContent(pageHtml(chosen, palette));
    mkdirSync(dirname(out), { recursive: true });
    await page.screenshot({ path: out, fullPage: true });
  } finally {
    await browser.close();
  }
  const missing = chosen.filter((c) => !c.template).length;
  console.log(`${out}: ${chosen.length} templates${missing ? `, ${missing} not drawn yet` : ''}`);
}

await main();
