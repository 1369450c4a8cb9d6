/*
 * Holds both global state records and resets them, binding the window to the platform given.
 */
#include "shell/main_bas.h"

namespace pelbo {

MainBasState MainBas;
MainFormState MainForm;

void ResetProgramState(Platform& platform) {
  MainBas = MainBasState{};
  MainForm = MainFormState{};
  MainForm.Window = &platform;
}

}  // namespace pelbo
