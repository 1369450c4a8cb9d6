#include "shell/guide.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/guide_screen.h"
#include "presentation/intro_screen.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"

namespace pelbo {

Action OpenGuide(bool then_game) {
  co_await PicturesAtHand(FramePictureFiles());
  SetScrollTimer(false);  // the scroll text would write over the guide
  MainForm.Guide = {true, then_game};
  MainBas.GuideSeen = kTrue;
  DrawGuide();
}

bool GuideOpen() { return MainForm.Guide.open; }

void CloseGuide(bool go_on) {
  const bool then_game = MainForm.Guide.then_game;
  MainForm.Guide = {};
  ShowTitle();
  if (then_game && go_on) StartAction(StartGame());
}

}  // namespace pelbo
