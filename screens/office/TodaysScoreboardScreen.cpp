#include "screens/office/TodaysScoreboardScreen.h"

#include "screens/office/TodaysRules.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Innings.h"
#include "engine/Match.h"
#include "engine/ReplayList.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/ScrolledList.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

CPanel g_todaysScoreboardPanel;
std::vector<int32_t> g_scoreboardRows;
uint8_t g_scoreboardOpen = 0;
CHotSpot* g_scoreboardBoxSpots[SCOREBOARD_BOX_SPOTS] = {};
int32_t g_scoreboardBoxMatchIds[SCOREBOARD_BOX_SPOTS] = {};
CHotSpot* g_scoreboardNameSpot = nullptr;
CDropDown* g_scoreboardFilter = nullptr;
CScrollBar* g_scoreboardBar = nullptr;
CScrolledList g_scoreboardList(5, 1);
std::string g_scoreboardRecordingFile = "test.tv";

// The page's own helpers, in a namespace of their own: the library is built
// in one piece with the other pages, whose helpers have names like these.
namespace scoreboardpage {

using screenkit::HeadingFont;
using screenkit::ServedCoach;
using screenkit::StatusFont;
using screenkit::TextFont;
using screenkit::TitleFont;

constexpr uint32_t NOTE_GREY = 0xFF9B9B9Bu;
constexpr uint32_t VENUE_YELLOW = 0xFFCDCD00u;

// The list area, and where the boxes stop.
constexpr int LIST_TOP = 150;
constexpr int LIST_BOTTOM = 695;
constexpr int PAGE_END_LINE = 671; // a line here or lower lies off the list
constexpr int LAST_LINE = 670;
constexpr int LAST_BOX_START = 660; // a box needs 80 pixels above this
constexpr int BOXES_SHOWN = 6;
constexpr int BAR_FROM_BOXES = 5; // the bar shows from this many boxes, or when they do not fit

// Columns. The top scorers stand in the column that follows the widest
// multi-day score ("888 all out" from x 530), so that the longest names
// with their runs fit before the best bowlers at 805.
constexpr int LEFT_X = 230;
constexpr int INNINGS_X = 450;
constexpr int SCORE_X = 530;
constexpr int LIMITED_SCORE_X = 430;
constexpr int DAY_X = 630;
constexpr int TOP_SCORER_X = 616;
constexpr int CITY_X = 800;
constexpr int BOWLER_X = 805;
constexpr int WEATHER_X = 952;
constexpr int RULE_RIGHT = 984;
constexpr int GAP = 10;
// The widest score of a limited-overs innings.
constexpr const char* WIDEST_LIMITED_SCORE = "888/8";

// A box's hot spot: a full box, and one cut by the bottom of the list.
constexpr int SPOT_X = 210;
constexpr int SPOT_WIDTH = 774;
constexpr int CUT_SPOT_X = 227;
constexpr int CUT_SPOT_WIDTH = 757;

constexpr int ALL_OUT = 10;

constexpr int FILTER_ROWS_NATIONS = 10;

// The recording keys: F2 plays, F3 writes, F4 loads. Each acts once per
// press: its latch is armed while the key is up and spent by the press. A
// page entered with a key held does nothing until it is let go.
enum RecordingKey { KEY_PLAY, KEY_WRITE, KEY_LOAD, RECORDING_KEYS };
constexpr int RECORDING_KEY_CODES[RECORDING_KEYS] = {DIK_F2, DIK_F3, DIK_F4};
uint8_t g_recordingKeyArmed[RECORDING_KEYS] = {};

bool PressedOnce(const CInput& input, RecordingKey key)
{
    if (!input.IsKeyDown(RECORDING_KEY_CODES[key])) {
        g_recordingKeyArmed[key] = 1;
        return false;
    }
    if (!g_recordingKeyArmed[key])
        return false;
    g_recordingKeyArmed[key] = 0;
    return true;
}

void LogLine(const std::string& line) { ShellDebugLog(line.c_str()); }

// F3: the list to the recording file. A failed write leaves the list as it
// was (storing marks the replays played, so the copy is stored and kept
// only once the file is written).
void WriteRecording()
{
    CReplayList stored = g_ReplayList;
    if (!WriteEventListFile(g_scoreboardRecordingFile, stored)) {
        LogLine("Today's scoreboard: the recording could not be written to " + g_scoreboardRecordingFile);
        return;
    }
    g_ReplayList = std::move(stored);
}

// F4: the recording file into the list, the player stopped first (it was
// playing the list the file replaces). A file that does not read whole
// changes nothing, the player included.
void LoadRecording()
{
    if (!ReadEventListFile(g_scoreboardRecordingFile)) {
        LogLine("Today's scoreboard: the recording " + g_scoreboardRecordingFile + " could not be read");
        return;
    }
    g_recordingPlayerOn = 0;
    g_recordingIndex = 0;
}

void HandleRecordingKeys(const CInput& input)
{
    if (PressedOnce(input, KEY_PLAY))
        ResetEventListPlayer();
    if (PressedOnce(input, KEY_WRITE))
        WriteRecording();
    if (PressedOnce(input, KEY_LOAD))
        LoadRecording();
}

// ------------------------------------------------------------ box spots

// Every box spot out of the way and taking no click until a box is drawn
// over it again.
void ParkBoxSpots()
{
    for (int i = 0; i < SCOREBOARD_BOX_SPOTS; ++i) {
        g_scoreboardBoxMatchIds[i] = -1;
        CHotSpot* spot = g_scoreboardBoxSpots[i];
        if (!spot)
            continue;
        spot->SetRect(1, 1, 1, 1);
        spot->mb_disabled = 1;
    }
}

// The spot of live match `matchIndex` over its box; nothing for a match
// beyond the first ten.
void PlaceBoxSpot(int matchIndex, int x, int y, int width, int height)
{
    if (matchIndex < 0 || matchIndex >= SCOREBOARD_BOX_SPOTS)
        return;
    CHotSpot* spot = g_scoreboardBoxSpots[matchIndex];
    if (!spot || static_cast<size_t>(matchIndex) >= g_LiveMatches.size() || !g_LiveMatches[matchIndex])
        return;
    spot->SetRect(x, y, width, std::max(height, 1));
    spot->mb_disabled = 0;
    g_scoreboardBoxMatchIds[matchIndex] = g_LiveMatches[matchIndex]->mi_matchId;
}

// ------------------------------------------------------------- drawing

std::string FixedText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void DrawLeft(int x, int y, uint32_t colour, CFont* font, const char* text)
{
    DrawWidgetText(x, y, ALIGN_LEFT, colour, font, text);
}

// A text from data in the room up to the next column.
void DrawFitted(int x, int y, uint32_t colour, CFont* font, int rightEdge, const char* text)
{
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, colour, font, rightEdge - x - GAP, text);
}

// The heading box and the list box, each dimmed twice (the inner one 6
// pixels in at the sides and 2 at the top and bottom), under the frame.
void DrawPage()
{
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_background, 0, 0);
    static constexpr int BOXES[2][4] = {{203, 103, 1019, 168}, {203, 170, 1019, LIST_BOTTOM}};
    for (const auto& box : BOXES) {
        DimWidgetRect(box[0], box[1], box[2], box[3]);
        DimWidgetRect(box[0] + 6, box[1] + 2, box[2] - 6, box[3] - 2);
    }
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_sidebar, 0, 81);
    DrawWidgetSprite(&game.m_navBar, 207, 81);
    DrawWidgetSprite(&game.m_footer, 0, 723);
}

// The side that batted in innings slot 0 or 1; before the sides are known,
// the home side and then the away side.
int32_t BattingSide(const CMatch& m, int slot)
{
    const int32_t side = m.m_innings[slot].mi_battingSide;
    if (side == m.mi_homeId || side == m.mi_awayId)
        return side;
    return slot == 0 ? m.mi_homeId : m.mi_awayId;
}

// How a box names its match's sides: whole where its title line (the day
// of a multi-day match after it, moved right as far as the title needs)
// and both sides' lines hold the whole names, else both by their short
// names, in every place of the box. `scoreX` is where a limited-overs
// box's scores stand: at 430, or right of the wider side's name.
struct CBoxNames {
    bool mb_short = false;
    int mi_scoreX = LIMITED_SCORE_X;
};

std::string TitleText(const CMatch& m, bool shortNames)
{
    return TodaysSideNameIn(m, m.mi_homeId, shortNames) + " v " + TodaysSideNameIn(m, m.mi_awayId, shortNames);
}

std::string DayText(const CMatch& m)
{
    char day[40];
    std::snprintf(day, sizeof day, "Day %d of %d", m.mi_dayIndex + 1, m.mi_length);
    return day;
}

int TextWidth(CFont* font, const std::string& text) { return std::max(0, MeasureWidgetText(font, text.c_str())); }

CBoxNames BoxNames(const CMatch& m, bool multiDay)
{
    CFont* font = TextFont();
    CBoxNames names;
    const int dayRoom = multiDay ? TextWidth(font, DayText(m)) + GAP : 0;
    const int titleRoom = CITY_X - GAP - dayRoom - LEFT_X;
    // The limited-overs scores may move right up to the top scorers.
    const int sideRoom = multiDay ? INNINGS_X - GAP - LEFT_X
                                  : TOP_SCORER_X - GAP - TextWidth(font, WIDEST_LIMITED_SCORE) - GAP - LEFT_X;
    const std::string home = TodaysSideNameIn(m, m.mi_homeId, false);
    const std::string away = TodaysSideNameIn(m, m.mi_awayId, false);
    names.mb_short = !screenkit::SidesFitWhole(font, {TitleText(m, false).c_str()}, titleRoom) ||
                     !screenkit::SidesFitWhole(font, {home.c_str(), away.c_str()}, sideRoom);
    for (const int32_t side : {m.mi_homeId, m.mi_awayId})
        names.mi_scoreX = std::max(names.mi_scoreX,
                                   LEFT_X + TextWidth(font, TodaysSideNameIn(m, side, names.mb_short)) + GAP);
    return names;
}

// The slot of a side's second innings: the third and fourth in the usual
// order, swapped when the side that batted second followed on.
int SecondInningsSlot(const CMatch& m, int firstSlot)
{
    const CInnings* in = m.m_innings;
    const bool followOn = in[2].mb_started && in[0].mi_battingSide != in[1].mi_battingSide &&
                          in[2].mi_battingSide == in[1].mi_battingSide;
    return followOn ? 3 - firstSlot : 2 + firstSlot;
}

// The innings' top scorer and best bowler beside its score, when they did
// something worth the mention.
void DrawInningsStars(const CMatch& m, const CInnings& in, int line)
{
    TodaysDrawInningsStars(m, in, line, {TOP_SCORER_X, BOWLER_X - GAP, BOWLER_X, RULE_RIGHT}, GREY, StatusFont());
}

// "1st inn" or "2nd inn" and the score of a multi-day innings.
void DrawMultiDayInnings(const CMatch& m, const CInnings& in, const char* label, int line)
{
    DrawLeft(INNINGS_X, line, NOTE_GREY, StatusFont(), label);
    char score[48];
    const int wickets = in.CountWickets();
    if (wickets >= ALL_OUT)
        std::snprintf(score, sizeof score, "%d all out", in.GetTotal());
    else if (in.mi_state == INNINGS_DECLARED)
        std::snprintf(score, sizeof score, "%d/%d dec", in.GetTotal(), wickets);
    else
        std::snprintf(score, sizeof score, "%d/%d", in.GetTotal(), wickets);
    DrawLeft(SCORE_X, line, WHITE, TextFont(), score);
    DrawInningsStars(m, in, line);
}

// A limited-overs innings: the runs alone once all are out.
void DrawLimitedInnings(const CMatch& m, const CInnings& in, int line, int scoreX)
{
    char score[32];
    const int wickets = in.CountWickets();
    if (wickets >= ALL_OUT)
        std::snprintf(score, sizeof score, "%d", in.GetTotal());
    else
        std::snprintf(score, sizeof score, "%d/%d", in.GetTotal(), wickets);
    DrawLeft(scoreX, line, WHITE, TextFont(), score);
    DrawInningsStars(m, in, line);
}

// The box's title line: the sides, the day of a multi-day match, the
// ground's city and the weather the match is played in.
void DrawTitleLine(const CMatch& m, int top, bool multiDay, const CBoxNames& names)
{
    const std::string title = TitleText(m, names.mb_short);
    const int dayX = std::max(DAY_X, LEFT_X + TextWidth(TextFont(), title) + GAP);
    DrawFitted(LEFT_X, top, WHITE, TextFont(), multiDay ? dayX : CITY_X, title.c_str());
    if (multiDay)
        DrawLeft(dayX, top, VENUE_YELLOW, TextFont(), DayText(m).c_str());
    DrawFitted(CITY_X, top, VENUE_YELLOW, TextFont(), WEATHER_X, screenkit::GroundCity(m.mi_groundId).c_str());
    TodaysDrawMatchWeatherIcon(m, WEATHER_X, top + 3);
}

// The first side's line opens with a white rule above it.
void DrawSideLine(const CMatch& m, int slot, int line, int nameRight, const CBoxNames& names)
{
    if (slot == 0)
        FillWidgetRect(LEFT_X, line - 8, RULE_RIGHT, line - 6, WHITE);
    DrawFitted(LEFT_X, line, WHITE, TextFont(), nameRight,
               TodaysSideNameIn(m, BattingSide(m, slot), names.mb_short).c_str());
}

// Where the match stands, its sides named whole as far as the line holds.
void DrawSituation(const CMatch& m, int line, uint32_t colour)
{
    const std::string text = m.GetSituationText();
    const std::string shown = screenkit::FitNamingLine(
        TextFont(), text,
        {TodaysSideNames(m.mi_competitionId, m.mi_homeId, true), TodaysSideNames(m.mi_competitionId, m.mi_awayId, false)},
        RULE_RIGHT - LEFT_X);
    DrawLeft(LEFT_X, line, colour, TextFont(), shown.c_str());
}

// A multi-day match's box from its title line `top`: both sides with their
// innings, then the state of the match. True when the bottom of the list
// cut it (no box follows); otherwise `next` is where the next box begins.
bool DrawMultiDayBox(const CMatch& m, int matchIndex, int top, int& next)
{
    const CBoxNames names = BoxNames(m, true);
    DrawTitleLine(m, top, true, names);
    int line = top;
    for (int slot = 0; slot < 2; ++slot) {
        line += slot == 0 ? 35 : 30;
        if (TodaysScoreboardScreen_EndPage(line, matchIndex, top))
            return true;
        DrawSideLine(m, slot, line, INNINGS_X, names);
        if (m.m_innings[slot].mb_started)
            DrawMultiDayInnings(m, m.m_innings[slot], "1st inn", line);
        const CInnings& second = m.m_innings[SecondInningsSlot(m, slot)];
        if (second.mb_started) {
            line += 20;
            if (TodaysScoreboardScreen_EndPage(line, matchIndex, top))
                return true;
            DrawMultiDayInnings(m, second, "2nd inn", line);
        }
    }
    line += 30;
    if (TodaysScoreboardScreen_EndPage(line, matchIndex, top))
        return true;
    DrawSituation(m, line, YELLOW);
    const int spotTop = top - 3;
    PlaceBoxSpot(matchIndex, SPOT_X, spotTop, SPOT_WIDTH, std::min(line + 20, LIST_BOTTOM) - spotTop);
    next = line + 15;
    return false;
}

// A limited-overs match's box: one line per innings and the state of the
// match.
bool DrawLimitedBox(const CMatch& m, int matchIndex, int top, int& next)
{
    const CBoxNames names = BoxNames(m, false);
    DrawTitleLine(m, top, false, names);
    int line = top;
    for (int slot = 0; slot < 2; ++slot) {
        line += slot == 0 ? 35 : 20;
        if (TodaysScoreboardScreen_EndPage(line, matchIndex, top))
            return true;
        DrawSideLine(m, slot, line, names.mi_scoreX, names);
        if (m.m_innings[slot].mb_started)
            DrawLimitedInnings(m, m.m_innings[slot], line, names.mi_scoreX);
    }
    line += 20;
    if (TodaysScoreboardScreen_EndPage(line, matchIndex, top))
        return true;
    DrawSituation(m, line, VENUE_YELLOW);
    line += 20;
    if (TodaysScoreboardScreen_EndPage(line, matchIndex, top))
        return true;
    PlaceBoxSpot(matchIndex, SPOT_X, top, SPOT_WIDTH, line - top);
    next = line;
    return false;
}

// The live match of a row, or null when the row names none any more.
const CMatch* RowMatch(int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= g_LiveMatches.size())
        return nullptr;
    return g_LiveMatches[static_cast<size_t>(row)].get();
}

// Up to six boxes from the first row the bar shows, grouped under their
// competitions' headings.
void DrawBoxes()
{
    if (g_scoreboardRows.empty()) {
        DrawLeft(LEFT_X, 185, WHITE, TextFont(), "No games to show");
        return;
    }
    const size_t first = static_cast<size_t>(g_scoreboardList.First());
    const size_t end = std::min(g_scoreboardRows.size(), first + BOXES_SHOWN);
    int y = LIST_TOP;
    bool headed = false;
    int32_t competition = 0;
    for (size_t k = first; k < end; ++k) {
        const int32_t matchIndex = g_scoreboardRows[k];
        const CMatch* m = RowMatch(matchIndex);
        if (!m)
            continue;
        if (y + 80 > LAST_BOX_START)
            return;
        if (!headed || m->mi_competitionId != competition) {
            y += 40;
            if (y > LAST_LINE)
                return;
            const std::string heading = TodaysHeading(m->mi_competitionId, true);
            if (!heading.empty())
                DrawFitted(LEFT_X, y, YELLOW, HeadingFont(), RULE_RIGHT + GAP, heading.c_str());
            y += 5;
            if (TodaysScoreboardScreen_EndPage(y, matchIndex, y))
                return;
            headed = true;
            competition = m->mi_competitionId;
        }
        y += 20;
        if (y > LAST_LINE)
            return;
        const bool cut = m->IsLimitedOvers() ? DrawLimitedBox(*m, matchIndex, y, y)
                                             : DrawMultiDayBox(*m, matchIndex, y, y);
        if (cut)
            return;
    }
}

// The last line of a whole box from its title line `top`: the state of a
// multi-day match, or the foot of a limited-overs box (as the two box
// drawers step down).
int BoxLastLine(const CMatch& m, int top)
{
    if (m.IsLimitedOvers())
        return top + 35 + 20 + 20 + 20;
    int line = top + 35 + (m.m_innings[SecondInningsSlot(m, 0)].mb_started ? 20 : 0);
    line += 30 + (m.m_innings[SecondInningsSlot(m, 1)].mb_started ? 20 : 0);
    return line + 30;
}

// Whether the boxes from the list's first row are all drawn whole, as
// DrawBoxes lays them out. When some box would be cut or left off, the bar
// shows, so that every box can be scrolled to the top.
bool AllBoxesWhole()
{
    if (g_scoreboardRows.size() > static_cast<size_t>(BOXES_SHOWN))
        return false;
    int y = LIST_TOP;
    bool headed = false;
    int32_t competition = 0;
    for (int32_t matchIndex : g_scoreboardRows) {
        const CMatch* m = RowMatch(matchIndex);
        if (!m)
            continue;
        if (y + 80 > LAST_BOX_START)
            return false;
        if (!headed || m->mi_competitionId != competition) {
            y += 45;
            headed = true;
            competition = m->mi_competitionId;
        }
        y += 20;
        const int last = BoxLastLine(*m, y);
        if (last >= PAGE_END_LINE)
            return false;
        y = m->IsLimitedOvers() ? last : last + 15;
    }
    return true;
}

bool IsFilterCode(int32_t code)
{
    if (code == TODAYS_FILTER_ALL || code == TODAYS_FILTER_INTERNATIONAL || code == TODAYS_FILTER_LOCAL)
        return true;
    return code >= 1 && code <= FILTER_ROWS_NATIONS && static_cast<size_t>(code) <= g_Countries.size();
}

} // namespace scoreboardpage

namespace sbp = scoreboardpage;

// ------------------------------------------------------------- the page

void TodaysScoreboardScreen_BuildRows(int32_t code)
{
    if (g_pGame && g_pGame->mi_currentScreen == TODAYS_SCOREBOARD_SCREEN)
        sbp::ParkBoxSpots();
    g_scoreboardRows.clear();
    for (size_t i = 0; i < g_LiveMatches.size(); ++i)
        if (g_LiveMatches[i] && TodaysMatchPassesFixtureRule(*g_LiveMatches[i], code))
            g_scoreboardRows.push_back(static_cast<int32_t>(i));
    // The bar, while the page has one, follows the new list: from five
    // boxes, or from fewer when they do not all fit, every box can be the
    // first one shown.
    const int rows = static_cast<int>(g_scoreboardRows.size());
    g_scoreboardList.SetRows(rows, sbp::AllBoxesWhole() ? sbp::BAR_FROM_BOXES : 1, 1);
}

bool TodaysScoreboardScreen_EndPage(int line, int matchIndex, int boxTop)
{
    if (line < sbp::PAGE_END_LINE)
        return false;
    const int spotTop = boxTop - 3;
    sbp::PlaceBoxSpot(matchIndex, sbp::CUT_SPOT_X, spotTop, sbp::CUT_SPOT_WIDTH, sbp::LIST_BOTTOM - spotTop);
    return true;
}

int32_t TodaysScoreboard_Refresh()
{
    TodaysScoreboardScreen_BuildRows(TODAYS_FILTER_LOCAL);
    return static_cast<int32_t>(g_scoreboardRows.size());
}

void TodaysScoreboardScreen_Enter()
{
    // Entered again without leaving: the first set goes.
    if (g_scoreboardOpen)
        TodaysScoreboardScreen_Leave();
    g_scoreboardOpen = 1;
    if (g_pGame) {
        // The day's road has no earlier page to go back to.
        g_pGame->mv_backStack.clear();
        g_pGame->mb_showDate = 1;
    }
    g_todaysScoreboardPanel.RemoveAll();

    for (CHotSpot*& spot : g_scoreboardBoxSpots) {
        spot = new CHotSpot();
        spot->SetRect(1, 1, 1, 1);
        spot->mb_disabled = 1;
        spot->mi_state = WIDGET_NORMAL;
        spot->mb_noHint = 1;
    }
    g_scoreboardNameSpot = new CHotSpot();
    g_scoreboardNameSpot->SetRect(362, 51, 300, 20);
    g_scoreboardNameSpot->SetHint("Visit profile page");
    g_scoreboardFilter = new CDropDown();
    g_scoreboardFilter->SetRect(490, 117, 380, DROPDOWN_CLOSED_HEIGHT);
    g_scoreboardFilter->SetCaption("Local & Int");
    AddTodaysFilterRows(*g_scoreboardFilter);
    g_scoreboardBar = new CScrollBar();
    g_scoreboardBar->mb_horizontal = 0;
    g_scoreboardBar->SetRect(988, 180, 17, 495);
    g_scoreboardBar->mi_value = 0;
    g_scoreboardList.SetBar(g_scoreboardBar);

    for (CHotSpot* spot : g_scoreboardBoxSpots)
        g_todaysScoreboardPanel.AddWidget(spot);
    g_todaysScoreboardPanel.AddWidget(g_scoreboardNameSpot);
    g_todaysScoreboardPanel.AddWidget(g_scoreboardFilter);
    g_todaysScoreboardPanel.AddWidget(g_scoreboardBar);

    // The boxes name each innings' top scorers and best bowlers.
    for (const auto& m : g_LiveMatches)
        if (m)
            for (CInnings& in : m->m_innings)
                if (in.mb_started)
                    in.FindTopScorers();

    // A key held on the page before does not act here.
    std::fill(std::begin(sbp::g_recordingKeyArmed), std::end(sbp::g_recordingKeyArmed), uint8_t{0});
    TodaysScoreboardScreen_BuildRows(TODAYS_FILTER_LOCAL);
}

void TodaysScoreboardScreen_Draw()
{
    if (!g_pSystem || !g_pGame)
        return;
    sbp::ParkBoxSpots();
    sbp::DrawPage();

    if (g_pGame->mb_showDate && g_pCalendar) {
        const CDate& today = g_pCalendar->m_date;
        sbp::DrawLeft(10, 10, WHITE, screenkit::TextFont(), FormatDate(today));
        // The evening of the results shown; on another day, or while the
        // user's match is still on, the clock the other pages show.
        const bool resultsDay =
            today.mi_day == g_scoreboardDate.mi_day && g_pCalendar->mi_dayStep != DAYSTEP_MATCH_SCREEN;
        sbp::DrawLeft(10, 30, WHITE, screenkit::TextFont(), resultsDay ? FormatClockTime(AtEvening(today)) : PageClockText());
    }
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), "Today's Scoreboard");
    if (const CUserCoach* coach = screenkit::ServedCoach()) {
        const CStaff& c = coach->m_coach;
        const std::string name = sbp::FixedText(c.ms_firstName, sizeof c.ms_firstName) + " "
                                 + sbp::FixedText(c.ms_surname, sizeof c.ms_surname);
        DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, screenkit::TextFont(), name.c_str());
    }
    sbp::DrawLeft(sbp::LEFT_X, 120, WHITE, screenkit::TitleFont(), FormatDate(g_scoreboardDate));

    sbp::DrawBoxes();
    g_todaysScoreboardPanel.Draw();
}

void TodaysScoreboardScreen_HandleInput()
{
    if (!g_pSystem || !g_pGame || g_pGame->mi_currentScreen != TODAYS_SCOREBOARD_SCREEN || !g_scoreboardOpen)
        return;
    const CInput& input = g_pSystem->m_input;
    sbp::HandleRecordingKeys(input);
    g_scoreboardList.Wheel(input.Wheel());

    if (screenkit::Clicked(g_scoreboardNameSpot)) {
        if (const CUserCoach* coach = screenkit::ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
            return;
        }
    }

    for (int i = 0; i < SCOREBOARD_BOX_SPOTS; ++i) {
        CHotSpot* spot = g_scoreboardBoxSpots[i];
        if (!spot)
            continue;
        if (spot->mi_state == WIDGET_CLICKED) {
            spot->mi_state = WIDGET_NORMAL;
            if (!spot->mb_disabled && static_cast<size_t>(i) < g_LiveMatches.size()) {
                // The match the box was drawn for, found again by its id.
                OpenMatchScorecard(g_scoreboardBoxMatchIds[i]);
                return;
            }
        } else if (spot->mi_state != WIDGET_HOVER) {
            spot->mi_state = WIDGET_NORMAL;
        }
    }

    if (g_scoreboardFilter && g_scoreboardFilter->mi_ddState == DROPDOWN_CHOSEN) {
        const int32_t code = g_scoreboardFilter->GetSelectedId();
        if (sbp::IsFilterCode(code)) {
            g_scoreboardFilter->SetCaption(TodaysFilterCaption(code, "International Games").c_str());
            TodaysScoreboardScreen_BuildRows(code);
            g_scoreboardList.Follow(0);
        }
        g_scoreboardFilter->Close();
    }
}

void TodaysScoreboardScreen_Leave()
{
    g_todaysScoreboardPanel.RemoveAll();
    for (CHotSpot*& spot : g_scoreboardBoxSpots)
        screenkit::DeleteWidget(spot);
    g_scoreboardList.SetBar(nullptr);
    screenkit::DeleteWidget(g_scoreboardBar);
    if (g_scoreboardFilter)
        g_scoreboardFilter->ClearRows();
    screenkit::DeleteWidget(g_scoreboardFilter);
    screenkit::DeleteWidget(g_scoreboardNameSpot);
    g_scoreboardOpen = 0;
}
