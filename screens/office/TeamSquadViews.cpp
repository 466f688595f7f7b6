// The club page's squad: the choice of 21 views and of the column to sort
// by, the views' columns, the key to the status icons and the start of
// every list row, which the team selection's list shares.
//
// Each view is a table of columns (heading, place, what the row shows) and
// of the darkened cells behind its values; one loop draws any of them.
#include "screens/office/TeamPage.h"

#include "career/ShellHooks.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/PlayerViews.h"
#include "screens/shared/TacticsOrders.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <span>
#include <string>

// The squad page's own parts, in a namespace of their own: the office
// screens are compiled together in batches.
namespace squadviews {

using playertable::StatColumn;
using screenkit::HeadingFont;
using screenkit::TextFont;

// Pictures of the game's icon list.
constexpr int ICON_CENTRAL = 153;
constexpr int ICON_ON_DUTY = 154;
constexpr int ICON_CONTRACT_ENDING = 155;
constexpr int ICON_OVERSEAS = 156;
constexpr int ICON_INJURED = 157;
constexpr int ICON_TRANSFERRED = 158;

constexpr int HEADING_Y = 157;
// The name's cell of the list's rows: on the team selection the order's
// column starts right of it, at 433.
constexpr int NAME_RIGHT = 432;
// On the squad page the name's cell reaches up to the views' columns.
constexpr int SQUAD_NAME_RIGHT = 436;

// ------------------------------------------------------------ the choices

using namespace playerviews;

// The sort rows of the views other than statistics.
constexpr CSortRow BASIC_SORTS[] = {
    {"Name", 1},         {"Batting Form", 2}, {"Batting Rating", 3},         {"Batting Position", 4},
    {"Batting Hand", 5}, {"Bowling Form", 6}, {"Bowling Classification", 7}, {"Bowling Rating", 8},
};
constexpr CSortRow CONTRACT_SORTS[] = {{"Name", 1}, {"Contract End Date", 2}, {"Salary", 3}};
constexpr CSortRow BATTING_SKILL_SORTS[] = {
    {"Name", 1},    {"Batting Rating", 12}, {"Front Foot", 2}, {"Back Foot", 3},     {"Off Side", 4},
    {"On Side", 5}, {"vs Pace", 6},         {"vs Spin", 7},    {"Scoring Speed", 8},
};
constexpr CSortRow BOWLING_SKILL_SORTS[] = {
    {"Name", 1},        {"Bowling Rating", 2}, {"Bowling Classification", 3}, {"Skill", 4},
    {"Consistency", 5}, {"Variation", 6},      {"Movement", 7},
};

std::span<const CSortRow> SortRowsOf(int32_t view)
{
    int32_t block = 0;
    bool bowling = false;
    if (StatsView(PLAYERLIST_CLUB, view, block, bowling))
        return StatsSortRows(block, bowling, true);
    switch (view) {
    case LISTVIEW_BASIC: return BASIC_SORTS;
    case LISTVIEW_CONTRACT: return CONTRACT_SORTS;
    case LISTVIEW_AVAILABILITY: return AVAILABILITY_SORTS;
    case LISTVIEW_BATTING_SKILLS: return BATTING_SKILL_SORTS;
    case LISTVIEW_BOWLING_SKILLS: return BOWLING_SKILL_SORTS;
    default: return {};
    }
}

using screenkit::Chosen;

// ------------------------------------------------------------ the columns

using namespace playertable;

// clang-format off
constexpr CViewColumn CONTRACT_COLUMNS[] = {
    Column("Contract End Date", 550, ALIGN_LEFT,  CELL_CONTRACT_END,  550),
    Column("Salary",            930, ALIGN_RIGHT, CELL_CONTRACT_WAGE, 930, ALIGN_RIGHT),
};
constexpr CCell CONTRACT_CELLS[] = {{438, 796}, {798, 968}};

constexpr CViewColumn BOWLING_SKILL_COLUMNS[] = {
    Centred("Rating",         490, CELL_BOWLING_RATING),
    Centred("Classification", 650, CELL_BOWLING_STYLE),
    Centred("Skill",          770, CELL_BOWLING_SKILL),
    Centred("Cons",           820, CELL_CONSISTENCY),
    Centred("Vari",           870, CELL_VARIATION),
    Centred("Mov",            920, CELL_MOVEMENT),
};
constexpr CCell BOWLING_SKILL_CELLS[] = {{438, 558}, {560, 758}, {760, 968}};

constexpr CViewColumn BATTING_STAT_COLUMNS[] = {
    Stat("Mat",  460, STAT_MATCHES),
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
// The haul columns read "5w" and "10w" over both kinds of counter.
constexpr CViewColumn BOWLING_STAT_COLUMNS[] = {
    Stat("Overs", 480, STAT_OVERS),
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
    .m_contract = {CONTRACT_COLUMNS, CONTRACT_CELLS},
    .m_availability = {AVAILABILITY_COLUMNS, AVAILABILITY_CELLS},
    .m_battingSkills = {BATTING_SKILL_COLUMNS, BATTING_SKILL_CELLS},
    .m_bowlingSkills = {BOWLING_SKILL_COLUMNS, BOWLING_SKILL_CELLS},
    .m_battingStats = {BATTING_STAT_COLUMNS, STAT_CELLS},
    .m_bowlingStats = {BOWLING_STAT_COLUMNS, STAT_CELLS},
};

// The key to the status icons at the foot of the page.
void DrawKey()
{
    struct CKeyRow {
        int mi_icon;
        int mi_x;
        int mi_y;
        const char* ms_label;
    };
    static constexpr CKeyRow KEY[] = {
        {ICON_CENTRAL, 240, 660, "Centrally Contracted"}, {ICON_ON_DUTY, 240, 680, "On International Duty"},
        {ICON_CONTRACT_ENDING, 240, 700, "Contract Running out"}, {ICON_OVERSEAS, 460, 660, "Overseas player"},
        {ICON_INJURED, 460, 680, "Injured"}, {ICON_TRANSFERRED, 460, 700, "Transferred"},
    };
    DrawWidgetText(240, 640, ALIGN_LEFT, WHITE, HeadingFont(), "Key");
    for (const CKeyRow& row : KEY) {
        screenkit::DrawLoadedPicture(row.mi_icon, row.mi_x, row.mi_y);
        DrawWidgetText(row.mi_x + 20, row.mi_y, ALIGN_LEFT, WHITE, HeadingFont(), row.ms_label);
    }
}

// He cannot play for his club: injured, away with his national side or
// rested by it.
bool Unavailable(const CPlayer& p) { return p.mb_injured || p.mb_onNationalDuty || p.mb_rested; }


// The status icon: injured before all, then an overseas player (one who
// may not play for the club's country), then away on duty, then rested by
// his national side, then a move agreed to another club (he leaves at the
// season's change: the key's "Transferred"), then a contract with the club
// that has no season left (it ends at the coming transfer window, "Oct 18"
// or "Apr 18" of this year on the contract view, as the key's "Contract
// Running out" says); -1 for none.
int StatusIcon(const CPlayer& p, const CTeam& club)
{
    if (p.mb_injured)
        return ICON_INJURED;
    if (!p.CanRepresent(club.mi_countryId))
        return ICON_OVERSEAS;
    if (p.mb_onNationalDuty)
        return ICON_ON_DUTY;
    if (p.mb_rested)
        return ICON_CENTRAL;
    if (p.mb_signedForOtherClub == 1)
        return ICON_TRANSFERRED;
    if (p.ContractFor(club.mi_id).mi_years == 0)
        return ICON_CONTRACT_ENDING;
    return -1;
}

} // namespace squadviews

void TeamScreen_FillViewChoices()
{
    if (g_teamViewChoice)
        playerviews::FillViewChoice(*g_teamViewChoice, true);
}

void TeamScreen_FillSortChoices(int32_t view)
{
    using namespace squadviews;
    if (g_teamSortChoice)
        FillSortChoice(*g_teamSortChoice, SortRowsOf(view));
}

void TeamScreen_SortPlayers(int32_t view, int32_t sortId)
{
    // The team selection's list follows the order chosen there.
    if (g_teamPageCode == TEAMPAGE_SELECTION) {
        SortByTacticsCode(g_teamSquadList, g_teamTacticsOrder);
        return;
    }
    // The contract columns read the contracts of the season the club's
    // country plays in.
    const CTeam* club = TeamPage_Club();
    const bool aprilContracts = club && PlaysAprilSeason(club->mi_countryId);
    CColumnOrder column;
    if (!FindColumnOrder(PLAYERLIST_CLUB, view, sortId, aprilContracts, column))
        return;
    SortPlayerList(g_teamSquadList, column.m_order);
    if (g_teamSortChoice)
        g_teamSortChoice->SetCaption(column.ms_caption);
}

void TeamScreen_SquadInput()
{
    using namespace squadviews;
    if (Chosen(g_teamViewChoice)) {
        // A row that names no view leaves the view as it is. The sort
        // choice starts again at "Name", and the list follows it: a box
        // reading "Name" over a list in another order would mislead.
        if (const CViewRow* row = ViewRowById(g_teamViewChoice->GetSelectedId(), true)) {
            g_teamView = row->mi_view;
            g_teamViewChoice->SetCaption(row->ms_text);
        }
        TeamScreen_FillSortChoices(g_teamView);
        screenkit::SelectRow(g_teamSortChoice, 0);
        TeamScreen_SortPlayers(g_teamView, NAME_COLUMN);
        g_teamViewChoice->Close();
    }
    if (Chosen(g_teamSortChoice)) {
        TeamScreen_SortPlayers(g_teamView, g_teamSortChoice->GetSelectedId());
        g_teamSortChoice->Close();
    }
}

void TeamScreen_DrawSquad(const CTeam& club)
{
    using namespace squadviews;
    DrawWidgetText(270, HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Name");
    FillWidgetRect(210, 176, 968, 178, WHITE);
    int32_t block = 0;
    const CView view = ViewOf(VIEWS, PLAYERLIST_CLUB, g_teamView, block);
    DrawViewHeadings(view, HEADING_Y);
    DrawKey();
    const int first = g_teamList.First();
    for (int n = 0; n < TEAM_LIST_ROWS; ++n) {
        const size_t entry = static_cast<size_t>(first) + static_cast<size_t>(n);
        if (first < 0 || entry >= g_teamSquadList.size())
            break;
        const int32_t player = g_teamSquadList[entry];
        const CPlayer* p = player >= 1 ? PlayerByIndex(player) : nullptr;
        if (!p)
            continue;
        const int y = TEAM_FIRST_ROW_Y + TEAM_ROW_HEIGHT * n;
        DimWidgetRect(NAME_RIGHT + 1, y - 2, SQUAD_NAME_RIGHT, y + 17);
        TeamScreen_DrawRowStart(club, player, y, false);
        DrawViewCells(view, player, *p, club.mi_id, block, y, WHITE);
    }
}

void TeamScreen_DrawRowStart(const CTeam& club, int32_t player, int y, bool greyWhenPicked)
{
    using namespace squadviews;
    const CPlayer* p = player >= 1 ? PlayerByIndex(player) : nullptr;
    if (!p)
        return;
    CRowStart row;
    row.mi_player = player;
    row.mi_elevenSlot = ElevenSlotOf(ElevenFields(club), player);
    const bool grey = Unavailable(*p) || (greyWhenPicked && row.mi_elevenSlot >= 0);
    row.mi_nameColour = grey ? GREY : WHITE;
    row.mi_statusIcon = StatusIcon(*p, club);
    row.mi_nameCellRight = NAME_RIGHT;
    DrawRowStart(row, y);
}
