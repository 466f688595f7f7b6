// The player detail panel of the match screen: opening it for a batsman or a
// bowler, and drawing its pages. The window, its tabs, scroll bars and
// buttons are made with the screen's other widgets; opening lays them out
// for the kind of player, and the window's draw callback draws the header
// and the page of the current tab from the watched match and the world's
// tables, read afresh on every frame.
#include "screens/matchday/PlayerPanel.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/SituationPanel.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

int32_t g_playerPanelInnings = 0;
int32_t g_playerPanelLine = 0;
std::vector<CShotPoint> g_shotPoints;

namespace {

bool IsSlot(int value) { return value >= 0 && value < SIDE_PLAYERS; }
bool IsInnings(int value) { return value >= 0 && value < INNINGS_SLOTS; }
bool IsBowlerKind(int kind) { return kind >= PANEL_BOWLER1 && kind <= PANEL_OTHER_BOWLER; }
bool IsBatsmanKind(int kind) { return kind >= PANEL_BATSMAN1 && kind <= PANEL_OTHER_BATSMAN; }

// The match record of the panel's bowler in the side fielding now: his own
// slot of that side, which holds his plans against the batsmen at the
// crease. Null when the panel shows no bowler, or a bowler of an earlier
// innings whose side now bats: the fielder in his slot is another man, and
// the plans there are not his.
const CMatchPlayer* PanelBowlerInFieldingSide(const CMatch& m)
{
    if (!IsBowlerKind(g_playerPanelKind) || !IsInnings(g_playerPanelInnings) || !IsSlot(g_playerPanelLine))
        return nullptr;
    const CInnings& current = m.CurrentInnings();
    if (m.m_innings[g_playerPanelInnings].mi_fieldingSide != current.mi_fieldingSide)
        return nullptr;
    const CMatchSide& fielding = current.mi_battingSide == m.mi_homeId ? m.m_away : m.m_home;
    return &fielding.m_players[g_playerPanelLine];
}

// The plan controls of a bowler's Tactics page (scroll bars, arrows, Edit)
// stand only beside plans the panel's bowler holds.
void HidePlanControls()
{
    for (CScrollBar* bar : g_playerPanelScrollBars)
        SetVisible(bar, false);
    for (CButton* b : g_playerPanelArrowButtons)
        SetVisible(b, false);
    for (CButton* b : g_playerPanelEditButtons)
        SetVisible(b, false);
}

// The four tab buttons, numbered 1 to 4 as g_playerPanelTab numbers them.
CButton* Tab(int number)
{
    return number >= 1 && number <= 4 ? g_playerPanelTabs[number - 1] : nullptr;
}

void PlaceTab(int number, int x, int width)
{
    if (CButton* tab = Tab(number)) {
        tab->SetRect(x, 20, width, 33);
        tab->mb_visible = 1;
    }
}

void CaptionTab(int number, const char* caption)
{
    if (CButton* tab = Tab(number))
        tab->SetCaption(caption);
}

// A bowler's panel: his plans and the figures of his spells. The Tactics tab
// is offered only while the user's side fields (the Bowler button shows
// then); otherwise only his statistics and skills, across the full width.
void LayOutForBowler()
{
    SetVisible(g_statsChoiceList, false);
    if (CScrollBar* bar = g_playerPanelScrollBars[0]) {
        bar->SetRect(7, 351, 760, 30);
        bar->mb_horizontal = 1;
        bar->mi_value = 0;
        bar->mb_visible = 1;
    }
    SetVisible(g_playerPanelScrollBars[1], true);
    for (CButton* b : g_playerPanelArrowButtons)
        SetVisible(b, true);
    for (CButton* b : g_playerPanelEditButtons)
        SetVisible(b, true);

    if (g_bowlerButton && g_bowlerButton->mb_visible) {
        PlaceTab(1, 8, 400);
        SetVisible(Tab(2), false);
        SetVisible(Tab(3), false);
        g_playerPanelTab = 1;
        PlaceTab(4, 409, 400);
    } else {
        SetVisible(Tab(1), false);
        SetVisible(Tab(2), false);
        SetVisible(Tab(3), false);
        g_playerPanelTab = 4;
        PlaceTab(4, 8, 800);
    }
    CaptionTab(2, "Performance Statistics");
    CaptionTab(3, "Over by Over Analysis");
    CaptionTab(4, "Statistics and Skills");
    PlayerPanel_LayoutStatsTab(g_playerPanelTab);
    const CMatch* m = WatchedMatch();
    if (!m || !PanelBowlerInFieldingSide(*m))
        HidePlanControls();
}

// A batsman's panel: his innings and his statistics and skills.
void LayOutForBatsman()
{
    SetVisible(g_statsChoiceList, true);
    for (CScrollBar* bar : g_playerPanelScrollBars)
        SetVisible(bar, false);
    for (CButton* b : g_playerPanelArrowButtons)
        SetVisible(b, false);
    for (CButton* b : g_playerPanelEditButtons)
        SetVisible(b, false);
    SetVisible(Tab(1), false);
    SetVisible(Tab(3), false);
    PlaceTab(2, 8, 400);
    PlaceTab(4, 409, 400);
    g_playerPanelTab = 2;
    CaptionTab(1, "Tactics");
    CaptionTab(2, "Innings Statistics");
    CaptionTab(3, "This Innings: Ball by Ball");
    CaptionTab(4, "Statistics and Skills");
    g_playerPanelSubview = 1;
    PlayerPanel_LayoutStatsTab(2);
}

} // namespace

void PlayerPanel_ForgetMatch()
{
    if (g_playerPanel)
        g_playerPanel->Hide();
    g_playerPanelKind = 0;
    g_playerPanelInnings = 0;
    g_playerPanelLine = 0;
    g_playerPanelTab = PANELTAB_TACTICS;
    g_playerPanelSubview = 1;
    g_shotPoints.clear();
}

void PlayerPanel_Open(int32_t kind)
{
    // Looking at a player is a pause in the match.
    MatchScreen_StopPlay();
    if (!g_playerPanel)
        return;
    g_playerPanel->Show(true);
    if (kind == PLAYERPANEL_BOWLER)
        LayOutForBowler();
    else
        LayOutForBatsman();
}

// ------------------------------------------------------------- drawing

namespace {

constexpr uint32_t LIGHT_GREY = 0xFFCDCDCDu;
constexpr uint32_t SKILL_TRACK = 0xFFCDCDCDu;
constexpr uint32_t SKILL_BAR = 0xFF7D0000u;

// The window's place and size (180, 43, 816 x 683 as the screen makes it);
// texts placed against the window follow it.
struct CPanelFrame {
    int L = 180;
    int T = 43;
    int W = 816;
    int H = 683;
};
CPanelFrame Frame()
{
    CPanelFrame f;
    if (g_playerPanel) {
        f.L = g_playerPanel->mi_x;
        f.T = g_playerPanel->mi_y;
        f.W = g_playerPanel->mi_width;
        f.H = g_playerPanel->mi_height;
    }
    return f;
}

// A coordinate worked out in floating point, truncated toward zero. A value
// far off the surface (a damaged record) is held well inside the int range
// first; the drawing clamps it to the surface anyway.
int Truncate(double value)
{
    constexpr double FAR_OFF = 1.0e6;
    if (value > FAR_OFF)
        return static_cast<int>(FAR_OFF);
    if (value < -FAR_OFF)
        return static_cast<int>(-FAR_OFF);
    return static_cast<int>(value);
}

void Dim(int x1, int y1, int x2, int y2)
{
    if (g_pSystem)
        g_pSystem->DimRect(x1, y1, x2, y2);
}
void Line(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (g_pSystem)
        g_pSystem->DrawLine(x1, y1, x2, y2, colour);
}
void Picture(const CSprite* sprite, int x, int y)
{
    if (g_pSystem)
        g_pSystem->DrawSprite(sprite, x, y);
}

// "First Second" from the player's record, centred at x 408 of the panel
// and fitted by the pages' rule (in the large font before his first name
// gives way to his initials) between the icon at its left and `rightText`,
// the left end of the figures at its right (panel x).
void DrawFullName(const CPanelFrame& f, int playerIndex, int rightText)
{
    constexpr int CENTRE = 408;
    constexpr int ICON_END = 40;
    constexpr int GAP = 10;
    const int half = std::max(0, std::min(CENTRE - ICON_END, rightText - GAP - CENTRE));
    const screenkit::CNameForms name = screenkit::FullPlayerNames(playerIndex);
    DrawNames(f.L + CENTRE, f.T + 5, ALIGN_CENTRE, WHITE, {HeadlineFont(), LargeFont()}, 2 * half, name.Whole(),
              {name});
}

// The width of a formatted text in the font; 0 when it cannot be measured.
int TextWidth(CFont* font, const char* text) { return std::max(0, MeasureWidgetText(font, text)); }

// One skill: its label and value, a grey track 400 pixels long and the
// dark-red bar, four pixels a point, so that 100 fills the track. A value
// outside 0..100 (a damaged record) keeps its bar on the track; a bar of 0
// is the one-pixel column a fill of no width draws.
void DrawSkillRow(const CPanelFrame& f, int r, const char* label, int value)
{
    DrawMatchText(f.L + 100, r, ALIGN_LEFT, YELLOW, HeavyFont(), "%s", label);
    DrawMatchText(f.L + 300, r, ALIGN_LEFT, WHITE, TitleFont(), "%d", value);
    const int held = value < 0 ? 0 : value > 100 ? 100 : value;
    FillWidgetRect(f.L + 380, r + 5, f.L + 780, r + 13, SKILL_TRACK);
    FillWidgetRect(f.L + 380, r + 7, f.L + 380 + 4 * held, r + 11, SKILL_BAR);
}

// A skill's name and its value on the skills pages.
struct CSkillValue {
    const char* label;
    int value;
};

// The skill rows from 460 below the top, 20 apart, then the form: its label
// and the icon for it, each at its own height.
template <size_t N>
void DrawSkillsAndForm(const CPanelFrame& f, const CSkillValue (&skills)[N], const char* formLabel, int formY,
                       int formIcon, int iconY)
{
    for (size_t k = 0; k < N; ++k)
        DrawSkillRow(f, f.T + 460 + 20 * static_cast<int>(k), skills[k].label, skills[k].value);
    DrawMatchText(f.L + 100, f.T + formY, ALIGN_LEFT, YELLOW, HeavyFont(), "%s", formLabel);
    DrawTile(formIcon, f.L + 300, f.T + iconY);
}

// The four formats of a statistics table, in the order of the blocks.
constexpr const char* FORMAT_LABELS[4] = {"First Class", "List A", "Test Match", "ODI"};

// A value centred under its column head: "%d".
void Centred(int x, int y, uint32_t colour, int value)
{
    DrawMatchText(x, y, ALIGN_CENTRE, colour, TitleFont(), "%d", value);
}

// "%1.2f" in the column's colour, or a plain white "-" for the no-value
// mark.
void FigureOrDash(int x, int y, uint32_t colour, bool none, double value)
{
    if (none)
        DrawMatchText(x, y, ALIGN_CENTRE, WHITE, TitleFont(), "-");
    else
        DrawMatchText(x, y, ALIGN_CENTRE, colour, TitleFont(), "%1.2f", value);
}

// One table of a player's figures: its title, the ten column heads, and a
// row for each format from the four blocks starting at firstBlock, each row
// its format's name and then what drawRow puts at the row's height.
template <class DrawRow>
void DrawFiguresTable(const CPanelFrame& f, int top, const char* title, const char* const (&heads)[10],
                      const int (&columns)[10], const CPlayer& p, int firstBlock, DrawRow drawRow)
{
    DrawMatchText(f.L + 100, top, ALIGN_LEFT, WHITE, HeavyFont(), "%s", title);
    for (size_t k = 0; k < std::size(heads); ++k)
        DrawMatchText(f.L + columns[k], top + 30, ALIGN_CENTRE, YELLOW, HeavyFont(), "%s", heads[k]);
    for (int row = 0; row < 4; ++row) {
        const int y = top + 50 + 20 * row;
        DrawMatchText(f.L + 100, y, ALIGN_LEFT, YELLOW, TitleFont(), "%s", FORMAT_LABELS[row]);
        drawRow(y, p.m_stats[firstBlock + row]);
    }
}

// ------------------------------------------------------------- batsman

void DrawBatsmanHeader(const CPanelFrame& f, const CPlayer* p, const CBattingLine& line)
{
    const std::string runs = std::to_string(line.GetRuns());
    if (p)
        DrawFullName(f, line.mi_player, 700 - TextWidth(HeadlineFont(), runs.c_str()));
    DrawTile(TILE_ICON_BAT, f.L + 15, f.T + 15);
    DrawTile(TILE_ICON_BAT, f.L + f.W - 31, f.T + 15);
    DrawWidgetText(f.L + 700, f.T + 5, ALIGN_RIGHT, WHITE, HeadlineFont(), runs.c_str());
    DrawMatchText(f.L + 710, f.T + 5, ALIGN_LEFT, LIGHT_GREY, HeadlineFont(), "(%d)", line.GetBalls());
}

// The colour of a spider line by the runs off the delivery; five runs (and
// anything else) navy.
uint32_t SpiderColour(int runs)
{
    switch (runs) {
    case 0: return 0xFF1CA09Eu;
    case 1: return 0xFFE6E67Bu;
    case 2: return 0xFF00FF00u;
    case 3: return 0xFF980A98u;
    case 4: return 0xFFFF0000u;
    case 6: return 0xFF0000FFu;
    default: return 0xFF000080u;
    }
}

void DrawSpider(const CPanelFrame& f, const CInnings& in, const CBattingLine& line)
{
    DrawMatchText(f.L + 208, 190, ALIGN_CENTRE, YELLOW, TitleFont(), "Spider Diagram");
    Picture(g_picPitch, f.L + 13, 225);

    struct CLegend {
        const char* text;
        int x, y;
        uint32_t colour;
    };
    static constexpr CLegend LEGEND[] = {
        {"0s", 80, 450, 0xFF1CA09Eu},  {"1s", 80, 466, 0xFFE6E67Bu},  {"2s", 80, 482, 0xFF00FF00u},
        {"3s", 360, 450, 0xFF980A98u}, {"4s", 360, 466, 0xFFFF0000u}, {"6s", 360, 482, 0xFF0000FFu},
    };
    for (const CLegend& e : LEGEND) {
        DrawMatchText(f.L + e.x, e.y, ALIGN_LEFT, WHITE, ItalicFont(), "%s", e.text);
        FillWidgetRect(f.L + e.x - 35, e.y + 8, f.L + e.x - 5, e.y + 10, e.colour);
    }

    // Every delivery he has faced so far, from the wicket to where the shot
    // ended, the field picture being half the 2D view's scale.
    const int player = line.mi_player;
    for (const COverSummary& e : in.mv_overSummaries) {
        if (!e.IsBall() || e.Striker() != player)
            continue;
        const int x = Truncate(static_cast<double>(f.L + 13) + e.EndPointX() / 2.0);
        const int y = Truncate(225.0 + e.EndPointY() / 2.0);
        Line(f.L + 209, 351, x, y, SpiderColour(e.Runs()));
    }

    // The runs of his six scoring sectors, each over its part of the field.
    static constexpr int SECTOR_PLACES[DIRECTION_SECTORS][2] = {{140, 270}, {270, 270}, {100, 360},
                                                                {310, 360}, {140, 440}, {270, 440}};
    for (int k = 0; k < DIRECTION_SECTORS; ++k)
        Centred(f.L + SECTOR_PLACES[k][0], SECTOR_PLACES[k][1], WHITE, line.mi_sectorRuns[k]);
}

// Where the deliveries he faced pitched, collected when the panel opened,
// ten times the 2D view's scale. Each point is drawn by the runs, then
// over that as a wicket, then as a chance, so a chance shows above all.
void DrawPitchMap(const CPanelFrame& f)
{
    Picture(g_picPitchMap, f.L + 468, 240);
    DrawMatchText(f.L + 609, 190, ALIGN_CENTRE, YELLOW, TitleFont(), "Pitch Map");
    const float left = static_cast<float>(f.L + 468);
    for (const CShotPoint& p : g_shotPoints) {
        if (!std::isfinite(p.mf_x) || !std::isfinite(p.mf_y))
            continue;
        const float x = left + 10.0f * p.mf_x;
        const float y = 240.0f + 10.0f * p.mf_y;
        const int x1 = Truncate(x - 2.0f), y1 = Truncate(y - 2.0f);
        const int x2 = Truncate(x + 2.0f), y2 = Truncate(y + 2.0f);
        if (p.mi_runs == 0)
            FillWidgetRect(x1, y1, x2, y2, 0xFFFFFFFFu);
        if (p.mi_runs == 1 || p.mi_runs == 2 || p.mi_runs == 3 || p.mi_runs == 5)
            FillWidgetRect(x1, y1, x2, y2, 0xFFF2F200u);
        if (p.mi_runs == 4)
            FillWidgetRect(x1, y1, x2, y2, 0xFFCE0000u);
        if (p.mi_runs > 5)
            FillWidgetRect(x1, y1, x2, y2, 0xFF008040u);
        if (p.mb_wicket)
            FillWidgetRect(x1, y1, x2, y2, 0xFF000000u);
        if (p.mb_chance)
            FillWidgetRect(x1, y1, x2, y2, 0xFFFF00FFu);
    }

    struct CKey {
        int y;
        uint32_t colour;
        const char* text;
    };
    static constexpr CKey KEY[] = {{250, 0xFFFFFFFFu, "Dot Ball"}, {280, 0xFFF2F200u, "1,2,3 or 5 runs"},
                                   {310, 0xFFCE0000u, "4 runs"},   {340, 0xFF008040u, "6 runs"},
                                   {370, 0xFF000000u, "Wicket"},   {400, 0xFFFF00FFu, "Chance"}};
    for (const CKey& k : KEY) {
        FillWidgetRect(f.L + 678, k.y, f.L + 684, k.y + 6, k.colour);
        DrawMatchText(f.L + 690, k.y - 5, ALIGN_LEFT, WHITE, TitleFont(), "%s", k.text);
    }
}

void DrawInningsPage(const CPanelFrame& f, const CInnings& in, const CBattingLine& line)
{
    Dim(f.L + 10, f.T + 80, f.L + f.W - 10, f.T + 135);
    Dim(f.L + 10, f.T + 137, f.L + 407, f.T + f.H - 60);
    Dim(f.L + 410, f.T + 137, f.L + f.W - 10, f.T + f.H - 60);
    Dim(f.L + 10, f.T + f.H - 58, f.L + f.W - 10, f.T + f.H - 10);
    if (g_playerPanelSubview == 1) {
        DrawMatchText(f.L + 408, f.T + 90, ALIGN_CENTRE, YELLOW, TitleFont(), "Basic Innings Data");
        const int y = f.T + 110;
        DrawMatchText(f.L + 65, y, ALIGN_LEFT, WHITE, TitleFont(), "Runs: %d", line.GetRuns());
        DrawMatchText(f.L + 205, y, ALIGN_LEFT, WHITE, TitleFont(), "Ball Faced: %d", line.GetBalls());
        // Whole minutes at the crease.
        DrawMatchText(f.L + 345, y, ALIGN_LEFT, WHITE, TitleFont(), "Minutes: %d", line.mi_seconds / 60);
        DrawMatchText(f.L + 485, y, ALIGN_LEFT, WHITE, TitleFont(), "4's: %d", line.mi_fours);
        DrawMatchText(f.L + 625, y, ALIGN_LEFT, WHITE, TitleFont(), "6's: %d", line.mi_sixes);
        DrawSpider(f, in, line);
    }
    DrawPitchMap(f);
}

// One table of batting and fielding figures.
void DrawBattingTable(const CPanelFrame& f, int top, const char* title, const CPlayer& p, int firstBlock)
{
    static constexpr const char* HEADS[] = {"Mat", "Inn", "NO's", "Runs", "HS", "Ave", "100's", "50's", "Ca", "St"};
    static constexpr int COLUMNS[] = {210, 260, 310, 360, 460, 510, 560, 610, 660, 710};
    DrawFiguresTable(f, top, title, HEADS, COLUMNS, p, firstBlock, [&f](int y, const CPlayerStats& s) {
        Centred(f.L + 210, y, WHITE, s.mi_matches);
        Centred(f.L + 260, y, WHITE, s.mi_innings);
        Centred(f.L + 310, y, WHITE, s.mi_notOuts);
        Centred(f.L + 360, y, WHITE, s.mi_runs);
        DrawMatchText(f.L + 460, y, ALIGN_CENTRE, WHITE, TitleFont(), s.mb_highScoreNotOut ? "%d*" : "%d",
                      s.mi_highScore);
        // The average stands out in yellow; before a completed innings a
        // plain "-".
        FigureOrDash(f.L + 510, y, YELLOW, s.mf_battingAverage == NO_BATTING_AVERAGE,
                     static_cast<double>(s.mf_battingAverage));
        Centred(f.L + 560, y, WHITE, s.mi_hundreds);
        Centred(f.L + 610, y, WHITE, s.mi_fifties);
        Centred(f.L + 660, y, WHITE, s.mi_catches);
        Centred(f.L + 710, y, WHITE, s.mi_stumpings);
    });
}

void DrawBattingSkillsPage(const CPanelFrame& f, const CPlayer& p, int playerIndex)
{
    DrawBattingTable(f, f.T + 100, "Career Batting & Fielding", p, STATS_FIRST_CLASS);
    DrawBattingTable(f, f.T + 260, "Season Batting & Fielding", p, STATS_SEASON_FIRST_CLASS);
    DrawMatchText(f.L + 100, f.T + 410, ALIGN_LEFT, WHITE, HeavyFont(), "Batting Skills");
    DrawMatchText(f.L + 100, f.T + 440, ALIGN_LEFT, YELLOW, HeavyFont(), "Favourite position");
    DrawMatchText(f.L + 300, f.T + 440, ALIGN_LEFT, WHITE, TitleFont(), "%s", p.GetBattingOrderText());
    const CSkillValue skills[] = {{"Front foot", p.mi_frontFoot},     {"Back foot", p.mi_backFoot},
                                  {"Offside shots", p.mi_offSide},    {"Onside shots", p.mi_onSide},
                                  {"Playing pace", p.mi_againstPace}, {"Playing spin", p.mi_againstSpin},
                                  {"Scoring speed", p.mi_scoringSpeed}};
    DrawSkillsAndForm(f, skills, "Batting Form", 605, GetBattingFormIcon(playerIndex), 603);
}

void DrawBatsman(const CPanelFrame& f, const CMatch& m)
{
    if (!IsInnings(g_playerPanelInnings) || !IsSlot(g_playerPanelLine))
        return;
    const CInnings& in = m.m_innings[g_playerPanelInnings];
    const CBattingLine& line = in.m_batting[g_playerPanelLine];
    const CPlayer* p = PlayerByIndex(line.mi_player);
    DrawBatsmanHeader(f, p, line);
    if (g_playerPanelTab == PANELTAB_INNINGS)
        DrawInningsPage(f, in, line);
    else if (g_playerPanelTab == PANELTAB_SKILLS && p)
        DrawBattingSkillsPage(f, *p, line.mi_player);
}

// -------------------------------------------------------------- bowler

void DrawBowlerHeader(const CPanelFrame& f, const CPlayer* p, int playerIndex)
{
    const char* style = p ? p->GetBowlingStyleText() : "";
    if (p)
        DrawFullName(f, playerIndex, 700 - TextWidth(TitleFont(), style) / 2);
    DrawTile(TILE_ICON_BALL, f.L + 15, f.T + 15);
    DrawTile(TILE_ICON_BALL, f.L + f.W - 31, f.T + 15);
    if (p)
        DrawWidgetText(f.L + 700, f.T + 15, ALIGN_CENTRE, WHITE, TitleFont(), style);
}

// A label (heavy, yellow) or a value (title font, white) of the figures.
void Label(int x, int y, const char* text) { DrawMatchText(x, y, ALIGN_LEFT, YELLOW, HeavyFont(), "%s", text); }

void DrawFiguresRow(int y, const char* label, int overs, int oddBalls, int maidens, int runs, int wickets)
{
    Label(211, y, label);
    DrawMatchText(371, y, ALIGN_LEFT, WHITE, TitleFont(), "Overs: %d.%d", overs, oddBalls);
    DrawMatchText(480, y, ALIGN_LEFT, WHITE, TitleFont(), "Maidens: %d", maidens);
    DrawMatchText(609, y, ALIGN_LEFT, WHITE, TitleFont(), "Runs: %d", runs);
    DrawMatchText(808, y, ALIGN_LEFT, WHITE, TitleFont(), "Wickets: %d", wickets);
}

void DrawBowlerTacticsPage(const CMatch& m, const CBowlingLine& line)
{
    DrawFiguresRow(138, "Innings Figures:", line.GetOvers(), line.mi_balls % 6, line.mi_maidens, line.mi_runs,
                   line.mi_wickets);
    DrawFiguresRow(158, "This Spell Figures:", line.GetSpellOvers(), line.mi_spellBalls % 6, line.mi_spellMaidens,
                   line.mi_spellRuns, line.mi_spellWickets);

    const CInnings& current = m.CurrentInnings();
    const int positions[2] = {m.mi_batsmanA, m.mi_batsmanB};
    constexpr int BOWLING_TO_Y[2] = {200, 441};
    constexpr int DIAGRAM_Y[2] = {226, 467};
    if (g_playerPanelKind == PANEL_BOWLER1 || g_playerPanelKind == PANEL_BOWLER2) {
        for (int k = 0; k < 2; ++k) {
            if (!IsSlot(positions[k]))
                continue;
            const int batting = current.mi_battingOrder[positions[k]];
            if (!IsSlot(batting))
                continue;
            const CPlayer* batsman = PlayerByIndex(current.m_batting[batting].mi_player);
            if (!batsman)
                continue;
            DrawMatchText(205, BOWLING_TO_Y[k], ALIGN_LEFT, WHITE, TitleFont(), "Bowling to %s",
                          MatchPlayerName(WatchedMatch(), current.m_batting[batting].mi_player).c_str());
        }
    }

    // His plans against the two batsmen at the crease, each from the ball
    // its scroll bar stands on; a bar scrolls only while the plan has more
    // balls than the four a diagram shows. A bowler whose side bats now
    // holds no plan against them: no diagrams, and no controls to change
    // one.
    const CMatchPlayer* bowler = PanelBowlerInFieldingSide(m);
    if (!bowler) {
        HidePlanControls();
        return;
    }
    for (int k = 0; k < 2; ++k) {
        CScrollBar* bar = g_playerPanelScrollBars[k];
        const int firstBall = bar ? bar->mi_value : 0;
        // An index that names no plan of his list draws no diagram.
        const CBowlingPlan* plan = bowler->FindPlanAgainst(positions[k]);
        if (plan)
            DrawBowlingPlan(*plan, 208, DIAGRAM_Y[k], firstBall);
        const int balls = plan ? static_cast<int>(plan->mv_balls.size()) : 0;
        if (!bar)
            continue;
        if (balls - 4 <= 0) {
            bar->Disable();
        } else {
            bar->mb_disabled = 0;
            bar->SetMax(balls - 4);
        }
    }
}

// Best figures "wickets-runs", or "-" without a wicket.
void BestFigures(int x, int y, int wickets, int runs)
{
    if (wickets < 1)
        DrawMatchText(x, y, ALIGN_CENTRE, WHITE, TitleFont(), "-");
    else
        DrawMatchText(x, y, ALIGN_CENTRE, WHITE, TitleFont(), "%d-%d", wickets, runs);
}

void DrawBowlingTable(const CPanelFrame& f, int top, const char* title, const CPlayer& p, int firstBlock)
{
    static constexpr const char* HEADS[] = {"Ov", "Ru", "Wi", "Ave", "BBI", "BBM", "5wi/4wm", "10wm/5wm", "SR", "Econ"};
    static constexpr int COLUMNS[] = {210, 280, 330, 385, 450, 500, 560, 620, 670, 720};
    DrawFiguresTable(f, top, title, HEADS, COLUMNS, p, firstBlock, [&f](int y, const CPlayerStats& s) {
        DrawMatchText(f.L + 210, y, ALIGN_CENTRE, WHITE, TitleFont(), "%d.%d", s.GetOvers(), s.GetOddBalls());
        Centred(f.L + 280, y, WHITE, s.mi_runsConceded);
        Centred(f.L + 330, y, WHITE, s.mi_wickets);
        // The average stands out in yellow; without a wicket a plain "-".
        FigureOrDash(f.L + 385, y, YELLOW, s.mf_bowlingAverage == NO_BOWLING_AVERAGE,
                     static_cast<double>(s.mf_bowlingAverage));
        BestFigures(f.L + 450, y, s.mi_bestInningsWickets, s.mi_bestInningsRuns);
        BestFigures(f.L + 500, y, s.mi_bestMatchWickets, s.mi_bestMatchRuns);
        Centred(f.L + 560, y, WHITE, s.mi_haulsFirst);
        Centred(f.L + 620, y, WHITE, s.mi_haulsSecond);
        FigureOrDash(f.L + 670, y, WHITE, s.mf_ballsPerWicket == NO_BOWLING_AVERAGE,
                     static_cast<double>(s.mf_ballsPerWicket));
        // The economy is a double holding the single-precision mark.
        FigureOrDash(f.L + 720, y, WHITE, s.md_economy == NO_ECONOMY, s.md_economy);
    });
}

void DrawBowlingSkillsPage(const CPanelFrame& f, const CPlayer& p, int playerIndex)
{
    DrawBowlingTable(f, f.T + 100, "Career Bowling", p, STATS_FIRST_CLASS);
    DrawBowlingTable(f, f.T + 260, "Season Bowling", p, STATS_SEASON_FIRST_CLASS);
    DrawMatchText(f.L + 100, f.T + 410, ALIGN_LEFT, WHITE, HeavyFont(), "Bowling Skills");
    const CSkillValue skills[] = {{"Skill", p.mi_bowlingSkill},
                                  {"Consistency", p.mi_consistency},
                                  {"Variation", p.mi_variation},
                                  {"Movement", p.mi_movement}};
    DrawSkillsAndForm(f, skills, "Bowling Form", 540, GetBowlingFormIcon(playerIndex), 540);
}

void DrawBowler(const CPanelFrame& f, const CMatch& m)
{
    if (!IsInnings(g_playerPanelInnings) || !IsSlot(g_playerPanelLine))
        return;
    const CBowlingLine& line = m.m_innings[g_playerPanelInnings].m_bowling[g_playerPanelLine];
    const CPlayer* p = PlayerByIndex(line.mi_player);
    DrawBowlerHeader(f, p, line.mi_player);
    if (g_playerPanelTab == PANELTAB_TACTICS)
        DrawBowlerTacticsPage(m, line);
    else if (g_playerPanelTab == PANELTAB_SKILLS && p)
        DrawBowlingSkillsPage(f, *p, line.mi_player);
}

} // namespace

void PlayerPanel_Draw()
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const CPanelFrame f = Frame();
    if (IsBatsmanKind(g_playerPanelKind))
        DrawBatsman(f, *m);
    else if (IsBowlerKind(g_playerPanelKind))
        DrawBowler(f, *m);
}
