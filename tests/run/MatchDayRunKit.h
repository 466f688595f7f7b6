#pragma once
// The match day played as a user plays it, shared by the whole-program runs
// that reach a watched match: Continue through the days (the contract
// reminder answered, the eleven completed with "Auto Selection", a player
// picked by hand first when the run asks for it), the toss,
// the match screen with every popup, Select window, decision window and
// innings break answered, one replay watched, and the steps counted.
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/TossScreen.h"
#include "screens/office/TeamPage.h"
#include "screens/office/TodaysFixturesScreen.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/DrawLog.h"
#include "tests/shell/FrameTestKit.h"
#include "world/Fixture.h"
#include "world/Player.h"

#include "tests/run/RunAsUserKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace matchdayrun {

using namespace frontendrun;
using namespace runasuser;

inline std::string ScreenText(int32_t id)
{
    const char* name = ScreenName(id);
    return name ? name : "screen " + std::to_string(id);
}

// The most presses of Continue a run makes.
constexpr int MAX_PRESSES = 40;
// Bounds on the match screen: its steps (a tick, a key or a click each)
// before the first stretch of play must have shown what it looks for, and
// the popups answered in the whole run.
constexpr int MAX_PLAY_STEPS = 8000;
constexpr int MAX_POPUPS = 200;
// The tick of a replay at which its picture is taken: the ball is on its way.
constexpr int REPLAY_SHOT_TICK = 60;
constexpr const char* TEAM_INCOMPLETE_TEXT =
    "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two opening bowlers";

class CMatchDayRunKit : public runasuser::CRunAsUserKit {
protected:
    std::string Where() const { return Today() + " " + FormatClockTime(g_pCalendar->m_date) + ", " +
                                       ScreenText(m_headless->Game().mi_currentScreen); }

    void KeyPress(SDL_Scancode code)
    {
        Key(code, true);
        Key(code, false);
    }

    // The in-game box's OK, clicked where it stands.
    void AnswerBoxOk()
    {
        ASSERT_TRUE(MessageBoxVisible());
        ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK");
    }

    // A click on a child of a window of the match screen.
    void ClickIn(const CWindow* window, const CWidget* w, const char* what)
    {
        ASSERT_TRUE(Usable(window)) << what;
        ASSERT_TRUE(Usable(w)) << what;
        ClickChild(window, w, what);
    }

    // The shell's Continue once more, counted against the bound on the
    // presses of the whole run.
    void CountedContinue(int& press)
    {
        ASSERT_TRUE(Step("press " + std::to_string(press + 1) + " of at most " + std::to_string(MAX_PRESSES),
                         press < MAX_PRESSES, "stands on " + Where()));
        ++press;
        const std::string before = Where();
        ASSERT_NO_FATAL_FAILURE(PressContinue());
        Step("Continue " + std::to_string(press) + ": " + before + " -> " + Where(), CareerProblems().empty(),
             ProblemLines());
    }

    // The club's fixture dated today; null when it has none.
    static const CFixture* ClubFixtureToday(int32_t club)
    {
        const CDate& today = g_pCalendar->m_date;
        for (const CFixture& f : g_Fixtures)
            if ((f.mi_homeId == club || f.mi_awayId == club) && f.m_date.mi_day == today.mi_day &&
                f.m_date.mi_month == today.mi_month && f.m_date.mi_year == today.mi_year)
                return &f;
        return nullptr;
    }

    // Continue through the days, what waits for a reply answered, to the
    // morning of the club's next match: its home page.
    void ContinueToTheMatchMorning(int32_t club, int& press)
    {
        while (!ClubFixtureToday(club) && !HasFatalFailure()) {
            ASSERT_TRUE(AnswerWhatWaits());
            ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
        }
        ASSERT_TRUE(AnswerWhatWaits());
        ASSERT_TRUE(Step("club " + std::to_string(club) + " plays on " + Where(),
                         Game().mi_currentScreen == MAIN_SCREEN));
    }

    // The live match of the career's club.
    CMatch* UserMatch() const
    {
        const int32_t club = g_pCalendar->mi_userTeamId;
        for (const auto& m : g_LiveMatches)
            if (m->mi_homeId == club || m->mi_awayId == club)
                return m.get();
        return nullptr;
    }

    // A right click: the button's press in one tick, its release in the next.
    void RightClickAt(int x, int y)
    {
        for (const bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_RIGHT;
            e.button.x = x;
            e.button.y = y;
            Tick(&e);
        }
    }

    // The middle of an eleven slot's band on the selection page.
    static constexpr int SLOT_X = 700;
    static int SlotY(int slot) { return 202 + 25 * slot + 12; }

    // On the selection page the day opened, as a user picks by hand: a fit
    // squad player from outside the eleven dragged by his name in the list
    // onto a slot of the eleven (that of a player who cannot play when there
    // is one, his roles passing to the new man, else that of a fit player
    // without a role), again for every other player in it who cannot play;
    // then the last one dragged in made captain with the roles menu on his
    // slot. True when all took.
    bool PickByHand(int32_t club)
    {
        CTeam* team = FindTeam(club);
        if (!Step("the selection page of the club, " + Where(),
                  team && Game().mi_currentScreen == TEAM_SCREEN && g_teamPageCode == TEAMPAGE_SELECTION))
            return false;
        auto inEleven = [&](int32_t p) {
            return std::find(std::begin(team->mi_eleven), std::end(team->mi_eleven), p) != std::end(team->mi_eleven);
        };
        auto fit = [](int32_t p) {
            const CPlayer* r = PlayerByIndex(p);
            return r && !r->mb_injured && !r->mb_onNationalDuty && !r->mb_rested;
        };
        auto hasRole = [&](int32_t p) {
            return p == team->mi_captain || p == team->mi_wicketKeeper || p == team->mi_openingBowler1
                   || p == team->mi_openingBowler2;
        };
        int32_t player = -1;
        std::string name;
        int dropped = -1;
        for (int drag = 0; drag < CTeam::ELEVEN; ++drag) {
            const int first = g_teamList.First();
            const int shown = std::min<int>(TEAM_LIST_ROWS, static_cast<int>(g_teamSquadList.size()) - first);
            int row = -1;
            for (int i = 0; i < shown && row < 0; ++i) {
                const int32_t p = g_teamSquadList[static_cast<size_t>(first + i)];
                if (!inEleven(p) && fit(p))
                    row = i;
            }
            int slot = -1;
            for (int k = CTeam::ELEVEN - 1; k >= 0 && slot < 0; --k)
                if (!fit(team->mi_eleven[k]))
                    slot = k;
            if (slot < 0 && drag > 0)
                break;
            for (int k = CTeam::ELEVEN - 1; k >= 0 && slot < 0; --k)
                if (fit(team->mi_eleven[k]) && !hasRole(team->mi_eleven[k]))
                    slot = k;
            if (!Step("a fit player outside the eleven is listed, a slot to drop him on", row >= 0 && slot >= 0))
                return false;
            player = g_teamSquadList[static_cast<size_t>(first + row)];
            const CPlayer& p = *PlayerByIndex(player);
            name = std::string(p.ms_firstName) + " " + p.ms_surname;
            const int nameY = TEAM_FIRST_ROW_Y + TEAM_ROW_HEIGHT * row + 8;
            Mouse(330, nameY, false);
            Mouse(330, nameY, true);
            Mouse(SLOT_X, SlotY(slot) - 30, true);
            Mouse(SLOT_X, SlotY(slot), true);
            if (drag == 0)
                Screenshot("matchday_selection_drag");
            Mouse(SLOT_X, SlotY(slot), false);
            if (!Step(name + " dragged from list row " + std::to_string(row + 1) + " into slot " +
                          std::to_string(slot + 1),
                      team->mi_eleven[slot] == player && Game().mi_currentScreen == TEAM_SCREEN))
                return false;
            dropped = slot;
        }
        RightClickAt(SLOT_X, SlotY(dropped));
        const CPopupMenu* menu = g_teamRolesMenu;
        // The menu: the four roles and Cancel.
        if (!Step("the roles menu opens on his slot",
                  Usable(menu) && menu->mi_menuState == MENU_OPEN && menu->RowCount() == 5))
            return false;
        Screenshot("matchday_roles_menu");
        ClickAt(menu->mi_x + menu->mi_width / 2, menu->mi_y + ROW_HEIGHT / 2);
        if (!Step(name + " made captain with the roles menu",
                  team->mi_captain == player && g_teamRolesMenu->mi_menuState == MENU_CLOSED))
            return false;
        // The second opening bowler's role stands empty, as when its holder
        // has left the club: the rest of the eleven can play and holds its
        // roles, so that role alone keeps the eleven incomplete.
        team->mi_openingBowler2 = -1;
        const bool elevenFit = std::all_of(std::begin(team->mi_eleven), std::end(team->mi_eleven), fit);
        return Step("the eleven can play, its captain, keeper and first opening bowler named, the second missing",
                    elevenFit && team->mi_captain > 0 && team->mi_wicketKeeper > 0 && team->mi_openingBowler1 > 0);
    }

    // Continue through the days to the toss of the club's next match:
    // the contract reminder answered on the home page, and the eleven
    // completed with "Auto Selection" when the day refuses an incomplete
    // one (its picture taken when a name is given). With `byHand`, the
    // first time the day opens the selection page a player is picked by
    // hand before Continue, which must then refuse the eleven. The club's
    // match, the watched one.
    CMatch* ContinueToTheToss(int& press, const char* selectionShot = nullptr, bool byHand = false)
    {
        const int32_t club = g_pCalendar->mi_userTeamId;
        bool pickedByHand = false;
        while (Game().mi_currentScreen != TOSS_SCREEN && !HasFatalFailure()) {
            if (byHand && !pickedByHand && !MessageBoxVisible() && Game().mi_currentScreen == TEAM_SCREEN
                && g_teamPageCode == TEAMPAGE_SELECTION) {
                pickedByHand = true;
                if (!PickByHand(club))
                    return nullptr;
                CountedContinue(press);
                if (!Step("Continue after the pick by hand meets the box, " + Where(),
                          MessageBoxVisible() && std::string(g_messageBoxText) == TEAM_INCOMPLETE_TEXT))
                    return nullptr;
            }
            if (MessageBoxVisible()) {
                const std::string text = g_messageBoxText;
                if (!Step("the box \"" + text + "\" on " + Where(), text == TEAM_INCOMPLETE_TEXT))
                    return nullptr;
                AnswerBoxOk();
                if (!Step("OK; on " + Where(), Game().mi_currentScreen == TEAM_SCREEN && !MessageBoxVisible()))
                    return nullptr;
                Click(g_teamAutoSelectButton, "Auto Selection");
                const CTeam* team = FindTeam(club);
                Step("\"Auto Selection\" picked the eleven with both opening bowlers",
                     team && team->mi_eleven[0] > 0 && team->mi_captain > 0 && team->mi_openingBowler1 > 0
                         && team->mi_openingBowler2 > 0 && team->mi_openingBowler1 != team->mi_openingBowler2);
                if (selectionShot)
                    Screenshot(selectionShot);
                continue;
            }
            if (!AnswerWhatWaits())
                return nullptr;
            if (m_onSelectionPage && Game().mi_currentScreen == TEAM_SCREEN && g_teamPageCode == TEAMPAGE_SELECTION)
                m_onSelectionPage();
            if (Game().mi_currentScreen == TODAYS_FIXTURES_SCREEN && !mb_clubFixtureSeen && ClubListedToday(club))
                CheckClubInYellow(club);
            CountedContinue(press);
        }
        if (byHand && !Step("the eleven was picked by hand on the way", pickedByHand))
            return nullptr;
        CMatch* m = UserMatch();
        if (!Step("the toss of the club's match on " + Where(), m != nullptr && WatchedMatch() == m))
            return nullptr;
        std::printf("match %d: %s v %s, competition %d, type %d\n", m->mi_matchId, m->GetSideName(m->mi_homeId),
                    m->GetSideName(m->mi_awayId), m->mi_competitionId, m->mi_matchType);
        return m;
    }

    // The toss: the coin, then bowl when the club wins it (its picture
    // taken when a name is given), and the toss screen's Continue to the
    // match screen.
    void TossAndPlay(CMatch& m, const char* shot = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(Click(g_tossCoinButton, "Do Coin Toss"));
        const bool won = m.SideIsHuman(m.mi_tossWinner);
        Step(std::string("the toss won by ") + m.GetSideName(m.mi_tossWinner), m.mi_tossWinner > 0);
        if (won) {
            ASSERT_NO_FATAL_FAILURE(Click(g_tossBowlButton, "Bowl"));
            Step("the club chose to bowl", m.mi_tossChoice == TOSS_BOWL);
        }
        if (shot)
            Screenshot(shot);
        ASSERT_NO_FATAL_FAILURE(Click(g_tossContinueButton, "the toss screen's Continue"));
        ASSERT_TRUE(Step("on " + Where(), Game().mi_currentScreen == MATCH_SCREEN));
    }

    // Whatever the match screen asks is answered as a user would; true when
    // something was answered.
    bool AnswerMatchScreen(CMatch& m)
    {
        if (MessageBoxVisible()) {
            Step(std::string("a box on the match screen: \"") + g_messageBoxText + "\"", false);
            AnswerBoxOk();
            return true;
        }
        if (Usable(g_eventPopup)) {
            // Return that never dismisses would answer the same popup for ever.
            if (++mi_popups > MAX_POPUPS) {
                Step("more than " + std::to_string(MAX_POPUPS) + " popups", false);
                return false;
            }
            KeyPress(SDL_SCANCODE_RETURN);
            return true;
        }
        if (Usable(g_selectWindow)) {
            // The first enabled row; when the match refuses him (he bowled
            // the last over), the next one, as the user would go on.
            for (int row = mi_selectTried + 1; row < 11; ++row) {
                if (!Usable(g_selectRowSpots[row]))
                    continue;
                ClickChild(g_selectWindow, g_selectRowSpots[row], "a Select row");
                if (Usable(g_selectWindow)) {
                    mi_selectTried = row;
                    ++mi_selectRefusals;
                    std::printf("the match refuses row %d of \"%s\"\n", row, g_selectWindow->ms_caption);
                } else {
                    mi_selectTried = -1;
                    ++mi_selects;
                }
                return true;
            }
            mi_selectTried = -1;
            Step(std::string("the Select window \"") + g_selectWindow->ms_caption + "\" takes none of its rows", false);
            g_selectWindow->Hide();
            return true;
        }
        if (Usable(g_followOnWindow)) {
            ClickIn(g_followOnWindow, g_followOnYesButton, "follow on: Yes");
            return true;
        }
        if (Usable(g_declareWindow)) {
            ClickIn(g_declareWindow, g_declareNoButton, "declare: No");
            return true;
        }
        if (m.mi_status == MATCHSTATUS_INNINGS_BREAK && Usable(g_continueButton)) {
            Click(g_continueButton, "Continue after the innings break");
            return true;
        }
        return false;
    }

    // Play on AUTO: Fast until one replay has been watched to its end, a
    // popup and a Select window answered; after the first replay the
    // highlights are switched off in the Highlights Options window (a replay
    // that opens before that is closed with Space).
    // (With `popupAndSelect` clear, play stops once the first replay has
    // been watched to its end; the highlights stay as they are. A picture
    // of the first replay is taken REPLAY_SHOT_TICK ticks in when a name is
    // given.)
    void PlayUntilReplayWatched(CMatch& m, bool popupAndSelect = true, const char* replayShot = nullptr)
    {
        const double start = CpuMs();
        bool watched = false;
        bool switchOff = false;
        int replayTicks = 0;
        int steps = 0;
        for (; steps < MAX_PLAY_STEPS; ++steps) {
            if (Usable(g_highlightsWindow)) {
                if (watched) {
                    KeyPress(SDL_SCANCODE_SPACE);
                    continue;
                }
                // Watched to its end: the window closes by itself.
                ++replayTicks;
                Tick();
                if (replayShot && replayTicks == REPLAY_SHOT_TICK && Usable(g_highlightsWindow))
                    Screenshot(replayShot);
                if (!Usable(g_highlightsWindow)) {
                    const CBallReplay* replay = CurrentReplay();
                    watched = Step("a replay watched to its end in " + std::to_string(replayTicks) + " ticks",
                                   replay && replay->mb_playedToEnd == 1);
                    ASSERT_TRUE(watched);
                    switchOff = popupAndSelect;
                }
                continue;
            }
            if (AnswerMatchScreen(m))
                continue;
            ASSERT_FALSE(HasFatalFailure());
            if (switchOff) {
                // No more replays: Highlights Options, Select None, Done.
                switchOff = false;
                ASSERT_NO_FATAL_FAILURE(Click(g_highlightsOptionsButton, "Highlights Options"));
                ASSERT_NO_FATAL_FAILURE(ClickIn(g_highlightsOptionsWindow, g_highlightsNoneButton, "Select None"));
                ASSERT_NO_FATAL_FAILURE(ClickIn(g_highlightsOptionsWindow, g_highlightsDoneButton, "Done"));
                Step("the highlights switched off in the Highlights Options window",
                     !Usable(g_highlightsOptionsWindow)
                         && std::all_of(std::begin(g_highlightOptions), std::end(g_highlightOptions),
                                        [](uint8_t on) { return on == 0; }));
                continue;
            }
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED)
                break;
            if (watched && (!popupAndSelect || (mi_popups >= 1 && mi_selects >= 1)))
                break;
            if (g_playState != PLAY_RUNNING) {
                KeyPress(SDL_SCANCODE_N);
                continue;
            }
            Tick();
        }
        std::printf("figure: AUTO: Fast play: %d balls in %d steps, %d popups, %d Select windows (%d rows refused), "
                    "%.0f ms CPU\n",
                    m.mi_ballsInMatch, steps, mi_popups, mi_selects, mi_selectRefusals, CpuMs() - start);
        if (!popupAndSelect) {
            Step("one replay watched", watched, "balls " + std::to_string(m.mi_ballsInMatch));
            return;
        }
        Step("one replay watched, a popup answered, a Select window answered",
             watched && mi_popups >= 1 && mi_selects >= 1,
             "balls " + std::to_string(m.mi_ballsInMatch) + ", status " + std::to_string(m.mi_status));
    }

    // Today's fixtures list the club's own fixture: its name is drawn in
    // yellow (the user's side); the page's picture is taken.
    static bool ClubListedToday(int32_t club)
    {
        for (const CFixture& f : g_TodaysFixtures)
            if (f.mi_homeId == club || f.mi_awayId == club)
                return true;
        return false;
    }
    void CheckClubInYellow(int32_t club)
    {
        mb_clubFixtureSeen = true;
        const CTeam* team = FindTeam(club);
        const std::string name = team ? team->ms_name : "?";
        bool yellow = false;
        for (const CWidgetDrawCall& call : frametest::RecordFrame(Game()))
            yellow = yellow || (call.mi_kind == DRAW_TEXT && call.ms_text == name && call.mi_colour == 0xFFFFFF00u);
        Step("today's fixtures on " + Where() + " list " + name + " in yellow", yellow);
        Screenshot("matchday_todays_fixtures");
    }

    bool mb_clubFixtureSeen = false;
    // Called on the club's selection page each time ContinueToTheToss is
    // about to press Continue there.
    std::function<void()> m_onSelectionPage;
    int mi_popups = 0;
    int mi_selects = 0;
    int mi_selectRefusals = 0;
    int mi_selectTried = -1; // the row last refused in the open Select window
};

} // namespace matchdayrun
