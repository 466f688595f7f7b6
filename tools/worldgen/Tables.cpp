// Every table of the database set except the players, read from the
// readable sources under data/.
#include "tools/worldgen/Csv.h"
#include "tools/worldgen/WorldGen.h"

#include "world/Date.h"
#include "world/Record.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace worldgen {

namespace {

// The seasons the game names: a new calendar's (April 2006) to the one whose
// start ends a career (world/Date.h), and earlier ones back to 1850 (id 50)
// that the competitions' history names.
constexpr int EARLIEST_SEASON = 50;

// Copies a text into a fixed-width field; a text that does not fit is an
// error in the sources, not something to cut silently.
template <size_t N>
void SetChecked(char (&dst)[N], const std::string& text, const std::string& where)
{
    // N is deduced from the array and counts the terminating zero, so a char[16] field takes up to
    // 15 bytes of text and a sixteenth byte throws. The length is that of the std::string, in
    // bytes.
    if (text.size() > N - 1)
        throw std::runtime_error(where + ": \"" + text + "\" is longer than " + std::to_string(N - 1) + " characters");
    rec::SetText(dst, text.c_str());
}

// "HH:MM" into the clock fields of a date.
CDate ClockTime(const std::string& text, const std::string& where)
{
    // The text is read as number, character, number: "12:30" gives 12, ':' and 30. The stream
    // fails if any of the three cannot be read, so an empty text or a bare "12" is refused along
    // with "24:00" and "12:60".
    int hours = 0;
    int minutes = 0;
    char colon = 0;
    std::istringstream in(text);
    in >> hours >> colon >> minutes;
    Require(in && colon == ':' && hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60, where,
            "\"" + text + "\" is not a clock time HH:MM");
    // Only the hour and minute are set. The day part stays as a default CDate leaves it, since the
    // clock times of play belong to no particular day.
    CDate d;
    d.mi_hours = hours;
    d.mi_minutes = minutes;
    return d;
}

// Copies each row into one country record, in file order. The name list keys go to a side table of
// the world set instead of into the record, because they only matter while the world is being
// generated.
void BuildCountries(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/countries.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CCountry c;
        // The text that starts the error messages for this row, taken once so that each checked
        // field below can report the same place in the sources.
        std::string where = t.Where(i);
        c.mi_id = t.Int(i, "id");
        SetChecked(c.ms_name, t.Text(i, "name"), where);
        SetChecked(c.ms_shortName, t.Text(i, "short_name"), where);
        SetChecked(c.ms_secondName, t.Text(i, "second_name"), where);
        SetChecked(c.ms_secondShortName, t.Text(i, "second_short_name"), where);
        c.mi_regionId = t.Int(i, "region");
        c.mi_autoSquad = t.Int(i, "auto_squad");
        c.mb_regionRule = static_cast<uint8_t>(t.Int(i, "region_rule"));
        c.mb_overseasRule = static_cast<uint8_t>(t.Int(i, "overseas_rule"));
        c.mi_maxOverseas = t.Int(i, "max_overseas");
        c.mi_maxOverseasSeasons = t.Int(i, "max_overseas_seasons");
        c.mb_substituteOverseasRule = static_cast<uint8_t>(t.Int(i, "substitute_overseas_rule"));
        c.mi_maxSubstituteOverseas = t.Int(i, "max_substitute_overseas");
        c.mb_oneClubRule = static_cast<uint8_t>(t.Int(i, "one_club_rule"));
        c.mi_signingLikelihood = t.Int(i, "signing_likelihood");
        c.mb_centralContracts = static_cast<uint8_t>(t.Int(i, "central_contracts"));
        c.mi_squadSizeLimit = t.Int(i, "squad_size_limit");
        // The same for every country; it is set here and not taken from the row.
        c.mi_dbValue3 = 40;
        c.mi_dbValues[0] = t.Int(i, "test_nation");
        // Keyed by country id, not by row. GenerateWorld passes these pairs to the name loader
        // together with the countries, so they must be complete before that call.
        w.m_nameListKeys[c.mi_id] = {t.Text(i, "given_names"), t.Text(i, "surnames")};
        w.mv_countries.push_back(c);
    }
}

// The country, home ground and coach are stored as plain ids without a lookup in their own tables,
// so this step does not depend on when those tables are built.
void BuildTeams(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/teams.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CTeam team;
        std::string where = t.Where(i);
        team.mi_id = t.Int(i, "id");
        SetChecked(team.ms_name, t.Text(i, "name"), where);
        SetChecked(team.ms_shortName, t.Text(i, "short_name"), where);
        team.mi_countryId = t.Int(i, "country");
        team.mi_homeGroundId = t.Int(i, "home_ground");
        team.mi_coachId = t.Int(i, "coach");
        team.mi_wealthLevel = t.Int(i, "wealth");
        w.mv_teams.push_back(team);
    }
}

// Fills everything about a staff member that the sources state. No name is read here:
// GenerateWorld calls BuildStaffNames once the name lists are loaded.
void BuildStaff(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/staff.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CStaff s;
        s.mi_id = t.Int(i, "id");
        // Row 0 must carry id 1, row 1 id 2 and so on, so a member's place in the file is always
        // the id minus one. Inserting a row in the middle means renumbering the ones after it.
        Require(s.mi_id == static_cast<int>(i) + 1, t.Where(i), "staff ids run 1, 2, 3, ... in file order");
        s.mi_nationality = t.Int(i, "nationality");
        s.mi_teamId = t.Int(i, "club");
        // The job is derived from the club: an id above 0 gives job 1, while 0 or less means no
        // club and gives job 0. The national job below follows the same rule from the country id,
        // so one person can hold both or neither.
        s.mi_clubJob = s.mi_teamId > 0 ? 1 : 0;
        s.mi_countryId = t.Int(i, "country");
        s.mi_nationalJob = s.mi_countryId > 0 ? 1 : 0;
        s.mi_birthDay = t.Int(i, "birth_day");
        s.mi_birthMonth = t.Int(i, "birth_month");
        s.mi_birthYear = t.Int(i, "birth_year");
        s.mf_reputation = t.Float(i, "reputation");
        s.mf_secondRating = t.Float(i, "second_rating");
        w.mv_staff.push_back(s);
    }
}

// Each ground refers to its country and climate by id only, so the climates may be built after the
// grounds.
void BuildGrounds(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/grounds.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CGround g;
        std::string where = t.Where(i);
        g.mi_id = t.Int(i, "id");
        SetChecked(g.ms_name, t.Text(i, "name"), where);
        g.mi_countryId = t.Int(i, "country");
        g.mi_climateId = t.Int(i, "climate");
        SetChecked(g.ms_extraText1, t.Text(i, "extra1"), where);
        SetChecked(g.ms_extraText2, t.Text(i, "extra2"), where);
        g.mi_order = t.Int(i, "order");
        SetChecked(g.ms_address1, t.Text(i, "address1"), where);
        SetChecked(g.ms_address2, t.Text(i, "address2"), where);
        g.mf_bounce = t.Float(i, "bounce");
        g.mf_turn = t.Float(i, "turn");
        w.mv_grounds.push_back(g);
    }
}

void BuildClimates(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/climates.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CClimate c;
        std::string where = t.Where(i);
        c.mi_id = t.Int(i, "id");
        SetChecked(c.ms_name, t.Text(i, "name"), where);
        c.mf_weatherSpread = t.Float(i, "spread");
        // Columns are numbered from 1 and the array from 0, so t1 goes to threshold 0 and t5 to
        // threshold 4.
        for (int k = 0; k < 5; ++k)
            c.mi_weatherThresholds[k] = t.Int(i, "t" + std::to_string(k + 1));
        // Two columns make one month: rain1 and mean1 are the first entry pushed, rain12 and
        // mean12 the last. The months carry no number of their own, so their order in the vector
        // is what tells them apart.
        for (int m = 1; m <= 12; ++m) {
            CClimateMonth month;
            month.mi_rainCategory = t.Int(i, "rain" + std::to_string(m));
            month.mf_meanWeather = t.Float(i, "mean" + std::to_string(m));
            c.mv_months.push_back(month);
        }
        w.mv_climates.push_back(c);
    }
}

// Every season a career can reach, and every earlier one the competitions'
// history names (its page shows each by name): "2007" for an April season,
// "2007/08" for an October one.
void BuildSeasons(CWorldSet& w)
{
    // With no history the table starts at the new calendar's first season. An older season in the
    // history moves the start back, and the loop below then fills every id in between, so there
    // are no gaps. This needs mv_history to be filled already.
    int first = NEW_CALENDAR_SEASON;
    for (const CCompetitionHistoryEntry& h : w.mv_history)
        first = std::min(first, h.mi_seasonId);
    for (int id = first; id <= LAST_NAMED_SEASON; ++id) {
        CSeason s;
        s.mi_id = id;
        int year = SeasonStartYear(id);
        char name[16];
        // Even ids are the April seasons and odd ids the October ones, which run into the next
        // year. The remainder with two digits handles the turn of a century: 1999 gives "1999/00".
        if (id % 2 == 0)
            std::snprintf(name, sizeof name, "%d", year);
        else
            std::snprintf(name, sizeof name, "%d/%02d", year, (year + 1) % 100);
        rec::SetText(s.ms_name, name);
        w.mv_seasons.push_back(s);
    }
}

// Reads the five competition sources one after another: the competitions, their playing
// conditions, rounds, past winners and calendar events. The rows of the last four refer to a
// competition by id and are kept as separate tables, not nested in the competition. BuildSeasons
// depends on the history read here.
void BuildCompetitions(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/competition.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CCompetition c;
        std::string where = t.Where(i);
        c.mi_id = t.Int(i, "id");
        SetChecked(c.ms_name, t.Text(i, "name"), where);
        SetChecked(c.ms_shortName, t.Text(i, "short_name"), where);
        c.mb_champion = static_cast<uint8_t>(t.Int(i, "champion"));
        c.mi_leadCompetition = t.Int(i, "lead");
        c.mi_format = t.Int(i, "format");
        c.mi_roundRobinType = t.Int(i, "round_robin");
        c.mi_matchLength = t.Int(i, "match_length");
        c.mi_matchType = t.Int(i, "match_type");
        c.mi_promotionPlaces = t.Int(i, "promotion");
        c.mi_relegationPlaces = t.Int(i, "relegation");
        c.mi_winPoints = t.Int(i, "win_points");
        c.mi_drawPoints = t.Int(i, "draw_points");
        c.mi_tiePoints = t.Int(i, "tie_points");
        c.mi_lossPoints = t.Int(i, "loss_points");
        // One cell holds all the team ids, separated by blanks: "3 7 12" appends three teams in
        // that order. Reading stops at the end of the text or at the first thing that is not a
        // number, and an empty cell adds no team.
        std::istringstream teams(t.Text(i, "teams"));
        int id = 0;
        while (teams >> id) {
            // Tested before the id is stored, so a list that is too long throws instead of writing
            // past the last slot.
            Require(c.mi_numTeams < CCompetition::MAX_TEAMS, where, "more than 32 teams");
            c.mi_teamIds[c.mi_numTeams++] = id;
        }
        w.mv_competitions.push_back(c);
    }

    CCsvTable cond = CCsvTable::Load(dir + "/conditions.csv");
    for (size_t i = 0; i < cond.Rows(); ++i) {
        CPlayingConditions p;
        std::string where = cond.Where(i);
        p.mi_competitionId = cond.Int(i, "competition");
        // The six times of the day go through ClockTime, so a malformed one stops the build with
        // the row named in the message.
        p.m_startOfPlay = ClockTime(cond.Text(i, "start"), where);
        p.m_lunch = ClockTime(cond.Text(i, "lunch"), where);
        p.m_endOfLunch = ClockTime(cond.Text(i, "end_lunch"), where);
        p.m_tea = ClockTime(cond.Text(i, "tea"), where);
        p.m_endOfTea = ClockTime(cond.Text(i, "end_tea"), where);
        p.m_closeOfPlay = ClockTime(cond.Text(i, "close"), where);
        p.mi_oversPerBowler = cond.Int(i, "overs_per_bowler");
        p.mi_oversPerDay = cond.Int(i, "overs_per_day");
        p.mi_rule1 = cond.Int(i, "rule1");
        p.mi_rule2 = cond.Int(i, "rule2");
        p.mi_newBallOvers = cond.Int(i, "new_ball_overs");
        w.mv_conditions.push_back(p);
    }

    CCsvTable rounds = CCsvTable::Load(dir + "/rounds.csv");
    // The entries keep their file order, and the day is a count within the season, with 0 and
    // LATEST_SEASON_DAY both allowed.
    for (size_t i = 0; i < rounds.Rows(); ++i) {
        CCompetitionRound r;
        r.mi_competitionId = rounds.Int(i, "competition");
        r.mi_value = rounds.Int(i, "entry");
        r.mi_dayNumber = rounds.Int(i, "day");
        // The reader would fold a day number above the season's latest back
        // into the season.
        Require(r.mi_dayNumber >= 0 && r.mi_dayNumber <= LATEST_SEASON_DAY, rounds.Where(i),
                "round day outside 0.." + std::to_string(LATEST_SEASON_DAY));
        w.mv_rounds.push_back(r);
    }

    CCsvTable history = CCsvTable::Load(dir + "/history.csv");
    for (size_t i = 0; i < history.Rows(); ++i) {
        CCompetitionHistoryEntry h;
        // The lower bound limits how far back BuildSeasons can be pulled by a single row. The
        // upper bound is where its loop ends, so every season that passes this check gets a row in
        // the season table.
        h.mi_seasonId = history.Int(i, "season");
        // The season table is built back to it.
        Require(h.mi_seasonId >= EARLIEST_SEASON && h.mi_seasonId <= LAST_NAMED_SEASON, history.Where(i),
                "history season outside " + std::to_string(EARLIEST_SEASON) + ".." +
                    std::to_string(LAST_NAMED_SEASON));
        h.mi_competitionId = history.Int(i, "competition");
        h.mi_winner = history.Int(i, "winner");
        h.mi_runnerUp = history.Int(i, "runner_up");
        w.mv_history.push_back(h);
    }

    CCsvTable events = CCsvTable::Load(dir + "/events.csv");
    for (size_t i = 0; i < events.Rows(); ++i) {
        CCompetitionEvent e;
        e.mi_seasonSelector = events.Int(i, "selector");
        e.mi_eventType = events.Int(i, "type");
        e.mi_dayNumber = events.Int(i, "day");
        e.mi_competitionId = events.Int(i, "competition");
        w.mv_events.push_back(e);
    }
}

void BuildInjuries(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/injuries.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CInjuryType injury;
        injury.mi_id = t.Int(i, "id");
        // Counted from 0, unlike the staff ids: the id is the same as the row's index in
        // mv_injuries.
        Require(injury.mi_id == static_cast<int>(i), t.Where(i), "injury ids run 0, 1, 2, ... in file order");
        SetChecked(injury.ms_name, t.Text(i, "name"), t.Where(i));
        injury.mi_daysOut = t.Int(i, "days_out");
        w.mv_injuries.push_back(injury);
    }
}

void BuildFieldingPositions(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/fielding_positions.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CFieldingPosition p;
        // The id is checked but not stored, because the record's place in mv_positions is the id.
        // Field settings refer to positions by that place, so a row that moves or is removed
        // changes what the later numbers mean.
        Require(t.Int(i, "id") == static_cast<int>(i), t.Where(i), "position ids run 0, 1, 2, ... in file order");
        SetChecked(p.ms_name, t.Text(i, "name"), t.Where(i));
        p.mi_x = t.Int(i, "x");
        p.mi_y = t.Int(i, "y");
        p.mb_planFlag = static_cast<uint8_t>(t.Int(i, "plan_flag"));
        p.mb_legBehindSquare = static_cast<uint8_t>(t.Int(i, "leg_behind_square"));
        p.mi_attack = t.Int(i, "attack");
        w.mv_positions.push_back(p);
    }
}

// Must run after BuildFieldingPositions, since each fielder's position is checked against the size
// of that table.
void BuildFieldSettings(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/field_settings.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CFieldSetting f;
        std::string where = t.Where(i);
        // The row number serves as the id and as the index into mv_settings, which is how the
        // balls of the bowling plans name their field.
        Require(t.Int(i, "row") == static_cast<int>(i), where, "field setting rows run 0, 1, 2, ... in file order");
        f.mi_id = static_cast<int>(i);
        SetChecked(f.ms_name, t.Text(i, "name"), where);
        SetChecked(f.ms_description, t.Text(i, "description"), where);
        f.mb_keeperUp = static_cast<uint8_t>(t.Int(i, "keeper_up"));
        for (int k = 0; k < CFieldSetting::FIELDERS; ++k) {
            int position = t.Int(i, "p" + std::to_string(k + 1));
            // Position ids run from 0 without gaps, so a range check is enough to prove that the
            // position exists. With 30 positions, 0 to 29 pass and 30 throws. An empty position
            // table would refuse every setting.
            Require(position >= 0 && position < static_cast<int>(w.mv_positions.size()), where,
                    "position " + std::to_string(position) + " is not a fielding position id");
            f.mi_positions[k] = position;
        }
        w.mv_settings.push_back(f);
    }
}

// Works in three passes: the plans, then the balls attached to them by plan name, then a
// comparison of each plan's stated effort with the sum over its balls. The field settings must be
// in place first, because each ball names one of them.
void BuildBowlingPlans(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/bowling_plans.csv");
    // The stated effort of each plan, kept beside mv_plans because the record only holds the
    // computed total. The two are filled together, so index i means the same plan, and the same
    // source row, in both.
    std::vector<int> efforts;
    for (size_t i = 0; i < t.Rows(); ++i) {
        CBowlingPlan p;
        std::string where = t.Where(i);
        p.mi_id = t.Int(i, "id");
        SetChecked(p.ms_name, t.Text(i, "name"), where);
        SetChecked(p.ms_description, t.Text(i, "description"), where);
        p.mb_pace = static_cast<uint8_t>(t.Int(i, "pace"));
        p.mb_spin = static_cast<uint8_t>(t.Int(i, "spin"));
        p.mb_restriction = static_cast<uint8_t>(t.Int(i, "restriction"));
        // The balls find their plan by name, so a name used twice would make them ambiguous. The
        // new plan is compared before it is pushed, and so never with itself. SetChecked has
        // already refused a name that would not fit, so the stored names are whole.
        for (const CBowlingPlan& other : w.mv_plans)
            Require(t.Text(i, "name") != other.ms_name, where, "two plans share the name \"" + t.Text(i, "name") + "\"");
        efforts.push_back(t.Int(i, "effort"));
        w.mv_plans.push_back(p);
    }
    CCsvTable balls = CCsvTable::Load(dir + "/bowling_plan_balls.csv");
    for (size_t i = 0; i < balls.Rows(); ++i) {
        std::string where = balls.Where(i);
        const std::string& name = balls.Text(i, "plan");
        // Names are unique by now, so at most one plan matches and running through the whole list
        // does no harm. The pointer stays valid for the rest of the row because no plan is added
        // to the vector in this pass.
        CBowlingPlan* plan = nullptr;
        for (CBowlingPlan& p : w.mv_plans) {
            if (name == p.ms_name)
                plan = &p;
        }
        Require(plan != nullptr, where, "no bowling plan \"" + name + "\"");
        CBowlingPlanBall b;
        b.mi_fieldSetting = balls.Int(i, "field");
        // The field is an index into mv_settings, so it must be below the number of settings read.
        Require(b.mi_fieldSetting >= 0 && b.mi_fieldSetting < static_cast<int>(w.mv_settings.size()), where,
                "field " + std::to_string(b.mi_fieldSetting) + " is not a field setting row");
        b.mi_side = balls.Int(i, "side");
        b.mi_length = balls.Int(i, "length");
        b.mi_movement = balls.Int(i, "movement");
        b.mi_further = balls.Int(i, "further");
        b.mi_effort = balls.Int(i, "effort");
        // Both ends of each range are allowed, which makes 4 length codes and 11 movement codes.
        Require(b.mi_length >= 8001 && b.mi_length <= 8004, where, "length code outside 8001..8004");
        Require(b.mi_movement >= 9001 && b.mi_movement <= 9011, where, "movement code outside 9001..9011");
        Require(b.mi_effort >= 0 && b.mi_effort <= 10, where, "effort outside 0..10");
        // Balls keep their file order within a plan, even if rows of different plans are mixed.
        // The total grows with each ball, so it is complete only after the last row of the file.
        plan->mv_balls.push_back(b);
        plan->mf_totalEffort += static_cast<float>(b.mi_effort);
    }
    // The ids are the places after the game's sort by effort, so the stated
    // totals must be what the balls add up to.
    for (size_t i = 0; i < w.mv_plans.size(); ++i) {
        // Efforts are whole numbers from 0 to 10, so the float sum is exact and the cast drops
        // nothing. Balls of 3, 4 and 5 add 12, and the plan's row must then say 12. The error
        // names the plan's row, not a ball's.
        Require(static_cast<int>(w.mv_plans[i].mf_totalEffort) == efforts[i], t.Where(i),
                "the balls add up to an effort of " + std::to_string(static_cast<int>(w.mv_plans[i].mf_totalEffort)) +
                    ", not " + std::to_string(efforts[i]));
    }
}

} // namespace

// Three steps depend on earlier ones: the seasons read the history that BuildCompetitions loads,
// the field settings check against the fielding positions, and the bowling plans check against the
// field settings. The others read only their own sources. An error throws out of here and leaves
// the set partly filled.
void BuildTables(const std::string& dataDir, CWorldSet& w)
{
    BuildCountries(dataDir, w);
    BuildTeams(dataDir, w);
    BuildStaff(dataDir, w);
    BuildGrounds(dataDir, w);
    BuildClimates(dataDir, w);
    BuildCompetitions(dataDir, w);
    BuildSeasons(w);
    BuildInjuries(dataDir, w);
    BuildFieldingPositions(dataDir, w);
    BuildFieldSettings(dataDir, w);
    BuildBowlingPlans(dataDir, w);
}

} // namespace worldgen
