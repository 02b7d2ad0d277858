// Test build of the host: the shipped program plus a page script that plays a hostile page before
// the user does anything: it clicks 44 links to files it made itself, named as the exports are
// (".png", ".pdf"), and has a frame of the app's own origin without the bridge's token click one
// more. It then stores a small design, opens the Finish panel and prints where Export PNG is, so
// the window test can press it with a real pointer click.
#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_page_probe(platform, R"js(
(() => {
  const wall = {
    ...probe.straightWall(2, 2),
    blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
  };
  probe.storeDesign(wall);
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
    probe.post({ flooded: 45, frameBridge: typeof frame.contentWindow.__HOST_BRIDGE__ });
  }
  let flooded = false;
  probe.reportFinishButtons('2 × 2', { png: 'Export PNG' }, 'png', () => {
    if (!flooded) {
      flooded = true;
      flood();
    }
  });
})();
)js",
                     "floodProbe", "flood");
}

}  // namespace tessaline
