#pragma once
// The picture holders of the program state, filled and looked up: BufferFrm, decoded at
// start-up, and BufferImg, which decodes a backdrop pair when a stage first needs it.
#include <string>
#include <vector>

#include "core/picture_holders.h"

namespace pelbo {

struct Game;

// Decodes the pictures of BufferFrm that the intro shows; the others follow at the first
// call of BufferFrm(Game& game). Throws AssetError if a picture is missing or damaged.
void LoadBufferFrm(Game& game);
// The intro's pictures alone: what the first frame needs, without waiting for the rest.
// picIntro is not among them until FinishBufferFrm: the first frame takes the screen
// through PutIntroScreen.
PictureHolderFrm& IntroPictures(Game& game);
// Copies the intro screen (picIntro) over the whole of image. Before picIntro is decoded,
// the screen is decoded straight into image: the first frame then touches one fresh
// 600 x 400 buffer instead of two and skips the copy.
void PutIntroScreen(Game& game, Surface& image);
PictureHolderFrm& BufferFrm(Game& game);
// BufferFrm's playground alone, decoded if it is not there yet: a stage's reveal shows it
// before the pieces are needed.
const Surface& Playground(Game& game);
// Decodes the rest of BufferFrm (picIntro included) now, if it is still to come.
void FinishBufferFrm(Game& game);
// Asks the platform to fetch ahead the pictures a game needs, its first stage showing
// backdrop pair `backdrop`. When the platform fetches none (the program's own are at hand),
// the rest of BufferFrm is decoded now instead.
void PrepareGamePictures(Game& game, int backdrop);
// The picture files the platform must have at hand (PicturesAtHand) before the intro's first
// frame, and before a stage showing backdrop pair `backdrop` is drawn (the pair is decoded
// as one): with these the game never asks for a picture that is still on its way.
std::vector<std::string> IntroPictureFiles();
std::vector<std::string> StagePictureFiles(int backdrop);
// The pictures of BufferFrm beyond the intro's, without any backdrop: what the guide shows.
std::vector<std::string> FramePictureFiles();
// What a stage's reveal shows (the playground and the backdrop pair): a slow network may
// still be bringing the pieces while it runs.
std::vector<std::string> RevealPictureFiles(int backdrop);
// Asks the platform to fetch ahead the backdrop pair a coming stage shows.
void FetchBackdropPairAhead(Game& game, int backdrop);
// Backdrop index and its veiled twin; the pair is decoded when it is not the one held.
const Surface& Backdrop(Game& game, int index);
const Surface& VeiledBackdrop(Game& game, int index);
// While the title waits for the player, decodes the next of the fetched pictures the
// first stage shows (the rest of BufferFrm, then its backdrop pair) once the platform has
// them, so the key finds them ready. Returns whether it decoded anything.
bool DecodeFetchedAhead(Game& game);

}  // namespace pelbo
