#pragma once
// Coming back to a stage after the program was stopped while the player was thinking (a
// phone's browser discards pages in the background): the moment is written as a short
// text record, and a later start that is handed a valid record shows that stage and board
// at once instead of the intro. Where the record is kept is the platform's business.
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/main_bas.h"

namespace pelbo {

// ResumeState, the stage a record holds, is the game's own (core/main_bas.h).

// The record of this moment, whenever a stage is on: the stage as it is while the game waits
// for the player; inside an action, as it stood at the last move, or else the stage's start.
// Empty on the intro.
std::string ResumeRecord(Game& game);

// The state a record holds; nothing when it is damaged, out of range or from another
// version of the game. why says which.
std::optional<ResumeState> ParseResumeRecord(std::string_view record, std::string& why);

// Shows the stage of a parsed record as it was, without the reveal; the player goes on from
// there. Called once the intro is up: the stage's data first, then, once the platform has
// the stage's pictures at hand, its screen.
void ResumeStage(Game& game, const ResumeState& state);
void TakeResumedStage(Game& game, const ResumeState& state);
void ShowResumedStage(Game& game);
// A record of a stage's start: the stage is set up afresh, with its reveal and deal.
bool IsStageStart(const ResumeState& state);

// The program waits at the top of its event loop, with no action running: the stage as it
// stands is the last move's.
void SetWaitingForPlayer(Game& game, bool waiting);
// A new game: the last game's moves are not this one's.
void ForgetLastMove(Game& game);

}  // namespace pelbo
