#include "platform/sdl/window_view.h"

namespace pelbo {

namespace {

bool SameLayoutAsImage(Uint32 format) { return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888; }

// Another X client may size the window to anything the protocol allows, 65535 pixels on a
// side. SDL 2.26 works out a window surface's bytes in an int, which wraps beyond about
// 2 GB and leaves a buffer far smaller than the surface claims: such a size is not drawn
// at all, and the window keeps its last picture until it is sized sanely again.
constexpr int kLargestDrawnSide = 16384;

bool SizeIsDrawable(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  return w > 0 && h > 0 && w <= kLargestDrawnSide && h <= kLargestDrawnSide;
}

}  // namespace

WindowView::~WindowView() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
}

bool WindowView::Open(SDL_Window* window, std::string& error) {
  window_ = window;
  if (SDL_GetWindowSurface(window_) != nullptr) return true;
  const std::string surface_error = SDL_GetError();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWindowWidth, kWindowHeight);
  }
  if (texture_ == nullptr) {
    error = "this display cannot show the game (" + surface_error + "; " + SDL_GetError() +
            "): it needs a display of 16, 24, 30 or 32 bits per pixel";
    return false;
  }
  return true;
}

bool WindowView::ToImage(int wx, int wy, float& x, float& y) const {
  // Events come in window coordinates, which a high-density display counts in points.
  int points_w = 0, points_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  const double sx = points_w > 0 ? static_cast<double>(width_) / points_w : 1.0;
  const double sy = points_h > 0 ? static_cast<double>(height_) / points_h : 1.0;
  return WindowToImage(fit_, (wx + 0.5) * sx, (wy + 0.5) * sy, x, y);
}

void WindowView::Present(const Surface& image, const Rect& dirty) {
  image_ = &image;
  if (dirty.Empty() || !SizeIsDrawable(window_)) return;
  if (renderer_ != nullptr) {
    DrawToRenderer(dirty);
  } else {
    DrawToSurface(dirty, false);
  }
}

void WindowView::Redraw() {
  if (image_ == nullptr || !SizeIsDrawable(window_)) return;
  const Rect whole{0, 0, kWindowWidth, kWindowHeight};
  if (renderer_ != nullptr) {
    DrawToRenderer(whole);
  } else {
    DrawToSurface(whole, true);
  }
}

void WindowView::DrawToSurface(const Rect& dirty, bool whole) {
  // The surface is fetched each time: after a resize SDL replaces it with one of the new size.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  const ImageFit fit = FitImage(target->w, target->h);
  if (!(fit == fit_) || target->w != width_ || target->h != height_) whole = true;
  fit_ = fit;
  width_ = target->w;
  height_ = target->h;
  const Rect r = whole ? Rect{0, 0, kWindowWidth, kWindowHeight} : dirty;
  // Black bars where the enlarged image leaves the window uncovered (none at a whole scale).
  const bool bars =
      fit_.x > 0 || fit_.y > 0 || kWindowWidth * fit_.scale < width_ || kWindowHeight * fit_.scale < height_;
  if (whole && bars) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));

  const Rect out = ScaledRect(r, fit_, width_, height_);
  if (out.Empty()) return;
  if (SameLayoutAsImage(target->format->format)) {
    CopyScaled(*image_, r, fit_, target->pixels, target->pitch, width_, height_);
  } else {
    // Another pixel format (a 16-bit display): enlarge into a buffer, then convert.
    scratch_.resize(static_cast<size_t>(out.w) * out.h);
    const ImageFit local{fit_.scale, fit_.x - out.x, fit_.y - out.y};
    CopyScaled(*image_, r, local, scratch_.data(), out.w * 4, out.w, out.h);
    auto* dst = static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(out.y) * target->pitch +
                static_cast<size_t>(out.x) * target->format->BytesPerPixel;
    SDL_ConvertPixels(out.w, out.h, SDL_PIXELFORMAT_RGB888, scratch_.data(), out.w * 4, target->format->format, dst,
                      target->pitch);
  }
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else {
    const SDL_Rect rect{out.x, out.y, out.w, out.h};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }
}

void WindowView::DrawToRenderer(const Rect& dirty) {
  const SDL_Rect src{dirty.x, dirty.y, dirty.w, dirty.h};
  SDL_UpdateTexture(texture_, &src, image_->Row(dirty.y) + dirty.x, image_->Width() * static_cast<int>(sizeof(Pixel)));
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  fit_ = FitImage(width_, height_);
  // A renderer shows whole frames: bars and image are drawn every time.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect dst{fit_.x, fit_.y, kWindowWidth * fit_.scale, kWindowHeight * fit_.scale};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

}  // namespace pelbo
