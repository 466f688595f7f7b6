// Texts from data in their places on the match-day screens: the world's
// longest club name and longest player names (those its name files can
// give a new player too), every player of the match bearing them, drawn in
// every place that shows a club or a player, each of which must keep its
// text inside the room its neighbours leave, whole or shortened by the
// pages' rule (a smaller font, the initials dropped, a side's short name),
// never cut with "...";
// the bowl mode's name at every pace clear of the slider; the title clear
// of the windows that open under it; the scorecard's summary strip on the
// screen and without overlaps. Screenshots of the match screen at each pace.
#include "tests/common/FittedText.h"
#include "tests/common/LongestNames.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/ViewNavigation.h"
#include "shell/gui/Button.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/Window.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace textfittest {

namespace {

using fitted_text::CExtent;
using fitted_text::Extent;

using Log = std::vector<CWidgetDrawCall>;

// The first text drawn at (x, y); null when there is none.
const CWidgetDrawCall* TextAt(const Log& log, int x, int y)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y)
            return &c;
    return nullptr;
}

// The first call of a kind from the corner (x, y); null when there is none.
const CWidgetDrawCall* CallAt(const Log& log, int kind, int x, int y)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == kind && c.mi_x == x && c.mi_y == y)
            return &c;
    return nullptr;
}

bool EndsWithDots(const std::string& text) { return text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0; }

// Every line the fitting had to cut while a test drew, with its room.
std::vector<std::string> g_cuts;
void RecordCut(std::string_view line, const std::string& shown, int width)
{
    g_cuts.push_back("\"" + std::string(line) + "\" cut to \"" + shown + "\" in " + std::to_string(width));
}

// Every stand of `from` in `text` replaced by `to`.
std::string ReplacedAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class TextFitTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        FindLongestNames();
        if (HasFatalFailure())
            return;
        // The watched match: the club with the longest name, the user's, at
        // home to the club with the next longest.
        CTeam* home = FindTeam(m_longClub);
        ASSERT_NE(home, nullptr);
        home->mb_humanManaged = 1;
        g_LiveMatches[0] = matchday_fixture::MakeDayMatch(1, matchday_fixture::CUP, m_longClub, m_nextClub,
                                                          m_calendar.m_date);
        // Every player of the two elevens bears the longest names.
        CMatch& m = Watched();
        for (const CMatchSide* side : {&m.m_home, &m.m_away})
            for (const CMatchPlayer& p : side->m_players)
                if (p.mi_player >= 0 && p.mi_player < static_cast<int>(g_Players.size())) {
                    CPlayer& record = g_Players[static_cast<size_t>(p.mi_player)];
                    std::snprintf(record.ms_firstName, sizeof record.ms_firstName, "%s", m_longFirstName.c_str());
                    std::snprintf(record.ms_initials, sizeof record.ms_initials, "%s", m_longInitials.c_str());
                    std::snprintf(record.ms_surname, sizeof record.ms_surname, "%s", m_longSurname.c_str());
                }
        PlayComputerUntil([this] { return Watched().CurrentInnings().mi_balls >= 40; });
        g_widgetDrawLog = &m_log;
        g_cuts.clear();
        g_fitCutSink = RecordCut;
    }
    void TearDown() override
    {
        g_fitCutSink = nullptr;
        g_widgetDrawLog = nullptr;
        if (m_headless && g_pGame && g_pGame->mi_currentScreen == SCORECARD_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        MatchDayScreenTest::TearDown();
    }

    // The longest club names of the world by their letters, and the longest
    // player names a player of the world can bear.
    void FindLongestNames()
    {
        size_t first = 0, second = 0;
        for (const CTeam& t : g_Teams) {
            const size_t n = strnlen(t.ms_name, sizeof t.ms_name);
            if (n > first) {
                second = first;
                m_nextClub = m_longClub;
                first = n;
                m_longClub = t.mi_id;
            } else if (n > second) {
                second = n;
                m_nextClub = t.mi_id;
            }
        }
        ASSERT_GT(m_longClub, 0);
        ASSERT_GT(m_nextClub, 0);
        const longestnames::CLongestNames longest = longestnames::LongestNames(KB_GAME_DIR_PATH);
        m_longSurname = longest.ms_surname;
        m_longFirstName = longest.ms_firstName;
        m_longInitials = longest.ms_initials;
        ASSERT_FALSE(m_longSurname.empty());
        std::printf("longest club: %s; next: %s; longest names: %s, %s, %s\n", FindTeam(m_longClub)->ms_name,
                    FindTeam(m_nextClub)->ms_name, m_longFirstName.c_str(), m_longInitials.c_str(),
                    m_longSurname.c_str());
    }

    // The match screen in the role the user's side has this innings: it
    // bats, or it fields.
    void EnterAs(bool batting)
    {
        CMatch& m = Watched();
        const int userSide = batting ? m.CurrentInnings().mi_battingSide : m.CurrentInnings().mi_fieldingSide;
        m.mb_homeHuman = userSide == m.mi_homeId;
        m.mb_awayHuman = !m.mb_homeHuman;
        if (Game().mi_currentScreen != MATCH_SCREEN)
            EnterMatchScreen();
        MatchScreen_RefreshControls(true);
        ASSERT_EQ(g_userRole, batting ? USERROLE_BATTING : USERROLE_FIELDING);
    }

    void Frame()
    {
        m_log.clear();
        MatchScreen_Draw();
    }

    // The lines of the header at the left end here.
    int HeaderLeftEnd() const
    {
        int end = 0;
        for (int y : {10, 30, 50})
            if (const CWidgetDrawCall* c = TextAt(m_log, 10, y))
                end = std::max(end, Extent(*c).right);
        return end;
    }

    // The match's title: "home vs away" from y, lower by half the
    // difference of the line heights when a smaller font had to take it.
    const CWidgetDrawCall* Title(int y)
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_y >= y && c.mi_y < y + 20 && c.mi_align == ALIGN_CENTRE &&
                c.ms_text.find(" vs ") != std::string::npos)
                return &c;
        return nullptr;
    }

    // A text as the pages' rule shows it in a place too narrow for it
    // whole: a side by its short name, a player (every one of the match
    // bears the longest names, told apart by his initials) by his surname
    // alone, the plan row's words by "vs"; never cut.
    bool ShownByTheRule(const std::string& shown, const std::string& full)
    {
        if (EndsWithDots(shown))
            return false;
        const CMatch& m = Watched();
        std::vector<std::string> forms = {full};
        for (const int side : {m.mi_homeId, m.mi_awayId})
            if (full == m.GetSideName(side))
                forms.push_back(m.GetSideShortName(side));
        const std::string label = "Bowl plan to ";
        if (full.rfind(label, 0) == 0)
            forms.push_back("vs " + full.substr(label.size()));
        for (size_t k = 0, n = forms.size(); k < n; ++k)
            forms.push_back(ReplacedAll(forms[k], InitialsAndSurname(), m_longSurname));
        return std::find(forms.begin(), forms.end(), shown) != forms.end();
    }

    std::string SideName(int id) { return Watched().GetSideName(id); }
    // How the match screens name a player: every player of the match bears
    // the same surname, so each is named with his initials as well.
    std::string Surname() const { return InitialsAndSurname(); }
    std::string InitialsAndSurname() const { return m_longInitials + " " + m_longSurname; }

    Log m_log;
    int m_longClub = 0;
    int m_nextClub = 0;
    std::string m_longSurname;
    std::string m_longFirstName;
    std::string m_longInitials;
};

// One place: how the screen is arranged, where its text is drawn, what it
// shows when it has room (empty: not checked), and the columns its line
// must stay within, read from the layout beside it.
struct CPlace {
    const char* name;
    std::function<void()> arrange;
    std::function<const CWidgetDrawCall*(const Log&)> text;
    std::function<std::string()> full;
    std::function<CExtent(const Log&)> room;
};

// Up to the left end of a neighbour text at (x, y), with a gap of 2.
std::function<CExtent(const Log&)> UpTo(int left, int x, int y)
{
    return [=](const Log& log) {
        const CWidgetDrawCall* c = TextAt(log, x, y);
        return CExtent{left, c ? Extent(*c).left - 2 : -1};
    };
}
// Fixed columns.
std::function<CExtent(const Log&)> Columns(int left, int right)
{
    return [=](const Log&) { return CExtent{left, right}; };
}
std::function<const CWidgetDrawCall*(const Log&)> At(int x, int y)
{
    return [=](const Log& log) { return TextAt(log, x, y); };
}
// A text at x on the line y, or a little lower where a smaller font took it
// (its line's middle kept).
std::function<const CWidgetDrawCall*(const Log&)> AtOrBelow(int x, int y)
{
    return [=](const Log& log) -> const CWidgetDrawCall* {
        for (int dy = 0; dy <= 8; ++dy)
            if (const CWidgetDrawCall* c = TextAt(log, x, y + dy))
                return c;
        return nullptr;
    };
}

// The first text at x in the rows of the Recent Balls view.
std::function<const CWidgetDrawCall*(const Log&)> InBallRows(int x)
{
    return [x](const Log& log) -> const CWidgetDrawCall* {
        for (int r = 0; r < 4; ++r)
            if (const CWidgetDrawCall* c = TextAt(log, x, 520 + 40 * r))
                return c;
        return nullptr;
    };
}

// Every place of the match screen that shows a club's or a player's name,
// with the longest of the generated world: each text stays inside its room,
// and one cut short ends with "...".
TEST_F(TextFitTest, LongestNamesStayInsideTheirPlaces)
{
    CMatch& m = Watched();
    const CInnings& in = m.CurrentInnings();
    ASSERT_TRUE(in.mb_started);
    const int batting = in.mi_battingSide;
    constexpr int SX = 371, SY = 138; // the situation panel's origin
    auto overview = [] { g_topView = TOPVIEW_OVERVIEW; };
    auto scorecard = [this] {
        g_topView = TOPVIEW_SCORECARD;
        g_scoreboardInnings = Watched().CurrentInningsSlot();
    };
    auto battingRole = [this, overview] {
        EnterAs(true);
        overview();
    };
    auto fieldingRole = [this, overview] {
        EnterAs(false);
        overview();
    };
    auto recentBalls = [this, battingRole] {
        battingRole();
        g_infoView = SCOREVIEW_RECENT_BALLS;
    };
    auto recentOvers = [this, battingRole] {
        battingRole();
        g_infoView = SCOREVIEW_RECENT_OVERS;
    };
    auto partnership = [this, battingRole] {
        battingRole();
        g_infoView = SCOREVIEW_PARTNERSHIP;
    };
    auto markedAndCaught = [this, scorecard] {
        scorecard();
        CMatch& m = Watched();
        CInnings& in = m.CurrentInnings();
        CMatchSide& side = m.SideById(in.mi_battingSide);
        side.SetCaptainPosition(m.CurrentInningsSlot(), 0);
        side.SetKeeperPosition(m.CurrentInningsSlot(), 0);
        CBattingLine& line = in.m_batting[in.mi_battingOrder[0]];
        line.mi_howOut = DISMISSAL_CAUGHT;
        line.mi_bowlerSlot = 1;
        line.mi_fielder = m.SideById(in.mi_fieldingSide).m_players[2].mi_player;
    };
    const auto surname = [this] { return Surname(); };
    // The arrow buttons of the plan rows: "<" ends, ">" begins.
    auto betweenArrows = [](const Log&) {
        return CExtent{g_tacticsArrowButtons[1]->mi_x + g_tacticsArrowButtons[1]->mi_width,
                       g_tacticsArrowButtons[0]->mi_x};
    };
    // The settling squares of an aggression row start at the fill from
    // (x, r + 2) furthest left.
    auto beforeSquares = [](int r) {
        return [r](const Log& log) {
            int left = 1 << 30;
            for (const CWidgetDrawCall& c : log)
                if (c.mi_kind == DRAW_FILL && c.mi_y == r + 2 && c.mi_x > 60)
                    left = std::min(left, c.mi_x);
            return CExtent{10, left - 2};
        };
    };
    // A cell of the situation panel: its dimmed rectangle from (x, y).
    auto cell = [](int x, int y) {
        return [x, y](const Log& log) {
            const CWidgetDrawCall* c = CallAt(log, DRAW_DIM, x, y);
            return c ? CExtent{c->mi_x, c->mi_x2} : CExtent{0, -1};
        };
    };
    // A player's row of the situation panel: his name's cell, and short of
    // his figures, which end at x + 250 (the bowler's a little lower in the
    // smaller font from 100 runs).
    auto cellAndFigures = [cell](int y) {
        return [cell, y](const Log& log) {
            CExtent room = cell(SX + 25, y)(log);
            for (int dy : {0, 5})
                if (const CWidgetDrawCall* figures = TextAt(log, SX + 250, y + dy))
                    room.right = std::min(room.right, Extent(*figures).left - 2);
            return room;
        };
    };
    // A band of the scorecard: its blended rectangle from (x, y).
    auto band = [](int x, int y, int left) {
        return [x, y, left](const Log& log) {
            const CWidgetDrawCall* c = CallAt(log, DRAW_BLEND, x, y);
            return c ? CExtent{left, c->mi_x2} : CExtent{0, -1};
        };
    };

    const std::vector<CPlace> places = {
        // Each club of the title is fitted on its own (checked with the
        // player panel below).
        {"the title", battingRole, [this](const Log&) { return Title(8); }, nullptr,
         [this](const Log&) { return CExtent{HeaderLeftEnd() + 2, 1024}; }},
        {"the score box's side name", battingRole, At(SX + 58, SY + 10), [&] { return SideName(batting); },
         UpTo(SX + 58, SX + 310, SY + 10)},
        {"the score box's first batsman", battingRole, AtOrBelow(SX + 28, SY + 67), surname, cellAndFigures(SY + 67)},
        {"the score box's second batsman", battingRole, AtOrBelow(SX + 28, SY + 97), surname,
         cellAndFigures(SY + 97)},
        {"the score box's bowler", battingRole, AtOrBelow(SX + 28, SY + 144), surname, cellAndFigures(SY + 144)},
        {"the scorecard's title", scorecard, At(230, 155), [&] { return SideName(batting); }, UpTo(230, 560, 170)},
        {"the scorecard's first batsman", scorecard, At(230, 196), nullptr, band(203, 194, 230)},
        {"the scorecard's first bowler", scorecard, At(710, 163), [this] { return InitialsAndSurname(); },
         UpTo(710, 845, 163)},
        {"the batting panel's first batsman", battingRole, At(10, 128), surname, UpTo(10, 160, 128)},
        {"the batting panel's second batsman", battingRole, At(10, 332), surname, UpTo(10, 160, 332)},
        {"vs the first bowler", battingRole, At(10, 191), [this] { return "vs " + Surname(); }, beforeSquares(191)},
        {"vs the second bowler", battingRole, At(10, 435), [this] { return "vs " + Surname(); }, beforeSquares(435)},
        {"the fielding panel's first bowler", fieldingRole, At(10, 128), surname, Columns(10, 180)},
        {"the fielding panel's second bowler", fieldingRole, At(10, 332), surname, Columns(10, 180)},
        {"Bowl plan to the first batsman", fieldingRole, At(10, 191),
         [this] { return "Bowl plan to " + Surname(); }, UpTo(10, 175, 191)},
        {"Bowl plan to the second batsman", fieldingRole, At(10, 231),
         [this] { return "Bowl plan to " + Surname(); }, UpTo(10, 175, 231)},
        {"Bowl plan, second bowler", fieldingRole, At(10, 435), [this] { return "Bowl plan to " + Surname(); },
         UpTo(10, 175, 435)},
        {"the first plan's name", fieldingRole, At(95, 211), nullptr, betweenArrows},
        {"a recent ball's bowler", recentBalls, InBallRows(285), surname,
         [](const Log& log) {
             const CWidgetDrawCall* c = InBallRows(285)(log);
             const CWidgetDrawCall* to = c ? TextAt(log, 450, c->mi_y) : nullptr;
             return CExtent{285, to ? Extent(*to).left - 2 : -1};
         }},
        {"a recent ball's striker", recentBalls, InBallRows(485), surname, Columns(485, 660)},
        {"a recent over's bowler", recentOvers, At(280, 516), surname, Columns(280, 492)},
        {"the partnership's first batsman", partnership, At(341, 500),
         [this] { return m_longFirstName + " " + m_longSurname; }, Columns(341 - 130, 341 + 130)},
        // The first batsman made captain and keeper, and caught: his marks
        // and his dismissal in their columns.
        {"the scorecard's captain and keeper", markedAndCaught, At(230, 196),
         [this] { return "*+" + InitialsAndSurname(); }, band(203, 194, 230)},
        {"the scorecard's first dismissal", markedAndCaught, AtOrBelow(380, 196),
         [this] { return "c " + InitialsAndSurname() + " b " + InitialsAndSurname(); }, Columns(380, 600)},
    };

    int shortened = 0;
    for (const CPlace& place : places) {
        SCOPED_TRACE(place.name);
        place.arrange();
        if (HasFatalFailure())
            return;
        g_cuts.clear();
        Frame();
        for (const std::string& cut : g_cuts)
            ADD_FAILURE() << cut;
        const CWidgetDrawCall* c = place.text(m_log);
        ASSERT_NE(c, nullptr) << "not drawn";
        const CExtent line = Extent(*c);
        const CExtent room = place.room(m_log);
        ASSERT_LT(room.left, room.right) << "no room found";
        std::printf("%-36s [%4d, %4d) in [%4d, %4d): %s\n", place.name, line.left, line.right, room.left, room.right,
                    c->ms_text.c_str());
        EXPECT_GE(line.left, room.left) << c->ms_text;
        EXPECT_LE(line.right, room.right) << c->ms_text;
        EXPECT_FALSE(EndsWithDots(c->ms_text)) << c->ms_text;
        if (place.full) {
            const std::string full = place.full();
            EXPECT_TRUE(ShownByTheRule(c->ms_text, full)) << c->ms_text << " from " << full;
            shortened += c->ms_text != full;
        }
    }
    // The longest names do not fit everywhere whole: some places had to
    // shorten them.
    EXPECT_GT(shortened, 0);
}

// The player panel, opened over the match screen, with the longest names:
// the title stays above the panel's top, its own headline (the player's
// full name) between its icon and his runs.
TEST_F(TextFitTest, PlayerPanelLeavesTheTitleWholeAndFitsTheName)
{
    EnterAs(true);
    MatchScreen_OpenTacticsPlayer(0);
    ASSERT_TRUE(g_playerPanel->mb_visible);
    Frame();
    const CWidgetDrawCall* title = Title(8);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->m_font, nullptr);
    EXPECT_LE(title->mi_y + title->m_font->LineHeight(), g_playerPanel->mi_y)
        << "the title's line reaches into the panel";
    const int L = g_playerPanel->mi_x;
    const int T = g_playerPanel->mi_y;
    // The name's line, in the headline font or a step below it (a little
    // lower then).
    const CWidgetDrawCall* name = nullptr;
    for (int dy = 0; dy <= 6 && !name; ++dy)
        name = TextAt(m_log, L + 408, T + 5 + dy);
    const CWidgetDrawCall* runs = TextAt(m_log, L + 700, T + 5);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(runs, nullptr);
    // Whole, or his first name given way to his initials, or they to none.
    const std::vector<std::string> forms = {m_longFirstName + " " + m_longSurname, InitialsAndSurname(),
                                            m_longSurname};
    EXPECT_NE(std::find(forms.begin(), forms.end(), name->ms_text), forms.end()) << name->ms_text;
    EXPECT_GE(Extent(*name).left, L + 31) << "under the bat icon";
    EXPECT_LT(Extent(*name).right, Extent(*runs).left) << "into the runs";

    // Both clubs stay named whole (the title takes a smaller font first).
    const size_t vs = title->ms_text.find(" vs ");
    ASSERT_NE(vs, std::string::npos) << title->ms_text;
    EXPECT_EQ(title->ms_text.substr(0, vs), SideName(Watched().mi_homeId)) << title->ms_text;
    EXPECT_EQ(title->ms_text.substr(vs + 4), SideName(Watched().mi_awayId)) << title->ms_text;

    // On the canvas: no pixel of the yellow title (red and green alike,
    // unlike the header's gold line at its foot) below the panel's top
    // edge, with the panel closed (so nothing covers what would be there).
    g_playerPanel->Hide();
    Game().Render();
    const CCanvas& canvas = System().Canvas();
    int lowest = -1;
    for (int y = 0; y < 75; ++y)
        for (int x = 100; x < 1014; ++x) {
            const int r = static_cast<int>((canvas.At(x, y) >> 16) & 0xFF);
            const int g = static_cast<int>((canvas.At(x, y) >> 8) & 0xFF);
            const int b = static_cast<int>(canvas.At(x, y) & 0xFF);
            if (r > 0x80 && g > 0x80 && std::abs(r - g) < 0x10 && b < 0x60)
                lowest = y;
        }
    ASSERT_GE(lowest, 0) << "no title found";
    EXPECT_LT(lowest, T) << "the title's lowest pixels would be under the panel";
}

// The bowl mode's name at every pace: inside the left panel, clear of the
// slider (its knob and its arrows) and of the white line above it. A
// screenshot of the match screen, with the longest club's name, at each.
TEST_F(TextFitTest, BowlModeNamesClearOfTheSliderAtEveryPace)
{
    EnterAs(true);
    g_topView = TOPVIEW_OVERVIEW;
    const int lineHeight = Game().m_titleFont.LineHeight();
    ASSERT_NE(g_bowlModeSlider, nullptr);
    const CScrollBar& slider = *g_bowlModeSlider;
    for (int32_t mode = BOWLMODE_EACH_BALL; mode <= BOWLMODE_AUTO_MANIC; ++mode) {
        const char* label = BowlModeLabel(mode);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label);
        g_bowlMode = mode;
        g_bowlModeSlider->mi_value = mode - BOWLMODE_EACH_BALL;
        Frame();
        const CWidgetDrawCall* caption = nullptr;
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.ms_text == label)
                caption = &c;
        ASSERT_NE(caption, nullptr);
        const CExtent e = Extent(*caption);
        EXPECT_GE(e.left, 2);
        EXPECT_LE(e.right, 187);
        const int top = caption->mi_y;
        const int bottom = caption->mi_y + lineHeight; // its shadow's last row is bottom itself
        EXPECT_TRUE(bottom < slider.mi_y || top >= slider.mi_y + slider.mi_height) << "on the slider";
        EXPECT_TRUE(top > 618 || bottom < 616) << "on the white line";

        Game().Render();
        char name[64];
        std::snprintf(name, sizeof name, "match_pace_%d_%s", mode - BOWLMODE_EACH_BALL + 1,
                      mode <= BOWLMODE_EACH_OVER ? "manual" : "auto");
        ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name)));
    }
}

// The scorecard's summary strip between the two longest-named clubs: a
// finished match with its man of the match, and a chase whose line is wider
// than the result's centred place, beside the bonus points and alone: every
// text inside the strip and on the screen, none over another, the chase
// line whole. Saved as screenshots.
TEST_F(TextFitTest, ScorecardSummaryStripKeepsItsTextsApart)
{
    struct CCase {
        const char* name;
        bool finished;      // with its man of the match at the left
        int32_t competition; // below 500: the bonus points at the right
        const char* shot;
    };
    const CCase cases[] = {
        {"finished, man of the match and bonus points", true, matchday_fixture::CUP, "scorecard_summary_longest"},
        {"a long chase line beside the bonus points", false, matchday_fixture::CUP, "scorecard_summary_chase"},
        {"a long chase line alone in the strip", false, 600, "scorecard_summary_chase_alone"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMatch& m = Watched();
        m.mi_matchType = MATCHTYPE_ONE_DAY;
        m.mi_competitionId = c.competition;
        m.mi_status = c.finished ? MATCHSTATUS_FINISHED : MATCHSTATUS_PLAY;
        m.mb_manOfMatchSet = c.finished ? 1 : 0;
        m.mi_manOfMatch = m.CurrentInnings().LineAtPosition(0).mi_player;
        m.mi_battingBonus[0] = 3;
        m.mi_bowlingBonus[1] = 12;
        if (!c.finished) {
            m.m_innings[1].mi_battingSide = m.m_innings[0].mi_fieldingSide;
            m.m_innings[1].mi_fieldingSide = m.m_innings[0].mi_battingSide;
            m.m_innings[1].mi_balls = 12;
            m.mi_currentInnings = 1;
            m.m_pitch.mf_rain = 1.0f;
        }
        const std::string situation = m.GetSituationText();
        ScorecardScreen_OpenMatch(m.mi_matchId);
        ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
        m_log.clear();
        ScorecardScreen_Draw();

        struct CBox {
            CExtent x;
            int top, bottom;
            std::string text;
        };
        std::vector<CBox> strip;
        for (const CWidgetDrawCall& call : m_log)
            if (call.mi_kind == DRAW_TEXT && call.mi_y >= 640 && call.mi_y < 695 && call.m_font)
                strip.push_back({Extent(call), call.mi_y, call.mi_y + call.m_font->LineHeight(), call.ms_text});
        bool bonus = false, mom = false;
        const CBox* result = nullptr;
        for (const CBox& b : strip) {
            SCOPED_TRACE(b.text);
            std::printf("[%4d, %4d) y %d: %s\n", b.x.left, b.x.right, b.top, b.text.c_str());
            EXPECT_GE(b.x.left, 207);
            EXPECT_LE(b.x.right, 1019);
            bonus |= b.text == "Bonus Points";
            mom |= b.text.rfind("MOM: ", 0) == 0;
            if (b.top == 658)
                result = &b;
        }
        EXPECT_EQ(bonus, c.competition < 500);
        EXPECT_EQ(mom, c.finished);
        ASSERT_NE(result, nullptr);
        for (size_t i = 0; i < strip.size(); ++i)
            for (size_t j = i + 1; j < strip.size(); ++j) {
                const CBox& a = strip[i];
                const CBox& b = strip[j];
                const bool apart = a.x.right <= b.x.left || b.x.right <= a.x.left || a.bottom <= b.top ||
                                   b.bottom <= a.top;
                EXPECT_TRUE(apart) << a.text << " | " << b.text;
            }
        // The result is whole wherever the strip has the room for it: the
        // chase line is wider than its old centred place (380 pixels) but
        // fits beside the bonus points' column.
        if (!c.finished) {
            EXPECT_GT(Game().m_titleFont.LineWidth(situation), 380) << situation;
            EXPECT_EQ(result->text, situation);
        }
        // The club names in the sides' points lines leave the points in
        // sight, each whole where the result line leaves the room (beside a
        // short result), else by the club's short name.
        const int sides[2] = {m.mi_homeId, m.mi_awayId};
        for (int k = 0; bonus && k < 2; ++k) {
            const CWidgetDrawCall* call = TextAt(m_log, 1014, 657 + 15 * k);
            ASSERT_NE(call, nullptr);
            const size_t colon = call->ms_text.rfind(": ");
            ASSERT_NE(colon, std::string::npos) << call->ms_text;
            const std::string name = call->ms_text.substr(0, colon);
            if (c.finished)
                EXPECT_EQ(name, m.GetSideName(sides[k]));
            else
                EXPECT_TRUE(name == m.GetSideName(sides[k]) || name == m.GetSideShortName(sides[k])) << name;
        }
        g_widgetDrawLog = nullptr;
        Game().Render();
        ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(c.shot)));
        g_widgetDrawLog = &m_log;
    }
}

} // namespace

} // namespace textfittest
