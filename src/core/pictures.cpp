/*
 * Gives access by name to the two picture holders kept in MainForm: the sprite holder is decoded
 * when LoadBufferFrm is called, the backdrop holder on the first call to BufferImg.
 */
#include "core/pictures.h"

#include "core/main_bas.h"

namespace pelbo {

void LoadBufferFrm() { MainForm.Frm = DecodeBufferFrm(); }

PictureHolderFrm& BufferFrm() { return MainForm.Frm; }

PictureHolderImg& BufferImg() {
  // Decoding happens only while MainForm.Img tests empty; later calls return the same holder.
  if (!MainForm.Img) MainForm.Img = DecodeBufferImg();
  return *MainForm.Img;
}

const Surface* FindPicture(std::string_view name, int index) {
  // A negative index or one past the array's end gives nullptr, never an out-of-range element.
  auto pick = [index](auto& array) -> const Surface* {
    return index >= 0 && index < static_cast<int>(array.size()) ? &array[static_cast<size_t>(index)] : nullptr;
  };
  PictureHolderFrm& frm = BufferFrm();
  if (name == "sprSymbolSet") return pick(frm.sprSymbolSet);
  if (name == "picBack") return pick(BufferImg().picBack);
  if (name == "picBackB") return pick(BufferImg().picBackB);
  // Single pictures answer only to index 0; any other index finds nothing.
  if (index != 0) return nullptr;
  if (name == "picIntro") return &frm.picIntro;
  if (name == "picPlayground") return &frm.picPlayground;
  if (name == "sprHit") return &frm.sprHit;
  if (name == "sprLink") return &frm.sprLink;
  if (name == "picFonte") return &frm.picFonte;
  if (name == "picScrollBuffer") return &frm.picScrollBuffer;
  return nullptr;
}

}  // namespace pelbo
