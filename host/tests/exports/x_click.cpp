// Presses and releases the left mouse button at a point of the X display, or one key, through the
// XTest extension: a real click or key press as far as the window and its web view can tell. Or
// asks a window to close as a window manager's close button does (WM_DELETE_WINDOW).
// Usage: x_click <x> <y>
//        x_click --key <keysym name, e.g. Escape>
//        x_click <x> <y> --then-move <seconds>   (after the click, moves the pointer to and fro
//                                                 around there every 30 ms for that long)
//        x_click --close <window id>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int press_key(Display* display, const char* name) {
  KeySym sym = XStringToKeysym(name);
  KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
  if (code == 0) {
    std::fprintf(stderr, "x_click: no key %s\n", name);
    return 2;
  }
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XFlush(display);
  usleep(60000);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
  return 0;
}

int ask_to_close(Display* display, const char* id) {
  const Window window = std::strtoul(id, nullptr, 0);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return sent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool then_move = argc == 5 && std::strcmp(argv[3], "--then-move") == 0;
  if (argc != 3 && !then_move) {
    std::fprintf(
        stderr,
        "usage: x_click <x> <y> [--then-move <seconds>] | x_click --key <name> | x_click --close <window id>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_click: no display\n");
    return 1;
  }
  if (std::strcmp(argv[1], "--close") == 0) {
    int status = ask_to_close(display, argv[2]);
    XCloseDisplay(display);
    return status;
  }
  if (std::strcmp(argv[1], "--key") == 0) {
    int status = press_key(display, argv[2]);
    XCloseDisplay(display);
    return status;
  }
  XTestFakeMotionEvent(display, -1, std::atoi(argv[1]), std::atoi(argv[2]), CurrentTime);
  XFlush(display);
  usleep(100000);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
  usleep(60000);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  if (then_move) {
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), steps = std::atoi(argv[4]) * 1000 / 30;
    for (int i = 1; i <= steps; ++i) {
      XTestFakeMotionEvent(display, -1, x + (i * 7) % 60 - 30, y + (i * 5) % 40 - 20, CurrentTime);
      XFlush(display);
      usleep(30000);
    }
  }
  XCloseDisplay(display);
  return 0;
}
