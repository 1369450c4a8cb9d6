/* A hostile X client for the end-to-end tests: does to another program's window what any
 * client of the same X server may do.
 *
 *   window_poker resize WINDOW WIDTH HEIGHT     sizes the window (up to 65535 a side)
 *   window_poker storm WINDOW SECONDS PER_SECOND
 *                                               unmaps and maps it again, PER_SECOND times a
 *                                               second, for SECONDS, then leaves it mapped
 *   window_poker resizes WINDOW COUNT W H      sizes it COUNT times as fast as the server
 *                                               takes it, to sizes between 600 x 400 and
 *                                               1199 x 799, the last time to W x H
 *
 * WINDOW is an X window id in any base strtoul reads (xdotool prints decimal). Exit status
 * 0 when done, 2 for a bad command line, 1 when the display cannot be opened. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_s(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* The game's window may vanish under a storm; its errors are expected and not fatal here. */
static int ignore_errors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s resize WINDOW W H | storm WINDOW SECONDS PER_SECOND | resizes WINDOW COUNT W H\n",
            argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "window_poker: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  const Window window = (Window)strtoul(argv[2], NULL, 0);
  if (strcmp(argv[1], "resize") == 0 && argc == 5) {
    XResizeWindow(display, window, (unsigned)atoi(argv[3]), (unsigned)atoi(argv[4]));
    XSync(display, False);
  } else if (strcmp(argv[1], "storm") == 0 && argc == 5) {
    const double seconds = atof(argv[3]);
    const double pitch = 1.0 / atof(argv[4]);
    const double start = now_s();
    long cycles = 0;
    for (double next = start; now_s() - start < seconds; next += pitch) {
      XUnmapWindow(display, window);
      XMapWindow(display, window);
      XFlush(display);
      ++cycles;
      const double wait = next + pitch - now_s();
      if (wait > 0) {
        struct timespec t = {(time_t)wait, (long)((wait - (double)(time_t)wait) * 1e9)};
        nanosleep(&t, NULL);
      }
    }
    XSync(display, False);
    printf("%ld\n", cycles);
  } else if (strcmp(argv[1], "resizes") == 0 && argc == 6) {
    const long count = atol(argv[3]);
    for (long i = 1; i < count; ++i) {
      XResizeWindow(display, window, 600 + (unsigned)(i * 37 % 600), 400 + (unsigned)(i * 53 % 400));
      if (i % 64 == 0) XFlush(display);
    }
    XResizeWindow(display, window, (unsigned)atoi(argv[4]), (unsigned)atoi(argv[5]));
    XSync(display, False);
  } else {
    fprintf(stderr, "window_poker: unknown command %s\n", argv[1]);
    return 2;
  }
  XCloseDisplay(display);
  return 0;
}
