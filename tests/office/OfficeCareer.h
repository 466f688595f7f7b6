#pragma once
// A new career of the generated world in a headless game with the office
// and match-day screens in its table and the shell's hooks installed: the
// user coaches the first club (1101), whose cup is played from the third
// day of the first season. The day advance brings it, as Continue would
// (every item awaiting a reply answered by the assistant), to the morning
// of the club's first cup match day, with today's fixtures showing, or to
// that day's evening, with today's scoreboard showing. A career may also
// start with the coach out of work, as careertool's `new` starts it
// without a club. Used by the office tests (OfficeCareerKit.h) and by
// `frame_bench office`; it needs no test framework.
#include "career/Coaching.h"
#include "career/SaveSeam.h"
#include "tests/common/CupCareer.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/office/StaffWorld.h"

#include "screens/matchday/MatchDayScreens.h"
#include "screens/office/OfficeScreens.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/platform/Headless.h"
#include "world/Fixture.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace officecareer {

constexpr int32_t CAREER_CLUB = 1101;
// Calls of the day advance a road may take before it is taken as lost.
constexpr int MAX_DAY_CALLS = 400;

// The club plays today: one of today's fixtures names it.
inline bool ClubPlaysToday(int32_t club)
{
    for (const CFixture& f : g_TodaysFixtures)
        if (f.mi_homeId == club || f.mi_awayId == club)
            return true;
    return false;
}

// The day advance once, as Continue calls it, every item awaiting a reply
// answered first (as the assistant would).
inline void ContinueDay(CCalendar& calendar)
{
    for (CUserCoach& user : g_UserCoaches)
        for (CNewsItem& item : user.mv_inbox)
            if (item.AwaitsReply())
                item.mb_handled = 1;
    calendar.AdvanceDay();
}

// The last day of the current season on which a cup match is played.
inline CDate LastCupDay()
{
    CDate last{};
    for (const CFixture& f : g_Fixtures)
        if (f.mi_competitionId == CUP && f.m_date.mi_seasonId == g_pCalendar->m_date.mi_seasonId &&
            f.m_date.mi_dayNumber > last.mi_dayNumber)
            last = f.m_date;
    return last;
}

// The days run on as a holiday (the assistant picks the user's side) to the
// end of the season's last cup day; the calls of the day advance made.
inline int PlayRestOfCupSeason(CCalendar& calendar)
{
    const CDate last = LastCupDay();
    int calls = 0;
    for (; calls < 20000 && calendar.m_date.mi_seasonId == last.mi_seasonId &&
           calendar.m_date.mi_dayNumber <= last.mi_dayNumber;
         ++calls) {
        calendar.mb_holiday = 1;
        ContinueDay(calendar);
    }
    calendar.mb_holiday = 0;
    return calls;
}

// The current screen once the game object has one.
inline int32_t Screen() { return g_pGame ? g_pGame->mi_currentScreen : 0; }

// The morning of the club's first match day: today's fixtures current at
// 08:45 with the club among them. False (with the reason) when the road
// does not get there.
inline bool ToMatchMorning(CCalendar& calendar, std::string& why, int32_t club = CAREER_CLUB)
{
    for (int call = 0; call < MAX_DAY_CALLS; ++call) {
        if (Screen() == TODAYS_FIXTURES_SCREEN && ClubPlaysToday(club))
            return true;
        ContinueDay(calendar);
    }
    why = "no match day of club " + std::to_string(club) + " within " + std::to_string(MAX_DAY_CALLS) + " calls";
    return false;
}

// That day's evening: the club's coach leaves the day's play to the
// computer (the club is not human-managed while its matches are made and
// played), and the calls go on to today's scoreboard at 22:45; the club is
// the user's again on it.
inline bool ToMatchEvening(CCalendar& calendar, std::string& why, int32_t club = CAREER_CLUB)
{
    if (!ToMatchMorning(calendar, why, club))
        return false;
    CTeam* team = FindTeam(club);
    if (!team) {
        why = "no club " + std::to_string(club);
        return false;
    }
    team->mb_humanManaged = 0;
    for (int call = 0; call < 8 && Screen() != TODAYS_SCOREBOARD_SCREEN; ++call)
        ContinueDay(calendar);
    team->mb_humanManaged = 1;
    if (Screen() != TODAYS_SCOREBOARD_SCREEN) {
        why = std::string("the day ended on ") + (ScreenName(Screen()) ? ScreenName(Screen()) : "?");
        return false;
    }
    return true;
}

// A new career as careertool's `new` makes one without --club: the world
// made ready as the main menu's New Game makes it, the user's coach made by
// the career's own MakeHumanCoach without a club, his first news delivered
// and the first call of the day advance made (after `beforeFirstDay`, where
// a test adds what it needs: a tour, a national job). No competition is added, so
// the first season's days pass quickly.
inline void StartUnemployedCareer(CCalendar& calendar, const std::function<void()>& beforeFirstDay = {})
{
    SetupNewCareerWorld();
    calendar.mi_mode = GAMEMODE_CAREER;
    calendar.mi_userCoachIndex = 0;
    calendar.mi_userTeamId = 0;
    staffworld::AddUserCoach(0, "Ann", "Lee");
    if (beforeFirstDay)
        beforeFirstDay();
    const CDate& today = calendar.m_date;
    g_UserCoaches.front().DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    calendar.AdvanceDay();
}

// The headless game and the new career, for a test or a benchmark: the
// world is loaded from the game's generated folder (the working folder
// while it lives). The user coaches `club`, or starts without a job for a
// club of 0; `beforeFirstDay` runs before the day advance's first call.
class CCareerGame {
public:
    explicit CCareerGame(uint32_t seed = 7, int32_t club = CAREER_CLUB,
                         const std::function<void()>& beforeFirstDay = {})
    {
        m_savedCwd = std::filesystem::current_path();
        // What the career writes (the player histories at a change of
        // season, saves) goes to a folder of its own, never into the game
        // folder it runs in, which other tests read.
        static int s_careers = 0;
        m_saves = std::filesystem::temp_directory_path() /
                  ("kb_career_game_" + std::to_string(getpid()) + "_" + std::to_string(++s_careers));
        std::filesystem::create_directories(m_saves);
        SetSavesFolder(m_saves.string());
        std::filesystem::current_path(KB_GAME_DIR_PATH);
        LoadGeneratedWorld();
        g_pCalendar = &m_calendar;
        ClearDayState();
        m_headless = std::make_unique<CHeadlessGame>();
        if (!m_headless->Ok())
            return;
        RegisterOfficeScreens();
        RegisterMatchDayScreens();
        InstallStartupHooks();
        m_headless->Game().SwitchScreen(MAIN_SCREEN);
        GameSrand(seed);
        if (club > 0)
            StartCupCareer(m_calendar, club, beforeFirstDay);
        else
            StartUnemployedCareer(m_calendar, beforeFirstDay);
        mb_ok = true;
    }
    ~CCareerGame()
    {
        if (m_headless && m_headless->Ok())
            m_headless->Game().SwitchScreen(MENU_SCREEN);
        m_headless.reset();
        ResetShellHooks();
        ResetShellSeams();
        ClearDayState();
        g_UserCoaches.clear();
        ClearWorldTables();
        g_pCalendar = nullptr;
        std::filesystem::current_path(m_savedCwd);
        SetSavesFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(m_saves, ignored);
    }
    CCareerGame(const CCareerGame&) = delete;
    CCareerGame& operator=(const CCareerGame&) = delete;

    bool Ok() const { return mb_ok; }
    CHeadlessGame& Headless() { return *m_headless; }
    CGame& Game() { return m_headless->Game(); }
    CCalendar& Calendar() { return m_calendar; }

private:
    std::filesystem::path m_savedCwd;
    std::filesystem::path m_saves;
    CCalendar m_calendar;
    std::unique_ptr<CHeadlessGame> m_headless;
    bool mb_ok = false;
};

} // namespace officecareer
