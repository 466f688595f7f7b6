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

// The injury news arrives with the inbox's replies.
void PostInjuryNews(int32_t player) { NoteCareerStep("PostInjuryNews", player); }
void PostRecoveryNews(int32_t player) { NoteCareerStep("PostRecoveryNews", player); }
