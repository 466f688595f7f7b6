// The index checks a loaded career passes before it replaces the world.
//
// Every value checked here is an index the game follows into a table of the
// same file: a player index into the players, an inbox position, a slot of
// a match's eleven, a batting position, an innings or session slot. A file
// that holds one outside its table is refused, naming the block and the
// field, before anything of the world changes. The ranges are the ones the
// game itself writes: -1 stands for "none" only where the game uses it.
//
// Values the game leaves stale on purpose (the watched and simulated match,
// the home page's shown item, the match screen's settings) are not checked:
// every reader bounds them.
#include "career/DayAdvance.h"
#include "career/SaveFile.h"
#include "world/Calendar.h"

#include <string>
#include <vector>

namespace save {

namespace {

constexpr int32_t NONE = -1;
constexpr int SCHEDULE_LIMIT = 5;   // a series has at most five matches

class Checker {
public:
    explicit Checker(const CareerState& s) : m_s(s), m_players(static_cast<int64_t>(s.players.size()))
    {
        m_path.reserve(8);
    }

    bool Run();
    const std::string& Error() const { return m_error; }

private:
    // One step of a field path: a name, and an index when it is an element.
    struct Step {
        const char* name;
        int64_t index;
    };

    // Enters a record or an element for as long as it lives.
    class Scope {
    public:
        Scope(Checker& c, const char* name, int64_t index = -1) : m_c(c) { c.m_path.push_back({name, index}); }
        ~Scope() { m_c.m_path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Checker& m_c;
    };

    bool Ok() const { return m_error.empty(); }
    void Block(int number, const char* name)
    {
        m_blockNumber = number;
        m_blockName = name;
    }
    // An extension section, named by its tag.
    void Section(const char* tag)
    {
        m_blockNumber = 0;
        m_blockName = tag;
    }

    // The first fault is kept: "block 9 teams: teams[3].squad[12]: ...".
    void Fail(const char* field, int64_t index, const std::string& reason)
    {
        if (!Ok())
            return;
        std::string path;
        auto add = [&path](const char* name, int64_t i) {
            if (!path.empty())
                path += '.';
            path += name;
            if (i >= 0)
                path += "[" + std::to_string(i) + "]";
        };
        for (const Step& step : m_path)
            add(step.name, step.index);
        if (field)
            add(field, index);
        const std::string where = m_blockNumber > 0
                                      ? "block " + std::to_string(m_blockNumber) + " " + m_blockName
                                      : std::string("extension section ") + m_blockName;
        m_error = where + ": " + path + ": " + reason;
    }

    // A player index: 0 up to the last player, or -1 where the field may
    // name nobody.
    void Player(const char* field, int32_t value, bool noneAllowed = false, int64_t index = -1)
    {
        if ((value >= 0 && value < m_players) || (noneAllowed && value == NONE))
            return;
        Fail(field, index,
             "player index " + std::to_string(value) + " outside the " + std::to_string(m_players) + " players");
    }
    template <size_t N>
    void Players(const char* field, const int32_t (&values)[N], bool noneAllowed = false)
    {
        for (size_t i = 0; i < N && Ok(); ++i)
            Player(field, values[i], noneAllowed, static_cast<int64_t>(i));
    }
    void Players(const char* field, const std::vector<int32_t>& values)
    {
        for (size_t i = 0; i < values.size() && Ok(); ++i)
            Player(field, values[i], false, static_cast<int64_t>(i));
    }

    // A value in first..last (what names the range), or -1 where allowed.
    void InRange(const char* field, int32_t value, int32_t first, int32_t last, const char* what,
                 bool noneAllowed = false, int64_t index = -1)
    {
        if ((value >= first && value <= last) || (noneAllowed && value == NONE))
            return;
        Fail(field, index,
             std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(first) + ".." +
                 std::to_string(last));
    }
    // A slot of a match's eleven, a batting position or a line of an
    // innings: 0..10.
    void SideIndex(const char* field, int32_t value, const char* what, bool noneAllowed = false,
                   int64_t index = -1)
    {
        InRange(field, value, 0, SIDE_PLAYERS - 1, what, noneAllowed, index);
    }
    template <size_t N>
    void SideIndices(const char* field, const int32_t (&values)[N], const char* what, bool noneAllowed = false)
    {
        for (size_t i = 0; i < N && Ok(); ++i)
            SideIndex(field, values[i], what, noneAllowed, static_cast<int64_t>(i));
    }

    bool HasCountry(int32_t id) const
    {
        for (const CCountry& c : m_s.countries)
            if (c.mi_id == id)
                return true;
        return false;
    }

    void SeriesHeader();
    void Calendar();
    void PlanCounts();
    void UserCoaches();
    void Teams();
    void Countries();
    void Matches(int number, const char* blockName, const char* listName,
                 const std::vector<std::unique_ptr<CMatch>>& matches);
    void Match(const CMatch& m);
    void Side(const CMatchSide& side);
    void Innings(const CInnings& innings);
    void Histories();
    void BallInPlay();

    const CareerState& m_s;
    const int64_t m_players;
    std::vector<Step> m_path;
    int m_blockNumber = 0;
    const char* m_blockName = "";
    std::string m_error;
};

bool Checker::Run()
{
    // In file order, so the fault reported is the first a reader meets.
    if (m_s.seriesFile)
        SeriesHeader();
    if (Ok())
        Calendar();
    if (Ok())
        PlanCounts();
    if (Ok())
        UserCoaches();
    if (Ok())
        Teams();
    if (Ok())
        Countries();
    if (Ok())
        Matches(33, "live matches", "liveMatches", m_s.liveMatches);
    if (Ok())
        Matches(34, "finished matches", "finishedMatches", m_s.finishedMatches);
    if (Ok())
        Histories();
    if (Ok())
        BallInPlay();
    return Ok();
}

// The series schedule: five matches at most, each between two nations of
// the file, and the index of the match being played inside it (-1 before
// the first).
void Checker::SeriesHeader()
{
    Block(2, "series header");
    const save::SeriesHeader& h = m_s.series;
    if (h.schedule.size() > static_cast<size_t>(SCHEDULE_LIMIT)) {
        Fail("schedule", -1,
             std::to_string(h.schedule.size()) + " matches, at most " + std::to_string(SCHEDULE_LIMIT));
        return;
    }
    for (size_t i = 0; i < h.schedule.size() && Ok(); ++i) {
        const CSeriesMatch& e = h.schedule[i];
        Scope entry(*this, "schedule", static_cast<int64_t>(i));
        if (!HasCountry(e.mi_homeTeam))
            Fail("homeTeam", -1, "no nation with id " + std::to_string(e.mi_homeTeam));
        else if (!HasCountry(e.mi_awayTeam))
            Fail("awayTeam", -1, "no nation with id " + std::to_string(e.mi_awayTeam));
    }
    if (Ok())
        InRange("matchIndex", h.matchIndex, -1, static_cast<int32_t>(h.schedule.size()) - 1, "schedule index");
}

// The calendar's day-advance step and month, and the inbox item awaiting a
// reply. The day advance looks for that item in the first user coach's
// inbox (a loaded career serves him). The series mode never runs the day
// advance, so a series file may carry the career's last value there: only
// -1 and above are asked of it.
void Checker::Calendar()
{
    Block(3, "calendar");
    Scope calendar(*this, "calendar");
    const CCalendar& c = m_s.calendar;
    if (!IsKnownDayStep(c.mi_dayStep)) {
        Fail("dayStep", -1, "unknown step " + std::to_string(c.mi_dayStep));
        return;
    }
    InRange("monthIndex", c.mi_monthIndex, 0, 11, "month index");
    if (!Ok())
        return;
    if (m_s.seriesFile) {
        if (c.mi_awaitingReplyItem < NONE)
            Fail("awaitingReplyItem", -1, "inbox position " + std::to_string(c.mi_awaitingReplyItem));
        return;
    }
    const size_t inbox = m_s.userCoaches.empty() ? 0 : m_s.userCoaches.front().mv_inbox.size();
    if (c.mi_awaitingReplyItem != NONE &&
        (c.mi_awaitingReplyItem < 0 || static_cast<size_t>(c.mi_awaitingReplyItem) >= inbox))
        Fail("awaitingReplyItem", -1,
             "inbox position " + std::to_string(c.mi_awaitingReplyItem) + " outside the first user coach's " +
                 std::to_string(inbox) + " items");
}

// Block 6's plan counts may lag their lists (they are set only when the
// plans are read), never exceed them.
void Checker::PlanCounts()
{
    Block(6, "plan counts");
    InRange("pacePlanCount", m_s.pacePlanCount, 0, static_cast<int32_t>(m_s.pacePlans.size()), "count");
    if (Ok())
        InRange("spinPlanCount", m_s.spinPlanCount, 0, static_cast<int32_t>(m_s.spinPlans.size()), "count");
}

// A career is played by at least one user coach; a series file may be
// saved by the series mode with none.
void Checker::UserCoaches()
{
    Block(8, "user coaches");
    if (!m_s.seriesFile && m_s.userCoaches.empty())
        Fail("userCoaches", -1, "a career file without a user coach");
}

// A club's squad slots hold player indices, 0 for an empty slot; its eleven
// and roles hold player indices or -1 for none.
void Checker::Teams()
{
    Block(9, "teams");
    for (size_t i = 0; i < m_s.teams.size() && Ok(); ++i) {
        const CTeam& t = m_s.teams[i];
        Scope team(*this, "teams", static_cast<int64_t>(i));
        for (int k = 0; k < CTeam::SQUAD_SLOTS && Ok(); ++k) {
            if (t.mi_squad[k] != 0)
                Player("squad", t.mi_squad[k], false, k);
        }
        if (Ok())
            Players("eleven", t.mi_eleven, true);
        if (Ok())
            Player("wicketKeeper", t.mi_wicketKeeper, true);
        if (Ok())
            Player("captain", t.mi_captain, true);
        if (Ok())
            Player("openingBowler1", t.mi_openingBowler1, true);
        if (Ok())
            Player("openingBowler2", t.mi_openingBowler2, true);
    }
}

// A nation's eleven and roles as a club's; its squads and selection lists
// hold player indices only.
void Checker::Countries()
{
    Block(19, "countries");
    for (size_t i = 0; i < m_s.countries.size() && Ok(); ++i) {
        const CCountry& c = m_s.countries[i];
        Scope country(*this, "countries", static_cast<int64_t>(i));
        Players("eleven", c.mi_eleven, true);
        if (Ok())
            Player("wicketKeeper", c.mi_wicketKeeper, true);
        if (Ok())
            Player("captain", c.mi_captain, true);
        if (Ok())
            Player("openingBowler1", c.mi_openingBowler1, true);
        if (Ok())
            Player("openingBowler2", c.mi_openingBowler2, true);
        if (Ok())
            Players("nationalSquad", c.mv_nationalSquad);
        if (Ok())
            Players("testSelection", c.mv_testSelection);
        if (Ok())
            Players("oneDaySelection", c.mv_oneDaySelection);
        for (size_t k = 0; k < 2 && Ok(); ++k) {
            Scope list(*this, "squadLists", static_cast<int64_t>(k));
            Players("players", c.mv_squadLists[k]);
        }
    }
}

void Checker::Matches(int number, const char* blockName, const char* listName,
                      const std::vector<std::unique_ptr<CMatch>>& matches)
{
    Block(number, blockName);
    for (size_t i = 0; i < matches.size() && Ok(); ++i) {
        Scope match(*this, listName, static_cast<int64_t>(i));
        if (!matches[i])
            Fail(nullptr, -1, "no match");
        else
            Match(*matches[i]);
    }
}

// The match's own indices: the innings and session being played, the
// bowlers by slot of the fielding side's eleven, the batsmen by batting
// position, and the players it names by index.
void Checker::Match(const CMatch& m)
{
    InRange("currentInnings", m.mi_currentInnings, 0, INNINGS_SLOTS - 1, "innings slot");
    if (Ok())
        InRange("sessionIndex", m.mi_sessionIndex, 0, SESSION_ENTRIES - 1, "session index");
    if (Ok())
        SideIndex("currentBowler", m.mi_currentBowler, "slot");
    if (Ok())
        SideIndex("bowler1", m.mi_bowler1, "slot");
    if (Ok())
        SideIndex("bowler2", m.mi_bowler2, "slot");
    if (Ok())
        SideIndex("striker", m.mi_striker, "batting position");
    if (Ok())
        SideIndex("batsmanA", m.mi_batsmanA, "batting position");
    if (Ok())
        SideIndex("batsmanB", m.mi_batsmanB, "batting position");
    if (Ok())
        SideIndex("dismissedPosition", m.mi_dismissedPosition, "batting position");
    if (Ok())
        Player("manOfMatch", m.mi_manOfMatch);
    if (Ok())
        Players("rememberedFielders", m.mi_rememberedFielders);
    if (Ok()) {
        Scope ball(*this, "ball");
        Player("striker", m.m_ball.mi_striker);
        if (Ok())
            Player("bowler", m.m_ball.mi_bowler);
    }
    if (Ok()) {
        Scope home(*this, "home");
        Side(m.m_home);
    }
    if (Ok()) {
        Scope away(*this, "away");
        Side(m.m_away);
    }
    for (int k = 0; k < INNINGS_SLOTS && Ok(); ++k) {
        Scope innings(*this, "innings", k);
        Innings(m.m_innings[k]);
    }
}

// A side's eleven by player index; where its captain and keeper bat in each
// innings (batting positions) and its opening bowlers (slots).
void Checker::Side(const CMatchSide& side)
{
    for (int i = 0; i < SIDE_PLAYERS && Ok(); ++i) {
        Scope player(*this, "players", i);
        Player("player", side.m_players[i].mi_player);
    }
    if (Ok())
        SideIndices("captainPosition", side.mi_captainPosition, "batting position");
    if (Ok())
        SideIndices("keeperPosition", side.mi_keeperPosition, "batting position");
    if (Ok())
        SideIndex("openingBowler1", side.mi_openingBowler1, "slot");
    if (Ok())
        SideIndex("openingBowler2", side.mi_openingBowler2, "slot");
}

// An innings' orders and rankings by line or slot (-1 for an empty entry
// of the bowling order and for a rank nobody holds), and the players its
// lines, partnerships and over tallies name. A batting line without a
// fielder holds -1 there.
void Checker::Innings(const CInnings& in)
{
    SideIndices("battingOrder", in.mi_battingOrder, "batting line");
    if (Ok())
        SideIndices("bowlingOrder", in.mi_bowlingOrder, "slot", true);
    if (Ok())
        SideIndices("topScorers", in.mi_topScorers, "batting line", true);
    if (Ok())
        SideIndices("bestBowlers", in.mi_bestBowlers, "bowling line", true);
    for (int j = 0; j < SIDE_PLAYERS && Ok(); ++j) {
        Scope line(*this, "batting", j);
        const CBattingLine& b = in.m_batting[j];
        Player("player", b.mi_player);
        if (Ok())
            SideIndex("bowlerSlot", b.mi_bowlerSlot, "slot");
        if (Ok())
            Player("fielder", b.mi_fielder, true);
    }
    for (int j = 0; j < SIDE_PLAYERS && Ok(); ++j) {
        Scope line(*this, "bowling", j);
        Player("player", in.m_bowling[j].mi_player);
    }
    for (int j = 0; j < SIDE_PLAYERS && Ok(); ++j) {
        Scope partnership(*this, "partnerships", j);
        const CPartnership& p = in.m_partnerships[j];
        Player("batsman1", p.mi_batsman1);
        if (Ok())
            Player("batsman2", p.mi_batsman2);
        if (Ok())
            Player("dismissed", p.mi_dismissed);
    }
    for (size_t k = 0; k < in.mv_overTallies.size() && Ok(); ++k) {
        Scope over(*this, "overTallies", static_cast<int64_t>(k));
        Player("bowler", in.mv_overTallies[k].mi_bowler);
    }
    if (Ok()) {
        Scope over(*this, "currentOver");
        Player("bowler", in.m_currentOver.mi_bowler);
    }
}

// Each history line belongs to a player of the file.
void Checker::Histories()
{
    Block(38, "player histories");
    for (size_t i = 0; i < m_s.histories.size() && Ok(); ++i) {
        Scope line(*this, "histories", static_cast<int64_t>(i));
        Player("playerId", m_s.histories[i].GetPlayerId());
    }
}

// The ball in play's fielder (the last catcher or thrower, -1 before the
// first) is read by a run out of a later ball.
void Checker::BallInPlay()
{
    Section("BALL");
    Scope ball(*this, "ballInPlay");
    Player("fielder", m_s.ballInPlay.mi_fielder, true);
}

} // namespace

bool CheckCareerState(const CareerState& state, std::string& error)
{
    Checker checker(state);
    const bool ok = checker.Run();
    error = ok ? std::string() : checker.Error();
    return ok;
}

} // namespace save
