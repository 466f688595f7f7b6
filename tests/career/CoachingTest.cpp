// A coach's own record, the club's appointments and sackings, the coach
// market and retirement.
#include "CoachingFixture.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace coachingtest {

namespace {

using CoachingTest = CoachingWorldTest;

constexpr float STRONGER = 50.0f; // an opponent rating above an empty eleven's 0
// The fixture fills a club's eleven with -1 slots, so its own rating is 0 and an opponent of 0 is
// not stronger. This value selects the other half of the factor table.
constexpr float EQUAL = 0.0f;

// ------------------------------------------------------------ job security

TEST_F(CoachingTest, ClubSecurityMovesByTheTwelveFactors)
{
    // Result codes follow CStaff::RecordResult: 1 is a win, 2 a loss, and 3 and 4 are the draw and
    // the tie.
    struct Case {
        bool human;
        float opponent;
        int result;
        float factor;
    };
    // Draw and tie share a factor, so sixteen of these rows cover twelve cases: two kinds of
    // manager, two kinds of opponent, three outcomes. The last two rows use codes outside 1 to 4,
    // which must leave the value alone.
    const Case cases[] = {
        {false, STRONGER, 1, 1.02625f}, {false, STRONGER, 2, 0.9925f}, {false, STRONGER, 3, 1.01875f},
        {false, STRONGER, 4, 1.01875f}, {true, STRONGER, 1, 1.03f},    {true, STRONGER, 2, 0.99925f},
        {true, STRONGER, 3, 1.02625f},  {true, STRONGER, 4, 1.02625f}, {false, EQUAL, 1, 1.015f},
        {false, EQUAL, 2, 0.9775f},     {false, EQUAL, 3, 1.015f},     {false, EQUAL, 4, 1.015f},
        {true, EQUAL, 1, 1.01875f},     {true, EQUAL, 2, 0.985f},      {true, EQUAL, 3, 1.0225f},
        {true, EQUAL, 4, 1.0225f},      {true, EQUAL, 7, 1.0f},        {false, STRONGER, 0, 1.0f},
    };
    CTeam& club = AddClub(1001);
    for (const Case& c : cases) {
        club.mb_humanManaged = c.human ? 1 : 0;
        // Starting at 80 keeps each row clear of both limits: the lowest product is 80 x 0.9775 =
        // 78.2, above the sacking range, and the highest is 80 x 1.03 = 82.4, below the cap.
        club.mf_jobSecurity = 80.0f;
        club.UpdateJobSecurity(c.result, c.opponent);
        EXPECT_FLOAT_EQ(club.mf_jobSecurity, 80.0f * c.factor)
            << "human " << c.human << ", opponent " << c.opponent << ", result " << c.result;
    }
    // Above 100 is held at 100.
    club.mb_humanManaged = 1;
    // 99 x 1.03 would be 101.97, so the cap has to act.
    club.mf_jobSecurity = 99.0f;
    club.UpdateJobSecurity(1, STRONGER);
    EXPECT_EQ(club.mf_jobSecurity, 100.0f);
}

TEST_F(CoachingTest, HumanWinAgainstStrongerSideRaisesEightyToEightyTwoPointFour)
{
    // The coach must exist before the club: AddClub looks him up by id to write the job into his
    // record, and skips that step if it finds nobody.
    AddHumanCoach(7);
    CTeam& club = AddClub(1001, 7);
    club.mb_humanManaged = 1;
    club.mf_jobSecurity = 80.0f;
    club.UpdateJobSecurity(1, STRONGER);
    EXPECT_NEAR(club.mf_jobSecurity, 82.4f, 1e-4f);
    EXPECT_EQ(club.mi_coachId, 7);
}

TEST_F(CoachingTest, HumanLossAgainstWeakerSideDropsBelowSeventyFiveAndSacksHim)
{
    // Without a coach the value shows: 76 x 0.985.
    CTeam& empty = AddClub(1002);
    // Marked as human managed although nobody holds the post, so that the human loss factor
    // applies and no sacking resets the result to 0.
    empty.mb_humanManaged = 1;
    empty.mf_jobSecurity = 76.0f;
    empty.UpdateJobSecurity(2, EQUAL);
    EXPECT_NEAR(empty.mf_jobSecurity, 74.86f, 1e-4f);
    EXPECT_TRUE(CareerProblems().empty());

    AddHumanCoach(7);
    CTeam& club = AddClub(1001, 7);
    // AddHumanCoach copied the record before AddClub gave him the club. Without this refresh the
    // user's copy would hold no club to begin with, and the later check that its club is 0 would
    // prove nothing.
    g_UserCoaches[0].m_coach = *FindStaff(7);
    club.mb_humanManaged = 1;
    // Unlike a resignation, a sacking does not wait for a day without a match. It goes through
    // with this flag set, and clears it.
    club.mb_playsToday = 1;
    club.mf_jobSecurity = 76.0f;
    m_calendar.mi_userTeamId = 1001;
    // 76 x 0.985 = 74.86 falls below 75. The same call therefore vacates the post and sets the
    // security to 0, so the product itself can't be read back here.
    club.UpdateJobSecurity(2, EQUAL);

    EXPECT_EQ(club.mi_coachId, 0);
    EXPECT_EQ(club.mf_jobSecurity, 0.0f);
    EXPECT_EQ(club.mb_playsToday, 0);
    EXPECT_EQ(club.mb_humanManaged, 0);
    EXPECT_EQ(FindStaff(7)->mi_teamId, 0);
    EXPECT_EQ(FindStaff(7)->mi_clubJob, 0);
    EXPECT_EQ(g_UserCoaches[0].m_coach.mi_teamId, 0);
    EXPECT_EQ(m_calendar.mi_userTeamId, 0);
    // The hook counts its calls: losing the side the user controls must tell the shell exactly
    // once.
    EXPECT_EQ(m_noTeamCalls, 1);
    EXPECT_TRUE(std::count(club.mv_coachMarket.begin(), club.mv_coachMarket.end(),
                           CCoachListEntry{COACHLIST_FORMER, 7}) >= 1);
    // One event only: the sacking must not add a resignation or any other news on top.
    ASSERT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_SACKED});
    const CNewsEvent& news = g_UserCoaches[0].mv_pendingNews[0];
    EXPECT_TRUE(IsTomorrow(news));
    EXPECT_EQ(news.mv_bindings, Bindings({{LINK_STAFF, 7}, {LINK_CLUB, 1001}}));
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CoachingTest, ComputerClubSackingLeavesTheSquadControlAlone)
{
    // News is read from the user coaches' pending lists, so a computer club's sacking shows up
    // only if some user coach exists. This one has no club and is otherwise a bystander.
    AddObserver();
    AddCoach(8);
    CTeam& club = AddClub(1001, 8);
    club.mf_jobSecurity = 76.0f;
    // The product is 74.29, below 75, while the human factor would give 74.86. Both lead to the
    // sack; what differs is what follows for the user's side.
    club.UpdateJobSecurity(2, EQUAL); // 76 x 0.9775
    EXPECT_EQ(club.mi_coachId, 0);
    EXPECT_EQ(m_noTeamCalls, 0);
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_SACKED});
    // The coach's record: job ended today, tenure kept as his longest.
    const CStaff& coach = *FindStaff(8);
    // The entry checked here is the one AddClub appended to the history.
    EXPECT_EQ(coach.mv_jobHistory.back().m_end, m_calendar.m_date);
}

// ------------------------------------------------------------------- texts

TEST_F(CoachingTest, SecurityAndRatingTextsByBand)
{
    // The values sit on both sides of each band's edge. 80, 85 and 90 belong to the band they
    // open, but 75 itself still reads "-", as do 50 and negative values. Exactly 0 is the only
    // value here that reads "Vacant".
    const std::pair<float, const char*> security[] = {
        {0.0f, "Vacant"},        {75.0f, "-"},        {75.5f, "Very insecure"}, {79.99f, "Very insecure"},
        {80.0f, "Insecure"},     {84.9f, "Insecure"}, {85.0f, "Secure"},        {89.9f, "Secure"},
        {90.0f, "Very secure"},  {100.0f, "Very secure"}, {50.0f, "-"},         {-1.0f, "-"},
    };
    CTeam& club = AddClub(1001);
    CCountry& side = AddNation(5);
    // Clubs and national sides go through the same table, so a change to the bands of one has to
    // be made for the other too.
    for (const auto& [value, text] : security) {
        club.mf_jobSecurity = value;
        side.mf_jobSecurity = value;
        EXPECT_STREQ(club.GetJobSecurityText(), text) << value;
        EXPECT_STREQ(side.GetJobSecurityText(), text) << value;
    }
    // A lower bound belongs to its band: 88.0 is "World Class" and 87.9 is "Great". There is no
    // dash here; values beyond either end, such as 101 and -5, take the outermost text.
    const std::pair<float, const char*> ratings[] = {
        {101.0f, "World Class"}, {88.0f, "World Class"}, {87.9f, "Great"},  {75.0f, "Great"},
        {74.9f, "Good"},         {60.0f, "Good"},        {59.9f, "Mediocre"}, {40.0f, "Mediocre"},
        {39.9f, "Poor"},         {20.0f, "Poor"},        {19.9f, "Bad"},    {-5.0f, "Bad"},
    };
    CStaff& coach = AddCoach(1);
    for (const auto& [value, text] : ratings) {
        coach.mf_reputation = value;
        coach.mf_secondRating = value;
        EXPECT_STREQ(coach.GetReputationText(), text) << value;
        EXPECT_STREQ(coach.GetRatingText(), text) << value;
    }
}

TEST_F(CoachingTest, JobAndTrophyNames)
{
    CTeam& club = AddClub(1001);
    std::snprintf(club.ms_name, sizeof club.ms_name, "Harbour Gulls");
    CCountry& side = AddNation(5);
    std::snprintf(side.ms_name, sizeof side.ms_name, "Norland");
    CStaffJob job;
    // One id field names both clubs and national sides. Zero, a negative id, and ids with no club
    // (1999) or side (6) behind them all give "-", not a null pointer or an empty text.
    const std::pair<int32_t, const char*> names[] = {
        {1001, "Harbour Gulls"}, {5, "Norland"}, {0, "-"}, {-3, "-"}, {1999, "-"}, {6, "-"},
    };
    for (const auto& [id, name] : names) {
        job.mi_teamId = id;
        EXPECT_STREQ(job.GetTeamName(), name) << id;
    }
    CStaffTrophy trophy;
    // This test adds no competition, so the lookup finds nothing and the text falls back to the
    // dash.
    trophy.mi_competitionId = 77;
    EXPECT_STREQ(trophy.GetCompetitionName(), "-");
}

// ------------------------------------------------------- the coach's record

TEST_F(CoachingTest, TenureResultsAndAge)
{
    // Different starting values keep the two ratings apart, since a win moves them by different
    // factors.
    CStaff& coach = AddCoach(1, 50.0f, 60.0f);
    coach.CountTenureDay(); // no club: nothing counts
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE], 0);
    coach.mi_teamId = 1001;
    // The record stands at 2 days with another club. The third counted day passes it, so both the
    // length and the club it belongs to must change, to 3 and 1001.
    coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE] = 2;
    coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE_CLUB] = 1500;
    for (int day = 0; day < 3; ++day)
        coach.CountTenureDay();
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE], 3);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE], 3);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE_CLUB], 1001);

    // A win takes reputation from 50 to 50.5 and the second rating from 60 to 60.3.
    coach.RecordResult(1);
    EXPECT_FLOAT_EQ(coach.mf_reputation, 50.0f * 1.01f);
    EXPECT_FLOAT_EQ(coach.mf_secondRating, 60.0f * 1.005f);
    coach.RecordResult(2);
    coach.RecordResult(3);
    coach.RecordResult(4);
    // A code outside 1 to 4 still counts as a match but as no outcome, which is why the totals
    // below are 5 matches and one each of the rest.
    coach.RecordResult(9);
    // Only the win and the loss move reputation: 50 x 1.01 x 0.99 = 49.995. The draw, the tie and
    // the unknown code leave it there.
    EXPECT_FLOAT_EQ(coach.mf_reputation, 50.0f * 1.01f * 0.99f);
    const int32_t* n = coach.mi_careerCounters;
    EXPECT_EQ((std::vector<int32_t>{n[STAFFCOUNT_MATCHES], n[STAFFCOUNT_WINS], n[STAFFCOUNT_LOSSES],
                                    n[STAFFCOUNT_DRAWS], n[STAFFCOUNT_TIES]}),
              (std::vector<int32_t>{5, 1, 1, 1, 1}));

    // 10 May 2007: 65 on his birthday, 64 the day before it.
    coach.mi_birthDay = 10;
    coach.mi_birthMonth = 5;
    coach.mi_birthYear = 1942;
    EXPECT_EQ(coach.GetAge(), 65);
    coach.mi_birthDay = 11;
    EXPECT_EQ(coach.GetAge(), 64);
    // 11 April has passed on 10 May although 11 is greater than 10, so the month must be compared
    // before the day.
    coach.mi_birthMonth = 4;
    EXPECT_EQ(coach.GetAge(), 65);
}

// ---------------------------------------------------------------- the order

TEST_F(CoachingTest, CoachOrderPutsNewAndUnsettledCoachesBack)
{
    struct Case {
        int32_t club;
        int32_t tenure;
        float factor;
    };
    // With a club, the factor steps up after day 10 and again at day 100. Without one, a tenure of
    // 0 gives 0.5, not -0.5: the negative factor is for coaches new in a job, not for those with
    // none.
    const Case cases[] = {
        {1001, 5, -0.5f}, {1001, 10, -0.5f}, {1001, 11, 0.5f}, {1001, 99, 0.5f}, {1001, 100, 1.0f},
        {1001, 150, 1.0f}, {0, 0, 0.5f},     {0, 150, 1.0f},
    };
    CStaff& coach = AddCoach(1, 80.0f, 60.0f);
    for (const Case& c : cases) {
        coach.mi_teamId = c.club;
        coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = c.tenure;
        // The base is 80 x 100 x 60 = 480000, so the scores here are -240000, 240000 and 480000.
        EXPECT_FLOAT_EQ(CoachOrderScore(coach), 80.0f * 100.0f * 60.0f * c.factor)
            << "club " << c.club << ", tenure " << c.tenure;
    }
}

TEST_F(CoachingTest, MarketCandidatesInCoachOrder)
{
    // The best raw score is five days into his job and goes last; the
    // unemployed coach is halved; the settled coach keeps his score.
    AddCoach(1, 90.0f, 90.0f); // employed 5 days
    AddCoach(2, 60.0f, 50.0f); // unemployed: 150000
    AddCoach(3, 40.0f, 50.0f); // employed 150 days: 200000
    AddCoach(4, 60.0f, 50.0f); // unemployed, same score as 2: keeps his place after 2
    AddClub(1101, 1);
    AddClub(1102, 3);
    // Set after AddClub has given him the job. His score becomes 90 x 100 x 90 x -0.5 = -405000,
    // which puts the highest raw score behind both unemployed coaches.
    FindStaff(1)->mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = 5;
    FindStaff(3)->mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = 150;
    // None of the clubs here is given a squad, so none is stronger than another and the employed
    // coaches stay on the list.
    const CTeam& hiring = AddClub(1001);
    std::vector<int32_t> order;
    // Candidates come back as positions in g_Staff, not as coach ids, and have to be translated
    // before they are compared.
    for (int index : ClubCoachCandidates(hiring))
        order.push_back(g_Staff[static_cast<size_t>(index)].mi_id);
    // Coaches 2 and 4 both score 150000 and must keep their order in g_Staff, so the sort has to
    // be stable.
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 4, 1}));
}

// ------------------------------------------------------------------- lists

TEST_F(CoachingTest, CoachListsExcludeForGoodAndApplicationsAdmit)
{
    // Five equal skills give skill sums of 50 for the weak player and 100 for the strong one.
    const int weak = AddPlayer(10);
    const int strong = AddPlayer(20);
    AddCoach(1); // unemployed
    AddCoach(2); // coaches a stronger club
    AddCoach(3); // coaches a weaker club
    AddCoach(4); // coaches a club as strong as the hiring one
    AddCoach(5); // national coach
    CTeam& hiring = AddClub(1001);
    hiring.mi_squad[0] = weak;
    hiring.mi_squad[1] = strong;
    // One strong player counts as stronger than the hiring club's weak and strong pair. Squad
    // totals would say the opposite, 100 against 150; the mean per player, 100 against 75, fits.
    AddClub(1102, 2).mi_squad[0] = strong;
    AddClub(1103, 3).mi_squad[0] = weak;
    // The same two players in swapped slots: equal strength must not depend on their order, and a
    // coach from an equally strong club is still available.
    CTeam& same = AddClub(1104, 4);
    same.mi_squad[0] = strong;
    same.mi_squad[1] = weak;
    AddNation(9, 5);

    // The lambda holds the hiring club by reference, so each call sees the market list set just
    // before it. Ids are sorted because this test is about who is on the list, not in what order.
    auto candidates = [&] {
        std::vector<int32_t> ids;
        for (int index : ClubCoachCandidates(hiring))
            ids.push_back(g_Staff[static_cast<size_t>(index)].mi_id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // With an empty list, coach 2 is out because his club is stronger and coach 5 because he has a
    // national side.
    EXPECT_EQ(candidates(), (std::vector<int32_t>{1, 3, 4}));

    struct Case {
        std::vector<CCoachListEntry> list;
        std::vector<int32_t> expected;
    };
    // The first three rows also show that position in the list doesn't matter: an exclusion beats
    // an application whether it comes before or after it.
    const Case cases[] = {
        // A former job or a declined offer excludes whatever follows.
        {{{COACHLIST_FORMER, 1}, {COACHLIST_APPLIED, 1}}, {3, 4}},
        {{{COACHLIST_DECLINED, 3}, {COACHLIST_APPLIED, 3}}, {1, 4}},
        {{{COACHLIST_APPLIED, 4}, {COACHLIST_FORMER, 4}}, {1, 3}},
        // An application overrides the strength test and the national job.
        {{{COACHLIST_APPLIED, 2}}, {1, 2, 3, 4}},
        {{{COACHLIST_APPLIED, 5}}, {1, 3, 4, 5}},
        // Pairs of other coaches change nothing.
        {{{COACHLIST_FORMER, 99}, {COACHLIST_APPLIED, 98}}, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        hiring.mv_coachMarket = c.list;
        EXPECT_EQ(candidates(), c.expected);
    }
}

// ------------------------------------------------------------ human coaches

TEST_F(CoachingTest, HumanCoachTakesTheNextFreeStaffId)
{
    struct Case {
        std::vector<int32_t> ids;
        int32_t expected;
    };
    // The id tried first is the number of staff plus one. For {2, 3} that is 3, which is taken, so
    // the result is the highest id plus one, 4. For {9, 3} it is also 3, giving 10.
    const Case cases[] = {
        {{}, 1},
        {{1, 2, 3}, 4},
        {{1, 2, 7}, 4}, // a gap further up leaves count + 1 free
        {{2, 3}, 4},    // count + 1 taken: past the highest id
        {{9, 3}, 10},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty staff table. Clearing a vector keeps its capacity, so the
        // fixture's reservation still holds.
        g_Staff.clear();
        for (int32_t id : c.ids)
            AddCoach(id);
        EXPECT_EQ(MakeHumanCoach(0, nullptr, nullptr).mi_id, c.expected) << "staff of " << c.ids.size();
    }
}

TEST_F(CoachingTest, HumanCoachRecordWithTypedOrDefaultNames)
{
    AddCoach(1);
    // Two user coaches already present make the default surname's number 3.
    g_UserCoaches.resize(2);
    const CStaff named = MakeHumanCoach(1001, "Ann", "Bell");
    EXPECT_STREQ(named.ms_firstName, "Ann");
    EXPECT_STREQ(named.ms_surname, "Bell");
    EXPECT_EQ(named.mi_id, 2);
    EXPECT_EQ(named.mi_birthDay, 1);
    EXPECT_EQ(named.mi_birthMonth, 1);
    EXPECT_EQ(named.mi_birthYear, 1960);
    EXPECT_EQ(named.mf_reputation, 50.0f);
    EXPECT_EQ(named.mf_secondRating, 50.0f);
    // The club id is taken over into the record as given; this test adds no club 1001.
    EXPECT_EQ(named.mi_teamId, 1001);
    EXPECT_EQ(named.mi_clubJob, 1);
    EXPECT_EQ(named.mb_humanControlled, 1);

    // Missing or empty names: "Mr" and "Player <n>", n the human coaches
    // so far + 1; club 0 leaves him unemployed without the club-job marker.
    for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
        // Both passes expect "Player 3", so building a record must not itself add a user coach.
        // The null pointer and the empty string have to give the same result.
        const CStaff plain = MakeHumanCoach(0, empty, empty);
        EXPECT_STREQ(plain.ms_firstName, "Mr");
        EXPECT_STREQ(plain.ms_surname, "Player 3");
        EXPECT_EQ(plain.mi_teamId, 0);
        EXPECT_EQ(plain.mi_clubJob, 0);
        EXPECT_EQ(plain.mb_humanControlled, 1);
    }

    // A name longer than its field is cut to it, still terminated.
    const std::string longName(200, 'x');
    const CStaff cut = MakeHumanCoach(1001, longName.c_str(), longName.c_str());
    // The last byte of the field is kept for the terminator, so sizeof minus one characters of the
    // 200 survive.
    EXPECT_EQ(std::string(cut.ms_firstName), longName.substr(0, sizeof cut.ms_firstName - 1));
    EXPECT_EQ(std::string(cut.ms_surname), longName.substr(0, sizeof cut.ms_surname - 1));
}

// ------------------------------------------------------------ appointments

TEST_F(CoachingTest, AppointmentsPostNewsAndBindThePreviousCoach)
{
    AddObserver();
    AddCoach(1);
    AddCoach(2);
    CTeam& club = AddClub(1001);
    // An old application is put on the list so that the appointment has something to clear.
    club.mv_coachMarket = {{COACHLIST_APPLIED, 2}};
    // A club other than the one appointing, so that an unwanted change of the user's side would
    // show.
    m_calendar.mi_userTeamId = 1500;

    club.AppointCoach(1);
    FindStaff(1)->mi_teamId = 1001; // as the market sets it
    EXPECT_EQ(club.mi_coachId, 1);
    EXPECT_EQ(club.mf_jobSecurity, 100.0f);
    EXPECT_EQ(club.mb_humanManaged, 0);
    EXPECT_TRUE(club.mv_coachMarket.empty());
    EXPECT_EQ(m_calendar.mi_userTeamId, 1500); // a computer appointment leaves the user's side
    // The appointment itself opens the history entry, with the club and today's date. Leaving
    // later closes that same entry.
    ASSERT_EQ(FindStaff(1)->mv_jobHistory.size(), 1u);
    EXPECT_EQ(FindStaff(1)->mv_jobHistory[0].mi_teamId, 1001);
    EXPECT_EQ(FindStaff(1)->mv_jobHistory[0].m_start, m_calendar.m_date);

    // Appointing over a sitting coach first ends his job: his club goes to 0 and his history entry
    // gets today's end date.
    club.AppointCoach(2);
    EXPECT_EQ(club.mi_coachId, 2);
    EXPECT_EQ(FindStaff(1)->mi_teamId, 0);
    EXPECT_EQ(FindStaff(1)->mv_jobHistory[0].m_end, m_calendar.m_date);
    // The former coach's note went with the list at the appointment.
    EXPECT_TRUE(club.mv_coachMarket.empty());

    const CUserCoach& observer = g_UserCoaches[0];
    // The second appointment gives one replacement event in place of an appointment event, and
    // nothing separate for the departure.
    ASSERT_EQ(NewsTypes(observer), (std::vector<int32_t>{NEWS_COACH_APPOINTED, NEWS_COACH_REPLACED}));
    EXPECT_EQ(observer.mv_pendingNews[0].mv_bindings, Bindings({{LINK_CLUB, 1001}, {LINK_STAFF, 1}}));
    // Order matters, as both coaches carry the same kind of link: the new coach comes first, the
    // previous one second.
    EXPECT_EQ(observer.mv_pendingNews[1].mv_bindings,
              Bindings({{LINK_CLUB, 1001}, {LINK_STAFF, 2}, {LINK_STAFF, 1}}));
    EXPECT_TRUE(IsTomorrow(observer.mv_pendingNews[1]));
}

TEST_F(CoachingTest, HumanAppointmentSetsTheUsersSideAndEndsHisNationalJob)
{
    AddHumanCoach(7);
    AddNation(5, 7);
    // Refreshes the user's copy, taken before AddNation gave him the side; otherwise its country
    // would not need clearing by the appointment.
    g_UserCoaches[0].m_coach = *FindStaff(7);
    CTeam& club = AddClub(1001);
    club.AppointCoach(7);
    EXPECT_EQ(club.mb_humanManaged, 1);
    EXPECT_EQ(m_calendar.mi_userTeamId, 1001);
    EXPECT_EQ(FindCountry(5)->mi_coachId, 0);
    EXPECT_EQ(FindStaff(7)->mi_countryId, 0);
    EXPECT_EQ(g_UserCoaches[0].m_coach.mi_countryId, 0);
    // The order of events shows the order of steps: he gives up the national side before the club
    // appointment is announced.
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]),
              (std::vector<int32_t>{NEWS_COACH_NATIONAL_RESIGNED, NEWS_COACH_APPOINTED}));
}

TEST_F(CoachingTest, ResignationWaitsForADayWithoutAMatch)
{
    AddObserver();
    AddCoach(1);
    CTeam& club = AddClub(1001, 1);
    club.mb_playsToday = 1;
    // On a match day the call changes nothing and posts no news. The wish is not remembered
    // either: he leaves only when the call is made again on a free day.
    FindStaff(1)->ResignClubJob();
    EXPECT_EQ(club.mi_coachId, 1);
    EXPECT_TRUE(g_UserCoaches[0].mv_pendingNews.empty());
    club.mb_playsToday = 0;
    FindStaff(1)->ResignClubJob();
    EXPECT_EQ(club.mi_coachId, 0);
    EXPECT_EQ(FindStaff(1)->mi_teamId, 0);
    ASSERT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_RESIGNED});
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[0].mv_bindings, Bindings({{LINK_CLUB, 1001}, {LINK_STAFF, 1}}));
    // No job, nothing to resign.
    FindStaff(1)->ResignClubJob();
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews.size(), 1u);
}

TEST_F(CoachingTest, ApplicationsAndNotesGoOnTheList)
{
    AddObserver(900);
    AddHumanCoach(7);
    CTeam& club = AddClub(1001);
    club.ReceiveJobApplication(7);
    club.NoteDeclinedOffer(8);
    club.NoteFormerCoach(9);
    club.ReceiveJobApplication(10); // no user coach of 10: no news
    // Entries are appended in call order, including ids 8, 9 and 10 that have no staff record
    // here. The list takes ids without looking the coach up.
    EXPECT_EQ(club.mv_coachMarket, (std::vector<CCoachListEntry>{{COACHLIST_APPLIED, 7},
                                                                 {COACHLIST_DECLINED, 8},
                                                                 {COACHLIST_FORMER, 9},
                                                                 {COACHLIST_APPLIED, 10}}));
    // An application is private: only the user coach whose own coach applied hears of it, unlike
    // sackings and appointments, which the observer also receives.
    EXPECT_TRUE(g_UserCoaches[0].mv_pendingNews.empty());
    ASSERT_EQ(NewsTypes(g_UserCoaches[1]), std::vector<int32_t>{NEWS_COACH_APPLICATION});
    EXPECT_EQ(g_UserCoaches[1].mv_pendingNews[0].mv_bindings, Bindings({{LINK_CLUB, 1001}, {LINK_STAFF, 7}}));
}

// ----------------------------------------------------------- leaving a club

TEST_F(CoachingTest, HumanCoachLeavingAnswersHisClubsItemsAndDropsItsNews)
{
    AddHumanCoach(7);
    AddClub(1001, 7);
    CUserCoach& user = g_UserCoaches[0];
    user.m_coach = *FindStaff(7);
    CStaff& coach = *FindStaff(7);
    // The current tenure is set past the longest by hand, without CountTenureDay, so leaving must
    // make the comparison itself.
    coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = 40;
    coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE] = 30;
    m_calendar.mi_userTeamId = 1001;

    CNewsEvent mine = MakeNewsEvent(NEWS_TRANSFER_AGREED, TomorrowsDate());
    // The club link stands second here, so the match has to look through the bindings and not only
    // at the first.
    mine.mv_bindings = Bindings({{LINK_PLAYER, 3}, {LINK_CLUB, 1001}});
    CNewsEvent other = MakeNewsEvent(NEWS_TRANSFER_AGREED, TomorrowsDate());
    other.mv_bindings = Bindings({{LINK_CLUB, 1002}});
    // Two matching events stand around one that must stay, which catches a removal loop that skips
    // an element or stops after the first hit.
    user.mv_pendingNews = {mine, other, mine};
    // Reminders of ending contracts: their positive reply marks them handled.
    auto item = [](int32_t id, int32_t club, uint8_t needsReply, uint8_t handled) {
        CNewsItem i;
        i.mi_id = id;
        i.mi_newsType = NEWS_TRANSFER_CONTRACTS_ENDING;
        // Only the club link, the reply flag and the handled flag vary from item to item, as those
        // decide whether leaving answers it.
        i.mv_bindings = {{LINK_CLUB, club}};
        i.mb_needsReply = needsReply;
        i.mb_handled = handled;
        return i;
    };
    user.mv_inbox = {item(1, 1001, 1, 0), item(2, 1001, 1, 1), item(3, 1001, 0, 0), item(4, 1002, 1, 0),
                     item(5, 1001, 1, 0)};

    coach.LeaveClubJob();
    EXPECT_EQ(user.mv_pendingNews, std::vector<CNewsEvent>{other});
    std::vector<int32_t> handled;
    for (const CNewsItem& i : user.mv_inbox) {
        if (i.mb_handled)
            handled.push_back(i.mi_id);
    }
    EXPECT_EQ(handled, (std::vector<int32_t>{1, 2, 5})); // 2 was handled before, 3 needs no reply, 4 is another club's
    EXPECT_EQ(user.m_coach.mi_teamId, 0);
    EXPECT_EQ(user.m_coach.mi_clubJob, 0);
    EXPECT_EQ(m_calendar.mi_userTeamId, 0);
    EXPECT_EQ(m_homeLinkCalls, 1);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE], 40);
    // 40 days beat the old 30, so the record moves to this club before the current tenure returns
    // to 0. Resetting the tenure first would lose it.
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE_CLUB], 1001);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE], 0);
    EXPECT_EQ(coach.mv_jobHistory.back().m_end, m_calendar.m_date);
    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    // Leaving notes him as a former coach exactly once, which bars him from this club's candidates
    // while the entry stays.
    EXPECT_EQ(FindTeam(1001)->mv_coachMarket, (std::vector<CCoachListEntry>{{COACHLIST_FORMER, 7}}));
}

TEST_F(CoachingTest, LeavingWithAnEmptyJobHistoryWritesNoEndDate)
{
    AddCoach(1);
    AddClub(1001, 1);
    AddNation(5, 1);
    CStaff& coach = *FindStaff(1);
    // AddClub and AddNation each appended an entry, so the history has to be emptied after them.
    // Calling back() on an empty vector is undefined, so both departures must do without a last
    // entry while still clearing the posts and his record.
    coach.mv_jobHistory.clear();
    coach.LeaveClubJob();
    coach.LeaveNationalJob();
    EXPECT_TRUE(coach.mv_jobHistory.empty());
    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    EXPECT_EQ(FindCountry(5)->mi_coachId, 0);
    EXPECT_EQ(coach.mi_teamId, 0);
    EXPECT_EQ(coach.mi_countryId, 0);
}

// ------------------------------------------------------------- unknown ids

TEST_F(CoachingTest, UnknownCoachesClubsAndNationsAreSkippedWithAProblemLine)
{
    AddCoach(1, 61.0f, 62.0f);
    // A copy by value, kept to compare with at the end. A lookup that fell back to the first
    // record for an unknown id would show up as a difference.
    const CStaff before = g_Staff[0];
    CTeam& club = AddClub(1001);

    club.AppointCoach(999);
    EXPECT_EQ(club.mi_coachId, 0);
    // The list of problem lines is not emptied between steps, so the expected sizes run from 1 to
    // 6, one line for each unknown id met.
    EXPECT_EQ(CareerProblems().size(), 1u);

    // A club whose coach has no record: the sacking still vacates the post.
    club.mi_coachId = 999;
    club.mf_jobSecurity = 76.0f;
    // 76 x 0.9775 = 74.29 triggers the sacking although coach 999 can't be found. The post must be
    // cleared regardless, or the club would keep an id nobody answers to.
    club.UpdateJobSecurity(2, EQUAL);
    EXPECT_EQ(club.mi_coachId, 0);
    EXPECT_EQ(club.mf_jobSecurity, 0.0f);
    EXPECT_EQ(CareerProblems().size(), 2u);

    // A coach whose club is not in the world leaves it all the same.
    CStaff& coach = g_Staff[0];
    coach.mi_teamId = 4321;
    coach.LeaveClubJob();
    EXPECT_EQ(coach.mi_teamId, 0);
    EXPECT_EQ(CareerProblems().size(), 3u);
    coach.mi_countryId = 432;
    coach.LeaveNationalJob();
    EXPECT_EQ(coach.mi_countryId, 0);
    EXPECT_EQ(CareerProblems().size(), 4u);

    // This record was never added to g_Staff, so each of the two resignations adds a line, taking
    // the count from 4 to 6.
    CStaff stranger;
    stranger.mi_id = 555;
    stranger.ResignClubJob();
    stranger.ResignNationalJob();
    EXPECT_EQ(CareerProblems().size(), 6u);

    // Nothing was written through the first record on the way.
    EXPECT_EQ(g_Staff[0].mf_reputation, before.mf_reputation);
    EXPECT_EQ(g_Staff[0].mv_jobHistory.size(), before.mv_jobHistory.size());
    // Built-in arrays would compare as pointers, so both are copied into vectors to compare the
    // counters themselves.
    EXPECT_EQ(std::vector<int32_t>(std::begin(g_Staff[0].mi_careerCounters), std::end(g_Staff[0].mi_careerCounters)),
              std::vector<int32_t>(std::begin(before.mi_careerCounters), std::end(before.mi_careerCounters)));
}

// ---------------------------------------------------------------- the market

TEST_F(CoachingTest, MarketHiresTheBestComputerCoachFromAWeakerClub)
{
    AddObserver(); // human, unemployed, but with a low score
    // Changes the record in g_Staff, which is where candidates are taken from. The score is 1 x
    // 100 x 50 x 0.5 = 2500, against 45000 for coach 1 and 810000 for coach 2.
    FindStaff(900)->mf_reputation = 1.0f;
    AddCoach(1, 30.0f, 30.0f);
    AddCoach(2, 90.0f, 90.0f);
    AddClub(1101, 2);
    // Past 100 days he keeps his full score; a tenure in the first ten days would turn it negative
    // and hand the post to coach 1.
    FindStaff(2)->mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = 200;
    AddClub(1001);
    // Leaves the generator seeded so that its next draw is below the chance. Nothing may draw
    // between this call and the market, or the vacancy could stay unfilled.
    SeedDrawingBelow(CLUB_POST_CHANCE);
    m_calendar.RunCoachMarket();

    const CTeam& hiring = *FindTeam(1001);
    const CTeam& old = *FindTeam(1101);
    EXPECT_EQ(hiring.mi_coachId, 2);
    EXPECT_EQ(old.mi_coachId, 0);
    EXPECT_EQ(FindStaff(2)->mi_teamId, 1001);
    EXPECT_EQ(FindStaff(2)->mi_clubJob, 1);
    // Hiring him away goes through the normal departure, so his 200 days are saved as the longest
    // tenure before the new job starts.
    EXPECT_EQ(FindStaff(2)->mi_careerCounters[STAFFCOUNT_LONGEST_TENURE], 200);
    EXPECT_EQ(old.mv_coachMarket, (std::vector<CCoachListEntry>{{COACHLIST_FORMER, 2}}));
    // His move is told as the one appointment; the club he leaves posts no news of its own.
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_APPOINTED});
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CoachingTest, MarketOffersAHumanCoachTheJobAtOnce)
{
    // Unemployed, he scores 90 x 100 x 90 x 0.5 = 405000 against 45000 for coach 1, so the market
    // turns to him first.
    AddHumanCoach(7, 90.0f, 90.0f);
    AddCoach(1, 30.0f, 30.0f);
    AddClub(1001);
    SeedDrawingBelow(CLUB_POST_CHANCE);
    m_calendar.RunCoachMarket();

    // For a human coach the market only makes an offer. The post stays vacant and the next best
    // computer coach is not hired in his place.
    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    const CUserCoach& user = g_UserCoaches[0];
    EXPECT_TRUE(user.mv_pendingNews.empty());
    ASSERT_EQ(user.mv_inbox.size(), 1u);
    EXPECT_EQ(user.mv_inbox[0].mi_newsType, NEWS_COACH_JOB_OFFER);
    // The offer goes straight to the inbox with today's date, while sackings and appointments wait
    // in the pending news dated tomorrow.
    EXPECT_EQ(user.mv_inbox[0].mi_day, m_calendar.m_date.mi_day);
    EXPECT_EQ(user.mv_inbox[0].mv_bindings, Bindings({{LINK_CLUB, 1001}, {LINK_STAFF, 7}}));
}

TEST_F(CoachingTest, MarketLeavesPostsOfClubsPlayingTodayOrOutsideIt)
{
    // A free coach is there, so the posts can't stay open merely for want of a candidate.
    AddCoach(1);
    AddClub(1001).mb_playsToday = 1;
    AddClub(3000);
    GameSrand(11);
    // The generator is shared, so a draw for a club that can't hire would shift all later random
    // results. Comparing its state before and after shows that none was made.
    const uint32_t state = GameRandState();
    m_calendar.RunCoachMarket();
    EXPECT_EQ(GameRandState(), state); // not even a draw
    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    EXPECT_EQ(FindTeam(3000)->mi_coachId, 0);
}

// -------------------------------------------------------------- retirement

TEST_F(CoachingTest, RetirementByAgeSeeded)
{
    // 10 May 2007. Birthdays today or tomorrow set the exact age.
    struct Group {
        // The bounds low and high frame the share of the group that is expected to retire.
        int age;
        int day;
        int year;
        bool human;
        double low;
        double high;
    };
    // The steps are at 60 and 65: about 60 % retire from 60, about 80 % from 65 and nobody at 59.
    // The last group shows that a human coach stays at any of these ages, here 70.
    const Group groups[] = {
        {65, 10, 1942, false, 0.76, 0.84},
        {64, 11, 1942, false, 0.56, 0.64},
        {60, 10, 1947, false, 0.56, 0.64},
        {59, 11, 1947, false, 0.0, 0.0},
        {70, 10, 1937, true, 0.0, 0.0},
    };
    constexpr int PER_GROUP = 1000;
    int32_t id = 1;
    for (const Group& g : groups) {
        for (int i = 0; i < PER_GROUP; ++i) {
            // Five groups of 1000 outgrow the 4096 places the fixture reserves, so the vector may
            // move. Each reference is used only until the next AddCoach.
            CStaff& coach = AddCoach(id++);
            coach.mi_birthDay = g.day;
            coach.mi_birthMonth = 5;
            coach.mi_birthYear = g.year;
            coach.mb_humanControlled = g.human ? 1 : 0;
            coach.mi_careerCounters[STAFFCOUNT_MATCHES] = 1; // a retired coach starts again at 0
            ASSERT_EQ(coach.GetAge(), g.age);
        }
    }
    // A fixed seed makes the shares repeatable. With 1000 coaches a group's share typically strays
    // by one to two points, so a margin of four leaves room if the order of draws changes.
    GameSrand(2024);
    RetireOldCoaches();
    for (size_t group = 0; group < std::size(groups); ++group) {
        int retired = 0;
        // Groups were added one after another, so group 2 is at 2000 to 2999. This relies on
        // retirement reusing each record in place, without removing or reordering any.
        for (size_t i = 0; i < PER_GROUP; ++i)
            retired += g_Staff[group * PER_GROUP + i].mi_careerCounters[STAFFCOUNT_MATCHES] == 0;
        const double share = static_cast<double>(retired) / PER_GROUP;
        EXPECT_GE(share, groups[group].low) << "age " << groups[group].age;
        EXPECT_LE(share, groups[group].high) << "age " << groups[group].age;
    }
}

TEST_F(CoachingTest, RetiringCoachLeavesHisJobsAndStartsAgain)
{
    AddCoach(1, 95.0f, 95.0f);
    AddClub(1001, 1);
    AddNation(5, 1);
    // Held across the retirement: the new coach takes over the same record and id, so this
    // reference then shows him.
    CStaff& coach = *FindStaff(1);
    // Makes him 77, well past 65, so the 80 % chance applies.
    coach.mi_birthYear = 1930;
    CStaffTrophy trophy;
    trophy.mi_competitionId = 3;
    coach.mv_trophies.push_back(trophy);
    coach.mi_careerCounters[STAFFCOUNT_WINS] = 12;
    coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE] = 400;
    // The 80 matches the chance for coaches of 65 and over. He is the only coach, so the prepared
    // first draw is his.
    SeedDrawingBelow(80);
    RetireOldCoaches();

    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    EXPECT_EQ(FindCountry(5)->mi_coachId, 0);
    EXPECT_EQ(coach.mi_teamId, 0);
    EXPECT_EQ(coach.mi_countryId, 0);
    // Leaving the two jobs would only close their entries; the new start then empties the history.
    // The trophies are kept on the record.
    EXPECT_TRUE(coach.mv_jobHistory.empty());
    EXPECT_EQ(coach.mv_trophies.size(), 1u);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_WINS], 0);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE], 0);
    EXPECT_GE(coach.mi_birthYear, 1963); // 30 to 44 in 2007
    EXPECT_LE(coach.mi_birthYear, 1977);
    // The starting ratings of 95 lie above both ranges for a new coach, so values left over from
    // the old one would fail here.
    EXPECT_GE(coach.mf_reputation, 30.0f);
    EXPECT_LE(coach.mf_reputation, 69.0f);
    EXPECT_GE(coach.mf_secondRating, 50.0f);
    EXPECT_LE(coach.mf_secondRating, 79.0f);
    EXPECT_EQ(coach.mb_humanControlled, 0);
}

TEST_F(CoachingTest, SixtySeasonsKeepNewCoachesYoungAndClubPostsFilled)
{
    // A world the size of the game's: six clubs and sixteen national sides,
    // each with a coach, and 24 coaches free; born 1945 to 1976.
    constexpr int CLUBS = 6, NATIONS = 16, COACHES = 46, SEASONS = 60;
    for (int32_t id = 1; id <= COACHES; ++id) {
        CStaff& coach = AddCoach(id, static_cast<float>(30 + id % 40), static_cast<float>(50 + id % 30));
        // 7 and 32 share no factor, so the birth years run through all of 1945 to 1976 before
        // repeating.
        coach.mi_birthYear = 1945 + (id * 7) % 32;
        coach.mi_birthMonth = 1 + id % 12;
        // Days stop at 28, which exists in every month.
        coach.mi_birthDay = 1 + id % 28;
    }
    for (int32_t i = 0; i < CLUBS; ++i)
        AddClub(1001 + i, 1 + i);
    // Clubs take coaches 1 to 6 and national sides 7 to 22, so nobody holds two posts and 23 to 46
    // are free.
    for (int32_t i = 0; i < NATIONS; ++i)
        AddNation(1 + i, 1 + CLUBS + i);
    m_calendar.m_date.mi_day = 1;
    m_calendar.m_date.mi_month = 4;
    m_calendar.m_date.mi_year = 2007;
    GameSrand(44);

    int longestClubVacancy = 0;
    std::vector<int> vacantDays(CLUBS, 0);
    for (int season = 0; season < SEASONS; ++season) {
        SCOPED_TRACE("season " + std::to_string(season) + ", " + FormatDate(m_calendar.m_date));
        // The change of season: who retires is seen by his record starting
        // again with no matches.
        for (CStaff& coach : g_Staff)
            coach.mi_careerCounters[STAFFCOUNT_MATCHES] = 1;
        // A season here lasts half a year, so each old coach faces the retirement draw twice a
        // year and the 60 seasons span 30 years.
        RetireOldCoaches();
        // Starting values outside any age in this world, so the first coach replaces both.
        int youngest = 200, oldest = 0;
        for (const CStaff& coach : g_Staff) {
            const int age = coach.GetAge();
            youngest = std::min(youngest, age);
            oldest = std::max(oldest, age);
            // A new coach comes in at 30 to 44 (29 until his birthday in
            // this year), whatever the year.
            if (coach.mi_careerCounters[STAFFCOUNT_MATCHES] == 0) {
                EXPECT_GE(age, 29);
                EXPECT_LE(age, 44);
            }
        }
        // Spread: old coaches retire, young ones come in.
        if (season >= 20) {
            // Twenty seasons are ten years. By April 2017 the coach born in 1945 would be 71, over
            // the limit of 70, so these checks hold only if he has been replaced.
            EXPECT_LE(youngest, 40);
            EXPECT_LE(oldest, 70);
            EXPECT_GE(oldest - youngest, 15);
        }
        // The season's days: the market fills the posts, a club's within
        // weeks while coaches are free (15 % a day, nobody plays here).
        const int month = m_calendar.m_date.mi_month;
        // Runs to the next 1 April or 1 October, the months that leave 4 when divided by 6. The
        // first test is needed because the loop starts on such a day and would otherwise end at
        // once.
        while (m_calendar.m_date.mi_month == month || m_calendar.m_date.mi_month % 6 != 4 ||
               m_calendar.m_date.mi_day != 1) {
            m_calendar.RunCoachMarket();
            // Tenure has to grow day by day, since it decides the coaches' order in the market;
            // those without a club are not counted.
            for (CStaff& coach : g_Staff)
                coach.CountTenureDay();
            for (int i = 0; i < CLUBS; ++i) {
                const CTeam& club = g_Teams[static_cast<size_t>(i)];
                // Counts days in a row. A filled post, or a day with no free coach for this club,
                // puts the count back to 0, so only vacancies the market could have filled add up.
                vacantDays[static_cast<size_t>(i)] =
                    club.mi_coachId > 0 || CountFreeCoachesFor(club) == 0 ? 0 : vacantDays[static_cast<size_t>(i)] + 1;
                longestClubVacancy = std::max(longestClubVacancy, vacantDays[static_cast<size_t>(i)]);
            }
            // The date moves on last, so the market, the tenures and the vacancy count all belong
            // to the same day.
            m_calendar.m_date.NextDay();
        }
    }
    // At 15 % a day, sixty misses in a row have a chance of about 0.00006, so a longer vacancy
    // points to a post being passed over.
    EXPECT_LE(longestClubVacancy, 60);
    // The posts and the coaches' records agree.
    for (const CTeam& club : g_Teams) {
        if (club.mi_coachId > 0) {
            // The link is stored on both sides, club to coach and coach to club, and each hiring,
            // departure and retirement must change both.
            EXPECT_EQ(FindStaff(club.mi_coachId)->mi_teamId, club.mi_id);
        }
    }
    // Any id left pointing at a missing coach, club or side during the run would have left a line
    // here.
    EXPECT_TRUE(CareerProblems().empty());
}

} // namespace

} // namespace coachingtest
