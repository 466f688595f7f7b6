// The money at the end of every month.
#include "career/DailyUpdates.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

namespace {

// The monthly share of a yearly wage, in single precision as the books keep it.
constexpr float ONE_TWELFTH = 0.083333336f;
// In the months of the season it does not play in a club pays a quarter.
constexpr float OFF_SEASON_SHARE = 0.25f;

constexpr int MONEY_HANDOUT = 20;
constexpr int MONEY_WAGES = 23;

// What the club pays the player this month: a twelfth of the yearly wage of
// his contract for the club's own season (the one its wage bill counts),
// whole in the six months the club plays (April to September for the clubs
// of country 2, October to March for every other club) and a quarter of it
// in the six months it does not. His contract for the other season belongs
// to another club, which pays it.
float MonthlyWage(const CTeam& club, const CPlayer& player, int month)
{
    const bool aprilClub = PlaysAprilSeason(club.mi_countryId);
    const CContract& contract = player.SeasonContract(club.mi_countryId);
    const bool aprilToSeptember = month >= 4 && month <= 9;
    const float share = static_cast<float>(contract.mi_wage) * ONE_TWELFTH;
    return aprilToSeptember == aprilClub ? share : share * OFF_SEASON_SHARE;
}

} // namespace

void PayMonthEnd()
{
    const int month = CurrentDate().mi_month;
    for (CTeam& club : g_Teams) {
        if (!IsFullClub(club.mi_id))
            continue;
        club.AddMoney(MONEY_HANDOUT, MONTHLY_HANDOUT);
        // Only slots holding a player of the table are paid: 0 is an empty
        // slot, and a damaged squad may hold any number.
        for (int32_t slot : club.mi_squad) {
            const CPlayer* player = slot > 0 ? PlayerByIndex(slot) : nullptr;
            if (player)
                club.AddMoney(MONEY_WAGES, -MonthlyWage(club, *player, month));
        }
    }
}
