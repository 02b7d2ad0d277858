// Test build of the host: the shipped program plus a page script for the drop window test. It
// opens the Photo Mosaic and prints where its drop area is; prints each drop the page receives
// (the element under it, the files it carried, what text it showed, whether the page took it)
// and each photo the page goes on to prepare; prints the mosaic's grid
// once a photo arrives, then closes the mosaic and prints where the wall is for a drop elsewhere;
// and prints the page's address on every load, two seconds after each drop and then every
// second, so the test can tell that the window never left the app. With DROP_PROBE_HOLD_MS set,
// the picture the host sends is held back that long before the page gets it, as a large photo
// arrives late on a busy machine (the host's other words reach the page at once).
#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

#include <cstdlib>
#include <string>

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_page_probe(platform, "const holdMs = " + env_number("DROP_PROBE_HOLD_MS") + ";\n" + R"js(
(() => {
  const report = (kind, body) => probe.post({ kind, ...body });
  // Each channel's handler is set as it is made: a picture on its way to it is held back.
  if (holdMs > 0) {
    Object.defineProperty(window.__HOST_BRIDGE__.Channel.prototype, 'onmessage', {
      set(fn) { this.heldHandler = fn; },
      get() {
        const fn = this.heldHandler;
        return (m) => {
          if (typeof m?.payload?.data !== 'string') return fn(m);
          report('held', { ms: holdMs, size: m.payload.data.length });
          setTimeout(() => fn(m), holdMs);
        };
      },
    });
  }
  report('loaded', { href: location.href });
  if (location.protocol === 'file:') return;
  probe.skipCloudOffer();
  const { centre } = probe;
  const dialog = () => document.querySelector('[role="dialog"]');
  const appShown = () => document.querySelector('.design-wall-canvas') !== null;
  // The photo the page goes on to prepare: a File handed to its photo workers, or read on the page.
  const photo = (blob) => {
    if (blob instanceof Blob) report('photo', { file: `${blob instanceof File}:${blob.type}:${blob.size}:${blob.name ?? ''}` });
  };
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (message, ...rest) { photo(message?.file); return post.call(this, message, ...rest); };
  const readAsDataURL = FileReader.prototype.readAsDataURL;
  FileReader.prototype.readAsDataURL = function (blob) { photo(blob); return readAsDataURL.call(this, blob); };
  let droppedAt = 0;
  window.addEventListener('drop', (event) => {
    droppedAt = droppedAt || Date.now();
    const el = event.target instanceof Element ? event.target : null;
    const target = el?.closest('[data-testid]')?.getAttribute('data-testid') || el?.className || '';
    // The drop's data can be read only while the event is being dispatched.
    const data = event.dataTransfer;
    const files = [...(data?.files ?? [])].map((f) => ({ name: f.name, type: f.type, size: f.size, file: f instanceof File }));
    const types = [...(data?.types ?? [])];
    const uris = data?.getData('text/uri-list') ?? '';
    const html = data?.getData('text/html') ?? '';
    // Whether the page took it is known once its own handlers have run.
    setTimeout(() => report('drop', { target, types, uris, html, files, taken: event.defaultPrevented }), 0);
    setTimeout(() => report('after', { href: location.href, app: appShown() }), 2000);
  }, true);
  // Steps, each waiting until the page shows what it needs, then reporting once it stops moving.
  let last = '';
  const steady = (key, value) => { const same = key === last; last = key; return same ? value : null; };
  let step = 'open';
  const tick = setInterval(() => {
    if (step === 'open') {
      const open = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Photo Mosaic');
      if (!open || !appShown()) return;
      if (!dialog()) { open.click(); return; }
      const drop = document.querySelector('[data-testid="mosaic-drop"]');
      if (!drop) return;
      const at = steady(JSON.stringify(centre(drop)), centre(drop));
      if (at) { report('area', { at, href: location.href }); step = 'photo'; }
    } else if (step === 'photo') {
      const grid = [...(dialog()?.querySelectorAll('span, div, label') ?? [])].map((e) => e.textContent.trim()).find((t) => /^Grid: \d+ x \d+ = \d+ blocks$/.test(t));
      const preview = dialog()?.querySelector('[data-testid="mosaic-preview"]');
      const arrived = grid && preview && preview.width > 0;
      // A drop that brought no photo leaves the drop area as it was; the wall comes next either way.
      if (!arrived && !(droppedAt && Date.now() - droppedAt > (holdMs ? 90000 : 3000))) return;
      const apply = [...dialog().querySelectorAll('button')].find((b) => b.textContent.startsWith('Apply to Wall'));
      const area = dialog().querySelector('[data-testid="mosaic-drop"]') !== null;
      report('mosaic', { grid: grid ?? '', preview: arrived ? [preview.width, preview.height] : [], apply: apply && !apply.disabled, area, href: location.href });
      // Closed a moment later, once the test has photographed it.
      const cancel = [...dialog().querySelectorAll('button')].find((b) => b.textContent.trim() === 'Cancel');
      setTimeout(() => cancel.click(), 1500);
      step = 'wall';
    } else if (step === 'wall') {
      const wall = document.querySelector('.design-wall-canvas');
      if (dialog() || !wall) return;
      const at = steady(JSON.stringify(centre(wall)), centre(wall));
      if (!at) return;
      report('wall', { at, href: location.href });
      clearInterval(tick);
      // From here on the page says every second where it is, for as long as it is there.
      setInterval(() => report('alive', { href: location.href, app: appShown() }), 1000);
    }
  }, 400);
})();
)js",
                     "dropProbe", "probe");
}

}  // namespace tessaline
