// Prints one wall size's figures as a table: each figure beside both references, and the
// application's time as a multiple of the canvas reference's.
const median = (xs) => (xs.length ? [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] : Number.NaN);
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(0)} ms` : 'n/a');
const ratio = (a, b) => (Number.isFinite(a) && Number.isFinite(b) && b > 0 ? `${(a / b).toFixed(1)}x` : '-');

const ROWS = [
  ['select a region (median of 10)', (t) => median(t.select), ms],
  ['clear a region: right-click, pointer moved first (median of 10)', (t) => median(t.clear), ms],
  ['place a block on an empty cell (median of 10)', (t) => median(t.place), ms],
  ['rotate the selected block (median of 10)', (t) => median(t.rotate), ms],
  ['mode tab, away and back (median of 10)', (t) => median(t.tab), ms],
  ['undo of a 36-block batch (median of 3)', (t) => median(t.undo), ms],
  [
    'first render until every photo is drawn',
    (t) => t.first.ms,
    (x, t) => `${ms(x)}${t.first.settled ? '' : ' (never settled)'}`,
  ],
  [
    'scrolling: frames over 33 ms',
    (t) => t.scroll.percent,
    (x, t) => `${t.scroll.over} of ${t.scroll.frames} (${x.toFixed(1)} %)`,
  ],
  ['renderer memory (resident)', (t) => t.memory, (x) => `${x} MB`],
];

export function printTable(r, { before, after, chromium }) {
  console.log(
    `\n${r.side} x ${r.side} photo wall, input to next presented frame; wall box ${Math.round(r.box.width)} x ${Math.round(r.box.height)}; Chromium ${chromium}; load average ${before} before, ${after} after`,
  );
  console.log('| figure | canvas reference | plain SVG | the app | app / canvas |');
  console.log('|---|---|---|---|---|');
  for (const [name, pick, show] of ROWS) {
    const [c, s, a] = [r.canvas, r.svg, r.app].map(pick);
    console.log(`| ${name} | ${show(c, r.canvas)} | ${show(s, r.svg)} | ${show(a, r.app)} | ${ratio(a, c)} |`);
  }
}
