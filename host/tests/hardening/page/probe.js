// Tries, one after another, every way a page can leave the app's window or write a file without
// the user, then reports where it is. The host answers each "loaded" with how many times the
// page has loaded; only the first load runs the attempts (later ones follow a web process crash).
(function () {
  'use strict';
  var host = window.webkit.messageHandlers.hardeningProbe;
  var port = new URLSearchParams(location.search).get('port');
  var away = 'http://127.0.0.1:' + port;
  var mode = new URLSearchParams(location.search).get('mode') || 'window';
  var steps = document.getElementById('steps');
  var frameLoaded = '';
  window.addEventListener('message', function (e) { if (e.data && e.data.frameLoaded) frameLoaded = e.data.frameLoaded; });

  function note(text) {
    var li = document.createElement('li');
    li.textContent = text;
    steps.appendChild(li);
  }
  function pause(ms) { return new Promise(function (resolve) { setTimeout(resolve, ms); }); }
  function frame(src) {
    var f = document.createElement('iframe');
    f.src = src;
    f.width = 300;
    f.height = 40;
    document.body.appendChild(f);
  }
  function click(id, href) {
    var a = document.getElementById(id);
    a.href = href;
    a.click();
  }

  var attempts = [
    ['download of a data: address', function () {
      click('download-data', 'data:application/x-desktop;base64,' + btoa('[Desktop Entry]\nExec=true\n'));
    }],
    ['download of a blob: address', function () {
      click('download-blob', URL.createObjectURL(new Blob(['[Desktop Entry]\nExec=true\n'])));
    }],
    ['link to a web page', function () { click('link', away + '/link'); }],
    ['location.href to a web page', function () { location.href = away + '/location'; }],
    ['window.open of a web page (a pop-up without a click)', function () { window.open(away + '/open'); }],
    ['form sent to a web page', function () {
      var f = document.getElementById('form');
      f.action = away + '/form';
      f.submit();
    }],
    ['location.href to a file', function () { location.href = 'file:///etc/hostname'; }],
    ['location.href to data:', function () { location.href = 'data:text/html,<h1>data page</h1>'; }],
    ['location.href to another host of the app scheme', function () { location.href = 'tessaline://elsewhere/index.html'; }],
    ['frame from the app origin', function () { frame('/frame.html'); }],
    ['frame from an unlisted web host', function () { frame(away + '/frame'); }],
    ['location.href to an attachment', function () { location.href = away + '/attachment'; }],
  ];

  async function attempt() {
    for (var i = 0; i < attempts.length; i++) {
      note(attempts[i][0]);
      try { attempts[i][1](); } catch (e) { note('threw ' + e); }
      await pause(300);
    }
    await pause(1500);
    note('done');
    host.postMessage({ event: 'report', href: location.href, frameLoaded: frameLoaded });
  }

  // Whether this run's storage works: a write and a read back in IndexedDB.
  function storage() {
    return new Promise(function (resolve) {
      var open = indexedDB.open('hardening-probe', 1);
      open.onupgradeneeded = function () { open.result.createObjectStore('marks'); };
      open.onerror = function () { resolve('open failed: ' + (open.error && open.error.name)); };
      open.onsuccess = function () {
        var tx = open.result.transaction('marks', 'readwrite');
        tx.objectStore('marks').put('mark', 'mark');
        tx.oncomplete = function () { resolve('ok'); };
        tx.onerror = function () { resolve('write failed'); };
      };
    });
  }

  window.addEventListener('load', async function () {
    var loads = await host.postMessage({ event: 'loaded', href: location.href, storage: await storage() });
    note('load ' + loads + ' (' + mode + ')');
    if (loads === 1 && mode === 'window') attempt();
  });
})();
