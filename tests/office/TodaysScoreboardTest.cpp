// Today's scoreboard: a box for each of the day's matches under the bar that
// follows the list, a box cut by the bottom of the list taking the rest of
// it, every box opening its own match's scorecard (the eleventh and later
// none), the results date beside the clock, and the recording keys acting
// once per press. The hand-made matches stand in the generated world at the
// career's start; the last test is the real cup evening.
#include "screens/office/TodaysScoreboardScreen.h"
#include "screens/office/TodaysRules.h"

#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"
#include "screens/shared/ScrolledList.h"
#include "shell/Screens.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/DrawLog.h"
#include "world/Date.h"
#include "world/FileIO.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/common/LongestNames.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/common/TextOverlap.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace todaysscoreboardtest {

namespace fs = std::filesystem;
using officecareer::CAREER_CLUB;

constexpr int32_t CUP = 10;
constexpr int32_t TEST_RANKING = 500;

// The texts a frame drew, in order.
std::vector<CWidgetDrawCall> Texts(const std::vector<CWidgetDrawCall>& log)
{
    std::vector<CWidgetDrawCall> texts;
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT)
            texts.push_back(c);
    return texts;
}

// The text drawn at (x, y), or "" when none.
std::string TextAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    for (const CWidgetDrawCall& c : Texts(log))
        if (c.mi_x == x && c.mi_y == y)
            return c.ms_text;
    return "";
}

// The boxes' title lines ("home v away" at x 230), top to bottom.
std::vector<CWidgetDrawCall> TitleLines(const std::vector<CWidgetDrawCall>& log)
{
    std::vector<CWidgetDrawCall> titles;
    for (const CWidgetDrawCall& c : Texts(log))
        if (c.mi_x == 230 && c.ms_text.find(" v ") != std::string::npos)
            titles.push_back(c);
    return titles;
}

bool Enabled(const CWidget* w) { return w && w->mb_disabled == 0 && w->mb_visible == 1; }

class TodaysScoreboardTest : public officecareer::COfficeCareerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficeCareerTest::SetUp());
        m_folder = fs::temp_directory_path() /
                   ("kb-scoreboard-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        g_scoreboardRecordingFile = (m_folder / "test.tv").string();
        ResetRecording();
        ShellHooks().debugLog = [this](const char* line) { m_log.emplace_back(line); };
        // The other clubs of the club's cup, for the matches made here.
        for (const CTeam& t : g_Teams)
            if (t.mi_id != CAREER_CLUB && t.mi_countryId == FindTeam(CAREER_CLUB)->mi_countryId)
                m_opponents.push_back(t.mi_id);
        ASSERT_FALSE(m_opponents.empty());
        for (const CGround& g : g_Grounds)
            if (g.mi_countryId != FindTeam(CAREER_CLUB)->mi_countryId)
                m_foreignGround = g.mi_id;
        ASSERT_NE(m_foreignGround, 0);
    }
    void TearDown() override
    {
        COfficeCareerTest::TearDown();
        ResetRecording();
        g_scoreboardRecordingFile = "test.tv";
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    static void ResetRecording()
    {
        g_ReplayList = CReplayList();
        g_recordingPlayerOn = 0;
        g_recordingIndex = 0;
        g_currentReplay.Reset();
    }

    // A live match of the day, none of its innings begun.
    CMatch& AddLiveMatch(int32_t id, int32_t competition = CUP, int32_t type = MATCHTYPE_MULTI_DAY)
    {
        auto m = std::make_unique<CMatch>();
        m->mi_matchId = id;
        m->mi_competitionId = competition;
        m->mi_matchType = type;
        // An international between two other nations, played in neither's
        // club country.
        if (competition == TEST_RANKING) {
            m->mi_homeId = 2;
            m->mi_awayId = 3;
            m->mi_groundId = m_foreignGround;
        } else {
            m->mi_homeId = CAREER_CLUB;
            m->mi_awayId = m_opponents[g_LiveMatches.size() % m_opponents.size()];
            m->mi_groundId = FindTeam(CAREER_CLUB)->mi_homeGroundId;
        }
        m->mi_length = IsLimitedOversType(type) ? 50 : 4;
        m->mi_status = MATCHSTATUS_PLAY;
        g_LiveMatches.push_back(std::move(m));
        return *g_LiveMatches.back();
    }
    void AddLiveMatches(int count, int32_t firstId = 1)
    {
        for (int i = 0; i < count; ++i)
            AddLiveMatch(firstId + i);
    }
    static void PlayInnings(CMatch& m, int slot, int32_t battingSide, int runs, int wickets)
    {
        CInnings& in = m.m_innings[slot];
        in.mb_started = 1;
        in.mi_battingSide = battingSide;
        in.mi_fieldingSide = battingSide == m.mi_homeId ? m.mi_awayId : m.mi_homeId;
        in.mi_extras[0] = runs;
        for (int w = 0; w < wickets; ++w)
            in.m_batting[w].mi_howOut = 1;
        in.mi_balls = 300;
    }

    // The home side's eleven the first eleven players of the world, the
    // away side's the next eleven.
    static void NameThePlayers(CMatch& m)
    {
        for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
            m.m_home.m_players[slot].mi_player = slot;
            m.m_away.m_players[slot].mi_player = SIDE_PLAYERS + slot;
        }
    }
    // The first two innings' lines those players': the home side batting
    // first.
    static void NameTheLines(CMatch& m)
    {
        for (int line = 0; line < SIDE_PLAYERS; ++line) {
            m.m_innings[0].m_batting[line].mi_player = line;
            m.m_innings[0].m_bowling[line].mi_player = SIDE_PLAYERS + line;
            m.m_innings[1].m_batting[line].mi_player = SIDE_PLAYERS + line;
            m.m_innings[1].m_bowling[line].mi_player = line;
        }
    }

    // The page for today's results, as the day advance opens it.
    void Open()
    {
        TodaysScoreboardScreen_SetDate(Calendar().m_date);
        Game().SwitchScreen(TODAYS_SCOREBOARD_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
    }
    std::vector<CWidgetDrawCall> Frame() { return frametest::RecordFrame(Game()); }
    void Tick() { frametest::Tick(Headless()); }
    void Key(SDL_Scancode key, bool down) { frametest::KeyTick(Headless(), key, down); }
    void Wheel(int notches)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        frametest::Tick(Headless(), &e);
    }
    void ClickAt(int x, int y) { frametest::Click(Headless(), x, y); }
    // The filter's row with this code chosen, as a click on it leaves it.
    void ChooseFilter(int32_t code)
    {
        CDropDown* d = g_scoreboardFilter;
        ASSERT_NE(d, nullptr);
        int32_t row = 0;
        while (row < d->RowCount() && d->IdOf(row) != code)
            ++row;
        ASSERT_LT(row, d->RowCount());
        d->mi_selected = row;
        d->mi_ddState = DROPDOWN_CHOSEN;
        Tick();
    }

    // A recording of `replays` balls, its first title `title`.
    static CReplayList Recording(int replays, const char* title)
    {
        CReplayList list;
        list.SetTitle(0, title);
        for (int i = 0; i < replays; ++i) {
            CBallReplay r;
            r.mi_endTime = 100 + i;
            list.mv_replays.push_back(r);
        }
        return list;
    }
    // The first title of the recording file, "" when there is none.
    std::string FileTitle() const
    {
        std::vector<uint8_t> bytes;
        if (!fileio::ReadFileBytes(g_scoreboardRecordingFile, bytes) || bytes.size() < 50)
            return "";
        const char* title = reinterpret_cast<const char*>(bytes.data());
        return std::string(title, strnlen(title, 50));
    }

    fs::path m_folder;
    std::vector<std::string> m_log;
    std::vector<int32_t> m_opponents;
    int32_t m_foreignGround = 0;
};

// ------------------------------------------------------------ the list

// The bar shows from five boxes, and from fewer when they do not all fit
// whole (four boxes of four-day matches: the fourth would never show), with
// every box able to be the first shown.
TEST_F(TodaysScoreboardTest, TheBarShowsFromFiveBoxesAndScrollsOneMatchAtATime)
{
    struct Case {
        int matches;
        bool shown;
        int maximum;
    };
    for (const Case c : {Case{0, false, 0}, Case{3, false, 0}, Case{4, true, 3}, Case{5, true, 4}, Case{6, true, 5}}) {
        SCOPED_TRACE(c.matches);
        g_LiveMatches.clear();
        AddLiveMatches(c.matches);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_EQ(g_scoreboardRows.size(), static_cast<size_t>(c.matches));
        ASSERT_NE(g_scoreboardBar, nullptr);
        EXPECT_EQ(g_scoreboardBar->mb_visible == 1 && g_scoreboardBar->mb_disabled == 0, c.shown);
        EXPECT_EQ(g_scoreboardBar->mi_minimum, 0);
        EXPECT_EQ(g_scoreboardBar->mi_maximum, c.maximum);
        EXPECT_EQ(g_scoreboardBar->mi_value, 0);
        if (c.matches == 0) {
            EXPECT_EQ(TextAt(Frame(), 230, 185), "No games to show");
        }
    }

    // Six matches: the wheel moves the first box one match at a time, and
    // not past the last first box.
    const int32_t firstShown = TitleLines(Frame()).front().mi_y;
    for (int step = 1; step <= 7; ++step)
        Wheel(-1);
    EXPECT_EQ(g_scoreboardBar->mi_value, 5);
    const std::vector<CWidgetDrawCall> titles = TitleLines(Frame());
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles.front().mi_y, firstShown);
    // Only the last match's box takes a click; the others' spots are gone.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Enabled(g_scoreboardBoxSpots[i])) << i;
    EXPECT_TRUE(Enabled(g_scoreboardBoxSpots[5]));
    Wheel(1);
    EXPECT_EQ(g_scoreboardBar->mi_value, 4);
    EXPECT_EQ(TitleLines(Frame()).size(), 2u);
}

TEST_F(TodaysScoreboardTest, AFilterThatShortensTheListStartsItAtItsFirstBox)
{
    AddLiveMatches(4);
    AddLiveMatch(50, TEST_RANKING);
    AddLiveMatch(51, TEST_RANKING);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(g_scoreboardRows.size(), 6u);
    for (int step = 0; step < 5; ++step)
        Wheel(-1);
    ASSERT_EQ(g_scoreboardBar->mi_value, 5);

    ChooseFilter(TODAYS_FILTER_INTERNATIONAL);
    EXPECT_STREQ(g_scoreboardFilter->ms_caption, "International Games");
    EXPECT_EQ(g_scoreboardFilter->mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(g_scoreboardRows, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(g_scoreboardBar->mb_visible, 0);
    EXPECT_EQ(g_scoreboardBar->mi_value, 0);
    EXPECT_EQ(TitleLines(Frame()).size(), 2u) << "both boxes from the first";

    // Back to the longer list: it starts at its first box, not where the
    // old list stood.
    ChooseFilter(TODAYS_FILTER_LOCAL);
    EXPECT_STREQ(g_scoreboardFilter->ms_caption, "Local & Int");
    EXPECT_EQ(g_scoreboardRows.size(), 6u);
    EXPECT_EQ(g_scoreboardBar->mi_maximum, 5);
    EXPECT_EQ(g_scoreboardBar->mi_value, 0);
}

TEST_F(TodaysScoreboardTest, ABoxCrossingTheBottomTakesTheRestOfTheListAndNoBoxFollows)
{
    // Four four-day matches with all four innings begun: the third box
    // reaches past the list's bottom.
    for (int32_t id = 11; id <= 14; ++id) {
        CMatch& m = AddLiveMatch(id);
        PlayInnings(m, 0, m.mi_homeId, 310, 10);
        PlayInnings(m, 1, m.mi_awayId, 250, 10);
        PlayInnings(m, 2, m.mi_homeId, 180, 6);
        PlayInnings(m, 3, m.mi_awayId, 40, 1);
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<CWidgetDrawCall> log = Frame();
    ASSERT_EQ(TitleLines(log).size(), 3u);

    // The first two boxes whole; the third cut, its spot down to the
    // list's bottom at 695; the fourth not drawn and not clickable from the
    // top of the list.
    for (int i = 0; i < 2; ++i) {
        const CHotSpot* s = g_scoreboardBoxSpots[i];
        ASSERT_TRUE(Enabled(s));
        EXPECT_EQ(s->mi_x, 210);
        EXPECT_EQ(s->mi_width, 774);
        EXPECT_LE(s->mi_y + s->mi_height, 695);
    }
    const CHotSpot* cut = g_scoreboardBoxSpots[2];
    ASSERT_TRUE(Enabled(cut));
    EXPECT_EQ(cut->mi_x, 227);
    EXPECT_EQ(cut->mi_width, 757);
    EXPECT_EQ(cut->mi_y, TitleLines(log)[2].mi_y - 3);
    EXPECT_EQ(cut->mi_y + cut->mi_height, 695);
    EXPECT_FALSE(Enabled(g_scoreboardBoxSpots[3]));
    for (const CWidgetDrawCall& c : Texts(log))
        if (c.mi_x >= 230 && c.mi_x < 988 && c.mi_y < 723) {
            EXPECT_LE(c.mi_y, 670) << c.ms_text << " drawn below the list";
        }

    // The bar reaches the fourth: scrolled to its end, the last two boxes
    // show whole.
    ASSERT_TRUE(Enabled(g_scoreboardBar));
    EXPECT_EQ(g_scoreboardBar->mi_maximum, 3);
    for (int step = 0; step < 2; ++step)
        Wheel(-1);
    const std::vector<CWidgetDrawCall> scrolled = Frame();
    ASSERT_EQ(TitleLines(scrolled).size(), 2u);
    EXPECT_TRUE(Enabled(g_scoreboardBoxSpots[3]));
    EXPECT_EQ(g_scoreboardBoxSpots[3]->mi_x, 210) << "whole";
    Wheel(1);
    Wheel(1);

    // Its lowest part opens its scorecard.
    Frame();
    ClickAt(600, 690);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    ASSERT_NE(g_scorecardMatch, nullptr);
    EXPECT_EQ(g_scorecardMatch->mi_matchId, 13);
}

// Two Thakurs and two Redferns in one match: the box names each by his
// initials beside his side's score; a surname of his own stays plain.
TEST_F(TodaysScoreboardTest, PlayersOfOneSurnameAreToldApartBesideTheScore)
{
    CMatch& m = AddLiveMatch(31);
    NameThePlayers(m);
    struct Name {
        int player;
        const char* initials;
        const char* surname;
    };
    for (const Name& n : {Name{2, "RK", "Thakur"}, Name{7, "AB", "Thakur"}, Name{9, "JD", "Redfern"},
                          Name{14, "CK", "Redfern"}, Name{12, "PQ", "Okafor"}, Name{5, "LM", "Vance"}}) {
        rec::SetText(g_Players[static_cast<size_t>(n.player)].ms_initials, n.initials);
        rec::SetText(g_Players[static_cast<size_t>(n.player)].ms_surname, n.surname);
    }
    PlayInnings(m, 0, m.mi_homeId, 250, 6);
    PlayInnings(m, 1, m.mi_awayId, 80, 2);
    NameTheLines(m);
    m.m_innings[0].m_batting[2].mi_sixes = 11;  // RK Thakur 66
    m.m_innings[0].m_bowling[3].mi_wickets = 4; // CK Redfern 4-41
    m.m_innings[0].m_bowling[3].mi_runs = 41;
    m.m_innings[1].m_batting[1].mi_fours = 11;  // PQ Okafor 44
    m.m_innings[1].m_bowling[5].mi_wickets = 2; // LM Vance 2-17
    m.m_innings[1].m_bowling[5].mi_runs = 17;
    for (CInnings& in : m.m_innings)
        in.FindTopScorers();
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<CWidgetDrawCall> log = Frame();
    fs::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(
        kb_png::SavePng(g_pSystem->Canvas(), std::string(KB_SCREENSHOT_DIR) + "/todays_scoreboard_surnames.png"));
    const int top = TitleLines(log).at(0).mi_y;
    // The top scorers' column follows the widest score ("888 all out").
    constexpr int TOP_SCORER_X = 616;
    EXPECT_EQ(TextAt(log, TOP_SCORER_X, top + 35), "RK Thakur 66");
    EXPECT_EQ(TextAt(log, 805, top + 35), "CK Redfern 4-41");
    EXPECT_EQ(TextAt(log, TOP_SCORER_X, top + 65), "Okafor 44");
    EXPECT_EQ(TextAt(log, 805, top + 65), "Vance 2-17");
}

// The two longest clubs of the world, every player bearing the longest
// names (two of a surname told apart by their initials), in a four-day
// match and a one-day match: each box names both sides alike, whole where
// the title and the sides' lines hold them (the day moves right of a long
// title), else both short; every innings' top scorer and best bowler is
// there however long his text, whole or shortened by the pages' rule (his
// initials dropped); nothing is cut and no text runs into another.
TEST_F(TodaysScoreboardTest, TheLongestNamesAreNeverCutNorLeftOut)
{
    std::vector<const CTeam*> clubs;
    for (const CTeam& t : g_Teams)
        clubs.push_back(&t);
    std::stable_sort(clubs.begin(), clubs.end(), [](const CTeam* a, const CTeam* b) {
        return strnlen(a->ms_name, sizeof a->ms_name) > strnlen(b->ms_name, sizeof b->ms_name);
    });
    ASSERT_GE(clubs.size(), 2u);
    const longestnames::CLongestNames longest = longestnames::LongestNames(KB_GAME_DIR_PATH);
    for (CPlayer& p : g_Players) {
        rec::SetText(p.ms_initials, longest.ms_initials.c_str());
        rec::SetText(p.ms_surname, longest.ms_surname.c_str());
    }
    const int32_t types[2] = {MATCHTYPE_MULTI_DAY, MATCHTYPE_ONE_DAY};
    for (int k = 0; k < 2; ++k) {
        CMatch& m = AddLiveMatch(41 + k, CUP, types[k]);
        m.mi_homeId = clubs[0]->mi_id;
        m.mi_awayId = clubs[1]->mi_id;
        NameThePlayers(m);
        PlayInnings(m, 0, m.mi_homeId, 388, 10);
        PlayInnings(m, 1, m.mi_awayId, 247, 7);
        NameTheLines(m);
        m.m_innings[0].m_batting[3].mi_sixes = 21;   // 126: "FK Sooriyaarachchi 126" and the like
        m.m_innings[0].m_bowling[4].mi_wickets = 7;  // 7-118
        m.m_innings[0].m_bowling[4].mi_runs = 118;
        m.m_innings[1].m_batting[2].mi_fours = 26;   // 104*
        m.m_innings[1].m_batting[2].mi_howOut = DISMISSAL_NOT_OUT;
        m.m_innings[1].m_bowling[1].mi_wickets = 4;  // 4-102
        m.m_innings[1].m_bowling[1].mi_runs = 102;
        for (CInnings& in : m.m_innings)
            in.FindTopScorers();
    }
    std::vector<std::string> cuts;
    static std::vector<std::string>* s_cuts = nullptr;
    s_cuts = &cuts;
    g_fitCutSink = [](std::string_view line, const std::string& shown, int width) {
        s_cuts->push_back(std::string(line) + " -> " + shown + " in " + std::to_string(width));
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<CWidgetDrawCall> log = Frame();
    g_fitCutSink = nullptr;
    for (const std::string& cut : cuts)
        ADD_FAILURE() << "cut: " << cut;
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(),
                                std::string(KB_SCREENSHOT_DIR) + "/todays_scoreboard_longest_names.png"));

    const std::string whole[2] = {clubs[0]->ms_name, clubs[1]->ms_name};
    const std::string shortNames[2] = {clubs[0]->ms_shortName, clubs[1]->ms_shortName};
    const std::vector<CWidgetDrawCall> titles = TitleLines(log);
    ASSERT_EQ(titles.size(), 2u);
    constexpr int TOP_SCORER_X = 616;
    for (const CWidgetDrawCall& title : titles) {
        SCOPED_TRACE(title.ms_text);
        const bool isShort = title.ms_text == shortNames[0] + " v " + shortNames[1];
        EXPECT_TRUE(isShort || title.ms_text == whole[0] + " v " + whole[1]);
        // Each side's line names it the same way; beside each innings its
        // top scorer and its best bowler.
        const int top = title.mi_y;
        const int lines[2] = {top + 35, top + (IsLimitedOversType(types[&title - &titles[0]]) ? 55 : 65)};
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(TextAt(log, 230, lines[side]), isShort ? shortNames[side] : whole[side]);
            for (int x : {TOP_SCORER_X, 805}) {
                const std::string star = TextAt(log, x, lines[side]);
                EXPECT_NE(star.find(longest.ms_surname), std::string::npos) << x << ": " << star;
            }
        }
    }
    std::vector<CWidgetDrawCall> texts = Texts(log);
    for (const std::string& overlap : textoverlap::Overlaps(texts))
        ADD_FAILURE() << overlap;
}

TEST_F(TodaysScoreboardTest, AMultiDayBoxShowsBothInningsOfEachSideUnderItsName)
{
    // The away side follows on: it bats third, and its second innings
    // stands under its own name.
    CMatch& m = AddLiveMatch(21);
    PlayInnings(m, 0, m.mi_homeId, 420, 9);
    m.m_innings[0].mi_state = INNINGS_DECLARED;
    PlayInnings(m, 1, m.mi_awayId, 150, 10);
    PlayInnings(m, 2, m.mi_awayId, 95, 3);
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<CWidgetDrawCall> log = Frame();
    const int top = TitleLines(log).at(0).mi_y;
    const std::string home = TodaysSideName(CUP, m.mi_homeId, true);
    const std::string away = TodaysSideName(CUP, m.mi_awayId, false);
    struct Line {
        int y;
        const char* label;
        std::string name;
        const char* score;
    };
    for (const Line& l : {Line{top + 35, "1st inn", home, "420/9 dec"}, Line{top + 65, "1st inn", away, "150 all out"},
                          Line{top + 85, "2nd inn", "", "95/3"}}) {
        SCOPED_TRACE(l.y - top);
        EXPECT_EQ(TextAt(log, 230, l.y), l.name);
        EXPECT_EQ(TextAt(log, 450, l.y), l.label);
        EXPECT_EQ(TextAt(log, 530, l.y), l.score);
    }
    EXPECT_EQ(TextAt(log, 630, top), "Day 1 of 4");
    // The venue column names the ground's city, the first line of its
    // address, as the match lists do; not the ground's name.
    const CGround* ground = FindGround(m.mi_groundId);
    ASSERT_NE(ground, nullptr);
    const std::string city(ground->ms_address1, strnlen(ground->ms_address1, sizeof ground->ms_address1));
    ASSERT_NE(city, std::string(ground->ms_name));
    EXPECT_EQ(TextAt(log, 800, top), city);
}

// The title line's icon is the weather the match is played in, not the
// region's forecast: the wettest icon while rain has stopped play (beside
// "Rain stopped play"), whatever the sky was, else the match's own weather.
TEST_F(TodaysScoreboardTest, TheIconIsTheMatchsWeatherAndRainWhileRainStopsPlay)
{
    CMatch& m = AddLiveMatch(21);
    const CGround& ground = *FindGround(m.mi_groundId);
    ASSERT_NE(ground.GetWeatherIcon(95.0f, true), ground.GetWeatherIcon(0.0f, true));
    const struct {
        const char* name;
        float weather;
        float rain;
        float asIf;
    } cases[] = {
        {"hot, no rain", 95.0f, 0.0f, 95.0f},
        {"hot, a shower falling", 95.0f, 12.0f, 0.0f},
        {"grey, no rain", 30.0f, 0.0f, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m.m_pitch.mf_weather = c.weather;
        m.m_pitch.mf_rain = c.rain;
        ASSERT_NO_FATAL_FAILURE(Open());
        const std::vector<CWidgetDrawCall> log = Frame();
        const int top = TitleLines(log).at(0).mi_y;
        std::vector<int> icons;
        for (const CWidgetDrawCall& call : log)
            if (call.mi_kind == DRAW_SPRITE && call.mi_y == top + 3)
                icons.push_back(call.mi_code);
        EXPECT_EQ(icons, std::vector<int>{ground.GetWeatherIcon(c.asIf, true)});
    }
}

// --------------------------------------------------- boxes and clicks

TEST_F(TodaysScoreboardTest, EachBoxOpensItsOwnMatchAndTheEleventhNone)
{
    AddLiveMatches(11, 101);
    // Finished matches at the same places in their list, with other ids:
    // a box must not open one of them.
    for (int32_t id = 901; id <= 911; ++id) {
        auto f = std::make_unique<CMatch>();
        f->mi_matchId = id;
        f->mi_status = MATCHSTATUS_FINISHED;
        g_FinishedMatches.push_back(std::move(f));
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(g_scoreboardRows.size(), 11u);
    for (int step = 0; step < 9; ++step)
        Wheel(-1);
    ASSERT_EQ(g_scoreboardBar->mi_value, 9);
    const std::vector<CWidgetDrawCall> titles = TitleLines(Frame());
    ASSERT_EQ(titles.size(), 2u) << "the tenth and the eleventh match";

    // The eleventh is drawn, yet its box takes no click.
    ClickAt(600, titles[1].mi_y + 10);
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, nullptr);

    // The tenth opens its own scorecard, and Back returns here.
    ClickAt(600, titles[0].mi_y + 10);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, g_LiveMatches[9].get());
    Game().NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
}

TEST_F(TodaysScoreboardTest, ABoxBehindAFilteredMatchOpensItsOwnMatch)
{
    // The first live match is an international the nation filter drops;
    // the first box shown is the second live match's.
    AddLiveMatch(61, TEST_RANKING);
    AddLiveMatch(62);
    AddLiveMatch(63);
    ASSERT_NO_FATAL_FAILURE(Open());
    ChooseFilter(FindTeam(CAREER_CLUB)->mi_countryId);
    ASSERT_EQ(g_scoreboardRows, (std::vector<int32_t>{1, 2}));
    const std::vector<CWidgetDrawCall> titles = TitleLines(Frame());
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_FALSE(Enabled(g_scoreboardBoxSpots[0]));
    ClickAt(600, titles[0].mi_y + 10);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    ASSERT_NE(g_scorecardMatch, nullptr);
    EXPECT_EQ(g_scorecardMatch->mi_matchId, 62);
}

TEST_F(TodaysScoreboardTest, TheCoachsNameOpensHisProfile)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Frame();
    ClickAt(512, 60);
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_targetStaffId, g_UserCoaches.front().m_coach.mi_id);
}

TEST_F(TodaysScoreboardTest, TheEveningTimeShowsOnlyOnTheResultsDate)
{
    AddLiveMatches(1);
    CDate results = Calendar().m_date;
    results.mi_hours = 22;
    results.mi_minutes = 45;
    struct Case {
        int daysLater;
        int hours;
        const char* clock;
    };
    for (const Case c : {Case{0, 22, "22:45"}, Case{1, 8, "08:45"}, Case{2, 13, "13:45"}}) {
        SCOPED_TRACE(c.clock);
        Calendar().m_date = results;
        for (int d = 0; d < c.daysLater; ++d)
            Calendar().m_date.NextDay();
        Calendar().m_date.mi_hours = c.hours;
        g_scoreboardDate = CDate{};
        TodaysScoreboardScreen_SetDate(results);
        Game().SwitchScreen(TODAYS_SCOREBOARD_SCREEN);
        const std::vector<CWidgetDrawCall> log = Frame();
        EXPECT_EQ(TextAt(log, 10, 10), FormatDate(Calendar().m_date));
        EXPECT_EQ(TextAt(log, 10, 30), c.clock);
        EXPECT_EQ(TextAt(log, 230, 120), FormatDate(results));
    }
}

// ------------------------------------------------------ recording keys

TEST_F(TodaysScoreboardTest, F3HeldWritesTheRecordingOncePerPress)
{
    g_ReplayList = Recording(2, "first");
    // Held down before the page opened: nothing until it is let go.
    Key(SDL_SCANCODE_F3, true);
    ASSERT_NO_FATAL_FAILURE(Open());
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_FALSE(fs::exists(g_scoreboardRecordingFile));
    Key(SDL_SCANCODE_F3, false);

    Key(SDL_SCANCODE_F3, true);
    EXPECT_EQ(FileTitle(), "first");
    g_ReplayList.SetTitle(0, "second");
    for (int tick = 1; tick < 50; ++tick)
        Tick();
    EXPECT_EQ(FileTitle(), "first") << "written again while held";
    Key(SDL_SCANCODE_F3, false);
    Key(SDL_SCANCODE_F3, true);
    EXPECT_EQ(FileTitle(), "second");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TodaysScoreboardTest, F4LoadsF2PlaysAndF4StopsThePlayerToLoadAgain)
{
    CReplayList file = Recording(2, "recorded");
    ASSERT_TRUE(WriteEventListFile(g_scoreboardRecordingFile, file));
    ASSERT_NO_FATAL_FAILURE(Open());
    Tick();

    Key(SDL_SCANCODE_F4, true);
    Key(SDL_SCANCODE_F4, false);
    ASSERT_EQ(g_ReplayList.mv_replays.size(), 2u);
    EXPECT_EQ(g_ReplayList.Title(0), "recorded");
    EXPECT_EQ(g_recordingPlayerOn, 0);

    g_viewScene.mb_flag1 = 1;
    Key(SDL_SCANCODE_F2, true);
    EXPECT_EQ(g_recordingPlayerOn, 1);
    EXPECT_EQ(g_recordingIndex, 0);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[0]);
    EXPECT_EQ(g_viewScene.mb_flag1, 0);
    // The player moves on; F2 again while it runs starts nothing over.
    g_recordingIndex = 1;
    g_currentReplay = CReplayRef::InEventList(1);
    Key(SDL_SCANCODE_F2, false);
    Key(SDL_SCANCODE_F2, true);
    EXPECT_EQ(g_recordingIndex, 1);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[1]);
    Key(SDL_SCANCODE_F2, false);

    // F4 while it plays: stopped, and the file's list in place of the
    // one it played.
    g_ReplayList.mv_replays.emplace_back();
    Key(SDL_SCANCODE_F4, true);
    EXPECT_EQ(g_recordingPlayerOn, 0);
    EXPECT_EQ(g_recordingIndex, 0);
    EXPECT_EQ(g_ReplayList.mv_replays.size(), 2u);
    EXPECT_FALSE(g_currentReplay.IsSet());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TodaysScoreboardTest, AFailedWriteOrLoadChangesNothingAndSaysSoOnce)
{
    g_ReplayList = Recording(1, "in memory");
    g_ReplayList.mv_replays[0].mi_currentTime = 17;
    ASSERT_NO_FATAL_FAILURE(Open());
    Tick();
    g_recordingPlayerOn = 1;
    g_recordingIndex = 0;
    g_currentReplay = CReplayRef::InEventList(0);

    // No file to load: the list and the player go on as they were.
    Key(SDL_SCANCODE_F4, true);
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    Key(SDL_SCANCODE_F4, false);
    EXPECT_EQ(g_ReplayList.Title(0), "in memory");
    EXPECT_EQ(g_recordingPlayerOn, 1);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[0]);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find(g_scoreboardRecordingFile), std::string::npos) << m_log[0];

    // A folder where the file would go: nothing written, and the replays in
    // memory not marked as stored.
    fs::create_directories(fs::path(g_scoreboardRecordingFile) / "inside");
    Key(SDL_SCANCODE_F3, true);
    Key(SDL_SCANCODE_F3, false);
    EXPECT_TRUE(fs::is_directory(g_scoreboardRecordingFile));
    EXPECT_EQ(g_ReplayList.mv_replays[0].mi_currentTime, 17);
    EXPECT_EQ(g_ReplayList.mv_replays[0].mb_playedToEnd, 0);
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_NE(m_log[1].find("could not be written"), std::string::npos) << m_log[1];
}

// ------------------------------------------------------ the cup evening

TEST_F(TodaysScoreboardTest, TheCupEveningShowsTheClubsBoxWhichOpensItsScorecard)
{
    ToEvening();
    ASSERT_EQ(Game().mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
    EXPECT_EQ(TodaysScoreboard_Refresh(), static_cast<int32_t>(g_scoreboardRows.size()));
    int clubMatch = -1;
    for (size_t i = 0; i < g_LiveMatches.size(); ++i)
        if (g_LiveMatches[i]->mi_homeId == CAREER_CLUB || g_LiveMatches[i]->mi_awayId == CAREER_CLUB)
            clubMatch = static_cast<int>(i);
    ASSERT_GE(clubMatch, 0);
    ASSERT_LT(clubMatch, SCOREBOARD_BOX_SPOTS);
    ASSERT_NE(std::find(g_scoreboardRows.begin(), g_scoreboardRows.end(), clubMatch), g_scoreboardRows.end());

    const std::vector<CWidgetDrawCall> log = Frame();
    fs::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), std::string(KB_SCREENSHOT_DIR) + "/todays_scoreboard.png"));
    EXPECT_EQ(TextAt(log, 10, 30), "22:45");
    EXPECT_EQ(TextAt(log, 512, 15), "Today's Scoreboard");

    const CHotSpot* spot = g_scoreboardBoxSpots[clubMatch];
    ASSERT_TRUE(Enabled(spot));
    const std::string club = FindTeam(CAREER_CLUB)->ms_name;
    bool titled = false;
    for (const CWidgetDrawCall& t : TitleLines(log))
        titled = titled || (t.mi_y == spot->mi_y + 3 && t.ms_text.find(club) != std::string::npos);
    EXPECT_TRUE(titled) << "the club's box is not where its spot is";

    const int32_t id = g_LiveMatches[clubMatch]->mi_matchId;
    ClickAt(spot->mi_x + spot->mi_width / 2, spot->mi_y + 10);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    ASSERT_NE(g_scorecardMatch, nullptr);
    EXPECT_EQ(g_scorecardMatch->mi_matchId, id);

    // The shell's Back returns to the scoreboard.
    const CButton* back = g_shellControls.m_back.get();
    ASSERT_TRUE(Enabled(back));
    ClickAt(back->mi_x + back->mi_width / 2, back->mi_y + back->mi_height / 2);
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
}

} // namespace todaysscoreboardtest
