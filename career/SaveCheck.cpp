// The checks a loaded career passes before it replaces the world, in three
// passes: the indices, every field's rule (SaveRules.cpp), the records
// against each other.
//
// Every value the first pass checks is an index the game follows into a
// table of the same file: a player index into the players, an inbox
// position, a slot of a match's eleven, a batting position, an innings or
// session slot. A file that holds one outside its table is refused, naming
// the block and the field, before anything of the world changes. The ranges
// are the ones the game itself writes: -1 stands for "none" only where the
// game uses it.
//
// Values the game leaves stale on purpose (the watched and simulated match,
// the home page's shown item, the match screen's settings) are not checked:
// every reader bounds them.
//
// The last pass: a series schedule that fits together and with the match
// lists (each finished entry with its match's format, sides and result),
// each id once in its table, a player in one club squad of each half
// of the year, a fixture's match id and status in step, a live match named
// by its fixture, a match's sides of the kinds it says; then what the game
// never writes and a loaded career would not get over: a live match not
// under way or a finished one not ended, a fixture naming a match that is
// gone, a fixture left behind by the calendar or a day step past a day not
// started, a club's eleven of players not its own, a club out of its home
// ground's country, a field setting, plan or table row twice.
#include "career/DayAdvance.h"
#include "career/SaveFile.h"
#include "career/SaveRules.h"
#include "career/Series.h"
#include "career/SeasonChange.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace save {

namespace {

constexpr int32_t NONE = -1;

class Checker {
public:
    explicit Checker(const CareerState& s) : m_s(s), m_players(static_cast<int64_t>(s.players.size()))
    {
        m_path.reserve(8);
    }

    bool Run();
    // The rules between records: ids once each, a player in one club squad
    // of each half of the year, a live match's fixture, the sides of a
    // match. Run after the field rules, so every value is in its range.
    bool Consistency();
    const std::string& Error() const { return m_error; }

private:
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
        m_error = BlockText(m_blockNumber, m_blockName) + ": " + PathText(m_path, field, index) + ": " + reason;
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

    // A ground a series match of the home nation may be set at: one of its
    // own or of no nation, or ground 1 for a nation without any (the venue
    // lists' stand-in); never another nation's.
    bool HomeVenue(int32_t groundId, int32_t nationId) const
    {
        bool nationHasGrounds = false;
        for (const CGround& g : m_s.grounds) {
            if (g.mi_id == groundId && (g.mi_countryId == nationId || g.mi_countryId == 0))
                return true;
            nationHasGrounds = nationHasGrounds || g.mi_countryId == nationId;
        }
        return !nationHasGrounds && groundId == 1;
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

    void SeriesSchedule();
    void SeriesTally();
    void SeriesResults();
    template <class T, class F>
    void IdsOnce(int number, const char* blockName, const char* listName, const std::vector<T>& records,
                 const char* field, F id);
    void UniqueIds();
    void SquadMembership();
    void LiveMatchFixtures();
    void MatchStatuses();
    void FixtureMatches();
    void DayOfTheFixtures();
    std::string AfterSeasonChange(const CDate& d) const;
    void CalendarDay();
    void ClubSelections();
    void ClubCountries();
    void TacticIds();
    void TableRows();
    void MatchSides(int number, const char* blockName, const char* listName,
                    const std::vector<std::unique_ptr<CMatch>>& matches);

    const CareerState& m_s;
    const int64_t m_players;
    std::vector<PathStep> m_path;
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
    if (h.schedule.size() > static_cast<size_t>(SERIES_MAX_MATCHES)) {
        Fail("schedule", -1,
             std::to_string(h.schedule.size()) + " matches, at most " + std::to_string(SERIES_MAX_MATCHES));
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
// plans are read: a plan made in the plan editor joins its list alone, and
// nothing but the saved game reads the counts), never exceed them.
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

// ------------------------------------------------------------ between records

bool Checker::Consistency()
{
    if (m_s.seriesFile)
        SeriesSchedule();
    if (Ok() && m_s.seriesFile)
        SeriesTally();
    if (Ok() && m_s.seriesFile)
        SeriesResults();
    if (Ok())
        UniqueIds();
    if (Ok())
        SquadMembership();
    if (Ok())
        FixtureMatches();
    if (Ok())
        LiveMatchFixtures();
    if (Ok())
        MatchSides(33, "live matches", "liveMatches", m_s.liveMatches);
    if (Ok())
        MatchSides(34, "finished matches", "finishedMatches", m_s.finishedMatches);
    if (Ok())
        MatchStatuses();
    if (Ok())
        DayOfTheFixtures();
    if (Ok())
        ClubSelections();
    if (Ok())
        ClubCountries();
    if (Ok())
        TacticIds();
    if (Ok())
        TableRows();
    return Ok();
}

// A series schedule as the series mode leaves it: its match count is its
// size; every entry between the same two nations (the first entry's), with
// at most one human side; entries played in schedule order, so the
// finished ones come first, then at most one started, then those not
// played. Entry i finished is finished match i, so there are no more
// finished entries than finished matches; the started entry is the one at
// the index, and it is there exactly when one match is live. An empty
// schedule (a series not set up) says nothing of the match lists.
void Checker::SeriesSchedule()
{
    Block(2, "series header");
    const save::SeriesHeader& h = m_s.series;
    const std::vector<CSeriesMatch>& schedule = h.schedule;
    const int32_t n = static_cast<int32_t>(schedule.size());
    if (h.matchCount != n) {
        Fail("matchCount", -1,
             "match count " + std::to_string(h.matchCount) + " where the schedule holds " + std::to_string(n));
        return;
    }
    int32_t finished = 0;
    int32_t started = -1;
    for (int32_t i = 0; i < n && Ok(); ++i) {
        const CSeriesMatch& e = schedule[static_cast<size_t>(i)];
        Scope entry(*this, "schedule", i);
        const CSeriesMatch& first = schedule.front();
        if (e.mi_homeTeam == e.mi_awayTeam)
            Fail("awayTeam", -1, "nation " + std::to_string(e.mi_awayTeam) + " plays itself");
        else if (e.mi_homeTeam != first.mi_homeTeam || e.mi_awayTeam != first.mi_awayTeam)
            Fail("homeTeam", -1,
                 "sides " + std::to_string(e.mi_homeTeam) + " v " + std::to_string(e.mi_awayTeam) +
                     " where the series is between " + std::to_string(first.mi_homeTeam) + " and " +
                     std::to_string(first.mi_awayTeam));
        else if (e.mb_homeHuman && e.mb_awayHuman)
            Fail("awayHuman", -1, "both sides coached by a human");
        else if (i > 0 && e.mi_state > schedule[static_cast<size_t>(i) - 1].mi_state)
            Fail("state", -1,
                 "state " + std::to_string(e.mi_state) + " after an entry in state " +
                     std::to_string(schedule[static_cast<size_t>(i) - 1].mi_state) +
                     ": the entries are played in schedule order");
        else if (e.mi_state == SERIESMATCHSTATE_STARTED && started >= 0)
            Fail("state", -1, "a second match started (entry " + std::to_string(started) + " is)");
        else if (e.mi_state == SERIESMATCHSTATE_NOTPLAYED && !HomeVenue(e.mi_venue, e.mi_homeTeam))
            Fail("venue", -1,
                 "venue " + std::to_string(e.mi_venue) + ", a ground of another nation than the home side, " +
                     std::to_string(e.mi_homeTeam) + ", where its match would be played");
        if (e.mi_state == SERIESMATCHSTATE_FINISHED)
            ++finished;
        if (e.mi_state == SERIESMATCHSTATE_STARTED && started < 0)
            started = i;
    }
    if (!Ok() || n == 0)
        return;
    const size_t live = m_s.liveMatches.size();
    if (started >= 0) {
        Scope entry(*this, "schedule", started);
        if (h.matchIndex != started)
            Fail("state", -1,
                 "started, but the index names entry " + std::to_string(h.matchIndex) + " as the one being played");
        else if (live != 1)
            Fail("state", -1, "started, but the file holds " + std::to_string(live) + " live matches, not its one");
        else if (const CMatch* m = m_s.liveMatches.front().get();
                 m && m->mi_groundId != schedule[static_cast<size_t>(started)].mi_venue)
            Fail("venue", -1,
                 "venue " + std::to_string(schedule[static_cast<size_t>(started)].mi_venue) +
                     " where its live match is at ground " + std::to_string(m->mi_groundId));
    } else if (live != 0) {
        Fail("schedule", -1, "no entry started, but the file holds " + std::to_string(live) + " live matches");
    }
    if (Ok() && static_cast<size_t>(finished) > m_s.finishedMatches.size())
        Fail("schedule", -1,
             std::to_string(finished) + " entries finished, but the file holds " +
                 std::to_string(m_s.finishedMatches.size()) + " finished matches");
}

// The tally and the index beside a schedule that fits together (above).
// An entry takes its result when its match is booked, so an entry not
// finished holds none, and each count is the number of finished entries
// with its result (a match without a result leaves its entry's code 0 and
// counts nowhere). With no match started, the index names the last match
// finished or the next one, made ready for its human side's eleven (-1
// before the first): the Continue of the human side's page starts the
// entry it names.
void Checker::SeriesTally()
{
    Block(2, "series header");
    const save::SeriesHeader& h = m_s.series;
    int32_t given[SERIESRESULT_TIE + 1] = {};
    int32_t finished = 0;
    bool started = false;
    for (size_t i = 0; i < h.schedule.size() && Ok(); ++i) {
        const CSeriesMatch& e = h.schedule[i];
        started = started || e.mi_state == SERIESMATCHSTATE_STARTED;
        if (e.mi_state == SERIESMATCHSTATE_FINISHED) {
            ++finished;
            if (e.mi_result > SERIESRESULT_NONE && e.mi_result <= SERIESRESULT_TIE)
                ++given[e.mi_result];
        } else if (e.mi_result != SERIESRESULT_NONE) {
            Scope entry(*this, "schedule", static_cast<int64_t>(i));
            Fail("result", -1,
                 "result " + std::to_string(e.mi_result) + " for an entry in state " + std::to_string(e.mi_state) +
                     ", not finished");
        }
    }
    const struct {
        const char* field;
        int32_t count;
        int32_t result;
    } tally[] = {{"homeWins", h.homeWins, SERIESRESULT_HOMEWIN},
                 {"awayWins", h.awayWins, SERIESRESULT_AWAYWIN},
                 {"draws", h.draws, SERIESRESULT_DRAW},
                 {"ties", h.ties, SERIESRESULT_TIE}};
    for (const auto& t : tally) {
        if (Ok() && t.count != given[t.result])
            Fail(t.field, -1,
                 std::to_string(t.count) + " where the schedule's results give " + std::to_string(given[t.result]));
    }
    if (!Ok() || started)
        return;
    const int32_t last = finished - 1;
    const int32_t next = finished < static_cast<int32_t>(h.schedule.size()) ? finished : last;
    if (h.matchIndex != last && h.matchIndex != next)
        Fail("matchIndex", -1,
             "schedule index " + std::to_string(h.matchIndex) + " with " + std::to_string(finished) +
                 " entries finished and none started: " + std::to_string(last) +
                 (next != last ? " or " + std::to_string(next) : std::string()));
}

// Each finished entry against its match (entry i's is finished match i):
// the same format, sides and ground, and the result the booking takes from
// it. A tally that follows a changed result agrees with the entries, so
// only the match shows the change.
void Checker::SeriesResults()
{
    Block(2, "series header");
    const save::SeriesHeader& h = m_s.series;
    for (size_t i = 0; i < h.schedule.size() && Ok(); ++i) {
        const CSeriesMatch& e = h.schedule[i];
        if (e.mi_state != SERIESMATCHSTATE_FINISHED)
            continue;
        Scope entry(*this, "schedule", static_cast<int64_t>(i));
        const CMatch* m = i < m_s.finishedMatches.size() ? m_s.finishedMatches[i].get() : nullptr;
        if (!m) {
            Fail("state", -1, "finished, but finished match " + std::to_string(i) + " is not there");
            return;
        }
        const std::string match = "finished match " + std::to_string(i) + " (match " + std::to_string(m->mi_matchId) + ")";
        const int32_t code = SeriesResultCode(*m);
        if (m->mi_competitionId != SeriesCompetitionId(e.mi_kind))
            Fail("kind", -1,
                 "kind " + std::to_string(e.mi_kind) + " where " + match + " is of competition " +
                     std::to_string(m->mi_competitionId));
        else if (m->mi_homeId != e.mi_homeTeam || m->mi_awayId != e.mi_awayTeam)
            Fail("homeTeam", -1,
                 "sides " + std::to_string(e.mi_homeTeam) + " v " + std::to_string(e.mi_awayTeam) + " where " + match +
                     " is " + std::to_string(m->mi_homeId) + " v " + std::to_string(m->mi_awayId));
        else if (m->mi_groundId != e.mi_venue)
            Fail("venue", -1,
                 "venue " + std::to_string(e.mi_venue) + " where " + match + " was played at ground " +
                     std::to_string(m->mi_groundId));
        else if (e.mi_result != code)
            Fail("result", -1, "result " + std::to_string(e.mi_result) + " where " + match + " gives " + std::to_string(code));
    }
}

// Each record's id once in its table: every find by id takes the first.
template <class T, class F>
void Checker::IdsOnce(int number, const char* blockName, const char* listName, const std::vector<T>& records,
                      const char* field, F id)
{
    if (!Ok())
        return;
    Block(number, blockName);
    std::unordered_map<int32_t, size_t> first;
    first.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        auto [held, fresh] = first.emplace(id(records[i]), i);
        if (fresh)
            continue;
        Scope entry(*this, listName, static_cast<int64_t>(i));
        Fail(field, -1, "id " + std::to_string(held->first) + " is also " + listName + "[" +
                            std::to_string(held->second) + "]'s");
        return;
    }
}

void Checker::UniqueIds()
{
    IdsOnce(9, "teams", "teams", m_s.teams, "id", [](const CTeam& t) { return t.mi_id; });
    // A player's id is his place in the table.
    Block(10, "players");
    for (size_t i = 0; i < m_s.players.size() && Ok(); ++i) {
        if (m_s.players[i].mi_id == static_cast<int32_t>(i))
            continue;
        Scope entry(*this, "players", static_cast<int64_t>(i));
        Fail("id", -1, "id " + std::to_string(m_s.players[i].mi_id) + " where his place is " + std::to_string(i));
    }
    IdsOnce(11, "fixtures", "fixtures", m_s.fixtures, "fixtureNumber",
            [](const CFixture& f) { return f.mi_fixtureNumber; });
    IdsOnce(12, "staff", "staff", m_s.staff, "id", [](const CStaff& c) { return c.mi_id; });
    IdsOnce(13, "grounds", "grounds", m_s.grounds, "id", [](const CGround& g) { return g.mi_id; });
    IdsOnce(15, "seasons", "seasons", m_s.seasons, "id", [](const CSeason& x) { return x.mi_id; });
    IdsOnce(16, "injury types", "injuryTypes", m_s.injuryTypes, "id", [](const CInjuryType& t) { return t.mi_id; });
    IdsOnce(19, "countries", "countries", m_s.countries, "id", [](const CCountry& c) { return c.mi_id; });
    IdsOnce(20, "competitions", "competitions", m_s.competitions, "id", [](const CCompetition& c) { return c.mi_id; });
    // The three pair series of a triangular tournament share its id.
    IdsOnce(28, "triangular tournaments", "triangularTournaments", m_s.triangularTournaments, "id",
            [](const CTriangularTournament& t) { return t.mi_id; });
    IdsOnce(29, "climates", "climates", m_s.climates, "id", [](const CClimate& c) { return c.mi_id; });
    IdsOnce(32, "tours", "tours", m_s.tours, "id", [](const CTour& t) { return t.mi_id; });
    IdsOnce(35, "group tournaments", "groupTournaments", m_s.groupTournaments, "id",
            [](const CGroupTournament& g) { return g.mi_id; });
    // A user coach is a coach of the staff too.
    Block(8, "user coaches");
    for (size_t i = 0; i < m_s.userCoaches.size() && Ok(); ++i) {
        const int32_t id = m_s.userCoaches[i].m_coach.mi_id;
        const bool held = std::any_of(m_s.staff.begin(), m_s.staff.end(), [id](const CStaff& c) { return c.mi_id == id; });
        if (held)
            continue;
        Scope entry(*this, "userCoaches", static_cast<int64_t>(i));
        Fail("id", -1, "no coach with id " + std::to_string(id) + " in the staff");
    }
    // Match ids over both lists: a scorecard or a news link finds the first.
    if (!Ok())
        return;
    std::unordered_map<int32_t, std::string> seen;
    const std::pair<int, const std::vector<std::unique_ptr<CMatch>>*> lists[2] = {{33, &m_s.liveMatches},
                                                                                  {34, &m_s.finishedMatches}};
    for (const auto& [number, list] : lists) {
        const char* listName = number == 33 ? "liveMatches" : "finishedMatches";
        Block(number, number == 33 ? "live matches" : "finished matches");
        for (size_t i = 0; i < list->size() && Ok(); ++i) {
            const int32_t id = (*list)[i]->mi_matchId;
            const std::string here = std::string(listName) + "[" + std::to_string(i) + "]";
            auto [held, fresh] = seen.emplace(id, here);
            if (fresh)
                continue;
            Scope entry(*this, listName, static_cast<int64_t>(i));
            Fail("matchId", -1, "id " + std::to_string(id) + " is also " + held->second + "'s");
        }
    }
}

// A player is in the squad of at most one club playing in the April half
// of the year (the clubs of the April nation) and one of the October half,
// once; he names that club as his club of the half; and the placeholder
// player 0 stands for an empty slot only.
void Checker::SquadMembership()
{
    Block(9, "teams");
    struct Place {
        size_t team;
        int slot;
    };
    std::unordered_map<int64_t, Place> held;
    for (size_t i = 0; i < m_s.teams.size() && Ok(); ++i) {
        const CTeam& t = m_s.teams[i];
        const bool april = t.mi_countryId == APRIL_SEASON_COUNTRY;
        Scope team(*this, "teams", static_cast<int64_t>(i));
        for (int k = 0; k < CTeam::SQUAD_SLOTS && Ok(); ++k) {
            const int32_t index = t.mi_squad[k];
            if (index == 0)
                continue;
            const int64_t key = (static_cast<int64_t>(index) << 1) | (april ? 1 : 0);
            auto [first, fresh] = held.emplace(key, Place{i, k});
            if (!fresh) {
                const std::string other = "teams[" + std::to_string(first->second.team) + "].squad[" +
                                          std::to_string(first->second.slot) + "]";
                Fail("squad", k, "player " + std::to_string(index) + " is in " + other + " too");
                return;
            }
            const CPlayer& p = m_s.players[static_cast<size_t>(index)];
            if (p.mi_aprilTeam != t.mi_id && p.mi_octoberTeam != t.mi_id)
                Fail("squad", k, "player " + std::to_string(index) + " names clubs " + std::to_string(p.mi_aprilTeam) +
                                     " and " + std::to_string(p.mi_octoberTeam) + ", not " + std::to_string(t.mi_id));
        }
    }
}

// A live match of a career was made from a fixture, which names it until
// the result is booked; the series mode plays its schedule without
// fixtures. A fixture names its match until the result is folded into it
// at the change of season: a fixture still to be played names none, and
// one with its result holds -1.
void Checker::LiveMatchFixtures()
{
    if (m_s.seriesFile)
        return;
    Block(11, "fixtures");
    for (size_t i = 0; i < m_s.fixtures.size() && Ok(); ++i) {
        const CFixture& f = m_s.fixtures[i];
        Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
        if ((f.mi_status == FIXTURE_PLAYED) != (f.mi_matchId == -1))
            Fail("matchId", -1, "match id " + std::to_string(f.mi_matchId) + " with status " +
                                    std::to_string(f.mi_status) + " (a result folded in holds -1, and only it)");
        else if (f.mi_status == FIXTURE_SCHEDULED && f.mi_matchId != 0)
            Fail("matchId", -1, "match id " + std::to_string(f.mi_matchId) + " for a fixture still to be played");
    }
    if (!Ok())
        return;
    Block(33, "live matches");
    std::unordered_map<int32_t, size_t> fixtureOf;
    for (size_t i = 0; i < m_s.fixtures.size(); ++i)
        if (m_s.fixtures[i].mi_matchId > 0)
            fixtureOf.emplace(m_s.fixtures[i].mi_matchId, i);
    for (size_t i = 0; i < m_s.liveMatches.size() && Ok(); ++i) {
        const int32_t id = m_s.liveMatches[i]->mi_matchId;
        if (fixtureOf.count(id))
            continue;
        Scope match(*this, "liveMatches", static_cast<int64_t>(i));
        Fail("matchId", -1, "no fixture names match " + std::to_string(id));
    }
}

// A match's sides are of the kinds its side-kinds value says (clubs,
// nations, or a club at home to a touring nation); its toss winner, its
// innings' sides and its result name those sides or nobody.
void Checker::MatchSides(int number, const char* blockName, const char* listName,
                         const std::vector<std::unique_ptr<CMatch>>& matches)
{
    Block(number, blockName);
    auto isClub = [this](int32_t id) {
        return std::any_of(m_s.teams.begin(), m_s.teams.end(), [id](const CTeam& t) { return t.mi_id == id; });
    };
    for (size_t i = 0; i < matches.size() && Ok(); ++i) {
        const CMatch& m = *matches[i];
        Scope match(*this, listName, static_cast<int64_t>(i));
        const bool homeClub = m.mi_sideKinds != SIDEKINDS_NATIONS;
        const bool awayClub = m.mi_sideKinds == SIDEKINDS_CLUBS;
        if (isClub(m.mi_homeId) != homeClub || (!homeClub && !HasCountry(m.mi_homeId))) {
            Fail("homeId", -1, std::string("side ") + std::to_string(m.mi_homeId) + " is not a " +
                                   (homeClub ? "club" : "nation") + " as side kinds " +
                                   std::to_string(m.mi_sideKinds) + " say");
            return;
        }
        if (isClub(m.mi_awayId) != awayClub || (!awayClub && !HasCountry(m.mi_awayId))) {
            Fail("awayId", -1, std::string("side ") + std::to_string(m.mi_awayId) + " is not a " +
                                   (awayClub ? "club" : "nation") + " as side kinds " +
                                   std::to_string(m.mi_sideKinds) + " say");
            return;
        }
        auto side = [&m](int32_t id, std::initializer_list<int32_t> nobody) {
            return id == m.mi_homeId || id == m.mi_awayId || std::find(nobody.begin(), nobody.end(), id) != nobody.end();
        };
        const struct {
            const char* name;
            int32_t id;
        } named[] = {{"tossWinner", m.mi_tossWinner}, {"battingSide", m.mi_battingSide},
                     {"fieldingSide", m.mi_fieldingSide}};
        for (const auto& n : named) {
            if (!side(n.id, {0}))
                Fail(n.name, -1, "side " + std::to_string(n.id) + " does not play in this match");
        }
        for (int k = 0; k < INNINGS_SLOTS && Ok(); ++k) {
            Scope innings(*this, "innings", k);
            const CInnings& in = m.m_innings[k];
            if (!side(in.mi_battingSide, {0}))
                Fail("battingSide", -1, "side " + std::to_string(in.mi_battingSide) + " does not play in this match");
            else if (!side(in.mi_fieldingSide, {0}))
                Fail("fieldingSide", -1,
                     "side " + std::to_string(in.mi_fieldingSide) + " does not play in this match");
        }
        if (Ok() && !side(m.mi_winnerId, {0, -1}))
            Fail("winnerId", -1, "side " + std::to_string(m.mi_winnerId) + " does not play in this match");
        if (Ok() && !side(m.mi_loserId, {0, -1}))
            Fail("loserId", -1, "side " + std::to_string(m.mi_loserId) + " does not play in this match");
    }
}

// ------------------------------------------------ what the game never writes

// A live match is under way from its set-up on: status 0 belongs to a match
// being set up, which no save holds (the day advance would never play it
// on). A finished match was booked at its end, whatever its result: an
// abandoned or no-result match ends as any other.
void Checker::MatchStatuses()
{
    Block(33, "live matches");
    for (size_t i = 0; i < m_s.liveMatches.size() && Ok(); ++i) {
        if (m_s.liveMatches[i]->mi_status != MATCHSTATUS_NONE)
            continue;
        Scope match(*this, "liveMatches", static_cast<int64_t>(i));
        Fail("status", -1, "status 0 (a match being set up) for a live match");
    }
    Block(34, "finished matches");
    for (size_t i = 0; i < m_s.finishedMatches.size() && Ok(); ++i) {
        const int32_t status = m_s.finishedMatches[i]->mi_status;
        if (status == MATCHSTATUS_FINISHED)
            continue;
        Scope match(*this, "finishedMatches", static_cast<int64_t>(i));
        Fail("status", -1,
             "status " + std::to_string(status) + " for a finished match (a match is booked at its end, " +
                 std::to_string(MATCHSTATUS_FINISHED) + ")");
    }
}

// A fixture whose match was made names that match, live or finished, until
// its result is folded in: a match id no match holds would leave the
// fixture neither played nor to be played. A fixture that made no match
// names 0. (What a fixture still to be played or played names is
// LiveMatchFixtures' rule.)
void Checker::FixtureMatches()
{
    if (m_s.seriesFile)
        return;
    std::unordered_set<int32_t> held;
    for (const auto* list : {&m_s.liveMatches, &m_s.finishedMatches})
        for (const auto& m : *list)
            held.insert(m->mi_matchId);
    Block(11, "fixtures");
    for (size_t i = 0; i < m_s.fixtures.size() && Ok(); ++i) {
        const CFixture& f = m_s.fixtures[i];
        if (f.mi_status == FIXTURE_PLAYED || f.mi_status == FIXTURE_SCHEDULED || f.mi_matchId <= 0 ||
            held.count(f.mi_matchId))
            continue;
        Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
        Fail("matchId", -1,
             "match id " + std::to_string(f.mi_matchId) + " with status " + std::to_string(f.mi_status) +
                 ", but no live or finished match has that id");
    }
}

// The steps a call of the day advance returns at, and the match screen
// leaves the day at: the only ones a save can stand at. The others are
// passed within one call.
bool IsResumableDayStep(int32_t step)
{
    switch (step) {
    case DAYSTEP_START:
    case DAYSTEP_MORNING:
    case DAYSTEP_USER_SIDES:
    case DAYSTEP_CHECK_SELECTION:
    case DAYSTEP_MATCH_SCREEN:
    case DAYSTEP_SCORECARD:
    case DAYSTEP_SCOREBOARD:
    case DAYSTEP_END:
        return true;
    default:
        return false;
    }
}

// The career's day advance plays each fixture on its date: the day's first
// call marks every fixture dated today (its match made, or waiting for a
// user side's selection) and takes it into today's list before it moves off
// the start of the day, or goes straight to the end of a day without
// fixtures or live matches; the end of the day moves the calendar on. So a
// fixture still to be played is never dated before today, and dated today
// only while the day stands at its start; a fixture of today already marked
// means the day has started. A day step past the start with the day's
// fixtures unmarked would skip them and the day's processing.
void Checker::DayOfTheFixtures()
{
    const CCalendar& c = m_s.calendar;
    if (m_s.seriesFile || c.mi_mode != GAMEMODE_CAREER)
        return;
    const int64_t today = CalendarDayKey(c.m_date);
    const bool started = c.mi_dayStep != DAYSTEP_START;
    Block(11, "fixtures");
    int64_t todays = -1;
    for (size_t i = 0; i < m_s.fixtures.size() && Ok(); ++i) {
        const CFixture& f = m_s.fixtures[i];
        const int64_t day = CalendarDayKey(f.m_date);
        // A fixture still to be played is found by its date, and its day
        // number and season say the same day: one that disagrees would be
        // played on a day its season never reaches, or never.
        if (f.mi_status == FIXTURE_SCHEDULED) {
            const int32_t number = f.m_date.mi_dayNumber;
            if (!IsSeasonDayNumber(number)) {
                Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
                Fail("date.dayNumber", -1, std::to_string(number) + " is not a day of a season (0 to " +
                                          std::to_string(SEASON_DAY_NUMBERS - 1) + ")");
                break;
            }
            const CDate meant = DayNumberToDate(number, f.m_date.mi_seasonId);
            if (CalendarDayKey(meant) != day) {
                Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
                const std::string date = FormatDate(f.m_date);
                Fail("date", -1,
                     "still to be played on " + date + ", but day " + std::to_string(number) + " of season " +
                         std::to_string(f.m_date.mi_seasonId) + " is " + FormatDate(meant));
                break;
            }
        }
        // Nor is any season after the last one played.
        if (f.mi_status == FIXTURE_SCHEDULED && IsCareerOver(f.m_date.mi_seasonId)) {
            Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
            Fail("date.seasonId", -1,
                 "still to be played in season " + std::to_string(f.m_date.mi_seasonId) +
                     ", after the career's last (" + std::to_string(LAST_CAREER_SEASON) + ")");
            break;
        }
        // Nor a day after its season's change into the next.
        if (f.mi_status == FIXTURE_SCHEDULED) {
            if (const std::string late = AfterSeasonChange(f.m_date); !late.empty()) {
                Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
                Fail("date.dayNumber", -1, "still to be played on " + late);
                break;
            }
        }
        if (f.mi_status == FIXTURE_SCHEDULED && day < today) {
            Scope fixture(*this, "fixtures", static_cast<int64_t>(i));
            const std::string date = FormatDate(f.m_date);
            Fail("date", -1, "still to be played on " + date + ", before today (" + FormatDate(c.m_date) + ")");
        } else if (day == today && todays < 0 && started == (f.mi_status == FIXTURE_SCHEDULED)) {
            todays = static_cast<int64_t>(i);
        }
    }
    if (!Ok())
        return;
    Block(3, "calendar");
    Scope calendar(*this, "calendar");
    CalendarDay();
    if (!Ok())
        return;
    const std::string step = "step " + std::to_string(c.mi_dayStep);
    if (!IsResumableDayStep(c.mi_dayStep))
        Fail("dayStep", -1, step + " is passed within one call of the day advance; no save stands at it");
    else if (todays >= 0 && started)
        Fail("dayStep", -1,
             step + ", but fixtures[" + std::to_string(todays) +
                 "] of today is still to be played (the day's start marks every fixture of the day)");
    else if (todays >= 0)
        Fail("dayStep", -1,
             step + " (the start of the day), but fixtures[" + std::to_string(todays) +
                 "] of today has been taken up already");
    else if (started && c.mi_dayStep != DAYSTEP_END && m_s.todaysFixtures.empty() && m_s.liveMatches.empty())
        Fail("dayStep", -1, step + " on a day without fixtures or live matches, which goes from its start to its end");
}

// "day N of season S (date), after its change of season on day C" for a
// day no calendar reaches; "" for one it does.
std::string Checker::AfterSeasonChange(const CDate& d) const
{
    const std::optional<int32_t> change = SeasonChangeDay(m_s.competitionEvents, d.mi_seasonId);
    if (!change || d.mi_dayNumber <= *change)
        return {};
    return "day " + std::to_string(d.mi_dayNumber) + " of season " + std::to_string(d.mi_seasonId) + " (" +
           FormatDate(d) + "), after its change of season on day " + std::to_string(*change) +
           ": no calendar reaches it";
}

// The calendar's own day is one its season reaches; a career over stands on
// the day its last season's change left it (the change moves the season on
// at once; the day then ends as any other).
void Checker::CalendarDay()
{
    const CDate& d = m_s.calendar.m_date;
    if (!IsCareerOver(d.mi_seasonId)) {
        if (const std::string late = AfterSeasonChange(d); !late.empty())
            Fail("date.dayNumber", -1, late);
        return;
    }
    const std::optional<int32_t> change = SeasonChangeDay(m_s.competitionEvents, LAST_CAREER_SEASON);
    if (!change) {
        Fail("date.seasonId", -1,
             "season " + std::to_string(d.mi_seasonId) + ", but season " + std::to_string(LAST_CAREER_SEASON) +
                 " never changes into it");
        return;
    }
    const int32_t ending = *change + 1;
    if (d.mi_dayNumber != ending) {
        const CDate end = DayNumberToDate(ending, LAST_CAREER_SEASON);
        Fail("date.dayNumber", -1,
             "day " + std::to_string(d.mi_dayNumber) + " of a career over, which stands on day " +
                 std::to_string(ending) + " of season " + std::to_string(LAST_CAREER_SEASON) + " (" +
                 FormatDate(end) + "), the day after its last season's change");
    }
}

// A club's eleven and roles name players of its own squad, or nobody: -1,
// or the placeholder player 0 (a role the database leaves until the first
// pick). A player who has left the club this season may still stand there until
// its next pick (a transfer takes him out of the squad only): the movement
// log's line of his leaving names him until the change of season.
void Checker::ClubSelections()
{
    auto key = [](int32_t club, int32_t player) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(club)) << 32) | static_cast<uint32_t>(player);
    };
    std::unordered_set<uint64_t> left;
    for (const CPlayerMovement& line : m_s.playerMovements)
        if (line.mi_player > 0)
            left.insert(key(line.mi_from, line.mi_player));
    Block(9, "teams");
    for (size_t i = 0; i < m_s.teams.size() && Ok(); ++i) {
        const CTeam& t = m_s.teams[i];
        Scope team(*this, "teams", static_cast<int64_t>(i));
        auto check = [&](const char* field, int32_t index, int64_t at) {
            if (!Ok() || index == NONE || index == 0 ||
                (std::find(std::begin(t.mi_squad), std::end(t.mi_squad), index) != std::end(t.mi_squad)) ||
                left.count(key(t.mi_id, index)))
                return;
            Fail(field, at, "player " + std::to_string(index) + " is not of the club's squad, nor has he left it");
        };
        for (int k = 0; k < CTeam::ELEVEN; ++k)
            check("eleven", t.mi_eleven[k], k);
        check("wicketKeeper", t.mi_wicketKeeper, -1);
        check("captain", t.mi_captain, -1);
        check("openingBowler1", t.mi_openingBowler1, -1);
        check("openingBowler2", t.mi_openingBowler2, -1);
    }
}

// The world gives every club its country and a home ground in it, and
// neither changes in a career: the country sets the club's half of the
// year and its overseas rule.
void Checker::ClubCountries()
{
    Block(9, "teams");
    for (size_t i = 0; i < m_s.teams.size() && Ok(); ++i) {
        const CTeam& t = m_s.teams[i];
        const auto ground = std::find_if(m_s.grounds.begin(), m_s.grounds.end(),
                                         [&t](const CGround& g) { return g.mi_id == t.mi_homeGroundId; });
        if (ground == m_s.grounds.end() || ground->mi_countryId == 0 || ground->mi_countryId == t.mi_countryId)
            continue;
        Scope team(*this, "teams", static_cast<int64_t>(i));
        Fail("countryId", -1,
             "country " + std::to_string(t.mi_countryId) + ", but its home ground " +
                 std::to_string(t.mi_homeGroundId) + " is in country " + std::to_string(ground->mi_countryId));
    }
}

// A field setting or a bowling plan is found by its id.
void Checker::TacticIds()
{
    IdsOnce(25, "field settings", "fieldSettings", m_s.fieldSettings, "id",
            [](const CFieldSetting& f) { return f.mi_id; });
    IdsOnce(30, "pace bowling plans", "plans", m_s.pacePlans, "id", [](const CBowlingPlan& p) { return p.mi_id; });
    IdsOnce(31, "spin bowling plans", "plans", m_s.spinPlans, "id", [](const CBowlingPlan& p) { return p.mi_id; });
}

// A competition's table holds a side once: a result is booked in the first
// row of its side.
void Checker::TableRows()
{
    Block(20, "competitions");
    for (size_t i = 0; i < m_s.competitions.size() && Ok(); ++i) {
        const std::vector<CTableRow>& table = m_s.competitions[i].mv_table;
        std::unordered_map<int32_t, size_t> first;
        for (size_t k = 0; k < table.size(); ++k) {
            auto [held, fresh] = first.emplace(table[k].mi_teamId, k);
            if (fresh)
                continue;
            Scope competition(*this, "competitions", static_cast<int64_t>(i));
            Scope row(*this, "table", static_cast<int64_t>(k));
            Fail("teamId", -1,
                 "side " + std::to_string(held->first) + " is also table[" + std::to_string(held->second) + "]'s");
            break;
        }
    }
}

} // namespace

bool CheckCareerState(const CareerState& state, std::string& error, bool matchFieldsOnly)
{
    Checker checker(state);
    if (!checker.Run()) {
        error = checker.Error();
        return false;
    }
    if (!CheckFieldRules(state, error, matchFieldsOnly ? FieldRuleScope::MATCH_BLOCKS : FieldRuleScope::EVERY_BLOCK))
        return false;
    if (!checker.Consistency()) {
        error = checker.Error();
        return false;
    }
    return true;
}

} // namespace save
