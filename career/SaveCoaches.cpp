// Blocks 8 (user coaches) and 12 (staff).
#include "career/SaveFile.h"

namespace save {

template <class V>
void UserCoachesBlock(V& v, std::vector<CUserCoach>& coaches)
{
    Unheld(v, "user coaches", coaches);
}

template <class V>
void UserCoachesExtension(V& v, std::vector<CUserCoach>& coaches)
{
    Unheld(v, "user coaches", coaches);
}

template <class V>
void StaffBlock(V& v, std::vector<CStaff>& staff)
{
    Unheld(v, "staff", staff);
}

SAVE_INSTANTIATE(UserCoachesBlock, std::vector<CUserCoach>&)
SAVE_INSTANTIATE(UserCoachesExtension, std::vector<CUserCoach>&)
SAVE_INSTANTIATE(StaffBlock, std::vector<CStaff>&)

} // namespace save
