// A read-only look at the game for the page's browser tests: where the game is, the colour
// marks, the kept settings and stages, the board cursor, the pieces in hand and the board, as
// JSON. Nothing here changes the game.
#include <emscripten/emscripten.h>

#include <string>

#include "core/main_bas.h"
#include "platform/web/page_calls.h"

EMSCRIPTEN_KEEPALIVE const char* pelbo_test_probe() {
  using pelbo::MainBas;
  static std::string json;
  json = "{\"inGame\":" + std::string(MainBas.InGame != 0 ? "true" : "false") +
         ",\"inputReady\":" + std::string(MainBas.InputReady != 0 ? "true" : "false") +
         ",\"musicOn\":" + std::string(MainBas.MusicOn != 0 ? "true" : "false") +
         ",\"soundOn\":" + std::string(MainBas.SoundOn != 0 ? "true" : "false") +
         ",\"colourMarks\":" + std::string(MainBas.ColourMarks != 0 ? "true" : "false") +
         ",\"vibrationOn\":" + std::string(MainBas.VibrationOn != 0 ? "true" : "false") +
         ",\"guideOpen\":" + std::string(pelbo::MainForm.Guide.open ? "true" : "false") +
         ",\"guideSeen\":" + std::string(MainBas.GuideSeen != 0 ? "true" : "false") +
         ",\"gentleDeal\":" + std::string(MainBas.GentleDeal != 0 ? "true" : "false") +
         ",\"stageIndex\":" + std::to_string(MainBas.StageIndex) +
         ",\"stageReached\":" + std::to_string(MainBas.StageReached) + ",\"cursor\":[" +
         std::to_string(pelbo::MainForm.Cursor.col) + "," + std::to_string(pelbo::MainForm.Cursor.row) + "," +
         std::string(pelbo::MainForm.Cursor.shown ? "true" : "false") + "],\"current\":[" +
         std::to_string(MainBas.CurShape) + "," + std::to_string(MainBas.CurHue) + "],\"next\":[" +
         std::to_string(MainBas.NextShape) + "," + std::to_string(MainBas.NextHue) + "],\"board\":[";
  // board[row][col] = [shape, hue]; hue 0 is an empty cell.
  for (int row = 0; row < pelbo::kBoardSize; ++row) {
    json += row == 0 ? "[" : ",[";
    for (int col = 0; col < pelbo::kBoardSize; ++col) {
      json += (col == 0 ? "[" : ",[") + std::to_string(MainBas.BoardShape(col, row)) + "," +
              std::to_string(MainBas.BoardHue(col, row)) + "]";
    }
    json += "]";
  }
  json += "]}";
  return json.c_str();
}
