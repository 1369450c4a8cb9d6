// Draws the two screens of Pelbo Colors and the two-state link picture:
//   picIntro.png (600 x 400), picPlayground.png (600 x 400), sprLink.png (141 x 20).
// Usage: screens <repository root> <output folder>
#include <cstring>

#include "common/png_stb.h"
#include "lettering.h"
#include "painting.h"
#include "src/assets/home_page.h"

using namespace screens;

namespace {

constexpr int kW = 600, kH = 400;

// The intro link rectangle and the game screen's fixed places.
constexpr int kLinkX = 232, kLinkY = 52, kLinkW = 141, kLinkH = 10;
constexpr int kSlotSize = 48;
constexpr int kCurX = 457, kCurY = 121, kNextX = 536, kNextY = 150;
constexpr int kTrayX = 412, kTrayPitch = 65, kTrayY = 278;
const Rgb kLabelInside{34, 34, 96};

struct Sources {
  PixelFont pixel, micro;
  StrokeFont letters;
  std::vector<Layer> rider;
};

struct Bytes {
  int w, h;
  std::vector<unsigned char> rgb;
  unsigned char* at(int x, int y) { return &rgb[(size_t(y) * w + x) * 3]; }
};

Bytes Quantise(const Image& img) {
  Bytes b{img.w, img.h, {}};
  b.rgb.reserve(size_t(img.w) * img.h * 3);
  for (const Rgb& c : img.px)
    for (float v : {c.r, c.g, c.b}) b.rgb.push_back((unsigned char)std::clamp(std::lround(v), 0L, 255L));
  return b;
}

void Save(const Bytes& b, const std::string& path) { tools::WriteStbPng(path, b.w, b.h, b.rgb, 9); }

// Soft drop shadow of a rectangle.
void RectShadow(Image& img, int x0, int y0, int x1, int y1, int dx, int dy, float blur, float alpha, Rgb col) {
  for (int y = y0 + dy - int(blur) - 1; y <= y1 + dy + int(blur) + 1; ++y)
    for (int x = x0 + dx - int(blur) - 1; x <= x1 + dx + int(blur) + 1; ++x) {
      const float ox = std::max({float(x0 + dx) - x, x - float(x1 + dx), 0.f});
      const float oy = std::max({float(y0 + dy) - y, y - float(y1 + dy), 0.f});
      const float d = std::sqrt(ox * ox + oy * oy);
      img.Blend(x, y, col, alpha * (1 - Smooth(0, blur, d)));
    }
}

// Rounded rectangle: distance to its outline (negative inside).
float SdRoundRect(V2 p, float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  const float qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
  return std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f)) +
         std::min(std::max(qx, qy), 0.f) - r;
}

// ======================= intro screen =======================

const Rgb kPeriwinkle{109, 127, 184};

// The scroll band at the bottom stays plain: the game scrolls its text over it.
constexpr int kScrollBandTop = 380;

void IntroBackground(Image& img) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float g = float(int(tools::LatticeHash(x, y, 1001) % 7) - 3);
      if (y >= kScrollBandTop) {
        // Fine grain only on the scroll band, the same as the ground's.
        img.at(x, y) = kPeriwinkle + Rgb{g, g, g * 1.2f};
        continue;
      }
      // The ground is a woven cloth lit from above: a soft pool of light behind the painting
      // and the title, falling off towards the sides and the bottom, so no large area reads
      // as one flat fill; the threads of the weave run across and down, each its own shade.
      const float dx = (x - 300.f) / 330.f, dy = (y - 150.f) / 250.f;
      const float light = 1.0f + 0.17f * std::exp(-2.2f * (dx * dx + dy * dy)) - 0.09f * (dx * dx + dy * dy);
      const bool warp = ((x >> 1) + (y >> 1)) % 2 == 0;
      const float thread = warp ? ValueNoise(x / 1.2f, y / 9.f, 1101) : ValueNoise(x / 9.f, y / 1.2f, 1102);
      const float weave = 7.f * (thread - 0.5f) + (warp ? 1.5f : -1.5f);
      // a soft blend back to the plain ground just above the scroll band
      const float toBand = Clamp01((kScrollBandTop - y) / 14.f);
      const Rgb cloth = kPeriwinkle * light + Rgb{weave, weave, weave * 1.15f};
      img.at(x, y) = Mix(kPeriwinkle, cloth, toBand) + Rgb{g * 0.6f, g * 0.6f, g * 0.7f};
    }
}

DisplayStyle ChromeStyle() {
  DisplayStyle chrome;
  chrome.fill = Ramp({{0.0f, {250, 253, 255}},
                      {0.42f, {150, 186, 244}},
                      {0.5f, {26, 44, 128}},
                      {0.6f, {52, 86, 186}},
                      {0.85f, {150, 196, 250}},
                      {1.0f, {226, 240, 255}}});
  chrome.outline = {10, 14, 52};
  chrome.outlineWidth = 1.6f;
  chrome.shadowDx = 2.5f, chrome.shadowDy = 2.5f, chrome.shadowAlpha = 0.55f;
  chrome.bevel = 1.1f;
  return chrome;
}

// A four-pointed sparkle, as light catches polished chrome.
void Glint(Image& img, float cx, float cy, float arm) {
  for (int y = int(cy - arm - 1); y <= int(cy + arm + 1); ++y)
    for (int x = int(cx - arm - 1); x <= int(cx + arm + 1); ++x) {
      const float dx = std::fabs(x + 0.5f - cx), dy = std::fabs(y + 0.5f - cy);
      const float ray =
          std::max(Clamp01(1 - dy / 0.9f) * Clamp01(1 - dx / arm), Clamp01(1 - dx / 0.9f) * Clamp01(1 - dy / arm));
      const float core = Clamp01(1.f - std::sqrt(dx * dx + dy * dy) / 2.2f);
      img.Blend(x, y, Rgb{255, 255, 255}, std::max(ray, core));
    }
}

void IntroLogo(Image& img, const Sources& src) {
  const DisplayStyle chrome = ChromeStyle();
  const float slant = 0.18f, wide = 1.8f, gap = 2.0f;
  struct Line {
    const char* text;
    float cap, weight, y;
  } lines[] = {{"PELBO", 15.f, 4.8f, 6.f}, {"COLORS", 15.f, 4.8f, 26.5f}};
  for (const auto& l : lines) {
    const float w = InkWidth(src.letters, l.text, l.cap, l.weight, wide, slant, gap);
    const DisplayText t = LayoutDisplay(src.letters, l.text, l.cap, l.weight, wide, slant, gap, 300 - w / 2, l.y);
    DrawDisplay(img, t, chrome);
    // A sparkle where the dark horizon of the chrome crosses the first and the last letter.
    const auto& stroke = l.text[0] == 'P' ? t.strokes.front() : t.strokes.back();
    V2 at = stroke.front();
    for (const V2& q : stroke)
      if (std::fabs(q.y - (t.y0 + t.cap / 2)) < std::fabs(at.y - (t.y0 + t.cap / 2))) at = q;
    Glint(img, at.x - (l.text[0] == 'P' ? t.half * 0.6f : 0.f), at.y, 5.5f);
  }
}

// The intro's one treatment of small letters (the link, the keys and their legends): white
// pixel letters with one navy shadow a pixel down and right. Only letter pixels are pure white.
const Rgb kLetterShadow{24, 30, 72};

void PixelLine(Image& img, const PixelFont& font, const std::string& text, int x, int y, int scale, int bold,
               int spacing, Rgb shadow, float shadowAlpha, int sd) {
  ForPixelText(font, text, x + sd, y + sd, scale, bold, spacing,
               [&](int px, int py) { img.Blend(px, py, shadow, shadowAlpha); });
  ForPixelText(font, text, x, y, scale, bold, spacing, [&](int px, int py) {
    if (px >= 0 && py >= 0 && px < img.w && py < img.h) img.at(px, py) = {255, 255, 255};
  });
}

void IntroLink(Image& img, const Sources& src) {
  const std::string text = pelbo::kHomePageText;
  const int w = PixelWidth(src.pixel, text, 1, 0, 1);
  const int x = kLinkX + (kLinkW - w) / 2;
  const int y = kLinkY + 1;
  // Never pure white behind the letters: the highlighted state recolours exactly the white.
  for (int yy = kLinkY; yy < kLinkY + kLinkH; ++yy)
    for (int xx = kLinkX; xx < kLinkX + kLinkW; ++xx) {
      Rgb& c = img.at(xx, yy);
      c = {std::min(c.r, 250.f), std::min(c.g, 250.f), std::min(c.b, 250.f)};
    }
  PixelLine(img, src.pixel, text, x, y, 1, 0, 1, kLetterShadow, 0.8f, 1);
}

void GiltFrame(Image& img, int x0, int y0, int x1, int y1, int t) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int i = std::min({x - x0, y - y0, x1 - x, y1 - y});
      if (i >= t) continue;
      // Which side: upper-left faces catch the light.
      const bool lit = (x - x0) == i || (y - y0) == i;
      const float across = (i + 0.5f) / t;                   // 0 outer edge .. 1 inner edge
      const float profile = std::sin(across * float(M_PI));  // a rounded moulding
      Rgb gold = Mix(Rgb{92, 62, 22}, Rgb{236, 196, 110}, profile * (lit ? 1.0f : 0.62f));
      gold = gold * (0.92f + 0.16f * ValueNoise(x / 2.5f, y / 2.5f, 1201));
      if (i == 0 || i == t - 1) gold = Rgb{40, 26, 12};
      img.at(x, y) = gold;
    }
}

void Keycap(Image& img, const PixelFont& font, const std::string& key, int x, int y, int w, int h) {
  for (int yy = y; yy < y + h + 2; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      const V2 p{xx + 0.5f, yy + 0.5f};
      const float dBase = SdRoundRect(p, x, y + 2, x + w, y + h + 2, 4);
      img.Blend(xx, yy, Rgb{30, 36, 78}, Clamp01(0.5f - dBase));
      const float d = SdRoundRect(p, x, y, x + w, y + h, 4);
      if (d > 0.5f) continue;
      const float v = (yy - y) / float(h);
      Rgb face = Mix(Rgb{96, 110, 170}, Rgb{58, 68, 124}, v);
      if (d > -1.2f) face = Rgb{196, 206, 240};
      img.Blend(xx, yy, face, Clamp01(0.5f - d));
    }
  const int tw = PixelWidth(font, key, 2, 0, 1);
  PixelLine(img, font, key, x + (w - tw) / 2, y + (h - 14) / 2, 2, 0, 1, kLetterShadow, 0.8f, 1);
}

Image MakeIntro(const Sources& src) {
  Image img(kW, kH);
  IntroBackground(img);
  IntroLogo(img, src);
  IntroLink(img, src);

  // The painting in its gilt frame.
  const int fx0 = 146, fy0 = 67, fx1 = 453, fy1 = 303, ft = 8;
  RectShadow(img, fx0, fy0, fx1, fy1, 4, 5, 6, 0.55f, {20, 24, 60});
  const int pw = fx1 - fx0 + 1 - 2 * ft, ph = fy1 - fy0 + 1 - 2 * ft;
  const float cropH = 338.f, cropW = cropH * pw / ph;
  const Crop crop{178.f - cropW / 2, 46.f, cropW, cropH};
  const Image painting = RenderPainting(pw, ph, crop, src.rider, 7);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) img.at(fx0 + ft + x, fy0 + ft + y) = painting.at(x, y);
  GiltFrame(img, fx0, fy0, fx1, fy1, ft);

  // The three keys.
  struct Row {
    const char* key;
    const char* what;
  } rows[] = {{"M", "MUSIC ON/OFF"}, {"S", "SOUND ON/OFF"}, {"SPACE", "START GAME"}};
  const int capH = 18, rowPitch = 20, top = 315, gapX = 10;
  int keyW = 0, textW = 0;
  for (const auto& r : rows) {
    keyW = std::max(keyW, PixelWidth(src.pixel, r.key, 2, 0, 1) + 12);
    textW = std::max(textW, PixelWidth(src.pixel, r.what, 2, 0, 1));
  }
  const int blockX = (kW - (keyW + gapX + textW)) / 2;
  for (int i = 0; i < 3; ++i) {
    const int y = top + i * rowPitch;
    const int kw = std::max(capH + 4, PixelWidth(src.pixel, rows[i].key, 2, 0, 1) + 12);
    Keycap(img, src.pixel, rows[i].key, blockX + keyW - kw, y, kw, capH);
    PixelLine(img, src.pixel, rows[i].what, blockX + keyW + gapX, y + (capH - 14) / 2, 2, 0, 1, kLetterShadow, 0.8f, 1);
  }
  return img;
}

// ======================= game screen =======================

// Distance to a rounded-square ring's centre line measure: <1 inside the shape of size a.
float Superellipse(V2 p, V2 c, float ax, float ay, float n) {
  const float x = std::fabs(p.x - c.x) / ax, y = std::fabs(p.y - c.y) / ay;
  return std::pow(std::pow(x, n) + std::pow(y, n), 1.f / n);
}

struct RingStyle {
  float inX, inY, outX, outY, n;
  std::function<Rgb(float)> colour;  // by height, 0 top .. 1 bottom
  Rgb hole{14, 16, 34};
};

// A metal ring around a slot; the hole is plain `hole`.
void Ring(Image& img, V2 c, const RingStyle& st) {
  const int x0 = int(c.x - st.outX - 3), x1 = int(c.x + st.outX + 3);
  const int y0 = int(c.y - st.outY - 3), y1 = int(c.y + st.outY + 3);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (x < 0 || y < 0 || x >= img.w || y >= img.h) continue;
      // Average 4 x 4 samples for a smooth edge.
      Rgb sum;
      float cover = 0, hole = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const V2 p{x + (i + 0.5f) / 4, y + (j + 0.5f) / 4};
          const float ri = Superellipse(p, c, st.inX, st.inY, st.n);
          const float ro = Superellipse(p, c, st.outX, st.outY, st.n);
          if (ri < 1) {
            hole += 1;
            continue;
          }
          if (ro > 1.06f) continue;
          Rgb col;
          if (ro > 1) {
            col = {6, 8, 20};  // dark rim
          } else {
            // Position across the band, 0 inner edge .. 1 outer edge, for a tube profile.
            const float u = Clamp01((1 - 1 / ri) / (1 - st.inX / st.outX));
            const float across = (u - 0.5f) * 2;
            const float dx = (p.x - c.x), dy = (p.y - c.y);
            const float dl = std::sqrt(dx * dx + dy * dy) + 1e-6f;
            const float nx = dx / dl * across, ny = dy / dl * across;
            const float nz = std::sqrt(std::max(0.f, 1 - across * across));
            const float light = std::max(0.f, nx * -0.45f + ny * -0.6f + nz * 0.66f);
            col = st.colour(Clamp01((p.y - (c.y - st.outY)) / (2 * st.outY)));
            col = col * (0.45f + 0.7f * light) + Rgb{255, 255, 255} * (0.45f * std::pow(light, 18.f));
            if (ri < 1.03f) col = col * 0.45f;  // inner lip
          }
          sum = sum + col;
          cover += 1;
        }
      const Rgb here = img.at(x, y);
      Rgb out = here * ((16 - cover - hole) / 16.f) + sum * (1 / 16.f) + st.hole * (hole / 16.f);
      img.at(x, y) = out;
    }
}

// The side panel: calm tiles laid in a running bond (each row shifted by half a tile), so no
// line runs the panel's length to echo the board's grid; soft grout, little variation.
void Mosaic(Image& img) {
  const int pitch = 10, x0 = 399;
  for (int y = 0; y < kH; ++y)
    for (int x = x0; x < kW; ++x) {
      const int ty = (y + 5) / pitch, iy = (y + 5) % pitch;
      const int shift = ty % 2 == 0 ? 0 : pitch / 2;
      const int tx = (x - x0 + 5 + shift) / pitch, ix = (x - x0 + 5 + shift) % pitch;
      const float t = Clamp01((ty * pitch) / float(kH));
      Rgb base = Mix(Rgb{24, 34, 84}, Rgb{32, 42, 72}, Smooth(0.f, 0.5f, t));
      base = Mix(base, Rgb{58, 58, 34}, Smooth(0.35f, 1.f, t));
      const float vary = 0.93f + 0.14f * HashUnit(tx, ty, 1301);
      const float tint = (HashUnit(tx, ty, 1303) - 0.5f) * 5;
      Rgb c = base * vary + Rgb{tint, tint * 0.5f, -tint};
      c = c * (0.97f + 0.06f * HashUnit(x, y, 1307));
      if (ix == 0 || iy == 0)
        c = c * 0.62f;  // grout, a shade darker than the tiles
      else if (ix == 1 || iy == 1)
        c = c * 1.12f;  // lit edge
      else if (ix == pitch - 1 || iy == pitch - 1)
        c = c * 0.88f;
      img.at(x, y) = c;
    }
}

// The board's bezel on the panel side: a rounded steel moulding along the board's black frame,
// lit from the left like the game's chrome.
void Bezel(Image& img) {
  const int x0 = 399, width = 7;
  for (int y = 0; y < kH; ++y)
    for (int i = 0; i < width; ++i) {
      const float across = (i + 0.5f) / width;
      const float profile = std::sin(across * float(M_PI));
      const float down = y / float(kH);
      Rgb steel = Mix(Rgb{34, 40, 66}, Rgb{196, 206, 232}, profile * (0.95f - 0.35f * across) * (1.f - 0.25f * down));
      if (i == width - 1) steel = Rgb{8, 10, 20};
      img.at(x0 + i, y) = steel;
    }
}

void LabelBox(Image& img) {
  const float x0 = 412, y0 = 14, x1 = 588, y1 = 54;
  RectShadow(img, int(x0), int(y0), int(x1) - 1, int(y1) - 1, 2, 3, 3, 0.6f, {4, 6, 14});
  for (int y = int(y0); y < int(y1); ++y)
    for (int x = int(x0); x < int(x1); ++x) {
      const V2 p{x + 0.5f, y + 0.5f};
      const float d = SdRoundRect(p, x0, y0, x1, y1, 7);
      if (d > 0.5f) continue;
      const float inward = -d;
      Rgb c;
      if (inward < 1)
        c = {6, 8, 28};
      else if (inward < 3)
        c = Mix(Rgb{150, 164, 236}, Rgb{70, 80, 170}, Clamp01((y - y0) / (y1 - y0)));
      else
        c = {14, 14, 50};
      img.Blend(x, y, c, Clamp01(0.5f - d));
    }
  for (int y = 18; y <= 49; ++y)
    for (int x = 416; x <= 583; ++x) img.at(x, y) = kLabelInside;
}

void Arrow(Image& img) {
  // Points left, toward the board, from below the current-piece ring.
  const std::vector<V2> shape{{404, 214}, {426, 198}, {426, 207}, {466, 207}, {466, 221}, {426, 221}, {426, 230}};
  const std::vector<V2> tail{{466, 207}, {478, 196}, {484, 201}, {472, 214}, {466, 221}};
  auto dist = [&](V2 p) { return std::min(SdPolygon(p, shape), SdPolygon(p, tail)) - 1.0f; };
  for (int y = 190; y < 236; ++y)
    for (int x = 399; x < 490; ++x) {
      const V2 p{x + 0.5f, y + 0.5f};
      const float ds = dist({p.x - 2, p.y - 2});
      img.Blend(x, y, Rgb{4, 6, 16}, Clamp01(0.5f - ds) * 0.5f);
    }
  for (int y = 190; y < 236; ++y)
    for (int x = 399; x < 490; ++x) {
      const V2 p{x + 0.5f, y + 0.5f};
      const float d = dist(p);
      img.Blend(x, y, Rgb{8, 12, 36}, Clamp01(1.7f - d));
      const float a = Clamp01(0.5f - d);
      if (a <= 0) continue;
      const float v = Clamp01((p.y - 196) / 36.f);
      Rgb c =
          Ramp({{0.f, {236, 244, 255}}, {0.45f, {150, 176, 226}}, {0.55f, {70, 96, 168}}, {1.f, {170, 196, 240}}})(v);
      const float edge = Clamp01(-d / 2.5f);
      c = c * (0.75f + 0.25f * edge);
      img.Blend(x, y, c, a);
    }
}

void Caption(Image& img, const Sources& src, const std::string& text, float cx, float y, float cap) {
  DisplayStyle st;
  st.fill = Ramp({{0.f, {255, 255, 255}}, {0.5f, {214, 222, 240}}, {1.f, {156, 170, 206}}});
  st.outline = {6, 8, 26};
  st.outlineWidth = 1.3f;
  st.shadowDx = 1.5f, st.shadowDy = 1.5f, st.shadowAlpha = 0.6f;
  st.bevel = 0.6f;
  const float weight = cap * 0.24f, wide = 1.2f, gap = 2.0f;
  const float w = InkWidth(src.letters, text, cap, weight, wide, 0, gap);
  DrawDisplay(img, LayoutDisplay(src.letters, text, cap, weight, wide, 0, gap, cx - w / 2, y), st);
}

// Large orange-to-yellow letters that fill a button rectangle (inclusive bounds).
void ButtonWord(Image& img, const Sources& src, const std::string& text, int x0, int y0, int x1, int y1) {
  DisplayStyle st;
  st.fill = Ramp({{0.f, {255, 120, 16}}, {0.45f, {255, 170, 30}}, {1.f, {255, 236, 90}}});
  st.outline = {40, 12, 4};
  st.outlineWidth = 1.3f;
  st.shadowDx = 2, st.shadowDy = 2, st.shadowAlpha = 0.6f;
  st.bevel = 1.0f;
  // A dark plate marks the whole button.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = SdRoundRect({x + 0.5f, y + 0.5f}, x0, y0, x1 + 1, y1 + 1, 6);
      img.Blend(x, y, Rgb{6, 8, 18}, Clamp01(0.5f - d) * 0.55f);
    }
  const float weight = 6.0f, slant = 0.0f, gap = 1.6f;
  const float cap = (y1 - y0 + 1) - 2 * (weight / 2 + st.outlineWidth) - 2;
  const float ink = x1 - x0 + 1 - 2 * st.outlineWidth - 2;
  // Widen the letters until the word spans the button.
  float lo = 0.5f, hi = 3.f;
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) / 2;
    (InkWidth(src.letters, text, cap, weight, mid, slant, gap) > ink ? hi : lo) = mid;
  }
  const DisplayText t = LayoutDisplay(src.letters, text, cap, weight, lo, slant, gap, x0 + 1 + st.outlineWidth,
                                      y0 + 1 + st.outlineWidth + weight / 2);
  DrawDisplay(img, t, st);
}

Image MakePlayground(const Sources& src) {
  Image img(kW, kH, {0, 0, 0});
  // The empty board: the rider painting, darkened and toned sepia.
  const int bw = 391;
  const Image painting = RenderPainting(bw, bw, Crop{-12, 12, 384, 384}, src.rider, 11);
  for (int y = 0; y < bw; ++y)
    for (int x = 0; x < bw; ++x) {
      const float l = Luma(painting.at(x, y)) / 255.f;
      Rgb c = Mix(Rgb{20, 12, 6}, Rgb{232, 200, 144}, std::pow(l, 0.95f));
      c = c * 0.6f * (0.96f + 0.08f * ValueNoise(x / 1.3f, y / 40.f, 1401));  // faint vertical grain
      img.at(4 + x, 4 + y) = c;
    }
  Mosaic(img);
  Bezel(img);
  LabelBox(img);
  {
    DisplayStyle chrome = ChromeStyle();
    chrome.outlineWidth = 1.2f, chrome.shadowDx = chrome.shadowDy = 1.5f;
    const char* name = "PELBO COLORS";
    const float cap = 11.f, weight = 3.4f, wide = 1.25f, slant = 0.18f, gap = 2.0f;
    const float w = InkWidth(src.letters, name, cap, weight, wide, slant, gap);
    DrawDisplay(img, LayoutDisplay(src.letters, name, cap, weight, wide, slant, gap, 500 - w / 2, 70.f), chrome);
  }

  RingStyle preview;
  preview.inX = preview.inY = 30.f;
  preview.outX = preview.outY = 36.5f;
  preview.n = 3.5f;
  preview.colour =
      Ramp({{0.f, {250, 252, 255}}, {0.48f, {184, 192, 210}}, {0.52f, {40, 150, 60}}, {1.f, {120, 230, 120}}});
  Arrow(img);
  Ring(img, {kCurX + 24.f, kCurY + 24.f}, preview);
  Ring(img, {kNextX + 24.f, kNextY + 24.f}, preview);
  Caption(img, src, "NEXT", kNextX + 24.f, 124.f, 9.f);

  RingStyle tray;
  tray.inX = 28.f, tray.inY = 29.f, tray.outX = 32.5f, tray.outY = 37.f;
  tray.n = 5;
  tray.colour = Ramp({{0.f, {255, 246, 120}}, {0.5f, {255, 150, 30}}, {1.f, {210, 30, 20}}});
  for (int k = 0; k < 3; ++k) Ring(img, {kTrayX + kTrayPitch * k + 24.f, kTrayY + 24.f}, tray);
  Caption(img, src, "STORAGE BIN", 501.f, 248.f, 10.f);

  ButtonWord(img, src, "RESET", 399, 358, 496, 394);
  ButtonWord(img, src, "QUIT", 524, 358, 598, 394);

  // The credit line under the game's name, well clear of the buttons.
  const std::string credit = "(C) 2026";
  const int cw = PixelWidth(src.micro, credit, 1, 0, 1);
  ForPixelText(src.micro, credit, 500 - cw / 2 + 1, 90, 1, 0, 1, [&](int x, int y) { img.at(x, y) = {8, 10, 24}; });
  ForPixelText(src.micro, credit, 500 - cw / 2, 89, 1, 0, 1, [&](int x, int y) { img.at(x, y) = {255, 255, 255}; });

  // Board frame and grid: exact black.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x <= 398; ++x) {
      const bool frame = x <= 3 || x >= 395 || y <= 3 || y >= 395;
      const bool line = (x >= 52 && (x - 52) % 49 == 0 && x <= 346) || (y >= 52 && (y - 52) % 49 == 0 && y <= 346);
      if (frame || line) img.at(x, y) = {0, 0, 0};
    }
  // The slot holes stay plain so that pieces show well.
  for (auto [sx, sy] : {std::pair{kCurX, kCurY}, std::pair{kNextX, kNextY}, std::pair{kTrayX, kTrayY},
                        std::pair{kTrayX + kTrayPitch, kTrayY}, std::pair{kTrayX + 2 * kTrayPitch, kTrayY}})
    for (int y = sy; y < sy + kSlotSize; ++y)
      for (int x = sx; x < sx + kSlotSize; ++x) img.at(x, y) = {14, 16, 34};
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <repository root> <output folder>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1], out = argv[2];
  Sources src;
  src.pixel = LoadPixelFont(root + "/assets/src/screens/pixel_font.txt", 7);
  src.micro = LoadPixelFont(root + "/assets/src/screens/micro_font.txt", 5);
  src.letters = LoadStrokeFont(root + "/assets/src/screens/display_letters.txt");
  src.rider = LoadFigure(root + "/assets/src/screens/rider.txt");

  Bytes intro = Quantise(MakeIntro(src));
  // The link's two states come straight from the intro picture, so they match it exactly.
  Bytes link{kLinkW, 2 * kLinkH, std::vector<unsigned char>(size_t(kLinkW) * 2 * kLinkH * 3)};
  for (int y = 0; y < kLinkH; ++y)
    for (int x = 0; x < kLinkW; ++x) {
      const unsigned char* p = intro.at(kLinkX + x, kLinkY + y);
      std::memcpy(link.at(x, y), p, 3);
      const bool letter = p[0] == 255 && p[1] == 255 && p[2] == 255;
      const unsigned char yellow[3] = {255, 255, 0};
      std::memcpy(link.at(x, y + kLinkH), letter ? yellow : p, 3);
    }
  Save(intro, out + "/picIntro.png");
  Save(link, out + "/sprLink.png");
  Save(Quantise(MakePlayground(src)), out + "/picPlayground.png");
  return 0;
}
