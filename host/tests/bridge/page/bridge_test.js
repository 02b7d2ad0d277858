// Exercises the host bridge from an app page and reports through alert("REPORT:" + JSON).
(function () {
  'use strict';
  var F = window.BRIDGE_FIXTURE;
  var bridge = window.__HOST_BRIDGE__;
  var results = [];
  var list = document.getElementById('results');
  var frameReport = new Promise(function (resolve) {
    window.addEventListener('message', function (e) { if (e.data && 'hasBridge' in e.data) resolve(e.data); });
  });

  function record(name, pass, detail) {
    results.push({ name: name, pass: !!pass, detail: detail || '' });
    var li = document.createElement('li');
    li.className = pass ? 'pass' : 'fail';
    li.textContent = (pass ? 'PASS ' : 'FAIL ') + name + (detail ? ' (' + detail + ')' : '');
    list.appendChild(li);
  }
  async function expectValue(name, promise, check) {
    try {
      var v = await promise;
      var ok = check(v);
      record(name, ok, ok ? '' : 'got ' + JSON.stringify(v));
    } catch (e) {
      record(name, false, 'rejected: ' + e);
    }
  }
  async function expectError(name, promise, text) {
    try {
      record(name, false, 'answered ' + JSON.stringify(await promise));
    } catch (e) {
      record(name, e === text, e === text ? '' : 'got ' + JSON.stringify(e));
    }
  }
  function write(path, text) {
    return bridge.invoke('plugin:fs|write_text_file', new TextEncoder().encode(text),
                         { headers: { path: encodeURIComponent(path), options: '{}' } });
  }
  function read(path) {
    return bridge.invoke('plugin:fs|read_text_file', { path: path, options: {} })
      .then(function (bytes) { return new TextDecoder().decode(bytes); });
  }
  function choose(command, path) {
    return bridge.invoke('plugin:dialog|' + command, { options: {
      defaultPath: path, multiple: false, filters: [{ name: 'Tessaline Project', extensions: ['tessaline'] }] } });
  }
  var forbidden = function (p) { return 'forbidden path: ' + p; };

  async function grants() {
    record('the bridge is there before page scripts', bridge && typeof bridge.invoke === 'function');
    await expectValue('a granted command is answered', bridge.invoke('plugin:app|version'), function (v) { return v === '0.3.6'; });
    await expectError('a key outside the grants is refused', bridge.invoke('plugin:process|exit', { code: 3 }),
                      'Command plugin:process|exit not allowed by ACL');
    await expectError('fs open is not granted', bridge.invoke('plugin:fs|open', { path: F.documents }),
                      'Command plugin:fs|open not allowed by ACL');
    await expectValue('the window group answers inner_size', bridge.invoke('plugin:window|inner_size', { label: 'main' }),
                      function (v) { return v && v.width === 1280 && v.height === 900; });
    await expectValue('and the title', bridge.invoke('plugin:window|title', { label: 'main' }),
                      function (v) { return v === 'Tessaline'; });
    // Arguments of the wrong shape come from the page too: they get an answer, never end the host.
    var oddArgs = [5, { x: 'left', y: null }, { x: 1e300, y: -1e300 }];
    for (var i = 0; i < oddArgs.length; i++) {
      await expectValue('monitor_from_point with odd arguments ' + JSON.stringify(oddArgs[i]),
                        bridge.invoke('plugin:window|monitor_from_point', oddArgs[i]),
                        function (v) { return v === null || typeof v === 'object'; });
    }
    await expectError('set_size is refused', bridge.invoke('plugin:window|set_size', { label: 'main' }),
                      'Command plugin:window|set_size not allowed by ACL');
  }

  async function files() {
    var saved = F.documents + '/new quilt.tessaline';
    await expectValue('the save dialog answers the chosen path', choose('save', saved), function (v) { return v === saved; });
    await expectValue('a chosen file inside Documents is written', write(saved, F.content), function (v) { return v === null; });
    await expectValue('and read back', read(saved), function (v) { return v === F.content; });
    var opened = F.documents + '/inside.tessaline';
    await expectValue('the open dialog answers the chosen path', choose('open', opened), function (v) { return v === opened; });
    await expectValue('a chosen file inside is read', read(opened), function (v) { return v === 'inside text'; });

    var downloaded = F.downloads + '/downloaded.tessaline';
    await choose('open', downloaded);
    await expectValue('a chosen file in Downloads is read', read(downloaded), function (v) { return v === 'downloaded text'; });
    var deep = F.documents + '/Quilts/deep.tessaline';
    await choose('save', deep);
    await expectValue('a chosen file in a folder below Documents is written', write(deep, F.content),
                      function (v) { return v === null; });

    var unchosen = F.documents + '/unchosen.tessaline';
    await expectError('a file never chosen is refused', read(unchosen), forbidden(unchosen));
    var outside = F.outside + '/secret.tessaline';
    await choose('open', outside);
    await expectError('a chosen file outside the folders is refused', read(outside), forbidden(outside));
    var dotdot = F.documents + '/../../' + F.outsideName + '/secret.tessaline';
    await choose('open', dotdot);
    await expectError('".." out of the folders is refused', read(dotdot), forbidden(dotdot));
    var viaLink = F.documents + '/out/secret.tessaline';
    await choose('save', viaLink);
    await expectError('a symbolic link out of a folder is refused for reading', read(viaLink), forbidden(viaLink));
    await expectError('and for writing', write(viaLink, 'overwritten'), forbidden(viaLink));

    // Save rules: a save dialog starts in the user's folders only, and every save is a project file.
    var autostart = F.home + '/.config/autostart/quilt-helper.desktop';
    // It starts in the folder last saved to (the deep save above), never in the hidden one.
    await expectValue('a save dialog proposed in a hidden folder starts elsewhere', choose('save', autostart),
                      function (v) { return v === F.documents + '/Quilts/quilt-helper.desktop.tessaline'; });
    await expectError('and a write there is refused', write(autostart, '[Desktop Entry]'), forbidden(autostart));
    await expectValue('a saved name gets the project extension', choose('save', F.documents + '/plain'),
                      function (v) { return v === F.documents + '/plain.tessaline'; });
    // Only regular files are read: a FIFO or a folder is refused at once, never waited on.
    var pipe = F.downloads + '/pipe.tessaline';
    await choose('open', pipe);
    await expectError('a chosen FIFO is refused', read(pipe), 'not a regular file: ' + pipe);
    var folder = F.documents + '/Quilts';
    await choose('open', folder);
    await expectError('a chosen folder is refused', read(folder), 'not a regular file: ' + folder);
  }

  async function pageScripts() {
    await expectError('shell open refuses other schemes', bridge.invoke('plugin:shell|open', { path: 'file:///etc/passwd' }),
                      'only http, https, mailto and tel addresses can be opened');
    var span = document.querySelector('#blank-link span');
    var proceeded = span.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
    record('a click on a target="_blank" link is taken over', proceeded === false);
    // The other links: a click is taken over only for a target="_blank" web, mail or telephone
    // address. Whatever the shell script leaves alone is stopped here, so the page stays put.
    var takenOver = [];
    var stopNavigation = function (e) { takenOver.push(e.defaultPrevented); e.preventDefault(); };
    window.addEventListener('click', stopNavigation);
    var links = document.querySelectorAll('#other-links a');
    for (var i = 0; i < links.length; i++) {
      links[i].dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
    }
    window.removeEventListener('click', stopNavigation);
    for (var j = 0; j < links.length; j++) {
      var expected = links[j].className === 'taken';
      record('a click on the ' + links[j].textContent + ' link is ' + (expected ? 'taken over' : 'left to the page'),
             takenOver[j] === expected);
    }
    record('alert returns at once', window.alert('Hello from the page') === undefined);
    var answer = window.confirm('Proceed?');
    record('confirm answers later', answer instanceof Promise);
    await expectValue('confirm resolves to the answer', answer, function (v) { return v === true; });
    var frame = await frameReport;
    record('a subframe gets no bridge', frame.hasBridge === false);
    var refused = frame.reply && frame.reply.err;
    record('a message without the token is refused', refused === 'Command plugin:app|version not allowed by ACL',
           JSON.stringify(frame.reply));
    var tooDeep = 'rejected: the message is nested deeper than the host accepts (64 levels)';
    record('a subframe\'s messages nested 200000 deep are refused',
           frame.deep.length === 2 && frame.deep.every(function (r) { return r === tooDeep; }), JSON.stringify(frame.deep));
  }

  // The top page's own messages, past the bridge: without or with a wrong token they are refused,
  // a message past the size limit is refused, and the host answers the next call.
  async function hostileMessages() {
    var port = window.webkit.messageHandlers.tessalineHost;
    var notAllowed = 'Command plugin:app|version not allowed by ACL';
    var post = function (message) {
      return port.postMessage(message).then(function (r) { return r && r.err; }, function (e) { return 'rejected: ' + (e && e.message); });
    };
    record('the top page without the token is refused',
           (await post(JSON.stringify({ cmd: 'plugin:app|version', args: {} }))) === notAllowed);
    record('the top page with a wrong token is refused',
           (await post(JSON.stringify({ token: 'A'.repeat(43), cmd: 'plugin:app|version', args: {} }))) === notAllowed);
    var huge = await post(JSON.stringify({ token: 'x', cmd: 'plugin:app|version', args: { data: 'q'.repeat(65 << 20) } }));
    record('a message of 65 MiB is refused', huge === 'rejected: the message is larger than the host accepts (64 MiB)',
           String(huge).slice(0, 200));
    await expectValue('the host answers the next call', bridge.invoke('plugin:app|version'),
                      function (v) { return v === '0.3.6'; });
  }

  // Setters and a toJSON getter on Object.prototype see every ordinary object the bridge would
  // make; none of them may see the token.
  async function prototypeSpies() {
    var seen = [], own = Object.prototype.hasOwnProperty;
    var names = ['token', '__token', 'toJSON', 'cmd', 'args', 'body', 'headers'];
    function spy(value) {
      if (this && typeof this === 'object' && own.call(this, 'token')) seen.push(this.token);
      if (typeof value === 'string' && value.length >= 32) seen.push(value);
    }
    names.forEach(function (name) {
      Object.defineProperty(Object.prototype, name, { get: spy, set: spy, configurable: true });
    });
    try {
      await expectValue('a call under prototype spies is answered', bridge.invoke('plugin:app|version'),
                        function (v) { return v === '0.3.6'; });
      await expectValue('and one with bytes', bridge.invoke('plugin:app|name', new Uint8Array([1, 2])),
                        function (v) { return v === 'Tessaline'; });
    } finally {
      names.forEach(function (name) { delete Object.prototype[name]; });
    }
    record('no setter or getter on Object.prototype sees the token', seen.length === 0, JSON.stringify(seen));
  }

  // A progress channel: the probe standing in for the updater sends numbered events, which
  // reach the channel's handler once each, in order.
  async function channels() {
    var seen = [], finish;
    var finished = new Promise(function (resolve) { finish = resolve; });
    var channel = new bridge.Channel(function (m) {
      seen.push(m.n);
      if (m.event === 'Finished') finish();
    });
    await expectValue('a command with a progress channel answers',
                      bridge.invoke('plugin:updater|download_and_install', { onEvent: channel, rid: 1 }),
                      function (v) { return v === null; });
    await Promise.race([finished, new Promise(function (r) { setTimeout(r, 10000); })]);
    var inOrder = seen.length === 12 && seen.every(function (n, i) { return n === i; });
    record('channel messages are handled in index order', inOrder, inOrder ? '' : JSON.stringify(seen));
  }

  function pause(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }

  // The core groups the host builds, called as the page calls them; the groups it has nothing
  // for (no menu, tray icon, image or second web view) say so.
  async function coreGroups() {
    await expectValue('path resolves a folder the file scopes name',
                      bridge.invoke('plugin:path|resolve_directory', { directory: 'document', path: 'Quilts' }),
                      function (v) { return v === F.documents + '/Quilts'; });
    await expectValue('path joins and normalizes',
                      bridge.invoke('plugin:path|join', { paths: [F.documents, '../Downloads', 'q.tessaline'] }),
                      function (v) { return v === F.downloads + '/q.tessaline'; });
    var got = [], arrived;
    var first = new Promise(function (r) { arrived = r; });
    var channel = new bridge.Channel(function (m) { got.push(m); arrived(); });
    var id = await bridge.invoke('plugin:event|listen', { event: 'quilt/saved', handler: channel });
    await bridge.invoke('plugin:event|emit', { event: 'quilt/saved', payload: { n: 1 } });
    await Promise.race([first, pause(5000)]);
    record('an emitted event reaches its listener', got.length === 1 && got[0].id === id &&
           got[0].event === 'quilt/saved' && got[0].payload.n === 1, JSON.stringify(got));
    await bridge.invoke('plugin:event|unlisten', { event: 'quilt/saved', eventId: id });
    await bridge.invoke('plugin:event|emit', { event: 'quilt/saved', payload: { n: 2 } });
    await pause(300);
    record('and none after unlisten', got.length === 1, JSON.stringify(got));
    bridge.unregisterCallback(channel.id);
    await expectError('resources close of an unknown id', bridge.invoke('plugin:resources|close', { rid: 7 }),
                      'no resource with id 7');
    var unsupported = ['plugin:menu|new', 'plugin:tray|new', 'plugin:image|from_bytes', 'plugin:webview|webview_size'];
    for (var i = 0; i < unsupported.length; i++) {
      await expectError(unsupported[i] + ' is not supported', bridge.invoke(unsupported[i], {}),
                        'Command ' + unsupported[i] + ' is not supported by this host');
    }
  }

  async function run() {
    try {
      await grants();
      await files();
      await pageScripts();
      await hostileMessages();
      await prototypeSpies();
      await channels();
      await coreGroups();
    } catch (e) {
      record('the test page ran through', false, String(e));
    }
    window.alert('REPORT:' + JSON.stringify({ cases: results, written: F.content }));
  }
  run();
})();
