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

void ShowTitle(Game& game) {
  ShutOutClicks(game);
  ForgetRefusalMark(game);
  PutIntroScreen(game, game.Image);
  if (OffersUnder().Width() == 0) OffersUnder() = Surface(kOffersArea.w, kOffersArea.h);
  Blit(OffersUnder(), 0, 0, kOffersArea.w, kOffersArea.h, game.Image, kOffersArea.x, kOffersArea.y, RasterOp::Copy);
  DrawIntroOffers(game);
  Refresh(game);
  game.TickerPos = 0;
  game.TickerShift = 0;
  BuildScrollStrip(game, 0);
  SetScrollTimer(game, true);
  game.InputReady = kTrue;
}

void DrawIntroOffers(Game& game) {
  Blit(game.Image, kOffersArea.x, kOffersArea.y, kOffersArea.w, kOffersArea.h, OffersUnder(), 0, 0, RasterOp::Copy);
  std::vector<std::string> offers;
  if (game.StageReached > 0) offers.push_back("Enter: continue at stage " + std::to_string(game.StageReached + 1));
  if (game.GentleDeal != 0) offers.emplace_back("G: the gentler deal is on");
  int y = kOffersY;
  for (const std::string& offer : offers) {
    LabelFont().Print(game.Image, kOffersX + 1, y + 1, offer, kBlack);
    LabelFont().Print(game.Image, kOffersX, y, offer, kWhite);
    y += kOfferLine;
  }
}

void BuildScrollStrip(Game& game, int16_t pos) {
  PictureHolderFrm& frm = IntroPictures(game);
  frm.picScrollBuffer.Fill(kBlack);
  const std::string& text = Text();
  const int length = static_cast<int>(text.size());
  int first = pos;
  if (pos + kStripChars >= length || pos < 0) {
    first = 0;
    game.TickerPos = 0;
  }
  for (int i = 0; i < kStripChars; ++i) {
    int code = static_cast<unsigned char>(text[first + i]);
    if (code < 32 || code > 93) code = 32;  // no glyph cell: show a blank
    Blit(frm.picScrollBuffer, kGlyphWidth * i, 0, kGlyphWidth, kGlyphHeight, frm.picFonte, kGlyphWidth * (code - 32), 0,
         RasterOp::Copy);
  }
}

void tmrScrollText_Timer(Game& game) {
  game.TickerShift = static_cast<int16_t>(game.TickerShift + 2);
  if (game.TickerShift >= 14) {
    game.TickerShift = 0;
    game.TickerPos = static_cast<int16_t>(game.TickerPos + 1);
    BuildScrollStrip(game, game.TickerPos);
  }
  const PictureHolderFrm& frm = IntroPictures(game);
  const Surface& strip = frm.picScrollBuffer;
  const int s = game.TickerShift;
  Surface& image = game.Image;
  RestoreFrom(game, frm.picIntro, kScrollBand);
  const Rect& band = kScrollBand;
  Blit(image, band.x, band.y, band.w, band.h, strip, s, kBandRows, RasterOp::And);
  Blit(image, band.x + 1, band.y + 1, band.w, band.h, strip, s, kBandRows, RasterOp::And);  // the shadow
  Blit(image, band.x, band.y, band.w, band.h, strip, s, 0, RasterOp::Or);
  Refresh(game);
}

void DrawLink(Game& game, bool highlighted) {
  Blit(game.Image, kLinkRect.x, kLinkRect.y, kLinkRect.w, kLinkRect.h, IntroPictures(game).sprLink, 0,
       highlighted ? kLinkRect.h : 0, RasterOp::Copy);
  Refresh(game);
}

}  // namespace pelbo
