// Test build of the host: the shipped program plus a page script that stores a small design for
// the desktop scope, opens the Finish panel's Cut List and reports where its Print button is; once
// that print has been handled, it closes the cut list, opens the Assembly Guide and reports where
// "Print Assembly Guide" is. The window test presses both with real pointer clicks.
#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_page_probe(platform, R"js(
(() => {
  const wall = {
    ...probe.straightWall(2, 2),
    blocks: [
      { id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0,
        fabricAssignments: [{ regionId: 'c', fabricId: 'f1', rotation: 0, scale: 1 }] },
      { id: 'b2', templateId: 'bear-paw', row: 1, col: 1, rotation: 0, fabricAssignments: [] },
    ],
  };
  probe.storeDesign(wall, [{ id: 'f1', name: 'Indigo' }]);
  const buttons = () => [...document.querySelectorAll('button')];
  const byText = (text) => buttons().find((b) => b.textContent.trim() === text && !b.disabled);
  const byLabel = (text) => buttons().find((b) => b.textContent.includes(text) && !b.disabled);
  // The main page's own print call returns once its dialog is done with.
  const pagePrint = window.print.bind(window);
  let printed = false;
  window.print = () => {
    pagePrint();
    printed = true;
  };
  // Reports a button once it has stood still for half a second.
  const reportWhenStill = (find, stage) =>
    probe.reportWhenStill(() => {
      const b = find();
      if (!b) return null;
      b.scrollIntoView({ block: 'center' });
      return { stage, at: probe.centre(b) };
    });
  const waitFor = (test) =>
    new Promise((done) => {
      const wait = setInterval(() => {
        if (!test()) return;
        clearInterval(wait);
        done();
      }, 200);
    });
  (async () => {
    await waitFor(() => document.querySelector('.size-display')?.textContent === '2 × 2');
    const finish = () => [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Finish'));
    await waitFor(() => finish());
    finish().click();
    await waitFor(() => byLabel('Cut List'));
    byLabel('Cut List').click();
    await waitFor(() => document.querySelector('.cutting-actions'));
    await reportWhenStill(() => document.querySelector('.cutting-actions button.btn-primary'), 'cutList');
    await waitFor(() => printed);
    byText('Close').click();
    await waitFor(() => !document.querySelector('.cutting-actions'));
    byLabel('Assembly Guide').click();
    await reportWhenStill(() => byText('Print Assembly Guide'), 'assembly');
  })().catch((error) => probe.post({ stage: 'error', error: String(error) }));
})();
)js",
                     "printToolsProbe", "print");
}

}  // namespace tessaline
