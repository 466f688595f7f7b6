#pragma once
// Screenshots of the match-day screens, in build/screenshots/.
#include "tests/common/ScreenshotPng.h"

#include <filesystem>
#include <string>

namespace matchday_shots {

using kb_png::SavePng;

// build/screenshots/<name>.png; the folder is made when missing.
inline std::string ShotPath(const char* name)
{
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    return std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png";
}

} // namespace matchday_shots
