#pragma once
// The app's own window among the process's toplevels (dialogs and popups excluded).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>

namespace tessaline::gtk {

// The realized ordinary toplevel that is not a dialog, or nullptr before the window exists.
GtkWindow* app_window();

// The window's close button asks the page first, as a browser does when its tab is closed: the
// page then writes what it was still holding back (the design waits for a pause in the user's
// work) before the window goes. A page that does not answer within a few seconds, or a second
// press of the close button, closes the window at once. The close button works while one of the
// host's own dialogs is open (they are dismissed first, answered as cancelled), and a page's
// window.close() takes the same way, so its unload handlers run.
void ask_page_before_closing(GtkWindow* window, WebKitWebView* view);

// The host's own dialogs over the window (message boxes, file choosers): each is tracked while open
// with what dismisses it, so that closing the window is never held up by one.
void track_dialog(const void* dialog, std::function<void()> dismiss);
void untrack_dialog(const void* dialog);
// Whether the window is being closed: a dialog asked for now is answered as cancelled at once,
// so a page that keeps opening them cannot keep the window open.
bool window_closing();

}  // namespace tessaline::gtk
