// Test build of the host: the shipped program plus a page script that stores a small design for
// the desktop scope before the app reads it (a 3 x 3 wall with sashing and borders and a
// non-Latin fabric name), opens the Finish panel, and prints where its Export PNG, Export PDF and
// Print buttons are, so the window test can press them with real pointer clicks.
#include "../variants/probe_support.hpp"
#include "app/run_app.hpp"

namespace tessaline {

ContextConstants program_context_constants() { return shipped_context_constants(); }

void install_program_extras(Platform& platform) {
  install_printing_probe(platform, R"js(
(() => {
  const wall = {
    rows: 3, cols: 3, blockSizeInches: 12, layout: 'straight', settingTriangles: [], settingFabricId: null,
    blocks: [
      { id: 'b1', templateId: 'bear-paw', row: 0, col: 0, rotation: 90, flipH: true,
        fabricAssignments: [{ regionId: 'center', fabricId: 'f1', rotation: 0, scale: 1 }] },
      { id: 'b2', templateId: 'nine-patch', row: 1, col: 1, rotation: 0, fabricAssignments: [] },
    ],
    sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null },
    border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches: 1.5, fabricId: null } },
  };
  localStorage.setItem('tessaline-wall-local', JSON.stringify(wall));
  localStorage.setItem('tessaline-fabrics-local', JSON.stringify([{ id: 'f1', name: '日本 Ωmega & <b>' }]));
  // A first start offers the cloud backup over the page; this device has already skipped it.
  localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
  localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
  const report = (body) => window.webkit.messageHandlers.exportProbe.postMessage(body);
  const find = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.includes(label));
  let last = '';
  let loaded = false;
  const wait = setInterval(() => {
    const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Finish'));
    // The stored design is shown (the size shows in the Design mode's toolbar only).
    loaded = loaded || document.querySelector('.size-display')?.textContent === '3 × 3';
    if (!tab || !loaded) return;
    if (tab.getAttribute('aria-selected') !== 'true') tab.click();
    const buttons = ['Export PNG', 'Export PDF', 'Print'].map(find);
    if (buttons.some((b) => !b || b.disabled)) return;
    buttons[1].scrollIntoView({ block: 'center' });
    const at = (b) => { const r = b.getBoundingClientRect(); return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]; };
    const where = JSON.stringify({ png: at(buttons[0]), pdf: at(buttons[1]), print: at(buttons[2]) });
    // Reported once the panel has stopped moving.
    if (where === last) {
      clearInterval(wait);
      report(JSON.parse(where));
    }
    last = where;
  }, 500);
})();
)js",
                         "exportProbe", "export");
}

}  // namespace tessaline
