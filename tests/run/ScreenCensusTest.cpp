// Every screen of the game reached as a player reaches it, on the generated
// world: the program's starts (plain and with each start word), a new
// career at the first club, and the shell's buttons, the pages' links and
// rows, the home page's quick-link menus, the day advance and a match day
// of the club, all by mouse clicks.
// Each screen the first time it shows is drawn once (its picture saved as
// screen_<id>_<name>.png, all of them on build/screenshots/index.html) and
// then left the way a player leaves it. The run prints a table of the
// screens with how each was reached, the CPU time of its Enter and of one
// frame, and fails naming every screen id it never reached.
#include "career/ShellHooks.h"
#include "screens/competitions/CustomGameScreens.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/network/NetworkScreen.h"
#include "screens/office/HomePage.h"
#include "screens/office/StaffScreen.h"
#include "screens/office/TeamPage.h"
#include "screens/squad/ContractScreen.h"
#include "screens/squad/PlayerScreen.h"
#include "shell/frontend/DataEditorScreen.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/Window.h"
#include "shell/gui/TextPanel.h"
#include "screens/shared/ScreenKit.h"
#include "world/Fixture.h"
#include "world/News.h"

#include "tests/common/LongestNames.h"
#include "tests/common/TextOverlap.h"
#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace screencensustest {

namespace {

using namespace frontendrun;
using namespace runasuser;
using namespace matchdayrun;
namespace fs = std::filesystem;

constexpr int32_t CLUB_ID = 1101;
constexpr int MAX_HOLIDAY_TICKS = 4000;

// What a screen shows, by the program-wide id its page reads; 0 for a
// screen that reads none.
int32_t TargetOf(int32_t screen)
{
    switch (screen) {
    case TEAM_SCREEN: return g_teamPageId;
    case PLAYER_SCREEN: return g_targetPlayerId;
    case COUNTRY_SCREEN: return g_countryPageId;
    case STAFF_SCREEN: return g_targetStaffId;
    case COMPETITION_SCREEN: return g_targetCompetitionId;
    case COMPETITION_SUMMARY_SCREEN: return g_targetTournamentId;
    case RECORDS_SCREEN: return g_recordsClass * 1000 + g_recordsCategory;
    default: return 0;
    }
}

// A screen entered, with what it was entered to show.
struct CEntry {
    int32_t mi_screen = 0;
    int32_t mi_target = 0;
    bool operator==(const CEntry&) const = default;
};

std::string EntryText(const CEntry& e)
{
    const char* name = ScreenName(e.mi_screen);
    return std::string(name ? name : "?") + " (" + std::to_string(e.mi_target) + ")";
}

// The CPU time of the latest Enter of each screen: every entry of the
// table has its Enter wrapped in a timer while the census runs. Each
// Enter is logged too, a re-entry of the screen up replacing its line.
std::map<int32_t, ScreenCallback> g_realEnter;
std::map<int32_t, double> g_enterMs;
std::vector<CEntry> g_entries;

void TimedEnter()
{
    const int32_t id = g_pGame->mi_currentScreen;
    // The contract offer is a step from a page and back to it: back on that
    // page, the history holds neither the offer nor the page twice.
    if (g_entries.size() >= 2 && g_entries.back().mi_screen == CONTRACT_SCREEN
        && g_entries[g_entries.size() - 2].mi_screen == id)
        g_entries.pop_back();
    if (!g_entries.empty() && g_entries.back().mi_screen == id)
        g_entries.pop_back();
    g_entries.push_back({id, TargetOf(id)});
    const auto real = g_realEnter.find(id);
    const double start = CpuMs();
    if (real != g_realEnter.end())
        real->second();
    g_enterMs[id] = CpuMs() - start;
}

// The clubs' names (each with its short name) handed round so that `club`
// bears the longest and the opponent of its next fixture, when it has one
// yet, the next longest: the club's match day names both.
void GiveTheClubTheLongestNames(int32_t club)
{
    struct CNames {
        std::string name, shortName;
    };
    std::vector<CNames> names;
    for (const CTeam& t : g_Teams)
        names.push_back({longestnames::Field(t.ms_name), longestnames::Field(t.ms_shortName)});
    std::stable_sort(names.begin(), names.end(),
                     [](const CNames& a, const CNames& b) { return a.name.size() > b.name.size(); });
    int32_t opponent = 0;
    const CFixture* first = g_pCalendar ? screenkit::NextFixture(club, 0) : nullptr;
    if (first)
        opponent = first->mi_homeId == club ? first->mi_awayId : first->mi_homeId;
    std::printf("census: club %d bears the longest name, %d the next\n", club, opponent);
    std::vector<int32_t> order = {club};
    if (opponent > 0)
        order.push_back(opponent);
    for (const CTeam& t : g_Teams)
        if (t.mi_id != club && t.mi_id != opponent)
            order.push_back(t.mi_id);
    for (size_t k = 0; k < order.size() && k < names.size(); ++k)
        if (CTeam* t = FindTeam(order[k])) {
            std::snprintf(t->ms_name, sizeof t->ms_name, "%s", names[k].name.c_str());
            std::snprintf(t->ms_shortName, sizeof t->ms_shortName, "%s", names[k].shortName.c_str());
        }
}

// Every player and coach of the world named with the longest names, so
// that every two players of a match share a surname and are told apart by
// their initials; the clubs' names handed round so that the census's club
// bears the longest.
void GiveEveryoneTheLongestNames(const longestnames::CLongestNames& n)
{
    for (CPlayer& p : g_Players) {
        if (p.ms_surname[0] == '\0')
            continue;
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", n.ms_surname.c_str());
        std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "%s", n.ms_firstName.c_str());
        std::snprintf(p.ms_initials, sizeof p.ms_initials, "%s", n.ms_initials.c_str());
    }
    for (CStaff& s : g_Staff) {
        std::snprintf(s.ms_surname, sizeof s.ms_surname, "%s", n.ms_surname.c_str());
        std::snprintf(s.ms_firstName, sizeof s.ms_firstName, "%s", n.ms_firstName.c_str());
    }
    GiveTheClubTheLongestNames(CLUB_ID);
}

// The club of the career: the first of the new-career screen's list, whose
// order follows the names.
int32_t CareerClub() { return g_pCalendar ? g_pCalendar->mi_userTeamId : 0; }

// What the fitting of texts told while the census ran with the longest
// names: each line cut, on which screen, what it became and in what room.
struct CCut {
    int32_t mi_screen = 0;
    std::string ms_line;
    std::string ms_shown;
    int mi_width = 0;
    bool operator<(const CCut& o) const
    {
        return std::tie(mi_screen, ms_line, ms_shown, mi_width) < std::tie(o.mi_screen, o.ms_line, o.ms_shown, o.mi_width);
    }
};
std::set<CCut> g_cuts;

void RecordCut(std::string_view line, const std::string& shown, int width)
{
    g_cuts.insert({g_pGame ? g_pGame->mi_currentScreen : 0, std::string(line), shown, width});
}

struct CCensusRow {
    std::string ms_how;
    double mf_enterMs = 0;
    double mf_frameMs = 0;
    std::string ms_picture;
};

class ScreenCensus : public CMatchDayRunKit {
protected:
    ScreenCensus() { ms_docsPrefix = "kb_screen_census_"; }
    ~ScreenCensus() override { g_fitCutSink = nullptr; }

    // The program's start with every Enter of the table timed.
    void CensusStart()
    {
        ResetSettings();
        ReadSettings();
        m_headless.reset();
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
        g_realEnter.clear();
        g_entries.clear();
        for (CScreenDesc& entry : Game().mv_screens) {
            g_realEnter[entry.mi_id] = entry.m_enter;
            entry.m_enter = TimedEnter;
        }
        InstallStartupHooks();
        ASSERT_TRUE(Game().BeginLoop());
        GameSrand(2007);
        Seen("the program's start");
    }

    // A start with a start word: the loading screen ticked through.
    void StartWithWord(const char* word)
    {
        EndRun();
        ResetProcessState();
        ASSERT_NO_FATAL_FAILURE(CensusStart());
        const int ticks = LoadToStartWord(word);
        ASSERT_TRUE(Step(std::string("the start word \"") + word + "\" opens " + ScreenText(Game().mi_currentScreen),
                         ticks > 0));
        if (mb_longestNames)
            GiveEveryoneTheLongestNames(m_longest);
        Seen(std::string("start word \"") + word + "\"");
    }

    // The screen up now, the first time it shows: drawn once, timed and
    // pictured. Later visits only count as re-entries.
    void Seen(const std::string& how)
    {
        const int32_t id = Game().mi_currentScreen;
        if (m_rows.count(id)) {
            ++m_reentries[id];
            return;
        }
        const char* name = ScreenName(id);
        CCensusRow row;
        row.ms_how = how;
        row.mf_enterMs = g_enterMs.count(id) ? g_enterMs[id] : 0.0;
        const double start = CpuMs();
        Game().Render();
        row.mf_frameMs = CpuMs() - start;
        if (mb_longestNames)
            LookForTextsApart();
        row.ms_picture = ms_picturePrefix + std::to_string(id) + "_" + (name ? name : "unknown");
        const fs::path path = m_shots / (row.ms_picture + ".png");
        Step("picture " + path.filename().string(), kb_png::SavePng(g_pSystem->Canvas(), path.string()));
        m_rows[id] = row;
        std::printf("census: %d %s reached by %s\n", id, name ? name : "?", how.c_str());
        std::fflush(stdout);
    }

    // A click that must open the screen.
    void ClickTo(const CWidget* w, const char* what, int32_t id)
    {
        ASSERT_NO_FATAL_FAILURE(Click(w, what));
        ASSERT_TRUE(Step(std::string(what) + " opens " + ScreenText(id), Game().mi_currentScreen == id,
                         "on " + ScreenText(Game().mi_currentScreen)));
        Seen(what);
    }

    // A row of an open popup menu chosen with the pointer resting on it first.
    void ChooseMenuRow(const CPopupMenu& menu, int32_t row)
    {
        const int x = menu.mi_x + 40;
        const int y = frametest::MenuRowMiddleY(menu, row);
        Mouse(x, y, false);
        ClickAt(x, y);
    }

    // The screen up after a tick, drawn: the entry it stands for.
    CEntry Landing()
    {
        Tick();
        return {Game().mi_currentScreen, TargetOf(Game().mi_currentScreen)};
    }

    // The shell's "<" pressed to the start of the history, then ">" to its
    // end: each lands on the screen the history names and shows what that
    // screen showed when it was left (its target id unchanged), and stays.
    // The history is the screens entered since it was last emptied, each
    // entered one after another (an offer's trip from a page back to it
    // leaves the page's history as it was).
    void WalkTheHistory(const char* where)
    {
        CShellControls& c = g_shellControls;
        const std::vector<int32_t> back = Game().mv_backStack;
        ASSERT_TRUE(Step(std::string("the history ") + where + " holds " + std::to_string(back.size()) +
                             " screens, entered in order",
                         g_entries.size() > back.size()));
        // The entries the history names, oldest first, and the screen up.
        std::vector<CEntry> path(g_entries.end() - static_cast<std::ptrdiff_t>(back.size() + 1), g_entries.end());
        for (size_t i = 0; i < back.size(); ++i)
            ASSERT_TRUE(Step("history place " + std::to_string(i) + " is " + EntryText(path[i]),
                             back[i] == path[i].mi_screen, "holds " + ScreenText(back[i])));
        for (size_t i = back.size(); i-- > 0;) {
            ASSERT_NO_FATAL_FAILURE(Click(c.m_back.get(), "the shell's <"));
            const CEntry landed = Landing();
            ASSERT_TRUE(Step(std::string("< ") + where + " lands on " + EntryText(path[i]), landed == path[i],
                             "on " + EntryText(landed)));
            Seen("the shell's <");
        }
        ASSERT_TRUE(Step("< is disabled at the history's start", c.m_back->mb_disabled != 0));
        for (size_t i = 1; i < path.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(Click(c.m_forward.get(), "the shell's >"));
            const CEntry landed = Landing();
            ASSERT_TRUE(Step(std::string("> ") + where + " lands on " + EntryText(path[i]), landed == path[i],
                             "on " + EntryText(landed)));
        }
        ASSERT_TRUE(Step("> is disabled at the history's end", c.m_forward->mb_disabled != 0));
    }

    // The home page's "International": its menu's first tour row opens the
    // summary of the series or triangular tournament the tour made.
    void VisitATourSummary()
    {
        const CPopupMenu& menu = *g_shellControls.m_internationalMenu;
        ASSERT_NO_FATAL_FAILURE(Click(g_homeQuickLinkButtons[HOMELINK_INTERNATIONAL], "International"));
        ASSERT_TRUE(Step("the international menu opens", menu.mi_menuState == MENU_OPEN));
        int32_t tourRow = -1;
        for (int32_t row = 0; row < menu.RowCount() && tourRow < 0; ++row)
            if (menu.IdOf(row) >= QUICK_LINK_FIRST_TOUR && menu.IdOf(row) <= QUICK_LINK_LAST_TOUR)
                tourRow = row;
        ASSERT_TRUE(Step("the international menu lists a tour under way on " + Today(), tourRow >= 0));
        const std::string tour = menu.mv_rows[static_cast<size_t>(tourRow)].ms_text;
        ChooseMenuRow(menu, tourRow);
        ASSERT_TRUE(Step("\"" + tour + "\" opens COMPETITION_SUMMARY_SCREEN",
                         Game().mi_currentScreen == COMPETITION_SUMMARY_SCREEN,
                         "on " + ScreenText(Game().mi_currentScreen)));
        Seen("the home page's International, a tour's row");
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_shellControls.m_news.get(), "the shell's News", MAIN_SCREEN));
    }

    // The career's screens: the home page and what its buttons, links and
    // rows open.
    void VisitCareerPages()
    {
        CShellControls& c = g_shellControls;
        ASSERT_NO_FATAL_FAILURE(ClickTo(c.m_squad.get(), "the shell's Squad", TEAM_SCREEN));
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_teamRows[0], "the first row of the club's squad", PLAYER_SCREEN));
        // The Actions menu's "Offer new contract" on one of the club's players.
        ASSERT_NO_FATAL_FAILURE(Click(g_playerTabs[PLAYERTAB_ACTIONS], "Actions"));
        ASSERT_TRUE(Step("the Actions menu opens", g_playerActionMenu->mi_menuState == MENU_OPEN));
        ChooseMenuRow(*g_playerActionMenu, g_playerActionMenu->FindRowIndexById(PLAYERACTION_RENEW));
        ASSERT_TRUE(Step("Actions, \"Offer new contract\" opens CONTRACT_SCREEN", Game().mi_currentScreen == CONTRACT_SCREEN,
                         "on " + ScreenText(Game().mi_currentScreen)));
        Seen("Actions, \"Offer new contract\" on a squad player's page");
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_contractCancel, "the offer's Cancel", PLAYER_SCREEN));
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_playerNationalityLink, "the player's nationality", COUNTRY_SCREEN));
        ASSERT_NO_FATAL_FAILURE(ClickTo(c.m_squad.get(), "the shell's Squad", TEAM_SCREEN));
        ClickTo(g_teamProfileSpot, "the club page's \"Visit profile page\"", STAFF_SCREEN);
        ClickTo(c.m_playerSearch.get(), "the shell's Player Search", PLAYER_SEARCH_SCREEN);
        // The history holds five screens: the first ones are walked now.
        ASSERT_NO_FATAL_FAILURE(WalkTheHistory("after Player Search"));
        ClickTo(c.m_cup.get(), "the shell's Kestrelbay Cup", COMPETITION_SCREEN);
        ClickTo(c.m_jobs.get(), "the shell's Jobs", JOB_MARKET_SCREEN);
        // The Records menu's third row, "Highest Innings Total".
        ASSERT_NO_FATAL_FAILURE(Click(c.m_records.get(), "the shell's Records"));
        ASSERT_TRUE(Step("the Records menu opens", c.m_recordMenu->mi_menuState == MENU_OPEN));
        ChooseMenuRow(*c.m_recordMenu, 2);
        ASSERT_TRUE(Step("the Records menu's row opens RECORDS_SCREEN", Game().mi_currentScreen == RECORDS_SCREEN));
        Seen("the shell's Records, \"Highest Innings Total\"");
        ASSERT_NO_FATAL_FAILURE(ClickTo(c.m_news.get(), "the shell's News", MAIN_SCREEN));
        // The screen link of a news body: no item of the game carries one
        // to the top-rated screen, so the shown body is given one.
        g_newsTextPanel.m_textSource = [](const std::string& word, int32_t& kind, int32_t& id) {
            if (word != "<toprated>")
                return word;
            kind = LINK_SCREEN;
            id = TOP_RATED_SCREEN;
            return std::string("top-rated");
        };
        g_newsTextPanel.SetText("See the <toprated> players");
        const CTextWord* link = nullptr;
        for (const CTextWord& word : g_newsTextPanel.mv_words)
            if (word.mi_link != NO_LINK)
                link = &word;
        ASSERT_TRUE(Step("the body shows its link", link != nullptr));
        // The pointer rests on the link before the click, as a hand does.
        const int x = link->mi_x + link->mi_width / 2;
        const int y = link->mi_y + link->mi_height / 2;
        Mouse(x, y, false);
        ClickAt(x, y);
        ASSERT_TRUE(Step("the body's screen link opens TOP_RATED_SCREEN", Game().mi_currentScreen == TOP_RATED_SCREEN));
        Seen("a screen link in the home page's news body");
        ASSERT_NO_FATAL_FAILURE(ClickTo(c.m_news.get(), "the shell's News", MAIN_SCREEN));
        g_newsTextPanel.m_textSource = nullptr;
    }

    // "Goto Next Match": the holiday to the club's first match day, the
    // questions on the way answered.
    void HolidayToTheMatchDay()
    {
        ASSERT_TRUE(AnswerWhatWaits());
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_gotoNextMatch.get(), "Goto Next Match"));
        Seen("the shell's Goto Next Match");
        int ticks = 0;
        while (ticks < MAX_HOLIDAY_TICKS && !HasFatalFailure()) {
            while (Game().mi_currentScreen == AUTOSIM_SCREEN && ticks < MAX_HOLIDAY_TICKS) {
                Seen("the shell's Continue on a holiday held for a question");
                Tick();
                ++ticks;
            }
            Seen("the holiday's end");
            if (!ItemAwaitingReply())
                break;
            ASSERT_TRUE(AnswerWhatWaits());
            if (g_pCalendar->mb_holiday)
                Click(g_shellControls.m_continue.get(), "the shell's Continue");
            else
                Click(g_shellControls.m_gotoNextMatch.get(), "Goto Next Match");
        }
        ASSERT_TRUE(Step("the holiday hands over to the club's match day, " + Where(),
                         Game().mi_currentScreen == TODAYS_FIXTURES_SCREEN && ClubListedToday(CareerClub())));
        // The day's opponents are known now: they take the next longest name.
        if (mb_longestNames)
            GiveTheClubTheLongestNames(CareerClub());
    }

    // The match day: the toss, the match on Autoplay to its close of play,
    // the match screen's Continue and the shell's Continue to the next home
    // page, every screen on the way seen.
    void PlayTheMatchDay()
    {
        int press = 0;
        CMatch* m = ContinueToTheToss(press);
        ASSERT_TRUE(m != nullptr);
        Seen("the shell's Continue on the club's match day");
        ASSERT_NO_FATAL_FAILURE(TossAndPlay(*m));
        Seen("the toss screen's Continue");
        ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
        ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
        for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(*m) && !HasFatalFailure(); ++answers) {
        }
        ASSERT_TRUE(Step("the match stands at its close of play or its end",
                         m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m->mi_status == MATCHSTATUS_FINISHED));
        ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
        Seen("the match screen's Continue");
        while (Game().mi_currentScreen != MAIN_SCREEN && !HasFatalFailure()) {
            ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
            Seen("the shell's Continue after the match");
        }
    }

    // The other start words, each in a start of its own, each screen left
    // by its own Back or on to the next screen.
    void VisitStartWordScreens()
    {
        ASSERT_NO_FATAL_FAILURE(StartWithWord("custom"));
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_customGameSeries, "Create Series", INTERNATIONAL_SERIES_SCREEN));
        ASSERT_NO_FATAL_FAILURE(StartWithWord("league"));
        for (int row = 0; row < 2; ++row) {
            ClickAt(g_leagueSetupClubs->mi_x + 40, g_leagueSetupClubs->mi_y + ROW_HEIGHT * row + ROW_HEIGHT / 2);
            ASSERT_NO_FATAL_FAILURE(Click(g_leagueSetupAdd, "Add"));
        }
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_leagueSetupPlay, "the league set-up's Play", CUSTOM_LEAGUE_SCREEN));
        ASSERT_NO_FATAL_FAILURE(StartWithWord("player"));
        ASSERT_NO_FATAL_FAILURE(StartWithWord("editor"));
        ASSERT_NO_FATAL_FAILURE(
            ClickTo(g_nameEditorWidgets.m_mainMenu, "the name editor's main menu button", MENU_SCREEN));
        ASSERT_NO_FATAL_FAILURE(StartWithWord("network"));
        ASSERT_NO_FATAL_FAILURE(ClickTo(g_networkBack, "the network game's Back", MENU_SCREEN));
        EndRun();
    }

    // Whether a window, an open menu or an open list lies over the page
    // (the page's texts under it are hidden, not run into), or the left
    // button is held (a press may be carrying a player over the page).
    bool SomethingLiesOverThePage()
    {
        if (g_pSystem->m_input.LeftButton())
            return true;
        std::vector<const CPanel*> panels = {&Game().m_shellFramePanel};
        for (const CScreenDesc& entry : Game().mv_screens)
            if (entry.mi_id == Game().mi_currentScreen && entry.m_rootPanel)
                panels.push_back(entry.m_rootPanel);
        for (const CPanel* panel : panels)
            for (const CWidget* w : panel->mv_widgets) {
                if (!w->mb_visible)
                    continue;
                if (dynamic_cast<const CWindow*>(w))
                    return true;
                if (const auto* menu = dynamic_cast<const CPopupMenu*>(w); menu && menu->mi_menuState != MENU_CLOSED)
                    return true;
                if (const auto* list = dynamic_cast<const CDropDown*>(w); list && list->mi_ddState != DROPDOWN_CLOSED)
                    return true;
            }
        return false;
    }

    // The texts of the frame drawn last: none runs into another or off the
    // canvas.
    void LookForTextsApart()
    {
        if (SomethingLiesOverThePage())
            return;
        const std::string screen = ScreenText(Game().mi_currentScreen);
        const std::vector<CFrameMark>& marks = g_pSystem->FrameMarks();
        for (size_t i = 0; i < marks.size(); ++i) {
            const CFrameMark& a = marks[i];
            if (a.mb_picture)
                continue;
            if (a.mi_x1 <= 0 || a.mi_x2 >= CANVAS_WIDTH - 1)
                m_overlaps.insert(screen + ": \"" + a.ms_text + "\" runs off the canvas");
            for (size_t j = i + 1; j < marks.size(); ++j) {
                const CFrameMark& b = marks[j];
                if (!b.mb_picture && a.mi_x1 <= b.mi_x2 && b.mi_x1 <= a.mi_x2 && a.mi_y1 <= b.mi_y2 &&
                    b.mi_y1 <= a.mi_y2)
                    m_overlaps.insert(screen + ": \"" + a.ms_text + "\" meets \"" + b.ms_text + "\"");
            }
        }
    }

    // The walk of every screen (as EveryScreenIsReachedDrawnAndLeft takes
    // it); false when a screen was never reached.
    void WalkEveryScreen()
    {
        ASSERT_NO_FATAL_FAILURE(CensusStart());
        ASSERT_NO_FATAL_FAILURE(LoadToMenu());
        if (mb_longestNames) {
            m_longest = longestnames::LongestNames(KB_GAME_DIR_PATH);
            GiveEveryoneTheLongestNames(m_longest);
        }
        Seen("the loading screen's end");
        // The coach is named as long as the boxes let him be.
        const std::string first = mb_longestNames ? m_longest.ms_firstName.substr(0, SETUP_FIRST_NAME_MAX) : "Ann";
        const std::string last = mb_longestNames ? m_longest.ms_surname.substr(0, SETUP_SURNAME_MAX) : "Lee";
        ASSERT_NO_FATAL_FAILURE(
            StartNewCareer(0, first.c_str(), last.c_str(), [&] { Seen("the menu's New Game"); }));
        Seen("the new-career screen's Continue");
        // The list's first club, whichever bears the first name in its
        // order.
        ASSERT_TRUE(Step("a new career at the first club",
                         g_pCalendar->mi_userTeamId == (mb_longestNames ? g_setupTeamList.front() : CLUB_ID)));
        // The club takes the longest name (its first opponent is known on
        // its first match day).
        if (mb_longestNames)
            GiveTheClubTheLongestNames(CareerClub());

        VisitCareerPages();
        if (!HasFatalFailure())
            WalkTheHistory("after the career's pages");
        if (!HasFatalFailure())
            HolidayToTheMatchDay();
        if (!HasFatalFailure())
            PlayTheMatchDay();
        if (!HasFatalFailure())
            VisitATourSummary();
        if (!HasFatalFailure())
            WalkTheHistory("after the tour's summary");
        if (!HasFatalFailure() && Game().mi_currentScreen == MAIN_SCREEN) {
            ClickTo(g_shellControls.m_exit.get(), "the shell's Exit", EXIT_SCREEN);
        }
        EndRun();
        VisitStartWordScreens();

        WriteIndex();
        PrintTable();
        std::string missing;
        for (const CScreenInfo& info : SCREEN_INFO)
            if (!m_rows.count(info.mi_id))
                missing += " " + std::to_string(info.mi_id) + " " + info.ms_name;
        EXPECT_TRUE(missing.empty()) << "screens never reached:" << missing;
    }

    void WriteIndex() const
    {
        std::ofstream html(m_shots / (mb_longestNames ? "fit_index.html" : "index.html"));
        html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen census</title>\n"
                "<style>body{font-family:sans-serif;background:#222;color:#eee}"
                "figure{display:inline-block;margin:8px;vertical-align:top}"
                "img{width:512px;border:1px solid #666}figcaption{max-width:512px}</style>\n"
                "</head><body>\n<h1>Screen census</h1>\n";
        for (const auto& [id, row] : m_rows) {
            const char* name = ScreenName(id);
            html << "<figure><img src=\"" << row.ms_picture << ".png\" alt=\"" << (name ? name : "?")
                 << "\"><figcaption><b>" << id << " " << (name ? name : "?") << "</b><br>reached by " << row.ms_how
                 << "</figcaption></figure>\n";
        }
        html << "</body></html>\n";
    }

    void PrintTable() const
    {
        std::printf("\n%-4s %-28s %-62s %9s %9s\n", "id", "name", "how reached", "Enter ms", "frame ms");
        for (const auto& [id, row] : m_rows)
            std::printf("%-4d %-28s %-62s %9.2f %9.2f\n", id, ScreenName(id), row.ms_how.c_str(), row.mf_enterMs,
                        row.mf_frameMs);
        std::fflush(stdout);
    }

    std::map<int32_t, CCensusRow> m_rows;
    std::map<int32_t, int> m_reentries;
    bool mb_longestNames = false;
    std::string ms_picturePrefix = "screen_";
    longestnames::CLongestNames m_longest;
    std::set<std::string> m_overlaps;
};

TEST_F(ScreenCensus, EveryScreenIsReachedDrawnAndLeft)
{
    WalkEveryScreen();
}

// The same walk with everyone named by the longest names of the world's
// data: every text of every frame drawn on the way is whole or shortened
// by the names' rules (a player's initials dropped, a side's short name),
// never cut with "...", and the texts of each screen stay clear of each
// other and of the canvas's edges.
// The census with the longest names: a test of its own (a run test of its
// own in CTest).
class ScreenFitCensus : public ScreenCensus {};

TEST_F(ScreenFitCensus, EveryTextFitsWithTheLongestNames)
{
    mb_longestNames = true;
    ms_picturePrefix = "fit_";
    g_cuts.clear();
    g_fitCutSink = RecordCut;
    m_afterFrame = [this] { LookForTextsApart(); };
    WalkEveryScreen();
    g_fitCutSink = nullptr;
    std::printf("longest names: %s %s (%s), club %s\n", m_longest.ms_firstName.c_str(), m_longest.ms_surname.c_str(),
                m_longest.ms_initials.c_str(), m_longest.ms_club.c_str());
    for (const CCut& cut : g_cuts) {
        std::printf("cut on %s: \"%s\" -> \"%s\" in %d\n", ScreenText(cut.mi_screen).c_str(), cut.ms_line.c_str(),
                    cut.ms_shown.c_str(), cut.mi_width);
        ADD_FAILURE() << ScreenText(cut.mi_screen) << " cuts \"" << cut.ms_line << "\" to \"" << cut.ms_shown
                      << "\" in " << cut.mi_width << " pixels";
    }
    for (const std::string& overlap : m_overlaps) {
        std::printf("apart: %s\n", overlap.c_str());
        ADD_FAILURE() << overlap;
    }
}

} // namespace

} // namespace screencensustest
