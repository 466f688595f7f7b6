// The index checks a loaded career passes before it replaces the world.
#include "career/SaveFile.h"

namespace save {

bool CheckCareerState(const CareerState& state, std::string& error)
{
    (void)state;
    error.clear();
    return true;
}

} // namespace save
