#include "presentation/guide_screen.h"

#include "assets/embedded.h"
#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/refusal_mark.h"
#include "presentation/screen.h"
#include "presentation/text_print.h"

namespace pelbo {

namespace {

constexpr Pixel kTitleYellow = Rgb(255, 214, 0);  // the board cursor's yellow
constexpr int kLinePitch = 16;
constexpr int kMiniCells = 3;
constexpr int kMiniSize = kMiniCells * kCellPitch - 1;
constexpr int kMiniTop = 44;
constexpr int kFitsLeft = 16, kRefusedLeft = 180;
constexpr int kRulesLeft = 340, kControlsTop = 222;
constexpr int kRulesLines = 10;  // the first lines go beside the boards, the rest below them
constexpr const char* kTitle = "How to play";
constexpr const char* kFitsCaption = "It fits";
constexpr const char* kRefusedCaption = "Refused";

struct MiniPiece {
  int col, row;
  int16_t shape, hue;
};

// The piece in hand on both boards: a green one. Beside it on the first, one of its shape,
// one of its colour and the wild key; on the second, one of its colour and one that is
// neither, which refuses it.
constexpr MiniPiece kFits[] = {{1, 1, 3, 2}, {0, 1, 3, 7}, {1, 0, 5, 2}, {2, 1, 0, 1}};
constexpr MiniPiece kRefused[] = {{1, 1, 3, 2}, {0, 1, 9, 2}, {2, 1, 8, 6}};

const TextPrinter& TitleFont() {
  static const TextPrinter font(FindEmbedded("LabelFont.ttf"), 22.0f);
  return font;
}

// The whole window at a quarter of its brightness: the game's screen stays, dim, behind the
// words.
void Dim(Surface& image) {
  for (int y = 0; y < image.Height(); ++y) {
    Pixel* row = image.Row(y);
    for (int x = 0; x < image.Width(); ++x) row[x] = (row[x] >> 2) & 0x3F3F3F;
  }
  image.MarkDirty({0, 0, image.Width(), image.Height()});
}

// Three by three cells of the playground's board at (left, top), with pieces on them.
template <size_t N>
void MiniBoard(Game& game, int left, int top, int source_col, const MiniPiece (&pieces)[N]) {
  const Surface& playground = BufferFrm(game).picPlayground;
  Blit(game.Image, left, top, kMiniSize, kMiniSize, playground, CellX(source_col), CellY(0), RasterOp::Copy);
  for (const MiniPiece& p : pieces) {
    DrawPiece(game, left + kCellPitch * p.col, top + kCellPitch * p.row, p.shape, p.hue);
  }
}

void MarkCell(Game& game, int left, int top, int col, int row, bool refused) {
  const Surface& mark = RefusalMarkPicture(refused);
  MaskedCopy(game.Image, left + kCellPitch * col, top + kCellPitch * row, kPieceSize, kPieceSize, mark, 0, 0, mark, 0,
             kPieceSize);
}

void Caption(Game& game, int left, int top, const std::string& text) {
  LabelFont().Print(game.Image, left, top, text, kWhite);
}

}  // namespace

const std::vector<std::string>& GuideLines() {
  static const std::vector<std::string> lines = {
      "A piece may only touch pieces of",
      "its own shape or its own colour,",
      "or the wild key. Every piece after",
      "the first must touch one.",
      "",
      "Full rows and columns vanish.",
      "Cover every cell once, then empty",
      "the board: the stage is won.",
      "The storage bin takes three",
      "pieces a stage.",
      "Mouse or finger: click or tap a cell to lay the piece in hand there,",
      "or the piece in hand to put it in the storage bin.",
      "Keys: the arrows and Enter lay it, X bins it, R resets, Q quits the game,",
      "Space starts a new game, Escape goes back, M music, S sound,",
      "C colour marks, V vibration, H or F1 this guide.",
      "Controller: d-pad, A lays, X bins, Y marks, Start, Back.",
      "",
      "Any key, click or tap closes this guide.",
  };
  return lines;
}

std::vector<std::string> GuideTexts() {
  std::vector<std::string> texts = {kTitle, kFitsCaption, kRefusedCaption};
  texts.insert(texts.end(), GuideLines().begin(), GuideLines().end());
  return texts;
}

void DrawGuide(Game& game) {
  Surface& image = game.Image;
  RestoreFrom(game, BufferFrm(game).picPlayground, {0, 0, kWindowWidth, kWindowHeight});
  Dim(image);
  TitleFont().Print(image, kFitsLeft, 10, kTitle, kTitleYellow);

  MiniBoard(game, kFitsLeft, kMiniTop, 0, kFits);
  MiniBoard(game, kRefusedLeft, kMiniTop, 5, kRefused);
  MarkCell(game, kRefusedLeft, kMiniTop, 1, 1, true);
  MarkCell(game, kRefusedLeft, kMiniTop, 2, 1, false);
  Caption(game, kFitsLeft + 48, kMiniTop + kMiniSize + 4, kFitsCaption);
  Caption(game, kRefusedLeft + 44, kMiniTop + kMiniSize + 4, kRefusedCaption);

  const std::vector<std::string>& lines = GuideLines();
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const bool beside = i < kRulesLines;
    const int y = beside ? kMiniTop + kLinePitch * i : kControlsTop + kLinePitch * (i - kRulesLines);
    Caption(game, beside ? kRulesLeft : kFitsLeft, y, lines[static_cast<size_t>(i)]);
  }
  Refresh(game);
}

}  // namespace pelbo
