// The 2D replay of a delivery: which deliveries are shown, the playback
// step, and the view of the ground from above with the markers, the batting
// side's score, the progress bar and the commentary lines.
#include "screens/matchday/HighlightsWindow.h"

#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/System.h"
#include "world/SmallRoutines.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int32_t g_replaySampleCursor = 0;
uint8_t g_replayStarted = 0;

namespace {

// The window belongs to this file; the match screen's panel only lists it.
std::unique_ptr<CWindow> s_highlightsWindow;

// View event codes the playback acts on.
constexpr int EVENT_SOUND_LOW = 100;  // sound cues lie strictly between these
constexpr int EVENT_SOUND_HIGH = 200;
constexpr int EVENT_TEXT = 201;
constexpr int EVENT_SCORE_NOW = 211;
constexpr int EVENT_UPPER_STUMPS = 221;
constexpr int EVENT_LOWER_STUMPS = 222;

constexpr int32_t UPPER_INTACT = 999;
constexpr int32_t LOWER_INTACT = 998;

// Marker kinds (the picture class of a marker).
constexpr int KIND_STRIKER = 10;
constexpr int KIND_NON_STRIKER = 20;
constexpr int KIND_BOWLER = 30;
constexpr int KIND_KEEPER = 40;
constexpr int KIND_FIELDER = 50;
constexpr int KIND_BALL = 60;
constexpr int KIND_UMPIRE_WI = 70;
constexpr int KIND_UMPIRE_SL = 80;

// Positions of the 2D view's sprites (res::VIEW2D_SPRITES).
constexpr int SPRITE_BOWLER = 0;
constexpr int SPRITE_STRIKER = 1;
constexpr int SPRITE_NON_STRIKER = 2;
constexpr int SPRITE_KEEPER = 3;
constexpr int SPRITE_FIELDER = 4;
constexpr int SPRITE_RED_BALL = 5;   // four pictures
constexpr int SPRITE_WHITE_BALL = 9; // four pictures
constexpr int SPRITE_SHADOW = 13;
constexpr int SPRITE_UMPIRE_WI = 14;
constexpr int SPRITE_STUMPS_INTACT = 15;
constexpr int SPRITE_STUMPS_BROKEN = 16;
constexpr int SPRITE_UMPIRE_SL = 17;

// The ball is on the field picture only inside these bounds.
constexpr float BALL_LIMIT_X = 740.0f;
constexpr float BALL_LIMIT_Y = 556.0f;

// Markers that a new replay puts back to unset: the ball, the four at the
// wicket and eight fielders (the ninth fielder and the umpires stay).
constexpr int MARKERS_RESET = 13;

constexpr uint32_t BLACK = 0xFF000000u;
constexpr uint32_t PROGRESS_RED = 0xFFB40000u;

// Fielding positions whose fielder's name goes above him (he stands near
// the bottom of the picture, where a name below would run off it).
bool NameAbove(int position)
{
    switch (position) {
    case 23:
    case 24:
    case 25:
    case 28:
    case 34:
    case 36:
        return true;
    default:
        return false;
    }
}

void DrawViewSprite(int index, int x, int y)
{
    if (index < 0 || index >= static_cast<int>(res::VIEW2D_SPRITE_COUNT))
        return;
    if (const CSprite* sprite = g_view2DSprites[index])
        sprite->Draw(x, y);
}

CFont* GameFont(CFont CGame::*font)
{
    return g_pGame ? &(g_pGame->*font) : nullptr;
}

// The watched match's balls are red in the long forms of the game.
bool RedBall()
{
    const CMatch* match = WatchedMatch();
    if (!match)
        return true;
    const int type = match->mi_matchType;
    return type == MATCHTYPE_TEST || type == MATCHTYPE_MULTI_DAY || type == MATCHTYPE_5;
}

// The ball, the four at the wicket and eight fielders stand nowhere until
// a replay's samples place them.
void UnplaceMovingMarkers()
{
    for (int i = 0; i < MARKERS_RESET; ++i) {
        CViewMarker& m = g_viewScene.m_markers[i];
        m.mf_x = m.mf_y = m.mf_z = -1.0f;
        m.mf_prevX = m.mf_prevY = m.mf_prevZ = -1.0f;
    }
}

void ClearFiredFlags(CBallReplay& replay)
{
    for (CMatchViewEvent& e : replay.mv_events)
        e.mb_fired = 0;
}

// Under way: the window is up and stepping.
bool ReplayWindowVisible()
{
    return g_highlightsWindow && g_highlightsWindow->mb_visible;
}

// The batting side's name and score above the progress bar.
void DrawScoreBox(const CBallReplay& replay)
{
    CSystem& system = *g_pSystem;
    CFont* large = GameFont(&CGame::m_largeFont);
    const int side = replay.mi_battingSideId;
    if (side >= 1000 && !replay.mi_battingNational)
        DrawTeamBadge(side, 0, 762, 131, 32, 32);
    char name[64];
    CopySideNameById(name, sizeof name, side, true);
    system.DrawTextf(795, 131, ALIGN_LEFT, WHITE, large, "%s", name);
    int runs = 0;
    int wickets = 0;
    ReplayScoreShown(replay, runs, wickets);
    system.DrawTextf(900, 131, ALIGN_CENTRE, WHITE, large, "%d/%d", runs, wickets);
}

void DrawProgressBar(const CBallReplay* replay)
{
    g_pSystem->FillRect(840, 168, 940, 171, BLACK);
    const int w = replay ? ReplayProgressWidth(*replay) : 0;
    if (w > 0) // the system never draws an empty box: nothing for 0
        g_pSystem->FillRect(840, 168, 840 + w, 171, PROGRESS_RED);
}

void DrawStumps(int value, int intact, int broken, int x, int y)
{
    if (value == intact)
        DrawViewSprite(SPRITE_STUMPS_INTACT, x, y);
    else if (value == broken)
        DrawViewSprite(SPRITE_STUMPS_BROKEN, x, y);
}

screenkit::CNameForms NamesOf(int player) { return screenkit::MatchPlayerNames(WatchedMatch(), player); }

// A player's name on the field: centred at x, its top at y where nothing
// stands in its way, below him (down from y) or above him (up from y).
struct CFieldLabel {
    screenkit::CNameForms names;
    int x = 0;
    int y = 0;
    bool above = false;
    int playerY = 0; // the player's middle
    int spriteX = 0; // the corner of his picture
};

// Labels come this far above or below a player's middle.
constexpr int LABEL_BELOW = 2;
constexpr int LABEL_ABOVE = -18;
// How many lines further out a label may go to clear the others.
constexpr int LABEL_STEPS_OUT = 6;
// The field picture's size: a label stays on it.
constexpr int FIELD_WIDTH = 740;
constexpr int FIELD_HEIGHT = 556;

struct CLabelBox {
    int x1, y1, x2, y2;
    bool Meets(const CLabelBox& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

// The names of the players on the field, each where it meets none drawn
// before it nor another player's picture: in the place the view gives it
// (above or below its player), else on his other side, else a line or more
// further out on either side, each first with the name as the match gives
// it and then with the surname alone; where nothing is clear, in its own
// place.
void DrawFieldLabels(const std::vector<CFieldLabel>& labels, const std::vector<CLabelBox>& pictures, CFont* font,
                     int x0, int y0)
{
    if (!font || !font->IsValid() || g_fontsFailed) {
        for (const CFieldLabel& l : labels)
            g_pSystem->DrawTextf(l.x, l.y, ALIGN_CENTRE, YELLOW, font, "%s", l.names.Whole().c_str());
        return;
    }
    const int line = font->LineHeight();
    std::vector<CLabelBox> placed;
    for (const CFieldLabel& l : labels) {
        const int own = l.playerY + (l.above ? LABEL_ABOVE : LABEL_BELOW);
        const int other = l.playerY + (l.above ? LABEL_BELOW : LABEL_ABOVE);
        std::vector<int> tops = {own, other};
        for (int k = 1; k <= LABEL_STEPS_OUT; ++k) {
            tops.push_back(own + (l.above ? -k : k) * line);
            tops.push_back(other + (l.above ? k : -k) * line);
        }
        std::string text = l.names.Whole();
        int top = l.y;
        bool found = false;
        for (size_t f = 0; f < l.names.mv_forms.size() && !found; ++f) {
            const int width = font->LineWidth(l.names.mv_forms[f]);
            for (int y : tops) {
                const CLabelBox box{l.x - width / 2 - 1, y, l.x + width / 2 + 1, y + line - 1};
                if (box.x1 < x0 || box.x2 >= x0 + FIELD_WIDTH || box.y1 < y0 || box.y2 >= y0 + FIELD_HEIGHT)
                    continue;
                bool clear = true;
                for (const CLabelBox& b : placed)
                    clear = clear && !box.Meets(b);
                // Another player's picture (his own is the one the view
                // puts the name against).
                for (const CLabelBox& b : pictures)
                    clear = clear && (b.x1 == l.spriteX && b.y1 == l.playerY - 8 ? true : !box.Meets(b));
                if (clear) {
                    text = l.names.mv_forms[f];
                    top = y;
                    found = true;
                    break;
                }
            }
        }
        const int width = font->LineWidth(text);
        placed.push_back({l.x - width / 2 - 1, top, l.x + width / 2 + 1, top + line - 1});
        g_pSystem->DrawTextf(l.x, top, ALIGN_CENTRE, YELLOW, font, "%s", text.c_str());
    }
}

void DrawMarkers(const CBallReplay* replay, int x0, int y0)
{
    CFont* small = GameFont(&CGame::m_smallFont);
    const bool red = RedBall();
    std::vector<CFieldLabel> labels;
    std::vector<CLabelBox> pictures;
    for (int i = 0; i < MARKER_COUNT; ++i) {
        const CViewMarker& m = g_viewScene.m_markers[i];
        const int sx = static_cast<int>(std::trunc(m.mf_x - m.mf_z * 0.5f)) + x0;
        const int sy = static_cast<int>(std::trunc(m.mf_y - m.mf_z * 0.5f)) + y0;
        if (m.mi_kind == KIND_BALL) {
            if (!(m.mf_x > 0.0f && m.mf_x < BALL_LIMIT_X && m.mf_y > 0.0f && m.mf_y < BALL_LIMIT_Y))
                continue;
            DrawViewSprite(SPRITE_SHADOW, static_cast<int>(std::trunc(m.mf_x)) + x0 - 4,
                           static_cast<int>(std::trunc(m.mf_y)) + y0 - 4);
            const int picture = m.mi_extra >= 0 && m.mi_extra <= 2 ? m.mi_extra : 3;
            DrawViewSprite((red ? SPRITE_RED_BALL : SPRITE_WHITE_BALL) + picture, sx - 4, sy - 4);
            continue;
        }
        // A player not yet placed for this ball stands nowhere: nothing to
        // draw in the picture's corner.
        if (m.mf_x == -1.0f && m.mf_y == -1.0f)
            continue;
        int sprite = -1;
        screenkit::CNameForms label;
        int labelX = sx;
        bool above = false;
        const int player = replay ? replay->m_tracks[i].mi_player : m.mi_player;
        const int position = replay ? replay->m_tracks[i].mi_position : m.mi_position;
        switch (m.mi_kind) {
        case KIND_STRIKER:
            sprite = SPRITE_STRIKER;
            if (replay)
                label = NamesOf(replay->mi_striker);
            labelX = sx - 8;
            break;
        case KIND_NON_STRIKER:
            sprite = SPRITE_NON_STRIKER;
            break;
        case KIND_BOWLER:
            sprite = SPRITE_BOWLER;
            if (replay)
                label = NamesOf(replay->mi_bowler);
            break;
        case KIND_KEEPER:
            sprite = SPRITE_KEEPER;
            label = NamesOf(player);
            above = true;
            break;
        case KIND_FIELDER:
            sprite = SPRITE_FIELDER;
            label = NamesOf(player);
            above = NameAbove(position);
            break;
        case KIND_UMPIRE_WI:
            sprite = SPRITE_UMPIRE_WI;
            break;
        case KIND_UMPIRE_SL:
            sprite = SPRITE_UMPIRE_SL;
            break;
        default:
            break;
        }
        DrawViewSprite(sprite, sx - 8, sy - 8);
        if (sprite >= 0)
            pictures.push_back({sx - 8, sy - 8, sx + 7, sy + 7});
        if (!label.mv_forms.empty())
            labels.push_back({label, labelX, sy + (above ? LABEL_ABOVE : LABEL_BELOW), above, sy, sx - 8});
    }
    // The names over every player, so that none hides under a sprite.
    DrawFieldLabels(labels, pictures, small, x0, y0);
}

// The commentary lines so far, the first at the bottom and each further one
// a box higher.
void DrawCommentary(const CBallReplay& replay)
{
    CSystem& system = *g_pSystem;
    CFont* title = GameFont(&CGame::m_titleFont);
    // Blinking boxes change colour every 16 ticks of the game clock.
    const bool firstHalf = static_cast<long long>(std::trunc(system.mf_gameClock * 100.0f)) % 32 < 16;
    int box = 0;
    for (const CMatchViewEvent& e : replay.mv_events) {
        if (e.mi_code != EVENT_TEXT || e.mi_start > replay.mi_currentTime)
            continue;
        const int x1 = 351;
        const int x2 = 871;
        const int y1 = 633 - 35 * box;
        const int y2 = 660 - 35 * box;
        ++box;
        if (y2 <= 0)
            break; // the rest would be above the screen
        uint32_t text = e.mi_colour;
        switch (e.mi_colour) {
        case 0xFFFEFE00u: // a batsman out
            system.FillRect(x1, y1, x2, y2, firstHalf ? 0xFFFF0000u : WHITE);
            break;
        case 0xFF00FE00u: // four and six
            system.FillRect(x1, y1, x2, y2, firstHalf ? 0xFF00FF00u : WHITE);
            text = firstHalf ? WHITE : e.mi_colour;
            break;
        case 0xFF0A5E0Au: // not out, milestones
            system.FillRect(x1, y1, x2, y2, 0xFF08B808u);
            system.FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0xFF0A5E0Au);
            text = WHITE;
            break;
        case 0xFFFAFA00u: // appeals, drops
            system.FillRect(x1, y1, x2, y2, 0xFF640000u);
            system.FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0xFF820000u);
            text = WHITE;
            break;
        default:
            system.DimRect(x1, y1, x2, y2);
            break;
        }
        system.DrawTextf(611, y1 + 5, ALIGN_CENTRE, text, title, "%s", e.GetText());
    }
}

} // namespace

const char* const HIGHLIGHT_BOX_LABELS[HIGHLIGHT_BOX_COUNT] = {
    "Watch everything", "Watch dot balls?", "Watch singles?",  "Watch 2's, 3's and 5's?", "Watch fours?",
    "Watch sixes?",     "Watch chances?",   "Watch wickets?", "Watch celebrations?",
};

const char* ReplaySpeedLabel(int32_t speed)
{
    switch (speed) {
    case 1:
        return "Real Time";
    case 2:
        return "Fast";
    case 3:
        return "Very Fast";
    case 4:
        return "Super Fast";
    default:
        return nullptr;
    }
}

void ReplayScoreShown(const CBallReplay& replay, int& runs, int& wickets)
{
    runs = replay.mi_inningsTotal;
    wickets = replay.mi_wickets;
    if (!g_viewScene.mb_flag1) {
        // The delivery is not yet in the score.
        runs -= replay.mi_runs;
        if (replay.mb_wicket)
            wickets -= 1;
    }
}

int ReplayProgressWidth(const CBallReplay& replay)
{
    if (replay.mi_endTime <= 0)
        return 0;
    const int w = static_cast<int>(100.0 / replay.mi_endTime * replay.mi_currentTime);
    return w < 0 ? 0 : (w > 100 ? 100 : w);
}

CBallReplay* CurrentReplay()
{
    return g_currentReplay.Get();
}

bool HighlightFilterSelects(const CBallReplay& r)
{
    const uint8_t* on = g_highlightOptions;
    if (r.mb_playedToEnd == 1 || on[HIGHLIGHT_EVERYTHING])
        return true;
    if ((r.mb_celebration && on[HIGHLIGHT_CELEBRATIONS]) || (r.mb_wicket && on[HIGHLIGHT_WICKETS]) ||
        (r.mb_chance && on[HIGHLIGHT_CHANCES]))
        return true;
    switch (r.mi_runs) {
    case 0:
        return on[HIGHLIGHT_DOT_BALLS] != 0;
    case 1:
        return on[HIGHLIGHT_SINGLES] != 0;
    case 2:
    case 3:
    case 5:
        return on[HIGHLIGHT_TWOS_THREES_FIVES] != 0;
    case 4:
        return on[HIGHLIGHT_FOURS] != 0;
    case 6:
        return on[HIGHLIGHT_SIXES] != 0;
    default:
        return false;
    }
}

void StartBallReplay(CBallReplay* replay)
{
    StartBallReplay(CReplayRef::Find(replay));
}

void StartBallReplay(const CReplayRef& ref)
{
    // 1, 2. A new ball: the moving markers unplaced, the sample scan from
    // the start.
    UnplaceMovingMarkers();
    g_replaySampleCursor = 0;
    CBallReplay* replay = ref.Get();
    if (!replay)
        return;

    // 3. It becomes the current replay, from its start.
    g_currentReplay = ref;
    replay->mi_currentTime = 0;
    g_viewScene.mi_header1 = UPPER_INTACT;
    g_viewScene.mi_header2 = LOWER_INTACT;
    g_replayStarted = 1;

    // 4, 5. Is it shown? The score starts without the delivery either way.
    // A replay without length or whose recording was released to bound
    // the match's memory has nothing to play.
    const bool shown = replay->mi_endTime > 0 && !replay->mb_released && HighlightFilterSelects(*replay);
    g_viewScene.mb_flag1 = 0;
    if (!shown)
        return; // stays current at time 0; nothing steps a hidden window

    // 7. The window over the scoreboard; the match waits for it.
    ClearFiredFlags(*replay);
    MatchScreen_HideScoreboardControls();
    MatchScreen_HideTacticsControls();
    g_replayPaused = 0;
    // Not on top: the controls around it keep taking clicks (the match
    // screen closes the replay when one is clicked).
    if (g_highlightsWindow)
        g_highlightsWindow->Show(false);
    if (CMatch* match = WatchedMatch(); match && match->mi_decision == DECISION_NONE)
        match->mi_decision = DECISION_WAIT_USER;

    // 8. A delivery the user asked for: the main button waits in the
    // caption of the bowl mode.
    if (replay->mb_playedToEnd == 1 && g_mainButton)
        g_mainButton->SetCaption(WaitingCaption(MatchSettings().mi_bowlMode));
}

void ProcessReplayTime()
{
    CBallReplay* replay = CurrentReplay();
    if (!replay)
        return;
    const int32_t now = replay->mi_currentTime;

    // Events due now, each once a playthrough.
    for (CMatchViewEvent& e : replay->mv_events) {
        if (e.mb_skip || e.mi_start != now || e.mb_fired)
            continue;
        e.mb_fired = 1;
        if (e.mi_code > EVENT_SOUND_LOW && e.mi_code < EVENT_SOUND_HIGH)
            PlayEventSound(e.mi_code);
        else if (e.mi_code == EVENT_SCORE_NOW)
            g_viewScene.mb_flag1 = 1;
        else if (e.mi_code == EVENT_UPPER_STUMPS)
            g_viewScene.mi_header1 = EVENT_UPPER_STUMPS;
        else if (e.mi_code == EVENT_LOWER_STUMPS)
            g_viewScene.mi_header2 = EVENT_LOWER_STUMPS;
        // Ball paths and commentary lines are drawn, not fired.
    }

    // Samples due now. They are stored in order of time: the scan starts at
    // the first sample not yet passed and stops at the first later one. The
    // cursor is left on the first sample of this time, so that a paused
    // replay (the same time again) finds them again and a later time goes
    // on from there.
    std::vector<CReplaySample>& samples = replay->mv_samples;
    size_t i = static_cast<size_t>(g_replaySampleCursor);
    if (i > samples.size())
        i = 0;
    while (i < samples.size() && samples[i].mi_tick < now)
        ++i;
    g_replaySampleCursor = static_cast<int32_t>(i);
    for (; i < samples.size() && samples[i].mi_tick == now; ++i) {
        const CReplaySample& s = samples[i];
        if (s.mi_slot < 0 || s.mi_slot >= MARKER_COUNT)
            continue;
        CViewMarker& m = g_viewScene.m_markers[s.mi_slot];
        m.mf_x = s.mf_x;
        m.mf_y = s.mf_y;
        m.mf_z = s.mf_z;
        m.mi_extra = s.mi_unused; // the marker's sprite value
    }
}

void RewindBallReplay()
{
    CBallReplay* replay = CurrentReplay();
    if (!replay)
        return;
    replay->mi_currentTime = 0;
    ClearFiredFlags(*replay);
    g_replaySampleCursor = 0;
}

void AdvanceBallReplay()
{
    CBallReplay* replay = CurrentReplay();
    if (!replay) {
        // Its list went (the match was booked, the list trimmed or
        // replaced): nothing is left to play.
        if (ReplayWindowVisible())
            MatchScreen_CloseReplay();
        return;
    }
    ProcessReplayTime();
    if (!g_replayPaused)
        replay->mi_currentTime += 1;
    if (replay->mi_currentTime >= replay->mi_endTime) {
        RewindBallReplay();
        MatchScreen_CloseReplay();
        // The close may have let the match go on; look the replay up again.
        if (CBallReplay* ended = CurrentReplay())
            ended->mb_playedToEnd = 1;
    }
}

void DrawViewScene(int x0, int y0)
{
    if (!g_pSystem || !g_pGame)
        return;
    CSystem& system = *g_pSystem;
    const CBallReplay* replay = CurrentReplay();
    if (g_pGame->m_pitch.IsLoaded())
        g_pGame->m_pitch.Draw(x0, y0);
    system.FillRect(761, 129, 943, 165, BLACK);
    if (replay && replay->mi_tag == CBallReplay::TAG_STORED)
        DrawScoreBox(*replay);
    DrawProgressBar(replay);
    DrawStumps(g_viewScene.mi_header1, UPPER_INTACT, EVENT_UPPER_STUMPS, x0 + 389, y0 + 242);
    DrawStumps(g_viewScene.mi_header2, LOWER_INTACT, EVENT_LOWER_STUMPS, x0 + 389, y0 + 302);
    DrawMarkers(replay, x0, y0);
    if (replay)
        DrawCommentary(*replay);
}

void HighlightsWindow_Draw()
{
    DrawViewScene(218, 118);
    const CBallReplay* replay = CurrentReplay();
    if (!replay || replay->mi_tag != CBallReplay::TAG_STORED || !g_replayStarted || !g_pSystem)
        return;
    g_pSystem->DrawTextf(560, 740, ALIGN_CENTRE, WHITE, GameFont(&CGame::m_titleFont), "%d.%d %s to %s",
                         replay->mi_over, replay->mi_ballOfOver, NamesOf(replay->mi_bowler).Whole().c_str(),
                         NamesOf(replay->mi_striker).Whole().c_str());
}

void HighlightsWindow_ForgetReplay()
{
    if (ReplayWindowVisible()) {
        g_highlightsWindow->mb_onTop = 0;
        g_highlightsWindow->mb_visible = 0;
    }
    g_currentReplay.Reset();
    g_replaySampleCursor = 0;
    g_replayStarted = 0;
    g_replayPaused = 0;
    // The scene showed the old match: its players stand nowhere until the
    // next replay places them, its stumps stand again.
    UnplaceMovingMarkers();
    g_viewScene.mi_header1 = UPPER_INTACT;
    g_viewScene.mi_header2 = LOWER_INTACT;
    g_viewScene.mb_flag1 = 0;
}

void CreateHighlightsWindow()
{
    g_viewScene.InitOnce();
    DestroyHighlightsWindow();
    s_highlightsWindow = std::make_unique<CWindow>();
    CWindow& w = *s_highlightsWindow;
    w.SetRect(203, 103, 816, 592);
    w.SetCaption("Highlights");
    w.mi_fixed = 1;
    w.mb_visible = 0;
    w.mb_showTitle = 0;
    w.mb_showBody = 0;
    w.mb_hasCloseArea = 0;
    w.mi_titleHeight = 25;
    w.m_drawCallback = HighlightsWindow_Draw;
    g_highlightsWindow = &w;
    g_matchScreenPanel.AddWidget(&w);
}

void DestroyHighlightsWindow()
{
    if (!s_highlightsWindow)
        return;
    g_matchScreenPanel.RemoveWidget(s_highlightsWindow.get());
    if (g_highlightsWindow == s_highlightsWindow.get())
        g_highlightsWindow = nullptr;
    s_highlightsWindow.reset();
}

void HighlightsOptions_Draw()
{
    if (!g_highlightsOptionsWindow || !g_pSystem)
        return;
    CSystem& system = *g_pSystem;
    CFont* title = GameFont(&CGame::m_titleFont);
    const int x = g_highlightsOptionsWindow->mi_x;
    const int y = g_highlightsOptionsWindow->mi_y;
    for (int k = 0; k < HIGHLIGHT_BOX_COUNT; ++k)
        system.DrawTextf(x + 50, y + 48 + 30 * k, ALIGN_LEFT, YELLOW, title, "%s", HIGHLIGHT_BOX_LABELS[k]);
    system.DrawTextf(x + 50, y + 318, ALIGN_LEFT, YELLOW, title, "%s", SCORE_FORMAT_LABEL);
    system.DrawTextf(x + 10, y + 345, ALIGN_LEFT, YELLOW, title, "%s", REPLAY_SPEED_LABEL);
}

void HighlightBoxesFromOptions()
{
    for (int k = 0; k < HIGHLIGHT_BOX_COUNT; ++k)
        if (CTickBox* box = g_highlightTickBoxes[k])
            box->mb_checked = g_highlightOptions[HIGHLIGHT_BOX_OPTION[k]] ? 1 : 0;
    if (CTickBox* box = g_highlightTickBoxes[SCORE_FORMAT_BOX]; box && g_pGame)
        box->mb_checked = g_pGame->mb_australianScores ? 1 : 0;
}

void HighlightOptionsFromBoxes()
{
    for (int k = 0; k < HIGHLIGHT_BOX_COUNT; ++k)
        if (const CTickBox* box = g_highlightTickBoxes[k])
            g_highlightOptions[HIGHLIGHT_BOX_OPTION[k]] = box->mb_checked ? 1 : 0;
    if (const CTickBox* box = g_highlightTickBoxes[SCORE_FORMAT_BOX]; box && g_pGame)
        g_pGame->mb_australianScores = box->mb_checked ? 1 : 0;
}

void SetAllHighlightBoxes(bool on)
{
    for (int k = 0; k < HIGHLIGHT_BOX_COUNT; ++k)
        if (CTickBox* box = g_highlightTickBoxes[k])
            box->mb_checked = on ? 1 : 0;
}
