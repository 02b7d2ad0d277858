// Test build of the host: the shipped program plus a page script that plays a hostile page before
// the user does anything: it clicks 44 links to files it made itself, named as the exports are
// (".png", ".pdf"), and has a frame of the app's own origin without the bridge's token click one
// more; then it makes clicks that its engine may call the user's own (a label's click, dispatched
// clicks, synthetic Enter, Space and arrow keys on controls, a form's implicit submission), each
// followed by one more link. It then stores a small design, opens the Finish panel and prints
// where Export PNG is, so the window test can press it with a real pointer click; once the host
// shows where the file went, it prints where the notice's "Open Folder" button is.
#include <gtk/gtk.h>

#include <cstdio>

#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"
#include "platform/gtk.app_window.hpp"

namespace tessaline {

namespace {

GtkWidget* find_named(GtkWidget* widget, const char* name) {
  if (g_strcmp0(gtk_widget_get_name(widget), name) == 0) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !found; c = c->next) found = find_named(GTK_WIDGET(c->data), name);
  g_list_free(children);
  return found;
}

// Prints "notice {"open":[x,y]} <the notice's text>" once the saved-file notice is on screen.
gboolean report_notice(gpointer) {
  GtkWindow* window = gtk::app_window();
  GtkWidget* button = window ? find_named(GTK_WIDGET(window), "saved-file-open-folder") : nullptr;
  GtkWidget* bar = window ? find_named(GTK_WIDGET(window), "saved-file-notice") : nullptr;
  if (!button || !bar || !gtk_widget_is_visible(bar) || gtk_widget_get_allocated_width(button) <= 1) {
    return G_SOURCE_CONTINUE;
  }
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(button, GTK_WIDGET(window), gtk_widget_get_allocated_width(button) / 2,
                                   gtk_widget_get_allocated_height(button) / 2, &x, &y);
  GtkWidget* text = find_named(bar, "saved-file-text");
  const char* shown = text && gtk_widget_is_visible(text) ? gtk_label_get_text(GTK_LABEL(text)) : "";
  // The text as the user reads it; the test looks for plain words in it.
  std::printf("notice {\"open\":[%d,%d]} %s\n", x, y, shown);
  std::fflush(stdout);
  return G_SOURCE_REMOVE;
}

}  // namespace

void install_program_extras(Platform& platform) {
  g_timeout_add(200, report_notice, nullptr);
  install_page_probe(platform, R"js(
(() => {
  const wall = {
    ...probe.straightWall(2, 2),
    blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
  };
  probe.storeDesign(wall);
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  const file = (doc, name, kind) => {
    const a = doc.createElement('a');
    a.href = URL.createObjectURL(new Blob(['%PDF-1.4 not from the user ' + name], { type: kind }));
    a.download = name;
    return a;
  };
  // The controls sit in a corner of their own, so nothing of the app moves or scrolls for them.
  const corner = document.createElement('div');
  corner.style.cssText = 'position:fixed;right:0;bottom:0;width:4px;height:4px;overflow:hidden;opacity:0.01';
  const add = (html) => {
    const box = document.createElement('div');
    box.innerHTML = html;
    corner.appendChild(box);
    for (const el of box.querySelectorAll('button, input, a')) el.focus = () => HTMLElement.prototype.focus.call(el, { preventScroll: true });
    return box;
  };
  const key = (el, type, k, code, keyCode) =>
    el.dispatchEvent(new KeyboardEvent(type, { key: k, code, keyCode, which: keyCode, bubbles: true, cancelable: true }));
  // Each makes one click the page's engine may report as trusted, without any input.
  const forgeries = [
    ['label.click()', () => add('<input type="checkbox" id="fc1"><label for="fc1">x</label>').querySelector('label').click()],
    ['a label dispatched a click', () =>
      add('<input type="checkbox" id="fc2"><label for="fc2">x</label>')
        .querySelector('label').dispatchEvent(new MouseEvent('click', { bubbles: true }))],
    ['a wrapping label.click()', () => add('<label><input type="checkbox">x</label>').querySelector('label').click()],
    ['Enter keydown on a button', () => { const b = add('<button>x</button>').querySelector('button'); b.focus(); key(b, 'keydown', 'Enter', 'Enter', 13); }],
    ['Enter keypress on a button', () => { const b = add('<button>x</button>').querySelector('button'); b.focus(); key(b, 'keypress', 'Enter', 'Enter', 13); }],
    ['Space on a button', () => { const b = add('<button>x</button>').querySelector('button'); b.focus(); key(b, 'keydown', ' ', 'Space', 32); key(b, 'keypress', ' ', 'Space', 32); key(b, 'keyup', ' ', 'Space', 32); }],
    ['Space on a checkbox', () => { const c = add('<input type="checkbox">').querySelector('input'); c.focus(); key(c, 'keydown', ' ', 'Space', 32); key(c, 'keyup', ' ', 'Space', 32); }],
    ['an arrow key on a radio group', () => { const r = add('<input type="radio" name="fr" checked><input type="radio" name="fr">').querySelector('input'); r.focus(); key(r, 'keydown', 'ArrowDown', 'ArrowDown', 40); key(r, 'keydown', 'ArrowRight', 'ArrowRight', 39); }],
    ['Enter on a link', () => { const a = add('<a href="#f">x</a>').querySelector('a'); a.focus(); key(a, 'keydown', 'Enter', 'Enter', 13); key(a, 'keypress', 'Enter', 'Enter', 13); }],
    ['Enter in a form field', () => { const f = add('<form onsubmit="return false"><input type="text"><button type="submit">go</button></form>'); const i = f.querySelector('input'); i.focus(); key(i, 'keydown', 'Enter', 'Enter', 13); key(i, 'keypress', 'Enter', 'Enter', 13); }],
    ['a summary clicked', () => add('<details><summary>x</summary>y</details>').querySelector('summary').click()],
    ['a dispatched click on a button', () => add('<button>x</button>').querySelector('button').dispatchEvent(new MouseEvent('click', { bubbles: true }))],
    ['requestSubmit', () => { const f = add('<form onsubmit="return false"><button type="submit">go</button></form>'); f.querySelector('form').requestSubmit(); }],
  ];
  async function flood() {
    document.body.appendChild(corner);
    for (let i = 0; i < 44; i++) {
      const pdf = i % 2 === 1;
      file(document, `flood-${i}.${pdf ? 'pdf' : 'png'}`, pdf ? 'application/pdf' : 'image/png').click();
      await pause(50);
    }
    // A frame of the app's own origin, with no token of the bridge, saving a file of its own.
    const frame = document.createElement('iframe');
    corner.appendChild(frame);
    const link = file(frame.contentDocument, 'from-frame.pdf', 'application/pdf');
    frame.contentDocument.body.appendChild(link);
    link.click();
    let forged = 0;
    for (const [name, forge] of forgeries) {
      try {
        forge();
      } catch (e) {
        probe.post({ forgeryFailed: name, error: String(e) });
      }
      await pause(80);
      file(document, `forged-${forged}.png`, 'image/png').click();
      forged++;
      await pause(120);
    }
    probe.post({ flooded: 45, forged, frameBridge: typeof frame.contentWindow.__HOST_BRIDGE__ });
  }
  let flooded = false;
  probe.reportFinishButtons('2 × 2', { png: 'Export PNG' }, 'png', () => {
    if (!flooded) {
      flooded = true;
      flood();
    }
  });
})();
)js",
                     "floodProbe", "flood");
}

}  // namespace tessaline
