// The club page after a career's days: a new career run by the day advance
// as careertool runs it (the coach away, his club captained by the
// computer) through the first sixteen days of the clubs' October season,
// their contract time, then the club pages read through the screens: each
// club's transfers page shows the signings and releases the movement log
// holds for the season. The pictures of the four pages the work on the
// club page added are taken from this career.
#include "screens/office/TeamPage.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/platform/DrawLog.h"
#include "world/PlayerMovement.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace clubpagecareertest {

using namespace officecareer;

// The clubs' October season of the career's first year, and the day after
// its contract time.
constexpr int32_t OCTOBER_SEASON = 365;
constexpr int32_t AFTER_CONTRACT_DAYS = 17;

class ClubPageCareerTest : public COfficeCareerTest {
protected:
    // The day advance as careertool drives it, to the given day of the
    // October season; the calls it took.
    int RunTo(int32_t dayNumber)
    {
        int calls = 0;
        CCalendar& calendar = Calendar();
        for (; calls < 20000 && !(calendar.m_date.mi_seasonId == OCTOBER_SEASON &&
                                  calendar.m_date.mi_dayNumber >= dayNumber);
             ++calls) {
            calendar.mb_holiday = 1;
            ContinueDay(calendar);
        }
        calendar.mb_holiday = 0;
        Game().SwitchScreen(MAIN_SCREEN);
        return calls;
    }

    void Open(int32_t club, int32_t page)
    {
        g_teamPageId = club;
        g_teamPageCode = page;
        Game().SwitchScreen(TEAM_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
        frametest::Tick(Headless());
        // The coach finds the page as he left it earlier in the day (his
        // club's selection, when the day's check asked him for an eleven):
        // he clicks the page's tab.
        if (g_teamPageCode != page) {
            const int32_t tab = TabOf(page);
            ASSERT_GE(tab, 0) << page;
            frametest::ClickWidget(Headless(), *g_teamTabs[tab]);
        }
        ASSERT_EQ(g_teamPageCode, page);
    }

    static int32_t TabOf(int32_t page)
    {
        switch (page) {
        case TEAMPAGE_FIXTURES: return TEAMTAB_FIXTURES;
        case TEAMPAGE_FINANCES: return TEAMTAB_FINANCES;
        case TEAMPAGE_TRANSFERS: return TEAMTAB_TRANSFERS;
        case TEAMPAGE_GENERAL: return TEAMTAB_GENERAL;
        default: return -1;
        }
    }

    void Screenshot(const char* name)
    {
        Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(Headless().System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png"))
            << name;
    }
};

TEST_F(ClubPageCareerTest, TheContractTimesSigningsAndReleasesOnEachClubsTransfersPage)
{
    const int calls = RunTo(AFTER_CONTRACT_DAYS);
    ASSERT_EQ(Calendar().m_date.mi_seasonId, OCTOBER_SEASON) << calls << " calls";
    std::printf("the career ran to %s in %d calls of the day advance\n", FormatDate(Calendar().m_date), calls);

    int32_t busiest = 0;
    size_t busiestLines = 0;
    bool signingsAndReleases = false;
    bool released = false;
    for (const CTeam& team : g_Teams) {
        SCOPED_TRACE(team.ms_name);
        std::vector<int32_t> in;
        std::vector<int32_t> out;
        ListTeamMovements(team.mi_id, OCTOBER_SEASON, MOVEMENTS_IN, in);
        ListTeamMovements(team.mi_id, OCTOBER_SEASON, MOVEMENTS_OUT, out);
        ASSERT_NO_FATAL_FAILURE(Open(team.mi_id, TEAMPAGE_TRANSFERS));
        EXPECT_STREQ(g_teamTransfersSeason->ms_caption, "2007/08");
        EXPECT_EQ(g_teamMovesIn, in);
        EXPECT_EQ(g_teamMovesOut, out);
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        for (const auto& [moves, top, joined] : {std::tuple{&in, 200, true}, {&out, 440, false}}) {
            for (size_t j = 0; j < moves->size() && j < size_t(TEAM_MOVE_LINES); ++j) {
                const CPlayerMovement& move = g_PlayerMovements[static_cast<size_t>((*moves)[j])];
                const int y = top + 20 * static_cast<int>(j);
                const std::string date = std::to_string(move.m_date.mi_day) + "." +
                                         std::to_string(move.m_date.mi_month) + "." +
                                         std::to_string(move.m_date.mi_year);
                EXPECT_EQ(drawlog::TextStringAt(frame, 230, y), date) << y;
                EXPECT_EQ(drawlog::TextStringAt(frame, 350, y), move.GetPlayerName()) << y;
                const std::string place = joined ? move.GetFromText() : move.GetToText();
                EXPECT_EQ(drawlog::TextStringAt(frame, 600, y), place) << y;
                released = released || place == "Released";
            }
        }
        signingsAndReleases = signingsAndReleases || (!in.empty() && !out.empty());
        if (in.size() + out.size() > busiestLines) {
            busiestLines = in.size() + out.size();
            busiest = team.mi_id;
        }
        std::printf("%s: %zu in, %zu out\n", team.ms_name, in.size(), out.size());
    }
    EXPECT_TRUE(signingsAndReleases) << "no club both signed and let go players";
    EXPECT_TRUE(released) << "no player released";

    // The pictures: the busiest club's transfers, and the user's club's
    // fixtures, finances and general information.
    ASSERT_GT(busiest, 0);
    ASSERT_NO_FATAL_FAILURE(Open(busiest, TEAMPAGE_TRANSFERS));
    Screenshot("club_transfers");
    const int32_t club = Calendar().mi_userTeamId;
    ASSERT_NO_FATAL_FAILURE(Open(club, TEAMPAGE_FIXTURES));
    EXPECT_FALSE(g_teamFixtureRows.empty());
    Screenshot("club_fixtures");
    ASSERT_NO_FATAL_FAILURE(Open(club, TEAMPAGE_FINANCES));
    Screenshot("club_finances");
    ASSERT_NO_FATAL_FAILURE(Open(club, TEAMPAGE_GENERAL));
    Screenshot("club_general_info");
}

} // namespace clubpagecareertest
