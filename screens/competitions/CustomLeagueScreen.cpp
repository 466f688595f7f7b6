// The custom league: Continue plays the next fixture whole; the table on
// the left, the league's matches on the right.
#include "screens/competitions/CustomGameScreens.h"

#include "career/CustomLeague.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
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

constexpr int NAME_X = 20;
constexpr int NAME_WIDTH = 160;
constexpr int POINTS_X = 200;
constexpr int RESULT_X = 600;
// Centred on x 600, a line stays right of the frame at x 200.
constexpr int RESULT_WIDTH = 780;

int LineY(size_t k) { return CUSTOM_LEAGUE_FIRST_LINE_Y + CUSTOM_LEAGUE_LINE_STEP * static_cast<int>(k); }

void DrawTable()
{
    const CCompetition* league = CustomLeague();
    if (!league)
        return;
    CFont* text = screenkit::TextFont();
    const size_t lines = std::min(league->mv_table.size(), static_cast<size_t>(CUSTOM_LEAGUE_LINES));
    for (size_t k = 0; k < lines; ++k) {
        const CTableRow& row = league->mv_table[k];
        DrawWidgetText(NAME_X, LineY(k), ALIGN_LEFT, WHITE, text,
                       screenkit::FitSideName(text, row.mi_teamId, NAME_WIDTH).c_str());
        DrawWidgetText(POINTS_X, LineY(k), ALIGN_CENTRE, WHITE, text, std::to_string(row.mi_points).c_str());
    }
}

void DrawResults()
{
    CFont* text = screenkit::TextFont();
    const size_t lines = std::min(g_customLeagueRows.size(), static_cast<size_t>(CUSTOM_LEAGUE_LINES));
    for (size_t k = 0; k < lines; ++k) {
        const CMatchListRow& row = g_customLeagueRows[k];
        const std::string line = row.VenueText() + " - " + row.ResultText();
        DrawWidgetTextFitted(RESULT_X, LineY(k), ALIGN_CENTRE, WHITE, text, RESULT_WIDTH, line.c_str());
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
    if (screenkit::Clicked(g_customLeagueExit)) {
        g_pGame->mb_running = 0;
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
