#pragma once
// The app's own window among the process's toplevels (dialogs and popups excluded).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace tessaline::gtk {

// The realized ordinary toplevel that is not a dialog, or nullptr before the window exists.
GtkWindow* app_window();

// The window's close button asks the page first, as a browser does when its tab is closed: the
// page then writes what it was still holding back (the design waits for a pause in the user's
// work) before the window goes. A page that does not answer within a few seconds, or a second
// press of the close button, closes the window at once.
void ask_page_before_closing(GtkWindow* window, WebKitWebView* view);

}  // namespace tessaline::gtk
