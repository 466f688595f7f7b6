// The pitch of the club's match through Save & Exit and Load Game, tried as
// a user would, headless, through the real screens. A new career for "Ann
// Lee" at the first club goes on to the morning of the club's first match
// (08:45, the home page), where the team page reports the day's pitch; the
// career is saved there. Two new starts load it, each with the generator
// seeded afresh as a start of the program seeds it: the team page right
// after the load, the selection page the day opens and the toss must report
// the pitch read before the save, and the match is played on it. The second
// of them plays a few balls of the match and saves again on its first day,
// from the team page the match screen's "Main Screen" leads to; two more
// starts load that save, and the team page after the load and the one the
// match leads to must report the pitch the match is being played on.
#include "career/CareerProblems.h"
#include "engine/Conditions.h"
#include "screens/office/TeamPage.h"
#include "world/Calendar.h"

#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace pitchthroughloadsruntest {

namespace {

using namespace matchdayrun;

// The pitch a page reports: its bounce and turn lines.
struct CPitchReport {
    std::string ms_bounce;
    std::string ms_turn;
    bool operator==(const CPitchReport&) const = default;
    std::string Text() const { return "\"" + ms_bounce + "\" / \"" + ms_turn + "\""; }
};

CPitchReport ReportOf(float bounce, float turn)
{
    return {GetPitchBounceText(bounce), GetPitchTurnText(turn)};
}

// Every line the game can write for a pitch's bounce or turn.
const std::set<std::string>& BounceLines()
{
    static const std::set<std::string> lines = [] {
        std::set<std::string> s;
        for (int band = 0; band < 10; ++band)
            s.insert(GetPitchBounceText(static_cast<float>(band) + 0.5f));
        return s;
    }();
    return lines;
}
const std::set<std::string>& TurnLines()
{
    static const std::set<std::string> lines = [] {
        std::set<std::string> s;
        for (int band = 0; band < 5; ++band)
            s.insert(GetPitchTurnText(static_cast<float>(2 * band) + 1.0f));
        return s;
    }();
    return lines;
}

class PitchThroughLoadsRun : public CMatchDayRunKit {
protected:
    PitchThroughLoadsRun() { ms_docsPrefix = "kb_pitch_loads_run_"; }

    // The pitch lines the next frame draws, each set once; "<none>" for a
    // set the frame does not draw, "<two>" for one it draws twice over.
    CPitchReport PitchOnScreen()
    {
        std::set<std::string> bounce;
        std::set<std::string> turn;
        for (const CWidgetDrawCall& call : frametest::RecordFrame(Game())) {
            if (BounceLines().count(call.ms_text))
                bounce.insert(call.ms_text);
            if (TurnLines().count(call.ms_text))
                turn.insert(call.ms_text);
        }
        auto one = [](const std::set<std::string>& s) {
            return s.empty() ? std::string("<none>") : s.size() > 1 ? std::string("<two>") : *s.begin();
        };
        return {one(bounce), one(turn)};
    }

    // The shell's Squad and the Team Selection tab: the club's page with
    // its next-match panel.
    CPitchReport TeamPagePitch()
    {
        Click(g_shellControls.m_squad.get(), "the shell's Squad");
        if (Game().mi_currentScreen == TEAM_SCREEN && g_teamPageCode != TEAMPAGE_SELECTION)
            Click(g_teamTabs[TEAMTAB_SELECTION], "Team Selection");
        Step("the club's selection page on " + Where(),
             Game().mi_currentScreen == TEAM_SCREEN && g_teamPageCode == TEAMPAGE_SELECTION);
        return PitchOnScreen();
    }

    bool SamePitch(const std::string& where, const CPitchReport& seen, const CPitchReport& reported)
    {
        return Step(where + " reports " + seen.Text(), reported == seen,
                    reported == seen ? std::string() : "it reports " + reported.Text());
    }

    // A new start of the program loading the save, its generator seeded as
    // such a start seeds it (from the clock, so each start draws apart).
    void LoadAgain(const std::string& save, const frontendrun::CCareerMoment& moment, unsigned seed)
    {
        const CTeam* club = FindTeam(moment.mi_teamId);
        const std::string clubName = club ? club->ms_name : "?";
        ASSERT_NO_FATAL_FAILURE(LoadInNextRun(save, frontendrun::SaveRow(moment, clubName.c_str())));
        GameSrand(seed);
        Step("loaded on " + Where(), g_pCalendar->mi_userTeamId == moment.mi_teamId);
    }

    // The match screen played on AUTO: Fast (every popup and Select window
    // answered, replays closed) until `balls` more balls have been bowled.
    void PlayBalls(CMatch& m, int balls)
    {
        const int until = m.mi_ballsInMatch + balls;
        g_bowlMode = BOWLMODE_AUTO_FAST;
        if (g_bowlModeSlider)
            g_bowlModeSlider->SetValue(BOWLMODE_AUTO_FAST - BOWLMODE_EACH_BALL);
        for (int steps = 0; m.mi_ballsInMatch < until && steps < MAX_PLAY_STEPS && !HasFatalFailure(); ++steps) {
            if (Usable(g_highlightsWindow)) {
                KeyPress(SDL_SCANCODE_SPACE);
                continue;
            }
            if (AnswerMatchScreen(m))
                continue;
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED)
                break;
            if (g_playState != PLAY_RUNNING) {
                KeyPress(SDL_SCANCODE_N);
                continue;
            }
            Tick();
        }
        Step(std::to_string(m.mi_ballsInMatch) + " balls bowled on " + Where(), m.mi_ballsInMatch >= until);
    }
};

TEST_F(PitchThroughLoadsRun, TheMatchIsPlayedOnThePitchReportedBeforeEverySaveAndLoad)
{
    // ---- The morning of the club's first match, saved at 08:45.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    const int32_t club = g_pCalendar->mi_userTeamId;
    int press = 0;
    ASSERT_NO_FATAL_FAILURE(ContinueToTheMatchMorning(club, press));
    ASSERT_TRUE(Step("the morning of the club's match at 08:45",
                     g_pCalendar->m_date.mi_hours == 8 && g_pCalendar->m_date.mi_minutes == 45));
    const CPitchReport seen = TeamPagePitch();
    ASSERT_TRUE(Step("the team page reports the day's pitch: " + seen.Text(),
                     BounceLines().count(seen.ms_bounce) && TurnLines().count(seen.ms_turn)));
    Screenshot("pitch_morning_team_page");
    const frontendrun::CCareerMoment morning = frontendrun::CCareerMoment::Now();
    const std::string save = ExitAndSave();
    ASSERT_FALSE(HasFatalFailure());

    // ---- Loaded twice: the team page, the day's selection page, the toss
    // and the match.
    CPitchReport played;
    frontendrun::CCareerMoment firstDay;
    for (int load = 1; load <= 2; ++load) {
        const std::string run = "load " + std::to_string(load) + " of the morning's save";
        ASSERT_NO_FATAL_FAILURE(LoadAgain(save, morning, 7000u + 13u * static_cast<unsigned>(load)));
        SamePitch(run + ": the team page", seen, TeamPagePitch());
        if (load == 1)
            Screenshot("pitch_loaded_morning_team_page");
        CPitchReport dayPage;
        m_onSelectionPage = [&] { dayPage = PitchOnScreen(); };
        press = 0;
        CMatch* m = ContinueToTheToss(press);
        m_onSelectionPage = nullptr;
        ASSERT_TRUE(m != nullptr);
        SamePitch(run + ": the selection page the day opened", seen, dayPage);
        SamePitch(run + ": the toss", seen, PitchOnScreen());
        if (load == 1)
            Screenshot("pitch_loaded_morning_toss");
        played = ReportOf(m->m_pitch.mf_bounce, m->m_pitch.mf_turn);
        SamePitch(run + ": the match as made", seen, played);
        if (load == 2) {
            // A few balls, then the match screen's "Main Screen": the team
            // page during the match, and the save on the match's first day.
            ASSERT_NO_FATAL_FAILURE(TossAndPlay(*m));
            ASSERT_NO_FATAL_FAILURE(PlayBalls(*m, 20));
            ASSERT_EQ(m->mi_dayIndex, 0);
            played = ReportOf(m->m_pitch.mf_bounce, m->m_pitch.mf_turn);
            SamePitch(run + ": the match as played", seen, played);
            ASSERT_NO_FATAL_FAILURE(Click(g_mainScreenButton, "Main Screen"));
            SamePitch(run + ": the team page during the match", played, PitchOnScreen());
            firstDay = frontendrun::CCareerMoment::Now();
            ASSERT_EQ(ExitAndSave(), save);
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    // ---- The match's first day loaded twice: the team page, then the
    // match taken up again and its "Main Screen".
    for (int load = 1; load <= 2; ++load) {
        const std::string run = "load " + std::to_string(load) + " of the first day's save";
        ASSERT_NO_FATAL_FAILURE(LoadAgain(save, firstDay, 9000u + 17u * static_cast<unsigned>(load)));
        CMatch* m = UserMatch();
        ASSERT_TRUE(Step(run + ": the club's match is under way", m && m->mi_ballsInMatch > 0));
        SamePitch(run + ": the match", played, ReportOf(m->m_pitch.mf_bounce, m->m_pitch.mf_turn));
        SamePitch(run + ": the team page", played, TeamPagePitch());
        if (load == 1)
            Screenshot("pitch_loaded_first_day_team_page");
        press = 0;
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
        ASSERT_TRUE(Step(run + ": the match screen again on " + Where(), Game().mi_currentScreen == MATCH_SCREEN));
        ASSERT_NO_FATAL_FAILURE(PlayBalls(*m, 6));
        ASSERT_NO_FATAL_FAILURE(Click(g_mainScreenButton, "Main Screen"));
        SamePitch(run + ": the team page the match leads to", played, PitchOnScreen());
    }
    Step("no career problems", CareerProblems().empty(), ProblemLines());
}

} // namespace

} // namespace pitchthroughloadsruntest
