// Coaching jobs: a coach's own operations, the club's appointments and
// sackings, the daily coach market and the retirement of old coaches.
#include "career/Coaching.h"

#include "career/CareerProblems.h"
#include "career/NationalSquads.h"
#include "career/News.h"
#include "career/NewsSeam.h"
#include "career/ShellHooks.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Names.h"
#include "world/SmallRoutines.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

// ------------------------------------------------------------ human coaches

namespace {

// A new human coach's fixed values.
constexpr int32_t HUMAN_COACH_BIRTH_YEAR = 1960;
constexpr float HUMAN_COACH_RATING = 50.0f;

// A computer coach who takes a retired coach's place is born in one of
// these years when the career's first season (2007) is the year; later his
// birth years move on with the calendar's year, so that he comes in at the
// same ages, 30 to 44, however long the career has run.
constexpr int32_t FIRST_SEASON_YEAR = 2007;
constexpr int32_t NEW_COACH_FIRST_BIRTH_YEAR = 1963;
constexpr int32_t NEW_COACH_BIRTH_YEARS = 15;

// A typed name into a name field, cut to the field.
template <size_t N>
void CopyName(char (&field)[N], const char* text)
{
    // At most N - 1 characters are read and copied, so the terminator always has a place; a longer
    // name simply loses its end.
    const size_t length = strnlen(text, N - 1);
    std::memcpy(field, text, length);
    field[length] = '\0';
}

} // namespace

// Only builds the record and returns it: g_Staff, g_UserCoaches and the club itself are left as
// they were. Until the caller stores the coach in g_Staff, a second call would give out the same
// id. A clubId of 0 makes a coach without a job.
CStaff MakeHumanCoach(int32_t clubId, const char* firstName, const char* surname)
{
    CStaff coach;
    // With three coaches of ids 1, 2 and 4 the first guess is 4, which is taken; the loop below
    // then raises it past the highest id in use, to 5.
    coach.mi_id = static_cast<int32_t>(g_Staff.size()) + 1;
    // Staff ids normally run from 1 without gaps; should a database leave
    // one, the new coach still must not share an id with another.
    if (std::any_of(g_Staff.begin(), g_Staff.end(), [&coach](const CStaff& s) { return s.mi_id == coach.mi_id; }))
        for (const CStaff& s : g_Staff)
            coach.mi_id = std::max(coach.mi_id, s.mi_id + 1);
    coach.mi_birthDay = 1;
    coach.mi_birthMonth = 1;
    coach.mi_birthYear = HUMAN_COACH_BIRTH_YEAR;
    coach.mf_reputation = HUMAN_COACH_RATING;
    coach.mf_secondRating = HUMAN_COACH_RATING;
    if (firstName && firstName[0] != '\0')
        CopyName(coach.ms_firstName, firstName);
    else
        std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Mr");
    // The number counts the user coaches already there, so the first unnamed one becomes Player 1.
    if (surname && surname[0] != '\0')
        CopyName(coach.ms_surname, surname);
    else
        std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Player %zu", g_UserCoaches.size() + 1);
    coach.mi_teamId = clubId;
    coach.mi_clubJob = clubId > 0 ? 1 : 0;
    coach.mb_humanControlled = 1;
    return coach;
}

// ------------------------------------------------------------ shared helpers

std::vector<int> UserCoachesOfStaff(int32_t staffId)
{
    std::vector<int> coaches;
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        if (g_UserCoaches[i].m_coach.mi_id == staffId)
            coaches.push_back(static_cast<int>(i));
    }
    return coaches;
}

// A refusal or a former spell at the post outweighs an application wherever the entries stand in
// the list. That is why an application is only remembered while the scan goes on, and an excluding
// entry ends it at once.
CoachListVerdict ReadCoachList(const std::vector<CCoachListEntry>& list, int32_t staffId)
{
    CoachListVerdict verdict = COACHLIST_SILENT;
    for (const CCoachListEntry& entry : list) {
        if (entry.mi_staffId != staffId)
            continue;
        if (entry.mi_kind == COACHLIST_DECLINED || entry.mi_kind == COACHLIST_FORMER)
            return COACHLIST_EXCLUDES;
        if (entry.mi_kind == COACHLIST_APPLIED)
            verdict = COACHLIST_ADMITS;
    }
    return verdict;
}

// The event carries tomorrow's date, unlike the offers from OfferJob, which are dated today and
// delivered on the spot. The bindings keep the order given, so news of a replacement names the new
// coach before the previous one.
void PostCoachNews(int32_t newsType, const std::vector<std::pair<int32_t, int32_t>>& bindings,
                   const std::vector<int>& coaches)
{
    CNewsEvent event = MakeNewsEvent(newsType, TomorrowsDate());
    for (const auto& [kind, id] : bindings)
        event.mv_bindings.push_back({kind, id});
    CNews::PostEvent(event, coaches);
}

// Empties the post for a newcomer but does not fill it: the caller writes mi_coachId afterwards.
// An unknown staffId returns nullptr before anything changes, so the present coach keeps his job.
// `leave` must be the operation matching the kind of side, since it releases the post named in the
// old coach's own record. `previous` is 0 when the post was vacant, which later picks the news
// type.
template <class Side>
CStaff* BeginAppointment(Side& side, int32_t staffId, const char* what, void (CStaff::*leave)(),
                         int32_t& previous)
{
    previous = 0;
    CStaff* coach = FindStaff(staffId);
    if (!coach) {
        AddCareerProblem("%s %d cannot appoint coach %d, who is not in the world", what, side.mi_id, staffId);
        return nullptr;
    }
    if (side.mi_coachId > 0) {
        previous = side.mi_coachId;
        if (CStaff* old = FindStaff(previous)) {
            (old->*leave)();
        } else {
            AddCareerProblem("%s %d's coach %d is not in the world; the post is released", what, side.mi_id,
                             previous);
            side.ReleaseCoach();
        }
    }
    return coach;
}

// The template's body stands in this file alone, so both kinds of side are instantiated here for
// other files to link against.
template CStaff* BeginAppointment<CTeam>(CTeam&, int32_t, const char*, void (CStaff::*)(), int32_t&);
template CStaff* BeginAppointment<CCountry>(CCountry&, int32_t, const char*, void (CStaff::*)(), int32_t&);

// Opens the entry in the job history that EndLastJob closes when the coach leaves. It must
// therefore run after any earlier job has been ended, because only the last entry gets an end
// date.
void AnnounceAppointment(CStaff& coach, int32_t linkKind, int32_t postId, int32_t previous,
                         int32_t appointedNews, int32_t replacedNews)
{
    CStaffJob job;
    job.mi_teamId = postId;
    job.m_start = CurrentDate();
    coach.mv_jobHistory.push_back(job);
    if (previous > 0)
        PostCoachNews(replacedNews, {{linkKind, postId}, {LINK_STAFF, coach.mi_id}, {LINK_STAFF, previous}});
    else
        PostCoachNews(appointedNews, {{linkKind, postId}, {LINK_STAFF, coach.mi_id}});
}

// Draws and ties share the third column, and an unknown kind gives 1, which leaves the security as
// it is. For a human-managed club that is not the weaker side, a loss picks 0.985 from the club
// table: a security of 90 falls to 88.65.
float SecurityFactor(const SecurityFactors& factors, bool human, bool weaker, int resultKind)
{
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

namespace {

bool HasBinding(const std::vector<CNewsBinding>& bindings, int32_t kind, int32_t id)
{
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const CNewsBinding& b) { return b.mi_kind == kind && b.mi_id == id; });
}

// The club's transfer offers switched on or off: while a human coach runs
// the club its offers are his, and their outcomes come to his inbox.
void SetClubTransferOffersActive(int32_t clubId, bool active)
{
    for (CTransferOffer& offer : g_TransferOffers) {
        if (offer.mi_clubId == clubId)
            offer.mb_userOffer = active ? 1 : 0;
    }
}

// The first steps of leaving a job for a human coach: every user coach of
// this coach forgets the pending news about the post, the club's awaiting
// items get their positive reply, and his own record drops the job; the
// user's side is cleared and the home page's links rebuilt.
void UserCoachLeavesPost(int32_t staffId, int32_t linkKind, int32_t postId)
{
    // A human coach exists twice, as a record in g_Staff and as the m_coach copy held by his user.
    // This loop brings the copies into line; the g_Staff record is cleared by the caller.
    for (int index : UserCoachesOfStaff(staffId)) {
        CUserCoach& user = g_UserCoaches[static_cast<size_t>(index)];
        std::erase_if(user.mv_pendingNews, [&](const CNewsEvent& event) {
            return HasBinding(event.mv_bindings, linkKind, postId);
        });
        if (linkKind == LINK_CLUB) {
            // The answer may change the inbox, so each item is found afresh
            // by its id.
            std::vector<int32_t> awaiting;
            for (const CNewsItem& item : user.mv_inbox) {
                if (item.AwaitsReply() && HasBinding(item.mv_bindings, linkKind, postId))
                    awaiting.push_back(item.mi_id);
            }
            for (int32_t id : awaiting) {
                auto item = std::find_if(user.mv_inbox.begin(), user.mv_inbox.end(),
                                         [id](const CNewsItem& i) { return i.mi_id == id; });
                // Looked at again because answering an earlier item may have removed this one or
                // settled it.
                if (item != user.mv_inbox.end() && item->AwaitsReply())
                    AcceptNewsItem(user, *item);
            }
            user.m_coach.mi_teamId = 0;
            user.m_coach.mi_clubJob = 0;
        } else {
            user.m_coach.mi_countryId = 0;
            user.m_coach.mi_nationalJob = 0;
        }
    }
    if (g_pCalendar)
        g_pCalendar->mi_userTeamId = 0;
    RebuildHomeLinks();
}

// The last job of the history ends today; an empty history has nothing to
// end.
void EndLastJob(CStaff& coach)
{
    if (!coach.mv_jobHistory.empty())
        coach.mv_jobHistory.back().m_end = CurrentDate();
}

// A job offer dated today, put straight into the queue of each user coach
// of the staff id and delivered at once.
void OfferJob(int32_t newsType, int32_t linkKind, int32_t postId, int32_t staffId)
{
    const CDate& today = CurrentDate();
    CNewsEvent event = MakeNewsEvent(newsType, today);
    event.mv_bindings.push_back({linkKind, postId});
    event.mv_bindings.push_back({LINK_STAFF, staffId});
    for (int index : UserCoachesOfStaff(staffId)) {
        CUserCoach& user = g_UserCoaches[static_cast<size_t>(index)];
        user.mv_pendingNews.push_back(event);
        user.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    }
}

// Indices of g_Staff in the market's order, best first.
void SortByCoachOrder(std::vector<int>& candidates)
{
    // Scores are worked out once per candidate and looked up by staff index, not recomputed in
    // every comparison. The sort is stable, so coaches with equal scores keep their order in
    // g_Staff.
    std::vector<float> score(g_Staff.size());
    for (int index : candidates)
        score[static_cast<size_t>(index)] = CoachOrderScore(g_Staff[static_cast<size_t>(index)]);
    std::stable_sort(candidates.begin(), candidates.end(), [&score](int a, int b) {
        return score[static_cast<size_t>(a)] > score[static_cast<size_t>(b)];
    });
}

// Keeps a coach in work from moving to a club with a weaker squad, measured by the mean skill sum.
// Equal squads pass, and so does a coach without a club or whose club cannot be found.
bool PassesStrengthTest(const CTeam& hiring, const CStaff& coach)
{
    if (coach.mi_teamId <= 0)
        return true;
    const CTeam* present = FindTeam(coach.mi_teamId);
    if (!present)
        return true;
    return hiring.GetAverageSkillSum() >= present->GetAverageSkillSum();
}

// The market's step for one vacant club.
void FillClubPost(CTeam& club)
{
    const std::vector<int> candidates = ClubCoachCandidates(club);
    if (candidates.empty())
        return;
    CStaff& chosen = g_Staff[static_cast<size_t>(candidates.front())];
    // A human coach is only asked. The post stays vacant, and the club goes through the market
    // again on later runs until someone is appointed.
    if (chosen.mb_humanControlled) {
        OfferJob(NEWS_COACH_JOB_OFFER, LINK_CLUB, club.mi_id, chosen.mi_id);
        return;
    }
    if (chosen.mi_teamId > 0) {
        if (CTeam* old = FindTeam(chosen.mi_teamId))
            old->ReleaseCoach();
        chosen.LeaveClubJob();
    }
    club.AppointCoach(chosen.mi_id);
    // Set after the appointment because LeaveClubJob has cleared both fields for a coach who came
    // from another club, and AppointCoach fills in the club's side only.
    chosen.mi_teamId = club.mi_id;
    chosen.mi_clubJob = 1;
}

} // namespace

// ------------------------------------------------------- a coach's own record

void CStaff::CountTenureDay()
{
    if (mi_teamId <= 0)
        return;
    int32_t& current = mi_careerCounters[STAFFCOUNT_CURRENT_TENURE];
    AddWithin(current, 1, 0, COACH_COUNTER_LIMIT);
    // Only a longer spell takes the record. With a longest tenure of 200 days, day 200 at a new
    // club changes nothing, and day 201 moves both the record and its club.
    if (current > mi_careerCounters[STAFFCOUNT_LONGEST_TENURE]) {
        mi_careerCounters[STAFFCOUNT_LONGEST_TENURE] = current;
        mi_careerCounters[STAFFCOUNT_LONGEST_TENURE_CLUB] = mi_teamId;
    }
}

void CStaff::RecordResult(int kind)
{
    auto count = [this](int counter) { AddWithin(mi_careerCounters[counter], 1, 0, COACH_COUNTER_LIMIT); };
    // The ratings grow by a share of themselves with each win: held at
    // their limit.
    auto rate = [](float& rating, float factor) { rating = std::min(rating * factor, COACH_RATING_LIMIT); };
    count(STAFFCOUNT_MATCHES);
    switch (kind) {
    case 1:
        count(STAFFCOUNT_WINS);
        rate(mf_reputation, 1.01f);
        rate(mf_secondRating, 1.005f);
        break;
    case 2:
        count(STAFFCOUNT_LOSSES);
        rate(mf_reputation, 0.99f);
        rate(mf_secondRating, 0.995f);
        break;
    case 3:
        count(STAFFCOUNT_DRAWS);
        break;
    case 4:
        count(STAFFCOUNT_TIES);
        break;
    default:
        break;
    }
}

int CStaff::GetAge() const
{
    const CDate& today = CurrentDate();
    int age = today.mi_year - mi_birthYear;
    // The birthday itself already counts: a coach born on 15 June 1960 is 46 on 14 June 2007 and
    // 47 the day after.
    if (today.mi_month < mi_birthMonth || (today.mi_month == mi_birthMonth && today.mi_day < mi_birthDay))
        --age;
    return age;
}

namespace {
// The bounds are tested from the top down and belong to the higher band: 75 is Great, 74.9 still
// Good. The order of the tests matters, since each one relies on the higher bands being ruled out.
const char* RatingBand(float value)
{
    if (value >= 88.0f)
        return "World Class";
    if (value >= 75.0f)
        return "Great";
    if (value >= 60.0f)
        return "Good";
    if (value >= 40.0f)
        return "Mediocre";
    if (value >= 20.0f)
        return "Poor";
    return "Bad";
}
} // namespace

const char* CStaff::GetReputationText() const { return RatingBand(mf_reputation); }

const char* CStaff::GetRatingText() const { return RatingBand(mf_secondRating); }

// Turns the same g_Staff entry into a new person: the id and the nationality stay, and the names
// are drawn for that nationality. Posts are not touched here, so the coach must have left his jobs
// first, or the newcomer would inherit them.
void CStaff::Regenerate()
{
    for (int counter : {STAFFCOUNT_MATCHES, STAFFCOUNT_WINS, STAFFCOUNT_DRAWS, STAFFCOUNT_LOSSES, STAFFCOUNT_TIES})
        mi_careerCounters[counter] = 0;
    for (int counter = STAFFCOUNT_LONGEST_TENURE; counter < STAFFCOUNT_COUNT; ++counter)
        mi_careerCounters[counter] = 0;
    mv_jobHistory.clear();
    std::snprintf(ms_firstName, sizeof ms_firstName, "%s", GetRandomFirstName(mi_nationality));
    std::snprintf(ms_surname, sizeof ms_surname, "%s", GetRandomSurname(mi_nationality));
    // (A damaged calendar year cannot carry the sum past an int.)
    const int64_t shift = int64_t{CurrentDate().mi_year} - FIRST_SEASON_YEAR;
    // In 2010 the shift is 3, so the years run from 1966 to 1980 and the ages from 44 down to 30.
    const int64_t birthYear = NEW_COACH_FIRST_BIRTH_YEAR + shift + GameRand() % NEW_COACH_BIRTH_YEARS;
    mi_birthYear = static_cast<int32_t>(std::clamp<int64_t>(birthYear, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
    mf_reputation = static_cast<float>(30 + GameRand() % 40);
    mf_secondRating = static_cast<float>(50 + GameRand() % 30);
}

// Ends the job on the coach's side and the club's side but posts no news; callers such as
// ResignClubJob and UpdateJobSecurity announce the reason themselves.
void CStaff::LeaveClubJob()
{
    // Kept in a local because the record may be a user's own copy, and then UserCoachLeavesPost
    // sets its mi_teamId to 0 before the tenure record and the club's release below need the id.
    const int32_t club = mi_teamId;
    if (mb_humanControlled)
        UserCoachLeavesPost(mi_id, LINK_CLUB, club);
    int32_t* counters = mi_careerCounters;
    // Must come before the current tenure is set to 0 at the end, or a record spell would be lost.
    if (counters[STAFFCOUNT_CURRENT_TENURE] > counters[STAFFCOUNT_LONGEST_TENURE]) {
        counters[STAFFCOUNT_LONGEST_TENURE] = counters[STAFFCOUNT_CURRENT_TENURE];
        counters[STAFFCOUNT_LONGEST_TENURE_CLUB] = club;
    }
    EndLastJob(*this);
    if (club > 0) {
        if (CTeam* team = FindTeam(club))
            team->ReleaseCoach();
        else
            AddCareerProblem("Coach %d left club %d, which is not in the world", mi_id, club);
    }
    mi_teamId = 0;
    mi_clubJob = 0;
    counters[STAFFCOUNT_CURRENT_TENURE] = 0;
}

// Follows the same course as LeaveClubJob, again with the id saved first, but leaves the tenure
// counters alone because they count club days only.
void CStaff::LeaveNationalJob()
{
    const int32_t nation = mi_countryId;
    if (mb_humanControlled)
        UserCoachLeavesPost(mi_id, LINK_NATION, nation);
    EndLastJob(*this);
    if (nation > 0) {
        if (CCountry* side = FindCountry(nation))
            side->ReleaseCoach();
        else
            AddCareerProblem("Coach %d left national side %d, which is not in the world", mi_id, nation);
    }
    mi_countryId = 0;
    mi_nationalJob = 0;
}

void CStaff::ResignClubJob()
{
    // The job is ended on the g_Staff record found by id, so the call also works from a user's own
    // copy of the coach. For a human coach, LeaveClubJob then clears the users' copies too.
    CStaff* record = FindStaff(mi_id);
    if (!record) {
        AddCareerProblem("Coach %d resigned his club job but is not in the world", mi_id);
        return;
    }
    // Read before LeaveClubJob sets it to 0, since the news still has to name the club.
    const int32_t club = record->mi_teamId;
    if (club <= 0)
        return;
    const CTeam* team = FindTeam(club);
    // On a day the club plays, the resignation is dropped without a message and the coach stays. A
    // club that cannot be found does not hold him back.
    if (team && team->mb_playsToday)
        return;
    record->LeaveClubJob();
    PostCoachNews(NEWS_COACH_RESIGNED, {{LINK_CLUB, club}, {LINK_STAFF, mi_id}});
}

void CStaff::ResignNationalJob()
{
    CStaff* record = FindStaff(mi_id);
    if (!record) {
        AddCareerProblem("Coach %d resigned his national job but is not in the world", mi_id);
        return;
    }
    const int32_t nation = record->mi_countryId;
    if (nation <= 0)
        return;
    const CCountry* side = FindCountry(nation);
    // The same match-day rule as for clubs: the coach stays, and no news is posted.
    if (side && side->mb_playsToday)
        return;
    record->LeaveNationalJob();
    PostCoachNews(NEWS_COACH_NATIONAL_RESIGNED, {{LINK_NATION, nation}, {LINK_STAFF, mi_id}});
}

const char* CStaffJob::GetTeamName() const
{
    if (mi_teamId <= 0)
        return "-";
    // The job history keeps club and country ids in one field, as AnnounceAppointment stores
    // whichever post it is given. Ids from 1000 up are looked up as clubs, lower ones as
    // countries.
    if (mi_teamId >= 1000) {
        const CTeam* team = FindTeam(mi_teamId);
        return team ? team->ms_name : "-";
    }
    const CCountry* side = FindCountry(mi_teamId);
    return side ? side->ms_name : "-";
}

const char* CStaffTrophy::GetCompetitionName() const
{
    const CCompetition* competition = FindCompetition(mi_competitionId);
    return competition ? competition->ms_name : "-";
}

// ------------------------------------------------------------ the club's side

void CTeam::ReleaseCoach()
{
    mb_humanManaged = 1;
    // The offers stay in the table with their state and wage; only the mark that ties them to a
    // human coach is removed.
    SetClubTransferOffersActive(mi_id, false);
    if (CGround* ground = FindGround(mi_homeGroundId))
        ground->RestoreTailoredPitch();
    // A club released twice in one step (the coach's record and the user's
    // own copy of it both leave) has no second coach to note.
    if (mi_coachId > 0)
        NoteFormerCoach(mi_coachId);
    mi_coachId = 0;
    mf_jobSecurity = 0.0f;
    mb_humanManaged = 0;
}

// Fills the club's side only. The coach's own mi_teamId and mi_clubJob are left to the caller,
// which sets them after this returns, as FillClubPost does.
void CTeam::AppointCoach(int32_t staffId)
{
    int32_t previous = 0;
    CStaff* coach = BeginAppointment(*this, staffId, "Club", &CStaff::LeaveClubJob, previous);
    if (!coach)
        return;
    const int32_t clubId = mi_id;
    // Written only once BeginAppointment has let the old coach go, because that release sets
    // mi_coachId and mb_humanManaged to 0.
    mi_coachId = staffId;
    if (coach->mb_humanControlled) {
        mb_humanManaged = 1;
        SetClubTransferOffersActive(clubId, true);
    } else {
        mb_humanManaged = 0;
    }
    if (coach->mi_countryId > 0) {
        coach->ResignNationalJob();
        for (int index : UserCoachesOfStaff(staffId))
            g_UserCoaches[static_cast<size_t>(index)].m_coach.LeaveNationalJob();
    }
    AnnounceAppointment(*coach, LINK_CLUB, clubId, previous, NEWS_COACH_APPOINTED, NEWS_COACH_REPLACED);
    mf_jobSecurity = 100.0f;
    // The calendar's side is the user's: a computer appointment leaves it.
    if (coach->mb_humanControlled && g_pCalendar)
        g_pCalendar->mi_userTeamId = clubId;
    // Cleared last, so that the applications, the refusals and the former-coach entry just added
    // for the predecessor all end with the vacancy. Cleared any earlier, the list could carry
    // entries over to the next one.
    mv_coachMarket.clear();
}

namespace {
// By human-managed, then weaker than the opponent; win, loss, tie or draw.
const SecurityFactors CLUB_SECURITY_FACTORS = {
    {{1.015f, 0.9775f, 1.015f}, {1.02625f, 0.9925f, 1.01875f}},
    {{1.01875f, 0.985f, 1.0225f}, {1.03f, 0.99925f, 1.02625f}},
};
} // namespace

// Multiplies the security by the factor for the result and sacks the coach when it falls below
// SACKING_SECURITY. Being the weaker side softens a loss and makes a win or a draw worth more for
// a computer club; for a human-managed one the table works the same way.
void CTeam::UpdateJobSecurity(int resultKind, float opponentRating)
{
    const float own = AverageElevenRating(mi_eleven, 10);
    if (resultKind >= 1 && resultKind <= 4)
        mf_jobSecurity *= SecurityFactor(CLUB_SECURITY_FACTORS, mb_humanManaged != 0, own < opponentRating, resultKind);
    if (mf_jobSecurity > 100.0f)
        mf_jobSecurity = 100.0f;
    if (mf_jobSecurity < SACKING_SECURITY && mi_coachId > 0) {
        // Both values are saved first, because letting the coach go resets mi_coachId and
        // mb_humanManaged, while the steps and the news below still need them.
        const int32_t sacked = mi_coachId;
        const bool wasHuman = mb_humanManaged != 0;
        // While this flag is set, RunCoachMarket passes over the club and ResignClubJob refuses to
        // let its coach go.
        mb_playsToday = 0;
        if (CStaff* coach = FindStaff(sacked))
            coach->LeaveClubJob();
        else
            AddCareerProblem("Club %d sacked coach %d, who is not in the world", mi_id, sacked);
        if (wasHuman) {
            // The record's LeaveClubJob has normally cleared the users' copies already. This
            // catches a copy that still names the club, as when the sacked coach was not found in
            // g_Staff.
            for (CUserCoach& user : g_UserCoaches) {
                if (user.m_coach.mi_teamId == mi_id)
                    user.m_coach.LeaveClubJob();
            }
            ShowSquadControlNoTeam();
        }
        // Needed when the coach was not found, since nothing has emptied the post then. After an
        // ordinary departure mi_coachId is already 0, and no second former-coach entry is added.
        ReleaseCoach();
        PostCoachNews(NEWS_COACH_SACKED, {{LINK_STAFF, sacked}, {LINK_CLUB, mi_id}});
        mf_jobSecurity = 0.0f;
    }
    mf_jobSecurity = std::clamp(mf_jobSecurity, 0.0f, 100.0f);
}

// The entry makes the applicant a candidate even if he has a national job or would fail the
// strength test, unless the list also holds a refusal or a former spell of his. Only an
// application by a user's coach is posted as news.
void CTeam::ReceiveJobApplication(int32_t staffId)
{
    mv_coachMarket.push_back({COACHLIST_APPLIED, staffId});
    const std::vector<int> applicants = UserCoachesOfStaff(staffId);
    if (!applicants.empty())
        PostCoachNews(NEWS_COACH_APPLICATION, {{LINK_CLUB, mi_id}, {LINK_STAFF, staffId}}, applicants);
}

// Shuts the coach out of this club's market until an appointment clears the list.
void CTeam::NoteDeclinedOffer(int32_t staffId) { mv_coachMarket.push_back({COACHLIST_DECLINED, staffId}); }

void CTeam::NoteFormerCoach(int32_t staffId) { mv_coachMarket.push_back({COACHLIST_FORMER, staffId}); }

// Exactly 0 is what ReleaseCoach leaves behind, hence Vacant. Values above 0 up to and including
// 75 have no wording and give a dash; 80, 85 and 90 each belong to the band above them.
const char* JobSecurityText(float security)
{
    if (security == 0.0f)
        return "Vacant";
    if (security > 75.0f && security < 80.0f)
        return "Very insecure";
    if (security >= 80.0f && security < 85.0f)
        return "Insecure";
    if (security >= 85.0f && security < 90.0f)
        return "Secure";
    if (security >= 90.0f)
        return "Very secure";
    return "-";
}

const char* CTeam::GetJobSecurityText() const { return JobSecurityText(mf_jobSecurity); }

// ---------------------------------------------------------------- the market

float CoachOrderScore(const CStaff& coach)
{
    // Ratings of 50 and 60 give 300000. A free coach with no tenure is halved to 150000, while one
    // five days into a club job gets -150000 and so ranks behind every positive score.
    float score = coach.mf_reputation * 100.0f * coach.mf_secondRating;
    const int32_t tenure = coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE];
    // Tenure counts club days: only a coach in a club job can be new in it.
    if (coach.mi_teamId > 0 && tenure <= 10)
        score *= -1.0f;
    if (tenure < 100)
        score *= 0.5f;
    // A value that is not a number would break the ordering the sort depends on, so it is placed
    // last.
    if (std::isnan(score))
        return -std::numeric_limits<float>::infinity();
    return score;
}

std::vector<int> ClubCoachCandidates(const CTeam& club)
{
    std::vector<int> candidates;
    for (size_t i = 0; i < g_Staff.size(); ++i) {
        const CStaff& coach = g_Staff[i];
        const CoachListVerdict verdict = ReadCoachList(club.mv_coachMarket, coach.mi_id);
        if (verdict == COACHLIST_EXCLUDES)
            continue;
        // An application is enough by itself. Without one, the coach must have no national job and
        // pass the strength test; human coaches are judged alike.
        if (verdict == COACHLIST_ADMITS || (coach.mi_countryId <= 0 && PassesStrengthTest(club, coach)))
            candidates.push_back(static_cast<int>(i));
    }
    SortByCoachOrder(candidates);
    return candidates;
}

// Narrower than ClubCoachCandidates: coaches in work and human ones are left out even when the
// market could choose them, so 0 here does not mean that the club has no candidates.
int CountFreeCoachesFor(const CTeam& club)
{
    return static_cast<int>(std::count_if(g_Staff.begin(), g_Staff.end(), [&club](const CStaff& coach) {
        return !coach.mb_humanControlled && coach.mi_teamId <= 0 && coach.mi_countryId <= 0 &&
               ReadCoachList(club.mv_coachMarket, coach.mi_id) != COACHLIST_EXCLUDES;
    }));
}

std::vector<int> NationalCoachCandidates(const CCountry& side, bool excludeHuman)
{
    std::vector<int> candidates;
    for (size_t i = 0; i < g_Staff.size(); ++i) {
        const CStaff& coach = g_Staff[i];
        const CoachListVerdict verdict = ReadCoachList(side.mv_applicants, coach.mi_id);
        if (verdict == COACHLIST_EXCLUDES)
            continue;
        // Holding a club job is no bar, and squads are not compared. excludeHuman drops only the
        // humans who have not applied, so an applicant can still head the list; FillNationalPost
        // then leaves a lesser side vacant for that run.
        if (verdict == COACHLIST_ADMITS ||
            (coach.mi_countryId <= 0 && !(excludeHuman && coach.mb_humanControlled)))
            candidates.push_back(static_cast<int>(i));
    }
    SortByCoachOrder(candidates);
    return candidates;
}

// National sides' step: the best candidate is appointed when he is a
// computer coach; a human one is offered the job of a leading side and
// gets nothing from the others.
namespace {
void FillNationalPost(CCountry& side, bool offerToHuman)
{
    const std::vector<int> candidates = NationalCoachCandidates(side, !offerToHuman);
    if (candidates.empty())
        return;
    CStaff& chosen = g_Staff[static_cast<size_t>(candidates.front())];
    if (chosen.mb_humanControlled) {
        if (offerToHuman)
            OfferJob(NEWS_COACH_NATIONAL_JOB_OFFER, LINK_NATION, side.mi_id, chosen.mi_id);
        return;
    }
    if (chosen.mi_countryId > 0) {
        if (CCountry* old = FindCountry(chosen.mi_countryId))
            old->ReleaseCoach();
        chosen.LeaveNationalJob();
    }
    side.AppointCoach(chosen.mi_id);
    chosen.mi_countryId = side.mi_id;
    chosen.mi_nationalJob = 1;
}
} // namespace

// Clubs choose first, then the lesser national sides, then the leading ones. A coach whom a lesser
// side has just taken has a country, so a leading side can pick him only if he applied there.
void CCalendar::RunCoachMarket()
{
    for (CTeam& club : g_Teams) {
        if (!IsFullClub(club.mi_id) || club.mi_coachId > 0 || club.mb_playsToday)
            continue;
        if (GameRand() % 100 < CLUB_POST_CHANCE)
            FillClubPost(club);
    }
    // With fewer countries than LEADING_NATIONAL_SIDES, all of them count as leading: the first
    // loop has nothing to do and the second stays inside the table.
    const size_t leading = std::min<size_t>(LEADING_NATIONAL_SIDES, g_Countries.size());
    for (size_t i = leading; i < g_Countries.size(); ++i) {
        CCountry& side = g_Countries[i];
        if (side.mi_coachId > 0 || side.mb_playsToday)
            continue;
        if (GameRand() % 100 < NATIONAL_POST_CHANCE)
            FillNationalPost(side, false);
    }
    for (size_t i = 0; i < leading; ++i) {
        CCountry& side = g_Countries[i];
        if (side.mi_coachId > 0 || side.mb_playsToday)
            continue;
        if (GameRand() % 100 < LEADING_NATIONAL_POST_CHANCE)
            FillNationalPost(side, true);
    }
}

// ----------------------------------------------------------------- retirement

void RetireOldCoaches()
{
    for (CStaff& coach : g_Staff) {
        if (coach.mb_humanControlled)
            continue;
        const int age = coach.GetAge();
        // Percent: none below 60, 60 from 60 to 64, and 80 from 65 on.
        const int chance = age >= 65 ? 80 : age >= 60 ? 60 : 0;
        // A number is drawn for each computer coach, even at a chance of 0, so the amount of
        // random numbers used by this test does not depend on the coaches' ages.
        if (GameRand() % 100 >= chance)
            continue;
        // Both posts are left before Regenerate, which clears the job history but not the posts.
        // The club and the national side become vacant, and the market can fill them.
        if (coach.mi_teamId > 0)
            coach.LeaveClubJob();
        if (coach.mi_countryId > 0)
            coach.LeaveNationalJob();
        coach.Regenerate();
    }
}
