// Summaries of a CDP CPU profile and a timeline trace, shared by the profilers of the wall table
// (profile-clicks.mjs, profile-batch.mjs): self and total time by function, and the renderer main
// thread's time in each phase.
/** Self and total time (ms) by function, from one profile. */
export function summarise(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const self = new Map();
  const total = new Map();
  const key = (n) => {
    const f = n.callFrame;
    return `${f.functionName || '(anon)'} ${f.url.split('/').pop()}:${f.lineNumber + 1}`;
  };
  const dt = profile.timeDeltas;
  for (let i = 0; i < profile.samples.length; i++) {
    const ms = (dt[i + 1] ?? 0) / 1000;
    let n = byId.get(profile.samples[i]);
    const k0 = key(n);
    self.set(k0, (self.get(k0) ?? 0) + ms);
    const seen = new Set();
    while (n) {
      const k = key(n);
      if (!seen.has(k)) total.set(k, (total.get(k) ?? 0) + ms);
      seen.add(k);
      n = byId.get(parent.get(n.id));
    }
  }
  return { self, total };
}

export const PHASES = [
  'EventDispatch',
  'FunctionCall',
  'RunMicrotasks',
  'FireAnimationFrame',
  'TimerFire',
  'HitTest',
  'UpdateLayoutTree',
  'Layout',
  'PrePaint',
  'Paint',
  'Layerize',
  'Commit',
  'ParseHTML',
];

/** The renderer main thread's time in each phase, per click. */
export function phases(events, n) {
  const main = new Set();
  for (const e of events) if (e.ph === 'M' && e.args?.name === 'CrRendererMain') main.add(`${e.pid}:${e.tid}`);
  const sums = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !e.dur || !main.has(`${e.pid}:${e.tid}`) || !PHASES.includes(e.name)) continue;
    sums.set(e.name, (sums.get(e.name) ?? 0) + e.dur / 1000 / n);
  }
  return [...sums]
    .sort((a, b) => b[1] - a[1])
    .map(([k, v]) => `${k} ${v.toFixed(1)}`)
    .join(', ');
}

export function print(title, map, top, filter = () => true) {
  console.log(`  ${title}`);
  const rows = [...map].filter(([k]) => filter(k) && !/^\((idle|program|root)\)/.test(k));
  for (const [k, v] of rows.sort((a, b) => b[1] - a[1]).slice(0, top)) console.log(`${v.toFixed(1).padStart(9)} ${k}`);
}
