/*
 * Keeps four books of cricket records, ranks new match results into them and loads their starting
 * contents from comma-separated files. An entry method builds a row, puts it in a fixed-length
 * table when it beats a row there, and may append a note to the shared g_newRecords; PlaceOf later
 * turns such a note back into the row's present place. Rows hold both an index or id and a copy of
 * the name, so their text can outlive what they refer to. Loading goes through the shared
 * g_textInput, one section at a time, in the order the file has them.
 */
#include "world/RecordBooks.h"

#include "world/Database.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/TextInput.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <array>
#include <cstdio>

// Notes from the four books collect here in the order the entries were made; AddNote appends and
// none of the entry methods clears it.
std::vector<CNewRecordNote> g_newRecords;
CRecordBook g_RecordBooks[4];

namespace {

constexpr int32_t FIRST_CLUB_ID = 1000;

// A side's full name: the club for ids of 1000 and above, the nation below;
// nullptr when there is no such side.
const char* SideName(int32_t id)
{
    if (id >= FIRST_CLUB_ID) {
        const CTeam* team = FindTeam(id);
        return team ? team->ms_name : nullptr;
    }
    const CCountry* country = FindCountry(id);
    return country ? country->ms_name : nullptr;
}

std::string PlayerName(const CPlayer& p)
{
    // The space is added even when the initials are empty, so such a name starts with a blank.
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

CRecordPlayerRef PlayerRef(int32_t index)
{
    CRecordPlayerRef ref;
    ref.mi_playerIndex = index;
    // The name is copied as it is now, for use once the index is dropped or no longer finds a
    // player. An index that finds nobody is still stored, with the name left at its default.
    if (const CPlayer* p = PlayerByIndex(index))
        rec::SetText(ref.ms_name, PlayerName(*p).c_str());
    return ref;
}

CRecordTeamRef TeamRef(int32_t id)
{
    CRecordTeamRef ref;
    ref.mi_teamId = id;
    // SideName may return nullptr here; SetText turns that into an empty text.
    rec::SetText(ref.ms_name, SideName(id));
    return ref;
}

// Finds the first row the entry beats, moves that row and those below it
// down one place (the last drops out) and writes the entry there. The
// rank reached, 1-based; 0 when the entry beats no row.
template <class Row, size_t N, class Beats>
int InsertRanked(Row (&rows)[N], const Row& entry, Beats beats)
{
    // Rows are tried from the top, so the entry lands as high as its rule allows. Where the rule
    // is strict, an equal entry does not beat the row and goes below the earlier holder.
    for (size_t i = 0; i < N; ++i) {
        if (beats(entry, rows[i])) {
            // Copying from the back keeps the overlapping ranges from overwriting rows not yet
            // moved. In a table of 5 with i = 2, row 3 goes to 4, then row 2 to 3, and old row 4
            // is lost. With i = 4 the range is empty and the last row is simply replaced.
            std::copy_backward(rows + i, rows + N - 1, rows + N);
            rows[i] = entry;
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The ranking rules shared by several tables.
bool MoreThenFewerWickets(const CRecordTeamRow& e, const CRecordTeamRow& r)
{
    // A total of 350 for 6 ranks above 350 for 8. With runs and wickets both equal the result is
    // false, so the earlier row keeps its place.
    return e.mi_value > r.mi_value || (e.mi_value == r.mi_value && e.mi_value2 < r.mi_value2);
}

template <class Row>
bool FewerOrEmpty(const Row& e, const Row& r)
{
    // A value of 0 marks an unused row. Without that test a table of zeros would refuse each
    // positive entry, since 45 < 0 is false.
    return e.mi_value < r.mi_value || r.mi_value == 0;
}

bool BetterFigures(const CRecordPlayerRow& e, const CRecordPlayerRow& r)
{
    // For bowling, mi_value is wickets and mi_value2 the runs conceded: 7 for 40 beats 7 for 52,
    // and both beat 6 for 10.
    return e.mi_value > r.mi_value || (e.mi_value == r.mi_value && e.mi_value2 < r.mi_value2);
}

CRecordPlayerRow PlayerRow(const CRecordMatchInfo& match, int32_t player, int32_t value, int32_t value2)
{
    CRecordPlayerRow row;
    row.m_player = PlayerRef(player);
    row.m_match = MakeRecordMatchRef(match);
    row.mi_value = value;
    row.mi_value2 = value2;
    return row;
}

// A team row; a side id of -1 names no side (the match aggregates).
CRecordTeamRow TeamRow(const CRecordMatchInfo& match, int32_t side, int32_t value, int32_t value2)
{
    CRecordTeamRow row;
    row.m_match = MakeRecordMatchRef(match);
    // For -1 the team reference keeps its defaults, which is why PlaceOf does not compare teams
    // for the aggregate tables.
    if (side != -1)
        row.m_team = TeamRef(side);
    row.mi_value = value;
    row.mi_value2 = value2;
    return row;
}

// Gives a table's code, title, row form and row count. The form has to agree with the accessor
// that knows the code: the PLAYER codes are cases of PlayerTable, the TEAM codes of TeamTable, and
// partnerships are in neither. A new table needs its entry here and its case there, or PlaceOf
// will not find its rows.
constexpr std::array<CRecordTableInfo, 15> RECORD_TABLES = {{
    {RECORDS_PARTNERSHIPS, "Partnership Records", RecordRowForm::PARTNERSHIP, CRecordBook::WICKETS},
    {RECORDS_HIGHEST_SCORE, "Highest Individual Score", RecordRowForm::PLAYER, CRecordBook::LONG_ROWS},
    {RECORDS_FASTEST_FIFTY, "Fastest 50's (by balls faced)", RecordRowForm::PLAYER, CRecordBook::ROWS},
    {RECORDS_FASTEST_HUNDRED, "Fastest 100's (by balls faced)", RecordRowForm::PLAYER, CRecordBook::ROWS},
    {RECORDS_HIGHEST_TOTAL, "Highest Innings Total", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_INNINGS_MARGIN, "Highest Winning Margin By An Innings", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_RUNS_MARGIN, "Highest Winning Margin By Runs", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_SMALLEST_RUNS_MARGIN, "Smallest Winning Margin By Runs", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_HIGHEST_AGGREGATE, "Highest Match Aggregate", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_LOWEST_AGGREGATE, "Lowest Match Aggregate", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_CLOSEST_DRAW, "Closest Draw By Runs Remaining", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_HIGHEST_FOURTH_INNINGS, "Highest Fourth Innings Total To Win", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_LOWEST_TOTAL, "Lowest Completed Innings Total", RecordRowForm::TEAM, CRecordBook::ROWS},
    {RECORDS_BEST_BOWLING, "Best Bowling Figures", RecordRowForm::PLAYER, CRecordBook::LONG_ROWS},
    {RECORDS_BEST_BOWLING_MATCH, "Best Bowling Figures (in a match)", RecordRowForm::PLAYER, CRecordBook::LONG_ROWS},
}};

} // namespace

// ------------------------------------------------------------ references

std::string CRecordPlayerRef::GetText() const
{
    // While the index still finds a player the name is read live, so a renamed player shows under
    // the new name. The stored copy serves once ResolveNames has set the index to -1, or when the
    // lookup finds nobody.
    if (mi_playerIndex != -1) {
        if (const CPlayer* p = PlayerByIndex(mi_playerIndex))
            return PlayerName(*p);
    }
    return ms_name;
}

std::string CRecordTeamRef::GetText() const
{
    // Works like the player form, but ResolveNames leaves team ids alone, so a side with an id
    // goes on showing its current name.
    if (mi_teamId != -1) {
        if (const char* name = SideName(mi_teamId))
            return name;
    }
    return ms_name;
}

CRecordMatchRef MakeRecordMatchRef(const CRecordMatchInfo& match)
{
    CRecordMatchRef ref;
    ref.mi_matchId = match.mi_matchId;
    const char* home = SideName(match.mi_homeId);
    const char* away = SideName(match.mi_awayId);
    char title[160];
    // A null pointer must not reach %s, so an unknown side becomes an empty text: with no home
    // side the title reads " vs " and the away name. A long title is cut by snprintf first and
    // then by SetText to the field's width.
    std::snprintf(title, sizeof title, "%s vs %s", home ? home : "", away ? away : "");
    rec::SetText(ref.ms_title, title);
    // A ground or season that cannot be found leaves its text at the default; the reference is
    // still returned.
    if (const CGround* ground = FindGround(match.mi_groundId))
        rec::SetText(ref.ms_ground, ground->ms_address1);
    if (const CSeason* season = FindSeason(match.mi_seasonId))
        rec::SetText(ref.ms_season, season->ms_name);
    return ref;
}

// ---------------------------------------------------------------- tables

std::span<const CRecordTableInfo> GetRecordTables()
{
    // The span views a constant array with static lifetime, so callers may keep it.
    return RECORD_TABLES;
}

const CRecordTableInfo* FindRecordTable(int32_t code)
{
    // Returns a pointer into the constant table, or nullptr for an unknown code.
    for (const CRecordTableInfo& t : RECORD_TABLES) {
        if (t.mi_code == code)
            return &t;
    }
    return nullptr;
}

const char* GetRecordBookHeading(int32_t kind)
{
    switch (kind) {
    case RECORDBOOK_FIRST_CLASS:
        return "First Class Records";
    case RECORDBOOK_TEST:
        return "Test Match Records";
    case RECORDBOOK_LIST_A:
        return "List-A Limited Overs Records";
    case RECORDBOOK_ODI:
        return "One Day International Records";
    default:
        return "";
    }
}

std::span<const CRecordPlayerRow> CRecordBook::PlayerTable(int32_t code) const
{
    // A code that names no player table gives an empty span. PlaceOf relies on this: it loops over
    // both accessors without first asking which kind of table the code means.
    switch (code) {
    case RECORDS_HIGHEST_SCORE:
        return m_highestScores;
    case RECORDS_FASTEST_FIFTY:
        return m_fastestFifties;
    case RECORDS_FASTEST_HUNDRED:
        return m_fastestHundreds;
    case RECORDS_BEST_BOWLING:
        return m_bestBowling;
    case RECORDS_BEST_BOWLING_MATCH:
        return m_bestBowlingMatch;
    default:
        return {};
    }
}

std::span<const CRecordTeamRow> CRecordBook::TeamTable(int32_t code) const
{
    switch (code) {
    case RECORDS_HIGHEST_TOTAL:
        return m_highestTotals;
    case RECORDS_HIGHEST_FOURTH_INNINGS:
        return m_highestFourthInnings;
    case RECORDS_LOWEST_TOTAL:
        return m_lowestTotals;
    case RECORDS_LOWEST_AGGREGATE:
        return m_lowestAggregates;
    case RECORDS_HIGHEST_AGGREGATE:
        return m_highestAggregates;
    case RECORDS_INNINGS_MARGIN:
        return m_inningsMargins;
    case RECORDS_RUNS_MARGIN:
        return m_runsMargins;
    case RECORDS_SMALLEST_RUNS_MARGIN:
        return m_smallestRunsMargins;
    case RECORDS_CLOSEST_DRAW:
        return m_closestDraws;
    default:
        return {};
    }
}

// --------------------------------------------------------------- entries

void CRecordBook::AddNote(int32_t code, int rank, int32_t matchId, int32_t v5, int32_t v6, int32_t v7,
                          int32_t v8) const
{
    // The slots are read back through Value, counting from 1: code, rank, book kind, match id,
    // then four numbers whose meaning depends on the code. PlaceOf depends on slot 5 being the
    // player or side and, outside partnerships, on slot 6 being the number ranked by, except for
    // bowling.
    g_newRecords.push_back({{code, rank, mi_kind, matchId, v5, v6, v7, v8}});
}

int CRecordBook::EnterPartnership(const CRecordMatchInfo& match, int wicket, int32_t runs, bool unbroken,
                                  int32_t first, int32_t second)
{
    // The wicket counts from 0 here and from 1 in the result and the note: wicket 0 is the
    // first-wicket stand and returns 1, leaving 0 free to mean no record.
    if (wicket < 0 || wicket >= WICKETS)
        return 0;
    CRecordPartnershipRow& row = m_partnerships[wicket];
    // A wicket has a single row, so there is no ranking: the stand either replaces it or is
    // dropped. Against a record of 180, another 180 gets in if it was unbroken and is refused if
    // it was ended.
    if (!(runs > row.mi_runs || (runs == row.mi_runs && unbroken)))
        return 0;
    row.m_first = PlayerRef(first);
    row.m_second = PlayerRef(second);
    row.mi_runs = runs;
    row.mb_ended = unbroken ? 0 : 1;
    row.m_match = MakeRecordMatchRef(match);
    AddNote(RECORDS_PARTNERSHIPS, wicket + 1, match.mi_matchId, first, second, runs);
    return wicket + 1;
}

int CRecordBook::EnterIndividualScore(const CRecordMatchInfo& match, int32_t player, int32_t runs, bool notOut)
{
    const int rank = InsertRanked(m_highestScores, PlayerRow(match, player, runs, notOut ? 1 : 0),
                                  [notOut](const CRecordPlayerRow& e, const CRecordPlayerRow& r) {
                                      // A not-out score goes above an equal one and a completed
                                      // innings goes below it: 152 not out takes the place of an
                                      // existing 152 and pushes it down, while 152 out lands under
                                      // it.
                                      return e.mi_value > r.mi_value || (e.mi_value == r.mi_value && notOut);
                                  });
    if (rank)
        AddNote(RECORDS_HIGHEST_SCORE, rank, match.mi_matchId, player, runs, notOut ? 1 : 0);
    return rank;
}

int CRecordBook::EnterFastestScore(const CRecordMatchInfo& match, int32_t milestone, int32_t player, int32_t balls)
{
    // There are tables for these two milestones and no others; another value enters nothing.
    if (milestone != 50 && milestone != 100)
        return 0;
    const bool fifty = milestone == 50;
    // Ranks by balls faced, fewest first. Where the rows start 26, 30, an entry of 28 gets rank 2
    // and the 30 moves to third. An equal count goes below the earlier one.
    const int rank = InsertRanked(fifty ? m_fastestFifties : m_fastestHundreds, PlayerRow(match, player, balls, 0),
                                  FewerOrEmpty<CRecordPlayerRow>);
    if (rank)
        AddNote(fifty ? RECORDS_FASTEST_FIFTY : RECORDS_FASTEST_HUNDRED, rank, match.mi_matchId, player, balls);
    return rank;
}

int CRecordBook::EnterHighestTotal(const CRecordMatchInfo& match, int32_t side, int32_t opponent, int32_t total,
                                   int32_t wickets)
{
    const int rank = InsertRanked(m_highestTotals, TeamRow(match, side, total, wickets), MoreThenFewerWickets);
    if (rank)
        AddNote(RECORDS_HIGHEST_TOTAL, rank, match.mi_matchId, side, total, wickets, opponent);
    return rank;
}

int CRecordBook::EnterLowestTotal(const CRecordMatchInfo& match, int32_t side, int32_t opponent, int32_t total,
                                  int32_t wickets)
{
    // An innings counts as completed when ten wickets fell. Without this check 20 for 1 in an
    // abandoned match would go above genuine low totals.
    if (wickets != 10)
        return 0;
    const int rank = InsertRanked(m_lowestTotals, TeamRow(match, side, total, wickets), FewerOrEmpty<CRecordTeamRow>);
    if (rank)
        AddNote(RECORDS_LOWEST_TOTAL, rank, match.mi_matchId, side, total, wickets, opponent);
    return rank;
}

int CRecordBook::EnterFourthInningsWin(const CRecordMatchInfo& match, int32_t side, int32_t opponent, int32_t total,
                                       int32_t wickets)
{
    // Nothing here checks that this was a fourth innings or that it was won; the caller must call
    // it for such innings alone.
    const int rank =
        InsertRanked(m_highestFourthInnings, TeamRow(match, side, total, wickets), MoreThenFewerWickets);
    if (rank)
        AddNote(RECORDS_HIGHEST_FOURTH_INNINGS, rank, match.mi_matchId, side, total, opponent);
    return rank;
}

int CRecordBook::EnterClosestDraw(const CRecordMatchInfo& match, int32_t side, int32_t other, int32_t runsToWin)
{
    // A negative figure would sort ahead of the real ones, because this table ranks the smallest
    // first.
    if (runsToWin < 0)
        return 0;
    const int rank =
        InsertRanked(m_closestDraws, TeamRow(match, side, runsToWin, 0), FewerOrEmpty<CRecordTeamRow>);
    if (rank)
        AddNote(RECORDS_CLOSEST_DRAW, rank, match.mi_matchId, side, runsToWin, other);
    return rank;
}

int CRecordBook::EnterHighestAggregate(const CRecordMatchInfo& match, int32_t total, int32_t wickets)
{
    // The aggregate belongs to both sides, so the row names no team. The note carries the home
    // side in slot 5 and the away side in slot 8 instead.
    const int rank = InsertRanked(m_highestAggregates, TeamRow(match, -1, total, wickets), MoreThenFewerWickets);
    if (rank)
        AddNote(RECORDS_HIGHEST_AGGREGATE, rank, match.mi_matchId, match.mi_homeId, total, wickets, match.mi_awayId);
    return rank;
}

int CRecordBook::EnterLowestAggregate(const CRecordMatchInfo& match, int32_t total, int32_t wickets)
{
    const int rank = InsertRanked(m_lowestAggregates, TeamRow(match, -1, total, wickets),
                                  [](const CRecordTeamRow& e, const CRecordTeamRow& r) {
                                      // For equal runs more wickets rank higher, the reverse of
                                      // the highest aggregate: 600 for 40 goes above 600 for 35. A
                                      // row of 0 runs is unused and gives way to the entry.
                                      return e.mi_value < r.mi_value || r.mi_value == 0 ||
                                             (e.mi_value == r.mi_value && e.mi_value2 > r.mi_value2);
                                  });
    if (rank)
        AddNote(RECORDS_LOWEST_AGGREGATE, rank, match.mi_matchId, match.mi_homeId, total, wickets, match.mi_awayId);
    return rank;
}

void CRecordBook::EnterMargin(const CRecordMatchInfo& match, int32_t resultKind, int32_t winner, int32_t loser,
                              int32_t margin)
{
    // One row is built and shared by the tables below, since a win by runs is tried in two of them
    // and may leave two notes.
    const CRecordTeamRow entry = TeamRow(match, winner, margin, 0);
    // No test for unused rows is needed here, as a positive margin is already greater than their
    // 0.
    auto bigger = [](const CRecordTeamRow& e, const CRecordTeamRow& r) { return e.mi_value > r.mi_value; };
    auto enter = [&](CRecordTeamRow(&rows)[ROWS], int32_t code, auto beats) {
        if (const int rank = InsertRanked(rows, entry, beats))
            AddNote(code, rank, match.mi_matchId, winner, margin, loser);
    };
    constexpr int32_t WON_BY_RUNS = 2;
    constexpr int32_t WON_BY_AN_INNINGS = 5;
    // Result kinds other than these two enter nothing.
    if (resultKind == WON_BY_AN_INNINGS) {
        enter(m_inningsMargins, RECORDS_INNINGS_MARGIN, bigger);
    } else if (resultKind == WON_BY_RUNS) {
        enter(m_runsMargins, RECORDS_RUNS_MARGIN, bigger);
        // The smallest margin ranks first, so 0 or a negative margin would go above the real ones,
        // and a stored 0 would count as an unused row.
        if (margin >= 1)
            enter(m_smallestRunsMargins, RECORDS_SMALLEST_RUNS_MARGIN, FewerOrEmpty<CRecordTeamRow>);
    }
}

int CRecordBook::EnterBestBowling(const CRecordMatchInfo& match, bool wholeMatch, int32_t player, int32_t wickets,
                                  int32_t runs)
{
    // The same figures rule serves both tables; wholeMatch chooses between a single innings and
    // the whole match.
    const int rank =
        InsertRanked(wholeMatch ? m_bestBowlingMatch : m_bestBowling, PlayerRow(match, player, wickets, runs),
                     BetterFigures);
    const bool oneDayBook = mi_kind == RECORDBOOK_LIST_A || mi_kind == RECORDBOOK_ODI;
    // In the List A and ODI books innings figures still take their row and return their rank, but
    // leave no note. A caller entering both innings and match figures there gets notes from the
    // match table alone.
    if (rank && (wholeMatch || !oneDayBook))
        AddNote(wholeMatch ? RECORDS_BEST_BOWLING_MATCH : RECORDS_BEST_BOWLING, rank, match.mi_matchId, player,
                runs, wickets);
    return rank;
}

// ------------------------------------------------------------ places

int CRecordBook::PlaceOf(const CNewRecordNote& note) const
{
    // The rank in a note is the one reached on entry, and later entries may have pushed the row
    // down or out, so the row is looked for again by its contents. A result of 0 means it is no
    // longer in the table. The book kind in slot 3 is not checked; the caller must ask the book
    // that made the note.
    const int32_t code = note.Value(1);
    const int32_t matchId = note.Value(4);
    if (code == RECORDS_PARTNERSHIPS) {
        const int32_t wicket = note.Value(2);
        if (wicket < 1 || wicket > WICKETS)
            return 0;
        const CRecordPartnershipRow& row = m_partnerships[wicket - 1];
        // For partnerships the place is fixed by the wicket, so the question is whether the stand
        // still holds it. Match, first partner and runs are compared because a better stand, even
        // from the same match, may have replaced it.
        const bool same = row.m_match.mi_matchId == matchId && row.m_first.mi_playerIndex == note.Value(5) &&
                          row.mi_runs == note.Value(7);
        return same ? wicket : 0;
    }
    // For 6 for 45 the row holds 6 and 45 while the note's slots 6 and 7 hold 45 and 6. A change
    // to the order in EnterBestBowling has to be made here as well.
    const bool bowling = code == RECORDS_BEST_BOWLING || code == RECORDS_BEST_BOWLING_MATCH;
    const std::span<const CRecordPlayerRow> players = PlayerTable(code);
    for (size_t k = 0; k < players.size(); ++k) {
        const CRecordPlayerRow& row = players[k];
        if (row.m_match.mi_matchId != matchId || row.m_player.mi_playerIndex != note.Value(5))
            continue;
        // Bowling rows keep wickets then runs; the note has runs then wickets.
        const bool same = bowling ? row.mi_value == note.Value(7) && row.mi_value2 == note.Value(6)
                                  : row.mi_value == note.Value(6);
        if (same)
            return static_cast<int>(k) + 1;
    }
    const bool aggregate = code == RECORDS_HIGHEST_AGGREGATE || code == RECORDS_LOWEST_AGGREGATE;
    const std::span<const CRecordTeamRow> teams = TeamTable(code);
    for (size_t k = 0; k < teams.size(); ++k) {
        const CRecordTeamRow& row = teams[k];
        // An aggregate row has no team to compare with the home side in slot 5, so match and total
        // must be enough.
        if (row.m_match.mi_matchId == matchId && (aggregate || row.m_team.mi_teamId == note.Value(5)) &&
            row.mi_value == note.Value(6))
            return static_cast<int>(k) + 1;
    }
    return 0;
}

// ----------------------------------------------------------------- names

void CRecordBook::ResolveNames()
{
    // Stores the player's latest name and then cuts the link, in that order, as the lookup needs
    // the index. A player who cannot be found keeps the name stored earlier, and a second call
    // changes nothing.
    auto player = [](CRecordPlayerRef& ref) {
        if (ref.mi_playerIndex == -1)
            return;
        if (const CPlayer* p = PlayerByIndex(ref.mi_playerIndex))
            rec::SetText(ref.ms_name, PlayerName(*p).c_str());
        ref.mi_playerIndex = -1;
    };
    // With the match ids gone, PlaceOf no longer finds these rows for notes that carry a real
    // match id, so places must be asked for before this call.
    auto match = [](CRecordMatchRef& ref) { ref.mi_matchId = -1; };
    auto playerRows = [&](auto& table) {
        for (CRecordPlayerRow& row : table) {
            player(row.m_player);
            match(row.m_match);
        }
    };
    auto teamRows = [&](auto& table) {
        for (CRecordTeamRow& row : table)
            match(row.m_match);
    };
    for (CRecordPartnershipRow& row : m_partnerships) {
        player(row.m_first);
        player(row.m_second);
        match(row.m_match);
    }
    playerRows(m_highestScores);
    playerRows(m_fastestFifties);
    playerRows(m_fastestHundreds);
    playerRows(m_bestBowling);
    playerRows(m_bestBowlingMatch);
    // The braced list needs pointers of one type, so these nine tables must have the same length;
    // one of another length needs its own call.
    for (auto* table : {&m_highestTotals, &m_inningsMargins, &m_runsMargins, &m_smallestRunsMargins,
                        &m_highestAggregates, &m_lowestAggregates, &m_closestDraws, &m_highestFourthInnings,
                        &m_lowestTotals})
        teamRows(*table);
}

// ------------------------------------------------------------ saved form

void CRecordBook::Write(rec::ByteWriter& w) const
{
    // Write and Read go through the same description of the book, so the two forms cannot drift
    // apart.
    rec::Encode(w, *this);
}

bool CRecordBook::Read(rec::ByteReader& r)
{
    // Checks room for one whole book first, so a short input fails before anything is decoded and
    // without moving the reader's position.
    if (!r.CountFits(1, rec::EncodedSize<CRecordBook>())) {
        r.Fail();
        return false;
    }
    // Decoding into a separate book leaves this one untouched on failure. On success the whole
    // object is replaced, so members the description does not cover take their default values.
    CRecordBook book;
    if (!rec::Decode(r, book))
        return false;
    *this = book;
    return true;
}

CRecordBook* FindRecordBook(int32_t kind)
{
    // The kinds must stay consecutive, because kind - 1 is the slot here and also the index into
    // the file and book names below. An unknown kind gives nullptr.
    return kind >= RECORDBOOK_FIRST_CLASS && kind <= RECORDBOOK_ODI ? &g_RecordBooks[kind - 1] : nullptr;
}

// ------------------------------------------------------------ record file

namespace {

// One line of the record file split at its commas.
class CCsvLine {
public:
    explicit CCsvLine(const std::string& line) : ms_line(line) {}

    // The next field as text; empty once the line has no more fields.
    std::string Next()
    {
        // The position is one past the end once the last field is taken. For "12,,abc", seven
        // characters long, the calls give "12", an empty text and "abc", leaving the position at
        // 8; later calls give empty texts. Quotes have no special meaning, so a comma splits a
        // field even inside them.
        if (mi_pos > ms_line.size())
            return {};
        size_t comma = ms_line.find(',', mi_pos);
        if (comma == std::string::npos)
            comma = ms_line.size();
        std::string field = ms_line.substr(mi_pos, comma - mi_pos);
        mi_pos = comma + 1;
        return field;
    }

    int32_t Int() { return ParseLeadingInt(Next()); }

    template <size_t N>
    void Text(char (&dst)[N])
    {
        rec::SetText(dst, Next().c_str());
    }

    void Match(CRecordMatchRef& ref)
    {
        // The file holds names and no ids, so the row is marked as belonging to no known match.
        // Title, ground and season must be read in this order, as each call takes the next field.
        ref.mi_matchId = -1;
        Text(ref.ms_title);
        Text(ref.ms_ground);
        Text(ref.ms_season);
    }

private:
    std::string ms_line;
    size_t mi_pos = 0;
};

// The longest line worth reading: every field of the widest line at its
// full width, with room to spare; anything beyond is cut.
constexpr size_t RECORD_LINE_MAX = 1024;

// Reads the next section of the file: its heading, then one call of `fill`
// per row with that row's line (an empty line once the file has ended).
template <class Row, size_t N, class Fill>
void ReadSection(Row (&rows)[N], Fill fill)
{
    // The length of the array decides how many lines are taken. Changing a table's row count
    // without changing the files would shift the sections after it.
    g_textInput.SkipLine();
    for (Row& row : rows) {
        std::string text;
        g_textInput.ReadLine(text, RECORD_LINE_MAX);
        CCsvLine line(text);
        fill(line, row);
    }
}

// Player rows: the value (and for the bowling tables the runs), the
// player, then the match.
template <size_t N>
void ReadPlayerRows(CRecordPlayerRow (&rows)[N], bool withRuns)
{
    ReadSection(rows, [withRuns](CCsvLine& line, CRecordPlayerRow& row) {
        // Each call consumes one field, so the order of these statements is the order of the
        // columns.
        row.mi_value = line.Int();
        if (withRuns)
            row.mi_value2 = line.Int();
        line.Text(row.m_player.ms_name);
        line.Match(row.m_match);
    });
}

// Team rows: the value, `more` further numbers (wickets, then the declared
// flag), the team unless `noTeam`, then the match.
void ReadTeamRows(CRecordTeamRow (&rows)[CRecordBook::ROWS], int more, bool noTeam)
{
    ReadSection(rows, [more, noTeam](CCsvLine& line, CRecordTeamRow& row) {
        // For `more` = 2 a line starting 758,8,1 gives a total of 758, 8 wickets and declared.
        // With 0 or 1 the later columns must be missing from the file, since nothing is skipped
        // for them; the same holds for the team under `noTeam`.
        row.mi_value = line.Int();
        if (more >= 1)
            row.mi_value2 = line.Int();
        if (more >= 2)
            row.mb_declared = line.Int() == 1 ? 1 : 0;
        if (!noTeam)
            line.Text(row.m_team.ms_name);
        line.Match(row.m_match);
    });
}

} // namespace

bool LoadRecordBookCsv(CRecordBook& book, const std::string& file)
{
    // Emptied before the file is opened, keeping the kind, so a failed load leaves an empty book
    // and not the old rows.
    book = CRecordBook(book.mi_kind);
    if (!g_textInput.Open(DatabaseFilePath(file)))
        return false;
    g_textInput.SkipLine(); // the title

    // The sections follow the file's order, which differs from that of RECORD_TABLES. Nothing
    // checks the headings, so these calls must not be reordered. A file that ends early still
    // counts as loaded; failing to open it is what returns false.
    ReadSection(book.m_highestScores, [](CCsvLine& line, CRecordPlayerRow& row) {
        row.mi_value = line.Int();
        // The second column is 1 for not out, the same meaning EnterIndividualScore stores.
        row.mi_value2 = line.Int() == 1 ? 1 : 0;
        line.Text(row.m_player.ms_name);
        line.Match(row.m_match);
    });
    ReadSection(book.m_partnerships, [](CCsvLine& line, CRecordPartnershipRow& row) {
        row.mi_runs = line.Int();
        // The file marks an unbroken stand with 1, while the row records whether it ended, so the
        // flag is turned round.
        row.mb_ended = line.Int() == 1 ? 0 : 1;
        line.Text(row.m_first.ms_name);
        line.Text(row.m_second.ms_name);
        line.Match(row.m_match);
    });
    ReadTeamRows(book.m_inningsMargins, 0, false);
    ReadTeamRows(book.m_runsMargins, 0, false);
    ReadTeamRows(book.m_smallestRunsMargins, 0, false);
    ReadTeamRows(book.m_closestDraws, 0, false);
    ReadTeamRows(book.m_highestTotals, 2, false);
    ReadTeamRows(book.m_highestFourthInnings, 1, false);
    // Aggregate lines have wickets but no team column, matching the rows TeamRow makes for side
    // -1.
    ReadTeamRows(book.m_highestAggregates, 1, true);
    ReadTeamRows(book.m_lowestTotals, 0, false);
    ReadTeamRows(book.m_lowestAggregates, 1, true);
    ReadPlayerRows(book.m_fastestFifties, false);
    ReadPlayerRows(book.m_fastestHundreds, false);
    ReadPlayerRows(book.m_bestBowling, true);
    ReadPlayerRows(book.m_bestBowlingMatch, true);

    g_textInput.Close();
    return true;
}

const char* RecordBookFile(int32_t kind)
{
    static const char* const FILES[4] = {"fcrecs.csv", "testrecs.csv", "larecs.csv", "odirecs.csv"};
    // FindRecordBook serves as the range check that keeps kind - 1 inside the array.
    return FindRecordBook(kind) ? FILES[kind - 1] : nullptr;
}

const char* RecordBookName(int32_t kind)
{
    static const char* const NAMES[4] = {"first-class", "Test", "List A", "ODI"};
    return FindRecordBook(kind) ? NAMES[kind - 1] : "";
}

void LoadRecordBooks()
{
    for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind) {
        // The kind has to be set before loading, because LoadRecordBookCsv rebuilds the book from
        // the kind it already has.
        g_RecordBooks[kind - 1] = CRecordBook(kind);
        // A failed file is reported and the loop goes on, so one missing file does not keep the
        // other books from loading.
        if (!LoadRecordBookCsv(g_RecordBooks[kind - 1], RecordBookFile(kind)))
            DatabaseProblems().emplace_back(std::string(RecordBookFile(kind)) + ": missing or unreadable, the " +
                                            RecordBookName(kind) + " record book starts empty");
    }
}
