// Test build of the host: the shipped program plus a page script that prints what the previous
// run left in the page's storage (local storage and IndexedDB) and then stores a new mark.
#include "app/run_app.hpp"
#include "probe_seed.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_printing_probe(platform, R"js(
window.addEventListener('load', () => {
  const key = 'tessaline-host-storage-probe';
  const previous = localStorage.getItem(key);
  const mark = String(Date.now());
  localStorage.setItem(key, mark);
  const open = indexedDB.open('tessaline-host-storage-probe', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('marks');
  open.onerror = () => window.webkit.messageHandlers.storageProbe.postMessage({ previous, mark, idbPrevious: 'error' });
  open.onsuccess = () => {
    const store = open.result.transaction('marks', 'readwrite').objectStore('marks');
    const read = store.get('mark');
    read.onsuccess = () => {
      store.put(mark, 'mark');
      window.webkit.messageHandlers.storageProbe.postMessage({ previous, mark, idbPrevious: read.result ?? null });
    };
  };
});
)js",
                         "storageProbe", "storage");
}

}  // namespace tessaline
