#include "presentation/intro_screen.h"

#include <string>
#include <vector>

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/refusal_mark.h"
#include "presentation/screen.h"
#include "presentation/text_print.h"

namespace pelbo {

namespace {

constexpr int kStripChars = 44;
constexpr int kGlyphWidth = 14;
constexpr int kGlyphHeight = 32;
constexpr int kBandRows = kScrollBand.h;  // the strip holds the glyph rows, then their mask rows

// The offers stand in the quiet corner left of the title, one a line, in the label's font
// with a shadow as the scroll text has.
constexpr Rect kOffersArea{0, 0, 220, 48};
constexpr int kOffersX = 10, kOffersY = 8, kOfferLine = 18;

// The intro's own pixels under the offers, taken as the intro is drawn (the intro picture
// itself may not be decoded yet then), so the offers can be drawn again over them.
Surface& OffersUnder() {
  static Surface under;
  return under;
}

const std::string& Text() {
  static const std::string text =
      std::string(kStripChars, ' ') +
      "...WELCOME TO PELBO COLORS. THE RULE IS SIMPLE. YOU NEED TO CLEAR THE AREA BY PUT PIECE ON EACH "
      "CASE THEN DELETE ALL YOUR PIECE BY ROW OR COLUMN. BUT, THERE IS A BUT, YOU CAN ONLY PUT SAME "
      "COLOR OR SAME SHAPE NEAR OTHER PIECE. HAVE FUN..." +
      std::string(kStripChars, ' ');
  return text;
}

}  // namespace

void ShowTitle() {
  ShutOutClicks();
  ForgetRefusalMark();
  PutIntroScreen(MainForm.Image);
  if (OffersUnder().Width() == 0) OffersUnder() = Surface(kOffersArea.w, kOffersArea.h);
  Blit(OffersUnder(), 0, 0, kOffersArea.w, kOffersArea.h, MainForm.Image, kOffersArea.x, kOffersArea.y, RasterOp::Copy);
  DrawIntroOffers();
  Refresh();
  MainBas.TickerPos = 0;
  MainBas.TickerShift = 0;
  BuildScrollStrip(0);
  SetScrollTimer(true);
  MainBas.InputReady = kTrue;
}

void DrawIntroOffers() {
  Blit(MainForm.Image, kOffersArea.x, kOffersArea.y, kOffersArea.w, kOffersArea.h, OffersUnder(), 0, 0, RasterOp::Copy);
  std::vector<std::string> offers;
  if (MainBas.StageReached > 0)
    offers.push_back("Enter: continue at stage " + std::to_string(MainBas.StageReached + 1));
  if (MainBas.GentleDeal != 0) offers.emplace_back("G: the gentler deal is on");
  int y = kOffersY;
  for (const std::string& offer : offers) {
    LabelFont().Print(MainForm.Image, kOffersX + 1, y + 1, offer, kBlack);
    LabelFont().Print(MainForm.Image, kOffersX, y, offer, kWhite);
    y += kOfferLine;
  }
}

void BuildScrollStrip(int16_t pos) {
  PictureHolderFrm& frm = IntroPictures();
  frm.picScrollBuffer.Fill(kBlack);
  const std::string& text = Text();
  const int length = static_cast<int>(text.size());
  int first = pos;
  if (pos + kStripChars >= length || pos < 0) {
    first = 0;
    MainBas.TickerPos = 0;
  }
  for (int i = 0; i < kStripChars; ++i) {
    int code = static_cast<unsigned char>(text[first + i]);
    if (code < 32 || code > 93) code = 32;  // no glyph cell: show a blank
    Blit(frm.picScrollBuffer, kGlyphWidth * i, 0, kGlyphWidth, kGlyphHeight, frm.picFonte, kGlyphWidth * (code - 32), 0,
         RasterOp::Copy);
  }
}

void tmrScrollText_Timer() {
  MainBas.TickerShift = static_cast<int16_t>(MainBas.TickerShift + 2);
  if (MainBas.TickerShift >= 14) {
    MainBas.TickerShift = 0;
    MainBas.TickerPos = static_cast<int16_t>(MainBas.TickerPos + 1);
    BuildScrollStrip(MainBas.TickerPos);
  }
  const PictureHolderFrm& frm = IntroPictures();
  const Surface& strip = frm.picScrollBuffer;
  const int s = MainBas.TickerShift;
  Surface& image = MainForm.Image;
  RestoreFrom(frm.picIntro, kScrollBand);
  const Rect& band = kScrollBand;
  Blit(image, band.x, band.y, band.w, band.h, strip, s, kBandRows, RasterOp::And);
  Blit(image, band.x + 1, band.y + 1, band.w, band.h, strip, s, kBandRows, RasterOp::And);  // the shadow
  Blit(image, band.x, band.y, band.w, band.h, strip, s, 0, RasterOp::Or);
  Refresh();
}

void DrawLink(bool highlighted) {
  Blit(MainForm.Image, kLinkRect.x, kLinkRect.y, kLinkRect.w, kLinkRect.h, IntroPictures().sprLink, 0,
       highlighted ? kLinkRect.h : 0, RasterOp::Copy);
  Refresh();
}

}  // namespace pelbo
