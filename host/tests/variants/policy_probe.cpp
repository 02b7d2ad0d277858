// Test build of the host: the shipped program plus a page script that tries what the policy
// forbids (an inline script without a listed hash, eval, a script, a connection and a frame from an
// unlisted host, a connection to a loopback port) and what it must allow (the web UI's own module
// worker, started from the app's origin; connections to the cloud and the web service; images from
// any https address; inline styles; data: fonts), and reports what ran and which violations the web
// view raised.
#include "app/run_app.hpp"
#include "core/base/settings.hpp"
#include "probe_seed.hpp"

#include <string>

namespace tessaline {

namespace {

// The addresses the page must be able to reach, from the compiled-in hosts.
std::string allowed_connections() {
  using namespace settings;
  const auto any = [](std::string_view scheme, std::string_view domain) {
    return "'" + std::string(scheme) + "://probe." + std::string(domain) + "/'";
  };
  const auto host = [](std::string_view h) { return "'https://" + std::string(h) + "/'"; };
  return "[" + any("https", kDatabaseDomain) + ", " + any("wss", kDatabaseDomain) + ", " +
         any("https", kCloudApiDomain) + ", " + any("https", kAppDomain) + ", " + host(kFileStorageHost) + ", " +
         host(kWebServiceHost) + ", " + host(kFunctionHosts[0]) + "]";
}

}  // namespace

void install_program_extras(Platform& platform) {
  install_printing_probe(platform, "const allowedConnections = " + allowed_connections() + ";\n" + R"js(
(() => {
  const violations = [];
  const seen = new Set();
  // One entry per refused address and directive: the web view may report one refusal more than once.
  document.addEventListener('securitypolicyviolation', (e) => {
    const key = e.effectiveDirective + ' ' + e.blockedURI;
    if (!seen.has(key)) violations.push(e.effectiveDirective);
    seen.add(key);
  });
  window.addEventListener('load', () => {
    const inline = document.createElement('script');
    inline.textContent = 'window.__inlineRan = true;';
    document.head.appendChild(inline);
    let evalRan = false;
    try { evalRan = eval('true'); } catch (_) {}
    const remote = document.createElement('script');
    remote.src = 'https://example.invalid/x.js';
    document.head.appendChild(remote);
    const inlineStyle = tryOtherSources();
    const settled = new Promise((resolve) => setTimeout(resolve, 500));
    Promise.all([startWorker(), settled]).then(([worker]) => window.webkit.messageHandlers.policyProbe.postMessage({
      inlineRan: window.__inlineRan === true, evalRan, violations: violations.sort(),
      mainModuleRan: document.getElementById('root')?.childElementCount > 0, worker, inlineStyle,
    }));
  });
  // Connections, an image, a frame, an inline style and fonts; only the connection, the frame and
  // the font from the unlisted host may raise violations. Gives whether the inline style applied.
  function tryOtherSources() {
    // A loopback port outside the local cloud stack's (local builds allow those few, nothing more).
    for (const address of [...allowedConnections, 'https://example.invalid/', 'http://127.0.0.1:9/']) {
      if (address.startsWith('wss:')) { try { new WebSocket(address).close(); } catch (_) {} }
      else fetch(address).catch(() => {});
    }
    const image = document.createElement('img');
    image.src = 'https://example.invalid/i.png';
    const frame = document.createElement('iframe');
    frame.src = 'https://example.invalid/';
    const styled = document.createElement('div');
    styled.setAttribute('style', 'color: rgb(1, 2, 3)');
    const font = document.createElement('style');
    font.textContent = "@font-face { font-family: probe; src: url(data:font/woff2;base64,AAAA); }" +
      "@font-face { font-family: probe-remote; src: url(https://example.invalid/f.woff2); }";
    document.body.append(image, frame, styled, font);
    for (const family of ['probe', 'probe-remote']) document.fonts.load('12px ' + family).catch(() => {});
    return getComputedStyle(styled).color === 'rgb(1, 2, 3)';
  }
  // The worker the main module starts for image jobs: found by its name in the module, started
  // the way the page starts it, and given one empty job (its answer shows that it ran).
  async function startWorker() {
    const main = document.querySelector('script[type="module"][src]');
    const text = main ? await (await fetch(main.src)).text() : '';
    const found = text.match(/\/assets\/[\w-]*worker[\w-]*\.js/);
    if (!found) return 'no worker asset';
    return new Promise((resolve) => {
      let worker;
      try { worker = new Worker(found[0], { type: 'module' }); } catch (e) { return resolve('refused: ' + e.name); }
      worker.onmessage = (e) => resolve(e.data && e.data.id === 1 ? 'answered' : 'odd answer');
      worker.onerror = () => resolve('failed to load');
      worker.postMessage({ type: 'job', id: 1, job: { kind: 'images', key: 'policy-probe', updates: {}, keep: null } });
      setTimeout(() => resolve('silent'), 5000);
    });
  }
})();
)js",
                         "policyProbe", "policy");
}

}  // namespace tessaline
