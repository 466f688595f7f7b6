// The national side's coach: appointments, releases, applications, job
// security and the national half of the coach market.
#include "CoachingFixture.h"

#include <algorithm>
#include <vector>

namespace nationalcoachtest {

namespace {

using NationalCoachTest = CoachingWorldTest;

constexpr float STRONGER = 50.0f; // above an empty eleven's rating of 0
constexpr float EQUAL = 0.0f;

// The side has no coach in post, so the value can be read after a loss without a sacking clearing
// it. The factor depends on who manages the side, whether the opponent is rated above the side's
// own empty eleven, and the result code. Codes 3 and 4 share a factor, which makes 2 x 2 x 3 = 12.
TEST_F(NationalCoachTest, SecurityMovesByTheTwelveFactors)
{
    struct Case {
        bool human;
        float opponent;
        int result;
        double factor;
    };
    // The last two rows use codes outside 1 to 4, which leave the value as it was. A loss costs a
    // human side less: against an equal opponent 80 becomes 78.8 for a human (0.985) and 78.2 for
    // a computer (0.9775).
    const Case cases[] = {
        {false, STRONGER, 1, 1.05}, {false, STRONGER, 2, 0.9825}, {false, STRONGER, 3, 1.0375},
        {false, STRONGER, 4, 1.0375}, {true, STRONGER, 1, 1.05}, {true, STRONGER, 2, 0.9925},
        {true, STRONGER, 3, 1.04375}, {true, STRONGER, 4, 1.04375}, {false, EQUAL, 1, 1.0375},
        {false, EQUAL, 2, 0.9775},  {false, EQUAL, 3, 1.03125},  {false, EQUAL, 4, 1.03125},
        {true, EQUAL, 1, 1.0375},   {true, EQUAL, 2, 0.985},     {true, EQUAL, 3, 1.0375},
        {true, EQUAL, 4, 1.0375},   {true, EQUAL, 7, 1.0},       {false, STRONGER, -1, 1.0},
    };
    CCountry& side = AddNation(5);
    for (const Case& c : cases) {
        side.mb_humanManaged = c.human ? 1 : 0;
        // Set afresh for each row, since the update multiplies the stored value and the rows would
        // otherwise compound. From 80 the results run from 78.2 to 84, clear of both the sacking
        // mark of 75 and the cap of 100.
        side.mf_jobSecurity = 80.0f;
        side.UpdateJobSecurity(c.result, c.opponent);
        EXPECT_NEAR(side.mf_jobSecurity, 80.0 * c.factor, 1e-4)
            << "human " << c.human << ", opponent " << c.opponent << ", result " << c.result;
    }
}

// The edge values: a human side or a computer side at the start value,
// the result against an opponent; the security after, and whether the
// coach went.
TEST_F(NationalCoachTest, EdgeValuesOfTheSecurityUpdate)
{
    struct Case {
        const char* what;
        bool human;
        float start;
        int result;
        float opponent;
        float shown;    // with no coach in post
        bool sacked;    // with a coach in post
        const char* text; // with a coach in post, after the update
    };
    // The update multiplies, caps at 100 and tests the new value against 75. A human side at 76
    // losing to an equal falls to 76 x 0.985 = 74.86 and the coach goes; against a stronger
    // opponent 76 x 0.9925 = 75.43 keeps him. A win from 98 gives 102.9, held at 100. Exactly 75
    // is still enough, and at 74 he goes even though code 7 changes nothing.
    const Case cases[] = {
        {"human loss v equal", true, 76.0f, 2, EQUAL, 74.86f, true, "Vacant"},
        {"computer loss v equal", false, 76.0f, 2, EQUAL, 74.29f, true, "Vacant"},
        {"human loss v stronger", true, 76.0f, 2, STRONGER, 75.43f, false, "Very insecure"},
        {"win from 98", false, 98.0f, 1, STRONGER, 100.0f, false, "Very secure"},
        {"75 stays", true, 75.0f, 7, EQUAL, 75.0f, false, "-"},
        {"75.5 stays", false, 75.5f, 0, EQUAL, 75.5f, false, "Very insecure"},
        {"code 7 below 75", false, 74.0f, 7, EQUAL, 74.0f, true, "Vacant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row adds the same ids again (nations 6 and 5, coach 3), so the world is torn down
        // and rebuilt first. TearDown leads because the framework has already run SetUp once.
        TearDown();
        SetUp();
        // With nobody to sack, the computed security stays readable even below 75. A sacking sets
        // it to 0, which is why the second half compares the figure just for a coach who stayed.
        CCountry& empty = AddNation(6);
        empty.mb_humanManaged = c.human ? 1 : 0;
        empty.mf_jobSecurity = c.start;
        empty.UpdateJobSecurity(c.result, c.opponent);
        EXPECT_NEAR(empty.mf_jobSecurity, c.shown, 0.005f);
        EXPECT_EQ(empty.mi_coachId, 0);

        AddCoach(3);
        CCountry& side = AddNation(5, 3);
        side.mb_humanManaged = c.human ? 1 : 0;
        side.mf_jobSecurity = c.start;
        side.UpdateJobSecurity(c.result, c.opponent);
        EXPECT_EQ(side.mi_coachId, c.sacked ? 0 : 3);
        EXPECT_EQ(FindStaff(3)->mi_countryId, c.sacked ? 0 : 5);
        if (!c.sacked) {
            EXPECT_NEAR(side.mf_jobSecurity, c.shown, 0.005f);
        }
        EXPECT_STREQ(side.GetJobSecurityText(), c.text);
    }
}

// At 76 x 0.985 = 74.86 one lost match takes the human coach through the whole sacking: the side's
// fields are reset, his staff record and the user's copy of it are cleared, the no-team call is
// made once and one news event is posted.
TEST_F(NationalCoachTest, HumanSackingPostsNewsAndShowsNoTeam)
{
    AddHumanCoach(7);
    AddClub(1001);
    CCountry& side = AddNation(5, 7);
    // The user coach holds his own copy of the staff record. It is taken after AddNation has
    // linked coach 7 to side 5, so the zero checked in the copy below shows that the sacking
    // updates it as well as the staff table.
    g_UserCoaches[0].m_coach = *FindStaff(7);
    side.mb_humanManaged = 1;
    side.mb_playsToday = 1;
    side.mf_jobSecurity = 76.0f;
    side.UpdateJobSecurity(2, EQUAL);

    EXPECT_EQ(side.mi_coachId, 0);
    EXPECT_EQ(side.mb_humanManaged, 0);
    EXPECT_EQ(side.mb_playsToday, 0);
    EXPECT_EQ(side.mf_jobSecurity, 0.0f);
    // Noted as former coach twice: once by the release, once by the sacking.
    EXPECT_EQ(side.mv_applicants, (std::vector<CCoachListEntry>{{COACHLIST_FORMER, 7}, {COACHLIST_FORMER, 7}}));
    EXPECT_EQ(FindStaff(7)->mi_countryId, 0);
    EXPECT_EQ(FindStaff(7)->mi_nationalJob, 0);
    EXPECT_EQ(g_UserCoaches[0].m_coach.mi_countryId, 0);
    EXPECT_EQ(m_noTeamCalls, 1);
    ASSERT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_NATIONAL_SACKED});
    const CNewsEvent& news = g_UserCoaches[0].mv_pendingNews[0];
    EXPECT_EQ(news.mv_bindings, Bindings({{LINK_STAFF, 7}, {LINK_NATION, 5}}));
    EXPECT_EQ(news.mi_bodyType, NEWS_COACH_NATIONAL_SACKED);
    EXPECT_TRUE(IsTomorrow(news));
}

// The observer is a human coach without this side. He receives the news of the computer coach's
// sacking (76 x 0.9775 = 74.29), but the no-team call is kept for a sacked human.
TEST_F(NationalCoachTest, ComputerSackingLeavesTheSquadControlAlone)
{
    AddObserver();
    AddCoach(3);
    CCountry& side = AddNation(5, 3);
    side.mf_jobSecurity = 76.0f;
    side.UpdateJobSecurity(2, EQUAL);
    EXPECT_EQ(side.mi_coachId, 0);
    EXPECT_EQ(m_noTeamCalls, 0);
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_NATIONAL_SACKED});
    EXPECT_EQ(FindStaff(3)->mv_jobHistory.back().m_end, m_calendar.m_date);
}

TEST_F(NationalCoachTest, AppointmentsPostNewsAndBindThePreviousCoach)
{
    AddObserver();
    AddCoach(1);
    AddCoach(2);
    CCountry& side = AddNation(5);
    side.mv_applicants = {{COACHLIST_APPLIED, 2}};
    m_calendar.mi_userTeamId = 1500;

    side.AppointCoach(1);
    FindStaff(1)->mi_countryId = 5; // as the market sets it
    EXPECT_EQ(side.mi_coachId, 1);
    EXPECT_EQ(side.mf_jobSecurity, 100.0f);
    EXPECT_TRUE(side.mv_applicants.empty());
    ASSERT_EQ(FindStaff(1)->mv_jobHistory.size(), 1u);
    EXPECT_EQ(FindStaff(1)->mv_jobHistory[0].mi_teamId, 5);
    EXPECT_EQ(FindStaff(1)->mv_jobHistory[0].m_start, m_calendar.m_date);

    // The post is filled this time, so the old coach is released: his country goes from 5 back to
    // 0 and his job entry is closed with today's date. The news type changes from appointed to
    // replaced, and a third binding carries the previous coach after the new one.
    side.AppointCoach(2);
    EXPECT_EQ(side.mi_coachId, 2);
    EXPECT_EQ(FindStaff(1)->mi_countryId, 0);
    EXPECT_EQ(FindStaff(1)->mv_jobHistory[0].m_end, m_calendar.m_date);
    EXPECT_EQ(m_calendar.mi_userTeamId, 1500);

    const CUserCoach& observer = g_UserCoaches[0];
    ASSERT_EQ(NewsTypes(observer),
              (std::vector<int32_t>{NEWS_COACH_NATIONAL_APPOINTED, NEWS_COACH_NATIONAL_REPLACED}));
    EXPECT_EQ(observer.mv_pendingNews[0].mv_bindings, Bindings({{LINK_NATION, 5}, {LINK_STAFF, 1}}));
    EXPECT_EQ(observer.mv_pendingNews[1].mv_bindings,
              Bindings({{LINK_NATION, 5}, {LINK_STAFF, 2}, {LINK_STAFF, 1}}));
    EXPECT_EQ(observer.mv_pendingNews[1].mi_bodyType, NEWS_COACH_NATIONAL_REPLACED);
    EXPECT_TRUE(IsTomorrow(observer.mv_pendingNews[1]));
}

TEST_F(NationalCoachTest, NationalAppointmentEndsHisClubJobFirst)
{
    AddObserver();
    AddCoach(1);
    AddCoach(2);
    AddClub(1001, 2);
    AddNation(5, 1);
    // Coach 2 holds club 1001 while coach 1 holds side 5. The club job is given up before the new
    // one begins, so the resignation is posted ahead of the replacement.
    FindCountry(5)->AppointCoach(2);

    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    EXPECT_EQ(FindStaff(2)->mi_teamId, 0);
    EXPECT_EQ(FindCountry(5)->mi_coachId, 2);
    EXPECT_EQ(FindCountry(5)->mb_humanManaged, 0);
    ASSERT_EQ(NewsTypes(g_UserCoaches[0]), (std::vector<int32_t>{NEWS_COACH_RESIGNED, NEWS_COACH_NATIONAL_REPLACED}));
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[0].mv_bindings, Bindings({{LINK_CLUB, 1001}, {LINK_STAFF, 2}}));
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[1].mv_bindings,
              Bindings({{LINK_NATION, 5}, {LINK_STAFF, 2}, {LINK_STAFF, 1}}));
    // His history: the club job ended today, the national job begun today.
    const std::vector<CStaffJob>& jobs = FindStaff(2)->mv_jobHistory;
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].mi_teamId, 1001);
    EXPECT_EQ(jobs[0].m_end, m_calendar.m_date);
    EXPECT_EQ(jobs[1].mi_teamId, 5);
}

TEST_F(NationalCoachTest, HumanAppointmentMarksTheSideAndLeavesHisClubOnHisOwnRecord)
{
    AddHumanCoach(7);
    AddClub(1001, 7);
    g_UserCoaches[0].m_coach = *FindStaff(7);
    CCountry& side = AddNation(5);
    side.AppointCoach(7);
    EXPECT_EQ(side.mb_humanManaged, 1);
    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    EXPECT_EQ(g_UserCoaches[0].m_coach.mi_teamId, 0);
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]),
              (std::vector<int32_t>{NEWS_COACH_RESIGNED, NEWS_COACH_NATIONAL_APPOINTED}));
}

TEST_F(NationalCoachTest, ReleaseNotesWhateverTheSideHeld)
{
    CCountry& side = AddNation(5);
    side.mi_coachId = -1; // as constructed
    side.mb_humanManaged = 1;
    side.mf_jobSecurity = 90.0f;
    // The release does not ask whether the post was filled: the -1 goes on the list as a former
    // coach, and the id is then set to 0. A caller that wants no such entry has to check for a
    // coach beforehand.
    side.ReleaseCoach();
    EXPECT_EQ(side.mv_applicants, (std::vector<CCoachListEntry>{{COACHLIST_FORMER, -1}}));
    EXPECT_EQ(side.mi_coachId, 0);
    EXPECT_EQ(side.mb_humanManaged, 0);
    EXPECT_EQ(side.mf_jobSecurity, 0.0f);
}

TEST_F(NationalCoachTest, ApplicationsAndNotesGoOnTheList)
{
    AddObserver(900);
    AddHumanCoach(7);
    CCountry& side = AddNation(5);
    // Entries are appended in call order, and ids 8, 9 and 10 are listed although the test adds no
    // staff record for them. Coach 7 is the human applicant, so his application is the one that
    // posts news, and it goes to him alone.
    side.ReceiveJobApplication(7);
    side.NoteDeclinedOffer(8);
    side.NoteFormerCoach(9);
    side.ReceiveJobApplication(10);
    EXPECT_EQ(side.mv_applicants, (std::vector<CCoachListEntry>{{COACHLIST_APPLIED, 7},
                                                                {COACHLIST_DECLINED, 8},
                                                                {COACHLIST_FORMER, 9},
                                                                {COACHLIST_APPLIED, 10}}));
    EXPECT_TRUE(g_UserCoaches[0].mv_pendingNews.empty());
    ASSERT_EQ(NewsTypes(g_UserCoaches[1]), std::vector<int32_t>{NEWS_COACH_NATIONAL_APPLICATION});
    EXPECT_EQ(g_UserCoaches[1].mv_pendingNews[0].mv_bindings, Bindings({{LINK_NATION, 5}, {LINK_STAFF, 7}}));
    EXPECT_TRUE(IsTomorrow(g_UserCoaches[1].mv_pendingNews[0]));
}

TEST_F(NationalCoachTest, UnknownCoachIsSkippedWithAProblemLine)
{
    AddCoach(1);
    CCountry& side = AddNation(5, 1);
    side.AppointCoach(999);
    EXPECT_EQ(side.mi_coachId, 1);
    EXPECT_EQ(CareerProblems().size(), 1u);

    // An id with no staff record makes the sacking run without a coach to update. The post and the
    // security are still cleared, one more problem line is added to the first, and the lookup must
    // not fall back on another record.
    side.mi_coachId = 998;
    side.mf_jobSecurity = 76.0f;
    side.UpdateJobSecurity(2, EQUAL);
    EXPECT_EQ(side.mi_coachId, 0);
    EXPECT_EQ(side.mf_jobSecurity, 0.0f);
    EXPECT_EQ(CareerProblems().size(), 2u);
    EXPECT_EQ(FindStaff(1)->mi_countryId, 5); // the first record is untouched
}

// ---------------------------------------------------------------- the market

// Nations 1..10 are the leading ten, 11 and 12 the others.
class NationalMarketTest : public CoachingWorldTest {
protected:
    // The base set-up runs first to prepare the world. Coach 100 + id is then created before the
    // side that takes him, so the twelve posts start filled and a test opens just the ones it
    // studies.
    void SetUp() override
    {
        CoachingWorldTest::SetUp();
        for (int32_t id = 1; id <= 12; ++id) {
            AddCoach(100 + id);
            AddNation(id, 100 + id);
        }
    }
};

TEST_F(NationalMarketTest, ApplicationAdmitsACoachOfAnotherLeadingSideWhoLeavesItFirst)
{
    AddObserver();              // a human coach without a job: declined this side
    AddCoach(50, 99.0f, 99.0f); // the best unemployed coach: declined too
    CCountry& side = *FindCountry(3);
    // Coach 103 leaves so that side 3 has an open post. The applicant list is written afterwards,
    // replacing whatever his departure put there.
    FindStaff(103)->LeaveNationalJob();
    ASSERT_EQ(side.mi_coachId, 0);
    // Coach 102 of side 2 applied; every other coach is excluded or holds
    // a national job.
    side.mv_applicants = {{COACHLIST_DECLINED, 900}, {COACHLIST_DECLINED, 50}, {COACHLIST_FORMER, 103},
                          {COACHLIST_APPLIED, 102}};
    std::vector<int32_t> order;
    for (int index : NationalCoachCandidates(side, false))
        order.push_back(g_Staff[static_cast<size_t>(index)].mi_id);
    ASSERT_EQ(order, std::vector<int32_t>{102});

    SeedDrawingBelow(LEADING_NATIONAL_POST_CHANCE);
    m_calendar.RunCoachMarket();
    EXPECT_EQ(side.mi_coachId, 102);
    EXPECT_EQ(FindCountry(2)->mi_coachId, 0);
    EXPECT_EQ(FindStaff(102)->mi_countryId, 3);
    EXPECT_EQ(FindStaff(102)->mi_nationalJob, 1);
    const std::vector<CStaffJob>& jobs = FindStaff(102)->mv_jobHistory;
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].mi_teamId, 2);
    EXPECT_EQ(jobs[0].m_end, m_calendar.m_date);
    EXPECT_EQ(jobs[1].mi_teamId, 3);
    EXPECT_EQ(FindCountry(2)->mv_applicants.front(), (CCoachListEntry{COACHLIST_FORMER, 102}));
    // Side 3 was vacant, so the event is an appointment and not a replacement, and his leaving
    // side 2 posts nothing to the observer.
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]), std::vector<int32_t>{NEWS_COACH_NATIONAL_APPOINTED});
}

TEST_F(NationalMarketTest, HumanCandidatesGetOffersFromLeadingSidesOnly)
{
    AddHumanCoach(7, 99.0f, 99.0f);
    for (int32_t id : {3, 11}) {
        CCountry& side = *FindCountry(id);
        FindStaff(100 + id)->LeaveNationalJob();
        side.mv_applicants.clear();
    }
    // Side 11 (not a leading side) draws first, then side 3; every draw
    // below both chances.
    uint32_t seed = 1;
    for (;; ++seed) {
        GameSrand(seed);
        const int first = GameRand() % 100;
        const int second = GameRand() % 100;
        if (first < NATIONAL_POST_CHANCE && second < LEADING_NATIONAL_POST_CHANCE)
            break;
    }
    // Seeded again because the search has used up two draws; the market has to start from the
    // first of them.
    GameSrand(seed);
    m_calendar.RunCoachMarket();

    // Side 11 passes over the human coach: the best computer coach is hired.
    EXPECT_GT(FindCountry(11)->mi_coachId, 0);
    EXPECT_NE(FindCountry(11)->mi_coachId, 7);
    // Side 3 offers him its job; the post stays open.
    EXPECT_EQ(FindCountry(3)->mi_coachId, 0);
    const CUserCoach& user = g_UserCoaches[0];
    // An offer goes to the inbox with today's date, unlike appointment and sacking news, which
    // wait among the pending news dated tomorrow.
    ASSERT_EQ(user.mv_inbox.size(), 1u);
    EXPECT_EQ(user.mv_inbox[0].mi_newsType, NEWS_COACH_NATIONAL_JOB_OFFER);
    EXPECT_EQ(user.mv_inbox[0].mv_bindings, Bindings({{LINK_NATION, 3}, {LINK_STAFF, 7}}));
    EXPECT_EQ(user.mv_inbox[0].mi_day, m_calendar.m_date.mi_day);
}

} // namespace

} // namespace nationalcoachtest
