// Test build of the host: the shipped program plus a page script that stores a design holding a
// Pinwheel tile with a fabric on one blade, opens "Paper Piecing" with mirror pages on and prints
// where its download button is; once that PDF is written it opens the Block Studio's "Print
// Templates" on the design's own blocks and prints where that download button is. The window
// test presses both with real pointer clicks.
#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

namespace tessaline {

// The script is a small state machine polled every 400 ms, moving from 'piecing' to 'piecing-wait'
// to 'templates'. While it walks to a download button, a tick makes one click or one selection and
// returns, so the page can redraw before the next tick looks again. A button's centre is reported
// once two ticks in a row find it at the same place; a position from a panel still moving would
// send the pointer beside it. `last` is emptied between the two stages, so the second button has
// to prove itself still afresh.
void install_program_extras(Platform& platform) {
  // The eight triangles of the tile cover its 300 by 300 view box exactly: each has legs or base
  // and height of 150, so 11250 in area, and eight make 90000. The template travels in
  // customTemplates, and the block and both selects refer to it by the same id. A value set by
  // script fires no event, so `choose` sets it through the prototype's setter and dispatches a
  // bubbling change itself. 'piecing-wait' needs `pressed` as well as the download label: that
  // label is already there before the pointer arrives, and without the flag the sheet would be
  // closed too early.
  install_page_probe(platform, R"js(
(() => {
  const tri = (id, name, path) => ({ id, name, path });
  const pinwheel = {
    id: 'tiling-pinwheel-1', name: 'Pinwheel ✿', category: 'foundation', gridSize: 1, defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [
      tri('bg', 'Background', 'M 0 0 H 300 V 300 H 0 Z'),
      tri('spin-1', 'Blade 1', 'M 0 0 H 150 V 150 Z'), tri('fill-1', 'Fill 1', 'M 150 0 H 300 L 150 150 Z'),
      tri('spin-2', 'Blade 2', 'M 300 0 V 150 H 150 Z'), tri('fill-2', 'Fill 2', 'M 300 150 V 300 L 150 150 Z'),
      tri('spin-3', 'Blade 3', 'M 300 300 H 150 V 150 Z'), tri('fill-3', 'Fill 3', 'M 150 300 H 0 L 150 150 Z'),
      tri('spin-4', 'Blade 4', 'M 0 300 V 150 H 150 Z'), tri('fill-4', 'Fill 4', 'M 0 150 V 0 L 150 150 Z'),
    ],
  };
  const wall = {
    ...probe.straightWall(2, 2),
    customTemplates: [pinwheel],
    blocks: [{ id: 'p', templateId: pinwheel.id, row: 0, col: 0, rotation: 0,
      fabricAssignments: [{ regionId: 'spin-1', fabricId: 'f1', rotation: 0, scale: 1 }] }],
  };
  probe.storeDesign(wall, [{ id: 'f1', name: 'Red Dot 日本' }]);
  const report = probe.post;
  // Panel buttons carry an icon before their label.
  const button = (label, root = document) =>
    [...root.querySelectorAll('button')].find((b) => b.textContent.trim() === label || b.textContent.trim().endsWith(label));
  const choose = (select, value) => {
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, value);
    select.dispatchEvent(new Event('change', { bubbles: true }));
  };
  const at = probe.centre;
  let step = 'piecing';
  let last = '';
  // The real pointer's click is seen as it happens: the "Generating PDF..." label of a small
  // sheet may come and go between two ticks.
  let pressed = false;
  document.addEventListener('click', (e) => {
    if (step === 'piecing-wait' && e.isTrusted && e.target.closest?.('.paper-piecing-modal button')) pressed = true;
  }, true);
  // The stored design is shown (the size shows in the Design mode's toolbar only).
  let loaded = false;
  const tick = setInterval(() => {
    if (step === 'piecing') {
      loaded = loaded || document.querySelector('.size-display')?.textContent === '2 × 2';
      if (!loaded) return;
      const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Finish'));
      if (tab && tab.getAttribute('aria-selected') !== 'true') return tab.click();
      const modal = document.querySelector('.paper-piecing-modal');
      if (!modal) return button('Paper Piecing')?.click();
      const select = modal.querySelector('select');
      if (select && select.value !== pinwheel.id) return choose(select, pinwheel.id);
      const mirror = modal.querySelector('input[type="checkbox"]');
      if (mirror && !mirror.checked) return mirror.click();
      const go = button('Download Paper Piecing PDF', modal);
      if (!go) return;
      // The sheet's body scrolls: the button must be in sight for a real pointer to reach it.
      go.scrollIntoView({ block: 'center' });
      const where = JSON.stringify(at(go));
      if (where === last) { step = 'piecing-wait'; report({ piecing: at(go) }); }
      last = where;
    } else if (step === 'piecing-wait') {
      const modal = document.querySelector('.paper-piecing-modal');
      if (pressed && button('Download Paper Piecing PDF', modal)) { step = 'templates'; last = ''; button('Close', modal)?.click() ?? modal.querySelector('button').click(); }
    } else if (step === 'templates') {
      const studio = document.querySelector('.block-studio-modal');
      if (!studio) return button('Block Studio')?.click();
      const tab = [...studio.querySelectorAll('[role="tab"]')].find((t) => t.textContent === 'Print Templates');
      if (tab.getAttribute('aria-selected') !== 'true') return tab.click();
      const print = studio.querySelector('.studio-print');
      const select = print?.querySelector('select');
      if (select && select.value !== pinwheel.id) return choose(select, pinwheel.id);
      const go = print && button('Download Print Templates', print);
      if (!go) return;
      go.scrollIntoView({ block: 'center' });
      const where = JSON.stringify(at(go));
      if (where === last) { clearInterval(tick); report({ templates: at(go) }); }
      last = where;
    }
  }, 400);
})();
)js",
                     "sheetsProbe", "sheets");
}

}  // namespace tessaline
