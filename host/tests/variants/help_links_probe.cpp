// Test build of the host: the shipped program plus a page script that opens the help from the
// header's "?" as a user would, clicks its two links (the tutorials card and the feedback mail
// address), and then reports whether the page is still the app's own, with its help open. Where
// the links went is seen by the system's URI handlers, which the window test replaces with a recorder.
#include "app/run_app.hpp"
#include "probe_seed.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_printing_probe(platform, R"js(
window.addEventListener('load', () => {
  const report = (body) => window.webkit.messageHandlers.helpLinksProbe.postMessage(body);
  const wait = (find, then, tries = 100) => {
    const found = find();
    if (found) return then(found);
    if (tries === 0) return report({ error: 'not found: ' + find });
    setTimeout(() => wait(find, then, tries - 1), 100);
  };
  wait(() => document.querySelector('.btn-help:not(:disabled)'), (help) => {
    help.click();
    wait(() => document.querySelectorAll('.help-modal a[target="_blank"]').length === 2 &&
        document.querySelectorAll('.help-modal a[target="_blank"]'), (links) => {
      const hrefs = [...links].map((a) => a.href);
      for (const a of links) a.click();
      setTimeout(() => report({
        hrefs,
        page: location.href,
        helpOpen: document.querySelector('.help-modal') !== null,
      }), 2000);
    });
  });
});
)js",
                         "helpLinksProbe", "help-links");
}

}  // namespace tessaline
