// Test build of the host: the shipped program plus a page script that reports what the page's
// storage kept from the previous run and then makes one change, for tests that kill the program
// or its web process right after it. TESSALINE_DURABILITY_MODE chooses the change:
//   "engine": a mark written straight into localStorage and into an IndexedDB database of its
//     own (TESSALINE_DURABILITY_BYTES long, 40 by default), reported once the database's
//     transaction has completed (with TESSALINE_DURABILITY_LOCAL_STORAGE_ONLY set: into
//     localStorage alone, reported as setItem returns);
//   "app": a row added through the app ("Rows +") to the stored design, reported once the app
//     shows it; pressed from script, or with TESSALINE_DURABILITY_REAL_CLICK set left to the test,
//     which presses it where "found" says. With TESSALINE_DURABILITY_SEED set the start only
//     stores a design of TESSALINE_DURABILITY_SIDE x TESSALINE_DURABILITY_SIDE blocks (3 by
//     default) and, once the app shows it, closes the window as its close button does.
// Each page load (a start, or the reload after the web process died) reports first what it found
// ("found"), then the change it made ("changed").
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

#include "app/run_app.hpp"
#include "platform/gtk.app_window.hpp"
#include "variants/probe_seed.hpp"

namespace tessaline {

namespace {

// The test's settings, as the constants the page script starts from.
std::string page_settings() {
  const char* mode = std::getenv("TESSALINE_DURABILITY_MODE");
  const auto flag = [](const char* name) { return std::string(std::getenv(name) ? "true" : "false"); };
  return "const mode = '" + std::string(mode && std::string(mode) == "app" ? "app" : "engine") + "';\n" +
         "const markBytes = " + env_number("TESSALINE_DURABILITY_BYTES") + " || 40;\n" +
         "const seed = " + flag("TESSALINE_DURABILITY_SEED") + ";\n" +
         "const realClick = " + flag("TESSALINE_DURABILITY_REAL_CLICK") + ";\n" +
         "const side = " + env_number("TESSALINE_DURABILITY_SIDE") + " || 3;\n" +
         "const localStorageOnly = " + flag("TESSALINE_DURABILITY_LOCAL_STORAGE_ONLY") + ";\n";
}

}  // namespace

void install_program_extras(Platform& platform) {
  note_first_start("durability");
  install_page_probe(platform, page_settings() + R"js(
const KEY = 'tessaline-durability-probe';
const openDb = () => new Promise((done, failed) => {
  const open = indexedDB.open(KEY, 1);
  open.onupgradeneeded = () => open.result.createObjectStore('marks');
  open.onsuccess = () => done(open.result);
  open.onerror = () => failed(open.error);
});
const inDb = (db, how, act) => new Promise((done, failed) => {
  const tx = db.transaction('marks', how);
  const request = act(tx.objectStore('marks'));
  tx.oncomplete = () => done(request.result);
  tx.onerror = () => failed(tx.error);
});
const head = (text) => (typeof text === 'string' ? text.slice(0, 40).trim() : null);

const engine = async () => {
  const db = await openDb();
  const found = { ls: head(localStorage.getItem(KEY)), idb: head(await inDb(db, 'readonly', (s) => s.get('mark'))) };
  probe.post({ phase: 'found', ...found });
  const mark = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
  const text = mark.padEnd(markBytes, ' ');
  localStorage.setItem(KEY, text);
  if (!localStorageOnly) await inDb(db, 'readwrite', (s) => s.put(text, 'mark'));
  probe.post({ phase: 'changed', mark, at: Date.now() });
};

// The seeded design: side x side "double-nine-patch" blocks, each of its 49 regions cut from one of
// four fabrics, the size of record a quilter's wall makes. The app's empty wall is 4 x 4 and the
// side never 4, so a size "n × side" is the stored design, shown once the app has read it; one
// still another width after 20 s is all the app found.
const REGIONS = ['side-top', 'side-right', 'side-bottom', 'side-left'];
for (const corner of ['tl', 'tr', 'c', 'bl', 'br']) for (let i = 1; i <= 9; i++) REGIONS.push(`${corner}-${i}`);
const FABRICS = ['Cranberry', 'Navy', 'Butter', 'Sage'].map((name, i) => ({ id: `fabric-${i + 1}`, name }));
const seededWall = () => {
  const blocks = [];
  for (let row = 0; row < side; row++)
    for (let col = 0; col < side; col++)
      blocks.push({
        id: `b${row}-${col}`, templateId: 'double-nine-patch', row, col, rotation: 0,
        fabricAssignments: REGIONS.map((regionId, k) => ({ regionId, fabricId: FABRICS[(row + col + k) % 4].id, rotation: 0, scale: 1 })),
      });
  return { ...probe.straightWall(side, side), blocks };
};

// The app's writes of the wall's record, reported as they return, so a test can tell the page's
// own timing from what its storage keeps.
const setItem = Storage.prototype.setItem;
Storage.prototype.setItem = function (key, value) {
  setItem.call(this, key, value);
  if (String(key).startsWith('tessaline-wall-')) probe.post({ phase: 'stored', at: Date.now() });
};

const app = () => {
  const size = () => document.querySelector('.size-display')?.textContent ?? '';
  if (seed) probe.storeDesign(seededWall(), FABRICS);
  const since = Date.now();
  const wait = setInterval(() => {
    const shown = size();
    const stored = new RegExp(`^\\d+ × ${side}$`).test(shown);
    if (!stored && !(/^\d+ × \d+$/.test(shown) && Date.now() - since > 20000)) return;
    const rowsPlus = probe.button('Rows +');
    if (!rowsPlus) return;
    clearInterval(wait);
    if (seed) return probe.post({ phase: 'seeded', size: shown });
    const [rows, cols] = shown.split(' × ').map(Number);
    probe.post({ phase: 'found', size: shown, rowsPlus: probe.centre(rowsPlus) });
    // The test presses the button with a real click; otherwise the probe clicks it from script.
    if (!realClick) rowsPlus.click();
    const grown = setInterval(() => {
      if (size() !== `${rows + 1} × ${cols}`) return;
      clearInterval(grown);
      probe.post({ phase: 'changed', size: size(), at: Date.now() });
    }, 10);
  }, 50);
};

if (mode === 'app') app();
else window.addEventListener('load', () => engine().catch((e) => probe.post({ phase: 'error', error: String(e) })));
)js",
                     "durabilityProbe", "durability", [](const PageMessage& message) {
                       if (message.body_json.find("\"phase\":\"seeded\"") == std::string::npos) return;
                       if (GtkWindow* window = gtk::app_window()) gtk_window_close(window);
                     });
}

}  // namespace tessaline
