/*
 * Keeps one replaceable callback and hands it each step's name, with a space and the number added
 * when there is one; with no callback set, nothing is built or called.
 */
#include "career/CareerSeams.h"

#include <string>
#include <utility>

namespace {

CareerSeamWatcher& Watcher()
{
    static CareerSeamWatcher watcher;
    return watcher;
}

} // namespace

void SetCareerSeamWatcher(CareerSeamWatcher watcher)
{
    Watcher() = std::move(watcher);
}

void NoteCareerStep(const char* step)
{
    if (Watcher())
        Watcher()(step);
}

void NoteCareerStep(const char* step, int32_t value)
{
    if (Watcher())
        Watcher()((std::string(step) + " " + std::to_string(value)).c_str());
}
