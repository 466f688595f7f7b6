// The user's replies to inbox items: the reply buttons' captions, the
// positive and negative replies to job offers, squad and contract requests
// and contract reminders, the coach who leaves his club answering his
// club's open items, and the day that waits for a refused squad's request.
#include "CoachingFixture.h"
#include "DayAdvanceFixture.h"
#include "SquadFixture.h"

#include "career/NationalSquads.h"
#include "career/NewsSeam.h"
#include "career/Transfers.h"
#include "engine/Selection.h"
#include "world/TransferOffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace newsrepliestest {

namespace {

const std::string ACCEPTED = "The job offer was accepted.";
const std::string DECLINED = "The job offer was declined.";
const std::string CONFIRMED = "The squad has been confirmed.";
const std::string REFUSED =
    "Your squad is currently not valid! Please check to ensure the number of players is correct and you have "
    "at least 11 fit players. Only players with injuries less than 3 weeks in length can be included in a "
    "squad. In addition, you can't select players who have retired from this form of international cricket.";
// In the tests below this line is logged exactly when a reply switches to MAIN_SCREEN. A switch to
// AUTOSIM_SCREEN or a started auto simulation leaves the log empty.
const std::string TRACE = "Calling switch to MAIN_SCREEN from CNews.cpp";

// The holiday test uses these ids for their parity: 363 is odd and 364 is even. Replacing either
// with an id of the other parity would swap the expected results in its table.
constexpr int32_t ODD_SEASON = 363;  // October clubs play
constexpr int32_t EVEN_SEASON = 364; // April clubs (country 2) play

// Replies act on the world and also call out to the shell. This fixture replaces three shell hooks
// with recorders, so a test can compare the whole sequence of screens, auto simulation codes and
// log lines a reply caused, and can also prove that nothing was called.
class NewsRepliesTest : public CoachingWorldTest {
protected:
    void SetUp() override
    {
        CoachingWorldTest::SetUp();
        // The table-driven tests call TearDown and SetUp again on the same fixture object, so the
        // recordings must be emptied here. Otherwise the second holiday case, which expects one
        // AUTOSIM_SCREEN, would still hold the MAIN_SCREEN of the first.
        m_screens.clear();
        m_autoSims.clear();
        m_trace.clear();
        // The three hooks capture this fixture by pointer and write into its members, so they may
        // be called only while the fixture is alive.
        ShellHooks().switchScreen = [this](int32_t screen) { m_screens.push_back(screen); };
        ShellHooks().startAutoSim = [this](int32_t code) { m_autoSims.push_back(code); };
        // Building a string from the pointer copies the text, so the recorded line does not depend
        // on how long the caller keeps its buffer.
        ShellHooks().debugLog = [this](const char* line) { m_trace.emplace_back(line); };
    }

    // An item of the coach's inbox asking for a reply, bound to the given
    // (kind, id) pairs.
    static CNewsItem Item(int32_t id, int32_t newsType, std::initializer_list<std::pair<int32_t, int32_t>> bindings)
    {
        // All three reply flags are set whatever the type, so a squad request made here has
        // mb_declineOffered at 1, although a delivered one has it at 0. Tests that need an item
        // asking for no reply clear mb_needsReply themselves.
        CNewsItem item;
        item.mi_id = id;
        item.mi_newsType = newsType;
        item.mv_bindings = Bindings(bindings);
        // This text serves as a marker: a test that finds it afterwards knows that the reply did
        // not write into the body.
        item.ms_body = "Original body";
        item.mb_needsReply = 1;
        item.mb_acceptOffered = 1;
        item.mb_declineOffered = 1;
        return item;
    }

    static CNewsItem ClubOffer(int32_t id, int32_t club, int32_t coach)
    {
        // Both bindings are needed for the offer to be taken up. An offer with only the LINK_CLUB
        // entry is closed with a problem line and moves nobody.
        return Item(id, NEWS_COACH_JOB_OFFER, {{LINK_CLUB, club}, {LINK_STAFF, coach}});
    }

    static CNewsItem NationalOffer(int32_t id, int32_t nation, int32_t coach)
    {
        return Item(id, NEWS_COACH_NATIONAL_JOB_OFFER, {{LINK_NATION, nation}, {LINK_STAFF, coach}});
    }

    // Changes the season id alone and leaves the day and the day number as they were. That is
    // enough for the holiday rule; the tests on ending contracts use StartOfOctoberSeason, which
    // sets the whole date.
    void SetSeason(int32_t seasonId) { m_calendar.m_date.mi_seasonId = seasonId; }

    // The calendar on the first day of the October clubs' contract time.
    void StartOfOctoberSeason()
    {
        CDate& d = m_calendar.m_date;
        // The assignment replaces the whole date, so the season id and the day number have to be
        // written after it.
        d = DayNumberToDate(1, ODD_SEASON);
        d.mi_seasonId = ODD_SEASON;
        d.mi_dayNumber = 1;
    }

    // A player of TEST_NATION under an October-season contract with the
    // club; years 0 means it ends this season.
    int AddContracted(int32_t clubId, int years)
    {
        CPlayer p = PlainPlayer(4);
        p.mi_birthDay = p.mi_birthMonth = 1;
        p.mi_birthYear = 1976;
        p.mi_octoberTeam = clubId;
        p.m_octoberContract.mi_type = CONTRACT_HOME_QUALIFIED;
        p.m_octoberContract.mi_wage = 20000;
        p.m_octoberContract.mi_years = years;
        g_Players.push_back(p);
        // The id is the player's index in g_Players, known only once he has been added. The same
        // number is what the squads, the selection lists and the transfer offers hold.
        g_Players.back().mi_id = static_cast<int32_t>(g_Players.size() - 1);
        return static_cast<int>(g_Players.size() - 1);
    }

    // A rich club of TEST_NATION run by a human coach, holding the players.
    CTeam& AddRichClub(int32_t id, int32_t coachId, const std::vector<int>& players)
    {
        CTeam& club = AddClub(id, coachId);
        club.mi_countryId = TEST_NATION;
        club.mf_balance = 4000000.0f;
        club.mb_humanManaged = 1;
        // Fills the squad from slot 0 in the order given, without checking the length, so the
        // caller must pass no more players than mi_squad has slots. The tests here pass one or
        // two.
        for (size_t i = 0; i < players.size(); ++i)
            club.mi_squad[i] = players[i];
        return club;
    }

    static std::vector<int32_t> OfferedPlayers()
    {
        // Keeps the order of g_TransferOffers and any repeats, so comparing the result with a list
        // of one player proves both who got an offer and that it was the only one.
        std::vector<int32_t> players;
        for (const CTransferOffer& offer : g_TransferOffers)
            players.push_back(offer.mi_player);
        return players;
    }

    static int CountPending(const CUserCoach& user, int32_t newsType)
    {
        // Counts the queue and not the inbox: posted news stays in mv_pendingNews until
        // DeliverNews runs, and the replies tested here do not run it.
        return static_cast<int>(std::count_if(user.mv_pendingNews.begin(), user.mv_pendingNews.end(),
                                              [&](const CNewsEvent& e) { return e.mi_newsType == newsType; }));
    }

    std::vector<int32_t> m_screens;
    std::vector<int32_t> m_autoSims;
    std::vector<std::string> m_trace;
};

// ------------------------------------------------------------------ captions

TEST_F(NewsRepliesTest, CaptionsByNewsType)
{
    struct Case {
        int32_t newsType;
        const char* accept;
        const char* decline;
    };
    // The caption depends on the news type alone, as the items below have nothing else set. A dash
    // stands for a reply the type does not have, and types outside the two offers, the requests
    // and the reminder get it for both replies.
    const Case cases[] = {
        {NEWS_COACH_JOB_OFFER, "Accept job", "Decline Job Offer"},
        {NEWS_COACH_NATIONAL_JOB_OFFER, "Accept job", "Decline Job Offer"},
        {NEWS_INTERNATIONAL_SQUAD_HOME_TEST, "Submit Current Squad", "-"},
        {NEWS_INTERNATIONAL_SQUAD_HOME_ODI, "Submit Current Squad", "-"},
        {NEWS_INTERNATIONAL_SQUAD_TOUR_TEST, "Submit Current Squad", "-"},
        {NEWS_INTERNATIONAL_SQUAD_TOUR_ODI, "Submit Current Squad", "-"},
        {NEWS_INTERNATIONAL_SQUAD_TOURNAMENT, "Submit Current Squad", "-"},
        {NEWS_INTERNATIONAL_CENTRAL_CONTRACTS, "Submit Contract List", "-"},
        {NEWS_TRANSFER_CONTRACTS_ENDING, "Ask assistant to handle", "Handle contracts yourself"},
        {NEWS_INTERNATIONAL_SERIES_DRAWN, "-", "-"}, // 6002, just below the squad requests
        {6009, "-", "-"},
        {NEWS_PLAYER_CALLED_UP, "-", "-"},
        {0, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newsType);
        CNewsItem item;
        item.mi_newsType = c.newsType;
        // The captions are C strings, so they are compared by content; EXPECT_EQ would compare the
        // two pointers.
        EXPECT_STREQ(item.GetAcceptCaption(), c.accept);
        EXPECT_STREQ(item.GetDeclineCaption(), c.decline);
    }
}

// ------------------------------------------------------------- club offers

TEST_F(NewsRepliesTest, AcceptingAClubJobMovesTheCoachAndClosesHisOtherOffers)
{
    SetSeason(ODD_SEASON); // the new club plays now: no holiday
    AddHumanCoach(7);
    // Coach 7 already runs 1001, so accepting 1002 has to free the old club as well as fill the
    // new one. Club 1003 makes the competing offer that must be closed.
    AddClub(1001, 7);
    AddClub(1002);
    AddClub(1003);
    CUserCoach& user = g_UserCoaches[0];
    // The user's m_coach is a copy of the staff record and not a reference to it, so a job change
    // has to update both. The checks after the reply therefore read the user's copy and
    // FindStaff(7) separately.
    user.m_coach = *FindStaff(7);
    // Non-zero values make a reset visible: wins go from 5 to 0, the longest tenure from 300 to 0
    // and counter 14 from 4 to 0, while counter 5 keeps its 9. The loop that copies values to the
    // world's record leaves the tenure out, so the 300 stands only in the user's copy.
    user.m_coach.mi_careerCounters[STAFFCOUNT_WINS] = 5;
    user.m_coach.mi_careerCounters[5] = 9; // a further counter, kept
    user.m_coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE] = 300;
    user.m_coach.mi_careerCounters[14] = 4;
    // The world's record counts the days and results: it starts again too.
    for (int counter : {int(STAFFCOUNT_WINS), 5, 14})
        FindStaff(7)->mi_careerCounters[counter] = user.m_coach.mi_careerCounters[counter];
    // Each item must end differently: this one accepted, the open offer of 1003 declined, the
    // offer answered earlier untouched, and the reminder left open. Only an open offer of the same
    // kind may be closed as declined.
    CNewsItem taken = ClubOffer(1, 1002, 7);
    CNewsItem pending = ClubOffer(2, 1003, 7);
    CNewsItem earlier = ClubOffer(3, 1003, 7);
    earlier.ms_replyText = earlier.ms_body = ACCEPTED;
    earlier.mb_handled = 1;
    CNewsItem otherKind = Item(4, NEWS_TRANSFER_CONTRACTS_ENDING, {{LINK_CLUB, 1001}});
    otherKind.mb_needsReply = 0; // no reply asked: leaving the club leaves it alone
    user.mv_inbox = {taken, pending, earlier, otherKind};

    // The argument is the index of the replying coach in g_UserCoaches, not his staff id 7. The
    // inbox holds copies of the local items, so the results have to be read from the inbox.
    user.mv_inbox[0].Accept(0);

    EXPECT_EQ(FindTeam(1002)->mi_coachId, 7);
    EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
    EXPECT_EQ(FindStaff(7)->mi_teamId, 1002);
    EXPECT_EQ(FindStaff(7)->mi_clubJob, 1);
    EXPECT_EQ(user.m_coach.mi_teamId, 1002);
    EXPECT_EQ(user.m_coach.mi_clubJob, 1);
    EXPECT_EQ(user.m_coach.mi_careerCounters[STAFFCOUNT_WINS], 0);
    EXPECT_EQ(user.m_coach.mi_careerCounters[5], 9);
    EXPECT_EQ(user.m_coach.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE], 0);
    EXPECT_EQ(user.m_coach.mi_careerCounters[14], 0);
    const CStaff& record = *FindStaff(7);
    EXPECT_EQ(record.mi_careerCounters[STAFFCOUNT_WINS], 0);
    EXPECT_EQ(record.mi_careerCounters[5], 9);
    EXPECT_EQ(record.mi_careerCounters[STAFFCOUNT_LONGEST_TENURE], 0);
    EXPECT_EQ(record.mi_careerCounters[14], 0);

    const std::vector<CNewsItem>& inbox = user.mv_inbox;
    EXPECT_EQ(inbox[0].ms_replyText, ACCEPTED);
    EXPECT_EQ(inbox[0].ms_body, ACCEPTED);
    EXPECT_EQ(inbox[1].ms_replyText, DECLINED);
    EXPECT_EQ(inbox[1].ms_body, DECLINED);
    EXPECT_EQ(inbox[2].ms_body, ACCEPTED); // accepted before, keeps its text
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(inbox[static_cast<size_t>(i)].mb_handled, 1) << i;
    EXPECT_EQ(inbox[3].mb_handled, 0);
    EXPECT_EQ(inbox[3].ms_body, "Original body");
    EXPECT_TRUE(m_screens.empty());
    EXPECT_TRUE(m_autoSims.empty());
    EXPECT_TRUE(CareerProblems().empty());
}

// The holiday follows the club's country: the clubs of country 2 play in the
// even seasons, every other club in the odd ones. The club's id plays no
// part (1305 is an ordinary club of country 1 here).
TEST_F(NewsRepliesTest, AClubJobSettlesTheHolidayByTheClubsCountry)
{
    struct Case {
        const char* what;
        int32_t clubId;
        int32_t country;
        int32_t seasonId;
        uint8_t holiday;
        uint8_t holidayAfter;
        std::vector<int32_t> screens;
        std::vector<int32_t> autoSims;
        bool trace;
    };
    // A club of country 2 plays when the season id is even, any other when it is odd, and the
    // holiday afterwards is on exactly when the club does not play. Country 1 in 364 does not
    // play: a running holiday goes on by AUTOSIM_SCREEN, and with none running one starts by
    // AUTOSIM_HOLIDAY. Country 2 in 364 does play, so a running holiday ends on MAIN_SCREEN with
    // the trace line. With no holiday and a club that plays, the shell is not called.
    const Case cases[] = {
        {"country 1, odd season, holiday ends", 1001, 1, ODD_SEASON, 1, 0, {MAIN_SCREEN}, {}, true},
        {"country 1, even season, holiday goes on", 1001, 1, EVEN_SEASON, 1, 1, {AUTOSIM_SCREEN}, {}, false},
        {"country 1, even season, holiday starts", 1001, 1, EVEN_SEASON, 0, 1, {}, {AUTOSIM_HOLIDAY}, false},
        {"country 1, odd season, nothing", 1001, 1, ODD_SEASON, 0, 0, {}, {}, false},
        {"country 2, even season, holiday ends", 1001, 2, EVEN_SEASON, 1, 0, {MAIN_SCREEN}, {}, true},
        {"country 2, odd season, holiday starts", 1001, 2, ODD_SEASON, 0, 1, {}, {AUTOSIM_HOLIDAY}, false},
        {"club 1305 of country 1, even season", 1305, 1, EVEN_SEASON, 1, 1, {AUTOSIM_SCREEN}, {}, false},
        {"club 1305 of country 1, odd season", 1305, 1, ODD_SEASON, 1, 0, {MAIN_SCREEN}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh world. The calls stay paired with the framework's own: this
        // first TearDown closes the SetUp run before the test body, and the TearDown run after the
        // body closes the last SetUp made here.
        TearDown();
        SetUp();
        SetSeason(c.seasonId);
        m_calendar.mb_holiday = c.holiday;
        AddHumanCoach(7);
        AddClub(c.clubId).mi_countryId = c.country;
        CNewsItem offer = ClubOffer(1, c.clubId, 7);
        g_UserCoaches[0].mv_inbox = {offer};

        g_UserCoaches[0].mv_inbox[0].Accept(0);

        EXPECT_EQ(g_UserCoaches[0].m_coach.mi_teamId, c.clubId);
        EXPECT_EQ(m_calendar.mb_holiday, c.holidayAfter);
        EXPECT_EQ(m_screens, c.screens);
        EXPECT_EQ(m_autoSims, c.autoSims);
        EXPECT_EQ(m_trace, c.trace ? std::vector<std::string>{TRACE} : std::vector<std::string>{});
    }
}

// --------------------------------------------------------- national offers

TEST_F(NewsRepliesTest, AcceptingANationalJobEndsTheHolidayOnTheHomePage)
{
    // Both starting values must give the same result: a national job switches to MAIN_SCREEN even
    // when no holiday was running, whereas a club job in that state makes no screen change.
    for (uint8_t holiday : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(holiday));
        TearDown();
        SetUp();
        m_calendar.mb_holiday = holiday;
        AddHumanCoach(7);
        AddNation(3, 7);
        AddNation(4);
        AddNation(5);
        CUserCoach& user = g_UserCoaches[0];
        user.m_coach = *FindStaff(7);
        // The accepted offer is the second item, so the declined one stands before it. The club
        // test has the declined offer after the accepted one, and together they show that the
        // whole inbox is searched.
        user.mv_inbox = {NationalOffer(1, 5, 7), NationalOffer(2, 4, 7), ClubOffer(3, 1001, 7)};

        user.mv_inbox[1].Accept(0);

        EXPECT_EQ(FindCountry(4)->mi_coachId, 7);
        // Country 3 only has to lose coach 7. Unlike the club test, which expects 0, this one does
        // not fix what the field holds afterwards.
        EXPECT_NE(FindCountry(3)->mi_coachId, 7);
        EXPECT_EQ(FindStaff(7)->mi_countryId, 4);
        EXPECT_EQ(FindStaff(7)->mi_nationalJob, 1);
        EXPECT_EQ(user.m_coach.mi_countryId, 4);
        EXPECT_EQ(user.m_coach.mi_nationalJob, 1);
        EXPECT_EQ(user.mv_inbox[1].ms_body, ACCEPTED);
        EXPECT_EQ(user.mv_inbox[0].ms_body, DECLINED);
        EXPECT_EQ(user.mv_inbox[0].mb_handled, 1);
        EXPECT_EQ(user.mv_inbox[2].mb_handled, 0); // a club offer is another kind
        EXPECT_EQ(m_calendar.mb_holiday, 0);
        EXPECT_EQ(m_screens, std::vector<int32_t>{MAIN_SCREEN});
        EXPECT_EQ(m_trace, std::vector<std::string>{TRACE});
    }
}

// ----------------------------------------------------------- squad requests

TEST_F(NewsRepliesTest, ASquadIsConfirmedOnlyWithTheRightSizeAndElevenFitPlayers)
{
    struct Case {
        const char* what;
        int32_t squadType;
        int listed;
        // The injury of 30 days is longer than the three weeks the refusal text allows, so each
        // position listed here takes one player off the fit count.
        std::vector<int> injured; // positions in the list, injured for 30 days
        bool valid;
        int namedByte;            // meaningful when valid
    };
    // The size must match the type exactly: 12 for a home Test squad, 16 for a touring Test or
    // one-day squad, 15 for the group and tournament types. At least eleven must also be fit: 12
    // named with one long injury leaves 11 and passes, with two it leaves 10 and is refused. The
    // injuries sit at the first and last positions so that a count missing either end would show.
    const Case cases[] = {
        {"home Test squad of 11", SQUAD_HOME_TEST, 11, {}, false, 0},
        {"home Test squad of 12", SQUAD_HOME_TEST, 12, {}, true, NAMED_HOME_TEST},
        {"long injury first", SQUAD_HOME_TEST, 12, {0}, true, NAMED_HOME_TEST},
        {"long injury last", SQUAD_HOME_TEST, 12, {11}, true, NAMED_HOME_TEST},
        {"two injured leave ten fit", SQUAD_HOME_TEST, 12, {0, 11}, false, 0},
        {"touring Test squad of 16", SQUAD_TOURING_TEST, 16, {}, true, NAMED_TOURING_TEST},
        {"touring Test squad of 12", SQUAD_TOURING_TEST, 12, {}, false, 0},
        {"one-day squad of 16", SQUAD_ONE_DAY, 16, {}, true, NAMED_ONE_DAY},
        {"group one-day squad of 15", SQUAD_GROUP_ONE_DAY, 15, {}, true, NAMED_ONE_DAY},
        {"tournament 506's squad of 15", SQUAD_GROUP_ONE_DAY_506, 15, {}, true, NAMED_ONE_DAY},
        {"tournament 507's squad of 15", SQUAD_GROUP_ONE_DAY_507, 15, {}, true, NAMED_ONE_DAY},
        {"tournament 506's squad of 16", SQUAD_GROUP_ONE_DAY_506, 16, {}, false, 0},
        {"an unknown squad type", 9, 15, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        AddObserver(901).m_coach.mi_teamId = 1001;
        AddObserver(902).m_coach.mi_teamId = 1002;
        CCountry& nation = AddNation(TEST_NATION);
        nation.mi_squadType = c.squadType;
        // Only the two Test types read mv_testSelection. The unknown type 9 takes the one-day list
        // here, so its case is refused with 15 players listed and not because of an empty list.
        const bool test = c.squadType == SQUAD_HOME_TEST || c.squadType == SQUAD_TOURING_TEST;
        std::vector<int32_t>& list = test ? nation.mv_testSelection : nation.mv_oneDaySelection;
        for (int i = 0; i < c.listed; ++i) {
            // The argument runs from 1 to 11 and then starts again: i = 10 gives 11, i = 11 gives
            // 1 and i = 15 gives 5.
            CPlayer p = PlainPlayer(1 + i % 11);
            p.mi_octoberTeam = 1001;
            p.mb_injured = std::find(c.injured.begin(), c.injured.end(), i) != c.injured.end();
            p.mi_injuryDays = p.mb_injured ? 30 : 0;
            g_Players.push_back(p);
            list.push_back(static_cast<int32_t>(g_Players.size() - 1));
        }
        // The request is of the home Test type in each case, yet the one-day and touring cases are
        // confirmed too. The nation's mi_squadType, not the type of the news item, decides which
        // list and size are checked.
        g_UserCoaches[0].mv_inbox = {Item(1, NEWS_INTERNATIONAL_SQUAD_HOME_TEST, {{LINK_NATION, TEST_NATION}})};
        CNewsItem& item = g_UserCoaches[0].mv_inbox[0];

        item.Accept(0);

        EXPECT_TRUE(m_screens.empty());
        if (!c.valid) {
            // A refusal replaces the text but leaves the item open, so the user can correct his
            // squad and reply to the same item again. It must also leave the world alone: no squad
            // byte is set and no call-up is queued.
            EXPECT_EQ(item.ms_body, REFUSED);
            EXPECT_EQ(item.ms_replyText, REFUSED);
            EXPECT_TRUE(item.AwaitsReply());
            EXPECT_EQ(nation.mb_squadNamed[0] + nation.mb_squadNamed[1] + nation.mb_squadNamed[2], 0);
            EXPECT_EQ(CountPending(g_UserCoaches[0], NEWS_PLAYER_CALLED_UP), 0);
            continue;
        }
        EXPECT_EQ(item.ms_body, CONFIRMED);
        EXPECT_EQ(item.ms_replyText, CONFIRMED);
        EXPECT_EQ(item.mb_handled, 1);
        for (int named = 0; named < 3; ++named)
            EXPECT_EQ(nation.mb_squadNamed[named], named == c.namedByte ? 1 : 0) << named;
        // The loop covers the whole list, the injured man included: with one long injury among 12,
        // all 12 are on national duty and 12 call-ups are queued.
        for (int32_t player : list)
            EXPECT_EQ(g_Players[static_cast<size_t>(player)].mb_onNationalDuty, 1);
        // The call-ups reach the coach of the players' club, nobody else.
        EXPECT_EQ(CountPending(g_UserCoaches[0], NEWS_PLAYER_CALLED_UP), c.listed);
        EXPECT_EQ(CountPending(g_UserCoaches[1], NEWS_PLAYER_CALLED_UP), 0);
    }
}

// A national coach's own eleven, batting order and roles, goes through the
// end of one series and the naming of the next squad: a player of it left
// out of the new squad (replaced in the list, or taken out with "Remove from
// squad", whether he held a role or not) or injured has a stand-in with his
// roles, who bats where he can as a club's would, and the rest stays in its
// order; only an eleven that cannot be kept so is picked again, and the
// reply says which in words.
TEST_F(NewsRepliesTest, TheUsersElevenOutlivesTheSeriesWithStandInsOrTheReplySaysItWasPickedAgain)
{
    const std::string PICKED_AGAIN =
        "The squad has been confirmed. Your playing eleven could not be kept, as not all of it is in the new "
        "squad and fit, so the eleven, captain, wicket keeper and opening bowlers have been picked again: check "
        "them on the Team Selection page.";
    const std::string STAND_INS =
        "The squad has been confirmed. Players of your eleven who are not in the new squad or are injured have "
        "been replaced by stand-ins, who take their places in the batting order and their roles; the rest of your "
        "eleven stays: check it on the Team Selection page.";
    // The ways the coach's eleven can be disturbed between two squads. REPLACED_IN_LIST and
    // INJURED leave mi_eleven naming a man who cannot play, so the reply has to find him itself;
    // the two REMOVED changes go through RemoveFromSelectionList, which empties his slot at once.
    enum Change { NONE, REPLACED_IN_LIST, INJURED, REMOVED_CAPTAIN, REMOVED, NO_CAPTAIN };
    enum Outcome { KEPT, STOOD_IN, PICKED };
    struct Case {
        const char* what;
        bool humanManaged;
        Change change;
        Outcome outcome;
    };
    const Case cases[] = {
        {"the same sixteen named again", true, NONE, KEPT},
        {"a batsman replaced in the list", true, REPLACED_IN_LIST, STOOD_IN},
        {"a batsman injured for ten days (still fit to be named)", true, INJURED, STOOD_IN},
        {"the captain and opening bowler taken out of the list", true, REMOVED_CAPTAIN, STOOD_IN},
        {"a player with no role taken out of the list", true, REMOVED, STOOD_IN},
        {"an eleven without a captain", true, NO_CAPTAIN, PICKED},
        {"a side the computer runs", false, NONE, PICKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        AddObserver(901);
        CCountry& nation = AddNation(TEST_NATION);
        nation.mb_humanManaged = c.humanManaged ? 1 : 0;
        nation.mi_squadType = SQUAD_TOURING_TEST;
        // Seventeen players are made, but only the first 16 are named, the exact size of a touring
        // Test squad. The seventeenth stays out as the reserve who can fill a place later.
        for (int i = 0; i < 17; ++i) {
            g_Players.push_back(PlainPlayer(1 + i % 11));
            if (i < 16)
                nation.mv_testSelection.push_back(static_cast<int32_t>(g_Players.size() - 1));
        }
        const int32_t reserve = static_cast<int32_t>(g_Players.size() - 1);
        g_UserCoaches[0].mv_inbox = {Item(1, NEWS_INTERNATIONAL_SQUAD_TOUR_TEST, {{LINK_NATION, TEST_NATION}})};
        g_UserCoaches[0].mv_inbox[0].Accept(0);
        ASSERT_EQ(g_UserCoaches[0].mv_inbox[0].ms_body, CONFIRMED) << "a first eleven is no news";
        // Confirming the squad is what fills the eleven. The rest of the test rearranges that
        // eleven, so it cannot go on without one.
        ASSERT_GT(nation.mi_eleven[0], 0);

        // The coach's own order and roles: the eleven turned upside down,
        // the last man captain and first opening bowler.
        std::reverse(std::begin(nation.mi_eleven), std::end(nation.mi_eleven));
        nation.mi_captain = nation.mi_eleven[0];
        // Keeps the two opening bowlers different, and must run before the first is overwritten.
        // With bowlers A and B and B as the new captain, the second becomes A and then the first
        // becomes B; in the other order both would be B.
        if (nation.mi_openingBowler2 == nation.mi_captain)
            nation.mi_openingBowler2 = nation.mi_openingBowler1;
        nation.mi_openingBowler1 = nation.mi_captain;
        const std::vector<int32_t> eleven(std::begin(nation.mi_eleven), std::end(nation.mi_eleven));
        const std::array<int32_t, 4> roles = {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1,
                                              nation.mi_openingBowler2};

        // The series ends; the one-day series is next, with the same sixteen.
        nation.StandDownTestSquad();
        // Standing down keeps the eleven of a side the user runs and fills that of a computer side
        // with -1. This is why the computer's side is always picked anew in the last case.
        EXPECT_EQ(std::vector<int32_t>(std::begin(nation.mi_eleven), std::end(nation.mi_eleven)),
                  c.humanManaged ? eleven : std::vector<int32_t>(11, -1));
        nation.mi_squadType = SQUAD_ONE_DAY;
        nation.mv_oneDaySelection = nation.mv_testSelection;
        // The captain's place, or the first from No. 4 down held by a
        // player with no role when the change must take one.
        size_t changedSlot = c.change == REMOVED_CAPTAIN ? 0 : 3;
        // Starts at slot 3 and stops at the first man without a role. The captain in slot 0 is
        // also the first opening bowler, so at most two other men hold roles; even if they stand
        // in slots 3 and 4, the search ends at 5.
        if (c.change == REMOVED) {
            while (changedSlot < eleven.size() &&
                   std::find(roles.begin(), roles.end(), eleven[changedSlot]) != roles.end())
                ++changedSlot;
            ASSERT_LT(changedSlot, eleven.size());
        }
        const int32_t out = eleven[changedSlot];
        switch (c.change) {
        case REPLACED_IN_LIST:
            // Swapping one id for another keeps the list at 16, so the squad stays valid and only
            // the eleven is affected.
            std::replace(nation.mv_oneDaySelection.begin(), nation.mv_oneDaySelection.end(), out, reserve);
            break;
        case INJURED:
            g_Players[static_cast<size_t>(out)].mb_injured = 1;
            g_Players[static_cast<size_t>(out)].mi_injuryDays = 10;
            break;
        case REMOVED_CAPTAIN:
        case REMOVED:
            // Taking one man out leaves 15, which a one-day squad may not have; adding the reserve
            // brings it back to 16. The emptied slot in the eleven is marked with 0, not with the
            // -1 that standing down writes.
            ASSERT_TRUE(nation.RemoveFromSelectionList(out));
            ASSERT_TRUE(nation.AddToSelectionList(reserve));
            EXPECT_EQ(nation.mi_eleven[changedSlot], 0);
            break;
        // All eleven men are still in the squad and fit, but without a captain the eleven does not
        // count as complete and is picked again.
        case NO_CAPTAIN: nation.mi_captain = -1; break;
        case NONE: break;
        }
        g_UserCoaches[0].mv_inbox = {Item(2, NEWS_INTERNATIONAL_SQUAD_TOUR_ODI, {{LINK_NATION, TEST_NATION}})};
        CNewsItem& item = g_UserCoaches[0].mv_inbox[0];
        item.Accept(0);

        EXPECT_EQ(item.mb_handled, 1);
        EXPECT_EQ(item.ms_replyText, item.ms_body);
        const std::vector<int32_t> now(std::begin(nation.mi_eleven), std::end(nation.mi_eleven));
        const std::array<int32_t, 4> rolesNow = {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1,
                                                 nation.mi_openingBowler2};
        for (int32_t player : now) {
            EXPECT_TRUE(IsInList(nation.mv_oneDaySelection, player)) << player;
            EXPECT_EQ(std::count(now.begin(), now.end(), player), 1) << player;
        }
        switch (c.outcome) {
        case KEPT:
            EXPECT_EQ(item.ms_body, CONFIRMED);
            EXPECT_EQ(now, eleven);
            EXPECT_EQ(rolesNow, roles);
            break;
        case STOOD_IN: {
            // Those who still play keep the coach's order; the one stand-in
            // comes in where he can bat, and each role the player who cannot
            // play held goes to a player of the eleven.
            EXPECT_EQ(item.ms_body, STAND_INS);
            // Taking the missing man out leaves ten in the coach's order. The new eleven is then
            // split into those ten and the newcomers; since the split keeps the batting order,
            // equality with kept proves that nobody else moved.
            std::vector<int32_t> kept = eleven, newcomers;
            kept.erase(std::remove(kept.begin(), kept.end(), out), kept.end());
            std::vector<int32_t> stayed;
            for (int32_t player : now) {
                if (std::find(kept.begin(), kept.end(), player) != kept.end())
                    stayed.push_back(player);
                else
                    newcomers.push_back(player);
            }
            EXPECT_EQ(stayed, kept);
            ASSERT_EQ(newcomers.size(), 1u);
            EXPECT_NE(newcomers[0], out);
            EXPECT_GT(newcomers[0], 0);
            // He bats before the first of those who stay whose favourite
            // position is later than his, not in the place he fills.
            auto favourite = [](int32_t player) { return g_Players[static_cast<size_t>(player)].mi_favouritePosition; };
            const auto later = std::find_if(stayed.begin(), stayed.end(), [&](int32_t player) {
                return favourite(player) > favourite(newcomers[0]);
            });
            EXPECT_EQ(std::find(now.begin(), now.end(), newcomers[0]) - now.begin(), later - stayed.begin())
                << "the stand-in, a No. " << favourite(newcomers[0]) << ", bats where he can";
            // A role whose holder still plays must not change hands. When the captain was taken
            // out, both the captaincy and the first opening bowler's role were his, so both only
            // have to go to somebody in the new eleven.
            for (size_t r = 0; r < roles.size(); ++r) {
                if (roles[r] == out) {
                    EXPECT_NE(std::find(now.begin(), now.end(), rolesNow[r]), now.end()) << r;
                } else {
                    EXPECT_EQ(rolesNow[r], roles[r]) << r;
                }
            }
            // Filling a vacant bowling role must not give it to the man who already has the other
            // one.
            EXPECT_NE(nation.mi_openingBowler1, nation.mi_openingBowler2);
            break;
        }
        case PICKED:
            // The user hears of it when he had an eleven of his own.
            EXPECT_EQ(item.ms_body, c.humanManaged ? PICKED_AGAIN : CONFIRMED);
            // The coach's order was the first pick reversed, so a fresh pick differs from it in
            // order even if it chooses the same men.
            EXPECT_NE(now, eleven);
            EXPECT_GT(nation.mi_captain, 0);
            break;
        }
    }
}

TEST_F(NewsRepliesTest, CentralContractsWriteOnlyTheReplyText)
{
    AddObserver();
    CCountry& nation = AddNation(TEST_NATION);
    // The squad's two players are below the limit of 5, and both come out with a central contract.
    nation.mi_squadSizeLimit = 5;
    const int first = AddPlayer(40);
    const int second = AddPlayer(40);
    nation.mv_nationalSquad = {first, second};
    g_UserCoaches[0].mv_inbox = {Item(1, NEWS_INTERNATIONAL_CENTRAL_CONTRACTS, {{LINK_NATION, TEST_NATION}})};
    CNewsItem& item = g_UserCoaches[0].mv_inbox[0];

    item.Accept(0);

    // Unlike a squad request, which gets its answer in both texts, this reply leaves the body as
    // it was delivered.
    EXPECT_EQ(item.ms_replyText, "Central contracts have been chosen.");
    EXPECT_EQ(item.ms_body, "Original body");
    EXPECT_EQ(item.mb_handled, 1);
    EXPECT_EQ(nation.mb_centralContractsNamed, 1);
    EXPECT_EQ(g_Players[static_cast<size_t>(first)].mb_centralContract, 1);
    EXPECT_EQ(g_Players[static_cast<size_t>(second)].mb_centralContract, 1);
    EXPECT_TRUE(m_screens.empty());
}

// ------------------------------------------------------ contracts reminder

// One reminder names every coach and club; the assistant renews at the club
// of the coach who answers, not at the first club named.
TEST_F(NewsRepliesTest, TheAssistantRenewsAtTheReplyingCoachsClubOnly)
{
    StartOfOctoberSeason();
    const int firstClubs = AddContracted(3500, 0);
    const int secondClubs = AddContracted(3600, 0);
    // He has two years left, so he must get no offer. He also stands first in his club's squad, so
    // a renewal that simply took the first slot would be caught.
    const int stays = AddContracted(3600, 2);
    AddHumanCoach(81);
    AddHumanCoach(82);
    AddHumanCoach(83);
    AddRichClub(3500, 81, {firstClubs});
    AddRichClub(3600, 82, {stays, secondClubs});
    // The user's copies are taken after the clubs are set up. Coach 83 gets no club, which the
    // last part of the test relies on.
    g_UserCoaches[0].m_coach = *FindStaff(81);
    g_UserCoaches[1].m_coach = *FindStaff(82);
    const CNewsItem reminder = Item(1, NEWS_TRANSFER_CONTRACTS_ENDING,
                                    {{LINK_STAFF, 81}, {LINK_CLUB, 3500}, {LINK_STAFF, 82}, {LINK_CLUB, 3600}});
    for (CUserCoach& user : g_UserCoaches)
        user.mv_inbox = {reminder};

    // Coach 82 answers, and his club 3600 is the second one named. The single offer rules out both
    // a renewal at 3500, named first, and one for the player of 3600 whose contract runs on.
    g_UserCoaches[1].mv_inbox[0].Accept(1);
    EXPECT_EQ(OfferedPlayers(), std::vector<int32_t>{secondClubs});
    EXPECT_EQ(g_UserCoaches[1].mv_inbox[0].mb_handled, 1);
    EXPECT_EQ(g_UserCoaches[1].mv_inbox[0].ms_body, "Original body");

    // A coach without a club only closes the item.
    g_TransferOffers.clear();
    // The offers were cleared so that an empty list speaks for this reply alone. Having no club is
    // not an error here: the item is closed and no problem line is written.
    g_UserCoaches[2].mv_inbox[0].Accept(2);
    EXPECT_TRUE(g_TransferOffers.empty());
    EXPECT_EQ(g_UserCoaches[2].mv_inbox[0].mb_handled, 1);
    EXPECT_TRUE(CareerProblems().empty());
    EXPECT_TRUE(m_screens.empty());
}

// ------------------------------------------------------------------ decline

TEST_F(NewsRepliesTest, Declining)
{
    struct Case {
        const char* what;
        CNewsItem item;
        uint8_t holiday;
        std::vector<CCoachListEntry> clubList;
        std::vector<CCoachListEntry> nationList;
        std::string body;
        uint8_t handled;
        std::vector<int32_t> screens;
    };
    const std::vector<CCoachListEntry> declined = {{COACHLIST_DECLINED, 7}};
    // Declining an offer enters the coach as declined in the club's or the nation's list, and in a
    // holiday goes on by AUTOSIM_SCREEN. Declining the reminder only closes it, without a screen
    // change even in a holiday. A squad request cannot be declined, so it stays open.
    const Case cases[] = {
        {"club offer", ClubOffer(1, 1001, 7), 0, declined, {}, DECLINED, 1, {}},
        {"national offer", NationalOffer(1, 4, 7), 0, {}, declined, DECLINED, 1, {}},
        {"club offer in a holiday", ClubOffer(1, 1001, 7), 1, declined, {}, DECLINED, 1, {AUTOSIM_SCREEN}},
        {"national offer in a holiday", NationalOffer(1, 4, 7), 1, {}, declined, DECLINED, 1, {AUTOSIM_SCREEN}},
        {"contracts reminder", Item(1, NEWS_TRANSFER_CONTRACTS_ENDING, {{LINK_CLUB, 1001}}), 1, {}, {},
         "Original body", 1, {}},
        {"squad request", Item(1, NEWS_INTERNATIONAL_SQUAD_HOME_TEST, {{LINK_NATION, 4}}), 0, {}, {},
         "Original body", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        m_calendar.mb_holiday = c.holiday;
        AddHumanCoach(7);
        AddClub(1001);
        AddNation(4);
        g_UserCoaches[0].mv_inbox = {c.item};
        CNewsItem& item = g_UserCoaches[0].mv_inbox[0];

        item.Decline(0);

        EXPECT_EQ(FindTeam(1001)->mv_coachMarket, c.clubList);
        EXPECT_EQ(FindCountry(4)->mv_applicants, c.nationList);
        EXPECT_EQ(item.ms_body, c.body);
        // The reply text is written only for the two kinds of offer; for the reminder and the
        // squad request it stays empty.
        EXPECT_EQ(item.ms_replyText, c.body == DECLINED ? DECLINED : "");
        EXPECT_EQ(item.mb_handled, c.handled);
        EXPECT_EQ(m_screens, c.screens);
        EXPECT_EQ(m_calendar.mb_holiday, c.holiday);
    }
}

// ------------------------------------------------- items read from disk

// A saved career can hold items whose subjects are gone: the reply closes
// the item so the day is not held up, and a problem line says why.
TEST_F(NewsRepliesTest, RepliesToItemsNamingNothingOnlyCloseThem)
{
    // Each item lacks one thing its reply needs: no coach bound, no club 1999, no coach 99, no
    // nation 99, no nation bound, and again no nation 99. The world below holds only coach 7, club
    // 1001 and nation 4.
    const CNewsItem cases[] = {
        Item(1, NEWS_COACH_JOB_OFFER, {{LINK_CLUB, 1001}}),
        ClubOffer(1, 1999, 7),
        ClubOffer(1, 1001, 99),
        NationalOffer(1, 99, 7),
        Item(1, NEWS_INTERNATIONAL_SQUAD_TOURNAMENT, {}),
        Item(1, NEWS_INTERNATIONAL_CENTRAL_CONTRACTS, {{LINK_NATION, 99}}),
    };
    for (const CNewsItem& c : cases) {
        SCOPED_TRACE(c.mi_newsType);
        TearDown();
        SetUp();
        AddHumanCoach(7);
        AddClub(1001);
        AddNation(4);
        g_UserCoaches[0].mv_inbox = {c};
        CNewsItem& item = g_UserCoaches[0].mv_inbox[0];

        item.Accept(0);

        EXPECT_EQ(item.mb_handled, 1);
        EXPECT_EQ(item.ms_body, "Original body");
        // Exactly one line is expected, so the reply has to stop at the first thing it cannot find
        // and not report further ones.
        EXPECT_EQ(CareerProblems().size(), 1u);
        EXPECT_EQ(FindTeam(1001)->mi_coachId, 0);
        EXPECT_EQ(g_UserCoaches[0].m_coach.mi_teamId, 0);
        EXPECT_TRUE(m_screens.empty());
    }

    // A reminder answered for a coach who is not there.
    ClearCareerProblems();
    CNewsItem reminder = Item(2, NEWS_TRANSFER_CONTRACTS_ENDING, {{LINK_CLUB, 1001}});
    // There is one user coach, so index 5 names nobody. The item is still closed, and the problem
    // of the last case was cleared first so that the count of 1 belongs to this reply.
    reminder.Accept(5);
    EXPECT_EQ(reminder.mb_handled, 1);
    EXPECT_EQ(CareerProblems().size(), 1u);
}

// ------------------------------------------------ a coach leaving his club

// A human coach who leaves his club answers the club's open items with
// their real positive reply: the assistant renews the ending contracts
// while the club is still his.
TEST_F(NewsRepliesTest, ACoachLeavingHisClubHasTheAssistantAnswerItsReminder)
{
    StartOfOctoberSeason();
    const int ending = AddContracted(3500, 0);
    AddHumanCoach(81);
    AddRichClub(3500, 81, {ending});
    CUserCoach& user = g_UserCoaches[0];
    user.m_coach = *FindStaff(81);
    user.mv_inbox = {Item(1, NEWS_TRANSFER_CONTRACTS_ENDING, {{LINK_STAFF, 81}, {LINK_CLUB, 3500}})};

    FindStaff(81)->LeaveClubJob();

    // The offer shows that the reminder was answered before the club was given up. After that the
    // coach would have no club, and the reply would have closed the item without renewing
    // anything.
    EXPECT_EQ(user.mv_inbox[0].mb_handled, 1);
    EXPECT_EQ(OfferedPlayers(), std::vector<int32_t>{ending});
    // LeaveClubJob is called on the staff record, yet the user's own copy has to lose the club as
    // well.
    EXPECT_EQ(user.m_coach.mi_teamId, 0);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(NewsRepliesTest, AnsweringForACoachOutsideTheUserCoachesChangesNothing)
{
    AddObserver();
    CUserCoach stranger;
    CNewsItem item = Item(1, NEWS_TRANSFER_CONTRACTS_ENDING, {});
    // AcceptNewsItem takes the coach himself, and he must be an element of g_UserCoaches. For a
    // stranger it writes a problem line and leaves the item open, whereas Accept with an unknown
    // index closes it.
    AcceptNewsItem(stranger, item);
    EXPECT_EQ(item.mb_handled, 0);
    EXPECT_EQ(CareerProblems().size(), 1u);

    AcceptNewsItem(g_UserCoaches[0], item);
    EXPECT_EQ(item.mb_handled, 1);
}

// ------------------------------------------------- the day waits for a reply

// A refused squad keeps its request open, and the day does not start until
// the user names a squad that is accepted.
TEST_F(DayWorldTest, ARefusedSquadHoldsTheDayUntilAValidOneIsNamed)
{
    CCountry& nation = g_Countries.front();
    nation.mi_squadType = SQUAD_HOME_TEST;
    nation.mv_testSelection.clear();
    std::vector<int32_t> fit;
    // Skips players who are injured or retired from Tests, so that only the size can make the
    // squad invalid. The check for 12 after the loop must stop the test if too few are found, as
    // the next step copies 11 from the list.
    for (size_t i = 1; i < g_Players.size() && fit.size() < 12; ++i) {
        if (!g_Players[i].mb_injured && !g_Players[i].mb_retiredTests)
            fit.push_back(static_cast<int32_t>(i));
    }
    ASSERT_EQ(fit.size(), 12u);
    // Eleven men are one short of a home Test squad, so the first reply is refused. The twelfth is
    // held back to make the second one valid.
    nation.mv_testSelection.assign(fit.begin(), fit.begin() + 11);
    CUserCoach& user = AddUser(0, nation.mi_id);
    CNewsItem request;
    request.mi_id = 1;
    request.mi_newsType = NEWS_INTERNATIONAL_SQUAD_HOME_TEST;
    request.mv_bindings = {{LINK_NATION, nation.mi_id}};
    request.mb_needsReply = 1;
    user.mv_inbox = {request};

    user.mv_inbox[0].Accept(0);
    m_calendar.AdvanceDay();
    // The value 0 matches the item's place in the inbox, not its id, which is 1. The refused
    // request still awaits a reply, so AdvanceDay stops there and the date stays on the 10th.
    EXPECT_EQ(m_calendar.mi_awaitingReplyItem, 0);
    EXPECT_EQ(m_calendar.m_date.mi_day, 10);

    nation.mv_testSelection.push_back(fit.back());
    user.mv_inbox[0].Accept(0);
    EXPECT_EQ(user.mv_inbox[0].ms_body, "The squad has been confirmed.");
    m_calendar.AdvanceDay();
    // With the request confirmed nothing is awaited, which is shown by -1, and the same call now
    // moves the date on to the 11th.
    EXPECT_EQ(m_calendar.mi_awaitingReplyItem, -1);
    EXPECT_EQ(m_calendar.m_date.mi_day, 11);
}

} // namespace

} // namespace newsrepliestest
