// The floor for the game's figures: the least an SDL2 program does to show a 600 x 400 picture.
// It opens the window, fills it through the window surface (the way the game draws), presents
// once and then sleeps in the event wait. With --scroll it also presents a 600 x 20 strip every
// 20 ms, as the game's intro does with its scrolling text; --scale N enlarges all of it N times.
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

static void FillStrip(SDL_Surface* s, int y, int h, Uint32 seed) {
  for (int row = y; row < y + h && row < s->h; ++row) {
    Uint32* p = (Uint32*)((Uint8*)s->pixels + (size_t)row * s->pitch);
    for (int x = 0; x < s->w; ++x) p[x] = (seed + (Uint32)(x * 7 + row * 13)) & 0x00FFFFFF;
  }
}

int main(int argc, char* argv[]) {
  int scroll = 0, scale = 1;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--scroll") == 0) scroll = 1;
    if (strcmp(argv[i], "--scale") == 0 && i + 1 < argc) scale = atoi(argv[++i]);
  }
  if (scale < 1) scale = 1;
  // Draw in software without the OpenGL detour SDL takes by default under X (the game does the same).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("bare_window: %s", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 600 * scale,
                                        400 * scale, SDL_WINDOW_SHOWN);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
  if (surface == NULL || surface->format->BytesPerPixel != 4) {
    SDL_Log("bare_window: no 32-bit window surface: %s", SDL_GetError());
    return 1;
  }
  FillStrip(surface, 0, surface->h, 0x204060);
  SDL_UpdateWindowSurface(window);

  Uint32 next = SDL_GetTicks() + 20;
  Uint32 tick = 0;
  for (;;) {
    SDL_Event event;
    const int timeout = scroll ? (int)(next - SDL_GetTicks()) : -1;
    int got = 0;
    if (timeout < 0 && scroll) {
      got = SDL_PollEvent(&event);
    } else {
      got = SDL_WaitEventTimeout(&event, timeout);
    }
    if (got) {
      if (event.type == SDL_QUIT) break;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        SDL_UpdateWindowSurface(window);
      }
      continue;
    }
    if (scroll && (Sint32)(SDL_GetTicks() - next) >= 0) {
      next += 20;
      ++tick;
      surface = SDL_GetWindowSurface(window);
      const SDL_Rect strip = {0, 370 * scale, 600 * scale, 20 * scale};
      FillStrip(surface, strip.y, strip.h, tick * 2);
      SDL_UpdateWindowSurfaceRects(window, &strip, 1);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
