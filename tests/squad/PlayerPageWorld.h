#pragma once
// The player page's world: the new career of OfficeCareer.h (the generated
// world, the user at club 1101) with the squad screens in the game's table,
// a saves folder of its own, and the days run on with the club captained by
// the computer until some of its cup matches are finished and booked (the
// players' season blocks filled, the matches in g_FinishedMatches). Past
// seasons go into the player-history files through the world's own writer.
// Used by the squad tests and by `frame_bench squad`; it needs no test
// framework.
#include "tests/office/OfficeCareer.h"

#include "career/SaveSeam.h"
#include "engine/Match.h"
#include "screens/squad/PlayerScreen.h"
#include "screens/squad/SquadScreens.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "tests/shell/FrameTestKit.h"
#include "world/PlayerHistory.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace playerworld {

using officecareer::CAREER_CLUB;

// Calls of the day advance the matches may take before the road is lost.
constexpr int MAX_MATCH_CALLS = 600;

// The finished matches the club played.
inline int ClubMatchesFinished(int32_t club)
{
    int count = 0;
    for (const auto& m : g_FinishedMatches)
        if (m && (m->mi_homeId == club || m->mi_awayId == club))
            ++count;
    return count;
}

// Whether the player batted (a line with a how-out) and bowled (a ball) in
// the finished matches.
inline bool BattedAndBowled(int32_t player)
{
    bool batted = false;
    bool bowled = false;
    for (const auto& m : g_FinishedMatches)
        for (const CInnings& in : m->m_innings) {
            if (!in.mb_started)
                continue;
            for (int j = 0; j < SIDE_PLAYERS; ++j) {
                batted = batted || (in.m_batting[j].mi_player == player && in.m_batting[j].mi_howOut != 0);
                bowled = bowled || (in.m_bowling[j].mi_player == player && in.m_bowling[j].mi_balls > 0);
            }
        }
    return batted && bowled;
}

// A history line of a past season: a block of counts for the player in the
// class (1 Test, 2 ODI, 3 first-class, 4 List A) with his club of the time.
inline CPlayerHistoryEntry PastSeason(int32_t player, int32_t season, int32_t classCode, int32_t club,
                                      int32_t runs)
{
    CPlayerHistoryEntry line;
    line.mi_teamId = club;
    line.mi_furtherId = player;
    line.mi_seasonId = season;
    line.mi_furtherValue = classCode;
    line.mi_matches = 8;
    line.mi_innings = 14;
    line.mi_notOuts = 2;
    line.mi_runs = runs;
    line.mi_highScore = runs / 4;
    line.mb_highScoreNotOut = 1;
    line.mi_hundreds = runs / 400;
    line.mi_fifties = runs / 150;
    line.mi_catches = 5;
    line.mi_ballsBowled = 601;
    line.mi_maidens = 12;
    line.mi_runsConceded = 330;
    line.mi_wickets = 11;
    line.mi_bestInningsWickets = 4;
    line.mi_bestInningsRuns = 37;
    line.mi_bestMatchWickets = 6;
    line.mi_bestMatchRuns = 80;
    line.mi_haulsFirst = 1;
    return line;
}

// A row of the player page's Actions menu chosen with the mouse: the tab
// clicked, the pointer brought to rest on the row, as the user's does, then
// the row clicked. False when the menu did not open or has no such row.
inline bool ChoosePlayerAction(CHeadlessGame& headless, int32_t id)
{
    frametest::ClickWidget(headless, *g_playerTabs[PLAYERTAB_ACTIONS]);
    const CPopupMenu& menu = *g_playerActionMenu;
    const int32_t row = menu.FindRowIndexById(id);
    if (menu.mi_menuState != MENU_OPEN || menu.IdOf(row) != id)
        return false;
    const int x = menu.mi_x + 20;
    const int y = menu.mi_y + ROW_HEIGHT * row + ROW_HEIGHT / 2;
    frametest::MouseTick(headless, x, y, false);
    frametest::Click(headless, x, y);
    return true;
}

class CPlayerPageWorld {
public:
    explicit CPlayerPageWorld(uint32_t seed = 7) : m_career(seed)
    {
        static int s_count = 0;
        m_saves = std::filesystem::temp_directory_path() /
                  ("kb_player_page_" + std::to_string(getpid()) + "_" + std::to_string(++s_count));
        std::filesystem::create_directories(m_saves);
        SetSavesFolder(m_saves.string());
        if (m_career.Ok())
            RegisterSquadScreens();
    }
    ~CPlayerPageWorld()
    {
        SetSavesFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(m_saves, ignored);
    }
    CPlayerPageWorld(const CPlayerPageWorld&) = delete;
    CPlayerPageWorld& operator=(const CPlayerPageWorld&) = delete;

    bool Ok() const { return m_career.Ok(); }
    officecareer::CCareerGame& Career() { return m_career; }
    CGame& Game() { return m_career.Game(); }
    CCalendar& Calendar() { return m_career.Calendar(); }
    const std::filesystem::path& SavesPath() const { return m_saves; }

    // Runs the days on, the club captained by the computer, until it has
    // `matches` finished matches and the day is over. False (with the
    // reason) when the road does not get there.
    bool PlayClubMatches(int matches, std::string& why, int32_t club = CAREER_CLUB)
    {
        CTeam* team = FindTeam(club);
        if (!team) {
            why = "no club " + std::to_string(club);
            return false;
        }
        team->mb_humanManaged = 0;
        for (int call = 0; call < MAX_MATCH_CALLS; ++call) {
            if (ClubMatchesFinished(club) >= matches && officecareer::Screen() == MAIN_SCREEN)
                break;
            officecareer::ContinueDay(Calendar());
        }
        team->mb_humanManaged = 1;
        if (ClubMatchesFinished(club) < matches) {
            why = "club " + std::to_string(club) + " finished " + std::to_string(ClubMatchesFinished(club)) +
                  " matches in " + std::to_string(MAX_MATCH_CALLS) + " calls";
            return false;
        }
        return true;
    }

    // The first player of the club's squad who batted and bowled in the
    // finished matches; 0 when none did.
    int32_t Performer(int32_t club = CAREER_CLUB) const
    {
        const CTeam* team = FindTeam(club);
        if (!team)
            return 0;
        for (int32_t player : team->mi_squad)
            if (player >= 1 && BattedAndBowled(player))
                return player;
        return 0;
    }

    // The club's matches played (PlayClubMatches) and the player who batted
    // and bowled in them; 0, with the reason, when there is none.
    int32_t PlayForPerformer(int matches, std::string& why)
    {
        if (!Ok()) {
            why = "the game did not start";
            return 0;
        }
        if (!PlayClubMatches(matches, why))
            return 0;
        const int32_t player = Performer();
        if (player < 1)
            why = "nobody of the club batted and bowled";
        return player;
    }

    // The player page on the player, as a link opens it.
    void ShowPlayer(int32_t player)
    {
        g_targetPlayerId = player;
        Game().SwitchScreen(PLAYER_SCREEN);
    }

    // Writes the player's past seasons into the history files with the
    // world's writer: `seasons` seasons before the current one, each with a
    // first-class and a List A line.
    bool WriteHistory(int32_t player, int seasons)
    {
        const CPlayer* p = PlayerByIndex(player);
        if (!p)
            return false;
        std::vector<CPlayerHistoryEntry> lines;
        const int32_t current = Calendar().m_date.mi_seasonId;
        const int32_t club = p->mi_aprilTeam >= 1 ? p->mi_aprilTeam : p->mi_octoberTeam;
        for (int s = seasons; s >= 1; --s) {
            lines.push_back(PastSeason(player, current - s, 3, club, 300 + 10 * s));
            lines.push_back(PastSeason(player, current - s, 4, club, 200 + 10 * s));
        }
        return WritePlayerHistoryFiles(m_saves.string(), lines);
    }

private:
    officecareer::CCareerGame m_career;
    std::filesystem::path m_saves;
};

} // namespace playerworld
