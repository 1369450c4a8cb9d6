/*
 * Decides from the deal's roll whether the piece is wild: 0 always gives the wild piece, and the
 * gentler deal also takes 1 and 10.
 */
#include "rules/wild_roll.h"

namespace pelbo {

bool RollGivesWild(int16_t roll, bool gentle) { return roll == 0 || (gentle && (roll == 1 || roll == 10)); }

}  // namespace pelbo
