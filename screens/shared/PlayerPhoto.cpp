/*
 * Builds the file name of a player's own picture from his record and loads it, with the default
 * picture as the fallback. The name check guards the path builder, which answers an empty string
 * for a refused player, and the loader takes that as the sign to go straight to the default.
 */
#include "screens/shared/PlayerPhoto.h"

#include "screens/shared/ScreenKit.h"

#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/platform/Sprite.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>

bool IsPhotoNameText(const char* text, size_t size)
{
    if (!text)
        return false;
    // Stops at the terminator or after size bytes, so a name that fills its whole field is not
    // read past the end. An empty name passes.
    for (size_t i = 0; i < size && text[i] != '\0'; ++i) {
        // Unsigned, because an accented letter in a signed char is negative and would fail the
        // 0xC0 test.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Names are Latin-1: its accented letters are letters too (not the
        // multiplication and division signs that sit among them).
        const bool latinLetter = c >= 0xC0 && c != 0xD7 && c != 0xF7;
        const bool digit = c >= '0' && c <= '9';
        if (!asciiLetter && !latinLetter && !digit && c != ' ' && c != '\'' && c != '-')
            return false;
    }
    return true;
}

std::string PlayerPhotoPath(int playerIndex)
{
    using screenkit::FieldText;
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p || !IsPhotoNameText(p->ms_firstName, sizeof p->ms_firstName) ||
        !IsPhotoNameText(p->ms_surname, sizeof p->ms_surname))
        return std::string();
    char name[160];
    std::snprintf(name, sizeof name, "%s/%s %s %d %d %d.bmp", res::PLAYER_PICTURE_FOLDER,
                  FieldText(p->ms_firstName).c_str(), FieldText(p->ms_surname).c_str(), p->mi_birthDay,
                  p->mi_birthMonth, p->mi_birthYear);
    return name;
}

bool LoadPlayerPhoto(CSprite& photo, int playerIndex)
{
    const std::string own = PlayerPhotoPath(playerIndex);
    if (!own.empty() && photo.LoadFromFile(GameFilePath(own.c_str())))
        return true;
    return photo.LoadFromFile(GameFilePath(res::DEFAULT_PLAYER_PICTURE));
}
