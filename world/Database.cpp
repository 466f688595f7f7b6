/*
 * Fills the game's global tables from the binary files of the chosen database set. A loader opens
 * its file as a CTableFile, decodes the counted records one by one, mends or drops those with bad
 * numbers and stores the rest. Trouble becomes a line in DatabaseProblems(). Later loaders look
 * things up in earlier tables: players come before teams, teams and countries before staff,
 * countries before rankings, competitions before conditions, rounds and history, group tournaments
 * before their values, and positions before field settings before bowling plans.
 * FillGroupTournamentRounds reads no file and runs after rounds and group tournaments.
 */
#include "world/Database.h"

#include "world/Calendar.h"
#include "world/DbFiles.h"
#include "world/FileIO.h"
#include "world/GameRand.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/TeamOps.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>

// Name of the folder under "db/" that DatabaseFilePath puts into each path: three characters at
// most plus the terminator. It has to be set before a loader runs, because the path is built when
// the file is opened.
char g_databaseSet[4] = "";

// Sizes of the pace and spin plan lists, written at the end of LoadBowlingPlans. Code that adds or
// removes plans elsewhere must keep them in step with the vectors.
int g_PaceBowlingPlanCount = 0;
int g_SpinBowlingPlanCount = 0;

namespace {

// No table file of a sane database comes near this; a bigger file is refused
// rather than read into memory.
constexpr uint64_t MAX_TABLE_FILE_BYTES = 64ull << 20;

// A group tournament is played in groups of four; no format needs more groups
// than this, and the groups are built from the file's number alone.
constexpr int32_t MAX_TOURNAMENT_GROUPS = 16;

// The attribute lets the compiler check the arguments against the format as it does for printf, so
// a wrong type in a problem line shows up as a warning at build time.
void Problem(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Problem(const char* format, ...)
{
    // vsnprintf cuts a longer message to 511 characters and still ends it with a zero, so long
    // names from a file cannot overrun the buffer.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    DatabaseProblems().emplace_back(line);
}

// One table file in memory: its count and a reader positioned after it.
class CTableFile {
public:
    // Reads the whole file at once and takes the leading 4-byte count. On each failure path
    // mi_count stays 0, so a caller's record loop runs zero times and needs no error check of its
    // own. The name is kept as a pointer and must outlive the object.
    explicit CTableFile(const char* name) : ms_name(name)
    {
        if (!fileio::ReadFileBytes(DatabaseFilePath(name), mv_bytes, MAX_TABLE_FILE_BYTES)) {
            Problem("%s: missing or unreadable, table left empty", name);
            mv_bytes.clear();
            return;
        }
        m_in = rec::ByteReader(mv_bytes);
        // Set as soon as the bytes are in memory, even when the count then turns out unusable. It
        // tells a missing file, which is already reported, from one whose count is wrong.
        mb_present = true;
        int32_t count = m_in.I32();
        if (!m_in.Ok()) {
            Problem("%s: shorter than its 4-byte count, table left empty", name);
        } else if (count < 0) {
            Problem("%s: negative count %d, nothing read", name, count);
        } else {
            mi_count = count;
        }
    }

    // With copying ruled out, helpers take the file by reference and all move the same reader
    // forward.
    CTableFile(const CTableFile&) = delete;
    CTableFile& operator=(const CTableFile&) = delete;

    const char* Name() const { return ms_name; }
    bool Present() const { return mb_present; }
    // 0 for a file that is missing, too short or has a negative count, so it can be used as a loop
    // limit and in size arithmetic without a sign check.
    int32_t Count() const { return mi_count; }
    rec::ByteReader& In() { return m_in; }

    // True when `size` more bytes are there for record `index`; otherwise
    // reports that the file ends early.
    bool HasBytes(int32_t index, size_t size, const char* what)
    {
        // Asked before a record is decoded, so decoding does not start on a record that the file
        // cuts short.
        if (m_in.Remaining() >= size)
            return true;
        Ended(index, what);
        return false;
    }

    // The file ends (or a record's variable part cannot fit) inside record
    // `index`: the records before it are kept.
    void Ended(int32_t index, const char* what)
    {
        // Indexes start at 0, so the index of the broken record is also the number of whole
        // records before it: a file that ends inside record 3 has given records 0, 1 and 2.
        Problem("%s: file ends inside %s %d of %d; the %d complete records before it are kept", ms_name, what, index,
                mi_count, index);
    }

    // Reports bytes left after the counted records.
    void Finish()
    {
        // Silent for a missing file or one that ended in a read error, since those have their own
        // problem line. Call it only after the counted records have been read; otherwise the
        // unread records would be reported as surplus bytes.
        if (mb_present && m_in.Ok() && !m_in.AtEnd())
            Problem("%s: %zu bytes after the last of its %d records ignored", ms_name, m_in.Remaining(), mi_count);
    }

private:
    const char* ms_name;
    std::vector<uint8_t> mv_bytes;
    rec::ByteReader m_in;
    int32_t mi_count = 0;
    bool mb_present = false;
};

// Runs `each(record, index)` on every complete fixed-size record of the file
// (records start from R{}), stopping at the first that the file cuts short.
template <class R, class D, class Each>
void ForEachRecord(CTableFile& file, const char* what, D describe, Each each)
{
    // The size follows from the same description that decodes the record, so the check for room
    // and the decoding cannot drift apart when a field is added to the description.
    const size_t size = rec::EncodedSize<R>(describe);
    for (int32_t i = 0; i < file.Count(); ++i) {
        if (!file.HasBytes(i, size, what))
            return;
        // A fresh value-initialised record for each turn, so nothing of the previous record shows
        // through in members that the description does not mention. The callback gets it by
        // reference and may change it before storing a copy.
        R record{};
        rec::Decode(file.In(), record, describe);
        each(record, i);
    }
    // Reached only when no record was cut short. The early return above skips it because HasBytes
    // has already reported the end of the file.
    file.Finish();
}

// How many records of `size` bytes the rest of the file can hold, at most
// the count: the room to reserve.
size_t RecordsThatFit(CTableFile& file, size_t size)
{
    // Keeps a damaged count from reserving a huge block: a count of 1000000 with 5000 bytes left
    // and records of 500 bytes gives 10. The size must not be 0, as it divides.
    return std::min(static_cast<size_t>(file.Count()), file.In().Remaining() / size);
}

// The record that a row of a nested table (or a coach) belongs to. The
// lookup's fallback is kept: an unknown id gives the table's first record.
// An empty table gives nullptr, and the row is not attached anywhere.
template <class T>
T* OwnerFor(std::vector<T>& table, int32_t id, const char* file, const char* what, int32_t row, const char* ownerKind)
{
    if (table.empty()) {
        Problem("%s: %s %d names %s %d, but no %s is loaded; not attached", file, what, row, ownerKind, id, ownerKind);
        return nullptr;
    }
    // The 0 is the index given back when the id is not found, which is why the empty table has to
    // be dealt with first. Comparing the ids afterwards is the way to tell a real match from that
    // fallback.
    T& owner = table[FindIndexById(table, id, &T::mi_id, 0)];
    if (owner.mi_id != id)
        Problem("%s: %s %d names unknown %s %d; attached to the first %s (id %d)", file, what, row, ownerKind, id,
                ownerKind, owner.mi_id);
    // Points into the vector, so it is good only until the table grows or is cleared. The loaders
    // use it at once for the row in hand.
    return &owner;
}

// ------------------------------------------------------------ value ranges
//
// After a record is decoded its reader checks every number the game works
// with against a table of ranges. The table names fields as the file
// description does: a name matches the field's full dotted name
// ("startOfPlay.hours") or its last part ("hours"). A value outside its
// range is clamped into it, or, for a field whose wrong value no clamp can
// mend, the whole record is dropped; either way one problem line names the
// file, the record, the field and what was done.

enum class OutOfRange { Clamp, Drop };

// Infinity compares correctly with every finite value, so an open-ended range needs no special
// case in the test or in std::clamp.
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

// One row of a range table. Both limits are inside the range, so {"hours", 0, 23} accepts 0 and
// 23. They are doubles so that one table serves integer and float fields; a double holds every
// 32-bit integer exactly.
struct CRange {
    const char* ms_field;
    double mf_low;  // -NO_LIMIT: no lower limit
    double mf_high; // NO_LIMIT: no upper limit
    // Rows written with three values clamp; only a row that names Drop can cost the whole record.
    OutOfRange m_onBad = OutOfRange::Clamp;
};

// Names a record in problem lines: "<what> <index>", then " (id N)" and
// " \"name\"" when given.
struct CRecordName {
    // The members are pointers to the caller's data, not copies. Record, id and strings must stay
    // alive until the last Text() call, and the id is read at that moment.
    const char* ms_what;
    int32_t mi_index;
    const int32_t* mp_id = nullptr;
    const char* ms_name = nullptr;

    std::string Text() const
    {
        std::string text = std::string(ms_what) + " " + std::to_string(mi_index);
        // The pointer separates "no id given" from an id of 0, which is printed like any other.
        if (mp_id)
            text += " (id " + std::to_string(*mp_id) + ")";
        if (ms_name)
            text += " \"" + std::string(ms_name) + "\"";
        return text;
    }
};

// Integer limits are stored as doubles, and "%.0f" prints them without a fraction or exponent:
// 10000000 stays "10000000". With "%g", used for float fields, the same limit would read "1e+07",
// while 0.5 stays "0.5".
std::string LimitText(double limit, bool isFloat)
{
    char text[64];
    if (isFloat)
        std::snprintf(text, sizeof text, "%g", limit);
    else
        std::snprintf(text, sizeof text, "%.0f", limit);
    return text;
}

std::string RangeText(const CRange& range, bool isFloat)
{
    // A missing limit is put into words instead of being printed as infinity: {-NO_LIMIT, 100}
    // reads "at most 100", {1, NO_LIMIT} reads "at least 1" and {0, 23} reads "0..23".
    if (range.mf_low == -NO_LIMIT)
        return "at most " + LimitText(range.mf_high, isFloat);
    if (range.mf_high == NO_LIMIT)
        return "at least " + LimitText(range.mf_low, isFloat);
    return LimitText(range.mf_low, isFloat) + ".." + LimitText(range.mf_high, isFloat);
}

// The visitor that walks a file description over a decoded record and
// applies the ranges.
class CRangeCheck {
public:
    // Keeps a view of the range table and the pointers inside the record name, so both must
    // outlive the walk. One object serves one record, as the dropped flag is not reset.
    CRangeCheck(const char* file, const CRecordName& record, std::span<const CRange> ranges)
        : ms_file(file), m_record(record), m_ranges(ranges)
    {
    }

    bool Dropped() const { return mb_dropped; }

    // -1 stands for a field that is no array element, so Check adds no "[i]" to the name in the
    // problem line.
    template <rec::Scalar T>
    void Field(const char* name, T& value)
    {
        Check(name, -1, value);
    }

    // Text and padding carry no number to compare. These two do nothing, but a description calls
    // them for every such field, so the visitor must offer them.
    template <size_t N>
    void Text(const char*, char (&)[N])
    {
    }

    void Pad(size_t) {}

    // Plain numbers are checked one by one against the row for the array's name, so a single row
    // covers all elements. Elements that are records are walked as "name[i]", which puts the index
    // into their full dotted name; a table row for fields inside them therefore matches most
    // simply by the last part.
    template <class T, size_t N>
    void Array(const char* name, T (&a)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            if constexpr (rec::Scalar<T>)
                Check(name, static_cast<int>(i), a[i]);
            else
                Record((std::string(name) + "[" + std::to_string(i) + "]").c_str(), a[i]);
        }
    }

    // Walks a nested record with its name added to the prefix. Inside "startOfPlay" the field
    // "hours" is looked up as "startOfPlay.hours". Cutting the prefix back to its saved length
    // restores the outer level, however deep the nesting went.
    template <class R>
    void Record(const char* name, R& r)
    {
        const size_t saved = ms_prefix.size();
        ms_prefix += std::string(name) + ".";
        rec::DescribeImage(*this, r);
        ms_prefix.resize(saved);
    }

private:
    // The first matching row wins, and a row can match by the last part alone. A special limit for
    // one full dotted name must therefore stand above a general row for the same last part. A
    // field without a row gives nullptr and is not checked.
    const CRange* Find(const char* name) const
    {
        const std::string full = ms_prefix + name;
        for (const CRange& range : m_ranges) {
            if (full == range.ms_field || std::strcmp(name, range.ms_field) == 0)
                return &range;
        }
        return nullptr;
    }

    // Tests one number and mends it in place or marks the record as dropped. For example hours 27
    // with the range 0..23 becomes 23, and the problem line says "hours 27 outside 0..23, set to
    // 23".
    template <class T>
    void Check(const char* name, int element, T& value)
    {
        // Decided at compile time: bools and types that are neither integer nor floating point are
        // passed over even if a table row carries their name.
        if constexpr (std::is_same_v<T, bool> || !(std::is_integral_v<T> || std::is_floating_point_v<T>)) {
            return;
        } else {
            const CRange* range = Find(name);
            // Once a record is dropped the rest of the walk changes and reports nothing. Fields
            // clamped before that point keep their mended values and their problem lines.
            if (!range || mb_dropped)
                return;
            constexpr bool isFloat = std::is_floating_point_v<T>;
            const double v = static_cast<double>(value);
            // NaN is the one value that differs from itself. It has to be told apart here because
            // std::clamp would pass it through unchanged.
            const bool isNan = v != v;
            if (!isNan && v >= range->mf_low && v <= range->mf_high)
                return;
            std::string field = ms_prefix + name;
            if (element >= 0)
                field += "[" + std::to_string(element) + "]";
            // Taken before the value is overwritten, so the line can show both the old and the new
            // number. Integers are printed as integers, not through the double.
            const std::string was = isFloat ? LimitText(v, true) : std::to_string(static_cast<int64_t>(value));
            if (range->m_onBad == OutOfRange::Drop) {
                Problem("%s: %s: %s %s outside %s; %s dropped", ms_file, m_record.Text().c_str(), field.c_str(),
                        was.c_str(), RangeText(*range, isFloat).c_str(), m_record.ms_what);
                mb_dropped = true;
                return;
            }
            // Not a number takes the lower limit (or the upper one when
            // there is no lower).
            const double mended = isNan ? (range->mf_low != -NO_LIMIT ? range->mf_low : range->mf_high)
                                        : std::clamp(v, range->mf_low, range->mf_high);
            // The cast is exact only if the limits can be held by the field's type, so a limit in
            // a table must be a value the field can store.
            value = static_cast<T>(mended);
            Problem("%s: %s: %s %s outside %s, set to %s", ms_file, m_record.Text().c_str(), field.c_str(),
                    was.c_str(), RangeText(*range, isFloat).c_str(), LimitText(mended, isFloat).c_str());
        }
    }

    const char* ms_file;
    // A copy of the name structure, though the strings and the id it points to still belong to the
    // caller.
    CRecordName m_record;
    std::span<const CRange> m_ranges;
    // Dotted path of the nested records now being walked: empty at the top level, otherwise ending
    // in a dot.
    std::string ms_prefix;
    bool mb_dropped = false;
};

// Checks a decoded record against its ranges; false when it is to be
// dropped.
template <class R, class D>
bool CheckRanges(const char* file, const CRecordName& record, R& r, D describe, std::span<const CRange> ranges)
{
    // The description drives the check: it calls the visitor once per field, in its own order. A
    // table without Drop rows can only clamp, which is why most loaders ignore the result; the
    // tour and competition loaders have Drop rows and must look at it.
    CRangeCheck check(file, record, ranges);
    describe(check, r);
    return !check.Dropped();
}

// ------------------------------------------------------ the range tables

// Careers counted in a statistics block stay far below this; the limit
// leaves room for a lifetime of matches on top of any value it lets in.
constexpr double MAX_CAREER_COUNT = 10000000;

// Players. A 0 in a date or a batting position is "not set" (the empty
// record 0 has them). The eight skills the reader draws afresh below 6 may be 0 (drawn,
// not a fault); the others keep a 0 as they are. Everything is checked
// before the reader's own rules compute with the skills.
constexpr CRange PLAYER_RANGES[] = {
    {"birthDay", 0, 31},
    {"birthMonth", 0, 12},
    {"birthYear", 0, 2100},
    {"wage", 0, 100000000},
    {"years", 0, 20},
    {"battingPotential", 0, 100},
    {"bowlingPotential", 0, 100},
    {"fieldingPotential", 0, 100},
    {"captaincy", 0, 100},
    {"injuryProneness", 0, 100},
    {"potential", -NO_LIMIT, 100}, // a negative potential is drawn by the season's development
    {"battingHand", 0, 1},
    {"favouritePosition", 0, 11},
    {"secondFavouritePosition", 0, 11},
    {"frontFoot", 0, 100},
    {"backFoot", 0, 100},
    {"offSide", 0, 100},
    {"onSide", 0, 100},
    {"againstPace", 0, 100},
    {"againstSpin", 0, 100},
    {"scoringSpeed", 0, 100},
    {"bowlingSkill", 0, 100},
    {"consistency", 0, 100},
    {"variation", 0, 100},
    {"movement", 0, 100},
    {"fieldingPosition", 0, 2},
    {"throwingAccuracy", 0, 100},
    {"speed", 0, 100},
    {"nearCatching", 0, 100},
    {"farCatching", 0, 100},
    {"keeperStatus", 0, 2},
    {"keepingCatching", 0, 100},
    {"keepingMovement", 0, 100},
    // The counters of the four career blocks.
    {"matches", 0, MAX_CAREER_COUNT},
    {"innings", 0, MAX_CAREER_COUNT},
    {"notOuts", 0, MAX_CAREER_COUNT},
    {"runs", 0, MAX_CAREER_COUNT},
    {"highScore", 0, MAX_CAREER_COUNT},
    {"ballsFaced", 0, MAX_CAREER_COUNT},
    {"hundreds", 0, MAX_CAREER_COUNT},
    {"fifties", 0, MAX_CAREER_COUNT},
    {"catches", 0, MAX_CAREER_COUNT},
    {"stumpings", 0, MAX_CAREER_COUNT},
    {"ballsBowled", 0, MAX_CAREER_COUNT},
    {"maidens", 0, MAX_CAREER_COUNT},
    {"runsConceded", 0, MAX_CAREER_COUNT},
    {"wickets", 0, MAX_CAREER_COUNT},
    {"bestInningsWickets", 0, 10},
    {"bestInningsRuns", 0, MAX_CAREER_COUNT},
    {"bestMatchWickets", 0, 20},
    {"bestMatchRuns", 0, MAX_CAREER_COUNT},
    {"haulsFirst", 0, MAX_CAREER_COUNT},
    {"haulsSecond", 0, MAX_CAREER_COUNT},
};

// Only the length of an injury is limited; a value such as -5 becomes 0 and 2000 becomes 1000.
constexpr CRange INJURY_RANGES[] = {
    {"daysOut", 0, 1000},
};

// Overseas limits: -1 is "no limit"; a squad never holds more than 40.
constexpr CRange COUNTRY_RANGES[] = {
    {"maxOverseas", -1, 40},
    {"maxOverseasSeasons", -1, 20},
    {"maxSubstituteOverseas", -1, 40},
    {"signingLikelihood", 0, 20},
    {"squadSizeLimit", 0, 40},
};

// A rating of 0 or less is drawn afresh by the reader, so only the top is
// a fault (and a value that is not a number, which goes to 0 and is drawn).
constexpr CRange STAFF_RANGES[] = {
    {"birthDay", 0, 31},
    {"birthMonth", 0, 12},
    {"birthYear", 0, 2100},
    {"reputation", 0, 100},
    {"secondRating", 0, 100},
};

// Weather values run from 0 (wet) to 100 (hot).
constexpr CRange CLIMATE_RANGES[] = {
    {"weatherSpread", 0, 100},
    {"weatherThresholds", 0, 101},
    {"rainCategory", 0, 10},
    {"meanWeather", 0, 100},
};

// "hours" and "minutes" match by the last part of the dotted name, so one row each serves every
// clock time in the record. A time of 24:75 is mended to 23:59, each part for itself.
constexpr CRange CONDITIONS_RANGES[] = {
    {"hours", 0, 23},
    {"minutes", 0, 59},
    {"oversPerBowler", 0, 50},
    {"oversPerDay", 0, 200},
    {"rule1", 0, 200},
    {"newBallOvers", 0, 200},
};

// Day numbers within a season of two halves; the reader folds the second
// half onto the first.
constexpr CRange ROUND_RANGES[] = {
    {"dayNumber", 0, LAST_ROUND_FILE_DAY},
};

// A tour in the database has not begun: it is scheduled, not yet created
// and has no series. It starts on a day of its season.
constexpr CRange TOUR_RANGES[] = {
    {"state", TOURSTATE_SCHEDULED, TOURSTATE_SCHEDULED},
    {"yearValue", 0, 2100},
    {"seasonId", 1, NO_LIMIT, OutOfRange::Drop},
    {"startDay", 0, SEASON_DAY_NUMBERS - 1, OutOfRange::Drop},
    {"created", 0, 0},
    {"host", 1, NO_LIMIT, OutOfRange::Drop},
    {"touring", 0, NO_LIMIT, OutOfRange::Drop},
    {"third", 0, NO_LIMIT, OutOfRange::Drop},
    {"seriesId", 0, 0},
    {"secondId", 0, 0},
    {"meetings", 0, 10},
    {"finals", 0, 10},
};

// A bad offset drops the action here, and LoadToursDatabase then drops the whole tour, so no tour
// is left with a gap in its actions.
constexpr CRange TOUR_ACTION_RANGES[] = {
    {"dayOffset", 0, 364, OutOfRange::Drop},
};

// A nation's standing: its rating (points / matches) stays within what the
// ranking points can give.
constexpr CRange RANKING_RANGES[] = {
    {"matches", 0, 100000},
    {"points", 0, 100000000},
};

// An event outside the season is moved to its nearest end, not lost: -4 becomes day 0.
constexpr CRange EVENT_RANGES[] = {
    {"dayNumber", 0, LATEST_SEASON_DAY},
};

// Positions lie on the field diagram, which is drawn on the 1024 x 768
// screen.
constexpr CRange POSITION_RANGES[] = {
    {"x", 0, 1023},
    {"y", 0, 767},
    {"attack", -1000, 1000},
};

// The match formats: types 1, 3 and 5 are played over days (a Test's five
// at most), 2, 4, 6, 7 and 8 over a number of overs a side (fifty at most).
constexpr int32_t FIRST_MATCH_TYPE = 1;
constexpr int32_t LAST_MATCH_TYPE = 8;
constexpr int32_t MAX_MATCH_DAYS = 5;
constexpr int32_t MAX_MATCH_OVERS = 50;

// Called before the type itself has been checked, so it must take any number. An unknown type
// counts as an overs format, which does no harm because the competition is then dropped.
bool IsDaysMatchType(int32_t type)
{
    return type == 1 || type == 3 || type == 5;
}

// The lower end is open and the upper end closed: 0 fails and 10 passes. A CRange row cannot say
// this, as both its limits are included.
bool InPitchRange(float value)
{
    return value > 0.0f && value <= 10.0f; // false for NaN too
}

// Skills below 6 are drawn afresh from 5..14.
void RedrawLowSkill(int32_t& skill)
{
    // A remainder of 0..9 plus 5 gives 5..14, so a skill of 3 with a remainder of 7 becomes 12,
    // while a skill of 6 stays as it is. The draw happens once, and its lowest result, 5, is kept.
    if (skill < 6)
        skill = GameRand() % 10 + 5;
}

} // namespace

std::string DatabaseFilePath(const std::string& file)
{
    // Only names the program builds come here; anything that could leave
    // the set's folder gives an empty path, which no file opens.
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos)
        return std::string();
    // Checks the name part by part between slashes. The loop runs while start is at most the size,
    // not below it, so that a trailing slash is caught: for "a/" the second turn starts at 2,
    // finds an empty part and refuses the name. For "a" start becomes 2, past the size of 1, and
    // the loop ends.
    size_t start = 0;
    while (start <= file.size()) {
        size_t end = file.find('/', start);
        if (end == std::string::npos)
            end = file.size();
        std::string part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::string();
        start = end + 1;
    }
    return std::string("db/") + g_databaseSet + "/" + file;
}

std::vector<std::string>& DatabaseProblems()
{
    // Created on the first call, so the list exists whenever a loader first reports something.
    // Callers get the list itself, and clearing it between loads is up to them, since the loaders
    // only append.
    static std::vector<std::string> problems;
    return problems;
}

// ------------------------------------------------------------------ players

void LoadPlayersDatabase()
{
    // Appends to g_Players without clearing it, unlike the other table loaders, so the reserve
    // below counts the players already present.
    CTableFile file(dbfile::PLAYERS);
    // Without a calendar the names stay as the file's ordinary surnames.
    const bool realSurnames = g_pCalendar && g_pCalendar->mb_realSurnames;
    g_Players.reserve(g_Players.size() + RecordsThatFit(file, rec::EncodedSize<CPlayer>(dbfile::PlayerFileRecord{})));
    ForEachRecord<CPlayer>(file, "player", dbfile::PlayerFileRecord{}, [&](CPlayer& p, int32_t i) {
        // The result is ignored because PLAYER_RANGES has no Drop rows. Running first matters: the
        // rules below can then rely on clamped skills and on a favourite position of 0..11.
        CheckRanges(file.Name(), {"player", i, &p.mi_id}, p, dbfile::PlayerFileRecord{}, PLAYER_RANGES);
        // The player in row 1 gets a captaincy of 20 whatever the file says; placed after the
        // range check, it has the last word.
        if (i == 1)
            p.mi_captaincy = 20;
        // A database surname of one character or none does not count as a name and leaves the
        // ordinary surname in place.
        if (realSurnames && std::strlen(p.ms_dbSurname) > 1)
            rec::SetText(p.ms_surname, p.ms_dbSurname);
        // In 64 bits: a damaged file may hold any skill.
        const int64_t frontFoot = p.mi_frontFoot;
        const int64_t bowlingSkill = p.mi_bowlingSkill;
        // Moves a tail-end batsman up when his batting is good enough beside his bowling. With
        // bowling 60, a front foot of 40 stays put, 50 exceeds 45 and, as 35 is not above 60, goes
        // to 6, while 80 leaves 65 and goes to 4. The skills are those of the file, before low
        // ones are redrawn.
        if (p.mi_favouritePosition >= 9 && frontFoot > bowlingSkill - 15)
            p.mi_favouritePosition = frontFoot - 15 <= bowlingSkill ? 6 : 4;
        // From here to the signed-for-another-club flag the state of a running game is set to its
        // starting value, overriding anything the record brought along.
        p.mb_generated = 0;
        p.mf_fitness = 100.0f;
        // A remainder of 0..39 plus 60 starts morale at 60..99.
        p.mi_morale = GameRand() % 40 + 60;
        p.mi_injuryDays = 0;
        p.mi_injuryTypeId = 0;
        p.mb_injured = 0;
        p.mb_reservedFlag652 = 0;
        p.mb_reservedFlag653 = 0;
        p.mb_centralContract = 0;
        p.mb_rested = 0;
        p.mb_retiringAtSeasonEnd = 0;
        p.mb_retired = 0;
        p.mb_signedForOtherClub = 0;
        // Kept out of PLAYER_RANGES because a clamp would turn a type of 9 into 6, a real bowling
        // type. Here it becomes 0, which the rule at the end of this callback may still change to
        // 4.
        if (p.mi_bowlingType < 0 || p.mi_bowlingType > 6) {
            Problem("%s: player %d (id %d): bowlingType %d outside 0..6, set to 0", file.Name(), i, p.mi_id,
                    p.mi_bowlingType);
            p.mi_bowlingType = 0;
        }
        // The list holds addresses, so the fields of p themselves are redrawn. This must come
        // before the next rule, which compares the final bowling and front foot skills.
        for (int32_t* skill : {&p.mi_bowlingSkill, &p.mi_scoringSpeed, &p.mi_backFoot, &p.mi_frontFoot, &p.mi_offSide,
                               &p.mi_onSide, &p.mi_againstPace, &p.mi_againstSpin})
            RedrawLowSkill(*skill);
        // Gives a bowling type to a player who has none but bowls well, either outright or beside
        // his batting. A bowling skill of 26 is enough by itself; 22 is enough with a front foot
        // of 6, as 7 is above 6; 20 with 6 is not.
        if (p.mi_bowlingType == 0 &&
            (p.mi_bowlingSkill > 25 || int64_t{p.mi_bowlingSkill} - 15 > int64_t{p.mi_frontFoot}))
            p.mi_bowlingType = 4; // medium
        g_Players.push_back(p);
    });
}

void LoadInjuriesDatabase()
{
    // Cleared before the file is opened, so a missing file leaves an empty table and not the rows
    // of the previous load.
    g_InjuryTypes.clear();
    CTableFile file(dbfile::INJURIES);
    ForEachRecord<CInjuryType>(file, "injury type", dbfile::InjuryFileRecord{}, [&](CInjuryType& injury, int32_t i) {
        CheckRanges(file.Name(), {"injury type", i, &injury.mi_id, injury.ms_name}, injury, dbfile::InjuryFileRecord{},
                    INJURY_RANGES);
        g_InjuryTypes.push_back(injury);
    });
}

// ------------------------------------------------------------------- tours

void LoadToursDatabase()
{
    g_Tours.clear();
    CTableFile file(dbfile::TOURS);
    // Tours are collected here and handed over only after the last one has been read. A file that
    // breaks off part way leaves g_Tours empty, while a single bad tour costs only itself.
    std::vector<CTour> staged;
    staged.reserve(RecordsThatFit(file, dbfile::TourMinSize()));
    for (int32_t i = 0; i < file.Count(); ++i) {
        // Only the smallest possible tour is checked here; whether the variable number of actions
        // fits is for ReadTour to say.
        if (!file.HasBytes(i, dbfile::TourMinSize(), "tour")) {
            Problem("%s: no tour loaded", file.Name());
            return;
        }
        CTour tour;
        const dbfile::CVariableReadResult read = dbfile::ReadTour(file.In(), tour);
        // When the actions do not fit, the start of the next tour is unknown, so reading cannot go
        // on.
        if (!read.ok) {
            Problem("%s: tour %d (id %d): its %d actions do not fit in the file; no tour loaded", file.Name(), i,
                    tour.mi_id, read.fileCount);
            return;
        }
        // Points at the id inside the local tour, so its text must not be needed after the tour
        // has been moved into the staged list.
        const CRecordName name{"tour", i, &tour.mi_id};
        // The tour has been read in full by now, so the reader stands at the next record and
        // skipping this one is enough.
        if (!CheckRanges(file.Name(), name, tour, rec::ImageDescription{}, TOUR_RANGES))
            continue;
        if (!IsKnownTourKind(tour.mi_kind)) {
            Problem("%s: %s: kind %d is no series, triangular or group tournament; tour dropped", file.Name(),
                    name.Text().c_str(), tour.mi_kind);
            continue;
        }
        bool keep = true;
        // Stops at the first bad action, since one is enough to drop the tour and further lines
        // about it would add nothing.
        for (size_t a = 0; a < tour.mv_actions.size() && keep; ++a) {
            CTourAction& action = tour.mv_actions[a];
            // Ends in the word "action" so that CRecordName can add the action's number, giving
            // for example "tour 3 (id 7) action 2".
            const std::string what = name.Text() + " action";
            keep = CheckRanges(file.Name(), {what.c_str(), static_cast<int32_t>(a)}, action, rec::ImageDescription{},
                               TOUR_ACTION_RANGES);
            if (keep && !IsKnownTourAction(action.mi_type)) {
                Problem("%s: %s %zu: type %d is no tour action; tour dropped", file.Name(), what.c_str(), a,
                        action.mi_type);
                keep = false;
            }
        }
        if (keep)
            staged.push_back(std::move(tour));
    }
    file.Finish();
    g_Tours = std::move(staged);
}

void LoadRankingTable(CCompetition& table)
{
    // The table's own id decides which file is read and which fields are filled, so the caller
    // must set it first. Any other id leaves the table untouched.
    const bool tests = table.mi_id == COMPID_TEST_RANKING;
    if (!tests && table.mi_id != COMPID_ODI_RANKING) {
        Problem("competition %d is no ranking table; no standings read", table.mi_id);
        return;
    }
    CTableFile file(tests ? dbfile::TEST_RANKINGS : dbfile::ODI_RANKINGS);
    // Gathered apart from the table so that rows can be refused one by one and the old standings
    // survive if none is left.
    std::vector<CTableRow> rows;
    ForEachRecord<dbfile::CRankingRow>(
        file, "ranking row", rec::ImageDescription{}, [&](dbfile::CRankingRow& row, int32_t i) {
            CheckRanges(file.Name(), {"ranking row", i, &row.mi_nationId}, row, rec::ImageDescription{},
                        RANKING_RANGES);
            // Needs the countries to be loaded; with an empty country table no row would find its
            // nation.
            if (!FindCountry(row.mi_nationId)) {
                Problem("%s: ranking row %d: nation %d does not exist; row dropped", file.Name(), i, row.mi_nationId);
                return;
            }
            // The first row of a nation counts and later ones are dropped. A plain search is
            // enough, as the list is capped below.
            for (const CTableRow& kept : rows) {
                if (kept.mi_teamId == row.mi_nationId) {
                    Problem("%s: ranking row %d: nation %d is ranked already; row dropped", file.Name(), i,
                            row.mi_nationId);
                    return;
                }
            }
            // The cap also bounds the copy into mi_teamIds at the end, which writes one entry for
            // every row.
            if (rows.size() >= static_cast<size_t>(CCompetition::MAX_TEAMS)) {
                Problem("%s: ranking row %d: a table ranks at most %d nations; row dropped", file.Name(), i,
                        CCompetition::MAX_TEAMS);
                return;
            }
            // The two conditional expressions below yield the field itself, not its value, so the
            // same assignments fill either the Test or the ODI fields of the row.
            CTableRow tableRow(row.mi_nationId, table.mi_id);
            (tests ? tableRow.mi_testRankingMatches : tableRow.mi_odiRankingMatches) = row.mi_matches;
            (tests ? tableRow.mi_testRankingPoints : tableRow.mi_odiRankingPoints) = row.mi_points;
            rows.push_back(tableRow);
        });
    // With no usable row the table keeps its present teams and standings.
    if (rows.empty())
        return;
    // The table opens in file order, its places numbered.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].mi_position = rows[i].mi_previousPosition = static_cast<int32_t>(i) + 1;
    table.mv_table = std::move(rows);
    // Zeroed first so that no id of an earlier, longer list stays behind the new ones.
    std::fill(std::begin(table.mi_teamIds), std::end(table.mi_teamIds), 0);
    // Counted from table.mv_table because rows has been moved from and may no longer be used for
    // its size.
    table.mi_numTeams = static_cast<int32_t>(table.mv_table.size());
    for (size_t i = 0; i < table.mv_table.size(); ++i)
        table.mi_teamIds[i] = table.mv_table[i].mi_teamId;
}

// ---------------------------------------------------- teams, countries, staff

void LoadTeamsDatabase()
{
    constexpr int32_t TEAM_COUNT = 6;
    g_Teams.clear();
    CTableFile file(dbfile::TEAMS);
    // A missing file also counts 0 and lands here, but it has been reported already, so only a
    // present file gets a line. The return also skips the contract and squad work below, leaving
    // players as they were.
    if (file.Count() != TEAM_COUNT) {
        if (file.Present())
            Problem("%s: count %d, but the teams file must hold exactly %d records; no team loaded", file.Name(),
                    file.Count(), TEAM_COUNT);
        return;
    }
    // A wealth level outside 0..20 has its own starting balance, so the
    // team record holds no number to check.
    ForEachRecord<CTeam>(file, "team", dbfile::TeamFileRecord{}, [](CTeam& team, int32_t) {
        team.ResetFinances();
        team.ResetAfterLoad();
        g_Teams.push_back(team);
    });

    // Runs after the last team is stored, and on the players loaded earlier, so players must be
    // loaded before teams.
    for (CPlayer& player : g_Players) {
        // The braces copy both team ids before the first turn, so a change that one call makes to
        // the player does not alter which team the second turn handles.
        for (int32_t teamId : {player.mi_aprilTeam, player.mi_octoberTeam}) {
            // Team ids start at 1; 0 or a negative number means the player has no team for that
            // part of the year, and the contract is cleared with that same number.
            if (teamId > 0)
                player.CalcWageDemand(teamId);
            else
                player.ClearContract(teamId);
        }
    }
    // Comes last, when the teams are stored and the contracts of both dates have been worked out.
    RebuildTeamSquads();
}

void LoadCountriesDatabase()
{
    g_Countries.clear();
    CTableFile file(dbfile::COUNTRIES);
    ForEachRecord<CCountry>(file, "country", dbfile::CountryFileRecord{}, [&](CCountry& country, int32_t i) {
        CheckRanges(file.Name(), {"country", i, &country.mi_id, country.ms_name}, country, dbfile::CountryFileRecord{},
                    COUNTRY_RANGES);
        // Set to 2 for each country regardless of the file.
        country.mi_loadMarker = 2;
        g_Countries.push_back(country);
    });
}

void LoadStaffDatabase()
{
    g_Staff.clear();
    CTableFile file(dbfile::STAFF);
    ForEachRecord<CStaff>(file, "staff record", dbfile::StaffFileRecord{}, [&](CStaff& staff, int32_t i) {
        CheckRanges(file.Name(), {"staff record", i, &staff.mi_id}, staff, dbfile::StaffFileRecord{}, STAFF_RANGES);
        // Ids above 0 mark the staff member as coach; 0 or less means none. If several records
        // name the same team, the last one read stays its coach, and the same holds for countries
        // below.
        if (staff.mi_teamId > 0) {
            if (CTeam* team = OwnerFor(g_Teams, staff.mi_teamId, file.Name(), "staff record", i, "team")) {
                team->mi_coachId = staff.mi_id;
                team->mf_jobSecurity = 100.0f;
            }
        }
        if (staff.mi_countryId > 0) {
            if (CCountry* country = OwnerFor(g_Countries, staff.mi_countryId, file.Name(), "staff record", i, "country")) {
                country->mi_coachId = staff.mi_id;
                country->mf_jobSecurity = 100.0f;
            }
        }
        // Not above 0 (NaN included): a reputation is drawn.
        if (!(staff.mf_reputation > 0.0f))
            staff.mf_reputation = static_cast<float>(GameRand() % 100);
        if (!(staff.mf_secondRating > 0.0f))
            staff.mf_secondRating = static_cast<float>(GameRand() % 100);
        staff.mb_humanControlled = 0;
        g_Staff.push_back(staff);
    });
}

// --------------------------------------------------- grounds, climates, seasons

void LoadGroundsDatabase()
{
    g_Grounds.clear();
    CTableFile file(dbfile::GROUNDS);
    ForEachRecord<CGround>(file, "ground", dbfile::GroundFileRecord{}, [&](CGround& ground, int32_t i) {
        // The extra texts count only as a pair: a "-" in either one turns the flag off.
        ground.mb_hasExtraTexts =
            std::strcmp(ground.ms_extraText1, "-") != 0 && std::strcmp(ground.ms_extraText2, "-") != 0 ? 1 : 0;
        // Names and values are parallel lists, so an entry added to one needs its partner in the
        // other and a larger loop limit.
        const char* names[2] = {"bounce", "turn"};
        float* values[2] = {&ground.mf_bounce, &ground.mf_turn};
        for (int k = 0; k < 2; ++k) {
            // A bad value takes the middling 6 and not the nearest limit: a bounce of 12 becomes
            // 6, and so does 0.
            if (!InPitchRange(*values[k])) {
                Problem("%s: ground %d \"%s\": %s %g outside 0..10, set to 6", file.Name(), i, ground.ms_name, names[k],
                        static_cast<double>(*values[k]));
                *values[k] = 6.0f;
            }
        }
        g_Grounds.push_back(ground);
    });
}

void LoadClimatesDatabase()
{
    g_Climates.clear();
    CTableFile file(dbfile::CLIMATES);
    ForEachRecord<CClimate>(file, "climate", dbfile::ClimateFileRecord{}, [&](CClimate& climate, int32_t i) {
        // Runs before the climate is stored, so the table receives the clamped values; the array
        // rows apply to every element, such as each threshold.
        CheckRanges(file.Name(), {"climate", i, &climate.mi_id, climate.ms_name}, climate, dbfile::ClimateFileRecord{},
                    CLIMATE_RANGES);
        g_Climates.push_back(climate);
    });
}

void LoadSeasonsDatabase()
{
    g_Seasons.clear();
    CTableFile file(dbfile::SEASONS);
    // Stores the seasons as decoded, with no range check.
    ForEachRecord<CSeason>(file, "season", dbfile::SeasonFileRecord{},
                           [](CSeason& season, int32_t) { g_Seasons.push_back(season); });
}

// ------------------------------------------------------------ competitions

void LoadCompetitionsDatabase()
{
    constexpr int32_t COMPETITION_COUNT = 1;
    // Conditions, rounds and history hang on the competitions themselves, so clearing the table
    // drops them too and their loaders have to run again afterwards.
    g_Competitions.clear();
    CTableFile file(dbfile::COMPETITIONS);
    if (file.Count() != COMPETITION_COUNT) {
        if (file.Present())
            Problem("%s: count %d, but the competitions file must hold exactly %d record; no competition loaded",
                    file.Name(), file.Count(), COMPETITION_COUNT);
        return;
    }
    for (int32_t i = 0; i < file.Count(); ++i) {
        // Covers only the fixed head; the team ids that follow vary in number and are judged by
        // ReadCompetition.
        if (!file.HasBytes(i, dbfile::COMPETITION_HEAD_SIZE, "competition"))
            return;
        CCompetition competition;
        dbfile::CVariableReadResult read = dbfile::ReadCompetition(file.In(), competition);
        if (!read.ok) {
            Problem("%s: competition %d (id %d): its %d team ids do not fit in the file; not loaded", file.Name(), i,
                    competition.mi_id, read.fileCount);
            return;
        }
        // A negative or too large number of teams is reported but does not drop the competition,
        // whereas ids that do not fit in the file end the reading above.
        if (read.fileCount < 0)
            Problem("%s: competition %d (id %d): negative number of teams %d, set to 0", file.Name(), i,
                    competition.mi_id, read.fileCount);
        else if (read.fileCount > read.kept)
            Problem("%s: competition %d (id %d): %d teams, only the first %d kept", file.Name(), i, competition.mi_id,
                    read.fileCount, read.kept);
        // The length's range follows from the type, which is checked with
        // it: an unknown type drops the competition (no match could be
        // played in it), so its length is never used.
        const CRange ranges[] = {
            {"matchType", FIRST_MATCH_TYPE, LAST_MATCH_TYPE, OutOfRange::Drop},
            {"matchLength", 1,
             static_cast<double>(IsDaysMatchType(competition.mi_matchType) ? MAX_MATCH_DAYS : MAX_MATCH_OVERS)},
            {"promotionPlaces", 0, CCompetition::MAX_TEAMS},
            {"relegationPlaces", 0, CCompetition::MAX_TEAMS},
            {"winPoints", -100, 100},
            {"drawPoints", -100, 100},
            {"tiePoints", -100, 100},
            {"lossPoints", -100, 100},
        };
        // The table is built anew for each competition because the upper length depends on its
        // type: type 1 with a length of 7 is set to 5, type 2 with a length of 60 to 50. A drop
        // skips just this competition.
        if (!CheckRanges(file.Name(), {"competition", i, &competition.mi_id, competition.ms_name}, competition,
                         dbfile::CompetitionFileHead{}, ranges))
            continue;
        competition.mi_state = 1;
        g_Competitions.push_back(competition);
    }
    file.Finish();
}

void LoadConditionsDatabase()
{
    // Adds to the lists inside the competitions without clearing them, so it belongs once after
    // each load of the competitions. The same goes for the rounds loader.
    CTableFile file(dbfile::CONDITIONS);
    ForEachRecord<CPlayingConditions>(file, "condition", dbfile::ConditionsFileRecord{},
                                      [&](CPlayingConditions& conditions, int32_t i) {
                                          CheckRanges(file.Name(), {"condition", i}, conditions,
                                                      dbfile::ConditionsFileRecord{}, CONDITIONS_RANGES);
                                          if (CCompetition* owner = OwnerFor(g_Competitions, conditions.mi_competitionId,
                                                                             file.Name(), "condition", i, "competition"))
                                              owner->mv_conditions.push_back(conditions);
                                      });
}

void LoadRoundsDatabase()
{
    CTableFile file(dbfile::ROUNDS);
    ForEachRecord<CCompetitionRound>(file, "round", dbfile::RoundFileRecord{}, [&](CCompetitionRound& round, int32_t i) {
        CheckRanges(file.Name(), {"round", i}, round, dbfile::RoundFileRecord{}, ROUND_RANGES);
        // Folded after the range check, so the fold only has to deal with days from 0 to
        // LAST_ROUND_FILE_DAY.
        round.mi_dayNumber = FoldRoundFileDay(round.mi_dayNumber);
        if (CCompetition* owner = OwnerFor(g_Competitions, round.mi_competitionId, file.Name(), "round", i, "competition"))
            owner->mv_rounds.push_back(round);
    });
}

// Sorts each tournament's rounds into its groups and knockout stages. A round's value packs the
// list and the place within it as list * TOURNAMENT_ROUNDS_SCALE + place; if the scale were 100,
// 203 would mean group 2, place 3.
void FillGroupTournamentRounds()
{
    for (CGroupTournament& tournament : g_GroupTournaments) {
        // All lists are emptied first, so the function can be run again without doubling rounds.
        tournament.mv_secondStageRounds.clear();
        tournament.mv_semiFinalRounds.clear();
        tournament.mv_finalRounds.clear();
        for (CTournamentGroup& group : tournament.mv_groups)
            group.mv_rounds.clear();
        // A group tournament shares its id with the competition that holds its rounds. Without
        // such a competition its lists stay empty.
        const CCompetition* competition = FindCompetition(tournament.mi_id);
        if (!competition)
            continue;
        for (const CCompetitionRound& round : competition->mv_rounds) {
            const int32_t list = round.mi_value / TOURNAMENT_ROUNDS_SCALE;
            const int32_t place = round.mi_value % TOURNAMENT_ROUNDS_SCALE;
            std::vector<CCompetitionRound>* rounds = nullptr;
            // Group numbers count from 1, the vector from 0. Groups are tested before the stage
            // codes, so those codes must lie above the largest number of groups.
            if (list >= 1 && list <= static_cast<int32_t>(tournament.mv_groups.size()))
                rounds = &tournament.mv_groups[static_cast<size_t>(list - 1)].mv_rounds;
            else if (list == TOURNAMENT_ROUNDS_SECOND_STAGE)
                rounds = &tournament.mv_secondStageRounds;
            else if (list == TOURNAMENT_ROUNDS_SEMI_FINALS)
                rounds = &tournament.mv_semiFinalRounds;
            else if (list == TOURNAMENT_ROUNDS_FINAL)
                rounds = &tournament.mv_finalRounds;
            // Places start at 1, so a value that is an exact multiple of the scale names no place
            // and is left out.
            if (!rounds || place < 1) {
                Problem("%s: round value %d of group tournament %d names no list of it (%d groups); left out",
                        dbfile::ROUNDS, round.mi_value, tournament.mi_id, tournament.mi_numGroups);
                continue;
            }
            // Changes a copy: the competition's own round keeps the packed value, which a later
            // run needs again.
            CCompetitionRound entry = round;
            entry.mi_value = place;
            rounds->push_back(entry);
        }
        // Each list in the order of its places.
        auto byPlace = [](const CCompetitionRound& a, const CCompetitionRound& b) { return a.mi_value < b.mi_value; };
        // The stable sort keeps rounds with the same place in the order of the file.
        for (CTournamentGroup& group : tournament.mv_groups)
            std::stable_sort(group.mv_rounds.begin(), group.mv_rounds.end(), byPlace);
        for (std::vector<CCompetitionRound>* rounds :
             {&tournament.mv_secondStageRounds, &tournament.mv_semiFinalRounds, &tournament.mv_finalRounds})
            std::stable_sort(rounds->begin(), rounds->end(), byPlace);
    }
}

void LoadCompetitionHistory()
{
    g_CompetitionHistory.clear();
    CTableFile file(dbfile::HISTORY);
    ForEachRecord<CCompetitionHistoryEntry>(
        file, "history entry", dbfile::HistoryFileRecord{}, [&](CCompetitionHistoryEntry& entry, int32_t i) {
            if (CCompetition* owner =
                    OwnerFor(g_Competitions, entry.mi_competitionId, file.Name(), "history entry", i, "competition"))
                owner->mv_history.push_back(entry);
            // Stored here whether or not an owner was found, so this list holds the complete
            // history in file order, while each competition holds its own share sorted by season
            // below.
            g_CompetitionHistory.push_back(entry);
        });
    for (CCompetition& competition : g_Competitions) {
        std::stable_sort(competition.mv_history.begin(), competition.mv_history.end(),
                         [](const CCompetitionHistoryEntry& a, const CCompetitionHistoryEntry& b) {
                             return a.mi_seasonId < b.mi_seasonId;
                         });
    }
}

void LoadCompetitionEvents()
{
    g_CompetitionEvents.clear();
    CTableFile file(dbfile::EVENTS);
    ForEachRecord<CCompetitionEvent>(file, "event", dbfile::EventFileRecord{}, [&](CCompetitionEvent& event, int32_t i) {
        CheckRanges(file.Name(), {"event", i}, event, dbfile::EventFileRecord{}, EVENT_RANGES);
        // Every event starts as not yet done, whatever the record says.
        event.mb_done = 0;
        g_CompetitionEvents.push_back(event);
    });
}

void LoadGroupTournaments()
{
    g_GroupTournaments.clear();
    CTableFile file(dbfile::GROUP_TOURNAMENTS);
    for (int32_t i = 0; i < file.Count(); ++i) {
        if (!file.HasBytes(i, dbfile::GROUP_TOURNAMENT_MIN_SIZE, "group tournament"))
            return;
        CGroupTournament tournament;
        tournament.Clear();
        int32_t numGroups = 0;
        dbfile::CVariableReadResult read = dbfile::ReadGroupTournament(file.In(), tournament, numGroups);
        // The variable list of member sources decides where the next record starts; if it does not
        // fit, there is no point from which to go on.
        if (!read.ok) {
            Problem("%s: group tournament %d (id %d): its %d member sources do not fit in the file; reading "
                    "stopped, the %d tournaments before it are kept",
                    file.Name(), i, tournament.mi_id, read.fileCount, i);
            return;
        }
        // 40 groups become 16 and -3 becomes 0, so the resize below gets neither a huge nor a
        // negative size.
        int32_t kept = std::clamp(numGroups, 0, MAX_TOURNAMENT_GROUPS);
        if (kept != numGroups)
            Problem("%s: group tournament %d (id %d): %d groups, set to %d", file.Name(), i, tournament.mi_id,
                    numGroups, kept);
        // The number and the vector's size must stay equal: FillGroupTournamentRounds tests
        // against the vector and prints the number.
        tournament.mi_numGroups = kept;
        tournament.mv_groups.resize(static_cast<size_t>(kept));
        g_GroupTournaments.push_back(tournament);
    }
    file.Finish();
}

void LoadGroupTournamentData()
{
    CTableFile file(dbfile::GROUP_TOURNAMENT_VALUES);
    ForEachRecord<dbfile::CGroupTournamentValue>(
        file, "tournament value", dbfile::GroupTournamentValueFileRecord{},
        [&](dbfile::CGroupTournamentValue& value, int32_t i) {
            // Must come before the lookup in the slot list, which uses the slot minus 1 as an
            // index.
            if (value.mi_slot < 1 || value.mi_slot > 5) {
                Problem("%s: tournament value %d: slot %d is not 1..5; ignored", file.Name(), i, value.mi_slot);
                return;
            }
            CGroupTournament* tournament = OwnerFor(g_GroupTournaments, value.mi_tournamentId, file.Name(),
                                                    "tournament value", i, "group tournament");
            if (!tournament)
                return;
            // Slot 1 is the champion, 2 the runner-up and 3 to 5 the further places, so slot 4
            // takes index 3 and writes mi_furtherPlaces[1]. If a slot comes twice for one
            // tournament, the later value stays.
            int32_t* slots[5] = {&tournament->mi_champion, &tournament->mi_runnerUp, &tournament->mi_furtherPlaces[0],
                                 &tournament->mi_furtherPlaces[1], &tournament->mi_furtherPlaces[2]};
            *slots[value.mi_slot - 1] = value.mi_value;
        });
}

// ------------------------------------------- positions, settings and plans

void LoadFieldingPositions()
{
    // Field settings refer to positions by index, so the order of the file matters and every
    // decoded position is stored, mended if need be.
    g_FieldingPositions.clear();
    CTableFile file(dbfile::FIELDING_POSITIONS);
    ForEachRecord<CFieldingPosition>(file, "position", dbfile::FieldingPositionFileRecord{},
                                     [&](CFieldingPosition& position, int32_t i) {
                                         CheckRanges(file.Name(), {"position", i, nullptr, position.ms_name}, position,
                                                     dbfile::FieldingPositionFileRecord{}, POSITION_RANGES);
                                         position.mb_loaded = 1;
                                         if (std::strcmp(position.ms_name, "Bad/Pad") == 0)
                                             rec::SetText(position.ms_name, "Bat/Pad");
                                         g_FieldingPositions.push_back(position);
                                     });
}

void LoadFieldSettings()
{
    g_FieldSettings.clear();
    CTableFile file(dbfile::FIELD_SETTINGS);
    // Taken once from the positions already loaded. If there are none, no index is in range and
    // settings that name a position are dropped.
    const int32_t positions = static_cast<int32_t>(g_FieldingPositions.size());
    ForEachRecord<CFieldSetting>(file, "field setting", dbfile::FieldSettingFileRecord{},
                                 [&](CFieldSetting& setting, int32_t i) {
                                     setting.mi_id = i;
                                     setting.mb_spare = 0;
                                     setting.mi_attackSum = 0;
                                     // Adds up the attack values of the named positions. The
                                     // return leaves only the callback for this record, so one bad
                                     // index drops this setting and reading goes on with the next.
                                     for (int32_t index : setting.mi_positions) {
                                         if (index < 0 || index >= positions) {
                                             Problem("%s: field setting %d \"%s\": position index %d out of range (%d "
                                                     "positions), setting dropped",
                                                     file.Name(), i, setting.ms_name, index, positions);
                                             return;
                                         }
                                         // Saturating: a damaged positions file may hold any value.
                                         AddSaturating(setting.mi_attackSum, g_FieldingPositions[index].mi_attack);
                                     }
                                     g_FieldSettings.push_back(setting);
                                 });
}

void LoadBowlingPlans()
{
    g_PaceBowlingPlans.clear();
    g_SpinBowlingPlans.clear();
    CTableFile file(dbfile::BOWLING_PLANS);
    // A broken file leaves the loop with a break and not a return, because the plans read so far
    // still have to be sorted and counted below.
    bool complete = true;
    for (int32_t i = 0; i < file.Count(); ++i) {
        if (!file.HasBytes(i, dbfile::BOWLING_PLAN_MIN_SIZE, "bowling plan")) {
            complete = false;
            break;
        }
        CBowlingPlan plan;
        dbfile::CVariableReadResult read = dbfile::ReadBowlingPlan(file.In(), plan);
        if (!read.ok) {
            Problem("%s: bowling plan %d (id %d) \"%s\": %d deliveries cannot fit in the rest of the file; reading "
                    "stopped, the %d plans before it are kept",
                    file.Name(), i, plan.mi_id, plan.ms_name, read.fileCount, i);
            complete = false;
            break;
        }
        // A ball names a field setting by its row (clamped into the rows
        // loaded), and its codes come from the delivery's code tables.
        const CRange ballRanges[] = {
            {"fieldSetting", 0, std::max<double>(0, static_cast<double>(g_FieldSettings.size()) - 1)},
            {"side", 0, 1},
            {"length", 8001, 8004},
            {"movement", 9001, 9011},
            {"effort", 0, 10},
        };
        // The highest field setting is the last loaded row: 30 settings give 0..29. With none
        // loaded the limit is 0 and not -1, which keeps the upper limit from falling below the
        // lower one, as std::clamp requires.
        for (size_t b = 0; b < plan.mv_balls.size(); ++b) {
            const std::string what = "bowling plan " + std::to_string(i) + " \"" + plan.ms_name + "\" ball";
            CheckRanges(file.Name(), {what.c_str(), static_cast<int32_t>(b)}, plan.mv_balls[b], rec::ImageDescription{},
                        ballRanges);
        }
        // Summed after the check, so clamped efforts count: balls of 4, 10 and 15 give 4 + 10 + 10
        // = 24.
        plan.mf_totalEffort = 0.0f;
        for (const CBowlingPlanBall& ball : plan.mv_balls)
            plan.mf_totalEffort += static_cast<float>(ball.mi_effort);
        plan.mi_sideBall = 0;
        plan.mb_edited = 0;
        // The two tests are independent, so a plan marked for both kinds of bowler is stored in
        // both lists as separate copies.
        if (plan.mb_pace == 1)
            g_PaceBowlingPlans.push_back(plan);
        if (plan.mb_spin == 1)
            g_SpinBowlingPlans.push_back(plan);
        if (plan.mb_pace != 1 && plan.mb_spin != 1)
            Problem("%s: bowling plan %d (id %d) \"%s\" is marked for neither pace nor spin bowlers; dropped",
                    file.Name(), i, plan.mi_id, plan.ms_name);
    }
    // After a break the reader stands before or inside an unread plan, and its bytes would be
    // wrongly reported as surplus.
    if (complete)
        file.Finish();

    // Puts the plans with the greatest total effort first; plans with equal totals stay in file
    // order.
    auto byEffort = [](const CBowlingPlan& a, const CBowlingPlan& b) { return a.mf_totalEffort > b.mf_totalEffort; };
    std::stable_sort(g_PaceBowlingPlans.begin(), g_PaceBowlingPlans.end(), byEffort);
    std::stable_sort(g_SpinBowlingPlans.begin(), g_SpinBowlingPlans.end(), byEffort);
    // Also reached when the file is missing, so the counts then go to 0 along with the cleared
    // lists.
    g_PaceBowlingPlanCount = static_cast<int>(g_PaceBowlingPlans.size());
    g_SpinBowlingPlanCount = static_cast<int>(g_SpinBowlingPlans.size());
}
