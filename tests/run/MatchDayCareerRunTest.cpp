// A whole match day tried as a new user would, headless, through the real
// screens and nothing but mouse and keyboard events: a new career for "Ann
// Lee" at the first club; Continue through the days (answering the contract
// reminder on the home page; on the selection page the day opens, a squad
// player dragged into the eleven and made captain with the roles menu; the
// eleven, still holding a player who cannot play, refused on Continue and
// completed with "Auto Selection") to the toss of the club's first cup
// match; the toss; the match on "AUTO: Fast" with every popup answered
// by Return and every Select window taking its first row that can be
// chosen; one replay watched to its end; the player panel opened on a
// batsman and on a bowler; Autoplay to the close of play; the scorecard and
// its HTML page; Continue on to the home page of the next day; the match
// played out, then found in the competition centre and on the club page's
// Fixtures with its result, each opening its scorecard. Every step prints
// its result; the pictures of the toss, the match and the scorecard go to
// the screenshots folder.
#include "career/CareerProblems.h"
#include "screens/competitions/CompetitionScreen.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/office/HomePage.h"
#include "screens/office/TeamPage.h"
#include "screens/office/TodaysScoreboardScreen.h"
#include "screens/squad/PlayerScreen.h"
#include "career/ShellHooks.h"
#include "shell/gui/HotSpot.h"
#include "world/News.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/ReportCheck.h"
#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace matchdaycareerruntest {

namespace {

using namespace matchdayrun;
namespace fs = std::filesystem;

constexpr int32_t CLUB_ID = 1101;

class MatchDayRun : public CMatchDayRunKit {
protected:
    MatchDayRun() { ms_docsPrefix = "kb_matchday_run_"; }

    // On today's scoreboard: the box of the club's match opens that match's
    // scorecard; the shell's Back comes back to the scoreboard.
    void OpenClubBoxAndComeBack(const CMatch& m)
    {
        Screenshot("matchday_todays_scoreboard");
        int spot = -1;
        for (int i = 0; i < SCOREBOARD_BOX_SPOTS && spot < 0; ++i)
            if (g_scoreboardBoxMatchIds[i] == m.mi_matchId && Usable(g_scoreboardBoxSpots[i]))
                spot = i;
        ASSERT_TRUE(Step("the scoreboard shows a box for match " + std::to_string(m.mi_matchId), spot >= 0));
        ASSERT_NO_FATAL_FAILURE(Click(g_scoreboardBoxSpots[spot], "the club's score box"));
        ASSERT_TRUE(Step("the box opens the club's scorecard, " + Where(),
                         Game().mi_currentScreen == SCORECARD_SCREEN && g_scorecardMatch == &m));
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_back.get(), "the shell's Back"));
        ASSERT_TRUE(Step("Back returns to " + Where(), Game().mi_currentScreen == TODAYS_SCOREBOARD_SCREEN));
    }

    // One tick with the wheel turned a notch towards the user.
    void WheelTowardsUser()
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = -1;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Tick(&e);
    }

    // The body's link words on show: the first whose link is of `kind` (and,
    // when a text is given, reads it); null when none.
    // A link's id may also be asked to pass a test.
    static const CTextWord* LinkWord(int32_t kind, const char* text = nullptr,
                                     const std::function<bool(int32_t)>& idPasses = {})
    {
        for (const CTextWord& w : g_newsTextPanel.mv_words) {
            if (w.mi_link < 0 || static_cast<size_t>(w.mi_link) >= g_newsTextPanel.mv_links.size())
                continue;
            const auto& link = g_newsTextPanel.mv_links[static_cast<size_t>(w.mi_link)];
            if (link.mi_value1 == kind && (!text || w.ms_text == text) && (!idPasses || idPasses(link.mi_value2)))
                return &w;
        }
        return nullptr;
    }

    // ">" on the home page to the newest item, then "<" until the item on
    // show has a link word of the kind (at most once round the inbox); the
    // word, or null.
    const CTextWord* BrowseToLink(int32_t kind, const char* text = nullptr,
                                  const std::function<bool(int32_t)>& idPasses = {})
    {
        const size_t items = g_UserCoaches.front().mv_inbox.size();
        for (size_t i = 0; i < items && Usable(g_homeNextButton); ++i)
            Click(g_homeNextButton, "\">\"");
        for (size_t i = 0; i <= items; ++i) {
            if (const CTextWord* w = LinkWord(kind, text, idPasses))
                return w;
            if (!Usable(g_homePreviousButton))
                return nullptr;
            Click(g_homePreviousButton, "\"<\"");
        }
        return nullptr;
    }

    void ClickWord(const CTextWord& w, const std::string& what)
    {
        // The page takes a tick with the button up first, as after any switch.
        Tick();
        std::printf("click \"%s\" in \"%s\"\n", w.ms_text.c_str(), what.c_str());
        ClickAt(w.mi_x + w.mi_width / 2, w.mi_y + w.mi_height / 2);
    }

    void FollowReportLinks()
    {
        ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        const CTextWord* scorecard = BrowseToLink(LINK_MATCH, "(scorecard)");
        ASSERT_TRUE(Step("a report on the home page carries a \"(scorecard)\" link", scorecard != nullptr));
        const CNewsItem& report = g_UserCoaches.front().mv_inbox.at(static_cast<size_t>(g_shownNewsItem));
        const std::string headline = report.ms_headline;
        const int32_t matchId = report.mi_matchId;
        bool marked = false;
        for (const CWidgetDrawCall& call : frametest::RecordFrame(Game()))
            marked = marked || (call.mi_kind == DRAW_TEXT && call.ms_text == ">>>");
        Step("the item on show is marked in the headline list", marked);
        Screenshot("matchday_home_report");
        ClickWord(*scorecard, headline);
        ASSERT_TRUE(Step("\"(scorecard)\" of \"" + headline + "\" opens match " + std::to_string(matchId) + ", " +
                             Where(),
                         Game().mi_currentScreen == SCORECARD_SCREEN && g_scorecardMatch &&
                             g_scorecardMatch->mi_matchId == matchId));
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_back.get(), "the shell's Back"));
        ASSERT_TRUE(Step("Back returns to " + Where(), Game().mi_currentScreen == MAIN_SCREEN));

        // A player with a club, whose page has a club link to follow.
        const CTextWord* player = BrowseToLink(LINK_PLAYER, nullptr, [](int32_t id) {
            const CPlayer* p = PlayerByIndex(id);
            return p && (FindTeam(p->mi_aprilTeam) || FindTeam(p->mi_octoberTeam));
        });
        ASSERT_TRUE(Step("an item on the home page names a player with a club", player != nullptr));
        const int32_t id = g_newsTextPanel.mv_links[static_cast<size_t>(player->mi_link)].mi_value2;
        const std::string name = player->ms_text;
        ClickWord(*player, name);
        ASSERT_TRUE(Step("\"" + name + "\" opens the details of player " + std::to_string(id) + ", " + Where(),
                         Game().mi_currentScreen == PLAYER_SCREEN && g_targetPlayerId == id &&
                             g_playerPage == PLAYERPAGE_DETAILS));
        ASSERT_NO_FATAL_FAILURE(FollowPlayerPage());
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_back.get(), "the shell's Back"));
        Step("Back returns to " + Where(), Game().mi_currentScreen == MAIN_SCREEN);
    }

    // The player's page: every tab, then his club's page and his country's
    // page, each left again with Back to his details.
    void FollowPlayerPage()
    {
        const struct {
            PlayerTab tab;
            int32_t page;
            const char* name;
        } tabs[] = {{PLAYERTAB_FORM, PLAYERPAGE_FORM, "Form"},
                    {PLAYERTAB_CAREER_STATS, PLAYERPAGE_CAREER_STATS, "Career Stats"},
                    {PLAYERTAB_CURRENT_STATS, PLAYERPAGE_SEASON_STATS, "Current Stats"},
                    {PLAYERTAB_CONTRACT, PLAYERPAGE_CONTRACT, "Contract"},
                    {PLAYERTAB_HISTORY, PLAYERPAGE_HISTORY, "History"},
                    {PLAYERTAB_DETAILS, PLAYERPAGE_DETAILS, "Details"}};
        Tick();
        for (const auto& t : tabs) {
            ASSERT_NO_FATAL_FAILURE(Click(g_playerTabs[t.tab], t.name));
            Step(std::string("\"") + t.name + "\" shows its page, " + Where(),
                 Game().mi_currentScreen == PLAYER_SCREEN && g_playerPage == t.page);
        }
        const CPlayer* p = PlayerScreen_Player();
        ASSERT_NE(p, nullptr);
        // The page's widgets are made again at each entry: the links are
        // looked up when they are clicked.
        const struct {
            CHotSpot** link;
            int32_t screen;
            const int32_t* id;
            int32_t expected;
            const char* name;
        } links[] = {{FindTeam(p->mi_aprilTeam) ? &g_playerAprilClubLink : &g_playerOctoberClubLink, TEAM_SCREEN,
                      &g_teamPageId, FindTeam(p->mi_aprilTeam) ? p->mi_aprilTeam : p->mi_octoberTeam, "the club link"},
                     {&g_playerNationalityLink, COUNTRY_SCREEN, &g_countryPageId, p->mi_nationality,
                      "the nationality link"}};
        for (const auto& link : links) {
            ASSERT_NO_FATAL_FAILURE(Click(*link.link, link.name));
            Step(std::string(link.name) + " opens " + Where() + " " + std::to_string(*link.id),
                 Game().mi_currentScreen == link.screen && *link.id == link.expected);
            ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_back.get(), "the shell's Back"));
            ASSERT_TRUE(Step("Back returns to the player's details, " + Where(),
                             Game().mi_currentScreen == PLAYER_SCREEN && g_playerPage == PLAYERPAGE_DETAILS));
            Tick();
        }
    }

    // Days on until the match is finished and the day ends on the home page:
    // on the match screen Autoplay and its Continue, elsewhere Continue.
    void PlayOut(CMatch& m, int& press)
    {
        const int32_t id = m.mi_matchId;
        const auto finished = [id] { return FindFinishedMatch(id) != nullptr; };
        int days = 0;
        while ((!finished() || Game().mi_currentScreen != MAIN_SCREEN) && !HasFatalFailure()) {
            if (Game().mi_currentScreen == MATCH_SCREEN && !finished()) {
                for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(m) && !HasFatalFailure(); ++answers) {
                }
                if (Usable(g_autoplayButton)) {
                    ++days;
                    ASSERT_TRUE(Step("a day of the match played (" + std::to_string(days) + ")", days <= 4));
                    ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
                    ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
                    for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(m) && !HasFatalFailure(); ++answers) {
                    }
                }
                ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
                continue;
            }
            ASSERT_TRUE(AnswerWhatWaits());
            ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
        }
        Step("the club's match is finished, on " + Where(), finished());
    }

    void FollowCompetitionCentre(const CMatch& m)
    {
        const int32_t club = g_pCalendar->mi_userTeamId;
        const CTeam* team = FindTeam(club);
        ASSERT_NE(team, nullptr);
        const std::string name = team->ms_name;
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_cup.get(), "the shell's cup button"));
        ASSERT_TRUE(Step("the cup button opens competition " + std::to_string(g_targetCompetitionId) + " on its Standings",
                         Game().mi_currentScreen == COMPETITION_SCREEN && g_competitionPage == COMPPAGE_STANDINGS));
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        const CWidgetDrawCall* row = nullptr;
        for (const CWidgetDrawCall& call : frame)
            if (call.mi_kind == DRAW_TEXT && call.ms_text == name && call.mi_x == 300)
                row = &call;
        ASSERT_TRUE(Step("the standings list " + name, row != nullptr));
        Step(name + " is in yellow", row->mi_colour == 0xFFFFFF00u);
        Step(name + " has played its one match", drawlog::TextStringAt(frame, 530, row->mi_y) == "1",
             "played: " + drawlog::TextStringAt(frame, 530, row->mi_y));
        Screenshot("matchday_competition_standings");

        ASSERT_NO_FATAL_FAILURE(Click(g_competitionButtons[COMPBUTTON_FIXTURES], "Fixtures"));
        ASSERT_TRUE(Step("the Fixtures page", g_competitionPage == COMPPAGE_FIXTURES));
        Step("the season's 30 league fixtures are listed", g_competitionMatchRows.size() == 30u,
             std::to_string(g_competitionMatchRows.size()) + " rows");
        size_t index = g_competitionMatchRows.size();
        for (size_t i = 0; i < g_competitionMatchRows.size(); ++i)
            if (g_competitionMatchRows[i].mi_matchId == m.mi_matchId)
                index = i;
        ASSERT_TRUE(Step("the club's match is among them", index < g_competitionMatchRows.size()));
        // The wheel towards the user brings the row into the screenful.
        for (int turns = 0; turns < 10 && static_cast<int>(index) - g_competitionList.First() >= COMPETITION_ROWS;
             ++turns)
            WheelTowardsUser();
        const int line = static_cast<int>(index) - g_competitionList.First();
        ASSERT_TRUE(Step("the match's row is on the screen", line >= 0 && line < COMPETITION_ROWS));
        ASSERT_NO_FATAL_FAILURE(Click(g_competitionRows[line], "the played match's row"));
        ASSERT_TRUE(Step("its scorecard opens", Game().mi_currentScreen == SCORECARD_SCREEN && g_scorecardMatch &&
                                                    g_scorecardMatch->mi_matchId == m.mi_matchId));
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_back.get(), "the shell's Back"));
        Step("Back returns to the Fixtures page",
             Game().mi_currentScreen == COMPETITION_SCREEN && g_competitionPage == COMPPAGE_FIXTURES);
    }

    // The club's own page: its Fixtures list the played match with its
    // result, and the match's line opens its scorecard.
    void FollowClubFixtures(const CMatch& m)
    {
        const int32_t club = g_pCalendar->mi_userTeamId;
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_squad.get(), "the shell's Squad button"));
        ASSERT_TRUE(Step("the Squad button opens the club's page, " + Where(),
                         Game().mi_currentScreen == TEAM_SCREEN && g_teamPageId == club));
        ASSERT_NO_FATAL_FAILURE(Click(g_teamTabs[TEAMTAB_FIXTURES], "Fixtures"));
        ASSERT_TRUE(Step("the club's Fixtures page", g_teamPageCode == TEAMPAGE_FIXTURES));
        size_t index = g_teamFixtureRows.size();
        for (size_t i = 0; i < g_teamFixtureRows.size(); ++i)
            if (g_teamFixtureRows[i].mi_matchId == m.mi_matchId)
                index = i;
        ASSERT_TRUE(Step("the played match is among the club's " + std::to_string(g_teamFixtureRows.size()) +
                             " matches of the season",
                         index < g_teamFixtureRows.size()));
        for (int turns = 0; turns < 40 && static_cast<int>(index) - g_teamFixtureList.First() >= TEAM_FIXTURE_LINES;
             ++turns)
            WheelTowardsUser();
        const int line = static_cast<int>(index) - g_teamFixtureList.First();
        ASSERT_TRUE(Step("the match's line is on the page", line >= 0 && line < TEAM_FIXTURE_LINES));
        const std::string result = g_teamFixtureRows[index].OutcomeForTeam(club);
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        const std::string drawn = drawlog::TextStringAt(frame, 745, TEAM_FIXTURE_TOP + TEAM_ROW_HEIGHT * line);
        Step("its line gives the result \"" + result + "\"",
             drawn == result && (result.rfind("Won", 0) == 0 || result.rfind("Lost", 0) == 0 ||
                                 result.rfind("Match", 0) == 0),
             "drawn: " + drawn);
        Screenshot("matchday_club_fixtures");
        ASSERT_NO_FATAL_FAILURE(Click(g_teamRows[line], "the played match's line"));
        ASSERT_TRUE(Step("its scorecard opens, " + Where(), Game().mi_currentScreen == SCORECARD_SCREEN &&
                                                                g_scorecardMatch &&
                                                                g_scorecardMatch->mi_matchId == m.mi_matchId));
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_back.get(), "the shell's Back"));
        Step("Back returns to the club's Fixtures page",
             Game().mi_currentScreen == TEAM_SCREEN && g_teamPageCode == TEAMPAGE_FIXTURES);
    }
};

TEST_F(MatchDayRun, NewCareerToTheFirstCupMatchPlayedThroughToTheNextDay)
{
    const double cpuStart = CpuMs();
    // ---- Start, a new career with the first club.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    ASSERT_TRUE(Step("a new career for Ann Lee at " + std::to_string(g_pCalendar->mi_userTeamId) + ", " + Where(),
                     g_pCalendar->mi_userTeamId == CLUB_ID));

    // ---- Continue to the toss of the club's first match.
    int press = 0;
    CMatch* m = ContinueToTheToss(press, "matchday_team_selection", true);
    ASSERT_TRUE(m != nullptr);
    std::printf("figure: the days to the toss: %.0f ms CPU\n", CpuMs() - cpuStart);

    // ---- The toss: the coin, then bowl when the club wins it.
    ASSERT_NO_FATAL_FAILURE(TossAndPlay(*m, "matchday_toss"));

    // ---- The match on AUTO: Fast, set with the arrow keys beside the slider.
    for (int k = 0; k < 9 && g_bowlMode != BOWLMODE_AUTO_FAST; ++k)
        KeyPress(g_bowlMode < BOWLMODE_AUTO_FAST ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT);
    Step(std::string("the bowl mode reads \"") + (BowlModeLabel(g_bowlMode) ? BowlModeLabel(g_bowlMode) : "?") + "\"",
         g_bowlMode == BOWLMODE_AUTO_FAST && g_bowlModeSlider && g_bowlModeSlider->mi_value == 7);
    PlayUntilReplayWatched(*m);
    ASSERT_FALSE(HasFatalFailure());

    // ---- The player panel on a batsman and on a bowler of the scorecard.
    KeyPress(SDL_SCANCODE_SPACE);
    Step("Space stops play", g_playState == PLAY_WAITING);
    const int innings = m->CurrentInningsSlot();
    ASSERT_NO_FATAL_FAILURE(Click(g_inningsButtons[innings], "the current innings' scoreboard"));
    Step("the scoreboard of innings " + std::to_string(innings + 1) + " shows",
         g_topView == TOPVIEW_SCORECARD && g_scoreboardInnings == innings);
    ASSERT_NO_FATAL_FAILURE(Click(g_scorecardRowSpots[0], "the first batsman's row"));
    Step("the player panel opens on the first batsman",
         Usable(g_playerPanel) && g_playerPanelKind >= PANEL_BATSMAN1 && g_playerPanelKind <= PANEL_OTHER_BATSMAN
             && g_playerPanelInnings == innings,
         "kind " + std::to_string(g_playerPanelKind));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_playerPanel, g_playerPanelCloseButton, "the panel's Close"));
    Step("the panel closes", !Usable(g_playerPanel));
    ASSERT_NO_FATAL_FAILURE(Click(g_bowlingRowSpots[0], "the first bowler's row"));
    Step("the player panel opens on the first bowler",
         Usable(g_playerPanel) && g_playerPanelKind >= PANEL_BOWLER1 && g_playerPanelKind <= PANEL_OTHER_BOWLER
             && g_playerPanelLine == g_bowlingRowSlots[0],
         "kind " + std::to_string(g_playerPanelKind));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_playerPanel, g_playerPanelCloseButton, "the panel's Close"));
    Step("the panel closes", !Usable(g_playerPanel));
    Screenshot("matchday_match");

    // ---- Autoplay to the close of play, then Continue to the scorecard.
    ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
    Step("Autoplay: the match stands at its close of play after " + std::to_string(m->mi_ballsInMatch) + " balls",
         m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY, "status " + std::to_string(m->mi_status));
    for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(*m) && !HasFatalFailure(); ++answers) {
    }
    ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
    ASSERT_TRUE(Step("on " + Where(), Game().mi_currentScreen == SCORECARD_SCREEN && g_scorecardMatch == m));
    Screenshot("matchday_scorecard");

    // ---- "Output to HTML": the page is written and parses.
    ASSERT_NO_FATAL_FAILURE(Click(g_scorecardHtmlButton, "Output to HTML"));
    if (!MessageBoxVisible())
        Tick();
    ASSERT_TRUE(Step(std::string("the box \"") + g_messageBoxText + "\"",
                     MessageBoxVisible() && std::string(g_messageBoxText) == "Scorecard has been saved"));
    ASSERT_NO_FATAL_FAILURE(AnswerBoxOk());
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(g_outputFolder))
        if (entry.path().extension() == ".html")
            pages.push_back(entry.path());
    ASSERT_TRUE(Step("one HTML page in the output folder", pages.size() == 1u,
                     std::to_string(pages.size()) + " in " + g_outputFolder));
    std::string report;
    const int status = RunReportCheck(pages[0].string(), "", report);
    Step("\"" + pages[0].filename().string() + "\" (" + std::to_string(fs::file_size(pages[0]))
             + " bytes) parses as a match report",
         status == 0, report);

    // ---- Continue to today's scoreboard: the club's box opens its
    // scorecard and the shell's Back returns; then on to the home page of
    // the next day.
    const CDate matchDay = g_pCalendar->m_date;
    bool boxOpened = false;
    while (Game().mi_currentScreen != MAIN_SCREEN) {
        if (Game().mi_currentScreen == TODAYS_SCOREBOARD_SCREEN && !boxOpened) {
            boxOpened = true;
            ASSERT_NO_FATAL_FAILURE(OpenClubBoxAndComeBack(*m));
        }
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    }
    Step("the scoreboard was shown on the way", boxOpened);
    // ---- The home page: a report's "(scorecard)" link opens its match's
    // scorecard, Back returns; a player's name opens his page.
    ASSERT_NO_FATAL_FAILURE(FollowReportLinks());
    Step("the next day has come", g_pCalendar->m_date.mi_day != matchDay.mi_day, "stands on " + Where());
    Step("the match is live for the next day", UserMatch() == m, UserMatch() == m ? "" : "not among the live matches");
    Step("at its close of play", m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY, "status " + std::to_string(m->mi_status));
    Step("no item awaits a reply", ItemAwaitingReply() == nullptr,
         ItemAwaitingReply() ? "\"" + ItemAwaitingReply()->ms_headline + "\"" : "");
    Step("no career problems", CareerProblems().empty(), ProblemLines());

    // ---- The match played out, a day at a time: Autoplay to the close of
    // play (or the end) and the match screen's Continue.
    ASSERT_NO_FATAL_FAILURE(PlayOut(*m, press));
    // ---- The cup button: the club's competition on its Standings, the club
    // in yellow with its match counted; its Fixtures list the season's
    // league; the played match opens its scorecard and Back returns.
    ASSERT_NO_FATAL_FAILURE(FollowCompetitionCentre(*m));
    // ---- The club's page: the match on its Fixtures with its result, and
    // its scorecard from there.
    ASSERT_NO_FATAL_FAILURE(FollowClubFixtures(*m));
    // The CPU time is a figure to read, not a check: a busy machine and the
    // sanitizers stretch it with nothing wrong in the game.
    const double cpu = CpuMs() - cpuStart;
    std::printf("figure: the whole run: %.0f ms CPU\n", cpu);
}

} // namespace

} // namespace matchdaycareerruntest
