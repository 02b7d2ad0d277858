// Presses and releases the left mouse button at a point of the X display, or one key, through the
// XTest extension: a real click or key press as far as the window and its web view can tell.
// Usage: x_click <x> <y>
//        x_click --key <keysym name, e.g. Escape>
//        x_click <x> <y> --then-move <seconds>   (after the click, moves the pointer to and fro
//                                                 around there every 30 ms for that long)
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

}  // namespace

int main(int argc, char** argv) {
  const bool then_move = argc == 5 && std::strcmp(argv[3], "--then-move") == 0;
  if (argc != 3 && !then_move) {
    std::fprintf(stderr, "usage: x_click <x> <y> [--then-move <seconds>] | x_click --key <name>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_click: no display\n");
    return 1;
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
