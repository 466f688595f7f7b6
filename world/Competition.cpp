/*
 * Empties a group tournament's lists and turns a member source into a team id. The id's range
 * decides whether the team is looked up in a table, taken from an earlier tournament, or read from
 * the id itself.
 */
#include "world/Competition.h"

#include "world/WorldTables.h"

#include <cstdio>

void CGroupTournament::Clear()
{
    // Only the lists and the date are reset; the stage, semi-finalists, finalists and champion
    // keep their values.
    mv_groups.clear();
    mv_overallTable.clear();
    mv_memberSources.clear();
    mv_secondStageRounds.clear();
    mv_semiFinalRounds.clear();
    mv_finalRounds.clear();
    m_date = CDate{};
}

namespace {

// Ids between these ranges, such as 502 to 504 or exactly 1000 and 7000, are refused as unknown.
constexpr int32_t LAST_TABLE_SOURCE = 501;   // competitions and the ranking tables
constexpr int32_t FIRST_TOURNAMENT_SOURCE = 505;
constexpr int32_t LAST_TOURNAMENT_SOURCE = 549;
constexpr int32_t FIRST_CLUB_SOURCE = 1000;  // exclusive
constexpr int32_t LAST_CLUB_SOURCE = 7000;   // exclusive

std::string SourceText(const char* format, int a, int b = 0)
{
    // Longer text is cut to 79 characters; a format with one number ignores b.
    char text[80];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

int32_t MemberSourceTeam(const CGroupMemberSource& source, std::string& why)
{
    const int32_t id = source.mi_sourceId;
    const int32_t position = source.mi_sourcePosition;
    int32_t team = -1;
    if (id <= LAST_TABLE_SOURCE) {
        const CCompetition* competition = FindCompetition(id);
        if (!competition) {
            why = SourceText("competition %d is not in the world", id);
            return -1;
        }
        // Places count from 1, so place 1 reads row 0; place 0 must be refused before the
        // subtraction.
        if (position < 1 || static_cast<size_t>(position) > competition->mv_table.size()) {
            why = SourceText("competition %d's table has no place %d", id, position);
            return -1;
        }
        team = competition->mv_table[static_cast<size_t>(position - 1)].mi_teamId;
    } else if (id >= FIRST_TOURNAMENT_SOURCE && id <= LAST_TOURNAMENT_SOURCE) {
        const CGroupTournament* earlier = FindGroupTournament(id);
        if (!earlier) {
            why = SourceText("group tournament %d is not in the world", id);
            return -1;
        }
        switch (position) {
        case 1: team = earlier->mi_champion; break;
        case 2: team = earlier->mi_runnerUp; break;
        // The further places are never filled, so they name nobody.
        case 3:
        case 4:
        case 5: team = earlier->mi_furtherPlaces[position - 3]; break;
        default:
            why = SourceText("group tournament %d has no place %d", id, position);
            return -1;
        }
    } else if (id > FIRST_CLUB_SOURCE && id < LAST_CLUB_SOURCE) {
        team = id;
    } else if (id >= MEMBER_SOURCE_NATION_BASE) {
        // Id 10007 gives team 7; id 10000 gives 0, which the check below refuses.
        team = id - MEMBER_SOURCE_NATION_BASE;
    } else {
        why = SourceText("source %d (place %d) is unknown", id, position);
        return -1;
    }
    // Catches a place still at 0, such as the champion of a tournament not yet decided. On success
    // `why` is left untouched.
    if (team < 1) {
        why = SourceText("source %d names no team in place %d", id, position);
        return -1;
    }
    return team;
}
