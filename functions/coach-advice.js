// "getCoachAdvice": design advice for the quilt coach. With an outside adviser configured
// (COACH_ADVICE_SERVICE_URL) the request is passed on and its reply cut to the fields and sizes the
// client reads; without one (as here) a local stand-in works the tips out from the request alone,
// so the same design always gets the same tips, at least one of them carries a one-click fix, and
// none repeats a tip the coach already shows.
'use strict';

const { askOutsideService } = require('./outside-service');

const { HttpsError } = require('firebase-functions/https');

const LAYOUTS = new Set(['straight', 'brick', 'on-point']);
const VALUES = new Set(['light', 'medium', 'dark']);
const MAX_FABRICS = 500;
const MAX_NAMES = 500;
const MAX_TIPS_IN = 50;
const MAX_TEXT = 500;
const MAX_COUNT = 1_000_000;
const MAX_REPLY_TIPS = 10;
const LOCAL_TIPS = 4;
const SERVICE_TIMEOUT_MS = 60_000;
const ACTION_TYPES = new Set([
  'fill-empty',
  'mix-dominant',
  'shuffle-contrast',
  'rotate-alternates',
  'try-sashing',
  'try-border',
]);

const bad = (why) => new HttpsError('invalid-argument', why);
const count = (v) => Number.isInteger(v) && v >= 0 && v <= MAX_COUNT;
const number = (v, max) => typeof v === 'number' && Number.isFinite(v) && v >= 0 && v <= max;
const shortText = (v) => typeof v === 'string' && v.length <= MAX_TEXT;

function readFabric(f) {
  if (!f || typeof f !== 'object') throw bad('A fabric entry is not valid.');
  const ok =
    shortText(f.name) &&
    number(f.lightness, 100) &&
    number(f.saturation, 100) &&
    number(f.hue, 360) &&
    VALUES.has(f.value) &&
    ['warm', 'cool', 'neutral'].includes(f.temperature) &&
    typeof f.isBusy === 'boolean' &&
    count(f.usageCount);
  if (!ok) throw bad('A fabric entry is not valid.');
  return { ...f };
}

function textList(v, max, what) {
  if (!Array.isArray(v) || v.length > max || !v.every(shortText)) throw bad(`The ${what} are not valid.`);
  return [...v];
}

/** The request checked as outside input; a bad one is refused with a message the user can read. */
function readRequest(data) {
  if (!data || typeof data !== 'object') throw bad('The request is empty.');
  for (const key of ['wallRows', 'wallCols', 'blockCount', 'fabricCount', 'filledRegions', 'totalRegions']) {
    if (!count(data[key])) throw bad(`The field ${key} is not a count.`);
  }
  if (!LAYOUTS.has(data.layout)) throw bad('The layout is not known.');
  if (!Array.isArray(data.fabrics) || data.fabrics.length > MAX_FABRICS) throw bad('The fabrics are not valid.');
  if (typeof data.hasSashing !== 'boolean' || typeof data.hasBorder !== 'boolean') throw bad('The flags are not valid.');
  return {
    wallRows: data.wallRows,
    wallCols: data.wallCols,
    layout: data.layout,
    blockCount: data.blockCount,
    fabricCount: data.fabricCount,
    filledRegions: data.filledRegions,
    totalRegions: data.totalRegions,
    fabrics: data.fabrics.map(readFabric),
    templateNames: textList(data.templateNames, MAX_NAMES, 'template names'),
    hasSashing: data.hasSashing,
    hasBorder: data.hasBorder,
    existingTips: textList(data.existingTips, MAX_TIPS_IN, 'existing tips'),
  };
}

const action = (type, label) => ({ type, label });

/** Every tip the stand-in knows for this design, most useful first. */
function candidates(r) {
  const out = [];
  const empty = r.totalRegions - r.filledRegions;
  if (empty > 0 && r.filledRegions > 0) {
    out.push({
      message: `About ${Math.round((empty / Math.max(1, r.totalRegions)) * 100)}% of your regions are still gray. Filling them from your own fabrics shows how the palette really plays together.`,
      category: 'technique',
      action: action('fill-empty', 'Fill the gaps'),
    });
  }
  const lights = r.fabrics.map((f) => f.lightness);
  if (lights.length >= 2 && Math.max(...lights) - Math.min(...lights) < 30) {
    out.push({
      message: `Your fabrics range only from ${Math.round(Math.min(...lights))} to ${Math.round(Math.max(...lights))} in lightness. Shuffling blocks so darker and lighter ones alternate gives the eye edges to follow.`,
      category: 'value',
      action: action('shuffle-contrast', 'Shuffle by value'),
    });
  }
  const top = [...r.fabrics].sort((a, b) => b.usageCount - a.usageCount)[0];
  const uses = r.fabrics.reduce((n, f) => n + f.usageCount, 0);
  if (top && r.fabrics.length >= 3 && top.usageCount / uses > 0.5) {
    out.push({
      message: `${top.name} carries most of the quilt. Trading a few of its patches for your other fabrics adds movement.`,
      category: 'balance',
      action: action('mix-dominant', 'Mix it up'),
    });
  }
  if (r.blockCount >= 4 && r.layout !== 'on-point') {
    out.push({
      message: `With ${r.blockCount} blocks, turning every other block a quarter turn can reveal a secondary pattern where the corners meet.`,
      category: 'technique',
      action: action('rotate-alternates', 'Rotate alternates'),
    });
  }
  if (!r.hasSashing && r.layout === 'straight' && r.templateNames.length > 1) {
    out.push({
      message: `You are mixing ${r.templateNames.length} different blocks. Sashing strips between them give each block its own frame.`,
      category: 'technique',
      action: action('try-sashing', 'Try sashing'),
    });
  }
  if (!r.hasBorder) {
    out.push({
      message: 'A border finishes the quilt and gives the eye a place to stop. A darker fabric from the design works well.',
      category: 'balance',
      action: action('try-border', 'Add a border'),
    });
  }
  if (r.fabricCount > 0 && r.fabricCount < 4) {
    out.push({
      message: `You are using ${r.fabricCount} fabric${r.fabricCount > 1 ? 's' : ''}. Many quilters find five to seven gives depth without chaos.`,
      category: 'color',
    });
  }
  if (r.fabrics.some((f) => f.isBusy) && r.fabrics.every((f) => f.isBusy || f.value === 'medium')) {
    out.push({ message: 'Place your busiest print where it can be seen whole: a large, simple region shows it best.', category: 'technique' });
  }
  out.push({
    message: `For a ${r.wallRows} by ${r.wallCols} quilt, step back or squint at the wall: what blends from a distance is what will blend on the bed.`,
    category: 'technique',
  });
  out.push({
    message: 'Turning every other block a quarter turn is a quick way to see the design anew.',
    category: 'technique',
    action: action('rotate-alternates', 'Rotate alternates'),
  });
  return out;
}

/** The stand-in reply: a few tips from the request alone, at least one with a fix, none repeated. */
function localReply(request) {
  const shown = new Set(request.existingTips);
  const fresh = candidates(request).filter((t) => !shown.has(t.message));
  const tips = fresh.slice(0, LOCAL_TIPS);
  if (!tips.some((t) => t.action)) {
    const fix = fresh.slice(LOCAL_TIPS).find((t) => t.action);
    if (fix) tips[tips.length - 1] = fix;
  }
  return { tips };
}

/** A reply from outside, reduced to what the client reads, at the client's sizes. */
function readReply(body) {
  const raw = body && typeof body === 'object' && Array.isArray(body.tips) ? body.tips : [];
  const text = (v, max) => (typeof v === 'string' ? v.slice(0, max) : '');
  return {
    tips: raw.slice(0, MAX_REPLY_TIPS).map((t) => {
      const tip = { message: text(t?.message, MAX_TEXT) };
      if (typeof t?.category === 'string') tip.category = text(t.category, 40);
      if (t?.action && ACTION_TYPES.has(t.action.type)) {
        tip.action = { type: t.action.type };
        if (typeof t.action.label === 'string') tip.action.label = text(t.action.label, 40);
      }
      return tip;
    }),
  };
}

function serviceReply(url, request) {
  return askOutsideService(url, request, { what: 'coach advice', timeoutMs: SERVICE_TIMEOUT_MS, read: readReply });
}

/** The handler behind the guard; `serviceUrl` is the setting, empty when no service is configured. */
async function getCoachAdvice(data, { serviceUrl = process.env.COACH_ADVICE_SERVICE_URL ?? '' } = {}) {
  const request = readRequest(data);
  if (serviceUrl.trim() === '') return localReply(request);
  return serviceReply(serviceUrl.trim(), request);
}

module.exports = { getCoachAdvice, readRequest, localReply, readReply, MAX_FABRICS };
