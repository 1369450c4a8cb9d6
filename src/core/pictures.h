#pragma once
// The two picture holders of the program: BufferFrm, decoded at start-up, and BufferImg,
// decoded the first time a backdrop is needed. Both live in the program state.
#include <string_view>

#include "assets/picture_store.h"

namespace pelbo {

// Decodes every picture of BufferFrm; throws AssetError if one is missing or damaged.
void LoadBufferFrm();
PictureHolderFrm& BufferFrm();
// Decodes the backdrops the first time it is called.
PictureHolderImg& BufferImg();

// Look-up by name, with an index for the picture arrays; nullptr for an unknown name or index.
const Surface* FindPicture(std::string_view name, int index = 0);

}  // namespace pelbo
