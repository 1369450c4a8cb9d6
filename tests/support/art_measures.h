#pragma once
// Measures the art tests take of committed pictures: luminance, the spread of a measure over a
// rectangle, shares of pixel kinds (a census), and luminance planes with the blur, gradient
// and correlation that tell detail, sharpness and alignment.
#include <cstdint>
#include <functional>
#include <vector>

#include "asset_image.h"

namespace pelbo::test {

using Pixel = RgbImage::Pixel;

inline constexpr Pixel kBlack{0, 0, 0};
inline constexpr Pixel kWhite{255, 255, 255};

struct Rect {
  int x, y, w, h;
};

// The 48 x 48 square that board cell (col, row) shows of a 400 x 400 backdrop.
Rect BackdropCell(int col, int row);

// Rec. 601 luma, 0..255.
double Luma(Pixel p);
// Plain mean of the three channels, 0..255.
double Brightness(Pixel p);
uint32_t Pack(Pixel p);  // 0xRRGGBB

struct Spread {
  double mean = 0;
  double variance = 0;
};
// Mean and variance of a per-pixel measure (Luma, Brightness, ...) over a rectangle.
Spread SpreadOf(const RgbImage& img, Rect r, double (*measure)(Pixel));

// Census: the share of a rectangle's pixels that are of one kind.
double ShareOf(const RgbImage& img, Rect r, const std::function<bool(Pixel)>& kind);

struct Plane {
  int w = 0, h = 0;
  std::vector<double> v;
  double& at(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
  double at(int x, int y) const { return v[static_cast<size_t>(y) * w + x]; }
};

Plane LumaPlane(const RgbImage& img);
double Mean(const Plane& p);
// Separable box blur of radius r with clamped borders.
Plane BoxBlur(const Plane& in, int r);
// Gradient magnitude in levels per pixel (central differences, one-sided at the border).
Plane Gradient(const Plane& in);
// Pearson correlation of a with b displaced by (dx, dy), over the interior 8 pixels in.
double Correlation(const Plane& a, const Plane& b, int dx, int dy);

// CIE L*a*b* (D65) of an sRGB colour given as mean channel values 0..255.
struct Lab {
  double L, a, b;
};
Lab ToLab(double r, double g, double b);
double Chroma(Lab c);
// Hue angle in degrees, 0..360 (0 red, 90 yellow, 180 green-cyan, 270 blue).
double HueAngle(Lab c);
// The CIEDE2000 colour difference: about 1 is the smallest difference an eye sees side by side.
double Ciede2000(Lab x, Lab y);
Lab ToLab(Pixel p);

// How light and how colourful a picture looks: the means of L* and of chroma over all pixels.
struct ColourMeans {
  double lightness = 0, chroma = 0;
};
ColourMeans MeanLightnessAndChroma(const RgbImage& img);

// Board cells of a 400 x 400 backdrop whose L* varies by less than 4 (standard deviation)
// over the 48 x 48 square: a patch of plain sky, water or wall with nothing to see in it.
int FlatBackdropCells(const RgbImage& img);

}  // namespace pelbo::test
