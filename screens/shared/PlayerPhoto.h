#pragma once
// The one rule for a player's photo, wherever a page shows one: his own
// picture, named after him and his birthday, when his names can go into a
// file name and the file loads; the default picture otherwise.
#include <cstddef>
#include <string>

class CSprite;

// A name may go into a photo's file name: it holds only letters, digits,
// blanks, "'" and "-" (at most `size` bytes are read). Anything else, a
// slash or a dot above all, could lead the path out of the photo folder.
bool IsPhotoNameText(const char* text, size_t size);
// The photo file of a player, relative to the game folder:
// "graphics/pics/players/<first name> <surname> <d> <m> <y>.bmp". Empty for
// a player outside the table or one whose names cannot go into a file name.
std::string PlayerPhotoPath(int playerIndex);
// Loads the player's photo, else the default picture, into `photo`; false
// when neither loads.
bool LoadPlayerPhoto(CSprite& photo, int playerIndex);
