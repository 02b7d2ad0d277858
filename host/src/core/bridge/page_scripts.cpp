#include "core/bridge/page_scripts.hpp"

#include <nlohmann/json.hpp>

namespace tessaline {
namespace {

// Replies arrive as JSON text and are parsed as data: {"ok": value}, {"bytes": base64} or
// {"err": text}. Errors reject with the text itself.
constexpr const char* kBridgeScript = R"JS((function () {
  'use strict';
  if (Object.prototype.hasOwnProperty.call(window, '__HOST_BRIDGE__')) return;
  var handlers = window.webkit && window.webkit.messageHandlers;
  var port = handlers && handlers[__HANDLER_NAME__];
  if (!port) return;
  var post = port.postMessage.bind(port);
  var stringify = JSON.stringify, parse = JSON.parse, create = Object.create;
  var callbacks = new Map();
  var nextId = 1;

  function toBase64(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(s);
  }
  function fromBase64(text) {
    var s = atob(text), out = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) out[i] = s.charCodeAt(i);
    return out.buffer;
  }
  function asBytes(v) {
    if (v instanceof ArrayBuffer) return new Uint8Array(v);
    if (ArrayBuffer.isView(v)) return new Uint8Array(v.buffer, v.byteOffset, v.byteLength);
    return null;
  }
  function headersOf(options) {
    var h = options && options.headers;
    if (!h) return undefined;
    if (typeof Headers !== 'undefined' && h instanceof Headers) return Object.fromEntries(h.entries());
    return Array.isArray(h) ? Object.fromEntries(h) : h;
  }
  function errorText(e) {
    return e && typeof e === 'object' && 'message' in e ? String(e.message) : String(e);
  }

  function invoke(cmd, args, options) {
    return new Promise(function (resolve, reject) {
      // Without a prototype, no setter or toJSON the page puts on Object.prototype ever sees the
      // message, and so the token; the token goes first, as the host expects it.
      var msg = create(null);
      msg.token = __RUN_TOKEN__;
      msg.cmd = String(cmd);
      msg.headers = headersOf(options);
      var bytes = asBytes(args);
      if (bytes) msg.body = toBase64(bytes); else msg.args = args === undefined ? {} : args;
      var text;
      try { text = stringify(msg); } catch (e) { reject(errorText(e)); return; }
      post(text).then(function (reply) {
        var r = typeof reply === 'string' ? parse(reply) : reply;
        if (Object.prototype.hasOwnProperty.call(r, 'err')) reject(r.err);
        else if (Object.prototype.hasOwnProperty.call(r, 'bytes')) resolve(fromBase64(r.bytes));
        else resolve(r.ok);
      }, function (e) { reject(errorText(e)); });
    });
  }

  function transformCallback(fn) {
    var id = nextId++;
    callbacks.set(id, { fn: fn });
    return id;
  }
  function unregisterCallback(id) { callbacks.delete(id); }

  // Pulls a channel's messages for as long as its callback is registered; the host holds each
  // fetch until messages wait. They reach onmessage in index order.
  function poll(id) {
    invoke('plugin:__HOST_CHANNEL__|fetch', { id: id }).then(function (list) {
      for (var i = 0; i < list.length; i++) {
        var cb = callbacks.get(id);
        if (!cb) return;
        cb.fn(list[i].message, list[i].index);
      }
      if (callbacks.has(id)) poll(id);
    }, function (e) { console.error('channel fetch failed:', e); });
  }

  function Channel(onmessage) {
    var self = this, next = 0, waiting = new Map(), polling = false;
    this.onmessage = onmessage || function () {};
    this.id = transformCallback(function (message, index) {
      waiting.set(index, message);
      while (waiting.has(next)) {
        var m = waiting.get(next);
        waiting.delete(next);
        next++;
        self.onmessage(m);
      }
    });
    // Polling starts when the channel is first handed to the host in a call's arguments.
    this.toJSON = function () {
      if (!polling) { polling = true; poll(self.id); }
      return '__CHANNEL__:' + self.id;
    };
  }

  Object.defineProperty(window, '__HOST_BRIDGE__', {
    value: Object.freeze({
      invoke: invoke,
      transformCallback: transformCallback,
      unregisterCallback: unregisterCallback,
      Channel: Channel
    }),
    enumerable: true, writable: false, configurable: false
  });
})();
)JS";

constexpr const char* kShellScript = R"JS((function () {
  'use strict';
  var bridge = window.__HOST_BRIDGE__;
  if (!bridge) return;
  var prefixes = ['http://', 'https://', 'mailto:', 'tel:'];
  function onClick(e) {
    var el = e.target;
    while (el && !(el.tagName && el.tagName.toLowerCase() === 'a')) el = el.parentElement;
    if (!el) return;
    var href = el.href;
    if (typeof href !== 'string' || href === '' || el.target !== '_blank') return;
    if (!prefixes.some(function (p) { return href.indexOf(p) === 0; })) return;
    e.preventDefault();
    bridge.invoke('plugin:shell|open', { path: href }).catch(function (err) {
      console.error('opening a link failed:', err);
    });
  }
  function attach() { document.body.addEventListener('click', onClick); }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', attach);
  else attach();
})();
)JS";

constexpr const char* kDialogScript = R"JS((function () {
  'use strict';
  var bridge = window.__HOST_BRIDGE__;
  if (!bridge) return;
  function text(m) { return m === undefined ? '' : String(m); }
  window.alert = function (message) {
    bridge.invoke('plugin:dialog|message', { message: text(message) }).catch(function (err) {
      console.error('alert failed:', err);
    });
  };
  window.confirm = function (message) {
    return bridge.invoke('plugin:dialog|confirm', { message: text(message) });
  };
})();
)JS";

void replace_all(std::string& text, std::string_view what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::string bridge_page_script(std::string_view token) {
  std::string script = kBridgeScript;
  // Both go in as JSON string literals: nothing in them can become code.
  replace_all(script, "__HANDLER_NAME__", nlohmann::json(kBridgeHandlerName).dump());
  replace_all(script, "__RUN_TOKEN__", nlohmann::json(std::string(token)).dump());
  return script;
}

std::string shell_page_script() { return kShellScript; }

std::string dialog_page_script() { return kDialogScript; }

}  // namespace tessaline
