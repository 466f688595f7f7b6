// The knockout rounds of the domestic competitions and the end of their
// season. Each competition has its own way of filling its quarter-finals,
// semi-finals and final (from its own table, from the tables of its groups
// or from the winners of the round before), its own round day and venue;
// the season end names the champion, hands the trophy to the winning coach,
// posts the title, relegation and promotion news and pays the prize money.
//
// The world may not hold everything a round needs (a group competition, a
// table place, a round day, a side for a slot): that fixture or news item is
// left out and one problem line says why.
#include "world/Competition.h"

#include "career/CareerProblems.h"
#include "career/News.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// Stand-ins for a champion or runner-up when the table is too short to name
// one. They are recorded as they are but never paid and never honoured.
constexpr int32_t PLACEHOLDER_WINNER = 1301;
constexpr int32_t PLACEHOLDER_RUNNER_UP = 1302;

// Knockout slots, counted from 1 as the rounds speak of them.
constexpr int SLOT_FIRST_FINALIST = 13;
constexpr int SLOT_SECOND_FINALIST = 14;
constexpr int SLOT_CHAMPION = 15;

int32_t& Slot(CCompetition& c, int slot) { return c.mi_knockout[slot - 1]; }
int32_t Slot(const CCompetition& c, int slot) { return c.mi_knockout[slot - 1]; }

// A side chosen for a knockout fixture, or why there is none.
struct Side {
    int32_t id = -1;
    std::string missing; // empty while id names a side
};

Side NoSide(const char* format, int a, int b = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return Side{-1, text};
}

// The competition a round reads: the one it is called on, or another by id.
CCompetition* CompetitionById(CCompetition& self, int32_t id) { return id == self.mi_id ? &self : FindCompetition(id); }

// Orders the tables of the named competitions; one not in the world is
// reported by the place lookups that need it.
void SortTables(CCompetition& self, std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids) {
        if (CCompetition* c = CompetitionById(self, id))
            c->SortTable();
    }
}

// The team in place `place` (from 1) of a competition's table as it stands.
Side TeamAtPlace(CCompetition& self, int32_t competitionId, int place)
{
    const CCompetition* c = CompetitionById(self, competitionId);
    if (!c)
        return NoSide("competition %d is not in the world", competitionId);
    if (place < 1 || static_cast<size_t>(place) > c->mv_table.size())
        return NoSide("competition %d's table has no place %d", competitionId, place);
    const int32_t team = c->mv_table[static_cast<size_t>(place - 1)].mi_teamId;
    if (team < 1)
        return NoSide("competition %d's table names no team in place %d", competitionId, place);
    return Side{team, {}};
}

Side SlotSide(const CCompetition& c, int slot)
{
    const int32_t team = Slot(c, slot);
    if (team < 1)
        return NoSide("knockout slot %d is empty", slot);
    return Side{team, {}};
}

// The finals table says where each final is played: at the home club's own
// ground, or at the first ground of the home club's country.
enum class Venue { HOME_GROUND, COUNTRY_GROUND };

// Books one knockout fixture (or the play-off of a league) on the day of the
// competition's round entry, or reports why it cannot be made. True when the
// fixture joined the schedule.
bool MakeKnockoutFixture(const CCompetition& c, const char* round, const Side& home, const Side& away,
                         int32_t stageCode, int roundEntry, Venue venue)
{
    char why[160] = "";
    if (home.id < 1)
        std::snprintf(why, sizeof why, "%s", home.missing.c_str());
    else if (away.id < 1)
        std::snprintf(why, sizeof why, "%s", away.missing.c_str());
    else if (home.id == away.id)
        std::snprintf(why, sizeof why, "team %d would meet itself", home.id);
    else if (roundEntry < 0 || static_cast<size_t>(roundEntry) >= c.mv_rounds.size())
        std::snprintf(why, sizeof why, "it has no round entry %d", roundEntry);

    const CTeam* homeClub = why[0] == '\0' ? FindTeam(home.id) : nullptr;
    if (why[0] == '\0' && !homeClub)
        std::snprintf(why, sizeof why, "home side %d is not a club in the world", home.id);
    if (why[0] != '\0') {
        AddCareerProblem("Competition %d %s: no fixture, %s", c.mi_id, round, why);
        return false;
    }

    int32_t ground = homeClub->mi_homeGroundId;
    if (venue == Venue::COUNTRY_GROUND) {
        const std::vector<int32_t> grounds = PickGroundsForCountry(homeClub->mi_countryId, {}, 1);
        if (!grounds.empty())
            ground = grounds.front();
    }

    const int32_t season = CurrentDate().mi_seasonId;
    CFixture fixture;
    fixture.mi_homeId = home.id;
    fixture.mi_awayId = away.id;
    fixture.mi_competitionId = c.mi_id;
    fixture.mi_stage = stageCode;
    fixture.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    fixture.mi_status = FIXTURE_SCHEDULED;
    fixture.mi_groundId = ground;
    fixture.m_date = DayNumberToDate(c.mv_rounds[static_cast<size_t>(roundEntry)].mi_dayNumber, season);
    fixture.m_date.mi_seasonId = season;
    fixture.mi_matchId = 0;
    AddFixture(fixture);
    return true;
}

// The losing finalist of a final won by `winner`; -1 when the winner is
// neither finalist.
int32_t LosingFinalist(const CCompetition& c, int32_t winner)
{
    if (winner == Slot(c, SLOT_FIRST_FINALIST))
        return Slot(c, SLOT_SECOND_FINALIST);
    if (winner == Slot(c, SLOT_SECOND_FINALIST))
        return Slot(c, SLOT_FIRST_FINALIST);
    return -1;
}

// Season-end news, seen by every user coach from tomorrow.
void PostSeasonNews(int32_t newsType, std::initializer_list<CNewsBinding> bindings)
{
    CNewsEvent event = MakeNewsEvent(newsType, TomorrowsDate());
    event.mv_bindings = bindings;
    CNews::PostEvent(event);
}

// The title goes into the coach's trophy cabinet: the coach of the winning
// club on the day the season ends.
void AwardTrophy(const CCompetition& c, int32_t winner)
{
    if (winner < 1000)
        return;
    const CTeam* club = FindTeam(winner);
    if (!club || club->mi_coachId <= 0)
        return;
    CStaff* coach = FindStaff(club->mi_coachId);
    if (!coach) {
        AddCareerProblem("Competition %d: champion %d's coach %d is not in the world; no trophy", c.mi_id, winner,
                         club->mi_coachId);
        return;
    }
    CStaffTrophy trophy;
    trophy.mi_teamId = winner;
    trophy.mi_competitionId = c.mi_id;
    trophy.mb_won = 1;
    trophy.m_date = CurrentDate();
    coach->mv_trophies.push_back(trophy);
}

struct Prize {
    float winner;
    float runnerUp;
};

Prize PrizeMoney(int32_t competitionId)
{
    switch (competitionId) {
    case 1: return {100000.0f, 40000.0f};
    case 2: return {30000.0f, 15000.0f};
    case 3: return {44000.0f, 22000.0f};
    case 4: return {15000.0f, 7000.0f};
    case 5: return {42000.0f, 21000.0f};
    case 34: return {43000.0f, 22000.0f};
    default: return {100000.0f, 50000.0f};
    }
}

void PayPrize(int32_t club, float amount)
{
    if (club < 1)
        return;
    if (CTeam* team = FindTeam(club))
        team->AddMoney(21, amount);
}

} // namespace

void CCompetition::MakeQuarterFinals()
{
    // Slots 1..8 in order: pair p is slot 2p-1 at home to slot 2p.
    Side sides[8];
    switch (mi_id) {
    case 5: {
        // The three group winners, the three runners-up and the third
        // places of groups 7 and 8 go into one pot and are drawn out in
        // turn, home side first; a side drawn once is out of the pot.
        SortTables(*this, {6, 7, 8});
        const Side pool[8] = {TeamAtPlace(*this, 6, 1), TeamAtPlace(*this, 7, 1), TeamAtPlace(*this, 8, 1),
                              TeamAtPlace(*this, 6, 2), TeamAtPlace(*this, 7, 2), TeamAtPlace(*this, 8, 2),
                              TeamAtPlace(*this, 7, 3), TeamAtPlace(*this, 8, 3)};
        // The first group's winner heads the competition's team list.
        if (pool[0].id >= 1)
            mi_teamIds[0] = pool[0].id;
        bool drawn[8] = {};
        for (Side& side : sides) {
            int k = GameRand() % 8;
            while (drawn[k])
                k = GameRand() % 8;
            drawn[k] = true;
            side = pool[k];
        }
        break;
    }
    case 33:
        SortTables(*this, {25, 26, 27, 28, 29, 30});
        sides[0] = TeamAtPlace(*this, 25, 1);
        sides[1] = TeamAtPlace(*this, 26, 2);
        sides[2] = TeamAtPlace(*this, 27, 1);
        sides[3] = TeamAtPlace(*this, 28, 1);
        sides[4] = TeamAtPlace(*this, 29, 1);
        sides[5] = TeamAtPlace(*this, 30, 1);
        sides[6] = TeamAtPlace(*this, 25, 2);
        sides[7] = TeamAtPlace(*this, 26, 1);
        break;
    case 56:
        SortTables(*this, {54, 55});
        sides[0] = TeamAtPlace(*this, 54, 1);
        sides[1] = TeamAtPlace(*this, 55, 2);
        sides[2] = TeamAtPlace(*this, 54, 2);
        sides[3] = TeamAtPlace(*this, 55, 1);
        sides[4] = TeamAtPlace(*this, 54, 3);
        sides[5] = TeamAtPlace(*this, 55, 4);
        sides[6] = TeamAtPlace(*this, 54, 4);
        sides[7] = TeamAtPlace(*this, 55, 3);
        break;
    default:
        return;
    }

    mi_stage = 3;
    for (int slot = 1; slot <= 8; ++slot)
        Slot(*this, slot) = sides[slot - 1].id;
    for (int pair = 0; pair < 4; ++pair) {
        char round[32];
        std::snprintf(round, sizeof round, "quarter-final %d", pair + 1);
        MakeKnockoutFixture(*this, round, sides[2 * pair], sides[2 * pair + 1], FIXTURE_QUARTER_FINAL, 0,
                            Venue::HOME_GROUND);
    }
}

void CCompetition::MakeSemiFinals()
{
    // Slots 9..12 in order: slot 9 at home to 10, slot 11 at home to 12.
    Side sides[4];
    int roundEntry = 0;
    auto fromSlots = [&] {
        for (int i = 0; i < 4; ++i)
            sides[i] = SlotSide(*this, 9 + i);
    };
    // First v fourth and second v third of the competition's own table.
    auto fromOwnTable = [&] {
        SortTable();
        sides[0] = TeamAtPlace(*this, mi_id, 1);
        sides[1] = TeamAtPlace(*this, mi_id, 4);
        sides[2] = TeamAtPlace(*this, mi_id, 2);
        sides[3] = TeamAtPlace(*this, mi_id, 3);
    };
    // Two groups: each winner at home to the other group's runner-up.
    auto fromTwoGroups = [&](int32_t a, int32_t b) {
        SortTables(*this, {a, b});
        sides[0] = TeamAtPlace(*this, a, 1);
        sides[1] = TeamAtPlace(*this, b, 2);
        sides[2] = TeamAtPlace(*this, b, 1);
        sides[3] = TeamAtPlace(*this, a, 2);
    };
    switch (mi_id) {
    case 5:
        fromSlots();
        // The first semi-finalist heads the competition's team list.
        if (sides[0].id >= 1)
            mi_teamIds[0] = sides[0].id;
        roundEntry = 1;
        break;
    case 15: fromOwnTable(); roundEntry = 10; break;
    case 19:
    case 20: fromOwnTable(); roundEntry = 5; break;
    case 31: fromTwoGroups(21, 22); break;
    case 32: fromTwoGroups(23, 24); break;
    case 33:
    case 56: fromSlots(); roundEntry = 1; break;
    case 38: fromOwnTable(); roundEntry = 1; break;
    case 50: fromTwoGroups(48, 49); break;
    case 53: fromTwoGroups(51, 52); break;
    case 61:
        // The four group winners, in group order.
        SortTables(*this, {57, 58, 59, 60});
        for (int i = 0; i < 4; ++i)
            sides[i] = TeamAtPlace(*this, 57 + i, 1);
        break;
    default:
        return;
    }

    mi_stage = 4;
    for (int i = 0; i < 4; ++i)
        Slot(*this, 9 + i) = sides[i].id;
    MakeKnockoutFixture(*this, "semi-final 1", sides[0], sides[1], FIXTURE_SEMI_FINAL, roundEntry, Venue::HOME_GROUND);
    MakeKnockoutFixture(*this, "semi-final 2", sides[2], sides[3], FIXTURE_SEMI_FINAL, roundEntry, Venue::HOME_GROUND);
}

void CCompetition::MakeFinal()
{
    Side home;
    Side away;
    int roundEntry = 0;
    Venue venue = Venue::COUNTRY_GROUND;
    auto fromSlots = [&](int entry) {
        home = SlotSide(*this, SLOT_FIRST_FINALIST);
        away = SlotSide(*this, SLOT_SECOND_FINALIST);
        roundEntry = entry;
    };
    auto fromOwnTable = [&](int entry) {
        SortTable();
        home = TeamAtPlace(*this, mi_id, 1);
        away = TeamAtPlace(*this, mi_id, 2);
        roundEntry = entry;
    };
    // The winners of two groups (or divisions), the first one at home.
    auto fromTwoGroups = [&](int32_t a, int32_t b) {
        SortTables(*this, {a, b});
        home = TeamAtPlace(*this, a, 1);
        away = TeamAtPlace(*this, b, 1);
        roundEntry = 0;
    };
    switch (mi_id) {
    case 3:
        // Not a final: the play-off between the upper division's seventh
        // and the lower division's third, played as a league match of the
        // upper division on the last round day.
        SortTables(*this, {3, 4});
        home = TeamAtPlace(*this, 3, 7);
        away = TeamAtPlace(*this, 4, 3);
        roundEntry = 9;
        break;
    case 5: fromSlots(2); break;
    case 9:
    case 10:
        fromOwnTable(10);
        venue = Venue::HOME_GROUND;
        break;
    case 13:
        fromTwoGroups(12, 11);
        venue = Venue::HOME_GROUND;
        break;
    case 14: fromOwnTable(10); break;
    case 15: fromSlots(11); break;
    case 16: fromOwnTable(6); break;
    case 19:
    case 20: fromSlots(6); break;
    case 31:
    case 32: fromSlots(1); break;
    case 33: fromSlots(2); break;
    case 34: fromTwoGroups(35, 36); break;
    case 37: fromOwnTable(10); break;
    case 38: fromSlots(11); break;
    case 41: fromTwoGroups(39, 40); break;
    case 44: fromOwnTable(7); break;
    case 45: fromOwnTable(6); break;
    case 46: fromOwnTable(7); break;
    case 47: fromOwnTable(6); break;
    case 50:
    case 53: fromSlots(1); break;
    case 56: fromSlots(2); break;
    case 61: fromSlots(1); break;
    default:
        return;
    }

    const bool playOff = mi_id == 3;
    if (!playOff)
        mi_stage = 5;
    MakeKnockoutFixture(*this, playOff ? "play-off" : "final", home, away, playOff ? FIXTURE_LEAGUE : FIXTURE_FINAL,
                        roundEntry, venue);
    Slot(*this, SLOT_FIRST_FINALIST) = home.id;
    Slot(*this, SLOT_SECOND_FINALIST) = away.id;
}

void CCompetition::EndSeason()
{
    const int32_t season = CurrentDate().mi_seasonId;
    int32_t winner = -1;
    int32_t runnerUp = -1;
    // Stand-ins for a short table are named but never paid or honoured.
    bool winnerIsReal = false;
    bool runnerUpIsReal = false;
    auto addHistory = [&](int32_t first, int32_t second) {
        CCompetitionHistoryEntry entry;
        entry.mi_seasonId = season;
        entry.mi_competitionId = mi_id;
        entry.mi_winner = first;
        entry.mi_runnerUp = second;
        mv_history.push_back(entry);
    };
    auto crown = [&] {
        AwardTrophy(*this, winnerIsReal ? winner : -1);
        PostSeasonNews(NEWS_COMPETITION_WON,
                       {{LINK_CLUB, winner}, {LINK_CLUB, runnerUp}, {LINK_COMPETITION, mi_id}});
    };

    if (mi_format == 1) {
        if (mb_champion == 1) {
            if (Slot(*this, SLOT_CHAMPION) < 1) {
                // No final decided the title: the league leader is champion.
                SortTable();
                const size_t rows = mv_table.size();
                winner = rows >= 1 ? mv_table[0].mi_teamId : PLACEHOLDER_WINNER;
                runnerUp = rows >= 2 ? mv_table[1].mi_teamId : PLACEHOLDER_RUNNER_UP;
                winnerIsReal = rows >= 1;
                runnerUpIsReal = rows >= 2;
                if (rows < 2)
                    AddCareerProblem("Competition %d ends its season with %zu table rows; the missing places are "
                                     "recorded as %d and %d",
                                     mi_id, rows, PLACEHOLDER_WINNER, PLACEHOLDER_RUNNER_UP);
            } else {
                // The final's winner takes the title, whatever the table says.
                winner = Slot(*this, SLOT_CHAMPION);
                runnerUp = LosingFinalist(*this, winner);
                winnerIsReal = runnerUpIsReal = true;
            }
            addHistory(winner, runnerUp);
            crown();
        }
        if (mi_relegationPlaces > 0) {
            // The bottom places, the last first, counted from the number of
            // teams the competition is meant to have.
            SortTable();
            for (int i = 0; i < mi_relegationPlaces; ++i) {
                const int place = mi_numTeams - i;
                if (place < 1 || static_cast<size_t>(place) > mv_table.size()) {
                    AddCareerProblem("Competition %d: no relegation news for place %d, its table has %zu rows", mi_id,
                                     place, mv_table.size());
                    continue;
                }
                PostSeasonNews(NEWS_COMPETITION_RELEGATED,
                               {{LINK_CLUB, mv_table[static_cast<size_t>(place - 1)].mi_teamId},
                                {LINK_COMPETITION, mi_id}});
            }
        }
        if (mi_promotionPlaces > 0 && mi_leadCompetition == mi_id) {
            SortTable();
            for (int place = 1; place <= mi_promotionPlaces; ++place) {
                if (static_cast<size_t>(place) > mv_table.size()) {
                    AddCareerProblem("Competition %d: no promotion news for place %d, its table has %zu rows", mi_id,
                                     place, mv_table.size());
                    continue;
                }
                PostSeasonNews(NEWS_COMPETITION_PROMOTED,
                               {{LINK_CLUB, mv_table[static_cast<size_t>(place - 1)].mi_teamId},
                                {LINK_COMPETITION, mi_id}});
            }
        }
    } else if (mi_format == 2) {
        if (Slot(*this, SLOT_CHAMPION) >= 1) {
            winner = Slot(*this, SLOT_CHAMPION);
            runnerUp = LosingFinalist(*this, winner);
            winnerIsReal = runnerUpIsReal = true;
            addHistory(winner, runnerUp);
            crown();
        } else {
            // A final that ended without a winner: the season is recorded
            // as one with no winner, and there is no title to celebrate.
            addHistory(HISTORY_NO_WINNER, -1);
        }
    }

    const Prize prize = PrizeMoney(mi_id);
    if (winnerIsReal)
        PayPrize(winner, prize.winner);
    if (runnerUpIsReal)
        PayPrize(runnerUp, prize.runnerUp);

    // The honours board reads newest first.
    std::stable_sort(mv_history.begin(), mv_history.end(),
                     [](const CCompetitionHistoryEntry& a, const CCompetitionHistoryEntry& b) {
                         return a.mi_seasonId > b.mi_seasonId;
                     });
}
