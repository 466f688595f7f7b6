#pragma once
// The competition centre's tests stand on the office pages' kit: a headless
// game with the competition and match-day screens in its table (a match row
// opens its scorecard) and the served coach's calendar. A test fills the
// world tables it needs, enters the screen on a competition and reads the
// screen's drawing call by call.
#include "tests/common/DrawLogQueries.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/matchday/MatchDayScreens.h"
#include "shell/Screens.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/platform/DrawLog.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace comptest {

class CCompetitionPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        officetest::COfficePageTest::SetUp();
        RegisterMatchDayScreens();
        RegisterCompetitionScreens();
        // The page state of an earlier test is not this one's.
        g_lastCompetitionShown = 0;
        g_competitionPage = COMPPAGE_STANDINGS;
        g_seriesListKind = SERIESLIST_STANDARD;
        g_groupStageView = GROUPVIEW_GROUP;
        g_selectedGroup = 0;
    }

    void TearDown() override
    {
        officetest::COfficePageTest::TearDown();
        ClearWorldTables();
    }

    // Enters the screen on the competition.
    void Enter(int32_t competitionId)
    {
        g_targetCompetitionId = competitionId;
        Game().SwitchScreen(COMPETITION_SCREEN);
    }

    // Leaves for the home page.
    void Leave() { Game().SwitchScreen(MAIN_SCREEN); }

    // The screen's own drawing (its callback alone), recorded.
    std::vector<CWidgetDrawCall> DrawPage()
    {
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        CompetitionScreen_Draw();
        g_widgetDrawLog = nullptr;
        return log;
    }
};

// The row of a drop-down with the id chosen, as the list reports a choice
// to its screen, and one tick for the screen to take it.
inline void ChooseRowById(CHeadlessGame& headless, CDropDown* list, int32_t rowId)
{
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mb_visible, 1);
    int index = -1;
    for (int i = 0; i < list->RowCount(); ++i)
        if (list->mv_rows[static_cast<size_t>(i)].mi_id == rowId)
            index = i;
    ASSERT_GE(index, 0) << rowId;
    list->Open();
    list->mi_selected = index;
    list->mi_ddState = DROPDOWN_CHOSEN;
    frametest::Tick(headless);
}

// The text drawn at (x, y) in the log, "<none>" when nothing is.
inline std::string TextAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    return drawlog::TextStringAt(log, x, y);
}

} // namespace comptest
