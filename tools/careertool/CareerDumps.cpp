// The dumps of a career run: the world's tables, fixtures and squads as they
// stand at the end of the run, and the transfer market day by day. Nothing
// here changes the world (the tables are printed in their stored order, not
// re-sorted).
#include "CareerTool.h"

#include "career/SeasonChange.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ids from 1000 up are looked up among the clubs and 1 to 999 among the nations, so 1102 is a club
// and 12 a nation. Zero, a negative id or one not found gives "none".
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
    // The pointer given back is borrowed from the list's unique_ptr, so it must not be kept once
    // that list may drop the match.
    for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
        for (const std::unique_ptr<CMatch>& match : *list)
            if (match && match->mi_matchId == id)
                return match.get();
    return nullptr;
}

// ------------------------------------------------------------ transfers

// The report of every day watched, and the figures per season.
std::vector<std::string> g_transferReport;
// Keyed by season id. Report makes a season's entry on its first reported day, and the map's order
// makes DumpTransfers print the totals by rising season id.
std::map<int32_t, CSeasonTransfers> g_transferSeasons;

std::string PlayerName(int32_t index)
{
    // Index 0 stands for no player here, so it and any index outside the table become plain text
    // such as "player 0" instead of a read of g_Players.
    if (index <= 0 || index >= static_cast<int32_t>(g_Players.size()))
        return "player " + std::to_string(index);
    const CPlayer& p = g_Players[static_cast<size_t>(index)];
    return std::string(p.ms_firstName) + " " + p.ms_surname + " (" + std::to_string(index) + ")";
}

std::string ClubName(int32_t id)
{
    return ClubOrNationName(id) + " (" + std::to_string(id) + ")";
}

// The texts are literals, so the pointer stays valid and can go straight to a %s.
const char* StateText(int32_t state)
{
    switch (state) {
    case OFFER_NEW:
        return "new";
    case OFFER_REPRICE:
        return "reprice";
    case OFFER_AGREED:
        return "agreed";
    case OFFER_REFUSED:
        return "refused";
    case OFFER_DONE:
        return "done";
    case OFFER_ACCEPTED:
        return "accepted";
    default:
        return "unknown";
    }
}

// One offer seen on two days: the same offer when club, player and the
// values fixed when it was made agree.
bool SameOffer(const CTransferOffer& a, const CTransferOffer& b)
{
    // State, wage, seasons, weight and score are left out on purpose: they may differ between the
    // two days, and comparing them would make a decided offer look like one gone and another made.
    return a.mi_player == b.mi_player && a.mi_clubId == b.mi_clubId && a.mb_renewal == b.mb_renewal &&
           a.mb_userOffer == b.mb_userOffer && a.mi_searchKind == b.mi_searchKind &&
           a.mi_replacedPlayer == b.mi_replacedPlayer;
}

std::string OfferText(const CTransferOffer& o)
{
    return ClubName(o.mi_clubId) + " for " + PlayerName(o.mi_player);
}

std::string Terms(const CTransferOffer& o)
{
    char text[160];
    std::snprintf(text, sizeof text, "wage %d, seasons %d, weight %.2f, score %.2f", o.mi_offeredWage,
                  o.mi_offeredSeasons, static_cast<double>(o.mf_weight), static_cast<double>(o.mf_score));
    return text;
}

// Whether a vanished offer was carried out: the player's contract for the
// club's season now holds the club and the offered terms.
bool CarriedOut(const CTransferOffer& o)
{
    // The index is tested before g_Players is read; an offer with no such player counts as not
    // carried out.
    if (o.mi_player <= 0 || o.mi_player >= static_cast<int32_t>(g_Players.size()))
        return false;
    const CPlayer& p = g_Players[static_cast<size_t>(o.mi_player)];
    const CTeam* club = FindTeam(o.mi_clubId);
    if (!club)
        return false;
    // Contract and team are both read for the club's country, since a player's season team depends
    // on the country asked for.
    const CContract& contract = p.SeasonContract(club->mi_countryId);
    // All three must agree. An offer of wage 30000 for 2 seasons beside a contract of 30000 for 3
    // is reported as dropped.
    return p.SeasonTeam(club->mi_countryId) == o.mi_clubId && contract.mi_wage == o.mi_offeredWage &&
           contract.mi_years == o.mi_offeredSeasons;
}

} // namespace

// Compares the state kept from the day's start (m_dayStart, mv_offers, mi_movements, mv_retiring)
// with the world as it stands now, adding lines to g_transferReport and counts to the season's
// figures. It does not renew that kept state, so a second call on it would count the same day
// twice.
void CTransferWatch::Report()
{
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "  %s (season %d, day %d): ", FormatDate(m_dayStart),
                  m_dayStart.mi_seasonId, m_dayStart.mi_dayNumber);
    // The season is the one the day began in, so the day on which the season changes is counted
    // for the old one.
    CSeasonTransfers& figures = g_transferSeasons[m_dayStart.mi_seasonId];
    auto line = [&](const std::string& text) { g_transferReport.push_back(prefix + text); };

    // The list only loses offers and gains new ones at its end: walk the
    // morning's offers against today's in order.
    size_t now = 0;
    // With A, B, C in the morning and A, C, D now: A matches and now becomes 1; B differs from C,
    // so B has gone and now stays 1; C matches and now becomes 2; D is left for the loop below.
    // Survivors in another order would be reported as gone and made again.
    for (const CTransferOffer& before : mv_offers) {
        if (now < g_TransferOffers.size() && SameOffer(before, g_TransferOffers[now])) {
            const CTransferOffer& after = g_TransferOffers[now++];
            if (after.mi_state != before.mi_state) {
                line(std::string("decided: ") + OfferText(after) + ": " + StateText(before.mi_state) + " -> " +
                     StateText(after.mi_state) + ", " + Terms(after));
                // A comparison adds 1 or 0, so a change to any other state is written to the
                // report without being counted here.
                figures.mi_agreed += after.mi_state == OFFER_AGREED;
                figures.mi_refused += after.mi_state == OFFER_REFUSED;
            }
            continue;
        }
        // A vanished offer carries no outcome of its own, so the player's contract has to tell
        // whether it was carried out or dropped.
        if (CarriedOut(before)) {
            line(std::string(before.mb_renewal ? "renewed: " : "carried out: ") + OfferText(before) + ": " +
                 Terms(before));
            // The conditional picks the counter itself, and the increment then acts on that one.
            ++(before.mb_renewal ? figures.mi_renewals : figures.mi_carriedOut);
        } else {
            line(std::string("dropped: ") + OfferText(before) + ", last seen " + StateText(before.mi_state));
            ++figures.mi_dropped;
        }
    }
    for (; now < g_TransferOffers.size(); ++now) {
        // Whatever the walk above did not pair with a morning offer was made during the day.
        const CTransferOffer& o = g_TransferOffers[now];
        char terms[192];
        std::snprintf(terms, sizeof terms, ": %s, kind %d, type %d, asks %d x %d, offered %d x %d, state %s",
                      o.mb_renewal ? "renewal" : o.mb_userOffer ? "user offer" : "offer", o.mi_searchKind,
                      o.mi_playerType, o.mi_askedWage, o.mi_askedSeasons, o.mi_offeredWage, o.mi_offeredSeasons,
                      StateText(o.mi_state));
        line("offer made: " + OfferText(o) + terms);
        ++figures.mi_offers;
    }

    // The movement log's new lines: moves, releases and retirements.
    for (size_t i = mi_movements; i < g_PlayerMovements.size(); ++i) {
        // mi_movements is the log's length at the day's start, so entries before it are skipped.
        // This needs a log that grows at its end during the day.
        const CPlayerMovement& m = g_PlayerMovements[i];
        const char* kind = "move: ";
        if (m.mi_to == MOVEMENT_NONE) {
            kind = "release: ";
            ++figures.mi_releases;
        } else if (m.mi_to == MOVEMENT_RETIRED) {
            kind = "retirement: ";
            ++figures.mi_retirements;
        } else {
            ++figures.mi_moves;
            // Moves from the chairman are a part of mi_moves, not an addition to it; the totals
            // line prints them in brackets for that reason.
            figures.mi_chairman += m.mi_from == MOVEMENT_CHAIRMAN;
        }
        line(std::string(kind) + m.GetPlayerName() + ": " + m.GetFromText() + " -> " + m.GetToText());
    }

    int decided = 0;
    for (size_t i = 1; i < g_Players.size(); ++i) {
        // An index beyond the morning's list counts as not retiring before: with 500 entries kept,
        // a flagged player at index 500 is a new decision. A flag taken back during the day is not
        // subtracted.
        const bool before = i < mv_retiring.size() && mv_retiring[i];
        decided += g_Players[i].mb_retiringAtSeasonEnd && !before;
    }
    if (decided > 0) {
        line("to retire at the season's end: " + std::to_string(decided) + " players");
        figures.mi_retiringDecided += decided;
    }
}

void DumpTables()
{
    std::printf("dump: tables\n");
    for (const CCompetition& c : g_Competitions) {
        // Tables where nothing has been played yet (the ranking tables
        // before any international) are left out.
        bool played = false;
        // One row with a result is enough to print the whole table, rows without a match included.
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
        // A played fixture shows its stored result. Any other shows its match's situation if
        // FindMatch still has the match, and otherwise the line ends after the match id.
        if (f.mi_status == FIXTURE_PLAYED)
            std::printf(", result kind %d, margin %d, winner %s", f.mi_resultKind, f.mi_margin,
                        ClubOrNationName(f.mi_winnerId).c_str());
        else if (const CMatch* match = FindMatch(f.mi_matchId))
            std::printf(", %s", match->GetSituationText());
        std::printf("\n");
    }
}

CSeasonTransfers SeasonTransferFigures(int32_t seasonId)
{
    // Looked up with find because operator[] would add an empty season, which DumpTransfers would
    // then print.
    const auto found = g_transferSeasons.find(seasonId);
    return found == g_transferSeasons.end() ? CSeasonTransfers() : found->second;
}

void DumpTransfers()
{
    std::printf("dump: transfers\n");
    for (const std::string& line : g_transferReport)
        std::printf("%s\n", line.c_str());
    for (const auto& [season, f] : g_transferSeasons)
        std::printf("  transfers of season %d: offers %d, agreed %d, refused %d, carried out %d, renewals %d, "
                    "dropped %d; moves %d (chairman %d), releases %d, retirements %d, decided to retire %d\n",
                    season, f.mi_offers, f.mi_agreed, f.mi_refused, f.mi_carriedOut, f.mi_renewals, f.mi_dropped,
                    f.mi_moves, f.mi_chairman, f.mi_releases, f.mi_retirements, f.mi_retiringDecided);
}

void DumpSquads()
{
    std::printf("dump: squads\n");
    for (const CTeam& club : g_Teams) {
        std::printf("  %s (%d), balance %.2f:\n", club.ms_name, club.mi_id, static_cast<double>(club.mf_balance));
        for (int32_t index : club.mi_squad) {
            // Empty or out-of-range squad places are passed over, so a squad may print fewer lines
            // than it has places.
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

// Expected after every day, not just at a change of season: each call stores the wage figures that
// the next call prints if the season has changed by then.
void CBalanceWatch::EndDay(bool seasonChanged, int32_t oldSeason)
{
    CSeasonRange range{oldSeason, 0.0f, 0.0f};
    bool first = true;
    for (const CTeam& club : g_Teams) {
        if (!IsFullClub(club.mi_id))
            continue;
        // The entry is made when a club is first seen. The figures in it are still the previous
        // call's until the end of this pass.
        CClubFigures& f = m_clubs[club.mi_id];
        if (seasonChanged) {
            // The old season's wage table was emptied by the change: its
            // figures are the day before's.
            std::printf("  balance after season %d: %-28s %4d: %12.0f, wages paid %10.0f, wage bill %8d\n",
                        oldSeason, club.ms_name, club.mi_id, static_cast<double>(club.mf_balance),
                        static_cast<double>(f.mf_wagesSoFar), f.mi_wageBill);
            // With no season counted yet, the balance itself starts both extremes. A first balance
            // of 5000 compared with a starting 0 would leave the lowest at 0. The count is
            // therefore raised after both lines.
            f.mf_lowest = f.mi_seasons == 0 ? club.mf_balance : std::min(f.mf_lowest, club.mf_balance);
            f.mf_highest = f.mi_seasons == 0 ? club.mf_balance : std::max(f.mf_highest, club.mf_balance);
            ++f.mi_seasons;
            range.mf_lowest = first ? club.mf_balance : std::min(range.mf_lowest, club.mf_balance);
            range.mf_highest = first ? club.mf_balance : std::max(range.mf_highest, club.mf_balance);
            first = false;
        }
        // The sign is turned, so year money of -1200 for wages is kept as 1200 paid. This must
        // follow the printing above, which needs the old value.
        f.mf_wagesSoFar = 0.0f - club.GetYearMoney(CTeam::MONEY_WAGES) + 0.0f; // no "-0" for none paid
        f.mi_wageBill = club.GetWageBill();
    }
    // If first is still true no full club was met, and the range holds just its starting zeros, so
    // it is not recorded.
    if (seasonChanged && !first) {
        mv_seasons.push_back(range);
        std::printf("  balances after season %d: lowest %.0f, highest %.0f\n", oldSeason,
                    static_cast<double>(range.mf_lowest), static_cast<double>(range.mf_highest));
    }
}

// Lowest and highest come from the balances at changes of season, not from every day, while the
// last column is the balance at the time of printing. A club no longer found prints as "?" with 0.
void CBalanceWatch::Print() const
{
    std::printf("dump: balances\n");
    for (const auto& [id, f] : m_clubs) {
        const CTeam* club = FindTeam(id);
        std::printf("  %-28s %4d: lowest %12.0f, highest %12.0f over %d seasons, now %12.0f\n",
                    club ? club->ms_name : "?", id, static_cast<double>(f.mf_lowest),
                    static_cast<double>(f.mf_highest), f.mi_seasons,
                    club ? static_cast<double>(club->mf_balance) : 0.0);
    }
}
