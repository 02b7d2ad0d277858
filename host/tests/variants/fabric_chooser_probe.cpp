// Test build of the host: the shipped program, with the file chooser answered by the test and a
// page script that plays the quilter. On a fresh design it opens the Fabrics tab and the
// "+ Add Fabric" menu and reports where "From Files" is; the probe clicks there with a real
// (XTest) pointer click, so the page's own click handler opens the file chooser, which is answered
// with the file named by TESSALINE_PROBE_FABRIC. Once the fabric has its suggested name and the
// design has been written, the page reports the stored fabrics; a later start reports what it
// found stored (names, and whether each image came back).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/run_app.hpp"
#include "platform/gtk.app_window.hpp"
#include "probe_seed.hpp"

// Last: Xlib defines macros (Status, among others) that would bend the names above.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace tessaline {

namespace {

gboolean answer_chooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
  const char* file = std::getenv("TESSALINE_PROBE_FABRIC");
  const char* files[] = {file ? file : "", nullptr};
  std::printf("chooser %s\n", file ? file : "(none)");
  std::fflush(stdout);
  webkit_file_chooser_request_select_files(request, files);
  return TRUE;
}

WebKitWebView* find_web_view(GtkWidget* widget) {
  if (WEBKIT_IS_WEB_VIEW(widget)) return WEBKIT_WEB_VIEW(widget);
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  WebKitWebView* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !found; c = c->next) found = find_web_view(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

// A real pointer click (through the X server's XTest) at a point of the page, in CSS pixels from
// the view's top left; the page sees it as the user's own click.
void click_at(WebKitWebView* view, int x, int y) {
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  int tx = 0, ty = 0, ox = 0, oy = 0;
  gtk_widget_translate_coordinates(GTK_WIDGET(view), top, x, y, &tx, &ty);
  gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  XTestFakeMotionEvent(display, -1, ox + tx, oy + ty, 0);
  XTestFakeButtonEvent(display, 1, True, 30);
  XTestFakeButtonEvent(display, 1, False, 30);
  XFlush(display);
}

const char* const kScript = R"js(
window.addEventListener('load', () => {
  const post = (m) => window.webkit.messageHandlers.fabricProbe.postMessage(m);
  const stored = () => JSON.parse(localStorage.getItem('tessaline-fabrics-local') || '[]');
  const images = () => new Promise((resolve) => {
    const open = indexedDB.open('tessaline-db');
    open.onerror = () => resolve({});
    open.onsuccess = () => {
      try {
        const read = open.result.transaction('fabric-images').objectStore('fabric-images').get('current-local');
        read.onsuccess = () => resolve(read.result || {});
        read.onerror = () => resolve({});
      } catch (e) { resolve({}); }
    };
  });
  const report = async (phase) => {
    const map = await images();
    post({ phase, fabrics: stored().map((f) => ({ name: f.name, color: f.color || null,
      image: typeof map[f.id] === 'string' && map[f.id].startsWith('data:image/') })) });
  };
  // A first start offers the cloud backup over the page; this device has already skipped it.
  if (localStorage.getItem('tessaline-cloud-prompt-dismissed') === null) {
    localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
    localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
  }
  const wait = (test, then) => { const t = setInterval(() => { if (test()) { clearInterval(t); then(); } }, 100); };
  const button = (text) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith(text));
  if (stored().length > 0) { wait(() => document.querySelector('.toolbar'), () => setTimeout(() => report('restarted'), 1000)); return; }
  wait(() => button('Fabrics'), () => {
    button('Fabrics').click();
    wait(() => button('+ Add Fabric'), () => {
      button('+ Add Fabric').click();
      wait(() => button('From Files'), () => {
        // The menu may open below the panel's fold: bring it into the window before clicking.
        button('From Files').scrollIntoView({ block: 'center' });
        const r = button('From Files').getBoundingClientRect();
        post({ phase: 'click', x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) });
        // Written by the autosave once the fabric carries its suggested name.
        wait(() => stored().some((f) => f.color), () => setTimeout(() => report('added'), 1500));
      });
    });
  });
});
)js";

}  // namespace

void install_program_extras(Platform& platform) {
  platform.add_page_script({kScript, false});
  platform.on_page_message("fabricProbe", false, [](const PageMessage& message, PageReply reply) {
    std::printf("fabric %s\n", message.body_json.c_str());
    std::fflush(stdout);
    reply(std::string("null"));
    const std::string& body = message.body_json;
    if (body.find("\"phase\":\"click\"") == std::string::npos) return;
    GtkWindow* window = gtk::app_window();
    WebKitWebView* view = window ? find_web_view(GTK_WIDGET(window)) : nullptr;
    if (!view) {
      std::printf("fabric {\"error\":\"no web view\"}\n");
      return;
    }
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(answer_chooser), nullptr);
    const auto number = [&body](const char* key) {
      const auto at = body.find(key);
      return at == std::string::npos ? 0 : std::atoi(body.c_str() + at + std::char_traits<char>::length(key));
    };
    click_at(view, number("\"x\":"), number("\"y\":"));
  });
}

}  // namespace tessaline
