// Test build of the host: the shipped program plus a page script that stores a small design for
// the desktop scope before the app reads it (a 3 x 3 wall with sashing and borders and a
// non-Latin fabric name), opens the Finish panel, and prints where its Export PNG, Export PDF and
// Print buttons are, so the window test can press them with real pointer clicks.
#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_page_probe(platform, R"js(
(() => {
  const wall = {
    ...probe.straightWall(3, 3),
    blocks: [
      { id: 'b1', templateId: 'bear-paw', row: 0, col: 0, rotation: 90, flipH: true,
        fabricAssignments: [{ regionId: 'center', fabricId: 'f1', rotation: 0, scale: 1 }] },
      { id: 'b2', templateId: 'nine-patch', row: 1, col: 1, rotation: 0, fabricAssignments: [] },
    ],
    sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null },
    border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches: 1.5, fabricId: null } },
  };
  probe.storeDesign(wall, [{ id: 'f1', name: '日本 Ωmega & <b>' }]);
  probe.reportFinishButtons('3 × 3', { png: 'Export PNG', pdf: 'Export PDF', print: 'Print' }, 'pdf');
})();
)js",
                     "exportProbe", "export");
}

}  // namespace tessaline
