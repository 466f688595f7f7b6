// The rules of every field of a saved game, and the walk that checks them.
//
// The walk is save::FieldWalker over the career's blocks and extension in
// file order; each field is looked up by its place (the names of the
// records and lists above it, without their indices) in one tree of rules
// built from the table in SaveRuleTable.cpp. A whole date is checked as one
// (its nine fields must make a date); every other field by its own rule.
#include "career/SaveRules.h"

#include "career/SaveFrame.h"
#include "career/SaveRuleTable.h"
#include "career/SaveWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>
#include <unordered_map>

namespace save {

std::string PathText(const std::vector<PathStep>& steps, const char* field, int64_t index)
{
    std::string path;
    auto add = [&path](const char* name, int64_t i) {
        if (name) {
            if (!path.empty())
                path += '.';
            path += name;
        }
        if (i >= 0)
            path += "[" + std::to_string(i) + "]";
    };
    for (const PathStep& s : steps)
        add(s.name, s.index);
    if (field)
        add(field, index);
    return path;
}

std::string BlockText(int number, const char* name)
{
    return number > 0 ? "block " + std::to_string(number) + " " + name : std::string("extension section ") + name;
}

namespace {

// A number as it is: a whole number in full, another in the fewest digits
// that read back as the very value (1000000064, not the rounded 1e+09 of
// six digits).
std::string ExactText(double value)
{
    char text[40];
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

// ------------------------------------------------------------ the places

// A field's name without the index some descriptions put into it
// ("partnerships[3]" -> "partnerships").
std::string_view PlainName(const char* name)
{
    std::string_view s(name);
    const size_t bracket = s.find('[');
    return bracket == std::string_view::npos ? s : s.substr(0, bracket);
}

using Step = PathStep;

// The path without indices ("teams.squad"): the rules' key.
std::string PlainPath(const std::vector<Step>& steps, const char* field)
{
    std::string path;
    for (const Step& s : steps) {
        if (!s.name)
            continue;
        if (!path.empty())
            path += '.';
        path += PlainName(s.name);
    }
    if (!path.empty())
        path += '.';
    path += PlainName(field);
    return path;
}


// Walks a career as its file holds it: the series header (a series file),
// the blocks, the extension's head and sections.
void WalkCareer(FieldWalker& w, const CareerState& state)
{
    // The walk only reads (only the encoder changes a record, see
    // SaveMatches.h); the descriptions take the records as the writer does.
    CareerState& s = const_cast<CareerState&>(state);
    w.StartAt(MARKER_SIZE);
    if (s.seriesFile)
        WalkSeriesHeader(w, s);
    WalkBody(w, s);
    w.Pad(EXTENSION_HEAD_SIZE); // the extension's tag, version and length
    WalkExtensionSections(w, s);
}

// ------------------------------------------------------------ the checks

class RuleSink : public FieldSink {
public:
    RuleSink(const RuleContext& context, const RuleNode& root) : m_context(context), m_root(root)
    {
        m_frames.reserve(16);
        m_steps.reserve(16);
    }

    const std::string& Error() const { return m_error; }
    const std::set<std::string>& Unruled() const { return m_unruled; }
    const std::vector<std::string>& Faults() const { return m_faults; }
    void KeepUnruled() { m_keepUnruled = true; }
    void KeepGoing() { m_keepGoing = true; }
    void KeepFigures(RuleFigures* figures) { m_figures = figures; }

    void BeginBlock(int number, const char* name) override
    {
        m_blockNumber = number;
        m_blockName = name;
        m_frames.assign(1, Frame{&m_root, false, Sequence(&m_root), 0});
        m_steps.clear();
    }

    void Enter(const char* name, int64_t index) override
    {
        Frame& top = Top();
        Frame f;
        f.covered = top.covered;
        f.node = name ? Child(top, name) : top.node;
        if (name && !f.node && !f.covered)
            NoteUnruled(name);
        f.sequence = Sequence(f.node);
        m_frames.push_back(f);
        m_steps.push_back({name, index});
    }

    void Leave() override
    {
        m_frames.pop_back();
        m_steps.pop_back();
    }

    void Record(const std::type_info& type, const void* record) override
    {
        Frame& f = m_frames.back();
        if (f.covered || !f.node || !f.node->check)
            return;
        if (f.node->checkType && *f.node->checkType != type)
            return;
        std::string field;
        std::string reason;
        if (!f.node->check(m_context, record, field, reason))
            Fail(field.empty() ? nullptr : field.c_str(), -1, reason);
        if (f.node->coversFields)
            f.covered = true;
    }

    void Count(const char* name, int64_t count, size_t) override
    {
        Frame& top = Top();
        if (top.covered)
            return;
        const RuleNode* node = Child(top, name);
        if (!node || node->count.kind == RuleKind::NONE) {
            NoteUnruled(name, "#count");
            return;
        }
        Apply(node->count, name, -1, count, true);
    }

    void Integer(const char* name, int64_t index, int64_t value, size_t, size_t) override
    {
        if (const FieldRule* r = FieldRuleOf(name))
            Apply(*r, name, index, value);
    }

    void Real(const char* name, int64_t index, double value, size_t, size_t) override
    {
        const FieldRule* rule = FieldRuleOf(name);
        if (!rule)
            return;
        const FieldRule& r = *rule;
        if (r.kind == RuleKind::ANY)
            return;
        if (m_figures && r.kind == RuleKind::REAL && std::isfinite(value))
            Fold(r, name, static_cast<int64_t>(std::clamp(std::round(value), -9e18, 9e18)), false);
        if (r.kind != RuleKind::REAL) {
            Fail(name, index, "a number where the rule is not one for numbers");
            return;
        }
        if (!std::isfinite(value)) {
            Fail(name, index, std::string(r.what) + " is not a finite number");
        } else if (value < r.realLow || value > r.realHigh) {
            Fail(name, index,
                 std::string(r.what) + " " + ExactText(value) + " outside " + ExactText(r.realLow) + ".." +
                     ExactText(r.realHigh));
        }
    }

    void Text(const char*, size_t, size_t) override {}

    bool Wants() const override { return m_keepUnruled || m_keepGoing || m_figures || m_error.empty(); }

    bool WantsBlock(int number, const char* name) const override
    {
        if (m_scope == FieldRuleScope::EVERY_BLOCK)
            return true;
        return number == 33 || number == 34 || (number == 0 && (std::strcmp(name, "LIVE") == 0 ||
                                                                 std::strcmp(name, "DONE") == 0 ||
                                                                 std::strcmp(name, "BALL") == 0));
    }

    void LimitTo(FieldRuleScope scope) { m_scope = scope; }

private:
    // The children of a node in the order the walk met them: the fields of
    // every record of a list come in the same order, so the next one is
    // almost always where the last record had it.
    struct Memo {
        const char* name;
        const RuleNode* node;
        bool built;        // a name made on the stack ("partnerships[3]")
        std::string text;  // its text, for a built name only
    };
    using Memos = std::vector<Memo>;

    struct Frame {
        const RuleNode* node = nullptr;
        bool covered = false;
        Memos* sequence = nullptr;
        size_t cursor = 0;
    };

    Frame& Top() { return m_frames.back(); }

    Memos* Sequence(const RuleNode* node) { return node ? &m_sequences[node] : nullptr; }

    // The rule of a field of the current record; none (the field noted as
    // without one) when there is no rule, or the record was checked whole.
    const FieldRule* FieldRuleOf(const char* name)
    {
        Frame& top = Top();
        if (top.covered)
            return nullptr;
        const RuleNode* node = Child(top, name);
        if (!node || node->rule.kind == RuleKind::NONE) {
            NoteUnruled(name);
            return nullptr;
        }
        return &node->rule;
    }

    // The rule node of the next field or scope of the current record. The
    // names come from the descriptions, mostly literals: one met at this
    // place of the last record is taken again without a search. A name
    // built on the stack (with an index in it) may reuse an address with
    // other text, so its text is compared as well.
    const RuleNode* Child(Frame& frame, const char* name)
    {
        if (!frame.node)
            return nullptr;
        Memos& memos = *frame.sequence;
        const size_t at = frame.cursor++;
        if (at < memos.size() && memos[at].name == name && (!memos[at].built || memos[at].text == name))
            return memos[at].node;
        const std::string_view plain = PlainName(name);
        auto it = frame.node->children.find(plain);
        const RuleNode* node = it == frame.node->children.end() ? nullptr : &it->second;
        const bool built = plain.size() != std::strlen(name);
        Memo memo{name, node, built, built ? std::string(name) : std::string()};
        if (at < memos.size())
            memos[at] = std::move(memo);
        else if (at == memos.size())
            memos.push_back(std::move(memo));
        return node;
    }

    void NoteUnruled(const char* name, const char* suffix = "")
    {
        if (m_keepUnruled)
            m_unruled.insert(PlainPath(m_steps, name) + suffix);
    }

    void Apply(const FieldRule& r, const char* name, int64_t index, int64_t value, bool count = false)
    {
        if (m_figures)
            Fold(r, name, value, count);
        std::string reason;
        if (!ValueFits(m_context, r, value, reason))
            Fail(name, index, reason);
    }

    void Fail(const char* field, int64_t index, const std::string& reason)
    {
        if (!m_error.empty() && !m_keepGoing)
            return;
        std::string fault =
            BlockText(m_blockNumber, m_blockName) + ": " + PathText(m_steps, field, index) + ": " + reason;
        if (m_error.empty())
            m_error = fault;
        if (m_keepGoing)
            m_faults.push_back(std::move(fault));
    }


    // The least and most value met under a rule with bounds.
    void Fold(const FieldRule& r, const char* name, int64_t value, bool count)
    {
        if (r.kind != RuleKind::RANGE && r.kind != RuleKind::REAL)
            return;
        auto [it, fresh] = m_figureAt.emplace(&r, nullptr);
        if (fresh) {
            RuleFigure& f = (*m_figures)[PlainPath(m_steps, name) + (count ? "#count" : "")];
            if (f.values == 0) {
                const bool real = r.kind == RuleKind::REAL;
                f.low = real ? static_cast<int64_t>(std::clamp(r.realLow, -9e18, 9e18)) : r.low;
                f.high = real ? static_cast<int64_t>(std::clamp(r.realHigh, -9e18, 9e18)) : r.high;
                f.least = f.most = value;
            }
            it->second = &f;
        }
        RuleFigure& f = *it->second;
        f.least = std::min(f.least, value);
        f.most = std::max(f.most, value);
        ++f.values;
    }

    const RuleContext& m_context;
    const RuleNode& m_root;
    RuleFigures* m_figures = nullptr;
    std::unordered_map<const FieldRule*, RuleFigure*> m_figureAt;
    std::vector<Frame> m_frames;
    std::vector<Step> m_steps;
    std::unordered_map<const RuleNode*, Memos> m_sequences;
    int m_blockNumber = 0;
    const char* m_blockName = "";
    std::string m_error;
    bool m_keepUnruled = false;
    bool m_keepGoing = false;
    FieldRuleScope m_scope = FieldRuleScope::EVERY_BLOCK;
    std::set<std::string> m_unruled;
    std::vector<std::string> m_faults;
};

// ------------------------------------------------------------ the places

class PlaceSink : public FieldSink {
public:
    explicit PlaceSink(bool (*filter)(const std::string&)) : m_filter(filter) {}

    std::vector<FieldSite> sites;

    void BeginBlock(int number, const char* name) override
    {
        m_steps.clear();
        m_where = BlockText(number, name);
    }
    void Enter(const char* name, int64_t index) override { m_steps.push_back({name, index}); }
    void Leave() override { m_steps.pop_back(); }
    void Record(const std::type_info&, const void*) override {}
    void Count(const char* name, int64_t, size_t offset) override { Add(name, -1, offset, 4, false, true); }
    void Integer(const char* name, int64_t index, int64_t, size_t offset, size_t width) override
    {
        Add(name, index, offset, width, false);
    }
    void Real(const char* name, int64_t index, double, size_t offset, size_t width) override
    {
        Add(name, index, offset, width, true);
    }
    void Text(const char*, size_t, size_t) override {}

private:
    void Add(const char* name, int64_t index, size_t offset, size_t width, bool real, bool count = false)
    {
        std::string plain = PlainPath(m_steps, name);
        if (m_filter && !m_filter(plain))
            return;
        sites.push_back({m_where, PathText(m_steps, name, index), plain, offset, width, real, count});
    }

    bool (*m_filter)(const std::string&);
    std::vector<Step> m_steps;
    std::string m_where;
};

} // namespace

namespace {

// The rules' walk over the career; `keep` sets what the sink keeps.
template <class Keep>
void WalkRules(const CareerState& state, RuleSink& sink, Keep keep)
{
    keep(sink);
    FieldWalker walker(sink);
    WalkCareer(walker, state);
}

} // namespace

bool CheckFieldRules(const CareerState& state, std::string& error, FieldRuleScope scope)
{
    const RuleContext context(state);
    RuleSink sink(context, RuleTree());
    WalkRules(state, sink, [scope](RuleSink& s) { s.LimitTo(scope); });
    error = sink.Error();
    return error.empty();
}

std::vector<std::string> ListFieldFaults(const CareerState& state)
{
    const RuleContext context(state);
    RuleSink sink(context, RuleTree());
    WalkRules(state, sink, [](RuleSink& s) { s.KeepGoing(); });
    return sink.Faults();
}

bool GatherRuleFigures(const CareerState& state, RuleFigures& figures, std::string& error)
{
    const RuleContext context(state);
    RuleSink sink(context, RuleTree());
    WalkRules(state, sink, [&figures](RuleSink& s) {
        s.KeepFigures(&figures);
        s.KeepGoing();
    });
    error = sink.Error();
    return error.empty();
}

std::vector<std::string> FieldsWithoutRules(const CareerState& state)
{
    const RuleContext context(state);
    RuleSink sink(context, RuleTree());
    WalkRules(state, sink, [](RuleSink& s) { s.KeepUnruled(); });
    return {sink.Unruled().begin(), sink.Unruled().end()};
}

std::vector<FieldSite> ListFieldSites(const CareerState& state, bool (*filter)(const std::string& rulePath))
{
    PlaceSink sink(filter);
    FieldWalker walker(sink);
    WalkCareer(walker, state);
    return std::move(sink.sites);
}

const std::vector<std::string>& ExtremeValueFields()
{
    static const std::vector<std::string> fields = {
        // The calendar's date, which the day advance steps on.
        "calendar.date.day", "calendar.date.month", "calendar.date.year", "calendar.date.seasonId",
        "calendar.date.dayNumber", "calendar.reviewCounter", "calendar.dayStep",
        // Ranking and series points, tour days: summed by the series and tours.
        "competitions.table.odiRankingPoints", "competitions.table.testRankingPoints",
        "competitions.table.odiRankingMatches", "competitions.table.points",
        "internationalSeries.side1RankingPoints", "internationalSeries.side2RankingMatches",
        "internationalSeries.draws", "tours.startDay", "tours.actions.dayOffset",
        // A live match: its clock, status, type, sides and id.
        "liveMatches.clock.hours", "liveMatches.clock.minutes", "liveMatches.clock.day", "liveMatches.status",
        "liveMatches.matchType", "liveMatches.homeId", "liveMatches.matchId", "liveMatches.currentInnings",
        // Batting lines' runs and balls, summed by the scorecard, its runs
        // chart and the statistics lists; bowling lines likewise.
        "liveMatches.innings.slot.batting.ones", "liveMatches.innings.slot.batting.sixes",
        "liveMatches.innings.slot.batting.dots", "finishedMatches.innings.slot.batting.fours",
        "finishedMatches.innings.slot.bowling.balls", "finishedMatches.innings.slot.bowling.runs",
        "finishedMatches.innings.balls",
        // Ids and codes of the world's records.
        "teams.id", "teams.countryId", "fixtures.homeId", "fixtures.matchId", "competitions.format",
        "grounds.climateId", "players.injuryTypeId", "players.birthMonth", "staff.teamId",
        // Values every reader bounds, or only shows.
        "watchedMatch", "shownNewsItem", "bowlMode", "replaySpeed", "userCoaches.inbox.subject1",
        "nextMatchId",
    };
    return fields;
}

bool FindFieldPlace(const CareerState& state, const std::string& path, FieldPlace& place)
{
    for (const FieldSite& site : ListFieldSites(state, nullptr)) {
        if (site.path == path) {
            place = {site.offset, site.width, site.real};
            return true;
        }
    }
    return false;
}

} // namespace save
