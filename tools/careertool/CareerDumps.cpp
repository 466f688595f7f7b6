// The dumps of a career run: the world's tables, fixtures, movement log and
// squads as they stand at the end of the run. Nothing here changes the
// world (the tables are printed in their stored order, not re-sorted).
#include "CareerTool.h"

#include "engine/Match.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string ClubOrNationName(int32_t id)
{
    if (id >= 1000) {
        if (const CTeam* club = FindTeam(id))
            return club->ms_name;
    } else if (id > 0) {
        if (const CCountry* nation = FindCountry(id))
            return nation->ms_name;
    }
    return "none";
}

// The match with this id, live or finished; nullptr when gone.
const CMatch* FindMatch(int32_t id)
{
    if (id <= 0)
        return nullptr;
    for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
        for (const std::unique_ptr<CMatch>& match : *list)
            if (match && match->mi_matchId == id)
                return match.get();
    return nullptr;
}

} // namespace

void DumpTables()
{
    std::printf("dump: tables\n");
    for (const CCompetition& c : g_Competitions) {
        // Tables where nothing has been played yet (the ranking tables
        // before any international) are left out.
        bool played = false;
        for (const CTableRow& row : c.mv_table)
            played = played || row.mi_wins + row.mi_draws + row.mi_ties + row.mi_losses > 0;
        if (!played)
            continue;
        std::printf("  %s (%d):\n", c.ms_name, c.mi_id);
        std::printf("    pos team                             pld   w   d   t   l  pts  bat bowl      nrr\n");
        for (const CTableRow& row : c.mv_table)
            std::printf("    %3d %-32s %3d %3d %3d %3d %3d %4d %4d %4d %+8.3f\n", row.mi_position,
                        ClubOrNationName(row.mi_teamId).c_str(),
                        row.mi_wins + row.mi_draws + row.mi_ties + row.mi_losses, row.mi_wins, row.mi_draws,
                        row.mi_ties, row.mi_losses, row.mi_points, row.mi_battingBonus, row.mi_bowlingBonus,
                        static_cast<double>(row.mf_netRunRate));
    }
}

void DumpFixtures()
{
    std::printf("dump: fixtures\n");
    for (const CFixture& f : g_Fixtures) {
        std::printf("  fixture %d, competition %d, stage %d, %s (season %d, day %d), ground %d: %s v %s: status %d, "
                    "match %d",
                    f.mi_fixtureNumber, f.mi_competitionId, f.mi_stage, FormatDate(f.m_date), f.m_date.mi_seasonId,
                    f.m_date.mi_dayNumber, f.mi_groundId, ClubOrNationName(f.mi_homeId).c_str(),
                    ClubOrNationName(f.mi_awayId).c_str(), f.mi_status, f.mi_matchId);
        if (f.mi_status == FIXTURE_PLAYED)
            std::printf(", result kind %d, margin %d, winner %s", f.mi_resultKind, f.mi_margin,
                        ClubOrNationName(f.mi_winnerId).c_str());
        else if (const CMatch* match = FindMatch(f.mi_matchId))
            std::printf(", %s", match->GetSituationText());
        std::printf("\n");
    }
}

void DumpTransfers()
{
    std::printf("dump: transfers\n");
    for (const CPlayerMovement& m : g_PlayerMovements)
        std::printf("  %s (season %d): %s: %s -> %s\n", FormatDate(m.m_date), m.m_date.mi_seasonId,
                    m.GetPlayerName(), m.GetFromText(), m.GetToText());
}

void DumpSquads()
{
    std::printf("dump: squads\n");
    for (const CTeam& club : g_Teams) {
        std::printf("  %s (%d), balance %.2f:\n", club.ms_name, club.mi_id, static_cast<double>(club.mf_balance));
        for (int32_t index : club.mi_squad) {
            if (index <= 0 || index >= static_cast<int32_t>(g_Players.size()))
                continue;
            const CPlayer& p = g_Players[static_cast<size_t>(index)];
            const CContract& contract = p.ContractFor(club.mi_id);
            std::printf("    %-24s %-18s wage %7d, %d years, April %d, October %d%s\n",
                        (std::string(p.ms_firstName) + " " + p.ms_surname).c_str(),
                        GetContractTypeText(contract.mi_type), contract.mi_wage, contract.mi_years, p.mi_aprilTeam,
                        p.mi_octoberTeam, p.mb_injured ? ", injured" : "");
        }
    }
}
