// The toss screen: both elevens with their photos, the pitch and the
// weather, the coin toss and the winner's choice to bat or bowl.
#include "screens/matchday/TossScreen.h"

#include "engine/Conditions.h"
#include "engine/Match.h"
#include "engine/MatchLog.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/shared/PlayerPhoto.h"
#include "shell/Game.h"
#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

int32_t g_tossState = TOSS_NOT_DONE;
int32_t g_tossChoice = TOSS_CHOICE_NONE;
CSprite* g_tossPlayerPhotos[TOSS_PHOTO_COUNT] = {};
CButton* g_tossContinueButton = nullptr;
CButton* g_tossMainMenuButton = nullptr;
CButton* g_tossCoinButton = nullptr;
CButton* g_tossBatButton = nullptr;
CButton* g_tossBowlButton = nullptr;
CPanel g_tossScreenPanel;

namespace {

// The team sheets: the home eleven's column and the away eleven's.
constexpr int SHEET_X[2] = {550, 750};
constexpr int SHEET_TOP = 212;
constexpr int SHEET_ROW = 42;
constexpr int PHOTO_SIZE = 40;
// A name is fitted short of the next column (or of the screen's edge).
constexpr int SHEET_RIGHT[2] = {745, 1019};
// A side's name longer than its column may start left of it, as far as the
// conditions' texts (to x 480) leave free: the home side's name from x 490.
// It ends a clear gap short of the away side's name.
constexpr int SIDE_NAME_LEFT[2] = {490, 750};
constexpr int SIDE_NAME_RIGHT[2] = {738, 1014};
// The title, centred at x 512 where it fits, stays clear of the date and
// time at the left and of the screen's right edge.
constexpr int TITLE_LEFT = 120;
constexpr int TITLE_RIGHT = 1014;
// The bottom of the box of the sentence before the toss: just above the
// coin button at y 640.
constexpr int WAITING_TEXT_BOTTOM = 638;

CButton** const BUTTONS[5] = {&g_tossContinueButton, &g_tossMainMenuButton, &g_tossCoinButton, &g_tossBatButton,
                              &g_tossBowlButton};

CButton* MakeTossButton(int x, int y, int w, int h, const char* caption, bool disabled, bool hidden)
{
    CButton* b = new CButton();
    b->SetRect(x, y, w, h);
    b->SetCaption(caption);
    b->mb_disabled = disabled ? 1 : 0;
    b->mb_visible = hidden ? 0 : 1;
    return b;
}

void SetEnabled(CButton* b, bool enabled)
{
    if (b)
        b->mb_disabled = enabled ? 0 : 1;
}

void SetShown(CButton* b, bool shown)
{
    if (b)
        b->mb_visible = shown ? 1 : 0;
}

bool Clicked(const CButton* b) { return b && b->mi_state == WIDGET_CLICKED; }

void FreePhotos()
{
    for (CSprite*& photo : g_tossPlayerPhotos) {
        if (!photo)
            continue;
        photo->Release();
        delete photo;
        photo = nullptr;
    }
}

// The player's own photo when there is one, else the default picture.
CSprite* LoadPhoto(int playerIndex)
{
    auto* photo = new CSprite();
    LoadPlayerPhoto(*photo, playerIndex);
    return photo;
}

void LoadPhotos(const CMatch& m)
{
    FreePhotos();
    const CMatchSide* sides[2] = {&m.m_home, &m.m_away};
    for (int s = 0; s < 2; ++s)
        for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
            const int player = sides[s]->m_players[slot].mi_player;
            if (player >= 0)
                g_tossPlayerPhotos[s * SIDE_PLAYERS + slot] = LoadPhoto(player);
        }
}

// A photo scaled into its square. The draw log names the picture's file in
// the call's text.
void DrawPhoto(const CSprite& photo, int x, int y)
{
    if (g_pSystem)
        g_pSystem->DrawSpriteScaled(&photo, x, y, PHOTO_SIZE, PHOTO_SIZE);
}

void DrawPicture(const CSprite& sprite, int x, int y)
{
    if (g_pSystem)
        g_pSystem->DrawSprite(&sprite, x, y);
}

void DrawBadge(int teamId, int x, int y)
{
    DrawTeamBadge(teamId, 0, x, y, 64, 64);
}

// The player of a slot of a side; -1 for a slot outside the eleven.
int SlotPlayer(const CMatchSide& side, int slot)
{
    return slot >= 0 && slot < SIDE_PLAYERS ? side.m_players[slot].mi_player : -1;
}

const CPlayer& SlotPlayerRecord(const CMatchSide& side, int slot) { return PlayerOrBlank(SlotPlayer(side, slot)); }

// Copies a fixed-size name field that may lack its terminating zero.
template <size_t N>
std::string NameText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

void DrawFrame()
{
    if (!g_pGame)
        return;
    DrawPicture(g_pGame->m_background, 0, 0);
    DimWidgetRect(207, 103, 1019, 695);
    DrawPicture(g_pGame->m_header, 0, 0);
    DrawPicture(g_pGame->m_footer, 0, 723);
    DrawPicture(g_pGame->m_sidebar, 0, 81);
    DrawPicture(g_pGame->m_navBar, 207, 81);
}

void DrawSideName(CMatch& m, int sideId, int column)
{
    const int x = SHEET_X[column];
    if (sideId >= FIRST_TEAM_ID)
        DrawBadge(sideId, x, 120);
    const char* name = m.GetSideName(sideId);
    const int width = MeasureWidgetText(TitleFont(), name);
    const int nameX = std::clamp(SIDE_NAME_RIGHT[column] - width, SIDE_NAME_LEFT[column], x);
    DrawMatchTextFitted(nameX, 190, ALIGN_LEFT, WHITE, TitleFont(), SIDE_NAME_RIGHT[column] - nameX, "%s", name);
}

// One eleven: photo, role icon and name of every slot with a player; the
// captain is marked "*" and the keeper "+" (both "*+").
void DrawTeamSheet(const CMatch& m, const CMatchSide& side, int column)
{
    const int x = SHEET_X[column];
    const int innings = m.CurrentInningsSlot();
    const int captain = side.GetCaptainPosition(innings);
    const int keeper = side.GetKeeperPosition(innings);
    for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
        const int player = side.m_players[slot].mi_player;
        if (player < 0)
            continue;
        const int y = SHEET_TOP + SHEET_ROW * slot;
        if (const CSprite* photo = g_tossPlayerPhotos[column * SIDE_PLAYERS + slot])
            DrawPhoto(*photo, x, y);
        DrawTile(slot == keeper ? GetPlayerRoleIcon(player) : GetPlayerRoleIconNoKeeper(player), x + 50, y + 15);
        const char* mark = slot == captain ? (slot == keeper ? "*+" : "*") : (slot == keeper ? "+" : "");
        // The name in the room up to the next sheet, stepping down through
        // the smaller fonts before his initials give way.
        const screenkit::CNameForms name = screenkit::InitialledPlayerNames(player);
        DrawNames(x + 80, y + 13, ALIGN_LEFT, WHITE, {TitleFont(), SmallFont(), TinyFont()},
                  SHEET_RIGHT[column] - (x + 80), mark + name.Whole(), {name});
    }
}

void DrawConditions(const CMatch& m)
{
    DrawMatchText(352, 150, ALIGN_CENTRE, YELLOW, HeavyFont(), "Pitch and Weather conditions");
    const float bounce = m.m_pitch.mf_bounce;
    const float turn = m.m_pitch.mf_turn;
    DrawWidgetTextInRect(290, 200, 480, 300, ALIGN_LEFT, WHITE, TitleFont(), GetPitchBounceText(bounce));
    DrawTile(GetPitchBounceIcon(bounce), 240, 200);
    DrawWidgetTextInRect(290, 310, 480, 410, ALIGN_LEFT, WHITE, TitleFont(), GetPitchTurnText(turn));
    DrawTile(GetPitchTurnIcon(turn), 240, 310);
    // The weather needs the ground's climate; a match on a ground the world
    // does not know shows none.
    const CGround* ground = FindGround(m.mi_groundId);
    if (!ground)
        return;
    const float weather = m.m_pitch.mf_weather;
    DrawWidgetTextInRect(290, 420, 480, 520, ALIGN_LEFT, WHITE, TitleFont(),
                         GetWeatherText(ground->GetWeatherCategory(weather)));
    // While play is held up the icon shows the rain instead.
    DrawTile(m.mi_sessionState == SESSION_PLAY ? ground->GetWeatherIcon(weather, false) : RainTile(m.m_pitch.mf_rain),
             240, 420);
}

void DrawMatchLine(CMatch& m, bool series)
{
    if (!series) {
        DrawMatchText(512, 55, ALIGN_CENTRE, WHITE, SmallFont(), "%s", m.GetTitle());
        return;
    }
    const CGround* ground = FindGround(m.mi_groundId);
    const char* name = ground ? ground->ms_name : "";
    const char* place = ground ? ground->ms_address2 : "";
    if (g_seriesMatchCount > 1)
        DrawMatchText(512, 55, ALIGN_CENTRE, WHITE, TitleFont(), "Match %d of %d, %s, %s",
                      g_seriesHomeWins + g_seriesAwayWins + g_seriesDraws + g_seriesTies + 1, g_seriesMatchCount,
                      name, place);
    else
        DrawMatchText(512, 55, ALIGN_CENTRE, WHITE, TitleFont(), "One Off Match, %s, %s", name, place);
}

void DrawTossTexts(CMatch& m)
{
    char text[300];
    if (g_tossState == TOSS_NOT_DONE) {
        std::snprintf(text, sizeof text,
                      "The captains %s and %s are waiting in the middle, the toss is about to take place.",
                      NameText(SlotPlayerRecord(m.m_home, m.m_home.GetCaptainPosition(0)).ms_surname).c_str(),
                      NameText(SlotPlayerRecord(m.m_away, m.m_away.GetCaptainPosition(0)).ms_surname).c_str());
        // The sentence takes three lines in the game's font: its box reaches
        // down to the coin button so that the last line is not cut off.
        DrawWidgetTextInRect(212, 580, 512, WAITING_TEXT_BOTTOM, ALIGN_CENTRE, WHITE, TitleFont(), text);
    } else if (g_tossState == TOSS_WON_BY_HOME || g_tossState == TOSS_WON_BY_AWAY) {
        const int winner = g_tossState == TOSS_WON_BY_HOME ? m.mi_homeId : m.mi_awayId;
        std::snprintf(text, sizeof text, "%s have won the toss", m.GetSideName(winner));
        DrawWidgetTextInRect(212, 600, 512, 640, ALIGN_CENTRE, WHITE, TitleFont(), text);
    }
    if (g_tossChoice == TOSS_CHOICE_BAT || g_tossChoice == TOSS_CHOICE_BOWL) {
        const CMatchSide& side = g_tossState == TOSS_WON_BY_HOME ? m.m_home : m.m_away;
        const CPlayer& captain = SlotPlayerRecord(side, side.GetCaptainPosition(0));
        std::snprintf(text, sizeof text, "Their captain %s %s has chosen to %s first",
                      NameText(captain.ms_firstName).c_str(), NameText(captain.ms_surname).c_str(),
                      g_tossChoice == TOSS_CHOICE_BAT ? "bat" : "bowl");
        DrawWidgetTextInRect(212, 640, 512, 680, ALIGN_CENTRE, WHITE, TitleFont(), text);
    }
}

// The user's side chose: the match takes the choice and, for a user
// winner, DoToss sets up the sides and the first innings with it.
void TakeChoice(CMatch* m, int choice)
{
    CButton* chosen = choice == TOSS_BAT ? g_tossBatButton : g_tossBowlButton;
    chosen->mi_state = WIDGET_NORMAL;
    g_tossChoice = choice == TOSS_BAT ? TOSS_CHOICE_BAT : TOSS_CHOICE_BOWL;
    SetShown(g_tossBatButton, false);
    SetShown(g_tossBowlButton, false);
    SetEnabled(g_tossContinueButton, true);
    if (m) {
        m->mi_tossChoice = choice;
        if (m->SideIsHuman(m->mi_tossWinner))
            m->DoToss();
    }
    SetEnabled(g_tossMainMenuButton, true);
}

} // namespace

// ------------------------------------------------------ screen callbacks

void TossScreen_Enter()
{
    // Entered twice without leaving: the first set of buttons and photos goes.
    TossScreen_Leave();
    if (g_pGame)
        g_pGame->mb_keepInHistory = 0;
    g_tossState = TOSS_NOT_DONE;
    g_tossChoice = TOSS_CHOICE_NONE;

    g_tossContinueButton = MakeTossButton(895, 735, 110, 20, "Continue", true, false);
    g_tossMainMenuButton = MakeTossButton(20, 735, 110, 20, "Main Menu", true, InSeriesMode());
    g_tossCoinButton = MakeTossButton(250, 640, 220, 20, "Do Coin Toss", false, false);
    g_tossBatButton = MakeTossButton(232, 640, 100, 20, "Bat", true, true);
    g_tossBowlButton = MakeTossButton(372, 640, 100, 20, "Bowl", true, true);
    for (CButton** b : BUTTONS)
        g_tossScreenPanel.AddWidget(*b);

    if (g_pGame) {
        g_pGame->mi_currentKind = SCREEN_FULL;
        g_pGame->mb_showDate = 0;
    }
    if (const CMatch* m = WatchedMatch()) {
        LoadPhotos(*m);
    } else {
        // No match to toss for: the way back to the coach's home page is
        // the one thing left to offer.
        SetEnabled(g_tossCoinButton, false);
        SetEnabled(g_tossMainMenuButton, true);
        SetShown(g_tossMainMenuButton, true);
    }
}

void TossScreen_Draw()
{
    DrawFrame();
    CMatch* m = WatchedMatch();
    if (m) {
        const bool series = InSeriesMode();
        if (!series) {
            DrawMatchText(10, 10, ALIGN_LEFT, WHITE, TitleFont(), "%s", FormatDate(m->m_clock));
            DrawMatchText(10, 30, ALIGN_LEFT, WHITE, TitleFont(), "%s", FormatClockTime(m->m_clock));
        }
        const std::string home = m->GetSideName(m->mi_homeId);
        const CPlacedTitle title =
            PlaceVersusHeadline(home.c_str(), " vs ", m->GetSideName(m->mi_awayId), 512, TITLE_LEFT, TITLE_RIGHT);
        DrawWidgetText(title.mi_x, 15 + title.mi_dy, ALIGN_CENTRE, YELLOW, title.m_font, title.ms_text.c_str());
        if (!series)
            if (const CGround* ground = FindGround(m->mi_groundId))
                DrawMatchText(1000, 55, ALIGN_RIGHT, WHITE, SmallFont(), "%s, %s", ground->ms_name,
                              ground->ms_address1);
        DrawSideName(*m, m->mi_homeId, 0);
        DrawSideName(*m, m->mi_awayId, 1);
        DrawMatchText(352, 540, ALIGN_CENTRE, YELLOW, HeavyFont(), "The Toss");
        DrawTeamSheet(*m, m->m_home, 0);
        DrawTeamSheet(*m, m->m_away, 1);
        DrawConditions(*m);
        DrawMatchLine(*m, series);
        DrawTossTexts(*m);
    }
    g_tossScreenPanel.Draw();
}

void TossScreen_HandleInput()
{
    CMatch* m = WatchedMatch();
    if (Clicked(g_tossCoinButton)) {
        g_tossCoinButton->mi_state = WIDGET_NORMAL;
        SetShown(g_tossCoinButton, false);
        if (m) {
            m->DoToss();
            g_tossState = m->mi_tossWinner == m->mi_homeId ? TOSS_WON_BY_HOME : TOSS_WON_BY_AWAY;
            SetEnabled(g_tossCoinButton, false);
            if (m->SideIsHuman(m->mi_tossWinner)) {
                SetEnabled(g_tossBatButton, true);
                SetShown(g_tossBatButton, true);
                SetEnabled(g_tossBowlButton, true);
                SetShown(g_tossBowlButton, true);
            } else {
                g_tossChoice = m->mi_tossChoice == TOSS_BAT ? TOSS_CHOICE_BAT : TOSS_CHOICE_BOWL;
                SetEnabled(g_tossMainMenuButton, true);
                SetEnabled(g_tossContinueButton, true);
            }
        }
    }
    if (Clicked(g_tossBatButton))
        TakeChoice(m, TOSS_BAT);
    if (Clicked(g_tossBowlButton))
        TakeChoice(m, TOSS_BOWL);
    // Both of these leave the screen, whose buttons are then gone.
    if (Clicked(g_tossContinueButton)) {
        if (m)
            m->LogEvent(MATCHEVENT_INNINGS, IsMultiDayType(m->mi_matchType) ? m->mi_currentInnings : -1,
                        m->mi_battingSide);
        if (g_pGame)
            g_pGame->SwitchScreen(MATCH_SCREEN);
    } else if (Clicked(g_tossMainMenuButton)) {
        if (g_pGame)
            g_pGame->SwitchScreen(MAIN_SCREEN);
    }
}

void TossScreen_Leave()
{
    g_tossScreenPanel.RemoveAll();
    for (CButton** b : BUTTONS) {
        delete *b;
        *b = nullptr;
    }
    FreePhotos();
}

void RegisterTossScreen()
{
    if (!g_pGame)
        return;
    CScreenDesc toss;
    toss.mi_id = TOSS_SCREEN;
    toss.mi_kind = SCREEN_FRAMED;
    toss.m_draw = TossScreen_Draw;
    toss.m_handleInput = TossScreen_HandleInput;
    toss.m_enter = TossScreen_Enter;
    toss.m_leave = TossScreen_Leave;
    toss.m_rootPanel = &g_tossScreenPanel;
    g_pGame->SetScreen(toss);
}
