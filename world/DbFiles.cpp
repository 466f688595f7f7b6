/*
 * Turns database tables into the bytes of their count-prefixed files and reads back single records
 * whose length varies. Fixed-size records pass from an Encode function through EncodeFixed to a
 * field description in the header. Competitions, bowling plans, group tournaments and tours have a
 * Write function instead, paired with a Read function that must take the same fields in the same
 * order. The readers work on the caller's ByteReader and, when ok is true, leave it at the start
 * of the next record. A group tournament's schedule travels separately, as entries for the rounds
 * file.
 */
#include "world/DbFiles.h"

#include <algorithm>

namespace dbfile {

namespace {

// A record's list: the number of entries, then the entries, each in its
// own description. A negative number, or one whose entries (and `after`
// bytes more) the rest of the input cannot hold, fails the read without
// reading them.
template <class T>
void ReadCountedList(rec::ByteReader& in, std::vector<T>& list, CVariableReadResult& result, size_t after = 0)
{
    const int32_t count = in.I32();
    // Stored before any check, so a refused read still shows the caller which number the file
    // gave.
    result.fileCount = count;
    if (!in.Ok()) {
        result.ok = false;
        return;
    }
    const size_t size = rec::EncodedSize<T>();
    // The order matters: the sign is tested before the cast to size_t, and CountFits before the
    // subtraction, which could otherwise wrap round. With 50 bytes left, entries of 24 and 3 bytes
    // needed after them, a count of 2 leaves 50 - 48 = 2 and fails; with 51 left it passes. The
    // list is still untouched at this point.
    if (count < 0 || !in.CountFits(count, size) || in.Remaining() - static_cast<size_t>(count) * size < after) {
        in.Fail();
        result.ok = false;
        return;
    }
    list.clear();
    list.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        list.emplace_back();
        rec::Decode(in, list.back());
    }
    result.kept = count;
    result.ok = in.Ok();
}

template <class T>
void WriteCountedList(rec::ByteWriter& out, const std::vector<T>& list)
{
    out.I32(static_cast<int32_t>(list.size()));
    for (const T& entry : list)
        rec::Encode(out, entry);
}

} // namespace

const char* ClimateFileRecord::MonthName(size_t i)
{
    // String literals, so the pointer stays valid after the return. The array is sized by MONTHS:
    // raising that without adding names here would leave null entries.
    static const char* const NAMES[MONTHS] = {"months[0]", "months[1]", "months[2]",  "months[3]",
                                              "months[4]", "months[5]", "months[6]",  "months[7]",
                                              "months[8]", "months[9]", "months[10]", "months[11]"};
    return i < MONTHS ? NAMES[i] : "months[?]";
}

// ------------------------------------------------------------ competitions

CVariableReadResult ReadCompetition(rec::ByteReader& in, CCompetition& c)
{
    CVariableReadResult result;
    if (!rec::Decode(in, c, CompetitionFileHead{})) {
        result.ok = false;
        return result;
    }
    // fileCount keeps the number as the file gave it, while the record gets the clamped one. A
    // count of 40 reads 40 ids, keeps 32 and reports 40 and 32; a count of -1 reads no ids, leaves
    // 0 teams and is not a failure.
    result.fileCount = c.mi_numTeams;
    int32_t count = std::max<int32_t>(c.mi_numTeams, 0);
    if (!in.CountFits(count, sizeof(int32_t))) {
        in.Fail();
        result.ok = false;
        return result;
    }
    // Clears the slots past the file's count, which would otherwise keep ids from an earlier use
    // of the record.
    std::fill(std::begin(c.mi_teamIds), std::end(c.mi_teamIds), 0);
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = in.I32();
        if (i < CCompetition::MAX_TEAMS)
            c.mi_teamIds[i] = id;
    }
    c.mi_numTeams = std::min<int32_t>(count, CCompetition::MAX_TEAMS);
    result.kept = c.mi_numTeams;
    result.ok = in.Ok();
    return result;
}

void WriteCompetition(rec::ByteWriter& out, const CCompetition& c)
{
    // The file holds as many ids as the number of teams, which the record
    // can only hold up to 32 of.
    CCompetition head = c;
    // The number written must equal the ids that follow, or a reader would lose its place in the
    // next record. The clamp is made on a copy because the caller's record is const.
    head.mi_numTeams = std::clamp<int32_t>(c.mi_numTeams, 0, CCompetition::MAX_TEAMS);
    rec::Encode(out, head, CompetitionFileHead{});
    for (int32_t i = 0; i < head.mi_numTeams; ++i)
        out.I32(c.mi_teamIds[i]);
}

// ----------------------------------------------------------- bowling plans

namespace {

struct PlanFileHead {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Text("description", r.ms_description);
    }
};

struct PlanFileTail {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("restriction", r.mb_restriction);
        v.Field("pace", r.mb_pace);
        v.Field("spin", r.mb_spin);
    }
};

// The encoded size of PlanFileTail, one byte for each of its three flags. A field added there must
// be counted here and in BOWLING_PLAN_MIN_SIZE too.
constexpr size_t PLAN_TAIL_SIZE = 3;

} // namespace

CVariableReadResult ReadBowlingPlan(rec::ByteReader& in, CBowlingPlan& plan)
{
    CVariableReadResult result;
    rec::Decode(in, plan, PlanFileHead{});
    // The deliveries and the three closing bytes must still be in the file.
    ReadCountedList(in, plan.mv_balls, result, PLAN_TAIL_SIZE);
    // After a failed list the closing flags are not read, so the plan keeps whatever values it had
    // for them.
    if (!result.ok)
        return result;
    rec::Decode(in, plan, PlanFileTail{});
    result.ok = in.Ok();
    return result;
}

void WriteBowlingPlan(rec::ByteWriter& out, const CBowlingPlan& plan)
{
    rec::Encode(out, plan, PlanFileHead{});
    WriteCountedList(out, plan.mv_balls);
    rec::Encode(out, plan, PlanFileTail{});
}

// ------------------------------------------------------- group tournaments

CVariableReadResult ReadGroupTournament(rec::ByteReader& in, CGroupTournament& t, int32_t& numGroups)
{
    CVariableReadResult result;
    t.mi_id = in.I32();
    // Handed back raw through numGroups, with t.mi_numGroups left unset for the caller to deal
    // with. The result's fileCount and kept describe the member sources.
    numGroups = in.I32();
    t.mi_keptValue = in.I32();
    ReadCountedList(in, t.mv_memberSources, result);
    return result;
}

void WriteGroupTournament(rec::ByteWriter& out, const CGroupTournament& t)
{
    out.I32(t.mi_id);
    out.I32(t.mi_numGroups);
    out.I32(t.mi_keptValue);
    WriteCountedList(out, t.mv_memberSources);
}

std::vector<CCompetitionRound> TournamentRoundEntries(const CGroupTournament& t)
{
    std::vector<CCompetitionRound> out;
    auto add = [&](int32_t list, const std::vector<CCompetitionRound>& rounds) {
        for (size_t i = 0; i < rounds.size(); ++i) {
            CCompetitionRound entry = rounds[i];
            entry.mi_competitionId = t.mi_id;
            // Packs list number and place into one value: the third round of the second group
            // gives 2 * TOURNAMENT_ROUNDS_SCALE + 3. Places have to stay below the scale, and
            // group numbers clear of the three stage numbers, for the two parts to be told apart
            // again.
            entry.mi_value = list * TOURNAMENT_ROUNDS_SCALE + static_cast<int32_t>(i) + 1;
            out.push_back(entry);
        }
    };
    for (size_t g = 0; g < t.mv_groups.size(); ++g)
        add(static_cast<int32_t>(g) + 1, t.mv_groups[g].mv_rounds);
    add(TOURNAMENT_ROUNDS_SECOND_STAGE, t.mv_secondStageRounds);
    add(TOURNAMENT_ROUNDS_SEMI_FINALS, t.mv_semiFinalRounds);
    add(TOURNAMENT_ROUNDS_FINAL, t.mv_finalRounds);
    return out;
}

// ------------------------------------------------------------------- tours

CVariableReadResult ReadTour(rec::ByteReader& in, CTour& tour)
{
    CVariableReadResult result;
    rec::Decode(in, tour);
    // The actions are not part of CTour's own description, so their count and entries are read as
    // a separate step, in the order WriteTour puts them.
    ReadCountedList(in, tour.mv_actions, result);
    return result;
}

void WriteTour(rec::ByteWriter& out, const CTour& tour)
{
    rec::Encode(out, tour);
    WriteCountedList(out, tour.mv_actions);
}

// ------------------------------------------------------ whole-table files

namespace {

// The count, then each record through `write`.
template <class R, class W>
std::vector<uint8_t> EncodeFile(std::span<const R> table, W write)
{
    std::vector<uint8_t> bytes;
    rec::ByteWriter out(bytes);
    out.I32(static_cast<int32_t>(table.size()));
    for (const R& r : table)
        write(out, r);
    return bytes;
}

// The count, then each record through a file description.
template <class D, class R>
std::vector<uint8_t> EncodeFixed(std::span<const R> table)
{
    return EncodeFile(table, [](rec::ByteWriter& out, const R& r) { rec::Encode(out, r, D{}); });
}

} // namespace

std::vector<uint8_t> EncodePlayers(std::span<const CPlayer> players)
{
    return EncodeFixed<PlayerFileRecord>(players);
}

std::vector<uint8_t> EncodeTeams(std::span<const CTeam> teams)
{
    return EncodeFixed<TeamFileRecord>(teams);
}

std::vector<uint8_t> EncodeCountries(std::span<const CCountry> countries)
{
    return EncodeFixed<CountryFileRecord>(countries);
}

// A first name or surname longer than 19 bytes is cut to its first 19 by NarrowText.
std::vector<uint8_t> EncodeStaff(std::span<const CStaff> staff)
{
    return EncodeFixed<StaffFileRecord>(staff);
}

std::vector<uint8_t> EncodeGrounds(std::span<const CGround> grounds)
{
    return EncodeFixed<GroundFileRecord>(grounds);
}

std::vector<uint8_t> EncodeClimates(std::span<const CClimate> climates)
{
    return EncodeFixed<ClimateFileRecord>(climates);
}

std::vector<uint8_t> EncodeSeasons(std::span<const CSeason> seasons)
{
    return EncodeFixed<SeasonFileRecord>(seasons);
}

// Records differ in length: 104 bytes of head plus 4 for each team, so 144 for a competition of 10
// teams.
std::vector<uint8_t> EncodeCompetitions(std::span<const CCompetition> competitions)
{
    return EncodeFile(competitions, WriteCompetition);
}

std::vector<uint8_t> EncodeConditions(std::span<const CPlayingConditions> conditions)
{
    return EncodeFixed<ConditionsFileRecord>(conditions);
}

// Group tournament schedules are not in the tournaments file, so the caller has to include the
// entries from TournamentRoundEntries in this span to save them.
std::vector<uint8_t> EncodeRounds(std::span<const CCompetitionRound> rounds)
{
    return EncodeFixed<RoundFileRecord>(rounds);
}

std::vector<uint8_t> EncodeHistory(std::span<const CCompetitionHistoryEntry> history)
{
    return EncodeFixed<HistoryFileRecord>(history);
}

std::vector<uint8_t> EncodeCompetitionEvents(std::span<const CCompetitionEvent> events)
{
    return EncodeFixed<EventFileRecord>(events);
}

std::vector<uint8_t> EncodeGroupTournaments(std::span<const CGroupTournament> tournaments)
{
    return EncodeFile(tournaments, WriteGroupTournament);
}

std::vector<uint8_t> EncodeGroupTournamentValues(std::span<const CGroupTournamentValue> values)
{
    return EncodeFixed<GroupTournamentValueFileRecord>(values);
}

std::vector<uint8_t> EncodeInjuryTypes(std::span<const CInjuryType> injuries)
{
    return EncodeFixed<InjuryFileRecord>(injuries);
}

std::vector<uint8_t> EncodeFieldingPositions(std::span<const CFieldingPosition> positions)
{
    return EncodeFixed<FieldingPositionFileRecord>(positions);
}

// The position in the span is all that carries a setting's id, so the settings must be passed in
// id order with no gaps.
std::vector<uint8_t> EncodeFieldSettings(std::span<const CFieldSetting> settings)
{
    return EncodeFixed<FieldSettingFileRecord>(settings);
}

// A plan takes 139 bytes plus 24 for each delivery, so one with 6 deliveries takes 283.
std::vector<uint8_t> EncodeBowlingPlans(std::span<const CBowlingPlan> plans)
{
    return EncodeFile(plans, WriteBowlingPlan);
}

std::vector<uint8_t> EncodeTours(std::span<const CTour> tours)
{
    return EncodeFile(tours, WriteTour);
}

// Serves both ranking files. The rows do not say which table they belong to, so the caller must
// match the rows to the file name.
std::vector<uint8_t> EncodeRankings(std::span<const CRankingRow> rows)
{
    return EncodeFixed<rec::ImageDescription>(rows);
}

} // namespace dbfile
