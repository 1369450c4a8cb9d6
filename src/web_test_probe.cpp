// A read-only look at the game for the page's browser tests: where the game is, the colour
// marks, the kept settings and stages, the board cursor, the pieces in hand and the board, as
// JSON. Nothing here changes the game.
#include <emscripten/emscripten.h>

#include <string>

#include "core/main_bas.h"
#include "page_game.h"
#include "platform/web/page_calls.h"

EMSCRIPTEN_KEEPALIVE const char* pelbo_test_probe() {
  const pelbo::Game& game = PageGame();
  static std::string json;
  json = "{\"inGame\":" + std::string(game.InGame != 0 ? "true" : "false") +
         ",\"inputReady\":" + std::string(game.InputReady != 0 ? "true" : "false") +
         ",\"musicOn\":" + std::string(game.MusicOn != 0 ? "true" : "false") +
         ",\"soundOn\":" + std::string(game.SoundOn != 0 ? "true" : "false") +
         ",\"colourMarks\":" + std::string(game.ColourMarks != 0 ? "true" : "false") +
         ",\"vibrationOn\":" + std::string(game.VibrationOn != 0 ? "true" : "false") +
         ",\"guideOpen\":" + std::string(game.Guide.open ? "true" : "false") +
         ",\"guideSeen\":" + std::string(game.GuideSeen != 0 ? "true" : "false") +
         ",\"gentleDeal\":" + std::string(game.GentleDeal != 0 ? "true" : "false") +
         ",\"stageIndex\":" + std::to_string(game.StageIndex) +
         ",\"stageReached\":" + std::to_string(game.StageReached) + ",\"cursor\":[" + std::to_string(game.Cursor.col) +
         "," + std::to_string(game.Cursor.row) + "," + std::string(game.Cursor.shown ? "true" : "false") +
         "],\"current\":[" + std::to_string(game.CurShape) + "," + std::to_string(game.CurHue) + "],\"next\":[" +
         std::to_string(game.NextShape) + "," + std::to_string(game.NextHue) + "],\"board\":[";
  // board[row][col] = [shape, hue]; hue 0 is an empty cell.
  for (int row = 0; row < pelbo::kBoardSize; ++row) {
    json += row == 0 ? "[" : ",[";
    for (int col = 0; col < pelbo::kBoardSize; ++col) {
      json += (col == 0 ? "[" : ",[") + std::to_string(game.BoardShape(col, row)) + "," +
              std::to_string(game.BoardHue(col, row)) + "]";
    }
    json += "]";
  }
  json += "]}";
  return json.c_str();
}
