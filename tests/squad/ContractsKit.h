#pragma once
// The contracts' test world: the generated world with the served coach in
// charge of a club (1101) and of the national side of its players
// (Australia, which gives central contracts), on 11 April 2007 (day 10 of
// the April season 364). Beside the coach's club the world offers a player
// of his club, one of another club (1102), a free agent and a retiring
// player of the other club. No offer is in the market at the start, and
// the actions' run-long state (the comparison player, the last approach's
// answer) is as the program starts it. A test opens a player's page,
// chooses from its Actions menu and reads what it draws and queues.
#include "tests/squad/PlayerPageKit.h"

#include "career/NationalSquads.h"
#include "career/Transfers.h"
#include "screens/shared/PlayerTable.h"
#include "screens/squad/ContractScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace contractskit {

constexpr int32_t USER_CLUB = 1101;
constexpr int32_t OTHER_CLUB = 1102;
constexpr int32_t USER_NATION = 1; // Australia: central contracts, up to 25
constexpr int32_t COACH_ID = 90007;

inline bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

// The players of a club's squad, in slot order.
inline std::vector<int32_t> SquadOf(int32_t clubId)
{
    std::vector<int32_t> squad;
    if (const CTeam* club = FindTeam(clubId))
        for (int32_t slot : club->mi_squad)
            if (slot >= 1)
                squad.push_back(slot);
    return squad;
}

// The club's squad cut to `size` players (the player kept among them).
inline void CutSquad(int32_t clubId, size_t size, int32_t keep)
{
    CTeam& club = *FindTeam(clubId);
    std::vector<int32_t> squad = SquadOf(clubId);
    std::erase(squad, keep);
    squad.resize(std::min(squad.size(), size - 1));
    squad.insert(squad.begin(), keep);
    std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), 0);
    std::copy(squad.begin(), squad.end(), std::begin(club.mi_squad));
}

// A row of the Actions menu as the user sees it.
struct CMenuRow {
    std::string ms_text;
    bool mb_greyed;
    friend bool operator==(const CMenuRow&, const CMenuRow&) = default;
};
inline std::vector<CMenuRow> MenuRows()
{
    std::vector<CMenuRow> rows;
    if (g_playerActionMenu)
        for (const CListRow& r : g_playerActionMenu->mv_rows)
            rows.push_back({r.ms_text, r.mb_greyed != 0});
    return rows;
}

// The text of the last box queued, "<none>" when none is.
inline std::string LastMessage()
{
    return g_messageQueue.empty() ? std::string("<none>") : std::string(g_messageQueue.back().ms_text);
}

class CContractsTest : public squadtest::CPlayerPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(squadtest::CPlayerPageTest::SetUp());
        ResetRunState();
        g_TransferOffers.clear();
        g_messageQueue.clear();
        SetDate(11, 4, 2007, 10);
        m_calendar.m_date.mi_seasonId = 364;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.mi_userCoachIndex = 0;
        m_calendar.mi_userTeamId = USER_CLUB;
        CStaff& coach = g_UserCoaches.front().m_coach;
        coach.mi_id = COACH_ID;
        coach.mi_teamId = USER_CLUB;
        coach.mi_clubJob = 1;
        coach.mi_countryId = USER_NATION;
        coach.mi_nationalJob = 1;
        std::strcpy(coach.ms_firstName, "Ann");
        std::strcpy(coach.ms_surname, "Lee");
        coach.mb_humanControlled = 1;
        g_Staff.push_back(coach);
        CTeam& club = *FindTeam(USER_CLUB);
        club.mi_coachId = COACH_ID;
        club.mb_humanManaged = 1;
        CCountry& nation = *FindCountry(USER_NATION);
        ASSERT_EQ(nation.mb_centralContracts, 1);
        nation.mi_coachId = COACH_ID;
        nation.mb_humanManaged = 1;
        nation.mi_squadType = SQUAD_HOME_TEST;
        nation.mi_secondSquadType = SQUAD_HOME_TEST;
        std::fill(std::begin(nation.mb_squadNamed), std::end(nation.mb_squadNamed), uint8_t{0});
        nation.mb_centralContractsNamed = 0;
        nation.mv_nationalSquad.clear();
        nation.mv_testSelection.clear();
        nation.mv_oneDaySelection.clear();

        m_own = FirstOf(SquadOf(USER_CLUB), [](const CPlayer& p) { return p.IsEligibleFor(USER_NATION); });
        m_other = FirstOf(SquadOf(OTHER_CLUB), [](const CPlayer& p) { return !p.mb_retiringAtSeasonEnd; });
        ASSERT_GE(m_own, 1);
        ASSERT_GE(m_other, 1);
        const std::vector<int32_t> others = SquadOf(OTHER_CLUB);
        m_retiring = *std::find_if(others.rbegin(), others.rend(), [this](int32_t i) { return i != m_other; });
        g_Players[static_cast<size_t>(m_retiring)].mb_retiringAtSeasonEnd = 1;
        // A free agent: a player of neither season's club, not retired.
        for (int32_t i = 1; i < static_cast<int32_t>(g_Players.size()) && m_free < 1; ++i) {
            const CPlayer& p = g_Players[static_cast<size_t>(i)];
            if (p.ms_surname[0] && p.mi_aprilTeam <= 0 && p.mi_octoberTeam <= 0 && !p.mb_retired &&
                !p.mb_retiringAtSeasonEnd)
                m_free = i;
        }
        ASSERT_GE(m_free, 1);
        for (int32_t i : {m_own, m_other, m_free})
            g_Players[static_cast<size_t>(i)].mb_signedForOtherClub = 0;
    }

    void TearDown() override
    {
        g_TransferOffers.clear();
        g_messageQueue.clear();
        ResetRunState();
        squadtest::CPlayerPageTest::TearDown();
    }

    static void ResetRunState()
    {
        g_comparisonPlayerId = 0;
        g_lastTransferBlockReason = -1;
        g_arrangedMoveClubId = -1;
    }

    template <class Test>
    static int32_t FirstOf(const std::vector<int32_t>& players, Test test)
    {
        for (int32_t i : players)
            if (test(g_Players[static_cast<size_t>(i)]))
                return i;
        return 0;
    }

    CPlayer& Player(int32_t index) { return g_Players[static_cast<size_t>(index)]; }
    CCountry& Nation() { return *FindCountry(USER_NATION); }
    CTeam& Club(int32_t id = USER_CLUB) { return *FindTeam(id); }

    // The Actions menu opened with its tab.
    void OpenActions()
    {
        ASSERT_TRUE(Usable(g_playerTabs[PLAYERTAB_ACTIONS]));
        ClickWidget(g_playerTabs[PLAYERTAB_ACTIONS]);
        ASSERT_EQ(g_playerActionMenu->mi_menuState, MENU_OPEN);
    }
    // The menu's row with that id chosen, the menu opened first.
    void Choose(int32_t id)
    {
        AnswerBoxes();
        ASSERT_NO_FATAL_FAILURE(OpenActions());
        const int32_t row = g_playerActionMenu->FindRowIndexById(id);
        ASSERT_EQ(g_playerActionMenu->IdOf(row), id);
        const CPopupMenu& menu = *g_playerActionMenu;
        // The pointer comes to rest on the row before the press, as the
        // user's does.
        const int x = menu.mi_x + 20;
        const int y = menu.mi_y + ROW_HEIGHT * row + ROW_HEIGHT / 2;
        frametest::MouseTick(*m_headless, x, y, false);
        frametest::Click(*m_headless, x, y);
    }
    // The boxes queued so far answered with their OK, as the user reads
    // them.
    void AnswerBoxes()
    {
        for (int i = 0; i < 8; ++i) {
            frametest::Tick(*m_headless);
            if (!MessageBoxVisible())
                return;
            frametest::ClickInWindow(*m_headless, *g_messageBox.m_window, *g_messageBox.m_ok);
        }
    }
    // "Yes" or "No" of the confirmation window.
    void Confirm(bool yes)
    {
        ASSERT_TRUE(g_playerConfirmWindow && g_playerConfirmWindow->mb_visible);
        frametest::ClickInWindow(*m_headless, *g_playerConfirmWindow, yes ? *g_playerConfirmYes : *g_playerConfirmNo);
    }
    // The offer screen reached from the player's page with the row.
    void OfferFromMenu(int32_t player, int32_t id)
    {
        Enter(player);
        ASSERT_NO_FATAL_FAILURE(Choose(id));
        ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
    }

    int32_t m_own = 0;
    int32_t m_other = 0;
    int32_t m_free = 0;
    int32_t m_retiring = 0;
};

} // namespace contractskit
