// The national side's coach: appointments, releases, applications and the
// job security that moves with the side's results.
#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "career/News.h"
#include "career/ShellHooks.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>

const char* CCountry::GetJobSecurityText() const { return JobSecurityText(mf_jobSecurity); }

void CCountry::NoteFormerCoach(int32_t staffId) { mv_applicants.push_back({COACHLIST_FORMER, staffId}); }

void CCountry::NoteDeclinedOffer(int32_t staffId) { mv_applicants.push_back({COACHLIST_DECLINED, staffId}); }

void CCountry::ReceiveJobApplication(int32_t staffId)
{
    mv_applicants.push_back({COACHLIST_APPLIED, staffId});
    const std::vector<int> applicants = UserCoachesOfStaff(staffId);
    if (!applicants.empty())
        PostCoachNews(NEWS_COACH_NATIONAL_APPLICATION, {{LINK_NATION, mi_id}, {LINK_STAFF, staffId}}, applicants);
}

void CCountry::ReleaseCoach()
{
    // The former coach is noted on the side its id finds, whatever the
    // side held (a vacant side notes its 0 or -1).
    CCountry* side = FindCountry(mi_id);
    (side ? side : this)->NoteFormerCoach(mi_coachId);
    mi_coachId = 0;
    mb_humanManaged = 0;
    mf_jobSecurity = 0.0f;
}

void CCountry::AppointCoach(int32_t staffId)
{
    int32_t previous = 0;
    CStaff* coach = BeginAppointment(*this, staffId, "National side", &CStaff::LeaveNationalJob, previous);
    if (!coach)
        return;
    const int32_t sideId = mi_id;
    mi_coachId = staffId;
    mb_humanManaged = coach->mb_humanControlled ? 1 : 0;
    if (coach->mi_teamId > 0) {
        coach->ResignClubJob();
        for (int index : UserCoachesOfStaff(staffId))
            g_UserCoaches[static_cast<size_t>(index)].m_coach.LeaveClubJob();
    }
    AnnounceAppointment(*coach, LINK_NATION, sideId, previous, NEWS_COACH_NATIONAL_APPOINTED,
                        NEWS_COACH_NATIONAL_REPLACED);
    mf_jobSecurity = 100.0f;
    mv_applicants.clear();
}

namespace {
// By human-managed, then weaker than the opponent; win, loss, tie or draw.
// The factors are kept as single-precision sums.
const SecurityFactors NATIONAL_SECURITY_FACTORS = {
    {{1.0f + 0.0375f, 1.0f - 0.0225f, 1.0f + 0.03125f}, {1.0f + 0.05f, 1.0f - 0.0175f, 1.0f + 0.0375f}},
    {{1.0f + 0.0375f, 1.0f - 0.015f, 1.0f + 0.0375f}, {1.0f + 0.05f, 1.0f - 0.0075f, 1.0f + 0.04375f}},
};
} // namespace

void CCountry::UpdateJobSecurity(int resultKind, float opponentRating)
{
    const float own = GetAverageRating();
    if (resultKind >= 1 && resultKind <= 4)
        mf_jobSecurity *= SecurityFactor(NATIONAL_SECURITY_FACTORS, mb_humanManaged != 0, own < opponentRating, resultKind);
    if (mf_jobSecurity > 100.0f)
        mf_jobSecurity = 100.0f;
    if (mf_jobSecurity < SACKING_SECURITY && mi_coachId > 0) {
        const int32_t sacked = mi_coachId;
        const bool wasHuman = mb_humanManaged != 0;
        mb_playsToday = 0;
        if (CStaff* coach = FindStaff(sacked)) {
            coach->LeaveNationalJob();
        } else {
            AddCareerProblem("National side %d sacked coach %d, who is not in the world", mi_id, sacked);
            ReleaseCoach();
        }
        // The former coach is noted once more, as the sacking always has.
        NoteFormerCoach(sacked);
        mi_coachId = 0;
        mb_humanManaged = 0;
        mf_jobSecurity = 0.0f;
        if (wasHuman)
            ShowSquadControlNoTeam();
        PostCoachNews(NEWS_COACH_NATIONAL_SACKED, {{LINK_STAFF, sacked}, {LINK_NATION, mi_id}});
    }
    mf_jobSecurity = std::clamp(mf_jobSecurity, 0.0f, 100.0f);
}
