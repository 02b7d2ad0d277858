// Test build of the host: the shipped program plus a page script that plays a hostile page before
// the user does anything: it clicks 44 links to files it made itself, named as the exports are
// (".png", ".pdf"), and has a frame of the app's own origin without the bridge's token click one
// more. It then stores a small design, opens the Finish panel and prints where Export PNG is, so
// the window test can press it with a real pointer click.
#include "../variants/probe_support.hpp"
#include "app/run_app.hpp"

namespace tessaline {

ContextConstants program_context_constants() { return shipped_context_constants(); }

void install_program_extras(Platform& platform) {
  install_printing_probe(platform, R"js(
(() => {
  const wall = {
    rows: 2, cols: 2, blockSizeInches: 12, layout: 'straight', settingTriangles: [], settingFabricId: null,
    blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
  };
  localStorage.setItem('tessaline-wall-local', JSON.stringify(wall));
  localStorage.setItem('tessaline-fabrics-local', '[]');
  localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
  localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
  const report = (body) => window.webkit.messageHandlers.floodProbe.postMessage(body);
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  const file = (doc, name, kind) => {
    const a = doc.createElement('a');
    a.href = URL.createObjectURL(new Blob(['%PDF-1.4 not from the user ' + name], { type: kind }));
    a.download = name;
    return a;
  };
  async function flood() {
    for (let i = 0; i < 44; i++) {
      const pdf = i % 2 === 1;
      file(document, `flood-${i}.${pdf ? 'pdf' : 'png'}`, pdf ? 'application/pdf' : 'image/png').click();
      await pause(50);
    }
    // A frame of the app's own origin, with no token of the bridge, saving a file of its own.
    const frame = document.createElement('iframe');
    document.body.appendChild(frame);
    const link = file(frame.contentDocument, 'from-frame.pdf', 'application/pdf');
    frame.contentDocument.body.appendChild(link);
    link.click();
    report({ flooded: 45, frameBridge: typeof frame.contentWindow.__HOST_BRIDGE__ });
  }
  const find = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.includes(label));
  let last = '';
  let loaded = false;
  let flooded = false;
  const wait = setInterval(() => {
    const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Finish'));
    // The stored design is shown (the size shows in the Design mode's toolbar only).
    loaded = loaded || document.querySelector('.size-display')?.textContent === '2 × 2';
    if (!tab || !loaded) return;
    if (!flooded) {
      flooded = true;
      flood();
    }
    if (tab.getAttribute('aria-selected') !== 'true') tab.click();
    const png = find('Export PNG');
    if (!png || png.disabled) return;
    png.scrollIntoView({ block: 'center' });
    const r = png.getBoundingClientRect();
    const where = JSON.stringify({ png: [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)] });
    if (where === last) {
      clearInterval(wait);
      report(JSON.parse(where));
    }
    last = where;
  }, 500);
})();
)js",
                         "floodProbe", "flood");
}

}  // namespace tessaline
