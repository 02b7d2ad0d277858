// Benchmark build of the host: the shipped program plus a page script that reports the entry
// page's first contentful paint: it prints the paint time in epoch milliseconds and runs on, so
// the benchmark can also read the memory in use after the load.
#include "app/run_app.hpp"
#include "probe_seed.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_printing_probe(platform, R"js(
(() => {
  let sent = false;
  const report = (kind, at) => {
    if (sent) return;
    sent = true;
    // navigation: when the web view began loading the entry page.
    window.webkit.messageHandlers.paintProbe.postMessage({ kind, at, navigation: performance.timeOrigin });
  };
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries())
        if (e.name === 'first-contentful-paint') report('fcp', performance.timeOrigin + e.startTime);
    }).observe({ type: 'paint', buffered: true });
  } catch (_) {}
  // Without paint timing: two animation frames after the page's scripts have run.
  window.addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() =>
    setTimeout(() => report('raf', Date.now()), 50))));
})();
)js",
                         "paintProbe", "first-paint");
}

}  // namespace tessaline
