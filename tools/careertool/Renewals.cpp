// careertool [--game DIR] [--saves DIR] renewals --seed S: a new career at
// each club the new-career screen offers (ids below 3000), the world loaded
// afresh for each, and what its coach finds on the first day of the career
// (once the screen's call of the day advance has ended the first day):
// - the club's season-start salary budget and salary total, and the
//   board's allowance, as the contract screen takes it (the wage budget
//   left, as the Finances page shows it, 0 when it is below 0);
// - every squad player whose contract for the club's season runs out at its
//   end (no years left), with what he asks when the coach offers him a new
//   contract (his demand worked out as the contract screen does) and
//   whether that ask is within the allowance, so that the board lets the
//   coach offer it;
// - per club a line of the counts: the contracts running out, those the
//   board allows at the asked wage, and those it allows in turn when each
//   one allowed is agreed before the next is offered (an agreed offer counts
//   against the budget); at the end the table of them all.
// A player retiring at the end of the season is listed but not counted: he
// signs nothing. The same seed gives the same bytes. Exit 0, or 1 when a
// club's coach cannot renew every player whose contract runs out at his
// asked wage in turn.
//
// renewals --load FILE: the same for every club of a saved career, on the
// day it was saved (the demands drawn anew as the contract screen would).
#include "CareerTool.h"
#include "ToolWorld.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {


struct CClubRenewals {
    int32_t mi_id = 0;
    std::string ms_name;
    int32_t mi_budget = 0;
    int32_t mi_salaryTotal = 0;
    int32_t mi_allowance = 0;
    int mi_expiring = 0;
    int mi_offerable = 0;
    int mi_inTurn = 0;
};

// The board's allowance as the contract screen takes it.
int32_t Allowance(const CTeam& club) { return club.GetWageBudget().Allowance(); }

bool WithinAllowance(int32_t wage, int32_t allowance) { return allowance >= 1 && wage <= allowance; }

// How many of the renewals, in their order, the board allows one after
// another when every one allowed is agreed at once (an agreed offer counts
// against the budget until it is carried out). The offers list is left as
// it was.
int RenewInTurn(const CTeam& club, const std::vector<CTransferOffer>& renewals)
{
    const std::vector<CTransferOffer> offersBefore = g_TransferOffers;
    int renewed = 0;
    for (CTransferOffer offer : renewals) {
        if (!WithinAllowance(offer.mi_askedWage, Allowance(club)))
            continue;
        offer.mi_offeredWage = offer.mi_askedWage;
        offer.mi_offeredSeasons = offer.mi_askedSeasons;
        offer.mi_state = OFFER_AGREED;
        g_TransferOffers.push_back(offer);
        ++renewed;
    }
    g_TransferOffers = offersBefore;
    return renewed;
}

CClubRenewals PrintClubRenewals(int32_t clubId)
{
    CClubRenewals row;
    const CTeam* club = FindTeam(clubId);
    if (!club)
        return row;
    row.mi_id = clubId;
    row.ms_name = club->ms_name;
    row.mi_budget = club->mi_seasonStartBudget;
    row.mi_salaryTotal = club->GetWageBill();
    row.mi_allowance = Allowance(*club);
    std::printf("club %d %s on %s: balance %.0f, salary budget %d, salary total %d, wage budget left %lld, "
                "allowance %d\n",
                clubId, club->ms_name, FormatDate(g_pCalendar->m_date), static_cast<double>(club->mf_balance),
                row.mi_budget, row.mi_salaryTotal, static_cast<long long>(club->GetWageBudgetLeft()),
                row.mi_allowance);
    std::vector<CTransferOffer> renewals;
    for (int32_t index : club->mi_squad) {
        CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
        if (!p || p->SeasonContract(club->mi_countryId).mi_years > 0)
            continue;
        // "Offer new contract" on his page: a fresh renewal priced as the
        // contract screen prices it.
        CTransferOffer offer;
        offer.mb_renewal = 1;
        offer.mi_player = index;
        offer.mi_clubId = clubId;
        offer.ComputeDemand();
        const bool retiring = p->mb_retiringAtSeasonEnd != 0;
        const bool offerable = WithinAllowance(offer.mi_askedWage, row.mi_allowance);
        if (!retiring) {
            renewals.push_back(offer);
            row.mi_offerable += offerable ? 1 : 0;
        }
        std::printf("  %.20s %.20s (%d): wage %d, asks %d for %d season%s, %s\n", p->ms_firstName, p->ms_surname,
                    index, p->SeasonContract(club->mi_countryId).mi_wage, offer.mi_askedWage,
                    offer.mi_askedSeasons, offer.mi_askedSeasons == 1 ? "" : "s",
                    retiring ? "retiring" : offerable ? "within the allowance" : "over the allowance");
    }
    row.mi_expiring = static_cast<int>(renewals.size());
    row.mi_inTurn = RenewInTurn(*club, renewals);
    std::printf("  contracts running out: %d, offerable at the asked wage: %d, renewed in turn: %d\n",
                row.mi_expiring, row.mi_offerable, row.mi_inTurn);
    return row;
}

std::vector<int32_t> ListedClubs()
{
    std::vector<int32_t> clubs;
    for (const CTeam& club : g_Teams) {
        if (IsFullClub(club.mi_id))
            clubs.push_back(club.mi_id);
    }
    return clubs;
}

// The table of all the clubs' rows; the exit code.
int PrintRenewalsTable(const std::vector<CClubRenewals>& rows)
{
    std::printf("club                           salary budget  salary total  allowance  running out  offerable  "
                "in turn\n");
    int clubsShort = 0;
    for (const CClubRenewals& row : rows) {
        std::printf("%-30.30s %13d %13d %10d %12d %10d %8d\n", row.ms_name.c_str(), row.mi_budget,
                    row.mi_salaryTotal, row.mi_allowance, row.mi_expiring, row.mi_offerable, row.mi_inTurn);
        clubsShort += row.mi_inTurn < row.mi_expiring ? 1 : 0;
    }
    std::printf("clubs that cannot renew every contract running out at its asked wage: %d\n", clubsShort);
    return clubsShort > 0 ? 1 : 0;
}

} // namespace

int RunRenewals(const std::vector<std::string>& args, const std::string& savesFolder)
{
    for (const std::string& arg : args) {
        if (arg == "--club")
            return RefuseToolInput("renewals takes every club in turn; --club is not an option of it");
    }
    std::vector<CClubRenewals> rows;
    if (!args.empty() && args[0] == "--load") {
        // A saved career: every club as it stands, nothing changed between
        // them.
        if (args.size() != 2)
            return RefuseToolInput("renewals --load takes the saved game's file and nothing more");
        const int code = WithLoadedCareer({args[1]}, savesFolder, [&] {
            for (int32_t id : ListedClubs())
                rows.push_back(PrintClubRenewals(id));
            return PrintRenewalsTable(rows);
        });
        return code;
    }
    const std::vector<int32_t> clubs = ListedClubs();
    for (size_t i = 0; i < clubs.size(); ++i) {
        // Every career starts from the world as the loading screen reads it.
        if (i > 0)
            LoadToolWorld();
        std::vector<std::string> newArgs = args;
        newArgs.insert(newArgs.end(), {"--club", std::to_string(clubs[i])});
        const int code = WithNewCareer(newArgs, savesFolder, [&](const std::string&) { rows.push_back(PrintClubRenewals(clubs[i])); });
        if (code != 0)
            return code;
    }
    return PrintRenewalsTable(rows);
}
