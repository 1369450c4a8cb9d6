// A read-only look at the pictures the game holds, for the page's browser tests: they
// compare each with its source file, pixel for pixel. Only pictures already decoded are
// shown, so asking never makes the game fetch or wait.
#include <emscripten/emscripten.h>

#include "core/main_bas.h"
#include "page_game.h"
#include "platform/web/page_calls.h"

namespace {

// The pictures the tests look at, by number (pelbo_test_picture's `which`).
enum TestPicture { kIntro, kPlayground, kHit, kPieceStrip, kBackdrop, kVeiledBackdrop };

const pelbo::Surface* HeldPicture(int which, int index) {
  const pelbo::Game& game = PageGame();
  const pelbo::PictureHolderFrm& frm = game.Frm;
  if (which == kBackdrop || which == kVeiledBackdrop) {
    if (game.Img.index != index) return nullptr;
    return which == kBackdrop ? &game.Img.picBack : &game.Img.picBackB;
  }
  if (!game.FrmComplete) return nullptr;
  switch (which) {
    case kIntro:
      return &frm.picIntro;
    case kPlayground:
      return &frm.picPlayground;
    case kHit:
      return &frm.sprHit;
    case kPieceStrip:
      return index >= 0 && index < pelbo::kPieceStrips ? &frm.sprSymbolSet[static_cast<size_t>(index)] : nullptr;
    default:
      return nullptr;
  }
}

int held_size[2] = {};

}  // namespace

// The picture's pixels (0x00RRGGBB, row after row), its size then in
// pelbo_test_picture_size(0) and (1); nullptr when the game does not hold it yet.
EMSCRIPTEN_KEEPALIVE const uint32_t* pelbo_test_picture(int which, int index) {
  const pelbo::Surface* picture = HeldPicture(which, index);
  if (picture == nullptr || picture->Width() == 0) return nullptr;
  held_size[0] = picture->Width();
  held_size[1] = picture->Height();
  return picture->Row(0);
}

EMSCRIPTEN_KEEPALIVE int pelbo_test_picture_size(int axis) { return held_size[axis != 0 ? 1 : 0]; }

// The backdrop pair the current stage shows.
EMSCRIPTEN_KEEPALIVE int pelbo_test_backdrop() { return PageGame().BackdropIndex; }
