// The money at the end of every month.
#include "career/DailyUpdates.h"
#include "career/SeasonChange.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

namespace {

// The monthly share of a yearly wage, in single precision as the books keep it.
constexpr float ONE_TWELFTH = 0.083333336f;
// A club's contracts of the season it does not play in cost a quarter.
constexpr float OFF_SEASON_SHARE = 0.25f;
constexpr float MONTHLY_HANDOUT = 10000.0f;

constexpr int MONEY_HANDOUT = 20;
constexpr int MONEY_WAGES = 23;

// Clubs have ids from 1000 up; ids of 3000 and more are not paid.
constexpr int32_t PAID_CLUB_ID_LIMIT = 3000;

// What the club pays the player this month. From April to September the
// club of country 2 pays a quarter of the October-block wage and any other
// club the whole April-block wage; from October to March the club of
// country 2 pays the whole April-block wage and any other club a quarter of
// the October-block wage.
float MonthlyWage(const CTeam& club, const CPlayer& player, int month)
{
    const bool aprilToSeptember = month >= 4 && month <= 9;
    const bool aprilCountry = club.mi_countryId == APRIL_DOMESTIC_COUNTRY;
    const float april = static_cast<float>(player.m_aprilContract.mi_wage) * ONE_TWELFTH;
    const float october = static_cast<float>(player.m_octoberContract.mi_wage) * ONE_TWELFTH;
    if (aprilToSeptember)
        return aprilCountry ? october * OFF_SEASON_SHARE : april;
    return aprilCountry ? april : october * OFF_SEASON_SHARE;
}

} // namespace

void PayMonthEnd()
{
    const int month = CurrentDate().mi_month;
    for (CTeam& club : g_Teams) {
        if (club.mi_id >= PAID_CLUB_ID_LIMIT)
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
