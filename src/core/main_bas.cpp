#include "core/main_bas.h"

#include "core/platform.h"

namespace pelbo {

MainBasState MainBas;
MainFormState MainForm;

void ResetProgramState(Platform& platform) {
  MainBas = MainBasState{};
  MainForm = MainFormState{};
  MainForm.Image = Surface(kWindowWidth, kWindowHeight, kBlack);
  MainForm.platform = &platform;
}

void SetScrollTimer(bool on) {
  MainForm.ScrollTimerOn = on;
  ThePlatform().SetScrollTimer(on);
}

}  // namespace pelbo
