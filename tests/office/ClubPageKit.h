#pragma once
// The club page's test world: the generated world with the served coach in
// charge of its first club, whose squad is made 25 players strong (its own
// players first, then free players, then players of other clubs), with one
// player injured, one away with his national side and one rested by it.
// The club's eleven is the assistant's pick made before those three were
// set apart, so the eleven holds players who cannot play. A test changes
// the squad's size, opens the page on any club and page, drives the mouse
// (a drop-down's row chosen as a user chooses it) and takes pictures. The
// page's program-wide state (view, orders, kept scroll value, drag) starts
// as at the program's start in every test.
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "engine/Selection.h"
#include "screens/office/TeamPage.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/Widget.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace clubpage {

constexpr int32_t USER_CLUB = 1101;
constexpr int32_t OTHER_CLUB = 1102;
constexpr int32_t USER_STAFF_ID = 90001;
constexpr int SQUAD_SIZE = 25;
// Squad slots of the players set apart.
constexpr int INJURED_SLOT = 2;
constexpr int DUTY_SLOT = 4;
constexpr int RESTED_SLOT = 6;

// Shown and taking clicks.
inline bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

class CClubPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        // The world first: loading it clears the user coaches the page kit
        // then sets up.
        LoadGeneratedWorld();
        ASSERT_NE(FindTeam(USER_CLUB), nullptr);
        ASSERT_NE(FindTeam(OTHER_CLUB), nullptr);
        ResetPageState();
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        SetDate(11, 10, 2007, 10);
        m_calendar.mi_userTeamId = USER_CLUB;
        m_calendar.mi_userCoachIndex = 0;
        CStaff& coach = g_UserCoaches.front().m_coach;
        coach.mi_id = USER_STAFF_ID;
        coach.mi_teamId = USER_CLUB;
        std::strcpy(coach.ms_firstName, "Ann");
        std::strcpy(coach.ms_surname, "Lee");
        // The career keeps his record among the world's coaches too.
        coach.mb_humanControlled = 1;
        g_Staff.push_back(coach);
        Club().mi_coachId = USER_STAFF_ID;
        Club().mb_humanManaged = 1;
        g_userSidesToday.clear();
        g_messageQueue.clear();
        ASSERT_NO_FATAL_FAILURE(SetSquadSize(SQUAD_SIZE));
        StoreTeamSelection(Club(), PickTeamSelection(USER_CLUB, 0, 0, 0));
        Squad(INJURED_SLOT).mb_injured = 1;
        Squad(INJURED_SLOT).mi_injuryDays = 12;
        Squad(DUTY_SLOT).mb_onNationalDuty = 1;
        Squad(RESTED_SLOT).mb_rested = 1;
    }

    void TearDown() override
    {
        COfficePageTest::TearDown();
        g_userSidesToday.clear();
        g_messageQueue.clear();
        g_teamPageId = 0;
        g_teamPageCode = 0;
        ResetPageState();
        ClearWorldTables();
    }

    // The page's state that outlives a visit, as the program starts it: a
    // scroll value or view one test leaves must not reach the next.
    static void ResetPageState()
    {
        g_teamView = 5001;
        g_teamTacticsOrder = 201;
        g_teamSavedScroll = -1;
        g_teamPopupSlot = -1;
        g_teamNextFixture = -1;
        g_teamSquadList.clear();
    }

    static CTeam& Club(int32_t id = USER_CLUB) { return *FindTeam(id); }

    // The player in a squad slot of the user's club.
    static CPlayer& Squad(int slot) { return *PlayerByIndex(Club().mi_squad[slot]); }

    // The user's club holds exactly `size` players (at most the slots), in
    // the first slots: its own first, then free players, then others'.
    static void SetSquadSize(int size)
    {
        CTeam& club = Club();
        std::vector<int32_t> players;
        for (int32_t p : club.mi_squad)
            if (p >= 1 && PlayerByIndex(p))
                players.push_back(p);
        auto listed = [&](int32_t p) { return std::find(players.begin(), players.end(), p) != players.end(); };
        for (int pass = 0; pass < 2; ++pass)
            for (int32_t p = 1; p < static_cast<int32_t>(g_Players.size()) && players.size() < size_t(size); ++p) {
                const CPlayer& r = g_Players[p];
                const bool free = r.mi_aprilTeam == 0 && r.mi_octoberTeam == 0;
                if ((pass == 1 || free) && !listed(p))
                    players.push_back(p);
            }
        ASSERT_GE(players.size(), size_t(size));
        players.resize(size);
        std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), 0);
        std::copy(players.begin(), players.end(), club.mi_squad);
    }

    // The club's eleven emptied, its roles unassigned.
    static void ClearEleven(CTeam& club)
    {
        std::fill(std::begin(club.mi_eleven), std::end(club.mi_eleven), -1);
        club.mi_captain = club.mi_wicketKeeper = club.mi_openingBowler1 = club.mi_openingBowler2 = -1;
    }

    // The page of a club opened as a plain visit (page 0) or on a page.
    void Open(int32_t clubId = USER_CLUB, int32_t page = 0)
    {
        g_teamPageId = clubId;
        g_teamPageCode = page;
        Game().SwitchScreen(TEAM_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
        frametest::Tick(*m_headless);
    }

    // The mouse: a tick with the left button as given at (x, y).
    void Mouse(int x, int y, bool down) { frametest::MouseTick(*m_headless, x, y, down); }
    // The right button pressed and released at (x, y), a tick each.
    void RightClick(int x, int y) { frametest::RightClick(*m_headless, x, y); }
    // A drop-down's row chosen with the mouse: a click on the header opens
    // the list, a click on the row's middle chooses it.
    void ChooseRow(CDropDown* choice, int row)
    {
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->mb_visible == 1 && choice->mb_disabled == 0);
        ASSERT_TRUE(frametest::ChooseRow(*m_headless, *choice, row));
        ASSERT_EQ(choice->mi_ddState, DROPDOWN_CLOSED);
    }
    // Press at one point, move to another, release there.
    void Drag(int fromX, int fromY, int toX, int toY) { frametest::Drag(*m_headless, fromX, fromY, toX, toY); }
};

} // namespace clubpage
