// The Standings page: a domestic league's table (two layouts, by whether
// its matches are multi-day or limited-overs), a domestic cup's knockout
// bracket, a group tournament's group, Super Eight and knockout views, and
// the Test and one-day ranking tables. League rows open the club's page,
// ranking rows the nation's page, bracket pairs the pair's scorecard.
//
// The tables are drawn in their stored order (Enter and the Standings
// button sort them). Every team, nation and match is looked up by id; a
// record that is gone draws "-", and a row, slot or group that a list does
// not hold is never read.
#include "screens/competitions/CompetitionScreen.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/Font.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The page's own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace competitionstandings {

constexpr uint32_t GREEN = 0xFF00FF00u;
constexpr uint32_t RED = 0xFFFF0000u;
constexpr uint32_t VENUE_YELLOW = 0xFFCDCD00u;

// The content area ends here: no row, line or hot spot goes below it.
constexpr int CONTENT_BOTTOM = 715;

// The table rows of leagues and ranking tables, and their hot spots.
constexpr int ROW_STEP = 40;
constexpr int HOTSPOT_X = 213;
constexpr int HOTSPOT_TOP = 190;
constexpr int HOTSPOT_WIDTH = 796;
constexpr int HOTSPOT_HEIGHT = 39;

// Stage list row ids: a group is GROUP_ROW_BASE + its index.
constexpr int32_t STAGE_ROW_SUPER_EIGHT = 2;
constexpr int32_t STAGE_ROW_KNOCKOUT = 3;
constexpr int32_t GROUP_ROW_BASE = 10;

// A group tournament's stages.
constexpr int32_t TOURNAMENT_GROUPS = 1;
constexpr int32_t TOURNAMENT_SUPER_EIGHT = 2;
constexpr int32_t TOURNAMENT_KNOCKOUT = 3;
constexpr int32_t TOURNAMENT_FINAL = 4;

// A domestic cup's knockout stage reached, and its slots (first team of
// each pair; the second is the next slot).
constexpr int32_t CUP_QUARTER_FINALS = 3;
constexpr int32_t CUP_SEMI_FINALS = 4;
constexpr int32_t CUP_FINAL = 5;
constexpr int QUARTER_FINAL_SLOTS[4] = {0, 2, 4, 6};
constexpr int SEMI_FINAL_SLOTS[2] = {8, 10};
constexpr int FINAL_SLOT = 12;

CFont* Text() { return screenkit::TextFont(); }
CFont* Heading() { return screenkit::HeadingFont(); }

void DrawText(int x, int y, int align, uint32_t colour, CFont* font, const std::string& text)
{
    DrawWidgetText(x, y, align, colour, font, text.c_str());
}

// A name from data, cut with "..." when it would run into the next column.
void DrawName(int x, int y, uint32_t colour, int width, const std::string& text)
{
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, colour, Text(), width, text.c_str());
}

// A side's name in its column: whole, else its short name, else cut.
void DrawSide(int x, int y, uint32_t colour, int width, int32_t sideId)
{
    DrawText(x, y, ALIGN_LEFT, colour, Text(), screenkit::FitSideName(Text(), sideId, width));
}

std::string Number(int value) { return std::to_string(value); }

std::string Rate(float rate, const char* format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(rate));
    return text;
}

// A side's name and colour: yellow while a human manages it.
uint32_t ClubColour(int32_t clubId)
{
    const CTeam* club = FindTeam(clubId);
    return club && club->mb_humanManaged ? YELLOW : WHITE;
}

uint32_t NationColour(int32_t nationId)
{
    const CCountry* nation = FindCountry(nationId);
    return nation && nation->mb_humanManaged ? YELLOW : WHITE;
}

// Whether something reaching down to `bottom` stays inside the content
// area.
bool FitsOnPage(int bottom) { return bottom <= CONTENT_BOTTOM; }

// The rows of a table that its hot spots may open: the competition's team
// count, but never past the rows the table holds.
int OpenableRows(const CCompetition& c)
{
    return std::clamp(std::min(c.mi_numTeams, static_cast<int32_t>(c.mv_table.size())), 0, COMPETITION_ROWS);
}

bool IsLeague(const CCompetition& c) { return c.mi_format == 1; }
bool IsCup(const CCompetition& c) { return c.mi_format == 2; }
bool IsMultiDay(int32_t matchType) { return matchType == 1 || matchType == 3 || matchType == 5; }

// ------------------------------------------------------------ league tables

// One column of a league or group table: its heading, where it is centred,
// and the row's value.
struct CTableColumn {
    const char* heading;
    int x;
    int (*value)(const CTableRow& row);
};

int Played(const CTableRow& r) { return r.SumResultCounts(); }
int Wins(const CTableRow& r) { return r.mi_wins; }
int Draws(const CTableRow& r) { return r.mi_draws; }
int Ties(const CTableRow& r) { return r.mi_ties; }
int Losses(const CTableRow& r) { return r.mi_losses; }
int BattingBonus(const CTableRow& r) { return r.mi_battingBonus; }
int BowlingBonus(const CTableRow& r) { return r.mi_bowlingBonus; }
int Bonus(const CTableRow& r) { return r.mi_battingBonus + r.mi_bowlingBonus; }

// Multi-day leagues: draws, and the two bonus points apart.
constexpr CTableColumn MULTI_DAY_COLUMNS[] = {
    {"P", 530, Played},  {"W", 590, Wins},          {"D", 650, Draws},          {"T", 710, Ties},
    {"L", 770, Losses}, {"Bat", 830, BattingBonus}, {"Bowl", 890, BowlingBonus},
};
constexpr int MULTI_DAY_POINTS_X = 950;

// Limited-overs leagues: no results, one bonus column and the net run rate.
constexpr CTableColumn LIMITED_OVERS_COLUMNS[] = {
    {"P", 530, Played}, {"W", 590, Wins}, {"L", 650, Losses}, {"NR", 710, Draws}, {"T", 770, Ties}, {"Bon", 830, Bonus},
};
constexpr int LIMITED_OVERS_POINTS_X = 890;
constexpr int LIMITED_OVERS_RATE_X = 950;

constexpr int LEAGUE_HEADING_Y = 166;
constexpr int LEAGUE_FIRST_ROW_Y = 197;
constexpr int LEAGUE_NAME_X = 300;
// Up to the figures of the first column ("P" at 530), a gap before them.
constexpr int LEAGUE_NAME_WIDTH = 210;

// The y of the line under the first `rows` rows of a league table.
int LeagueLineY(int rows) { return 188 + ROW_STEP * rows; }

void DrawLeague(CCompetition& c)
{
    const bool multiDay = IsMultiDay(c.mi_matchType);
    const CTableColumn* columns = multiDay ? MULTI_DAY_COLUMNS : LIMITED_OVERS_COLUMNS;
    const size_t columnCount = multiDay ? std::size(MULTI_DAY_COLUMNS) : std::size(LIMITED_OVERS_COLUMNS);
    const int pointsX = multiDay ? MULTI_DAY_POINTS_X : LIMITED_OVERS_POINTS_X;

    FillWidgetRect(213, 188, 1009, 190, WHITE);
    DrawWidgetText(multiDay ? 226 : 227, LEAGUE_HEADING_Y, ALIGN_LEFT, YELLOW, Heading(), "Pos");
    DrawWidgetText(LEAGUE_NAME_X, LEAGUE_HEADING_Y, ALIGN_LEFT, YELLOW, Heading(), "Team");
    for (size_t k = 0; k < columnCount; ++k)
        DrawWidgetText(columns[k].x, LEAGUE_HEADING_Y, ALIGN_CENTRE, YELLOW, Heading(), columns[k].heading);
    DrawWidgetText(pointsX, LEAGUE_HEADING_Y, ALIGN_CENTRE, YELLOW, Heading(), "Pts");
    if (!multiDay)
        DrawWidgetText(LIMITED_OVERS_RATE_X, LEAGUE_HEADING_Y, ALIGN_CENTRE, YELLOW, Heading(), "NRR");

    for (size_t j = 0; j < c.mv_table.size(); ++j) {
        const int y = LEAGUE_FIRST_ROW_Y + ROW_STEP * static_cast<int>(j);
        if (!FitsOnPage(y + 32))
            break;
        CTableRow& row = c.mv_table[j];
        DimWidgetRect(212, y - 7, 1009, y + 32);
        DrawText(230, y, ALIGN_LEFT, WHITE, Text(), Number(static_cast<int>(j) + 1));
        DrawSide(LEAGUE_NAME_X, y, ClubColour(row.mi_teamId), LEAGUE_NAME_WIDTH, row.mi_teamId);
        for (size_t k = 0; k < columnCount; ++k)
            DrawText(columns[k].x, y, ALIGN_CENTRE, WHITE, Text(), Number(columns[k].value(row)));
        DrawText(pointsX, y, ALIGN_CENTRE, YELLOW, Text(), Number(row.mi_points));
        // The rate is worked out afresh and kept in the row.
        if (!multiDay)
            DrawText(LIMITED_OVERS_RATE_X, y, ALIGN_CENTRE, WHITE, Text(), Rate(row.ComputeNetRunRate(), "%1.3f"));
    }

    // Green under the last promotion place, red above the first relegation
    // place.
    const int promotion = c.mi_promotionPlaces;
    const int relegation = c.mi_relegationPlaces;
    if (promotion > 0 && FitsOnPage(LeagueLineY(promotion) + 2))
        FillWidgetRect(213, LeagueLineY(promotion), 1009, LeagueLineY(promotion) + 2, GREEN);
    const int safe = c.mi_numTeams - relegation;
    if (relegation > 0 && safe > 0 && FitsOnPage(LeagueLineY(safe) + 2))
        FillWidgetRect(213, LeagueLineY(safe), 1009, LeagueLineY(safe) + 2, RED);
}

// ------------------------------------------------------------ cup bracket

enum BracketStage { BRACKET_NONE, BRACKET_QUARTER_FINALS, BRACKET_SEMI_FINALS, BRACKET_FINAL };

struct CBracketHeading {
    const char* text;
    int y;
};

// A pair: the slot of its first team and the y of its line.
struct CBracketPair {
    int slot;
    int y;
};

struct CBracket {
    std::vector<CBracketHeading> headings;
    std::vector<CBracketPair> pairs;
};

bool HoldsTeam(int32_t slot) { return slot > 0; }

bool AnyTeam(const CCompetition& c, int first, int count)
{
    for (int s = first; s < first + count; ++s)
        if (HoldsTeam(c.mi_knockout[s]))
            return true;
    return false;
}

// The round under way: the earliest round whose slots hold a team.
BracketStage CurrentRound(const CCompetition& c)
{
    if (AnyTeam(c, QUARTER_FINAL_SLOTS[0], 8))
        return BRACKET_QUARTER_FINALS;
    if (AnyTeam(c, SEMI_FINAL_SLOTS[0], 4))
        return BRACKET_SEMI_FINALS;
    if (AnyTeam(c, FINAL_SLOT, 2))
        return BRACKET_FINAL;
    return BRACKET_NONE;
}

// The bracket's headings and pair lines: the quarter-finals from the top
// while they are the round under way; the semi-finals below them (or from
// the top); the final below those, or from the top once it is the only
// round with teams. A round's pairs show only once the knockout has reached
// it.
CBracket LayOutBracket(const CCompetition& c)
{
    CBracket b;
    const BracketStage current = CurrentRound(c);
    int y0 = 150;
    if (current == BRACKET_QUARTER_FINALS) {
        b.headings.push_back({"Quarter Finals", 150});
        if (c.mi_stage >= CUP_QUARTER_FINALS)
            for (int k = 0; k < 4; ++k)
                b.pairs.push_back({QUARTER_FINAL_SLOTS[k], 170 + 50 * k});
        y0 = 380;
    }
    int y1 = y0 + 130;
    if (current == BRACKET_FINAL) {
        // The semi-finals' slots are empty: the final has the page's top.
        y1 = 150;
    } else if (c.mi_stage >= CUP_SEMI_FINALS) {
        b.headings.push_back({"Semi Finals", y0});
        b.pairs.push_back({SEMI_FINAL_SLOTS[0], y0 + 20});
        b.pairs.push_back({SEMI_FINAL_SLOTS[1], y0 + 70});
    }
    if (c.mi_stage >= CUP_FINAL) {
        b.headings.push_back({"Final", y1});
        b.pairs.push_back({FINAL_SLOT, y1 + 20});
    }
    return b;
}

bool PairHoldsTeams(const CCompetition& c, const CBracketPair& p)
{
    return HoldsTeam(c.mi_knockout[p.slot]) && HoldsTeam(c.mi_knockout[p.slot + 1]);
}

// The pair's match: the last of the competition's match rows between the
// two teams, either way round; null when there is none.
const CMatchListRow* PairMatch(const CCompetition& c, const CBracketPair& p)
{
    if (!PairHoldsTeams(c, p))
        return nullptr;
    const int32_t a = c.mi_knockout[p.slot];
    const int32_t b = c.mi_knockout[p.slot + 1];
    const CMatchListRow* found = nullptr;
    for (const CMatchListRow& row : g_competitionMatchRows) {
        if ((row.mi_firstTeamId == a && row.mi_secondTeamId == b) ||
            (row.mi_firstTeamId == b && row.mi_secondTeamId == a))
            found = &row;
    }
    return found;
}

// The pairs that take clicks: those whose two slots hold teams.
std::vector<CBracketPair> OpenablePairs(const CCompetition& c)
{
    std::vector<CBracketPair> pairs;
    for (const CBracketPair& p : LayOutBracket(c).pairs)
        if (PairHoldsTeams(c, p))
            pairs.push_back(p);
    return pairs;
}

// Draws the pair; true when it named a team. The first name has its column
// up to the status word at x 430 and, when longer, the room up to the second
// name at x 630 that the status word leaves: the word then follows the name.
bool DrawPair(const CCompetition& c, const CBracketPair& p)
{
    constexpr int FIRST_X = 230;
    constexpr int STATUS_X = 430;
    constexpr int SECOND_X = 630;
    constexpr int GAP = 8;
    const CMatchListRow* match = PairMatch(c, p);
    const std::string status = match ? match->StatusWord() : std::string();
    const int statusWidth = status.empty() ? 0 : MeasureWidgetText(screenkit::StatusFont(), status.c_str()) + GAP;
    int statusX = STATUS_X;
    bool named = false;
    const int32_t first = c.mi_knockout[p.slot];
    if (HoldsTeam(first)) {
        const std::string shown =
            screenkit::FitSideName(Text(), first, SECOND_X - GAP - statusWidth - FIRST_X);
        DrawText(FIRST_X, p.y, ALIGN_LEFT, ClubColour(first), Text(), shown);
        statusX = std::max(STATUS_X, FIRST_X + MeasureWidgetText(Text(), shown.c_str()) + GAP);
        named = true;
    }
    const int32_t second = c.mi_knockout[p.slot + 1];
    if (HoldsTeam(second)) {
        DrawSide(SECOND_X, p.y, ClubColour(second), 245, second);
        named = true;
    }
    if (!match)
        return named;
    const std::string winner = match->WinnerText();
    if (winner.size() > 3)
        DrawName(FIRST_X, p.y + 20, YELLOW, 640, winner);
    DrawText(statusX, p.y, ALIGN_LEFT, WHITE, screenkit::StatusFont(), status);
    DrawText(880, p.y, ALIGN_LEFT, VENUE_YELLOW, Text(), match->CityText());
    DrawText(880, p.y + 20, ALIGN_LEFT, VENUE_YELLOW, Text(), match->DateRangeText());
    return named;
}

void DrawCup(const CCompetition& c)
{
    DimWidgetRect(212, 150, 1009, 600);
    const CBracket b = LayOutBracket(c);
    for (const CBracketHeading& h : b.headings)
        DrawWidgetText(230, h.y, ALIGN_LEFT, YELLOW, Heading(), h.text);
    bool named = false;
    for (const CBracketPair& p : b.pairs)
        named = DrawPair(c, p) || named;
    // A competition that has not started says so already, in the same place.
    if (!named && c.mi_state != 1)
        DrawWidgetText(230, 200, ALIGN_LEFT, YELLOW, Text(),
                       "Knockout stage hasn't yet been reached for this competition");
}

void DrawDomestic(CCompetition& c)
{
    if (c.mi_state == 1)
        DrawWidgetText(230, 200, ALIGN_LEFT, WHITE, Text(),
                       "There are currently no results or standings for this competition");
    if (IsLeague(c))
        DrawLeague(c);
    else if (IsCup(c))
        DrawCup(c);
}

// ------------------------------------------------------------ group tournaments

// The groups the tournament holds and says it has.
size_t GroupCount(const CGroupTournament& t)
{
    return std::min(static_cast<size_t>(std::max(t.mi_numGroups, 0)), t.mv_groups.size());
}

// A tournament whose schedule has second-stage dates plays a Super Eight.
bool HasSuperEight(const CGroupTournament& t) { return !t.mv_secondStageRounds.empty(); }

std::string GroupCaption(size_t group) { return "Group " + std::to_string(group + 1); }

constexpr CTableColumn GROUP_COLUMNS[] = {
    {"P", 480, Played}, {"W", 530, Wins}, {"L", 580, Losses}, {"NR", 630, Draws}, {"T", 680, Ties}, {"Bon", 730, Bonus},
};
constexpr int GROUP_POINTS_X = 780;
constexpr int GROUP_RATE_X = 830;
constexpr int GROUP_NAME_X = 320;
constexpr int GROUP_NAME_WIDTH = 135;

// A group's table, or the Super Eight's: the two differ in their caption,
// bands, rate precision and where the line of those going through lies.
void DrawGroupTable(std::vector<CTableRow>* table, bool superEight)
{
    DrawWidgetText(230, 170, ALIGN_LEFT, YELLOW, Text(), superEight ? "Super Eight Stage" : "Group Stage");
    FillWidgetRect(212, 208, 1014, 210, WHITE);
    DrawWidgetText(230, 190, ALIGN_LEFT, YELLOW, Heading(), "Pos");
    DrawWidgetText(280, 190, ALIGN_LEFT, YELLOW, Heading(), "Team");
    for (const CTableColumn& column : GROUP_COLUMNS)
        DrawWidgetText(column.x, 190, ALIGN_CENTRE, YELLOW, Heading(), column.heading);
    DrawWidgetText(GROUP_POINTS_X, 190, ALIGN_CENTRE, YELLOW, Heading(), "Pts");
    DrawWidgetText(GROUP_RATE_X, 190, ALIGN_CENTRE, YELLOW, Heading(), "NRR");

    const int bandTop = superEight ? 10 : 12;
    const int bandBottom = superEight ? 29 : 27;
    for (size_t j = 0; table && j < table->size(); ++j) {
        const int y = 220 + ROW_STEP * static_cast<int>(j);
        if (!FitsOnPage(y + bandBottom))
            break;
        CTableRow& row = (*table)[j];
        DimWidgetRect(212, y - bandTop, 1014, y + bandBottom);
        DrawText(230, y, ALIGN_LEFT, WHITE, Text(), Number(static_cast<int>(j) + 1));
        screenkit::DrawLoadedPicture(GetCountryFlagSprite(row.mi_teamId, 1), 260, y);
        DrawName(GROUP_NAME_X, y, NationColour(row.mi_teamId), GROUP_NAME_WIDTH, screenkit::NationName(row.mi_teamId));
        for (const CTableColumn& column : GROUP_COLUMNS)
            DrawText(column.x, y, ALIGN_CENTRE, WHITE, Text(), Number(column.value(row)));
        DrawText(GROUP_POINTS_X, y, ALIGN_CENTRE, YELLOW, Text(), Number(row.mi_points));
        DrawText(GROUP_RATE_X, y, ALIGN_CENTRE, WHITE, Text(),
                 Rate(row.ComputeNetRunRate(), superEight ? "%1.3f" : "%1.2f"));
    }
    // Two of a group go through, four of the Super Eight.
    if (superEight)
        FillWidgetRect(212, 369, 1014, 370, WHITE);
    else
        FillWidgetRect(212, 290, 1014, 291, WHITE);
}

// One side of a knockout match: its name, "-" for an empty slot.
void DrawKnockoutSide(int x, int y, int32_t nation)
{
    if (nation < 1)
        DrawWidgetText(x, y, ALIGN_LEFT, WHITE, Text(), screenkit::MISSING_NAME);
    else
        DrawName(x, y, NationColour(nation), x == 230 ? 160 : 400, screenkit::NationName(nation));
}

void DrawKnockoutMatch(int y, int32_t first, int32_t second)
{
    DrawKnockoutSide(230, y, first);
    DrawWidgetText(400, y, ALIGN_LEFT, WHITE, screenkit::StatusFont(), "vs");
    DrawKnockoutSide(500, y, second);
}

void DrawTournamentKnockout(const CGroupTournament& t)
{
    DrawWidgetText(230, 170, ALIGN_LEFT, YELLOW, Text(), "Knockout Stage");
    DimWidgetRect(212, 150, 1009, 550);
    DrawKnockoutMatch(210, t.mi_semiFinalists[0], t.mi_semiFinalists[1]);
    DrawKnockoutMatch(230, t.mi_semiFinalists[2], t.mi_semiFinalists[3]);
    DrawKnockoutMatch(270, t.mi_finalists[0], t.mi_finalists[1]);
    if (t.mi_champion > 0)
        DrawText(230, 530, ALIGN_LEFT, WHITE, Text(),
                 std::string("Winner: ") + screenkit::NationName(t.mi_champion));
}

void DrawTournament(CGroupTournament& t)
{
    if (t.mi_stage <= 0)
        return;
    switch (g_groupStageView) {
    case GROUPVIEW_GROUP: {
        const bool held = g_selectedGroup >= 0 && static_cast<size_t>(g_selectedGroup) < GroupCount(t);
        DrawGroupTable(held ? &t.mv_groups[static_cast<size_t>(g_selectedGroup)].mv_table : nullptr, false);
        break;
    }
    case GROUPVIEW_SUPER_EIGHT: DrawGroupTable(&t.mv_overallTable, true); break;
    case GROUPVIEW_KNOCKOUT: DrawTournamentKnockout(t); break;
    default: break;
    }
}

// ------------------------------------------------------------ ranking tables

constexpr const char* EXPLANATION[3] = {
    "A rating for each team is obtained by dividing their total points by their match total.",
    "The number of points earned by a team for any given Test or series depends on two factors: the result and "
    "the rating of the opponent.",
    "A team that wins as often as it loses while playing a mixture of oppositions will typically have a rating "
    "close to 100.",
};
constexpr int EXPLANATION_TOP = 598;
constexpr int EXPLANATION_X = 230;
constexpr int EXPLANATION_WIDTH = 770;
constexpr int EXPLANATION_LINE = 20;

// The Test table's rows end above its explanation; the one-day table's at
// the foot of the page.
int RankingRowsBottom(bool tests) { return tests ? EXPLANATION_TOP : CONTENT_BOTTOM; }

// The sentence in lines that fit the explanation's width (as it is without
// a font to measure it by).
std::vector<std::string> ExplanationLines(const char* sentence)
{
    CFont* font = Text();
    if (g_fontsFailed || !font || !font->IsValid())
        return {sentence};
    return font->WrapLines(sentence, EXPLANATION_WIDTH);
}

// What the rating means, under the Test table: each sentence from a new
// line, the longer two over two lines each, and the box around them grown
// to hold them (never past the page's foot).
void DrawExplanation()
{
    std::vector<std::string> lines;
    for (const char* sentence : EXPLANATION)
        for (const std::string& line : ExplanationLines(sentence))
            lines.push_back(line);
    const int last = 620 + EXPLANATION_LINE * (static_cast<int>(lines.size()) - 1);
    DimWidgetRect(212, EXPLANATION_TOP, 1009, std::clamp(last + 17, 682, CONTENT_BOTTOM));
    DrawWidgetText(EXPLANATION_X, 600, ALIGN_LEFT, YELLOW, Heading(), "Explanation");
    int y = 620;
    for (const std::string& line : lines) {
        if (!FitsOnPage(y + 15))
            break;
        DrawText(EXPLANATION_X, y, ALIGN_LEFT, WHITE, Text(), line);
        y += EXPLANATION_LINE;
    }
}

void DrawRankings(const CCompetition& c, bool tests)
{
    DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, Text(), "Rankings");
    FillWidgetRect(213, 188, 1009, 190, WHITE);
    DrawWidgetText(320, 166, ALIGN_LEFT, YELLOW, Heading(), "Team");
    DrawWidgetText(600, 166, ALIGN_CENTRE, YELLOW, Heading(), "Matches");
    DrawWidgetText(700, 166, ALIGN_CENTRE, YELLOW, Heading(), "Points");
    DrawWidgetText(800, 166, ALIGN_CENTRE, YELLOW, Heading(), "Rating");

    for (size_t j = 0; j < c.mv_table.size(); ++j) {
        const int y = 195 + ROW_STEP * static_cast<int>(j);
        if (y + 34 > RankingRowsBottom(tests))
            break;
        const CTableRow& row = c.mv_table[j];
        const int matches = tests ? row.mi_testRankingMatches : row.mi_odiRankingMatches;
        const int points = tests ? row.mi_testRankingPoints : row.mi_odiRankingPoints;
        const int rating = matches < 1 ? 0 : points / matches;
        DimWidgetRect(212, y - 5, 1009, y + 34);
        screenkit::DrawLoadedPicture(GetCountryFlagSprite(row.mi_teamId, 0), 230, y - 5);
        DrawName(320, y, NationColour(row.mi_teamId), 220, screenkit::NationName(row.mi_teamId));
        DrawText(600, y, ALIGN_CENTRE, WHITE, Text(), Number(matches));
        DrawText(700, y, ALIGN_CENTRE, WHITE, Text(), Number(points));
        DrawText(800, y, ALIGN_CENTRE, YELLOW, Text(), Number(rating));
    }
    if (tests)
        DrawExplanation();
}

// ------------------------------------------------------------ clicks

// The match's place in its list, found by id; -1 when it is not there.
int IndexOfMatch(const std::vector<std::unique_ptr<CMatch>>& list, int32_t matchId)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->mi_matchId == matchId)
            return static_cast<int>(i);
    return -1;
}

// The pair's scorecard: a finished match from the finished list, a live one
// from the live list; a fixture still to be played has none. True when the
// screen switched.
bool OpenPairScorecard(const CCompetition& c, const CBracketPair& p)
{
    const CMatchListRow* match = PairMatch(c, p);
    if (!match)
        return false;
    if (match->mi_kind == MATCHROW_FINISHED) {
        const int index = IndexOfMatch(g_FinishedMatches, match->mi_matchId);
        if (index < 0)
            return false;
        ScorecardScreen_Open(1, index);
        return true;
    }
    if (match->mi_kind == MATCHROW_LIVE) {
        const int index = IndexOfMatch(g_LiveMatches, match->mi_matchId);
        if (index < 0)
            return false;
        ScorecardScreen_Open(2, index);
        return true;
    }
    return false;
}

// A table row's side: a nation's page from a ranking table, a club's page
// from a league. True when the screen switched.
bool OpenRowTeam(const CCompetition& c, int row)
{
    if (row < 0 || static_cast<size_t>(row) >= c.mv_table.size() || !g_pGame)
        return false;
    const int32_t team = c.mv_table[static_cast<size_t>(row)].mi_teamId;
    if (CompetitionScreen_IsRankingTable()) {
        if (!FindCountry(team))
            return false;
        g_countryPageId = team;
        g_countryPageCode = 0;
        g_pGame->SwitchScreen(COUNTRY_SCREEN);
        return true;
    }
    if (!FindTeam(team))
        return false;
    g_teamPageId = team;
    g_teamPageCode = 0;
    g_pGame->SwitchScreen(TEAM_SCREEN);
    return true;
}

void PlaceRowSpot(int i, int y)
{
    CHotSpot* spot = g_competitionRows[i];
    if (!spot)
        return;
    spot->SetRect(HOTSPOT_X, y, HOTSPOT_WIDTH, HOTSPOT_HEIGHT);
    screenkit::ShowWidget(spot, true);
}

} // namespace competitionstandings

void CompetitionScreen_FillStageList()
{
    using namespace competitionstandings;
    g_selectedGroup = 0;
    CDropDown* list = g_competitionStageList;
    if (!list)
        return;
    CGroupTournament* t = CompetitionScreen_GroupTournament();
    if (!t) {
        screenkit::ShowWidget(list, false);
        return;
    }
    const size_t groups = GroupCount(*t);
    for (size_t g = 0; g < groups; ++g)
        list->AddRow(GroupCaption(g).c_str(), GROUP_ROW_BASE + static_cast<int32_t>(g));
    if (t->mi_stage > 1 && HasSuperEight(*t))
        list->AddRow("Super Eight", STAGE_ROW_SUPER_EIGHT);
    if (t->mi_stage > 2)
        list->AddRow("Knockout", STAGE_ROW_KNOCKOUT);
    t->SortTables();
    screenkit::ShowWidget(list, true);
    switch (t->mi_stage) {
    case TOURNAMENT_GROUPS:
        g_groupStageView = GROUPVIEW_GROUP;
        if (groups > 0)
            list->SetCaption(GroupCaption(0).c_str());
        break;
    case TOURNAMENT_SUPER_EIGHT:
        g_groupStageView = GROUPVIEW_SUPER_EIGHT;
        list->SetCaption("Super Eight");
        break;
    case TOURNAMENT_KNOCKOUT:
    case TOURNAMENT_FINAL:
        g_groupStageView = GROUPVIEW_KNOCKOUT;
        list->SetCaption("Knockout");
        break;
    default: break;
    }
}

void CompetitionScreen_DrawStandings()
{
    using namespace competitionstandings;
    if (CompetitionScreen_IsGroupTournament()) {
        if (CGroupTournament* t = CompetitionScreen_GroupTournament())
            DrawTournament(*t);
        return;
    }
    CCompetition* c = CompetitionScreen_Competition();
    if (!c)
        return;
    if (CompetitionScreen_IsRankingTable())
        DrawRankings(*c, g_targetCompetitionId == COMPID_TEST_RANKINGS);
    else if (CompetitionScreen_IsDomestic())
        DrawDomestic(*c);
}

void CompetitionScreen_PlaceStandings()
{
    using namespace competitionstandings;
    if (CompetitionScreen_IsGroupTournament()) {
        if (CompetitionScreen_GroupTournament())
            screenkit::ShowWidget(g_competitionStageList, true);
        return;
    }
    const CCompetition* c = CompetitionScreen_Competition();
    if (!c)
        return;
    const bool ranking = CompetitionScreen_IsRankingTable();
    if (ranking || (CompetitionScreen_IsDomestic() && IsLeague(*c))) {
        if (c->mi_state == 1)
            return;
        const int rows = OpenableRows(*c);
        const int bottom = ranking ? RankingRowsBottom(g_targetCompetitionId == COMPID_TEST_RANKINGS) : CONTENT_BOTTOM;
        for (int i = 0; i < rows; ++i) {
            const int y = HOTSPOT_TOP + ROW_STEP * i;
            if (y + HOTSPOT_HEIGHT > bottom)
                break;
            PlaceRowSpot(i, y);
        }
        return;
    }
    if (CompetitionScreen_IsDomestic() && IsCup(*c)) {
        const std::vector<CBracketPair> pairs = OpenablePairs(*c);
        for (size_t k = 0; k < pairs.size() && k < static_cast<size_t>(COMPETITION_ROWS); ++k)
            PlaceRowSpot(static_cast<int>(k), pairs[k].y);
    }
}

bool CompetitionScreen_HandleStandings()
{
    using namespace competitionstandings;
    const CCompetition* c = CompetitionScreen_Competition();
    if (!c || CompetitionScreen_IsGroupTournament())
        return false;
    for (int i = 0; i < COMPETITION_ROWS; ++i) {
        if (!screenkit::Clicked(g_competitionRows[i]))
            continue;
        // The screen may switch: nothing of this page is touched after.
        if (CompetitionScreen_IsDomestic() && IsCup(*c)) {
            const std::vector<CBracketPair> pairs = OpenablePairs(*c);
            return static_cast<size_t>(i) < pairs.size() && OpenPairScorecard(*c, pairs[static_cast<size_t>(i)]);
        }
        return OpenRowTeam(*c, i + g_competitionList.First());
    }
    return false;
}

void CompetitionScreen_HandleStageList()
{
    using namespace competitionstandings;
    CDropDown* list = g_competitionStageList;
    if (!list || list->mi_ddState != DROPDOWN_CHOSEN)
        return;
    const int32_t id = list->GetSelectedId();
    if (id >= GROUP_ROW_BASE) {
        g_groupStageView = GROUPVIEW_GROUP;
        g_selectedGroup = id - GROUP_ROW_BASE;
        list->SetCaption(GroupCaption(static_cast<size_t>(g_selectedGroup)).c_str());
    } else if (id == STAGE_ROW_SUPER_EIGHT) {
        g_groupStageView = GROUPVIEW_SUPER_EIGHT;
        list->SetCaption("Super Eight");
    } else if (id == STAGE_ROW_KNOCKOUT) {
        g_groupStageView = GROUPVIEW_KNOCKOUT;
        list->SetCaption("Knockout");
    }
    list->Close();
    CompetitionScreen_ShowPage();
}
