// Drags with the left mouse button from one point of the X display to another through the XTest
// extension, in small steps with pauses, so that GTK's drag threshold, the drag source and the drop
// target each see a pointer moving as a hand would move it.
// Usage: x_drag <from x> <from y> <to x> <to y>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace {

void move(Display* display, int x, int y, useconds_t pause) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XFlush(display);
  usleep(pause);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: x_drag <from x> <from y> <to x> <to y>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_drag: no display\n");
    return 1;
  }
  const int x0 = std::atoi(argv[1]), y0 = std::atoi(argv[2]);
  const int x1 = std::atoi(argv[3]), y1 = std::atoi(argv[4]);
  move(display, x0, y0, 200000);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
  usleep(200000);
  // A few short moves first: past the drag threshold while still over the source.
  for (int i = 1; i <= 5; ++i) move(display, x0 + i * 3, y0 + i * 3, 50000);
  const int steps = 40;
  for (int i = 1; i <= steps; ++i)
    move(display, x0 + 15 + (x1 - x0 - 15) * i / steps, y0 + 15 + (y1 - y0 - 15) * i / steps, 30000);
  // Hover over the target so it answers the drag-motion before the drop.
  for (int i = 0; i < 10; ++i) move(display, x1 + (i % 2), y1, 80000);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  usleep(200000);
  XCloseDisplay(display);
  return 0;
}
