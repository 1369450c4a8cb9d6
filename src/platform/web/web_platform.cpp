#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <iterator>

#include "core/clock.h"
#include "core/key_bindings.h"
#include "core/window_size.h"
#include "platform/web/page_pictures.h"

namespace pelbo {

namespace {

// The page's event kinds, as pelbo_page.js queues them.
enum PageEventKind { kPageKey = 1, kPageMouseDown = 2, kPageMouseMove = 3, kPageHidden = 5, kPageVisible = 6 };
// How the page hands over a picture.
enum PagePictureKind { kPageMissing = 0, kPagePixels = 1, kPageFile = 2 };
// No picture of the game is larger; a bigger size is a damaged file.
constexpr double kLargestPicturePixels = 4096.0 * 4096.0;

// clang-format off
EM_JS(double, page_now, (), { return performance.now(); });
EM_JS(double, page_wall_clock, (), { return Date.now(); });

// Fills out[0..5] with the next queued page event (kind, key, button, x, y, touch); 0 when
// none. A pointer's x and y are the image pixel it is on, -1 off the image: the page lays the
// image out, as one picture or in parts (index.html).
EM_JS(int, page_take_event, (double* out), {
  const e = PelboPage.takeEvent();
  if (!e) return 0;
  HEAPF64.set([e.kind, e.key, e.button, e.x, e.y, e.touch ? 1 : 0], out >> 3);
  return 1;
});

EM_JS(void, page_game_state,
      (int in_game, int music_on, int sound_on, int colour_marks, int vibration_on, int progress,
       int continue_stage), {
  PelboPage.gameState(in_game != 0, music_on != 0, sound_on != 0, colour_marks != 0, vibration_on != 0,
                      progress != 0, continue_stage);
});
EM_JS(void, page_show_canvas, (), { PelboPage.showCanvas(); });
EM_JS(void, page_put_pixels, (const uint8_t* rgba, int x, int y, int w, int h), {
  PelboPage.putPixels(HEAPU8, rgba, x, y, w, h);
});
EM_JS(void, page_set_title, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, page_set_icon, (const uint8_t* rgba, int w, int h), { PelboPage.setIcon(HEAPU8, rgba, w, h); });
EM_JS(void, page_play_wave, (const uint8_t* bytes, int size), { PelboPage.playWave(HEAPU8.slice(bytes, bytes + size)); });
// pelbo_vibration.js: navigator.vibrate where the browser has it, a controller's rumble.
EM_JS(void, page_vibrate, (int ms), { if (PelboPage.vibrate) PelboPage.vibrate(ms); });
EM_JS(void, page_rumble, (int ms), { if (PelboPage.rumble) PelboPage.rumble(ms); });
EM_JS(void, page_open_url, (const char* url), { PelboPage.openUrl(UTF8ToString(url)); });
// The keys the page hands to the game: the codes of the game's table of key bindings.
EM_JS(void, page_game_keys, (const int* codes, int count), {
  PelboPage.setGameKeys(Array.from(HEAP32.subarray(codes >> 2, (codes >> 2) + count)));
});
// The pictures asked for: file name -> the picture once here, null while on its way.
EM_JS(void, page_pictures_start, (), { Module.pelboPictures = new Map(); });
// 1 when the page has the picture file `name` (pelbo_pictures.js); else 0, with the picture
// asked for at once if it was not yet: its arrival calls the game's loop again.
EM_JS(int, page_picture_at_hand, (const char* name), {
  const file = UTF8ToString(name);
  const pictures = Module.pelboPictures;
  if (pictures.get(file)) return 1;
  if (!pictures.has(file)) {
    pictures.set(file, null);
    PelboPictures.take(file).then(function(picture) {
      pictures.set(file, picture);
      Module.pelboWake();
    });
  }
  return 0;
});
// out: the kind of the picture file `name` the page has (kPagePixels, kPageFile, or 0 when
// it is not here), width and height of the pixels, byte size of the file.
EM_JS(void, page_picture_here, (const char* name, double* out), {
  const picture = Module.pelboPictures.get(UTF8ToString(name));
  if (picture) {
    HEAPF64.set([picture.kind, picture.width, picture.height, picture.size], out >> 3);
  } else {
    HEAPF64.set([0, 0, 0, 0], out >> 3);
  }
});
// Copies the picture's RGBA pixels or the file's bytes into out.
EM_JS(void, page_copy_picture, (const char* name, uint8_t* out), { PelboPictures.copy(UTF8ToString(name), HEAPU8, out); });
// The copy of `name` the page handed over cannot be used: 1 when the page fetches it again
// (bypassing caches), 0 when it gives up on it (and says so).
EM_JS(int, page_refuse_picture, (const char* name, const char* why), {
  const file = UTF8ToString(name);
  if (PelboPictures.refuse(file, UTF8ToString(why))) {
    Module.pelboPictures.delete(file);
    return 1;
  }
  Module.pelboPictures.set(file, { kind: 0, width: 0, height: 0, size: 0 });
  return 0;
});
EM_JS(void, page_fetch_ahead, (const char* name), { PelboPictures.ahead(UTF8ToString(name)); });
// The settings in the page's storage: 1 with the text (none kept: empty), 0 with why
// (storage refused, full, or switched off); in Module.pelboSettingsText either way.
EM_JS(int, page_settings_load, (), {
  try {
    Module.pelboSettingsText = localStorage.getItem("pelbo-colors-settings") || "";
    return 1;
  } catch (e) {
    Module.pelboSettingsText = String(e && e.message || e);
    return 0;
  }
});
EM_JS(int, page_settings_save, (const char* text), {
  try {
    localStorage.setItem("pelbo-colors-settings", UTF8ToString(text));
    return 1;
  } catch (e) {
    Module.pelboSettingsText = String(e && e.message || e);
    return 0;
  }
});
EM_JS(int, page_settings_text_length, (), { return lengthBytesUTF8(Module.pelboSettingsText); });
EM_JS(void, page_settings_text, (char* out, int size), { stringToUTF8(Module.pelboSettingsText, out, size); });
EM_JS(int, page_folder_length, (), { return lengthBytesUTF8(PelboPage.folder); });
EM_JS(void, page_folder, (char* out, int size), { stringToUTF8(PelboPage.folder, out, size); });
// clang-format on

}  // namespace

WebPlatform::WebPlatform() : canvas_pixels_(static_cast<size_t>(kWindowWidth) * kWindowHeight * 4, 255) {
  page_pictures_start();
  std::vector<int> keys(std::size(kKeyBindings));
  std::transform(std::begin(kKeyBindings), std::end(kKeyBindings), keys.begin(),
                 [](const KeyBinding& binding) { return binding.code; });
  page_game_keys(keys.data(), static_cast<int>(keys.size()));
}

uint32_t WebPlatform::Milliseconds() {
  // The page's clock counts from the page's start; its whole milliseconds wrap at 2^32.
  return static_cast<uint32_t>(static_cast<uint64_t>(page_now()));
}

uint32_t WebPlatform::ClockSeed() {
  return static_cast<uint32_t>(static_cast<uint64_t>(page_wall_clock())) ^ Milliseconds();
}

void WebPlatform::ReportGameState() {
  if (game_facts_ == nullptr) return;
  const PageGameFacts facts = game_facts_();
  // The stage a game would continue at from the intro (Enter), 1 when there is none past the first.
  const int continue_stage = facts.continue_stage;
  const int state = (facts.in_game ? 1 : 0) | (facts.music_on ? 2 : 0) | (facts.sound_on ? 4 : 0) |
                    (facts.colour_marks ? 8 : 0) | (facts.vibration_on ? 16 : 0) | (facts.has_progress ? 32 : 0) |
                    (continue_stage << 6);
  if (state == reported_state_) return;
  reported_state_ = state;
  page_game_state(state & 1, state & 2, state & 4, state & 8, state & 16, state & 32, continue_stage);
}

bool WebPlatform::TakePageEvent(Event& event) {
  double e[6] = {};
  while (page_take_event(e) != 0) {
    switch (static_cast<int>(e[0])) {
      case kPageKey:
        event = {EventKind::KeyDown, static_cast<int>(e[1]), 0, 0, 0};
        return true;
      case kPageMouseDown:
      case kPageMouseMove:
        event = {static_cast<int>(e[0]) == kPageMouseDown ? EventKind::MouseDown : EventKind::MouseMove, 0,
                 static_cast<int>(e[2]), static_cast<float>(e[3]), static_cast<float>(e[4])};
        if (event.kind == EventKind::MouseDown && e[5] != 0 && tap_as_key_ != nullptr) {
          if (const int key = tap_as_key_(event.x, event.y)) event = {EventKind::KeyDown, key, 0, 0, 0};
        }
        return true;
      case kPageHidden:
        hidden_ = true;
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
  if (hidden_ && !kept_hidden_ && on_hidden_ != nullptr) kept_hidden_ = on_hidden_();
}

bool WebPlatform::WaitEvent(uint32_t deadline, Event& event) {
  ReportGameState();
  WhileHidden();
  if (TakePageEvent(event)) return true;
  const uint32_t now = Milliseconds();
  if (ticks_.TakeDue(now, event)) return true;
  idle_for_ = std::max(ticks_.SleepFor(now, deadline), 0);
  return false;
}

bool WebPlatform::PicturesAtHand(const std::vector<std::string>& names) {
  bool all = true;
  for (const std::string& name : names) {
    const bool page_keeps =
        std::find(std::begin(kPagePictures), std::end(kPagePictures), name) != std::end(kPagePictures);
    all = (!page_keeps || page_picture_at_hand(name.c_str()) != 0) && all;
  }
  idle_for_ = all ? 0 : -1;
  return all;
}

bool WebPlatform::PollEvent(Event& event) {
  ReportGameState();
  if (TakePageEvent(event)) return true;
  if (ticks_.Due(Milliseconds())) return WaitEvent(Milliseconds(), event);
  return false;
}

void WebPlatform::SetScrollTimer(bool on) { ticks_.Set(on, Milliseconds()); }

void WebPlatform::SetCaption(const std::string& caption) { page_set_title(caption.c_str()); }

void WebPlatform::SetIcon(const Surface& icon) {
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
  if (x1 <= x0 || y1 <= y0) return;
  const Rect clipped{x0, y0, x1 - x0, y1 - y0};
  // The page lays out a game's screen otherwise than the intro's: it hears of the change first.
  ReportGameState();
  ConvertToCanvas(image, clipped);
  page_put_pixels(canvas_pixels_.data(), clipped.x, clipped.y, clipped.w, clipped.h);
}

void WebPlatform::ShowWindow() {
  if (image_ != nullptr) Present(*image_, {0, 0, kWindowWidth, kWindowHeight});
  page_show_canvas();
}

bool WebPlatform::SuppliedPicture(const std::string& name, Surface& pixels, std::vector<uint8_t>& file) {
  if (std::find(std::begin(kPagePictures), std::end(kPagePictures), name) == std::end(kPagePictures)) return false;
  double picture[4] = {};
  page_picture_here(name.c_str(), picture);
  const int kind = static_cast<int>(picture[0]);
  const double width = picture[1], height = picture[2], size = picture[3];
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
