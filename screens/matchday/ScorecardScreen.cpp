// The scorecard screen. It reads one match (g_scorecardMatch) and never
// changes it: the summary of the first two innings with their leading
// performers, a batting card, bowling card and partnership list for each
// innings, the match notes from the match log, and one batsman's page with
// his scoring shares and runs chart. Names lead to the player, club and
// nation pages, and a button writes the whole match as an HTML page.
#include "screens/matchday/ScorecardScreen.h"

#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/matchday/WidgetClicks.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/Sprite.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/FileNamePart.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

int32_t g_scorecardPage = SCPAGE_SUMMARY;
int32_t g_scorecardCard = SCCARD_BATTING;
int32_t g_scorecardInnings = 0;
int32_t g_scorecardSlot = 0;

CPanel g_scorecardPanel;
CHotSpot* g_scorecardSpots[SCORECARD_SPOTS] = {};
CTitleBar* g_scorecardTitle = nullptr;
CButton* g_scorecardHtmlButton = nullptr;
CButton* g_scorecardTabs[SCORECARD_TABS] = {};
CDropDown* g_scorecardCardList = nullptr;
CScrollBar* g_scorecardNotesBar = nullptr;
CSprite* g_scorecardPitchPicture = nullptr;

namespace {

constexpr uint32_t NOT_OUT_YELLOW = 0xFFFAFA00u;
constexpr uint32_t DISMISSED_GREY = 0xFFDCDCDCu;
constexpr uint32_t LABEL_GREY = 0xFFCDCDCDu;
constexpr uint32_t BAR_BLUE = 0xFF0000FFu;

// The runs chart of the batsman page: the base line, the top, and two
// pixels for every run.
constexpr int CHART_BASE = 600;
constexpr int CHART_TOP = 410;
constexpr int CHART_PIXELS_PER_RUN = 2;

// Texts from data are fitted to the room their place leaves by the pages'
// rule (screens/shared/NameFit.h). The title, centred at x 512 where it fits, stays
// clear of the date and time at the left (to x 110) and of Output to HTML
// (from x 870).
constexpr int TITLE_LEFT = 110;
constexpr int TITLE_RIGHT = 864;
// The summary strip (x 207 to 1019, y 640 to 695): the man of the match at
// its left, the result centred at x 611 between him and the bonus points,
// which stand right-aligned at x 1014 under their heading. A result wider
// than its centred place moves over into the room the strip leaves beside
// it (the whole strip when neither the man of the match nor the bonus
// points are shown), cut only when even that is too narrow.
constexpr int STRIP_LEFT = 215;
constexpr int MOM_WIDTH = 190;
constexpr int MOM_GAP = 10;
constexpr int RESULT_X = 611;
constexpr int BONUS_RIGHT = 1014;
constexpr int BONUS_WIDTH = 200;
constexpr int BONUS_GAP = 10;
// The summary's innings blocks: the side's name from x 260 and its total in
// a column of its own, at x 730 or, where a side's name reaches further,
// that far beyond the wider name (the overs stand at 900: the sides take
// their short names, both of them, where the widest total would not end
// short of them); a top scorer's name up to his runs at 430, a best
// bowler's short of his figures ending at 940.
constexpr int SUMMARY_SIDE_X = 260;
constexpr int SUMMARY_TOTAL_X = 730;
constexpr int SUMMARY_TOTAL_GAP = 30;
constexpr int SUMMARY_OVERS_X = 900;
constexpr const char* WIDEST_TOTAL = "888/8";
constexpr int SUMMARY_BATSMAN_WIDTH = 190;
constexpr int SUMMARY_BOWLER_WIDTH = 140;
// The summary's innings bands, from y 175 down to the result strip at 640:
// two of 222 pixels 8 apart, or four of 110 pixels 6 apart.
constexpr int SUMMARY_TOP = 175;
constexpr int LIMITED_BAND_HEIGHT = 222;
constexpr int MULTI_DAY_BAND_HEIGHT = 110;
// The batting card's columns: the batsman to the end of his cell at 376 (in
// the small font where the hint font cannot hold him whole),
// the fielder from x 435 short of the bowler at 600, the bowler to the end
// of his cell at 796.
constexpr int CARD_BATSMAN_WIDTH = 142;
constexpr int CARD_FIELDER_WIDTH = 160;
constexpr int CARD_BOWLER_WIDTH = 190;
// The batsman page's headline name, clear of the pitch picture at x 660.
constexpr int DETAIL_NAME_WIDTH = 420;

// The tabs of a limited-overs match, and the room a caption leaves at the
// tab's ends.
constexpr int LIMITED_TAB_WIDTH = 150;
constexpr int TAB_MARGIN = 10;

enum TabIndex : int {
    TAB_SUMMARY = 0,
    TAB_INNINGS_1 = 1, // .. TAB_INNINGS_1 + 3
    TAB_NOTES = 5,
};

CMatch* Shown() { return g_scorecardMatch; }

bool InSeries() { return InSeriesMode(); }

bool IsInningsPage(int page) { return page >= SCPAGE_INNINGS_1 && page <= SCPAGE_INNINGS_4; }

// The innings record of an innings page (0..3).
int InningsOfPage(int page) { return ClampIndex(page - SCPAGE_INNINGS_1, INNINGS_SLOTS); }

int LogEntries(const CMatch& m) { return static_cast<int>(m.mv_log.size()); }

// ---------------------------------------------------------- drawing help

void DrawPicture(const CSprite* sprite, int x, int y)
{
    if (g_pSystem)
        g_pSystem->DrawSprite(sprite, x, y);
}

using screenkit::OversText;

// ----------------------------------------------------------- widgets

// Every widget Enter makes, for Leave to delete.
std::vector<CWidget*> g_owned;

template <class W>
W* Make(int x, int y, int w, int h, const char* caption = nullptr)
{
    W* widget = new W();
    widget->SetRect(x, y, w, h);
    if (caption)
        widget->SetCaption(caption);
    g_owned.push_back(widget);
    return widget;
}

void HideDisable(CWidget* w) { screenkit::ShowWidget(w, false); }

void ShowAt(CWidget* w, int x, int y, int width, int height, bool enabled)
{
    if (!w)
        return;
    w->SetRect(x, y, width, height);
    w->mb_visible = 1;
    w->mb_disabled = enabled ? 0 : 1;
    w->mi_state = WIDGET_NORMAL;
}

void SetTitle(const char* text)
{
    if (g_scorecardTitle)
        g_scorecardTitle->SetCaption(text);
}

void LoadPitchPicture()
{
    if (g_scorecardPitchPicture) {
        g_scorecardPitchPicture->Release();
        delete g_scorecardPitchPicture;
    }
    g_scorecardPitchPicture = new CSprite();
    g_scorecardPitchPicture->LoadFromFile(GameFilePath(res::SMALL_PITCH_PICTURE));
}

void FreePitchPicture()
{
    if (!g_scorecardPitchPicture)
        return;
    g_scorecardPitchPicture->Release();
    delete g_scorecardPitchPicture;
    g_scorecardPitchPicture = nullptr;
}

// The innings tabs: a limited-overs match has two, wider, named after the
// side batting in each; a longer match has four, an innings with no ball
// bowled yet not to be opened.
void LayOutTabs(CMatch* m)
{
    CButton** tabs = g_scorecardTabs;
    if (m && IsLimitedOversType(m->mi_matchType)) {
        tabs[TAB_INNINGS_1]->SetRect(320, 81, LIMITED_TAB_WIDTH, 33);
        tabs[TAB_INNINGS_1 + 1]->SetRect(470, 81, LIMITED_TAB_WIDTH, 33);
        tabs[TAB_NOTES]->SetRect(620, 81, LIMITED_TAB_WIDTH, 33);
        tabs[TAB_INNINGS_1 + 2]->mb_visible = 0;
        tabs[TAB_INNINGS_1 + 3]->mb_visible = 0;
        // Both tabs name their sides alike: whole where both names fit a
        // tab, else both by their short names.
        const std::string home = m->GetSideName(m->mi_homeId);
        const std::string away = m->GetSideName(m->mi_awayId);
        const bool shortNames =
            !screenkit::SidesFitWhole(CaptionFont(), {home.c_str(), away.c_str()}, LIMITED_TAB_WIDTH - TAB_MARGIN);
        for (int k = 0; k < 2; ++k)
            tabs[TAB_INNINGS_1 + k]->SetCaption(
                FitWidgetText(CaptionFont(),
                              screenkit::SideNameIn(*m, m->m_innings[k].mi_battingSide, shortNames).c_str(),
                              LIMITED_TAB_WIDTH - TAB_MARGIN)
                    .c_str());
        return;
    }
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        CButton* tab = tabs[TAB_INNINGS_1 + k];
        if (!m) {
            tab->Disable();
            continue;
        }
        const CInnings& in = m->m_innings[k];
        if (in.mi_balls <= 0)
            tab->Disable();
        char caption[CAPTION_SIZE];
        std::snprintf(caption, sizeof caption, k < 2 ? "%s 1st" : "%s 2nd", m->GetSideShortName(in.mi_battingSide));
        tab->SetCaption(caption);
    }
}

void CreateWidgets()
{
    g_scorecardPanel.RemoveAll();
    for (CHotSpot*& spot : g_scorecardSpots) {
        spot = Make<CHotSpot>(10, 10, 20, 20);
        HideDisable(spot);
    }
    g_scorecardTitle = Make<CTitleBar>(205, 125, 816, 25, "Summary");
    g_scorecardHtmlButton = Make<CButton>(870, 10, 143, 20, "Output to HTML");
    static const char* const TAB_CAPTIONS[SCORECARD_TABS] = {"Summary",   "Innings 1", "Innings 2",
                                                             "Innings 3", "Innings 4", "Match Notes"};
    for (int i = 0; i < SCORECARD_TABS; ++i) {
        g_scorecardTabs[i] = Make<CButton>(220 + 100 * i, 81, 100, 33, TAB_CAPTIONS[i]);
        g_scorecardTabs[i]->mi_style = BUTTON_NAV;
    }
    g_scorecardCardList = Make<CDropDown>(800, 123, 150, 25, "Batting Card");
    g_scorecardCardList->AddRow("Batting Card", SCCARDROW_BATTING);
    g_scorecardCardList->AddRow("Bowling Card", SCCARDROW_BOWLING);
    g_scorecardCardList->AddRow("Partnerships", SCCARDROW_PARTNERSHIPS);
    g_scorecardNotesBar = Make<CScrollBar>(1000, 152, 17, 550);
    g_scorecardNotesBar->mb_horizontal = 0;
    g_scorecardNotesBar->mi_minimum = 0;

    for (CHotSpot* spot : g_scorecardSpots)
        g_scorecardPanel.AddWidget(spot);
    g_scorecardPanel.AddWidget(g_scorecardTitle);
    g_scorecardPanel.AddWidget(g_scorecardHtmlButton);
    for (CButton* tab : g_scorecardTabs)
        g_scorecardPanel.AddWidget(tab);
    g_scorecardPanel.AddWidget(g_scorecardCardList);
    g_scorecardPanel.AddWidget(g_scorecardNotesBar);
}

void DeleteWidgets()
{
    g_scorecardPanel.RemoveAll();
    for (CWidget* w : g_owned)
        delete w;
    g_owned.clear();
    std::fill(std::begin(g_scorecardSpots), std::end(g_scorecardSpots), nullptr);
    std::fill(std::begin(g_scorecardTabs), std::end(g_scorecardTabs), nullptr);
    g_scorecardTitle = nullptr;
    g_scorecardHtmlButton = nullptr;
    g_scorecardCardList = nullptr;
    g_scorecardNotesBar = nullptr;
}

// ------------------------------------------------------------- links

void OpenPlayerPage(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p || !g_pGame)
        return;
    g_targetPlayerId = p->mi_id;
    g_pGame->SwitchScreen(PLAYER_SCREEN);
}

// A club opens on its team page, a nation on its team selection.
void OpenSidePage(int sideId)
{
    if (!g_pGame || sideId <= 0) // an innings not yet given its sides
        return;
    if (sideId > FIRST_TEAM_ID) {
        g_teamPageId = sideId;
        g_teamPageCode = TEAM_PAGE_SELECTION;
        g_pGame->SwitchScreen(TEAM_SCREEN);
        TeamScreen_ShowPage();
    } else {
        g_countryPageId = sideId;
        g_countryPageCode = COUNTRY_PAGE_SELECTION;
        g_pGame->SwitchScreen(COUNTRY_SCREEN);
        CountryScreen_ShowPage();
    }
}

// The player of the bowling line that bowling-order entry k names; -1 when
// the entry names no line.
int BowlingEntryPlayer(const CInnings& in, int k)
{
    if (!IsSideIndex(k))
        return -1;
    const int line = in.mi_bowlingOrder[k];
    if (!IsSideIndex(line))
        return -1;
    return in.m_bowling[line].mi_player;
}

// Whether bowling-order entry k names a line that has bowled.
bool BowlingEntryShown(const CInnings& in, int k)
{
    if (!IsSideIndex(k))
        return false;
    const int line = in.mi_bowlingOrder[k];
    return IsSideIndex(line) && in.m_bowling[line].mi_balls > 0;
}

// ------------------------------------------------------------ the pages

// A player of the shown match in a place of the title font, as the match
// names him.
void DrawPlayerNameOf(const CMatch& m, int x, int y, int width, int player)
{
    const screenkit::CNameForms name = screenkit::MatchPlayerNames(&m, player);
    DrawNames(x, y, ALIGN_LEFT, WHITE, {TitleFont(), SmallFont()}, width, name.Whole(), {name});
}

void DrawSidesLine(CMatch& m)
{
    const std::string home = m.GetSideName(m.mi_homeId);
    const char* away = m.GetSideName(m.mi_awayId);
    const int id = m.mi_competitionId;
    const char* between = nullptr;
    if (InSeries() || id < 500 || (id >= 502 && id <= 549))
        between = " v ";
    else if (IsSeriesCompetition(id))
        between = " vs ";
    if (between) {
        const CPlacedTitle title = PlaceVersusHeadline(home.c_str(), between, away, 512, TITLE_LEFT, TITLE_RIGHT);
        DrawWidgetText(title.mi_x, 15 + title.mi_dy, ALIGN_CENTRE, WHITE, title.m_font, title.ms_text.c_str());
    }
}

void DrawBattingRow(const CMatch& m, const CInnings& in, int inningsIndex, int i)
{
    const int y = 180 + 20 * i;
    DimWidgetRect(207, y - 2, 376, y + 17);
    DimWidgetRect(378, y - 2, 796, y + 17);
    DimWidgetRect(798, y - 2, 1019, y + 17);

    const CBattingLine& line = in.LineAtPosition(i);
    const uint32_t c = line.mi_howOut == DISMISSAL_NOT_OUT     ? NOT_OUT_YELLOW
                       : line.mi_howOut == DISMISSAL_DID_NOT_BAT ? WHITE
                                                                 : DISMISSED_GREY;
    const CMatchSide& side = m.SideById(in.mi_battingSide);
    const int keeper = side.GetKeeperPosition(inningsIndex);
    const int captain = side.GetCaptainPosition(inningsIndex);
    DrawTile(i == keeper ? GetPlayerRoleIcon(line.mi_player) : GetPlayerRoleIconNoKeeper(line.mi_player), 210,
             y + 2);
    const char* marks = i == captain ? (i == keeper ? "*+" : "*") : (i == keeper ? "+" : "");
    const screenkit::CNameForms batsman = screenkit::InitialledPlayerNames(line.mi_player);
    DrawNames(230, y, ALIGN_LEFT, c, {HintFont(), SmallFont()}, CARD_BATSMAN_WIDTH, marks + batsman.Whole(),
              {batsman});

    const int bowler = in.m_bowling[ClampIndex(line.mi_bowlerSlot, SIDE_PLAYERS)].mi_player;
    const screenkit::CNameForms bowlerNames = screenkit::MatchPlayerNames(Shown(), bowler);
    const screenkit::CNameForms fielderNames = screenkit::MatchPlayerNames(Shown(), line.mi_fielder);
    auto bowlerText = [&](const char* how) {
        DrawNames(600, y, ALIGN_LEFT, c, {TitleFont(), SmallFont()}, CARD_BOWLER_WIDTH, how + bowlerNames.Whole(),
                  {bowlerNames});
    };
    auto fielderText = [&](const char* how) {
        DrawNames(435, y, ALIGN_LEFT, c, {TitleFont(), SmallFont()}, CARD_FIELDER_WIDTH, how + fielderNames.Whole(),
                  {fielderNames});
    };
    switch (line.mi_howOut) {
    case DISMISSAL_NOT_OUT:
        DrawMatchText(530, y, ALIGN_LEFT, c, TitleFont(), "Not Out");
        break;
    case DISMISSAL_BOWLED:
        bowlerText("b ");
        break;
    case DISMISSAL_CAUGHT:
        if (line.mi_fielder == bowler) {
            bowlerText("c & b ");
        } else {
            fielderText("c ");
            bowlerText("b ");
        }
        break;
    case DISMISSAL_LBW:
        DrawMatchText(435, y, ALIGN_LEFT, c, TitleFont(), "lbw");
        bowlerText("b ");
        break;
    case DISMISSAL_STUMPED:
        fielderText("st ");
        bowlerText("b ");
        break;
    case DISMISSAL_RUN_OUT:
        DrawMatchText(435, y, ALIGN_LEFT, c, TitleFont(), "run out");
        break;
    default:
        break;
    }
    if (line.mi_howOut != DISMISSAL_DID_NOT_BAT) {
        DrawMatchText(830, y, ALIGN_RIGHT, c, TitleFont(), "%d", line.GetRuns());
        DrawMatchText(880, y, ALIGN_RIGHT, c, TitleFont(), "%d", line.GetBalls());
        DrawMatchText(930, y, ALIGN_RIGHT, c, TitleFont(), "%d", line.mi_seconds / 60);
        DrawMatchText(970, y, ALIGN_RIGHT, c, TitleFont(), "%d", line.mi_fours);
        DrawMatchText(1005, y, ALIGN_RIGHT, c, TitleFont(), "%d", line.mi_sixes);
    }
}

void DrawBattingCard(const CMatch& m, const CInnings& in, int inningsIndex)
{
    DrawMatchText(830, 160, ALIGN_RIGHT, YELLOW, HeavyFont(), "R");
    DrawMatchText(880, 160, ALIGN_RIGHT, YELLOW, HeavyFont(), "B");
    DrawMatchText(930, 160, ALIGN_RIGHT, YELLOW, HeavyFont(), "M");
    DrawMatchText(970, 160, ALIGN_RIGHT, YELLOW, HeavyFont(), "4");
    DrawMatchText(1005, 160, ALIGN_RIGHT, YELLOW, HeavyFont(), "6");
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        DrawBattingRow(m, in, inningsIndex, i);

    const int byes = in.mi_extras[EXTRAS_BYES];
    const int legByes = in.mi_extras[EXTRAS_LEG_BYES];
    const int wides = in.mi_extras[EXTRAS_WIDES];
    const int noBalls = in.mi_extras[EXTRAS_NO_BALLS];
    DrawMatchText(230, 400, ALIGN_LEFT, YELLOW, HeavyFont(), "Extras");
    DimWidgetRect(378, 398, 796, 417);
    DimWidgetRect(798, 398, 1019, 417);
    DrawMatchText(390, 400, ALIGN_LEFT, WHITE, TitleFont(), "(b %d, lb %d, w %d, nb %d)", byes, legByes, wides,
                  noBalls);
    DrawMatchText(830, 400, ALIGN_RIGHT, WHITE, TitleFont(), "%d", byes + legByes + wides + noBalls);

    const int w = in.CountWickets();
    const int overs = in.mi_balls / 6;
    const int balls = in.mi_balls % 6;
    DrawMatchText(230, 420, ALIGN_LEFT, YELLOW, HeavyFont(), "Total");
    DimWidgetRect(378, 418, 796, 437);
    DimWidgetRect(798, 418, 1019, 437);
    if (w >= 10)
        DrawMatchText(390, 420, ALIGN_LEFT, WHITE, TitleFont(), "(all out, %d.%d overs)", overs, balls);
    else if (in.mi_state == INNINGS_DECLARED)
        DrawMatchText(390, 420, ALIGN_LEFT, WHITE, TitleFont(),
                      w == 1 ? "(for %d wicket declared, %d.%d overs)" : "(for %d wickets declared, %d.%d overs)", w,
                      overs, balls);
    else
        DrawMatchText(390, 420, ALIGN_LEFT, WHITE, TitleFont(),
                      w == 1 ? "(for %d wicket, %d.%d overs)" : "(for %d wickets, %d.%d overs)", w, overs, balls);
    const int total = in.GetTotal();
    DrawMatchText(830, 420, ALIGN_RIGHT, WHITE, TitleFont(), "%d", total);
    if (in.mi_balls > 0)
        DrawMatchText(860, 420, ALIGN_LEFT, WHITE, TitleFont(), "(at %1.2f rpo)",
                      static_cast<double>(total) / in.mi_balls * 6.0);

    // The falls of the first five wickets in the left column, the others in
    // the right one, level with them.
    DrawMatchText(230, 460, ALIGN_LEFT, YELLOW, HeavyFont(), "Fall of Wickets");
    for (int k = 0; k < std::min(w, SIDE_PLAYERS); ++k) {
        const CPartnership& part = in.m_partnerships[k];
        const CPlayer& out = PlayerOrBlank(part.mi_dismissed);
        char text[128];
        std::snprintf(text, sizeof text, "%d - %d (%s %s, %d.%d ov)", part.mi_wicketNumber, part.mi_totalAtFall,
                      out.ms_initials, out.ms_surname, part.mi_oversAtFall, part.mi_ballsAtFall);
        if (k < 5) {
            DimWidgetRect(207, 478 + 20 * k, 626, 497 + 20 * k);
            DrawWidgetText(230, 480 + 20 * k, ALIGN_LEFT, WHITE, TitleFont(), text);
        } else {
            DimWidgetRect(628, 378 + 20 * k, 1019, 397 + 20 * k);
            DrawWidgetText(651, 380 + 20 * k, ALIGN_LEFT, WHITE, TitleFont(), text);
        }
    }
}

void DrawBowlingCard(const CMatch& m, const CInnings& in)
{
    DrawMatchText(230, 160, ALIGN_LEFT, YELLOW, HeavyFont(), "%s", m.GetSideName(in.mi_fieldingSide));
    DrawMatchText(230, 180, ALIGN_LEFT, YELLOW, HeavyFont(), "Bowling");
    DrawMatchText(530, 180, ALIGN_RIGHT, YELLOW, HeavyFont(), "O");
    DrawMatchText(580, 180, ALIGN_RIGHT, YELLOW, HeavyFont(), "M");
    DrawMatchText(630, 180, ALIGN_RIGHT, YELLOW, HeavyFont(), "R");
    DrawMatchText(680, 180, ALIGN_RIGHT, YELLOW, HeavyFont(), "W");
    // Entry k of the bowling order stands on row k, so that a bowler's row
    // and its link (spot 11 + k) always agree.
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        if (!BowlingEntryShown(in, k))
            continue;
        const CBowlingLine& line = in.m_bowling[in.mi_bowlingOrder[k]];
        const int y = 200 + 20 * k;
        DimWidgetRect(207, y - 2, 496, y + 17);
        DimWidgetRect(498, y - 2, 1019, y + 17);
        DrawTile(GetPlayerRoleIconNoKeeper(line.mi_player), 210, y + 2);
        const CPlayer& p = PlayerOrBlank(line.mi_player);
        DrawMatchText(230, y, ALIGN_LEFT, WHITE, TitleFont(), "%s %s", p.ms_initials, p.ms_surname);
        DrawWidgetText(530, y, ALIGN_RIGHT, WHITE, TitleFont(), OversText(line.mi_balls).c_str());
        DrawMatchText(580, y, ALIGN_RIGHT, WHITE, TitleFont(), "%d", line.mi_maidens);
        DrawMatchText(630, y, ALIGN_RIGHT, WHITE, TitleFont(), "%d", line.mi_runs);
        DrawMatchText(680, y, ALIGN_RIGHT, WHITE, TitleFont(), "%d", line.mi_wickets);
        if (line.mi_wides > 0 && line.mi_noBalls > 0)
            DrawMatchText(720, y, ALIGN_LEFT, WHITE, TitleFont(), "(%dnb, %dw)", line.mi_noBalls, line.mi_wides);
        else if (line.mi_wides > 0)
            DrawMatchText(720, y, ALIGN_LEFT, WHITE, TitleFont(), "(%dw)", line.mi_wides);
        else if (line.mi_noBalls > 0)
            DrawMatchText(720, y, ALIGN_LEFT, WHITE, TitleFont(), "(%dnb)", line.mi_noBalls);
    }
}

void DrawPartnerships(const CMatch& m, const CInnings& in)
{
    DrawMatchText(230, 160, ALIGN_LEFT, YELLOW, HeavyFont(), "%s", m.GetSideName(in.mi_battingSide));
    static const struct {
        int x;
        const char* text;
    } HEADS[6] = {{230, "Fell"}, {300, "Runs"}, {360, "O"}, {420, "Mins"}, {480, "Batsman"}, {700, "Batsman"}};
    for (const auto& head : HEADS)
        DrawWidgetText(head.x, 180, ALIGN_LEFT, YELLOW, HeavyFont(), head.text);
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        const CPartnership& part = in.m_partnerships[k];
        const int balls = part.GetBalls();
        if (balls <= 0)
            continue;
        const int y = 200 + 20 * k;
        DimWidgetRect(207, y - 2, 1019, y + 17);
        if (part.mi_state == PARTNERSHIP_ENDED)
            DrawMatchText(230, y, ALIGN_LEFT, WHITE, TitleFont(), "%d", part.mi_totalAtFall);
        else
            DrawMatchText(230, y, ALIGN_LEFT, WHITE, TitleFont(), "-");
        DrawMatchText(300, y, ALIGN_LEFT, WHITE, TitleFont(), "%d", part.GetRuns());
        DrawMatchText(360, y, ALIGN_LEFT, WHITE, TitleFont(), "%d.%d", balls / 6, balls % 6);
        DrawMatchText(420, y, ALIGN_LEFT, WHITE, TitleFont(), "%d", part.mi_seconds / 60);
        const int batsmen[2] = {part.mi_batsman1, part.mi_batsman2};
        const int iconX[2] = {480, 700};
        for (int b = 0; b < 2; ++b) {
            const CPlayer& p = PlayerOrBlank(batsmen[b]);
            DrawTile(GetPlayerRoleIcon(batsmen[b]), iconX[b], y);
            DrawMatchText(iconX[b] + 20, y, ALIGN_LEFT, WHITE, TitleFont(), "%s %s (%d)", p.ms_initials,
                          p.ms_surname, part.GetBatsmanRuns(b));
        }
    }
}

// The bars of the runs chart: runs in ones, twos, ... sixes, two pixels a
// run from the base line; a bar (and its figure) taller than the chart
// stops at its top.
void DrawRunsChart(const CBattingLine& line)
{
    DimWidgetRect(210, 400, 620, 620);
    FillWidgetRect(270, CHART_BASE, 600, CHART_BASE + 2, WHITE);
    FillWidgetRect(268, CHART_TOP, 270, CHART_BASE + 2, WHITE);
    static const char* const KINDS[6] = {"1's", "2's", "3's", "4's", "5's", "6's"};
    for (int k = 0; k < 6; ++k)
        DrawWidgetText(295 + 50 * k, CHART_BASE, ALIGN_CENTRE, LABEL_GREY, SmallFont(), KINDS[k]);
    DrawWidgetText(220, CHART_TOP, ALIGN_LEFT, LABEL_GREY, SmallFont(), "Runs");
    // A mark every 50 pixels is 25 runs.
    static const char* const MARKS[4] = {"75", "50", "25", "0"};
    for (int k = 0; k < 4; ++k)
        DrawWidgetText(250, 450 + 50 * k, ALIGN_CENTRE, LABEL_GREY, SmallFont(), MARKS[k]);

    const int counts[6] = {line.mi_ones, line.mi_twos, line.mi_threes, line.mi_fours, line.mi_fives, line.mi_sixes};
    for (int k = 1; k <= 6; ++k) {
        const int count = counts[k - 1];
        const int runs = SaturateToInt32(int64_t{k} * count);
        const int height =
            static_cast<int>(std::min<int64_t>(int64_t{CHART_PIXELS_PER_RUN} * std::max(runs, 0), CHART_BASE - CHART_TOP));
        const int valueY = std::max(CHART_BASE - 20 - height, CHART_TOP);
        DrawMatchText(245 + 50 * k, valueY, ALIGN_CENTRE, WHITE, TitleFont(), "%d", runs);
        if (count > 0)
            FillWidgetRect(220 + 50 * k, CHART_BASE - height, 268 + 50 * k, CHART_BASE, BAR_BLUE);
    }
}

// The summary's title of a match of more than one day: from its start to
// the last day played so far, the match clock's day (never past the last
// day of its length), so a match under way is not dated to days still to
// come, nor one won early to days never played. One day so far: that day.
std::string MatchPlayedTitle(const CMatch& m)
{
    const std::string start = FormatDate(m.m_startDate);
    const CDate& end = CalendarDayKey(m.m_clock) < CalendarDayKey(m.m_lastDay) ? m.m_clock : m.m_lastDay;
    if (CalendarDayKey(end) <= CalendarDayKey(m.m_startDate))
        return "Match Played: " + start;
    return "Match Played: " + start + " - " + FormatDate(end);
}

} // namespace

// ------------------------------------------------------------ opening

void ScorecardScreen_ForgetMatch()
{
    g_scorecardMatch = nullptr;
    g_scorecardPage = SCPAGE_SUMMARY;
    g_scorecardCard = SCCARD_BATTING;
    g_scorecardInnings = 0;
    g_scorecardSlot = 0;
}

void ScorecardScreen_Open(int source, int index)
{
    const auto& list = source == 1 ? g_FinishedMatches : g_LiveMatches;
    const bool inside = index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)];
    if (inside)
        g_scorecardMatch = list[static_cast<size_t>(index)].get();
    if (g_pGame)
        g_pGame->SwitchScreen(inside ? SCORECARD_SCREEN : MAIN_SCREEN);
}

void ScorecardScreen_OpenMatch(int matchId)
{
    for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
        for (const auto& m : *list)
            if (m && m->mi_matchId == matchId) {
                g_scorecardMatch = m.get();
                if (g_pGame)
                    g_pGame->SwitchScreen(SCORECARD_SCREEN);
                return;
            }
}

// ------------------------------------------------------------ callbacks

void ScorecardScreen_Enter()
{
    if (g_pGame) {
        g_pGame->mb_keepInHistory = 0;
        g_pGame->mb_showDate = 1;
    }
    g_scorecardCard = SCCARD_BATTING;
    LoadPitchPicture();
    CreateWidgets();

    CMatch* m = Shown();
    const int entries = m ? LogEntries(*m) : 0;
    if (entries - SCORECARD_NOTES_LINES > 0)
        g_scorecardNotesBar->SetMax(entries - SCORECARD_NOTES_LINES);
    g_scorecardNotesBar->mi_value = 0;
    g_scorecardNotesBar->mb_visible = 0;

    LayOutTabs(m);
    g_scorecardPage = SCPAGE_SUMMARY;
    ScorecardScreen_SetupPage();
    if (m)
        for (CInnings& in : m->m_innings)
            in.FindTopScorers();
    if (InSeries())
        HideShellControlsExceptContinue();
}

void ScorecardScreen_SetupPage()
{
    for (CHotSpot* spot : g_scorecardSpots)
        HideDisable(spot);
    HideDisable(g_scorecardCardList);
    if (g_scorecardNotesBar) {
        g_scorecardNotesBar->mb_visible = 0;
        g_scorecardNotesBar->mi_value = 0;
    }
    CMatch* m = Shown();
    const bool series = InSeries();
    const int page = g_scorecardPage;

    if (page == SCPAGE_NOTES) {
        SetTitle("Statistical Notes");
        if (m && LogEntries(*m) > SCORECARD_NOTES_LINES && g_scorecardNotesBar) {
            g_scorecardNotesBar->mb_visible = 1;
            g_scorecardNotesBar->mb_disabled = 0;
            g_scorecardNotesBar->mi_value = 0;
        }
        return;
    }
    if (page == SCPAGE_SUMMARY) {
        char title[CAPTION_SIZE] = "Match Played";
        if (series) {
            std::snprintf(title, sizeof title, "International Series");
        } else if (m && IsLimitedOversType(m->mi_matchType)) {
            std::snprintf(title, sizeof title, "Match Played: %s", FormatDate(m->m_startDate));
        } else if (m) {
            std::snprintf(title, sizeof title, "%s", MatchPlayedTitle(*m).c_str());
        }
        SetTitle(title);
        return;
    }
    if (page == SCPAGE_BATSMAN) {
        ShowAt(g_scorecardSpots[0], 210, 140, 400, 39, !series);
        ShowAt(g_scorecardSpots[1], 210, 180, 400, 19, !series);
        return;
    }
    if (!IsInningsPage(page))
        return;

    if (g_scorecardCardList) {
        g_scorecardCardList->mb_visible = 1;
        g_scorecardCardList->mb_disabled = 0;
    }
    if (!m)
        return;
    const CInnings& in = m->m_innings[InningsOfPage(page)];
    char title[CAPTION_SIZE];
    switch (g_scorecardCard) {
    case SCCARD_BOWLING:
        // Entry k of the bowling order is drawn on row k: its spot lies over
        // that row, rows of entries that have not bowled stay without one.
        for (int k = 0; k < SIDE_PLAYERS; ++k)
            if (BowlingEntryShown(in, k))
                ShowAt(g_scorecardSpots[SCORECARD_BOWLING_SPOT + k], 207, 198 + 20 * k, 812, 19, !series);
        std::snprintf(title, sizeof title, "%s Bowling Figures", m->GetSideName(in.mi_fieldingSide));
        break;
    case SCCARD_PARTNERSHIPS:
        std::snprintf(title, sizeof title, "%s Partnerships", m->GetSideName(in.mi_battingSide));
        break;
    default:
        for (int k = 0; k < SIDE_PLAYERS; ++k)
            ShowAt(g_scorecardSpots[k], 207, 178 + 20 * k, 812, 19, true);
        std::snprintf(title, sizeof title, "%s", m->GetSideName(in.mi_battingSide));
        break;
    }
    SetTitle(title);
}

void ScorecardScreen_Draw()
{
    if (g_pGame) {
        DrawPicture(&g_pGame->m_background, 0, 0);
        DrawPicture(&g_pGame->m_header, 0, 0);
        DrawPicture(&g_pGame->m_sidebar, 0, 81);
        DrawPicture(&g_pGame->m_navBar, 207, 81);
        DrawPicture(&g_pGame->m_footer, 0, 723);
    }
    CMatch* m = Shown();
    if (InSeries()) {
        DrawMatchText(512, 50, ALIGN_CENTRE, WHITE, SmallFont(), "%s", g_seriesTitle);
    } else {
        if (g_pGame && g_pGame->mb_showDate && g_pCalendar) {
            DrawMatchText(10, 10, ALIGN_LEFT, WHITE, TitleFont(), "%s", FormatDate(g_pCalendar->m_date));
            DrawMatchText(10, 30, ALIGN_LEFT, WHITE, TitleFont(), "%s", FormatClockTime(g_pCalendar->m_date));
        }
        if (m)
            DrawMatchText(512, 55, ALIGN_CENTRE, WHITE, SmallFont(), "%s", m->GetTitle());
    }
    if (m) {
        DrawSidesLine(*m);
        if (const CGround* ground = FindGround(m->mi_groundId))
            DrawMatchText(1000, 55, ALIGN_RIGHT, WHITE, SmallFont(), "%s, %s", ground->ms_name, ground->ms_address1);
        switch (g_scorecardPage) {
        case SCPAGE_SUMMARY: ScorecardScreen_DrawSummary(); break;
        case SCPAGE_INNINGS_1:
        case SCPAGE_INNINGS_2:
        case SCPAGE_INNINGS_3:
        case SCPAGE_INNINGS_4: ScorecardScreen_DrawInningsCard(g_scorecardPage - SCPAGE_INNINGS_1 + 1); break;
        case SCPAGE_BATSMAN: ScorecardScreen_DrawBatsmanDetail(); break;
        case SCPAGE_NOTES: ScorecardScreen_DrawNotes(); break;
        default: break;
        }
    }
    g_scorecardPanel.Draw();
}

void ScorecardScreen_DrawNotes()
{
    const CMatch* m = Shown();
    if (!m)
        return;
    DimWidgetRect(207, 150, 1019, 715);
    const int entries = LogEntries(*m);
    const int first = g_scorecardNotesBar ? std::max(g_scorecardNotesBar->mi_value, 0) : 0;
    const int n = std::min(entries, SCORECARD_NOTES_LINES);
    for (int i = 0; i < n && first + i < entries; ++i) {
        const CMatchEvent& e = m->mv_log[static_cast<size_t>(first + i)];
        const int y = 150 + 20 * i;
        DimWidgetRect(210, y, 998, y + 19);
        const bool heading = e.mi_code == MATCHEVENT_DAY || e.mi_code == MATCHEVENT_INNINGS;
        DrawWidgetText(heading ? 215 : 235, y, ALIGN_LEFT, heading ? YELLOW : WHITE, SystemFont(), e.GetText());
    }
}

void ScorecardScreen_DrawSummary()
{
    CMatch* m = Shown();
    if (!m)
        return;
    DimWidgetRect(207, 640, 1019, 695);
    const bool bonusShown = m->mi_competitionId < 500;
    std::string mom;
    if (m->mi_status == MATCHSTATUS_FINISHED && m->mb_manOfMatchSet) {
        const CPlayer& p = PlayerOrBlank(m->mi_manOfMatch);
        const std::string line =
            "MOM: " + screenkit::FieldText(p.ms_initials) + " " + screenkit::FieldText(p.ms_surname);
        mom = FitWidgetText(SmallFont(), line.c_str(), MOM_WIDTH);
    }
    // The sides' bonus points lines, "name: points", and the least room
    // each needs: its club's short name.
    const int sides[2] = {m->mi_homeId, m->mi_awayId};
    const std::string names[2] = {m->GetSideName(sides[0]), m->GetSideName(sides[1])};
    std::string tails[2];
    int bonusNeed = 0;
    for (int k = 0; k < 2; ++k) {
        tails[k] = ": " + std::to_string(m->mi_battingBonus[k] + m->mi_bowlingBonus[k]);
        const std::string shortest = m->GetSideShortName(sides[k]) + tails[k];
        bonusNeed = std::max(bonusNeed, MeasureWidgetText(SmallFont(), shortest.c_str()));
    }
    // The result's room: from the man of the match's end (or the strip's
    // left) to the bonus points lines at their shortest (or the strip's
    // right).
    const int roomLeft = mom.empty() ? STRIP_LEFT : STRIP_LEFT + MeasureWidgetText(SmallFont(), mom.c_str()) + MOM_GAP;
    const int roomRight = bonusShown ? BONUS_RIGHT - bonusNeed - BONUS_GAP : BONUS_RIGHT;
    const std::string result =
        screenkit::FitNamingLine(TitleFont(), m->GetSituationText(),
                                 {screenkit::MatchSideNames(*m, sides[0]), screenkit::MatchSideNames(*m, sides[1])},
                                 roomRight - roomLeft);
    const int resultWidth = MeasureWidgetText(TitleFont(), result.c_str());
    const int resultX = std::clamp(RESULT_X, roomLeft + (resultWidth + 1) / 2, roomRight - (resultWidth + 1) / 2);
    // The sides take their short names on the whole page where a band or a
    // points line has no room for a whole name.
    const int totalRoom = SUMMARY_OVERS_X - BONUS_GAP - MeasureWidgetText(HeadlineFont(), WIDEST_TOTAL) -
                          SUMMARY_TOTAL_GAP - SUMMARY_SIDE_X;
    const int bonusWidth = BONUS_RIGHT - (resultX + (resultWidth + 1) / 2) - BONUS_GAP;
    bool shortSides = !screenkit::SidesFitWhole(HeadlineFont(), {names[0].c_str(), names[1].c_str()}, totalRoom);
    for (int k = 0; bonusShown && k < 2; ++k)
        shortSides = shortSides || !screenkit::SidesFitWhole(SmallFont(), {(names[k] + tails[k]).c_str()}, bonusWidth);
    if (bonusShown) {
        DrawMatchText(BONUS_RIGHT - BONUS_WIDTH / 2, 642, ALIGN_CENTRE, YELLOW, SmallFont(), "Bonus Points");
        // The side's points stay in sight: its name has the room the result
        // line leaves.
        for (int k = 0; k < 2; ++k) {
            const int room = bonusWidth - std::max(0, MeasureWidgetText(SmallFont(), tails[k].c_str()));
            const std::string line =
                FitWidgetText(SmallFont(), screenkit::SideNameIn(*m, sides[k], shortSides).c_str(), room) + tails[k];
            DrawWidgetText(BONUS_RIGHT, 657 + 15 * k, ALIGN_RIGHT, WHITE, SmallFont(), line.c_str());
        }
    }
    if (!mom.empty())
        DrawWidgetText(STRIP_LEFT, 672, ALIGN_LEFT, WHITE, SmallFont(), mom.c_str());
    DrawWidgetText(resultX, 658, ALIGN_CENTRE, YELLOW, TitleFont(), result.c_str());

    // A band for each innings above the strip: two tall bands of a limited-
    // overs match with its three best batsmen and bowlers, four shorter
    // bands of a longer match with two of each (an innings not begun leaves
    // its band empty).
    const bool multiDay = IsMultiDayType(m->mi_matchType);
    int totalX = SUMMARY_TOTAL_X;
    for (int k = 0; k < 2; ++k)
        totalX = std::max(totalX, SUMMARY_SIDE_X + SUMMARY_TOTAL_GAP +
                                      MeasureWidgetText(HeadlineFont(), screenkit::SideNameIn(*m, sides[k], shortSides).c_str()));
    const int bands = multiDay ? 4 : 2;
    const int bandHeight = multiDay ? MULTI_DAY_BAND_HEIGHT : LIMITED_BAND_HEIGHT;
    const int rows = multiDay ? 2 : 3;
    const int rowStep = multiDay ? 25 : 30;
    for (int k = 0; k < bands; ++k) {
        const int a = SUMMARY_TOP + (bandHeight + (multiDay ? 6 : 8)) * k;
        CInnings& in = m->m_innings[k];
        DimWidgetRect(207, a, 1019, a + bandHeight);
        DimWidgetRect(207, a, 1019, a + 50);
        FillWidgetRect(207, a + 53, 1019, a + 55, WHITE);
        if (in.mb_started) {
            const int side = in.mi_battingSide;
            if (side >= FIRST_TEAM_ID)
                DrawTeamBadge(side, 0, 207, a + 1, 50, 50);
            DrawWidgetTextFitted(SUMMARY_SIDE_X, a + 8, ALIGN_LEFT, WHITE, HeadlineFont(),
                                 totalX - SUMMARY_TOTAL_GAP - SUMMARY_SIDE_X,
                                 screenkit::SideNameIn(*m, side, shortSides).c_str());
            const int wickets = in.CountWickets();
            if (wickets >= 10)
                DrawMatchText(totalX, a + 8, ALIGN_LEFT, WHITE, HeadlineFont(), "%d", in.GetTotal());
            else
                DrawMatchText(totalX, a + 8, ALIGN_LEFT, WHITE, HeadlineFont(), "%d/%d", in.GetTotal(), wickets);
            if (in.mi_balls % 6 == 0)
                DrawMatchText(900, a + 12, ALIGN_LEFT, WHITE, HintFont(), "%s",
                              CountText(in.mi_balls / 6, "over", "overs").c_str());
            else
                DrawMatchText(900, a + 12, ALIGN_LEFT, WHITE, HintFont(), "%d.%d overs", in.mi_balls / 6,
                              in.mi_balls % 6);
        }
        in.FindTopScorers();
        for (int j = 0; j < rows; ++j) {
            const int f = a + 65 - (multiDay ? 7 : 0) + rowStep * j;
            const int bat = in.mi_topScorers[j];
            if (IsSideIndex(bat)) {
                const CBattingLine& line = in.m_batting[bat];
                DrawTile(GetPlayerRoleIcon(line.mi_player), 210, f + 2);
                DrawPlayerNameOf(*m, 230, f, SUMMARY_BATSMAN_WIDTH, line.mi_player);
                DrawMatchText(430, f, ALIGN_LEFT, WHITE, TitleFont(),
                              line.mi_howOut == DISMISSAL_NOT_OUT ? "%d*" : "%d", line.GetRuns());
            }
            const int bowl = in.mi_bestBowlers[j];
            if (IsSideIndex(bowl)) {
                const CBowlingLine& line = in.m_bowling[bowl];
                DrawTile(GetPlayerRoleIcon(line.mi_player), 710, f + 2);
                DrawPlayerNameOf(*m, 730, f, SUMMARY_BOWLER_WIDTH, line.mi_player);
                DrawMatchText(940, f, ALIGN_RIGHT, WHITE, TitleFont(), "%d/%d", line.mi_wickets, line.mi_runs);
            }
        }
    }
}

void ScorecardScreen_DrawInningsCard(int number)
{
    const CMatch* m = Shown();
    if (!m || number < 1 || number > INNINGS_SLOTS)
        return;
    const int index = number - 1;
    const CInnings& in = m->m_innings[index];
    DimWidgetRect(207, 650, 1019, 695);
    DimWidgetRect(207, 150, 1019, 648);
    if (in.mi_balls <= 0) {
        DrawMatchText(230, 200, ALIGN_LEFT, WHITE, TitleFont(), "Innings hasn't started");
        return;
    }
    switch (g_scorecardCard) {
    case SCCARD_BOWLING: DrawBowlingCard(*m, in); break;
    case SCCARD_PARTNERSHIPS: DrawPartnerships(*m, in); break;
    default: DrawBattingCard(*m, in, index); break;
    }
}

void ScorecardScreen_DrawBatsmanDetail()
{
    const CMatch* m = Shown();
    if (!m)
        return;
    const CInnings& in = m->m_innings[ClampIndex(g_scorecardInnings, INNINGS_SLOTS)];
    // One line for every figure on the page: the batsman at that place of
    // the batting order, however the order was changed during the match.
    const CBattingLine& line = in.LineAtPosition(ClampIndex(g_scorecardSlot, SIDE_PLAYERS));
    DimWidgetRect(207, 650, 1019, 695);
    DimWidgetRect(207, 150, 1019, 648);
    DimWidgetRect(209, 152, 1017, 646);
    DrawPicture(g_scorecardPitchPicture, 660, 160);

    const int balls = line.GetBalls();
    const screenkit::CNameForms name = screenkit::FullPlayerNames(line.mi_player);
    DrawNames(230, 150, ALIGN_LEFT, WHITE, {HeadlineFont(), LargeFont()}, DETAIL_NAME_WIDTH, name.Whole(), {name});
    DrawMatchText(230, 180, ALIGN_LEFT, WHITE, TitleFont(), "%s", m->GetSideName(in.mi_battingSide));
    DrawMatchText(230, 220, ALIGN_LEFT, WHITE, TitleFont(), "Runs: %d", line.GetRuns());
    DrawMatchText(230, 240, ALIGN_LEFT, WHITE, TitleFont(), "Balls: %d", balls);
    DrawMatchText(230, 260, ALIGN_LEFT, WHITE, TitleFont(), "Minutes: %d", line.mi_seconds / 60);
    DrawMatchText(230, 280, ALIGN_LEFT, WHITE, TitleFont(), "Strike rate: %1.2f",
                  static_cast<double>(line.GetStrikeRate()));

    if (balls >= 1) {
        const int counts[7] = {line.mi_dots,  line.mi_ones,  line.mi_twos, line.mi_threes,
                               line.mi_fours, line.mi_fives, line.mi_sixes};
        for (int k = 0; k < 7; ++k)
            DrawMatchText(660, 440 + 20 * k, ALIGN_LEFT, WHITE, TitleFont(), "%d's: %d (%1.2f%%)", k, counts[k],
                          static_cast<double>(counts[k]) / balls * 100.0);
        DrawRunsChart(line);
    }

    static const int SECTOR_X[DIRECTION_SECTORS] = {747, 892, 932, 747, 892, 717};
    static const int SECTOR_Y[DIRECTION_SECTORS] = {200, 200, 280, 370, 370, 280};
    for (int s = 0; s < DIRECTION_SECTORS; ++s)
        DrawMatchText(SECTOR_X[s], SECTOR_Y[s], ALIGN_CENTRE, WHITE, TitleFont(), "%d", line.mi_sectorRuns[s]);
}

void ScorecardScreen_HandleInput()
{
    if (TakeClick(g_scorecardHtmlButton))
        ScorecardScreen_SaveHtml();

    CMatch* m = Shown();
    const bool series = InSeries();
    const int page = g_scorecardPage;
    if (IsInningsPage(page)) {
        for (int s = 0; s < SCORECARD_SPOTS; ++s) {
            if (!TakeClick(g_scorecardSpots[s]))
                continue;
            g_scorecardInnings = InningsOfPage(page);
            if (s < SCORECARD_BOWLING_SPOT) {
                g_scorecardSlot = s;
                g_scorecardPage = SCPAGE_BATSMAN;
                ScorecardScreen_SetupPage();
                break;
            }
            if (series || !m)
                continue;
            const int player = BowlingEntryPlayer(m->m_innings[g_scorecardInnings], s - SCORECARD_BOWLING_SPOT);
            if (player >= 0 && PlayerByIndex(player)) {
                OpenPlayerPage(player);
                return; // the screen was left: its widgets are gone
            }
        }
    }
    if (g_scorecardPage == SCPAGE_BATSMAN && !series && m) {
        const CInnings& in = m->m_innings[ClampIndex(g_scorecardInnings, INNINGS_SLOTS)];
        if (TakeClick(g_scorecardSpots[0])) {
            const int player = in.LineAtPosition(ClampIndex(g_scorecardSlot, SIDE_PLAYERS)).mi_player;
            if (PlayerByIndex(player)) {
                OpenPlayerPage(player);
                return;
            }
        }
        if (TakeClick(g_scorecardSpots[1])) {
            OpenSidePage(in.mi_battingSide);
            return;
        }
    }
    if (g_scorecardCardList && g_scorecardCardList->mi_ddState == DROPDOWN_CHOSEN) {
        switch (g_scorecardCardList->GetSelectedId()) {
        case SCCARDROW_BATTING:
            g_scorecardCard = SCCARD_BATTING;
            g_scorecardCardList->SetCaption("Batting Card");
            break;
        case SCCARDROW_PARTNERSHIPS:
            g_scorecardCard = SCCARD_PARTNERSHIPS;
            g_scorecardCardList->SetCaption("Partnerships");
            break;
        case SCCARDROW_BOWLING:
            g_scorecardCard = SCCARD_BOWLING;
            g_scorecardCardList->SetCaption("Bowling Card");
            break;
        default:
            break;
        }
        ScorecardScreen_SetupPage();
        g_scorecardCardList->Close();
    }
    static const int32_t TAB_PAGES[SCORECARD_TABS] = {SCPAGE_SUMMARY,   SCPAGE_INNINGS_1, SCPAGE_INNINGS_2,
                                                      SCPAGE_INNINGS_3, SCPAGE_INNINGS_4, SCPAGE_NOTES};
    for (int i = 0; i < SCORECARD_TABS; ++i) {
        if (!TakeClick(g_scorecardTabs[i]))
            continue;
        g_scorecardPage = TAB_PAGES[i];
        ScorecardScreen_SetupPage();
    }
}

void ScorecardScreen_Leave()
{
    FreePitchPicture();
    DeleteWidgets();
}

void ScorecardScreen_DeviceLost()
{
    FreePitchPicture();
}

void ScorecardScreen_DeviceReset()
{
    LoadPitchPicture();
}

// ------------------------------------------------------------ HTML

std::string ScorecardScreen_HtmlPath(const char* stamp)
{
    const CMatch* m = Shown();
    if (!m)
        return "";
    const std::string name = m->GetHtmlReportFileName(stamp);
    if (g_outputFolder[0] == '\0')
        return name;
    std::string path = g_outputFolder;
    if (path.back() != '/')
        path += '/';
    return path + name;
}

void ScorecardScreen_SaveHtml()
{
    CMatch* m = Shown();
    bool written = false;
    if (m) {
        const std::string stamp = FileTimeStamp(std::time(nullptr));
        // The engine writes the page; the box tells what became of it.
        written = m->WriteHtmlReport(0, ScorecardScreen_HtmlPath(stamp.c_str()).c_str()) == 1;
    }
    QueueMessageBox(written ? "Scorecard has been saved" : "Scorecard could not be saved", MESSAGE_OK);
}

void RegisterScorecardScreen()
{
    if (!g_pGame)
        return;
    CScreenDesc desc;
    desc.mi_id = SCORECARD_SCREEN;
    desc.mi_kind = SCREEN_FRAMED;
    desc.m_draw = ScorecardScreen_Draw;
    desc.m_handleInput = ScorecardScreen_HandleInput;
    desc.m_enter = ScorecardScreen_Enter;
    desc.m_leave = ScorecardScreen_Leave;
    desc.m_deviceLost = ScorecardScreen_DeviceLost;
    desc.m_deviceReset = ScorecardScreen_DeviceReset;
    desc.m_rootPanel = &g_scorecardPanel;
    g_pGame->SetScreen(desc);
}
