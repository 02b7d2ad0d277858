// Test build of the host: the shipped program plus a page script, in one of four ways chosen by
// TESSALINE_CLOSE_PROBE:
// - "button" (the default): on its first start it stores a small design, adds a row through the
//   app and at once asks for the window to be closed as its close button closes it, well before the
//   design's write would be due; on a later start it only reports the size of the design shown;
// - "page": the same, but the page closes its own window with window.close();
// - "alert": the page reports "ready", then keeps opening the host's message box (a new one every
//   300 ms) for the window test to press the close button over;
// - "save": the page reports "ready", then opens the host's Save dialog through Save File.
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

#include "app/run_app.hpp"
#include "platform/gtk.app_window.hpp"
#include "probe_seed.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  const char* given = std::getenv("TESSALINE_CLOSE_PROBE");
  const std::string mode = given ? given : "button";
  const bool first = note_first_start("close");
  install_page_probe(platform,
                     std::string("const firstStart = ") + (first ? "true" : "false") + ", mode = '" + mode + "';\n" +
                         R"js(
(() => {
  const size = () => document.querySelector('.size-display')?.textContent ?? '';
  const design = {
    ...probe.straightWall(3, 3),
    blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
  };
  if (mode === 'alert' || mode === 'save') {
    probe.storeDesign(design);
    probe.reportFinishButtons('3 × 3', { save: 'Save File' }, 'save', () => {}).then(() => {
      probe.post({ phase: 'ready' });
      setTimeout(() => {
        if (mode === 'save') probe.button('Save File').click();
        else setInterval(() => window.alert('Still here?'), 300);
        probe.post({ phase: 'dialog' });
      }, 1500);
    });
    return;
  }
  if (firstStart) probe.storeDesign(design);
  const wait = setInterval(() => {
    if (size() !== '3 × 3' && size() !== '4 × 3') return;
    clearInterval(wait);
    if (!firstStart) {
      probe.post({ phase: 'restored', size: size() });
      return;
    }
    probe.button('Rows +').click();
    const shown = setInterval(() => {
      if (size() !== '4 × 3') return;
      clearInterval(shown);
      probe.post({ phase: 'close', size: size() });
      if (mode === 'page') window.close();
    }, 20);
  }, 100);
})();
)js",
                     "closeProbe", "close", [mode](const PageMessage& message) {
                       if (mode != "button" || message.body_json.find("\"phase\":\"close\"") == std::string::npos) {
                         return;
                       }
                       // The window goes as its close button makes it go.
                       if (GtkWindow* window = gtk::app_window()) gtk_window_close(window);
                     });
}

}  // namespace tessaline
