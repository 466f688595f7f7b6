// The national page's squad and pool tables: the choice of twenty column
// views and of the column to sort by, the views' columns, the pool's
// filter window and Find, and the rows as each page colours them.
#include "screens/squad/CountryScreen.h"

#include "career/NationalSquads.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/PlayerViews.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/TacticsOrders.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Widget.h"
#include "shell/gui/Window.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <span>
#include <string>

// The tables' own parts, in a namespace of their own: the squad screens
// are compiled together in batches.
namespace countrytables {

using namespace playerviews;
using namespace playertable;
using screenkit::Chosen;
using screenkit::Clicked;
using screenkit::HeadingFont;
using screenkit::TextFont;

// Pictures of the game's icon list.
constexpr int ICON_INJURED = 104;

constexpr int HEADING_Y = 157;
constexpr int NAME_HEADING_X = 280;
constexpr int NAME_CELL_RIGHT = 436;
constexpr int RULE_LEFT = 210;
constexpr int RULE_RIGHT = 968;
// The row colours: a pool player already in the squad, fit or injured.
constexpr uint32_t IN_SQUAD = 0xFF00C800u;
constexpr uint32_t INJURED_GREY = 0xFFCDCDCDu;

// ------------------------------------------------------------ the choices

// The column rows of the views other than statistics.
constexpr CSortRow BASIC_SORTS[] = {
    {"Name", 1},      {"Bat Form", 2},  {"Bat Rating", 3}, {"Bat Position", 4},
    {"Bat Hand", 5},  {"Bowl Form", 6}, {"Bowling Classification", 7}, {"Bowl Rating", 8},
};
constexpr CSortRow BATTING_SKILL_SORTS[] = {
    {"Name", 1},    {"Rating", 12}, {"Front Foot", 2}, {"Back Foot", 3},     {"Off Side", 4},
    {"On Side", 5}, {"vs Pace", 6}, {"vs Spin", 7},    {"Scoring Speed", 8},
};
constexpr CSortRow BOWLING_SKILL_SORTS[] = {
    {"Name", 1}, {"Rating", 2}, {"Class", 3}, {"Skill", 4}, {"Consistency", 5}, {"Variation", 6}, {"Movement", 7},
};

std::span<const CSortRow> ColumnRowsOf(int32_t view)
{
    int32_t block = 0;
    bool bowling = false;
    // The national page's bowling statistics have no rate columns.
    if (StatsView(PLAYERLIST_NATIONAL_SQUAD, view, block, bowling))
        return StatsSortRows(block, bowling, false);
    switch (view) {
    case LISTVIEW_BASIC: return BASIC_SORTS;
    case LISTVIEW_AVAILABILITY: return AVAILABILITY_SORTS;
    case LISTVIEW_BATTING_SKILLS: return BATTING_SKILL_SORTS;
    case LISTVIEW_BOWLING_SKILLS: return BOWLING_SKILL_SORTS;
    default: return {};
    }
}

// ------------------------------------------------------------ the columns

// clang-format off
// The basic view stands as on the club page, where the batting order and
// the bowling style have the room their longest words need.
constexpr CViewColumn BOWLING_SKILL_COLUMNS[] = {
    Column("Rating", 500, ALIGN_CENTRE, CELL_BOWLING_RATING, 490, ALIGN_CENTRE),
    Centred("Class", 650, CELL_BOWLING_STYLE),
    Centred("Skill", 770, CELL_BOWLING_SKILL),
    Centred("Cons",  820, CELL_CONSISTENCY),
    Centred("Vari",  870, CELL_VARIATION),
    Centred("Mov",   920, CELL_MOVEMENT),
};
constexpr CCell BOWLING_SKILL_CELLS[] = {{438, 558}, {560, 758}, {760, 968}};

constexpr CViewColumn BATTING_STAT_COLUMNS[] = {
    Stat("M",    460, STAT_MATCHES),
    Stat("Inns", 500, STAT_INNINGS),
    Stat("NO",   540, STAT_NOT_OUTS),
    Stat("Runs", 600, STAT_RUNS),
    Stat("Ave",  665, STAT_BATTING_AVERAGE),
    Stat("HS",   730, STAT_HIGH_SCORE),
    Stat("100s", 780, STAT_HUNDREDS),
    Stat("50s",  830, STAT_FIFTIES),
    Stat("Ct",   880, STAT_CATCHES),
    Stat("St",   930, STAT_STUMPINGS),
};
constexpr CViewColumn BOWLING_STAT_COLUMNS[] = {
    Stat("Overs", 500, STAT_OVERS),
    Stat("Runs",  560, STAT_RUNS_CONCEDED),
    Stat("W",     620, STAT_WICKETS),
    Stat("Ave",   680, STAT_BOWLING_AVERAGE),
    Stat("BB",    740, STAT_BEST_INNINGS),
    Stat("5w",    790, STAT_HAULS_FIRST),
    Stat("10w",   830, STAT_HAULS_SECOND),
    Stat("SR",    870, STAT_STRIKE_RATE),
    Stat("Eco",   930, STAT_ECONOMY),
};
constexpr CCell STAT_CELLS[] = {{438, 968}};
// clang-format on

// The page's views.
constexpr CViewSet VIEWS = {
    .m_basic = {BASIC_COLUMNS, BASIC_CELLS},
    .m_contract = {},
    .m_availability = {AVAILABILITY_COLUMNS, AVAILABILITY_CELLS},
    .m_battingSkills = {BATTING_SKILL_COLUMNS, BATTING_SKILL_CELLS},
    .m_bowlingSkills = {BOWLING_SKILL_COLUMNS, BOWLING_SKILL_CELLS},
    .m_battingStats = {BATTING_STAT_COLUMNS, STAT_CELLS},
    .m_bowlingStats = {BOWLING_STAT_COLUMNS, STAT_CELLS},
};

// ------------------------------------------------------------ the rows


// A row's colour. On the Pool page a player already in the squad shows
// green while fit and grey while injured; on the Squad page an injured
// player who still plays both forms shows grey.
uint32_t RowColour(int32_t page, const CPlayer& p, bool inSquad)
{
    if (page == COUNTRYPAGE_POOL)
        return inSquad ? (p.mb_injured ? INJURED_GREY : IN_SQUAD) : WHITE;
    const bool stillPlays = !p.mb_retiredTests && !p.mb_retiredOdis;
    return p.mb_injured && stillPlays ? INJURED_GREY : WHITE;
}

// The filter window's labels, by the boxes' places.
struct CLabel {
    const char* ms_text;
    int mi_x;
    int mi_y;
};
constexpr CLabel LABELS[] = {
    {"Openers", 30, 55},     {"Specialists", 30, 75},     {"All rounders", 30, 95},
    {"Late order", 30, 115}, {"Tail enders", 30, 135},    {"Allow injuries", 30, 195},
    {"Fast", 180, 55},       {"Fast Medium", 180, 75},    {"Medium Fast", 180, 95},
    {"Medium", 180, 115},    {"Off Spin", 180, 135},      {"Leg Spin", 180, 155},
    {"None", 180, 175},      {"Wicket Keepers", 180, 195},
};

} // namespace countrytables

void CountryScreen_FillViewChoices()
{
    if (g_countryViewChoice)
        playerviews::FillViewChoice(*g_countryViewChoice, false);
}

void CountryScreen_FillColumnChoices(int32_t view)
{
    if (g_countryColumnChoice)
        playerviews::FillSortChoice(*g_countryColumnChoice, countrytables::ColumnRowsOf(view));
}

void CountryScreen_RebuildPool()
{
    using namespace countrytables;
    CPlayerListSettings& settings = g_countryListSettings;
    if (g_countryFindText)
        settings.ms_searchText = screenkit::FieldText(g_countryFindText->ms_caption);
    const CCountry* side = CountryPage_Side();
    settings.mi_nationalityChoice = side ? side->mi_id : 0;
    ReadFilterWindowTicks(g_countryFilterTicks, settings);
    const bool oneDay = IsOneDaySquadType(g_countrySquadType);
    settings.mb_filterFlags[FILTER_ALLOW_TEST_RETIRED] = oneDay ? 1 : 0;
    settings.mb_filterFlags[FILTER_ALLOW_ODI_RETIRED] = oneDay ? 0 : 1;
    // The pool is the side's to call on, not a club's to sign from.
    settings.mb_filterFlags[FILTER_ONLY_AVAILABLE] = 0;
    settings.mi_furtherChoice = 0;
    SearchPlayers(settings, g_countryPool);
    const int32_t page = CountryPage_Page();
    if (page == COUNTRYPAGE_SQUAD || page == COUNTRYPAGE_POOL)
        CountryScreen_SortPlayers(page, g_countryColumnView, CountryPage_Column());
}

void CountryScreen_SortPlayers(int32_t page, int32_t view, int32_t column)
{
    switch (page) {
    case COUNTRYPAGE_TACTICS:
        SortByTacticsCode(g_countrySquadList, g_countryTacticsView);
        break;
    case COUNTRYPAGE_SQUAD:
    case COUNTRYPAGE_POOL: {
        const PlayerListKind kind = page == COUNTRYPAGE_POOL ? PLAYERLIST_NATIONAL_POOL : PLAYERLIST_NATIONAL_SQUAD;
        CColumnOrder order;
        if (FindColumnOrder(kind, view, column, false, order)) {
            SortPlayerList(CountryPage_ListOf(page), order.m_order);
            if (g_countryColumnChoice)
                g_countryColumnChoice->SetCaption(order.ms_caption);
        }
        break;
    }
    default:
        return;
    }
    g_countryShownList = CountryPage_ListOf(page);
}

void CountryScreen_TablesInput()
{
    using namespace countrytables;
    if (g_countryFilterWindow && g_countryFilterWindow->mb_visible == 1 && Clicked(g_countryFilterOk)) {
        CountryScreen_RebuildPool();
        CountryPage_ShowPage();
        g_countryFilterWindow->Hide();
    }
    const int32_t page = CountryPage_Page();
    if (page != COUNTRYPAGE_SQUAD && page != COUNTRYPAGE_POOL)
        return;
    if (Chosen(g_countryViewChoice)) {
        // A row that names no view leaves the view as it is. The column
        // choice starts again at "Name", and the rows follow it: a box
        // reading "Name" over rows in another order would mislead.
        if (const CViewRow* row = ViewRowById(g_countryViewChoice->GetSelectedId(), false)) {
            g_countryColumnView = row->mi_view;
            g_countryViewChoice->SetCaption(row->ms_text);
        }
        CountryScreen_FillColumnChoices(g_countryColumnView);
        screenkit::SelectRow(g_countryColumnChoice, 0);
        CountryScreen_SortPlayers(page, g_countryColumnView, CountryPage_Column());
        g_countryViewChoice->Close();
    }
    if (Chosen(g_countryColumnChoice)) {
        CountryScreen_SortPlayers(page, g_countryColumnView, g_countryColumnChoice->GetSelectedId());
        g_countryColumnChoice->Close();
    }
    if (page != COUNTRYPAGE_POOL)
        return;
    if (Clicked(g_countryFindButton)) {
        CountryScreen_RebuildPool();
        CountryPage_ShowPage();
    }
    if (Clicked(g_countryFiltersButton))
        g_countryFilterWindow->Show(true);
}

void CountryScreen_DrawTable(const CCountry& side)
{
    using namespace countrytables;
    const int32_t page = CountryPage_Page();
    DrawWidgetText(NAME_HEADING_X, HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Name");
    FillWidgetRect(RULE_LEFT, 176, RULE_RIGHT, 178, WHITE);
    int32_t block = 0;
    const CView view = ViewOf(VIEWS, PLAYERLIST_NATIONAL_SQUAD, g_countryColumnView, block);
    DrawViewHeadings(view, HEADING_Y);
    const std::vector<int32_t>& squad = g_countrySquadList;
    CountryPage_ForShownRows([&](int32_t player, const CPlayer& p, int y) {
        const bool inSquad = std::find(squad.begin(), squad.end(), player) != squad.end();
        CRowStart row;
        row.mi_player = player;
        row.mi_elevenSlot = page == COUNTRYPAGE_SQUAD ? ElevenSlotOf(ElevenFields(side), player) : -1;
        row.mi_nameColour = RowColour(page, p, inSquad);
        row.mi_statusIcon = p.mb_injured ? ICON_INJURED : -1;
        row.mi_nameCellRight = NAME_CELL_RIGHT;
        DrawRowStart(row, y);
        DrawViewCells(view, player, p, 0, block, y, row.mi_nameColour);
    });
}

void CountryScreen_DrawFilterLabels()
{
    using namespace countrytables;
    const CWidget* w = g_countryFilterWindow;
    if (!w)
        return;
    for (const CLabel& l : LABELS)
        DrawWidgetText(w->mi_x + l.mi_x, w->mi_y + l.mi_y, ALIGN_LEFT, WHITE, TextFont(), l.ms_text);
}
