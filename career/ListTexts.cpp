// The column texts of the fixtures, results and statistics lists
// (ListTexts.h, and the text members of CMatchListRow and CStatRow).
#include "career/ListTexts.h"

#include "engine/Match.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Printed wherever a row names nothing that can be found. Being a plain pointer, it converts to
// std::string in the conditional returns below.
const char* const MISSING = "-";

using rec::FieldText;

// A lookup that fails gives the placeholder rather than an empty name, so the texts joined from
// two names keep their shape, such as "- v -" when neither club is found.
std::string ClubName(int32_t id)
{
    const CTeam* club = FindTeam(id);
    return club ? FieldText(club->ms_name) : MISSING;
}

std::string ListNationName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? FieldText(nation->ms_name) : MISSING;
}

// Each side by its own id: clubs from 1000 up, nations below.
std::string SideName(int32_t id)
{
    return id >= FIRST_TEAM_ID ? ClubName(id) : ListNationName(id);
}

// A finished match's side: clubs in the domestic competitions; in the
// international ones a nation, or the club that hosts a touring side.
std::string MatchSideName(int32_t competitionId, int32_t sideId)
{
    // Ids of 500 and above are international, where a side may be a club or a nation, so the size
    // of its id decides. Below 500 a side is looked up as a club whatever its id.
    return competitionId > 499 ? SideName(sideId) : ClubName(sideId);
}

// Formats into a fixed buffer: snprintf cuts text longer than 255 characters instead of
// overrunning it. The arguments go through C varargs, so each must be a plain value matching its
// conversion; a std::string cannot be passed.
std::string Printf(const char* format, auto... values)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// A winning margin with its unit: "1 wicket", "3 wickets", "1 run".
std::string Margin(int32_t margin, const char* unit)
{
    // Only exactly 1 is singular, so 0 gives "0 runs". The unit is passed in the singular and the
    // format adds the "s".
    return Printf(margin == 1 ? "%d %s" : "%d %ss", margin, unit);
}

std::string MatchTitle(int32_t matchId)
{
    // A negative id stands for no match, so the search is skipped. Only the finished matches are
    // searched, so a live match's id also reads "-".
    if (matchId < 0)
        return MISSING;
    const CMatch* m = FindFinishedMatch(matchId);
    if (!m)
        return MISSING;
    return MatchSideName(m->mi_competitionId, m->mi_homeId) + " v " + MatchSideName(m->mi_competitionId, m->mi_awayId);
}

std::string MatchStartText(int32_t matchId)
{
    // The same rule as MatchTitle: a negative id and an id not among the finished matches both end
    // in the placeholder.
    const CMatch* m = matchId < 0 ? nullptr : FindFinishedMatch(matchId);
    return m ? FormatDate(m->m_startDate) : MISSING;
}

// "05" and "Jan" of a date, as FormatDate writes them.
void DayAndMonth(const CDate& date, std::string& day, std::string& month)
{
    // The text is cut at its first two spaces. For "05 Jan 2008" they are at 2 and 6, so the day
    // is characters 0 to 1 and the month the three characters from 3. Without a space the day
    // takes the whole text and the month reads "-".
    const std::string text = FormatDate(date);
    const size_t first = text.find(' ');
    const size_t second = text.find(' ', first + 1);
    day = text.substr(0, first);
    month = first == std::string::npos ? MISSING : text.substr(first + 1, second - first - 1);
}

// The result a row shows, from its finished match or its played fixture.
struct CRowResult {
    // Stays false when the match or fixture cannot be reached. Callers must test it first, because
    // the other fields then hold only their zero defaults.
    bool found = false;
    // Matters because a fixture read this way leaves multiDay false whatever its format. Texts
    // that depend on the format have to test both flags.
    bool fixture = false;   // read from a played fixture
    bool multiDay = false;  // a finished match of a multi-day type
    int32_t winner = 0;
    int32_t loser = 0;
    int32_t kind = 0;
    int32_t margin = 0;
};

// A live match that has ended today and waits for the evening's booking:
// its result is known, and the lists show it at once.
const CMatch* EndedLiveMatch(const CMatchListRow& row)
{
    if (row.mi_kind != MATCHROW_LIVE || row.mi_matchId == -1)
        return nullptr;
    // The id decides which match is meant: once it is found the search ends, and a match not yet
    // finished gives null. Null therefore means either still being played or not in the live list.
    for (const std::unique_ptr<CMatch>& m : g_LiveMatches)
        if (m && m->mi_matchId == row.mi_matchId)
            return m->mi_status == MATCHSTATUS_FINISHED ? m.get() : nullptr;
    return nullptr;
}

// A live row whose match is still being played.
bool InPlay(const CMatchListRow& row) { return row.mi_kind == MATCHROW_LIVE && !EndedLiveMatch(row); }

// Gathers the result from whichever record the row points to, so that the text methods need not
// know the source. A plain fixture or a match in play comes back with found false.
CRowResult ResultOf(const CMatchListRow& row)
{
    CRowResult r;
    // An ended live match is read like a finished one, straight from the live list, since the
    // finished list does not hold it until it is booked.
    if (row.mi_kind == MATCHROW_FINISHED || EndedLiveMatch(row)) {
        const CMatch* m = row.mi_kind == MATCHROW_FINISHED ? FindFinishedMatch(row.mi_matchId) : EndedLiveMatch(row);
        if (!m)
            return r;
        r.found = true;
        r.multiDay = m->IsMultiDay();
        r.winner = m->mi_winnerId;
        r.loser = m->mi_loserId;
        r.kind = m->mi_resultKind;
        r.margin = m->mi_margin;
    } else if (row.mi_kind == MATCHROW_PLAYED_FIXTURE) {
        // The index is a position in g_Fixtures taken when the row was collected, so it is checked
        // against the list's present size. The negative test comes first, because the cast would
        // turn -1 into a huge number.
        if (row.mi_fixtureIndex < 0 || static_cast<size_t>(row.mi_fixtureIndex) >= g_Fixtures.size())
            return r;
        const CFixture& f = g_Fixtures[static_cast<size_t>(row.mi_fixtureIndex)];
        r.found = true;
        r.fixture = true;
        // With home 1001, away 1002 and winner 1002 the loser becomes 1001. When neither side won,
        // the next step still names the home side, so the loser means something only together with
        // a winner.
        r.winner = f.mi_winnerId;
        // A fixture keeps only its winner: the loser is the other side.
        r.loser = f.mi_winnerId == f.mi_homeId ? f.mi_awayId : f.mi_homeId;
        r.kind = f.mi_resultKind;
        r.margin = f.mi_margin;
    }
    return r;
}

} // namespace

// ------------------------------------------------------------ shared texts

std::string GetTeamShortName(int32_t teamId)
{
    // Negative ids are stopped here; 0 and the other ids below the club range go to the nation
    // lookup.
    if (teamId < 0)
        return MISSING;
    if (teamId >= FIRST_TEAM_ID) {
        const CTeam* club = FindTeam(teamId);
        return club ? FieldText(club->ms_shortName) : MISSING;
    }
    const CCountry* nation = FindCountry(teamId);
    return nation ? FieldText(nation->ms_shortName) : MISSING;
}

char ToLowerChar(char c)
{
    // The sum is done in int, hence the cast back: 'C' is 2 past 'A' and becomes 'c'. Characters
    // outside the range, accented ones included, pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ------------------------------------------------------------ team totals

std::string TeamTotalText(const CTeamTotalRow& row)
{
    if (row.mi_matchId < 0)
        return MISSING;
    if (row.mi_wickets == 10)
        return Printf("%d", row.mi_runs);
    return Printf("%d/%d", row.mi_runs, row.mi_wickets);
}

std::string FinishedMatchDateText(const CTeamTotalRow& row)
{
    return MatchStartText(row.mi_matchId);
}

std::string FinishedMatchTeamName(const CTeamTotalRow& row)
{
    // Both ids are needed: the team id names the side, and the match supplies the competition that
    // decides how that id is looked up.
    if (row.mi_teamId < 0 || row.mi_matchId < 0)
        return MISSING;
    const CMatch* m = FindFinishedMatch(row.mi_matchId);
    return m ? MatchSideName(m->mi_competitionId, row.mi_teamId) : MISSING;
}

std::string FinishedMatchTitle(const CTeamTotalRow& row)
{
    return MatchTitle(row.mi_matchId);
}

// ------------------------------------------------------------ statistics rows

std::string CStatRow::PlayerNameText() const
{
    // The player id is used as an index into the player table, so a negative one must not reach
    // the lookup.
    const CPlayer* p = mi_playerId < 0 ? nullptr : PlayerByIndex(mi_playerId);
    if (!p)
        return MISSING;
    return FieldText(p->ms_initials) + " " + p->GetShortSurname(999);
}

std::string CStatRow::TeamNameText() const
{
    return mi_teamId < 0 ? MISSING : SideName(mi_teamId);
}

std::string CStatRow::RunsText() const
{
    // A negative value marks a row without a score, while 0 is a real score and is shown. A second
    // value of 1 adds the star of a not-out innings: 87 gives "87*".
    if (mi_value < 0)
        return MISSING;
    return Printf(mi_second == 1 ? "%d*" : "%d", mi_value);
}

std::string CStatRow::FiguresText() const
{
    // The second value holds the wickets and the first the runs, so 5 and 32 give "5/32". A row
    // without figures is left blank, not shown as "-".
    if (mi_second < 0 || mi_value < 0)
        return "";
    return Printf("%d/%d", mi_second, mi_value);
}

// An average needs a dismissal, or a wicket: without one there is none to
// show, as everywhere else in the game.
std::string CStatRow::BattingAverageText() const
{
    // Subtracted in 64 bits so that extreme stored values cannot overflow. 12 innings with 3 not
    // outs leave 9 dismissals; 4 with 4 leave none, and the guard also keeps BattingAverage from
    // being asked without a dismissal.
    if (int64_t{mi_innings} - mi_notOuts < 1)
        return MISSING;
    return Printf("%1.2f", static_cast<double>(BattingAverage()));
}

std::string CStatRow::BowlingAverageText() const
{
    if (mi_second < 1)
        return MISSING;
    return Printf("%1.2f", static_cast<double>(BowlingAverage()));
}

std::string CStatRow::VenueText() const
{
    // The row holds no ground of its own, so the venue is reached through the finished match, and
    // a failure at either step gives "-".
    const CMatch* m = mi_matchId < 0 ? nullptr : FindFinishedMatch(mi_matchId);
    const CGround* ground = m ? FindGround(m->mi_groundId) : nullptr;
    return ground ? FieldText(ground->ms_name) : MISSING;
}

std::string CStatRow::MatchText() const
{
    return MatchTitle(mi_matchId);
}

std::string CStatRow::DateText() const
{
    return MatchStartText(mi_matchId);
}

// ------------------------------------------------------------ match-list rows

std::string CMatchListRow::DateRangeText() const
{
    // Comparing the day of the month is enough, because a match lasts five days at most and cannot
    // reach the same day number in another month.
    if (m_start.mi_day == m_end.mi_day)
        return FormatDate(m_start);
    std::string startDay, startMonth, endDay, endMonth;
    DayAndMonth(m_start, startDay, startMonth);
    DayAndMonth(m_end, endDay, endMonth);
    // The month is written once when both ends share it: "05 - 09 Jan", but "30 Jan - 03 Feb"
    // across a month end. A range carries no year, unlike the single day above.
    const std::string first = m_start.mi_month == m_end.mi_month ? startDay + " -" : startDay + " " + startMonth + " -";
    return first + " " + endDay + " " + endMonth;
}

std::string CMatchListRow::TeamsText() const
{
    const int32_t id = mi_competitionId;
    // The ranking ids stand for tables, not for a meeting of two sides, so they are answered
    // before the range tests.
    if (id == COMPID_TEST_RANKING || id == COMPID_ODI_RANKING)
        return "";
    // The tests run from the highest ids down, and each relies on the one before: above the tour
    // ids both sides are nations, within them a club hosts a nation, and below them both are
    // clubs.
    if (id > COMPID_TOUR_4DAY)
        return ListNationName(mi_firstTeamId) + " v " + ListNationName(mi_secondTeamId);
    if (id >= COMPID_TOUR_3DAY)
        return ClubName(mi_firstTeamId) + " v " + ListNationName(mi_secondTeamId);
    return ClubName(mi_firstTeamId) + " v " + ClubName(mi_secondTeamId);
}

std::string CMatchListRow::VenueText() const
{
    // Uses the ground id copied into the row, so it also works for fixtures that have no match
    // yet.
    const CGround* ground = FindGround(mi_groundId);
    return ground ? FieldText(ground->ms_name) + ", " + FieldText(ground->ms_address1) : MISSING;
}

std::string CMatchListRow::CityText() const
{
    const CGround* ground = FindGround(mi_groundId);
    return ground ? FieldText(ground->ms_address1) : MISSING;
}

std::string CMatchListRow::FirstTeamName() const
{
    return SideName(mi_firstTeamId);
}

std::string CMatchListRow::SecondTeamName() const
{
    return SideName(mi_secondTeamId);
}

std::string CMatchListRow::CompetitionText() const
{
    const int32_t id = mi_competitionId;
    if (id >= COMPID_TOUR_3DAY && id <= COMPID_TOUR_4DAY)
        return "Tour";
    if (id == COMPID_INT_T20)
        return "INTT20";
    // The two ranking competitions, and the bilateral series: odd ids play
    // Tests, even ids one-day internationals (the Test ranking is 500).
    if (id == COMPID_TEST_RANKING)
        return "Test";
    if (id == COMPID_ODI_RANKING)
        return "ODI";
    // The format comes from the id alone, with no record needed: 551 reads "Test" and 552 "ODI".
    // Lower ids not handled above go on to their competition's record.
    if (id >= 550)
        return id % 2 != 0 ? "Test" : "ODI";
    const CCompetition* c = FindCompetition(id);
    return c ? FieldText(c->ms_shortName) : MISSING;
}

std::string CMatchListRow::StatusWord() const
{
    if (mi_kind == MATCHROW_FIXTURE)
        return "vs";
    // This must come before InPlay, which would take a live row without a match id for a match in
    // play and answer "vs".
    if ((mi_kind == MATCHROW_LIVE || mi_kind == MATCHROW_FINISHED) && mi_matchId == -1)
        return "are playing";
    if (InPlay(*this))
        return "vs";
    const CRowResult r = ResultOf(*this);
    if (!r.found)
        return MISSING;
    // The word is read from the first side to the second, so the winner is compared with the row's
    // own order. Any result whose winner is neither side falls through to the last line.
    if (r.winner == mi_firstTeamId)
        return "beat";
    if (r.winner == mi_secondTeamId)
        return "lost to";
    return "drew with";
}

std::string CMatchListRow::ResultText() const
{
    // Rows collected from fixtures carry -1 even when played, so they stop here. OutcomeForTeam
    // and WinnerText are the ones that describe a played fixture.
    if (mi_matchId == -1)
        return MISSING;
    if (mi_kind != MATCHROW_FINISHED && !EndedLiveMatch(*this))
        return "In progress";
    const CRowResult r = ResultOf(*this);
    if (!r.found)
        return MISSING;
    // Both names are built before the kind of result is known. Without a winner they may be only
    // placeholders, and the texts for draws, ties and abandoned matches do not use them.
    const std::string winner = SideName(r.winner);
    const std::string loser = SideName(r.loser);
    // A negative margin is a code for the rule that decided the match, not a size. It has to be
    // handled before the kinds below, which would print it as a number of runs or wickets.
    if (r.margin < 0) {
        switch (r.margin) {
        case MARGIN_RUN_RATE:
            return winner + " beat " + loser + " by better run rate";
        case MARGIN_FEWER_WICKETS:
            return winner + " beat " + loser + " by less wickets lost";
        case MARGIN_FIRST_INNINGS:
            return winner + " beat " + loser + " on first innings total";
        case MARGIN_FIRST_INNINGS_RUN_RATE:
            return winner + " beat " + loser + " on first innings run rate";
        default:
            return MISSING;
        }
    }
    // These three kinds read the same in either format, so they are settled before the split on
    // multi-day matches.
    switch (r.kind) {
    case RESULT_WON_WICKETS:
        return winner + " beat " + loser + " by " + Margin(r.margin, "wicket");
    case RESULT_WON_RUNS:
        return winner + " beat " + loser + " by " + Margin(r.margin, "run");
    case RESULT_NO_RESULT:
        return "Match Abandoned";
    default:
        break;
    }
    // An innings win and a draw have a text only here; a limited-overs match with either kind ends
    // at the final "-".
    if (r.multiDay) {
        switch (r.kind) {
        case RESULT_WON_INNINGS:
            return winner + " beat " + loser + " by an innings and " + Margin(r.margin, "run");
        case RESULT_DRAWN:
            return "Match Drawn";
        case RESULT_TIED:
            return "Match Tied";
        default:
            return MISSING;
        }
    }
    // A limited-overs tie has no winner: the row's own sides are named.
    if (r.kind == RESULT_TIED)
        return FirstTeamName() + " tied with " + SecondTeamName();
    return MISSING;
}

std::string CMatchListRow::OutcomeForTeam(int32_t teamId) const
{
    if (mi_kind == MATCHROW_FIXTURE)
        return MISSING;
    if (mi_kind == MATCHROW_LIVE && mi_matchId == -1)
        return MISSING;
    if (InPlay(*this))
        return "In progress";
    const CRowResult r = ResultOf(*this);
    if (!r.found)
        return MISSING;
    // Anything but the winner's id counts as the losing side, so the caller must pass one of the
    // row's two sides. Drawn, tied and no-result texts ignore it.
    const bool won = teamId == r.winner;
    if (r.margin < 0) {
        switch (r.margin) {
        case MARGIN_RUN_RATE:
            return won ? "Won on better run rate" : "Lost on worse run rate";
        case MARGIN_FEWER_WICKETS:
            if (won)
                return "Won on less wickets down";
            return r.fixture ? "Lost on number of wickets down" : "Lost on more wickets down";
        case MARGIN_FIRST_INNINGS:
            return won ? "Won on first innings total" : "Lost on first innings total";
        case MARGIN_FIRST_INNINGS_RUN_RATE:
            return won ? "Won on first innings run rate" : "Lost on first innings run rate";
        default:
            // An unlisted code still tells who won, so the plain word is given here, where
            // ResultText gives "-".
            return won ? "Won" : "Lost";
        }
    }
    // A played fixture does not say whether it was multi-day, so it is given the benefit of the
    // multi-day texts.
    const bool fixtureOrMultiDay = r.fixture || r.multiDay;
    switch (r.kind) {
    case RESULT_WON_WICKETS:
        // The brackets are needed because + binds tighter than the conditional. A margin of 3
        // gives "Won by 3 wickets" to one side and "Lost by 3 wickets" to the other.
        return (won ? "Won by " : "Lost by ") + Margin(r.margin, "wicket");
    case RESULT_WON_RUNS:
        return (won ? "Won by " : "Lost by ") + Margin(r.margin, "run");
    case RESULT_WON_INNINGS:
        if (fixtureOrMultiDay)
            return (won ? "Won by an inns and " : "Lost by an inns and ") + Margin(r.margin, "run");
        return MISSING;
    case RESULT_DRAWN:
        return fixtureOrMultiDay ? "Match Drawn" : MISSING;
    case RESULT_TIED:
        return fixtureOrMultiDay ? "Match Tied" : "Match tied";
    case RESULT_NO_RESULT:
        return r.fixture || !r.multiDay ? "No result" : MISSING;
    default:
        return MISSING;
    }
}

std::string CMatchListRow::WinnerText() const
{
    if (mi_kind == MATCHROW_FIXTURE)
        return MISSING;
    if ((mi_kind == MATCHROW_LIVE || mi_kind == MATCHROW_FINISHED) && mi_matchId == -1)
        return MISSING;
    // Comes before ResultOf, which finds nothing for a match in play and would turn the answer
    // into "-".
    if (InPlay(*this))
        return "In progress";
    const CRowResult r = ResultOf(*this);
    if (!r.found)
        return MISSING;
    const std::string winner = SideName(r.winner);
    if (r.margin < 0) {
        switch (r.margin) {
        case MARGIN_RUN_RATE:
            return winner + " won on better run rate";
        case MARGIN_FEWER_WICKETS:
            return winner + " won by less wickets down";
        case MARGIN_FIRST_INNINGS:
            return winner + " won first innings total";
        case MARGIN_FIRST_INNINGS_RUN_RATE:
            return winner + " won first innings run rate";
        default:
            return winner + " won";
        }
    }
    switch (r.kind) {
    case RESULT_WON_WICKETS:
        // Margin adds the plural to the short unit too: 1 gives "1 wkt" and 4 gives "4 wkts".
        return winner + " won by " + Margin(r.margin, "wkt");
    case RESULT_WON_RUNS:
        return winner + " won by " + Margin(r.margin, "run");
    case RESULT_WON_INNINGS:
        // A fixture is tested first because its multiDay is false; it would otherwise drop to the
        // "-" of the next line.
        if (r.fixture)
            return winner + " won by an innings and " + Margin(r.margin, "run");
        return r.multiDay ? winner + " won by an inns and " + Margin(r.margin, "run") : MISSING;
    case RESULT_DRAWN:
        return r.fixture || r.multiDay ? "Match Drawn" : MISSING;
    case RESULT_TIED:
        return "Match Tied";
    case RESULT_NO_RESULT:
        return !r.fixture && !r.multiDay ? "No result" : MISSING;
    default:
        return MISSING;
    }
}

int32_t TournamentHostNation(int32_t competitionId)
{
    // The twenty-over internationals are left out by id because they are played between two sides
    // at the home side's place, not as a tournament with one host.
    if (competitionId >= FIRST_GROUP_TOURNAMENT_ID && competitionId <= LAST_GROUP_TOURNAMENT_ID &&
        competitionId != COMPID_INT_T20) {
        const CGroupTournament* t = FindGroupTournament(competitionId);
        return t ? t->mi_host : 0;
    }
    // Odd ids are Test series and cannot be triangular. An even id may also be an ordinary one-day
    // series; the lookup then finds no tournament and the answer is 0.
    if (IsSeriesCompetition(competitionId) && competitionId % 2 == 0) {
        const CTriangularTournament* t = FindTriangularTournament(competitionId);
        return t ? t->mi_host : 0;
    }
    return 0;
}

bool SidePlaysAtHome(int32_t competitionId, int32_t homeId, int32_t sideId)
{
    // Ids of 0 and below are refused first, so an unfilled fixture with 0 on both sides does not
    // count as a home match.
    if (sideId <= 0 || sideId != homeId)
        return false;
    const int32_t host = TournamentHostNation(competitionId);
    // Without a single host, being listed first is enough. With host 3, side 3 listed first is at
    // home, but side 5 listed first is not.
    return host <= 0 || host == sideId;
}
