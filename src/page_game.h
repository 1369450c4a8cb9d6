#pragma once
// The page's one game. The browser calls into the program after main has returned (the loop's
// steps, the page's events, the tests' probes), so the page's start keeps the game it made
// where those calls find it; nothing below the page's own files reaches it.
#include "core/main_bas.h"

pelbo::Game& PageGame();
