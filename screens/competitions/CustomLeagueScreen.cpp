// The custom league: Continue plays the next fixture whole; the table on
// the left, the league's matches on the right in the order they are
// played; Exit goes by the game's way out.
#include "screens/competitions/CustomGameScreens.h"

#include "career/CustomLeague.h"
#include "career/ScreenIds.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "world/Competition.h"

#include <algorithm>
#include <string>

CPanel g_customLeaguePanel;
CButton* g_customLeagueContinue = nullptr;
CButton* g_customLeagueExit = nullptr;

namespace customleague {

// The table stands in the side bar: the names from x 20, the points
// right-aligned short of the side bar's gold rule (x 200 to 203), the name
// cut to leave them room.
constexpr int NAME_X = 20;
constexpr int POINTS_RIGHT = 192;
constexpr int POINTS_GAP = 8;
// The results stand in the page's dimmed body, below the navigation bar
// and clear of the rule at its left edge: centred on the body, in lines a
// little closer than the table's so that all of them end above the footer.
constexpr int RESULT_X = 613;
constexpr int RESULT_WIDTH = 790;
constexpr int RESULT_STEP = 18;
constexpr int RESULT_GAP = 6;

int LineY(size_t k) { return CUSTOM_LEAGUE_FIRST_LINE_Y + CUSTOM_LEAGUE_LINE_STEP * static_cast<int>(k); }

// The first result's line: under the navigation bar's picture.
int FirstResultY()
{
    const int navBarBottom = g_pGame ? 81 + g_pGame->m_navBar.mi_height : CUSTOM_LEAGUE_FIRST_LINE_Y;
    return std::max(CUSTOM_LEAGUE_FIRST_LINE_Y, navBarBottom + RESULT_GAP);
}

void DrawTable()
{
    const CCompetition* league = CustomLeague();
    if (!league)
        return;
    CFont* text = screenkit::TextFont();
    const size_t lines = std::min(league->mv_table.size(), static_cast<size_t>(CUSTOM_LEAGUE_LINES));
    for (size_t k = 0; k < lines; ++k) {
        const CTableRow& row = league->mv_table[k];
        const std::string points = std::to_string(row.mi_points);
        const int pointsWidth = std::max(0, MeasureWidgetText(text, points.c_str()));
        DrawWidgetText(NAME_X, LineY(k), ALIGN_LEFT, WHITE, text,
                       screenkit::FitSideName(text, row.mi_teamId, POINTS_RIGHT - pointsWidth - POINTS_GAP - NAME_X)
                           .c_str());
        DrawWidgetText(POINTS_RIGHT, LineY(k), ALIGN_RIGHT, WHITE, text, points.c_str());
    }
}

void DrawResults()
{
    CFont* text = screenkit::TextFont();
    const size_t lines = std::min(g_customLeagueRows.size(), static_cast<size_t>(CUSTOM_LEAGUE_LINES));
    for (size_t k = 0; k < lines; ++k) {
        const CMatchListRow& row = g_customLeagueRows[k];
        // A match played names its result; a fixture still to come, which
        // has none, names its sides.
        const std::string what = row.mi_matchId >= 0 ? row.ResultText() : row.TeamsText();
        const std::string line = row.VenueText() + " - " + what;
        DrawWidgetTextFitted(RESULT_X, FirstResultY() + RESULT_STEP * static_cast<int>(k), ALIGN_CENTRE, WHITE, text,
                             RESULT_WIDTH, line.c_str());
    }
}

} // namespace customleague

void CustomLeagueScreen_Enter()
{
    // In the footer, as on the set-up screen: the header's rule and the
    // result lines from y 85 keep their room.
    g_customLeagueExit = NewButton(10, 730, 110, 30, "Exit");
    g_customLeagueContinue = NewButton(900, 730, 110, 30, "Continue");
    g_customLeaguePanel.AddWidget(g_customLeagueContinue);
    g_customLeaguePanel.AddWidget(g_customLeagueExit);
    if (g_pGame)
        g_pGame->mb_showDate = 0;
    RebuildCustomLeagueRows();
}

void CustomLeagueScreen_Leave()
{
    g_customLeaguePanel.RemoveAll();
    g_customLeaguePanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_customLeagueContinue);
    screenkit::DeleteWidget(g_customLeagueExit);
}

void CustomLeagueScreen_HandleInput()
{
    if (!g_pGame)
        return;
    // Exit leaves by the game's own way out, whose "Back" returns here with
    // the league as it stands; there is no career to save.
    if (screenkit::Clicked(g_customLeagueExit)) {
        g_exitFromMenu = 1;
        g_pGame->SwitchScreen(EXIT_SCREEN);
        return;
    }
    if (screenkit::Clicked(g_customLeagueContinue))
        PlayNextCustomLeagueMatch();
}

void CustomLeagueScreen_Draw()
{
    using namespace customleague;
    if (!g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), "Custom League");
    DrawTable();
    DrawResults();
    g_customLeaguePanel.Draw();
}
