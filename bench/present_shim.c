// Preloaded into a measured SDL2 program: logs every presented frame, changing nothing.
// Each call of SDL_UpdateWindowSurface, SDL_UpdateWindowSurfaceRects and SDL_RenderPresent
// appends one line to $BENCH_PRESENT_LOG before handing the call on:
//   <microseconds since $BENCH_T0_US> <kind> <x> <y> <w> <h> <lit>
// kind is S (whole surface), R (surface rectangles: their union) or P (renderer present).
// lit is 1 when the frame shows a non-black pixel, 0 when it is all black, and - once a lit
// frame has been seen (the pixels are only read until the first lit frame).
// $BENCH_T0_US is the wall-clock time (CLOCK_REALTIME, microseconds) taken just before exec.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int log_fd = -2;
static long long t0_us;
static int seen_lit;

static long long NowUs(void) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (long long)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

static int LogFd(void) {
  if (log_fd == -2) {
    const char* path = getenv("BENCH_PRESENT_LOG");
    const char* t0 = getenv("BENCH_T0_US");
    log_fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    t0_us = t0 ? atoll(t0) : 0;
  }
  return log_fd;
}

// One write per line, unbuffered, so the log survives the program being killed.
static void Log(long long t, char kind, int x, int y, int w, int h, int lit) {
  if (LogFd() < 0) return;
  char line[128];
  const int n = lit < 0 ? snprintf(line, sizeof line, "%lld %c %d %d %d %d -\n", t - t0_us, kind, x, y, w, h)
                        : snprintf(line, sizeof line, "%lld %c %d %d %d %d %d\n", t - t0_us, kind, x, y, w, h, lit);
  if (write(log_fd, line, (size_t)n) < 0) log_fd = -1;
}

static int AnyLit(const Uint8* pixels, int pitch, int bytes_per_pixel, Uint32 colour_mask, int x, int y, int w, int h) {
  for (int row = y; row < y + h; ++row) {
    const Uint8* p = pixels + (size_t)row * pitch + (size_t)x * bytes_per_pixel;
    for (int col = 0; col < w; ++col, p += bytes_per_pixel) {
      Uint32 v = 0;
      SDL_memcpy(&v, p, bytes_per_pixel > 4 ? 4 : bytes_per_pixel);
      if (v & colour_mask) return 1;
    }
  }
  return 0;
}

static int SurfaceLit(SDL_Window* window, int x, int y, int w, int h) {
  if (seen_lit) return -1;
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (s == NULL) return 0;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x + w > s->w) w = s->w - x;
  if (y + h > s->h) h = s->h - y;
  if (w <= 0 || h <= 0) return 0;
  const SDL_PixelFormat* f = s->format;
  seen_lit = AnyLit(s->pixels, s->pitch, f->BytesPerPixel, f->Rmask | f->Gmask | f->Bmask, x, y, w, h);
  return seen_lit;
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*);
  if (!real) real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const long long t = NowUs();
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  Log(t, 'S', 0, 0, w, h, SurfaceLit(window, 0, 0, w, h));
  return real(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (!real) real = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  const long long t = NowUs();
  SDL_Rect u = {0, 0, 0, 0};
  for (int i = 0; i < numrects; ++i) {
    if (i == 0)
      u = rects[0];
    else
      SDL_UnionRect(&u, &rects[i], &u);
  }
  Log(t, 'R', u.x, u.y, u.w, u.h, SurfaceLit(window, u.x, u.y, u.w, u.h));
  return real(window, rects, numrects);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  const long long t = NowUs();
  int w = 0, h = 0, lit = -1;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (!seen_lit && w > 0 && h > 0) {
    // The back buffer still holds the frame: read it once per frame until one is lit.
    Uint32* pixels = malloc((size_t)w * h * 4);
    lit = 0;
    if (pixels && SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ARGB8888, pixels, w * 4) == 0) {
      lit = seen_lit = AnyLit((const Uint8*)pixels, w * 4, 4, 0xFFFFFF, 0, 0, w, h);
    }
    free(pixels);
  }
  Log(t, 'P', 0, 0, w, h, lit);
  real(renderer);
}
