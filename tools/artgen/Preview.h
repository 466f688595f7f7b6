#pragma once
// Contact sheets of the generated pictures, read back from the game folder
// the way the game reads them (CSprite, colour key): the small icons, the
// tiles, flags and badges, a framed screen built from the skin, the match
// view's ground with its sprites, and the large pictures.
#include <string>

class CCanvas;

namespace art {

// gameDir and previewDir end with '/'. False when a sheet cannot be written.
bool SavePreviews(const std::string& gameDir, const std::string& previewDir, CCanvas& canvas);

} // namespace art
