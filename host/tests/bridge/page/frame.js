// A frame below the app's page: it gets no bridge, a message it posts without the run's token is
// refused, and messages nested far too deep are refused without harm to the host.
(function () {
  var out = { hasBridge: Object.prototype.hasOwnProperty.call(window, '__HOST_BRIDGE__'), deep: [] };
  var port = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tessalineHost;
  function done() { parent.postMessage(out, '*'); }
  if (!port) {
    out.reply = 'no handler';
    done();
    return;
  }
  function settle(promise) {
    return promise.then(function (reply) { return reply; }, function (e) { return 'rejected: ' + (e && e.message); });
  }
  var deep = [
    '['.repeat(2e5),
    '{"cmd":"plugin:app|version","args":' + '['.repeat(2e5) + ']'.repeat(2e5) + '}'
  ];
  settle(port.postMessage(JSON.stringify({ cmd: 'plugin:app|version', args: {} }))).then(function (reply) {
    out.reply = reply;
    return Promise.all(deep.map(function (text) { return settle(port.postMessage(text)); }));
  }).then(function (replies) {
    out.deep = replies;
    done();
  });
})();
