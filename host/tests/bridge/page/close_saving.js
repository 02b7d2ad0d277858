// Saves a large project file as the app does (the save dialog, answered; then the write) and asks
// the program to close the window the given milliseconds after the write was sent, so that the
// window closes while the file is written.
(function () {
  'use strict';
  var F = window.BRIDGE_FIXTURE;
  var bridge = window.__HOST_BRIDGE__;
  var delay = Number(new URLSearchParams(location.search).get('delay') || '0');
  var path = F.documents + '/Quilts/closing quilt.tessaline';
  // 24 MB, ending in a mark: a file cut short lacks it.
  var text = '{"quilt":"' + 'pieced '.repeat(3428571) + '","end":"END"}';
  var options = { defaultPath: path, multiple: false, filters: [{ name: 'Tessaline Project', extensions: ['tessaline'] }] };
  bridge.invoke('plugin:dialog|save', { options: options }).then(function (chosen) {
    bridge.invoke('plugin:fs|write_text_file', new TextEncoder().encode(text),
                  { headers: { path: encodeURIComponent(chosen), options: '{}' } }).catch(function () {});
    setTimeout(function () { window.alert('REPORT:{"saving":' + text.length + '}'); }, delay);
  });
})();
