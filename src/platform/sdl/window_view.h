#pragma once
// Puts the game's image into the window at any window size: through the window surface
// where the display allows one, otherwise through a renderer (30-bit displays have no
// window surface in SDL). Only what changed is drawn, enlarged by whole pixels.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/image_fit.h"

namespace pelbo {

class WindowView {
 public:
  WindowView() = default;
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;
  ~WindowView();

  // Chooses the way to draw into window; false with error set when there is none.
  bool Open(SDL_Window* window, std::string& error);
  // Draws the dirty part of image and shows it; image must outlive the view.
  void Present(const Surface& image, const Rect& dirty);
  // Draws the whole window again: after it was uncovered, resized or shown.
  void Redraw();
  // A pointer position in window coordinates, in image pixels; false off the image.
  bool ToImage(int wx, int wy, float& x, float& y) const;

 private:
  void DrawToSurface(const Rect& dirty, bool whole);
  void DrawToRenderer(const Rect& dirty);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  const Surface* image_ = nullptr;
  // The drawable size in pixels and the image's place in it as last drawn; read afresh on
  // every draw, since the window may be resized from outside at any moment.
  ImageFit fit_;
  int width_ = 0, height_ = 0;
  std::vector<Pixel> scratch_;  // for window surfaces of another pixel format
};

}  // namespace pelbo
