// Leaves commands pending and asks the program to close the window: a read of a chosen FIFO
// (which once blocked its worker for ever) and a command that blocks its worker in the system.
(function () {
  'use strict';
  var F = window.BRIDGE_FIXTURE;
  var bridge = window.__HOST_BRIDGE__;
  var pipe = F.downloads + '/pipe.tessaline';
  var options = { defaultPath: pipe, multiple: false, filters: [{ name: 'Tessaline Project', extensions: ['tessaline'] }] };
  bridge.invoke('plugin:dialog|open', { options: options }).then(function () {
    bridge.invoke('plugin:fs|read_text_file', { path: pipe, options: {} }).catch(function () {});
    bridge.invoke('plugin:updater|check').catch(function () {});
    setTimeout(function () { window.alert('REPORT:{"pending":true}'); }, 300);
  });
})();
