// Test build of the host for the view window test: the shipped program whose update check asks the
// stand-in release service on the loopback interface (so the banner offers a release), plus a page
// script that drives the page as a quilter would and reports what it shows: the control symbols
// that draw as a missing-glyph box, the zoom row's buttons with the view panned, the update banner
// and its buttons, and the Photo Mosaic's preview once a photo is chosen (its box on screen and
// the colours the page drew into it).
#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

namespace tessaline {

ContextConstants program_context_constants() {
  return loopback_update_constants(VIEW_PROBE_PORT, VIEW_PROBE_PUBKEY, VIEW_PROBE_CA);
}

void install_program_extras(Platform& platform) {
  install_page_probe(platform, R"js(
(() => {
  if (location.protocol === 'file:') return;
  const report = (kind, body) => probe.post({ kind, ...body });
  // A first start offers the cloud backup and the welcome card; this device has seen both.
  probe.skipCloudOffer();
  localStorage.setItem('tessaline-welcomed', '1');
  const box = (el) => { const r = el.getBoundingClientRect(); return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)]; };
  // The non-ASCII characters of shown controls whose picture in the control's font is that of a
  // character no font has (U+0378 is unassigned).
  const undrawn = () => {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 48;
    const g = canvas.getContext('2d', { willReadFrequently: true });
    const picture = (text, font) => {
      g.clearRect(0, 0, 48, 48); g.font = font; g.fillStyle = '#000'; g.textBaseline = 'middle';
      g.fillText(text, 4, 24);
      return g.getImageData(0, 0, 48, 48).data.join();
    };
    const found = [];
    for (const el of document.querySelectorAll('button, a, label, [role="tab"]')) {
      if (el.getClientRects().length === 0) continue;
      const s = getComputedStyle(el);
      const font = `${s.fontWeight} 32px ${s.fontFamily}`;
      const missing = picture('\u0378', font);
      for (const c of new Set([...el.textContent].filter((c) => c.codePointAt(0) > 0x7f && !/[\s\u200d\ufe00-\ufe0f]/.test(c)))) {
        if (picture(c, font) === missing) found.push(`${el.title || el.textContent.trim().slice(0, 30)}: U+${c.codePointAt(0).toString(16)}`);
      }
    }
    return found;
  };
  const button = (text) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
  const dialog = () => document.querySelector('[role="dialog"]');
  const mouse = (type, at, alt) => document.querySelector('.center-panel').dispatchEvent(
    new MouseEvent(type, { bubbles: true, cancelable: true, clientX: at[0], clientY: at[1], button: 0, buttons: 1, altKey: alt }));
  // A photo of three colour bands, as the file chooser would hand it over.
  const photo = () => new Promise((done) => {
    const c = document.createElement('canvas');
    c.width = 640; c.height = 480;
    const g = c.getContext('2d');
    [['#b03030', 0], ['#3060b0', 160], ['#e0c040', 320]].forEach(([colour, y]) => { g.fillStyle = colour; g.fillRect(0, y, 640, 160); });
    c.toBlob((b) => done(new File([b], 'bands.png', { type: 'image/png' })), 'image/png');
  });
  let step = 'start';
  const tick = setInterval(async () => {
    const app = document.querySelector('.design-wall-canvas');
    if (step === 'start') {
      if (!app || !button('Photo Mosaic')) return;
      step = 'panned';
      report('glyphs', { missing: undrawn() });
      const wall = box(app);
      const at = [wall[0] + 20, wall[1] + 20];
      // One event per tick, as a hand gives them: the pan starts, moves, ends.
      mouse('mousedown', at, true);
      setTimeout(() => mouse('mousemove', [at[0] + 30, at[1] + 20], true), 100);
      setTimeout(() => mouse('mouseup', [at[0] + 30, at[1] + 20], true), 200);
    } else if (step === 'panned') {
      const row = document.querySelector('.zoom-controls');
      if (!row || !row.querySelector('[title="Reset pan position"]')) return;
      report('zoom-row', { missing: undrawn(), buttons: [...row.querySelectorAll('button')].map((b) => ({ title: b.title, box: box(b) })) });
      step = 'banner';
    } else if (step === 'banner') {
      const banner = document.querySelector('.update-banner');
      if (!banner || !button('Later')) return;
      report('banner', { text: banner.textContent, buttons: [...banner.querySelectorAll('button')].map((b) => box(b)[3]) });
      // The mosaic covers the zoom row: it opens once the test has had time to photograph both.
      step = 'waiting';
      setTimeout(() => { step = 'mosaic'; button('Photo Mosaic').click(); }, 15000);
    } else if (step === 'mosaic') {
      const input = dialog()?.querySelector('input[type="file"]');
      if (!input) return;
      step = 'preview';
      const files = new DataTransfer();
      files.items.add(await photo());
      input.files = files.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    } else if (step === 'preview') {
      const preview = dialog()?.querySelector('[data-testid="mosaic-preview"]');
      const grid = [...(dialog()?.querySelectorAll('span, div, label') ?? [])].map((e) => e.textContent.trim()).find((t) => /^Grid: \d+ x \d+ = \d+ blocks$/.test(t));
      if (!preview || !grid || preview.width === 0) return;
      // What the page drew: the colour at the middle of the top, centre and bottom bands. The grid's
      // text can come before the picture: a canvas still transparent at its centre is not drawn yet.
      const g = preview.getContext('2d');
      if (g.getImageData(Math.floor(preview.width / 2), Math.floor(preview.height / 2), 1, 1).data[3] === 0) return;
      const at = (fy) => [...g.getImageData(Math.floor(preview.width / 2), Math.floor(preview.height * fy), 1, 1).data.slice(0, 3)];
      report('preview', { grid, size: [preview.width, preview.height], box: box(preview), drawn: [at(1 / 6), at(1 / 2), at(5 / 6)], ratio: window.devicePixelRatio });
      clearInterval(tick);
    }
  }, 300);
})();
)js",
                     "viewProbe", "probe");
}

}  // namespace tessaline
