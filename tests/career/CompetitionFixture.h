#pragma once
// Competitions made in memory for the fixture, table and season-end tests:
// the coaching world (clubs, coaches, a calendar on a fixed day) plus
// grounds and competitions built by hand, and g_Fixtures emptied.
#include "CoachingFixture.h"

#include "world/Competition.h"
#include "world/Fixture.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

class CompetitionWorldTest : public CoachingWorldTest {
protected:
    void SetUp() override
    {
        CoachingWorldTest::SetUp();
        g_Competitions.reserve(64); // references handed out stay valid
    }

    // An empty world again, for the next case of a table of cases.
    static void ResetWorld()
    {
        ClearWorldTables();
        ClearCareerProblems();
        g_Players.push_back(CPlayer()); // index 0 is never a squad member
    }

    CGround& AddGround(int32_t id, int32_t countryId = 1, int32_t order = 0)
    {
        CGround ground;
        ground.mi_id = id;
        ground.mi_countryId = countryId;
        ground.mi_order = order;
        g_Grounds.push_back(ground);
        return g_Grounds.back();
    }

    // A club with its own home ground (ground id = club id - 1000 + 100).
    CTeam& AddClubWithGround(int32_t id, int32_t coachId = 0)
    {
        CTeam& club = AddClub(id, coachId);
        club.mi_homeGroundId = id - 1000 + 100;
        AddGround(club.mi_homeGroundId, club.mi_countryId);
        return club;
    }

    // A competition with the given teams (the team list in that order), a
    // round entry every 7 days from day 10, and six points for a win, three
    // for a tie, two for a draw. It speaks for itself; format 1 (league),
    // single round robin, match type 3 unless changed by the caller.
    CCompetition& AddCompetition(int32_t id, std::initializer_list<int32_t> teams, int rounds = 12)
    {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "Cup %d", id);
        c.mi_state = 1;
        c.mi_leadCompetition = id;
        c.mb_champion = 1;
        c.mi_format = 1;
        c.mi_matchType = 3;
        c.mi_roundRobinType = 0;
        c.mi_winPoints = 6;
        c.mi_tiePoints = 3;
        c.mi_drawPoints = 2;
        c.mi_lossPoints = 0;
        for (int32_t team : teams)
            c.mi_teamIds[c.mi_numTeams++] = team;
        for (int r = 0; r < rounds; ++r) {
            CCompetitionRound round;
            round.mi_competitionId = id;
            round.mi_value = r;
            round.mi_dayNumber = 10 + 7 * r;
            c.mv_rounds.push_back(round);
        }
        g_Competitions.push_back(c);
        return g_Competitions.back();
    }

    // A running competition's table laid out in team-list order.
    static void LayOutTable(CCompetition& c)
    {
        c.mi_state = 2;
        c.mv_table.clear();
        for (int i = 0; i < c.mi_numTeams; ++i)
            c.mv_table.emplace_back(c.mi_teamIds[i], c.mi_id);
    }

    static std::vector<CFixture> FixturesOf(int32_t competitionId)
    {
        std::vector<CFixture> out;
        for (const CFixture& f : g_Fixtures) {
            if (f.mi_competitionId == competitionId)
                out.push_back(f);
        }
        return out;
    }
};
