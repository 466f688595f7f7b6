// The player search's result table: the frame, the headings of the view,
// up to twenty rows from the first entry shown, and the "Sort by" choices
// of each view. Only the rows in sight are formatted, every frame afresh.
#include "screens/squad/PlayerSearchScreen.h"

#include "screens/shared/PlayerOrders.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Widget.h"
#include "shell/gui/Window.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <string>

namespace searchtable {

using playertable::StatColumn;
using screenkit::HeadingFont;
using screenkit::TextFont;

constexpr uint32_t LIGHT_GREY = 0xFFE1E1E1u;
constexpr int FIRST_LINE_Y = 240;
constexpr int LINE_HEIGHT = 20;
constexpr int HEADING_Y = 215;

// A heading at x, left-aligned or centred over its cells.
struct CHeading {
    const char* ms_text;
    int mi_x;
    bool mb_left;
};

void Heading(const CHeading& h)
{
    DrawWidgetText(h.mi_x, HEADING_Y, h.mb_left ? ALIGN_LEFT : ALIGN_CENTRE, YELLOW, HeadingFont(), h.ms_text);
}

template <size_t N>
void Headings(const CHeading (&headings)[N])
{
    for (const CHeading& h : headings)
        Heading(h);
}

void Cell(int x, int y, int align, uint32_t colour, const std::string& text)
{
    DrawWidgetText(x, y, align, colour, TextFont(), text.c_str());
}
void Centred(int x, int y, const std::string& text) { Cell(x, y, ALIGN_CENTRE, WHITE, text); }

constexpr CHeading BASIC_HEADINGS[] = {
    {"Nation", 580, true}, {"Born", 650, true}, {"Bat Pos", 760, true}, {"Bowling Classification", 860, true}};
constexpr CHeading CONTRACT_HEADINGS[] = {
    {"NH End Date", 560, false}, {"Salary", 670, false}, {"SH End Date", 820, false}, {"Salary", 930, false}};
constexpr CHeading BATTING_SKILL_HEADINGS[] = {
    {"Front", 620, false}, {"Back", 670, false}, {"Off", 720, false}, {"On", 770, false},
    {"Pace", 820, false},  {"Spin", 870, false}, {"Speed", 920, false}};
constexpr CHeading BOWLING_SKILL_HEADINGS[] = {
    {"Type", 620, false}, {"Skill", 700, false}, {"Cons", 780, false}, {"Var", 860, false}, {"Mov", 940, false}};

// A statistics column: heading, x and the figure under it.
struct CStatColumn {
    const char* ms_heading;
    int mi_x;
    StatColumn me_figure;
};
constexpr CStatColumn BATTING_STATS[] = {
    {"M", 485, playertable::STAT_MATCHES},        {"Inns", 525, playertable::STAT_INNINGS},
    {"NO", 565, playertable::STAT_NOT_OUTS},      {"Runs", 625, playertable::STAT_RUNS},
    {"Ave", 690, playertable::STAT_BATTING_AVERAGE}, {"HS", 755, playertable::STAT_HIGH_SCORE},
    {"100s", 805, playertable::STAT_HUNDREDS},    {"50s", 855, playertable::STAT_FIFTIES},
    {"Ct", 905, playertable::STAT_CATCHES},       {"St", 955, playertable::STAT_STUMPINGS},
};
constexpr CStatColumn BOWLING_STATS[] = {
    {"Overs", 505, playertable::STAT_OVERS},      {"Runs", 585, playertable::STAT_RUNS_CONCEDED},
    {"W", 645, playertable::STAT_WICKETS},        {"Ave", 705, playertable::STAT_BOWLING_AVERAGE},
    {"BB", 765, playertable::STAT_BEST_INNINGS},  {"5w", 815, playertable::STAT_HAULS_FIRST},
    {"10w", 855, playertable::STAT_HAULS_SECOND}, {"SR", 905, playertable::STAT_STRIKE_RATE},
    {"Eco", 955, playertable::STAT_ECONOMY},
};

template <size_t N>
void StatHeadings(const CStatColumn (&columns)[N])
{
    for (const CStatColumn& c : columns)
        Heading({c.ms_heading, c.mi_x, false});
}

// The figures of the block; a batting or bowling average with a value
// stands out in yellow.
template <size_t N>
void StatCells(const CStatColumn (&columns)[N], const CPlayerStats& s, int y)
{
    for (const CStatColumn& c : columns) {
        const bool average =
            c.me_figure == playertable::STAT_BATTING_AVERAGE || c.me_figure == playertable::STAT_BOWLING_AVERAGE;
        const bool highlight = average && playertable::HasValue(s, c.me_figure);
        Cell(c.mi_x, y, ALIGN_CENTRE, highlight ? YELLOW : WHITE, playertable::StatText(s, c.me_figure));
    }
}

// One season's contract: its end and wage, the end in yellow in its last
// season; "-" in both cells when he has neither a contract nor a team.
void ContractCells(const CContract& contract, int32_t team, int kind, int endX, int wageX, int y)
{
    if (contract.mi_years >= 1 || (contract.mi_years == 0 && team > 0)) {
        Cell(endX, y + 2, ALIGN_CENTRE, contract.mi_years == 1 ? YELLOW : WHITE,
             GetSeasonStartText(kind, contract.mi_years));
        Centred(wageX, y + 2, std::to_string(contract.mi_wage));
    } else {
        Centred(endX, y, playertable::NO_VALUE);
        Centred(wageX, y, playertable::NO_VALUE);
    }
}

// The rows of the "Sort by" choice per kind of view.
struct CSortRow {
    int32_t mi_column;
    const char* ms_caption;
};
constexpr CSortRow BASIC_SORTS[] = {{1, "Name"},    {2, "NH Team"}, {3, "SH Team"},
                                    {4, "Nation"},  {5, "DOB"},     {6, "Bat Pos"},
                                    {7, "Bowl Classification"}};
constexpr CSortRow CONTRACT_SORTS[] = {
    {1, "Name"}, {2, "NH End Date"}, {3, "SH End Date"}, {4, "NH Salary"}, {5, "SH Salary"}};
constexpr CSortRow BATTING_SKILL_SORTS[] = {{1, "Name"},     {12, "Rating"}, {2, "Front Foot"},
                                            {3, "Back Foot"}, {4, "Off Side"}, {5, "On Side"},
                                            {6, "vs Pace"},   {7, "vs Spin"},  {8, "Scoring Speed"}};
constexpr CSortRow BOWLING_SKILL_SORTS[] = {{1, "Name"},        {2, "Rating"},    {3, "Class"},
                                            {4, "Skill"},       {5, "Consistency"}, {6, "Variation"},
                                            {7, "Movement"}};
constexpr CSortRow BATTING_STAT_SORTS[] = {{1, "Name"},    {2, "Matches"},       {3, "Innings"}, {4, "Not Outs"},
                                           {5, "Runs"},    {6, "Average"},       {7, "Highest Score"},
                                           {8, "100's"},   {9, "50's"},          {10, "Catches"},
                                           {11, "Stumpings"}};
constexpr CSortRow BOWLING_STAT_SORTS[] = {{1, "Name"},    {2, "Matches"}, {3, "Balls"},
                                           {4, "Runs Conceeded"},          {5, "Wickets"},
                                           {6, "Average"}, {7, "Best Bowling (Innings)"},
                                           {8, "Best Bowling (Match)"}};

template <size_t N>
void AddSorts(CDropDown& choice, const CSortRow (&rows)[N])
{
    for (const CSortRow& row : rows)
        choice.AddRow(row.ms_caption, row.mi_column);
}

void DrawRow(int32_t player, int y)
{
    const CPlayer* p = PlayerByIndex(player);
    if (!p)
        return;
    DimWidgetRect(236, y - 2, 256, y + 17);
    DimWidgetRect(258, y - 2, 410, y + 17);
    DimWidgetRect(412, y - 2, 980, y + 17);
    playertable::DrawRoleIcon(player, 239, y + 2);
    Cell(265, y, ALIGN_LEFT, WHITE, playertable::ShortName(*p));
    const int32_t team = p->GetCurrentTeam();
    Cell(430, y, ALIGN_CENTRE, LIGHT_GREY, team < 1 ? std::string(playertable::NO_VALUE) : screenkit::ClubShortName(team));
    PlayerSearchScreen_DrawCells(g_searchView, player, y);
}

} // namespace searchtable

void PlayerSearchScreen_DrawHeadings(int32_t view)
{
    using namespace searchtable;
    int32_t block = 0;
    bool bowling = false;
    if (StatsView(PLAYERLIST_SEARCH, view, block, bowling)) {
        if (bowling)
            StatHeadings(BOWLING_STATS);
        else
            StatHeadings(BATTING_STATS);
        return;
    }
    switch (view) {
    case SEARCHVIEW_BASIC: Headings(BASIC_HEADINGS); break;
    case SEARCHVIEW_CONTRACT: Headings(CONTRACT_HEADINGS); break;
    case SEARCHVIEW_BATTING_SKILLS: Headings(BATTING_SKILL_HEADINGS); break;
    case SEARCHVIEW_BOWLING_SKILLS: Headings(BOWLING_SKILL_HEADINGS); break;
    default: break;
    }
}

void PlayerSearchScreen_DrawCells(int32_t view, int32_t player, int y)
{
    using namespace searchtable;
    const CPlayer* found = PlayerByIndex(player);
    if (!found)
        return;
    const CPlayer& p = *found;
    int32_t block = 0;
    bool bowling = false;
    if (StatsView(PLAYERLIST_SEARCH, view, block, bowling)) {
        const CPlayerStats& s = p.m_stats[block];
        if (bowling)
            StatCells(BOWLING_STATS, s, y);
        else
            StatCells(BATTING_STATS, s, y);
        return;
    }
    switch (view) {
    case SEARCHVIEW_BASIC:
        Cell(580, y, ALIGN_LEFT, WHITE, screenkit::NationShortName(p.mi_nationality));
        Cell(650, y, ALIGN_LEFT, WHITE, playertable::BirthDate(p));
        Cell(760, y, ALIGN_LEFT, WHITE, p.GetBattingOrderText());
        Cell(860, y, ALIGN_LEFT, WHITE, p.GetBowlingStyleAbbrev());
        break;
    case SEARCHVIEW_CONTRACT:
        ContractCells(p.m_aprilContract, p.mi_aprilTeam, 1, 560, 670, y);
        ContractCells(p.m_octoberContract, p.mi_octoberTeam, 2, 820, 930, y);
        break;
    case SEARCHVIEW_BATTING_SKILLS: {
        const int32_t skills[] = {p.mi_frontFoot,    p.mi_backFoot,     p.mi_offSide,     p.mi_onSide,
                                  p.mi_againstPace, p.mi_againstSpin, p.mi_scoringSpeed};
        for (size_t i = 0; i < std::size(skills); ++i)
            Centred(BATTING_SKILL_HEADINGS[i].mi_x, y, std::to_string(skills[i]));
        break;
    }
    case SEARCHVIEW_BOWLING_SKILLS: {
        Cell(620, y, ALIGN_CENTRE, YELLOW, p.GetBowlingStyleAbbrev());
        const int32_t skills[] = {p.mi_bowlingSkill, p.mi_consistency, p.mi_variation, p.mi_movement};
        for (size_t i = 0; i < std::size(skills); ++i)
            Centred(BOWLING_SKILL_HEADINGS[i + 1].mi_x, y, std::to_string(skills[i]));
        break;
    }
    default: break;
    }
}

void PlayerSearchScreen_FillSortChoices(int32_t view)
{
    using namespace searchtable;
    CDropDown* choice = g_searchSortChoice;
    if (!choice)
        return;
    choice->ClearRows();
    int32_t block = 0;
    bool bowling = false;
    if (StatsView(PLAYERLIST_SEARCH, view, block, bowling)) {
        if (!bowling) {
            AddSorts(*choice, BATTING_STAT_SORTS);
        } else {
            AddSorts(*choice, BOWLING_STAT_SORTS);
            // The long game counts five-wicket innings and ten-wicket
            // matches, the one-day game four- and five-wicket innings.
            const bool oneDay = block % 2 == 1;
            choice->AddRow(oneDay ? "4wm" : "5wi", 9);
            choice->AddRow(oneDay ? "5wm" : "10wm", 10);
        }
    } else {
        switch (view) {
        case SEARCHVIEW_BASIC: AddSorts(*choice, BASIC_SORTS); break;
        case SEARCHVIEW_CONTRACT: AddSorts(*choice, CONTRACT_SORTS); break;
        case SEARCHVIEW_BATTING_SKILLS: AddSorts(*choice, BATTING_SKILL_SORTS); break;
        case SEARCHVIEW_BOWLING_SKILLS: AddSorts(*choice, BOWLING_SKILL_SORTS); break;
        default: return;
        }
    }
    choice->SetCaption("Name");
}

void PlayerSearchScreen_DrawFilterLabels()
{
    using namespace searchtable;
    const CWidget* w = g_searchFilterWindow;
    if (!w)
        return;
    struct CLabel {
        const char* ms_text;
        int mi_x;
        int mi_y;
    };
    static constexpr CLabel LABELS[] = {
        {"Opener", 30, 55},        {"Top Order", 30, 75},          {"Middle Order", 30, 95},
        {"Late Order", 30, 115},   {"Tail Ender", 30, 135},        {"Allow injuries", 30, 195},
        {"Fast", 180, 55},         {"Fast Medium", 180, 75},       {"Medium Fast", 180, 95},
        {"Medium", 180, 115},      {"Off Spin", 180, 135},         {"Leg Spin", 180, 155},
        {"None", 180, 175},        {"Wicket Keepers", 180, 195},   {"Limit to nationality", 310, 40},
        {"Only available players", 350, 90},
    };
    for (const CLabel& l : LABELS)
        DrawWidgetText(w->mi_x + l.mi_x, w->mi_y + l.mi_y, ALIGN_LEFT, WHITE, TextFont(), l.ms_text);
}

void PlayerSearchScreen_Draw()
{
    using namespace searchtable;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), "Player Search");
    if (const CUserCoach* coach = screenkit::ServedCoach()) {
        const std::string name =
            screenkit::FieldText(coach->m_coach.ms_firstName) + " " + screenkit::FieldText(coach->m_coach.ms_surname);
        DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, TextFont(), name.c_str());
    }
    if (g_searchPage == SEARCHPAGE_OVERVIEW) {
        DimWidgetRect(212, 658, 1017, 682);
        const size_t count = g_searchResults.size();
        const std::string found =
            count == 1 ? std::string("Found: 1 player") : screenkit::Printed("Found: %zu players", count);
        DrawWidgetText(611, 660, ALIGN_CENTRE, YELLOW, TextFont(), found.c_str());
        struct CLabel {
            const char* ms_text;
            int mi_x;
            int mi_y;
        };
        static constexpr CLabel LABELS[] = {
            {"Filter", 220, 150}, {"Name Search", 610, 150}, {"View", 220, 185}, {"Sort by", 610, 185}};
        for (const CLabel& l : LABELS)
            DrawWidgetText(l.mi_x, l.mi_y, ALIGN_LEFT, YELLOW, HeadingFont(), l.ms_text);
        Heading({"Name", 265, true});
        Heading({"Team", 430, false});
        PlayerSearchScreen_DrawHeadings(g_searchView);
        FillWidgetRect(236, 238, 980, 240, WHITE);
        const int first = g_searchList.First();
        for (int i = 0; i < SEARCH_ROWS; ++i) {
            const size_t entry = static_cast<size_t>(first + i);
            if (entry >= g_searchResults.size())
                break;
            DrawRow(g_searchResults[entry], FIRST_LINE_Y + LINE_HEIGHT * i);
        }
    }
    g_searchPanel.Draw();
}
