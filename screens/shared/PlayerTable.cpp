/*
 * Turns player records and statistics blocks into the strings, colours and icons of table cells.
 * StatText is the centre: it picks the field for a column and hands it to the small formatters for
 * overs, best figures, high scores and averages. HasValue tests the same markers as StatText, and
 * StatColour relies on it so that a "-" is not highlighted.
 */
#include "screens/shared/PlayerTable.h"

#include "screens/shared/ScreenKit.h"
#include "shell/platform/Canvas.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"

std::string playertable::Overs(int32_t balls)
{
    // Wide, so that the sign of the smallest count can be taken off.
    const int64_t count = balls;
    // The sign is printed apart from the digits, since the quotient alone would lose it: -3 balls
    // give 0 and 3, printed "-0.3".
    const int64_t magnitude = count < 0 ? -count : count;
    return screenkit::Printed("%s%lld.%lld", count < 0 ? "-" : "", static_cast<long long>(magnitude / 6),
                   static_cast<long long>(magnitude % 6));
}

std::string playertable::BestFigures(int32_t wickets, int32_t runs)
{
    if (wickets < 1)
        return NO_VALUE;
    return screenkit::Printed("%d-%d", wickets, runs);
}

std::string playertable::HighScore(int32_t runs, uint8_t notOut)
{
    // Just the value 1 earns the star; a flag byte of 2 prints the bare score.
    return screenkit::Printed(notOut == 1 ? "%d*" : "%d", runs);
}

std::string playertable::Average(float value, float marker)
{
    // Widening a float is exact, so a value equal to its marker stays equal. Both must come in as
    // floats: 9999.16 rounds differently as a float and as a double, and a mixed pair would not
    // match.
    return Average(static_cast<double>(value), static_cast<double>(marker));
}

std::string playertable::Average(double value, double marker)
{
    if (value == marker)
        return NO_VALUE;
    return screenkit::Printed("%1.2f", value);
}

std::string playertable::StatText(const CPlayerStats& s, StatColumn column)
{
    switch (column) {
    case STAT_MATCHES: return std::to_string(s.mi_matches);
    case STAT_INNINGS: return std::to_string(s.mi_innings);
    case STAT_NOT_OUTS: return std::to_string(s.mi_notOuts);
    case STAT_RUNS: return std::to_string(s.mi_runs);
    case STAT_HIGH_SCORE: return HighScore(s.mi_highScore, s.mb_highScoreNotOut);
    case STAT_BATTING_AVERAGE: return Average(s.mf_battingAverage, NO_BATTING_AVERAGE);
    case STAT_HUNDREDS: return std::to_string(s.mi_hundreds);
    case STAT_FIFTIES: return std::to_string(s.mi_fifties);
    case STAT_CATCHES: return std::to_string(s.mi_catches);
    case STAT_STUMPINGS: return std::to_string(s.mi_stumpings);
    case STAT_OVERS: return Overs(s.mi_ballsBowled);
    case STAT_MAIDENS: return std::to_string(s.mi_maidens);
    case STAT_RUNS_CONCEDED: return std::to_string(s.mi_runsConceded);
    case STAT_WICKETS: return std::to_string(s.mi_wickets);
    case STAT_BOWLING_AVERAGE: return Average(s.mf_bowlingAverage, NO_BOWLING_AVERAGE);
    case STAT_BEST_INNINGS: return BestFigures(s.mi_bestInningsWickets, s.mi_bestInningsRuns);
    case STAT_BEST_MATCH: return BestFigures(s.mi_bestMatchWickets, s.mi_bestMatchRuns);
    case STAT_HAULS_FIRST: return std::to_string(s.mi_haulsFirst);
    case STAT_HAULS_SECOND: return std::to_string(s.mi_haulsSecond);
    case STAT_STRIKE_RATE: return Average(s.mf_ballsPerWicket, NO_BOWLING_AVERAGE);
    case STAT_ECONOMY: return Average(s.md_economy, NO_ECONOMY);
    }
    // Reached by a column number outside the enum, which prints "-" instead of a figure.
    return NO_VALUE;
}

bool playertable::HasValue(const CPlayerStats& s, StatColumn column)
{
    switch (column) {
    case STAT_BATTING_AVERAGE: return s.mf_battingAverage != NO_BATTING_AVERAGE;
    case STAT_BOWLING_AVERAGE: return s.mf_bowlingAverage != NO_BOWLING_AVERAGE;
    case STAT_STRIKE_RATE: return s.mf_ballsPerWicket != NO_BOWLING_AVERAGE;
    case STAT_ECONOMY: return s.md_economy != NO_ECONOMY;
    // Best figures without a wicket land here too: they print "-" and still count as having a
    // value.
    default: return true;
    }
}

std::string playertable::ShortName(const CPlayer& p)
{
    return screenkit::FieldText(p.ms_initials) + " " + screenkit::FieldText(p.ms_surname);
}

uint32_t playertable::StatColour(const CPlayerStats& s, StatColumn column)
{
    // Strike rate and economy are left out on purpose of the test, so they stay white even with a
    // value.
    const bool average = column == STAT_BATTING_AVERAGE || column == STAT_BOWLING_AVERAGE;
    return average && HasValue(s, column) ? YELLOW : WHITE;
}

std::string playertable::FullName(const CPlayer& p)
{
    return screenkit::FieldText(p.ms_firstName) + " " + screenkit::FieldText(p.ms_surname);
}

std::string playertable::ClubContractEnd(const CPlayer& p, int32_t clubId)
{
    // A club that is both his April and his October club counts as April. The season code passed
    // on is 1 for April and 2 for October.
    const bool april = clubId == p.mi_aprilTeam;
    return GetSeasonStartText(april ? 1 : 2, p.ContractFor(clubId).mi_years);
}

std::string playertable::ClubContractWage(const CPlayer& p, int32_t clubId)
{
    return std::to_string(p.ContractFor(clubId).mi_wage);
}

std::string playertable::ConditionText(const CPlayer& p)
{
    // The injury is tested first, so an injured player's condition figure is not shown.
    if (p.mb_injured)
        return screenkit::Printed("Out for %s", p.GetInjuryDurationText());
    // A damaged record's condition may be no number at all: it reads 0.
    return screenkit::Printed("%d per cent", TruncToInt(p.mf_fitness));
}

std::string playertable::BirthDate(const CPlayer& p)
{
    if (p.mi_birthDay == -1)
        return screenkit::Printed("%d.%d", p.mi_birthMonth, p.mi_birthYear);
    return screenkit::Printed("%d.%d.%d", p.mi_birthDay, p.mi_birthMonth, p.mi_birthYear);
}

void playertable::DrawRoleIcon(int32_t playerIndex, int x, int y)
{
    screenkit::DrawLoadedPicture(GetPlayerRoleIcon(playerIndex), x, y);
}
