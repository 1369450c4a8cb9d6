/*
 * Bridges the game's platform calls to the page. Input arrives as queued page events read through
 * page_take_event, frames go out as RGBA rectangles, and pictures and texts cross as a size
 * followed by a copy into a buffer. WaitEvent and PollEvent never block: they tell the page the
 * game's facts when these changed, then take a page event, then a due scroll tick. Otherwise
 * WaitEvent leaves in idle_for_ how long the page may wait before the next step. canvas_pixels_
 * keeps the whole window as RGBA bytes, so Present converts only the dirty rectangle and sends it
 * with its position.
 */
#include "platform/web/web_platform.h"

#include <algorithm>
#include <iterator>

#include "core/clock.h"
#include "core/window_size.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_pictures.h"

namespace pelbo {

namespace {

// No picture of the game is larger; a bigger size is a damaged file.
constexpr double kLargestPicturePixels = 4096.0 * 4096.0;

}  // namespace

// The buffer starts filled with 255, so every alpha byte stays opaque; ConvertToCanvas writes only
// the red, green and blue bytes.
WebPlatform::WebPlatform() : canvas_pixels_(static_cast<size_t>(kWindowWidth) * kWindowHeight * 4, 255) {
  page_pictures_start();
  page_game_started();
}

uint32_t WebPlatform::Milliseconds() {
  // The page's clock counts from the page's start; its whole milliseconds wrap at 2^32.
  return static_cast<uint32_t>(static_cast<uint64_t>(page_now()));
}

uint32_t WebPlatform::ClockSeed() {
  // XORs the low 32 bits of the wall clock's milliseconds with the page clock, so the seed differs
  // from visit to visit.
  return static_cast<uint32_t>(static_cast<uint64_t>(page_wall_clock())) ^ Milliseconds();
}

void WebPlatform::ReportGameState() {
  if (game_facts_ == nullptr) return;
  const PageGameFacts facts = game_facts_();
  // The stage a game would continue at from the intro (Enter), 1 when there is none past the first.
  const int continue_stage = facts.continue_stage;
  // Packs the six flags into bits 0..5 and continue_stage from bit 6 up, so one comparison notices
  // any change. For example, in a game with music at stage 3: 1 | 2 | (3 << 6) = 195.
  const int state = (facts.in_game ? 1 : 0) | (facts.music_on ? 2 : 0) | (facts.sound_on ? 4 : 0) |
                    (facts.colour_marks ? 8 : 0) | (facts.vibration_on ? 16 : 0) | (facts.has_progress ? 32 : 0) |
                    (continue_stage << 6);
  // Repeated calls with the same facts send nothing to the page.
  if (state == reported_state_) return;
  reported_state_ = state;
  page_game_state(state & 1, state & 2, state & 4, state & 8, state & 16, state & 32, continue_stage);
}

bool WebPlatform::TakePageEvent(Event& event) {
  double e[6] = {};
  // Hidden and visible events only update state, and the loop goes on; only a key or a pointer
  // event is returned.
  while (page_take_event(e) != 0) {
    switch (static_cast<int>(e[0])) {
      case kPageKey:
        event = {EventKind::KeyDown, static_cast<int>(e[1]), 0, 0, 0};
        return true;
      case kPageMouseDown:
      case kPageMouseMove:
        event = {static_cast<int>(e[0]) == kPageMouseDown ? EventKind::MouseDown : EventKind::MouseMove, 0,
                 static_cast<int>(e[2]), static_cast<float>(e[3]), static_cast<float>(e[4])};
        // Only a touch press (e[5] nonzero) is offered to tap_as_key_. A nonzero key replaces the
        // click with a KeyDown, while 0 leaves it a click.
        if (event.kind == EventKind::MouseDown && e[5] != 0 && tap_as_key_ != nullptr) {
          if (const int key = tap_as_key_(event.x, event.y)) event = {EventKind::KeyDown, key, 0, 0, 0};
        }
        return true;
      case kPageHidden:
        hidden_ = true;
        // Each new hiding resets kept_hidden_, so on_hidden_ runs again for it.
        kept_hidden_ = false;
        WhileHidden();
        break;
      case kPageVisible:
        hidden_ = false;
        break;
      default:
        break;
    }
  }
  return false;
}

void WebPlatform::WhileHidden() {
  // Retried on each WaitEvent until on_hidden_ reports true for this hiding.
  if (hidden_ && !kept_hidden_ && on_hidden_ != nullptr) kept_hidden_ = on_hidden_();
}

bool WebPlatform::WaitEvent(uint32_t deadline, Event& event) {
  ReportGameState();
  WhileHidden();
  // Queued page input comes before scroll ticks.
  if (TakePageEvent(event)) return true;
  const uint32_t now = Milliseconds();
  if (ticks_.TakeDue(now, event)) return true;
  // A deadline that has already passed gives a wait of 0, so the page steps again at once.
  idle_for_ = std::max(ticks_.SleepFor(now, deadline), 0);
  return false;
}

bool WebPlatform::PicturesAtHand(const std::vector<std::string>& names) {
  bool all = true;
  for (const std::string& name : names) {
    const bool page_keeps =
        std::find(std::begin(kPagePictures), std::end(kPagePictures), name) != std::end(kPagePictures);
    // The page call is made before `&& all`, so every missing page picture is asked for, even
    // after an earlier one was missing. Pictures the page does not keep count as at hand.
    all = (!page_keeps || page_picture_at_hand(name.c_str()) != 0) && all;
  }
  // -1 makes the page wait for a picture's arrival instead of a timer.
  idle_for_ = all ? 0 : -1;
  return all;
}

bool WebPlatform::PollEvent(Event& event) {
  ReportGameState();
  if (TakePageEvent(event)) return true;
  // A due tick goes through WaitEvent, which takes it and notes the idle time.
  if (ticks_.Due(Milliseconds())) return WaitEvent(Milliseconds(), event);
  return false;
}

void WebPlatform::SetScrollTimer(bool on) { ticks_.Set(on, Milliseconds()); }

void WebPlatform::SetCaption(const std::string& caption) { page_set_title(caption.c_str()); }

void WebPlatform::SetIcon(const Surface& icon) {
  // An icon with zero width sends nothing to the page.
  if (icon.Width() == 0) return;
  std::vector<uint8_t> rgba(static_cast<size_t>(icon.Width()) * icon.Height() * 4);
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width(); ++x) {
      const Pixel p = icon.At(x, y);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * icon.Width() + x) * 4];
      out[0] = static_cast<uint8_t>(p >> 16);
      out[1] = static_cast<uint8_t>(p >> 8);
      out[2] = static_cast<uint8_t>(p);
      out[3] = 255;
    }
  }
  page_set_icon(rgba.data(), icon.Width(), icon.Height());
}

void WebPlatform::ConvertToCanvas(const Surface& image, const Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    const Pixel* src = image.Row(y) + r.x;
    // Rows are kWindowWidth pixels apart in the canvas buffer; bytes outside r keep the earlier
    // frame's values.
    uint8_t* out = &canvas_pixels_[(static_cast<size_t>(y) * kWindowWidth + r.x) * 4];
    for (int x = 0; x < r.w; ++x, out += 4) {
      const Pixel p = src[x];
      out[0] = static_cast<uint8_t>(p >> 16);
      out[1] = static_cast<uint8_t>(p >> 8);
      out[2] = static_cast<uint8_t>(p);
    }
  }
}

void WebPlatform::Present(const Surface& image, const Rect& dirty) {
  image_ = &image;
  // Only the changed part crosses to the page, cut to the image.
  const int x0 = std::max(0, dirty.x), y0 = std::max(0, dirty.y);
  const int x1 = std::min({kWindowWidth, image.Width(), dirty.x + dirty.w});
  const int y1 = std::min({kWindowHeight, image.Height(), dirty.y + dirty.h});
  // An empty clip returns before the state report and before any pixels are sent.
  if (x1 <= x0 || y1 <= y0) return;
  const Rect clipped{x0, y0, x1 - x0, y1 - y0};
  // The page lays out a game's screen otherwise than the intro's: it hears of the change first.
  ReportGameState();
  ConvertToCanvas(image, clipped);
  page_put_pixels(canvas_pixels_.data(), clipped.x, clipped.y, clipped.w, clipped.h);
}

void WebPlatform::ShowWindow() {
  // Sends the whole last image, so the canvas is complete before it takes over from the page's
  // picture.
  if (image_ != nullptr) Present(*image_, {0, 0, kWindowWidth, kWindowHeight});
  page_show_canvas();
}

bool WebPlatform::SuppliedPicture(const std::string& name, Surface& pixels, std::vector<uint8_t>& file) {
  if (std::find(std::begin(kPagePictures), std::end(kPagePictures), name) == std::end(kPagePictures)) return false;
  double picture[4] = {};
  page_picture_here(name.c_str(), picture);
  const int kind = static_cast<int>(picture[0]);
  const double width = picture[1], height = picture[2], size = picture[3];
  // Pixels are taken only with both sides at least 1 and at most 4096 x 4096 in all; anything else
  // is checked only as a file.
  if (kind == kPagePixels && width >= 1 && height >= 1 && width * height <= kLargestPicturePixels) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4));
    page_copy_picture(name.c_str(), rgba.data());
    pixels = Surface(static_cast<int>(width), static_cast<int>(height));
    const uint8_t* p = rgba.data();
    for (int y = 0; y < pixels.Height(); ++y) {
      Pixel* row = pixels.Row(y);
      for (int x = 0; x < pixels.Width(); ++x, p += 4) row[x] = Rgb(p[0], p[1], p[2]);
    }
    pixels.TakeDirty();
  } else if (kind == kPageFile && size >= 1 && size <= kLargestPicturePixels * 4) {
    file.resize(static_cast<size_t>(size));
    page_copy_picture(name.c_str(), file.data());
  }
  // Returns true for any picture the page keeps, even when nothing was copied; pixels and file are
  // then left as they were.
  return true;
}

bool WebPlatform::RefusePicture(const std::string& name, const std::string& why) {
  return page_refuse_picture(name.c_str(), why.c_str()) != 0;
}

bool WebPlatform::FetchAhead(const std::vector<std::string>& names) {
  for (const std::string& name : names) page_fetch_ahead(name.c_str());
  return true;
}

void WebPlatform::PlayWave(std::span<const uint8_t> wave) {
  if (!wave.empty()) page_play_wave(wave.data(), static_cast<int>(wave.size()));
}

std::string WebPlatform::ExecutableFolder() {
  // One byte more than the length leaves room for the page's terminating NUL, which the resize
  // then drops.
  std::string folder(static_cast<size_t>(page_folder_length()) + 1, '\0');
  page_folder(folder.data(), static_cast<int>(folder.size()));
  folder.resize(folder.size() - 1);
  return folder;
}

void WebPlatform::Vibrate(int ms) { page_vibrate(ms); }

void WebPlatform::Rumble(int ms) { page_rumble(ms); }

void WebPlatform::OpenUrl(const std::string& url) { page_open_url(url.c_str()); }

namespace {

std::string SettingsTextFromPage() {
  std::string text(static_cast<size_t>(page_settings_text_length()) + 1, '\0');
  page_settings_text(text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

}  // namespace

bool WebPlatform::LoadSettings(std::string& text, std::string& why) {
  const bool read = page_settings_load() != 0;
  (read ? text : why) = SettingsTextFromPage();
  if (!read) text.clear();
  return read;
}

bool WebPlatform::SaveSettings(const std::string& text, std::string& why) {
  if (page_settings_save(text.c_str()) != 0) return true;
  why = SettingsTextFromPage();
  return false;
}

}  // namespace pelbo
