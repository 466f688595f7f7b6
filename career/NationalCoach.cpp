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
    CStaff* coach = FindStaff(staffId);
    if (!coach) {
        AddCareerProblem("National side %d cannot appoint coach %d, who is not in the world", mi_id, staffId);
        return;
    }
    const int32_t sideId = mi_id;
    int32_t previous = 0;
    if (mi_coachId > 0) {
        previous = mi_coachId;
        if (CStaff* old = FindStaff(previous)) {
            old->LeaveNationalJob();
        } else {
            AddCareerProblem("National side %d's coach %d is not in the world; the post is released", sideId,
                             previous);
            ReleaseCoach();
        }
    }
    mi_coachId = staffId;
    mb_humanManaged = coach->mb_humanControlled ? 1 : 0;
    if (coach->mi_teamId > 0) {
        coach->ResignClubJob();
        for (int index : UserCoachesOfStaff(staffId))
            g_UserCoaches[static_cast<size_t>(index)].m_coach.LeaveClubJob();
    }
    AddJobToHistory(*coach, sideId);
    if (previous > 0)
        PostCoachNews(NEWS_COACH_NATIONAL_REPLACED,
                      {{LINK_NATION, sideId}, {LINK_STAFF, staffId}, {LINK_STAFF, previous}});
    else
        PostCoachNews(NEWS_COACH_NATIONAL_APPOINTED, {{LINK_NATION, sideId}, {LINK_STAFF, staffId}});
    mf_jobSecurity = 100.0f;
    mv_applicants.clear();
}

namespace {
// The factor a result applies to a national coach's job security; 1 for an
// unknown result. The factors are kept as single-precision sums.
float NationalSecurityFactor(bool human, bool weaker, int resultKind)
{
    //                                            win             loss              tie/draw
    static const float factors[2][2][3] = {
        {{1.0f + 0.0375f, 1.0f - 0.0225f, 1.0f + 0.03125f},  // computer, own >= r
         {1.0f + 0.05f, 1.0f - 0.0175f, 1.0f + 0.0375f}},    // computer, own < r
        {{1.0f + 0.0375f, 1.0f - 0.015f, 1.0f + 0.0375f},    // human, own >= r
         {1.0f + 0.05f, 1.0f - 0.0075f, 1.0f + 0.04375f}},   // human, own < r
    };
    int column;
    switch (resultKind) {
    case 1: column = 0; break;
    case 2: column = 1; break;
    case 3:
    case 4: column = 2; break;
    default: return 1.0f;
    }
    return factors[human ? 1 : 0][weaker ? 1 : 0][column];
}
} // namespace

void CCountry::UpdateJobSecurity(int resultKind, float opponentRating)
{
    const float own = GetAverageRating();
    if (resultKind >= 1 && resultKind <= 4)
        mf_jobSecurity *= NationalSecurityFactor(mb_humanManaged != 0, own < opponentRating, resultKind);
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
