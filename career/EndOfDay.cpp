// The end of the day: the date moves on, every match that finished today is
// booked (its competition, the clubs' gate money, the record books) and
// moves to the finished list, records broken today become news for the
// user, and the career may be saved automatically.
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/InternationalResults.h"
#include "career/News.h"
#include "career/SaveSeam.h"
#include "career/SeasonChange.h"
#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/RecordBookEntry.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/RecordBooks.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int MONEY_GATE_RECEIPTS = 22;
// The home club keeps 85 % of the gate, the visitors 15 %.
constexpr float HOME_GATE_SHARE = 0.85f;
constexpr float AWAY_GATE_SHARE = 0.15f;
// The day a month's autosave is written.
constexpr int AUTOSAVE_DAY = 15;

void PayClub(int32_t clubId, float amount, int32_t matchId)
{
    CTeam* club = FindTeam(clubId);
    if (!club) {
        AddCareerProblem("Match %d: no club %d to receive its gate money", matchId, clubId);
        return;
    }
    club->AddMoney(MONEY_GATE_RECEIPTS, amount);
}

// Domestic first-class and one-day matches draw a paying crowd; the gate
// is shared between the clubs (a touring nation has no balance, so a tour
// match pays the home club only).
void PayGateMoney(const CMatch& m)
{
    float amount = 0.0f;
    if (m.mi_matchType == MATCHTYPE_MULTI_DAY)
        amount = 1800.0f - static_cast<float>(GameRand() % 200);
    else if (m.mi_matchType == MATCHTYPE_ONE_DAY)
        amount = 2050.0f - static_cast<float>(GameRand() % 200);
    else
        return;
    if (m.mi_homeId >= FIRST_TEAM_ID)
        PayClub(m.mi_homeId, amount * HOME_GATE_SHARE, m.mi_matchId);
    if (m.mi_awayId >= FIRST_TEAM_ID)
        PayClub(m.mi_awayId, amount * AWAY_GATE_SHARE, m.mi_matchId);
}

// The replays, over summaries and over tallies are the bulk of a match's
// memory and nothing reads them once it is booked; the scorecard and the
// summary figures stay.
void ReleaseBallByBallDetail(CMatch& m)
{
    m.ClearReplays(); // the replay on the screen lets go of them first
    std::vector<CBallReplay>().swap(m.mv_replays);
    for (CInnings& innings : m.m_innings) {
        std::vector<COverSummary>().swap(innings.mv_overSummaries);
        std::vector<COverTally>().swap(innings.mv_overTallies);
    }
}

void ClearSidePlaysToday(int32_t id, bool club, int32_t matchId)
{
    if (club) {
        if (CTeam* team = FindTeam(id))
            team->mb_playsToday = 0;
        else
            AddCareerProblem("Match %d: no club %d to clear its plays-today mark", matchId, id);
    } else {
        if (CCountry* side = FindCountry(id))
            side->mb_playsToday = 0;
        else
            AddCareerProblem("Match %d: no nation %d to clear its plays-today mark", matchId, id);
    }
}

// A match still live when the season changed missed the change's folding
// of results into the fixtures (and will be destroyed at the next change
// without it): its fixture takes the result now.
void FoldIntoFixtures(const CMatch& m, int32_t currentSeason)
{
    if (m.mi_seasonId < currentSeason)
        FoldResultIntoFixtures(m);
}

// ------------------------------------------------------- record news

enum class Subjects { PLAYER, TWO_PLAYERS, SIDES_5_7, SIDES_5_8 };

struct CRecordNewsKind {
    int32_t mi_noteKind;
    int32_t mi_newsType;
    Subjects m_subjects;
};

constexpr CRecordNewsKind RECORD_NEWS[] = {
    {RECORDS_PARTNERSHIPS, NEWS_RECORD_PARTNERSHIP, Subjects::TWO_PLAYERS},
    {RECORDS_HIGHEST_SCORE, NEWS_RECORD_INNINGS, Subjects::PLAYER},
    {RECORDS_FASTEST_FIFTY, NEWS_RECORD_FIFTY, Subjects::PLAYER},
    {RECORDS_FASTEST_HUNDRED, NEWS_RECORD_HUNDRED, Subjects::PLAYER},
    {RECORDS_BEST_BOWLING, NEWS_RECORD_INNINGS_BOWLING, Subjects::PLAYER},
    {RECORDS_BEST_BOWLING_MATCH, NEWS_RECORD_MATCH_BOWLING, Subjects::PLAYER},
    {RECORDS_INNINGS_MARGIN, NEWS_RECORD_INNINGS_VICTORY, Subjects::SIDES_5_7},
    {RECORDS_RUNS_MARGIN, NEWS_RECORD_RUNS_MARGIN, Subjects::SIDES_5_7},
    {RECORDS_SMALLEST_RUNS_MARGIN, NEWS_RECORD_NARROWEST_WIN, Subjects::SIDES_5_7},
    {RECORDS_CLOSEST_DRAW, NEWS_RECORD_CLOSEST_DRAW, Subjects::SIDES_5_7},
    {RECORDS_HIGHEST_TOTAL, NEWS_RECORD_HIGHEST_TOTAL, Subjects::SIDES_5_8},
    {RECORDS_HIGHEST_FOURTH_INNINGS, NEWS_RECORD_RUN_CHASE, Subjects::SIDES_5_7},
    {RECORDS_HIGHEST_AGGREGATE, NEWS_RECORD_HIGHEST_AGGREGATE, Subjects::SIDES_5_8},
    {RECORDS_LOWEST_TOTAL, NEWS_RECORD_LOWEST_TOTAL, Subjects::SIDES_5_8},
    {RECORDS_LOWEST_AGGREGATE, NEWS_RECORD_LOWEST_AGGREGATE, Subjects::SIDES_5_8},
};

const CRecordNewsKind* FindRecordNewsKind(int32_t noteKind)
{
    for (const CRecordNewsKind& kind : RECORD_NEWS) {
        if (kind.mi_noteKind == noteKind)
            return &kind;
    }
    return nullptr;
}

CNewsBinding SideBinding(int32_t id) { return {id < FIRST_TEAM_ID ? LINK_NATION : LINK_CLUB, id}; }

// The news of one new record, dated today (the calendar's new date).
CNewsEvent MakeRecordNews(const CNewRecordNote& note, const CRecordNewsKind& kind, const CDate& today)
{
    auto v = [&note](int number) { return note.Value(number); };
    const int32_t recordsLink = v(3) * 1000 + v(1);

    CNewsEvent event = MakeNewsEvent(kind.mi_newsType, today);
    event.mi_recordsLink = recordsLink;
    event.mi_matchId = v(4);
    event.mi_recordClass = v(3);
    event.mb_out = 1;
    if (kind.mi_noteKind == RECORDS_PARTNERSHIPS) {
        // The wicket, the runs and the second batsman; no place in a table.
        event.mi_number1 = v(2);
        event.mi_number2 = v(7);
        event.mi_subject3 = v(6);
        event.mb_out = 0;
    } else {
        event.mi_recordPosition = v(2);
        event.mi_number1 = v(6);
    }

    switch (kind.m_subjects) {
    case Subjects::TWO_PLAYERS:
        event.mv_bindings = {{LINK_PLAYER, v(5)}, {LINK_PLAYER, v(6)}};
        break;
    case Subjects::PLAYER:
        event.mv_bindings = {{LINK_PLAYER, v(5)}};
        if (kind.mi_noteKind == RECORDS_HIGHEST_SCORE)
            event.mb_out = v(7) == 0 ? 1 : 0; // the score's not-out mark
        if (kind.mi_noteKind == RECORDS_BEST_BOWLING || kind.mi_noteKind == RECORDS_BEST_BOWLING_MATCH)
            event.mi_number2 = v(7);
        break;
    case Subjects::SIDES_5_7:
        event.mv_bindings = {SideBinding(v(5)), SideBinding(v(7))};
        event.mi_subject1 = v(5);
        event.mi_subject2 = v(7);
        break;
    case Subjects::SIDES_5_8:
        event.mv_bindings = {SideBinding(v(5)), SideBinding(v(8))};
        event.mi_number2 = v(7);
        event.mi_subject1 = v(5);
        event.mi_subject2 = v(8);
        break;
    }
    event.mv_bindings.push_back({LINK_MATCH, v(4)});
    event.mv_bindings.push_back({LINK_RECORDS, recordsLink});
    return event;
}

// The note as the book stands once every match of the day is in it: a
// later entry of the same day (a better figure of the same match, another
// match's) may have moved the note's entry down, or out of its table. False
// when the entry is no longer in the book.
bool PlaceNow(CNewRecordNote& note)
{
    const int32_t book = note.Value(3);
    if (book < 1 || book > static_cast<int32_t>(std::size(g_RecordBooks)))
        return true; // no book to look in: the note as it was made
    const int place = g_RecordBooks[book - 1].PlaceOf(note);
    if (place <= 0)
        return false;
    note.mi_values[1] = place;
    return true;
}

// Records broken today reach the first human coach at once (the game is
// played by one user; the others would read the same news). They are
// written after all of the day's entries are in the books, so the place an
// item gives is the place the records page shows.
void PostRecordNews(const CDate& today)
{
    if (g_UserCoaches.empty())
        return;
    for (CNewRecordNote note : g_newRecords) {
        const CRecordNewsKind* kind = FindRecordNewsKind(note.Value(1));
        if (!kind || !PlaceNow(note))
            continue;
        CUserCoach& coach = g_UserCoaches.front();
        coach.mv_pendingNews.push_back(MakeRecordNews(note, *kind, today));
        coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    }
}

} // namespace

void RecordMatchResult(const CMatch& m)
{
    const int32_t id = m.mi_competitionId;
    if (id < 500) {
        CCompetition* competition = FindCompetition(id);
        if (!competition) {
            AddCareerProblem("Match %d: no competition %d records its result", m.mi_matchId, id);
            return;
        }
        competition->RecordResult(m.mi_homeId, m.mi_awayId, m.mi_winnerId, m.mi_resultKind, m.mi_battingBonus[0],
                                  m.mi_battingBonus[1], m.mi_bowlingBonus[0], m.mi_bowlingBonus[1],
                                  m.mi_finalTotals[0], m.mi_finalTotals[1], m.mi_finalTotals[2],
                                  m.mi_finalTotals[3]);
    } else if (id >= 505 && id <= 549 && id != COMPID_INT_T20) {
        RecordGroupTournamentResult(m);
    } else if (IsSeriesCompetition(id)) {
        if (id % 2 != 0)
            RecordSeriesResult(m);
        else
            RecordTriangularResult(m);
    }
    // The ranking tables (500, 501), tour matches (502 to 504), the
    // twenty-over internationals (509) and 550 to 599 keep no table.
}

void ClearMatchSidesPlayingToday(const CMatch& m)
{
    switch (m.mi_sideKinds) {
    case SIDEKINDS_CLUBS:
        ClearSidePlaysToday(m.mi_homeId, true, m.mi_matchId);
        ClearSidePlaysToday(m.mi_awayId, true, m.mi_matchId);
        break;
    case SIDEKINDS_NATIONS:
        ClearSidePlaysToday(m.mi_homeId, false, m.mi_matchId);
        ClearSidePlaysToday(m.mi_awayId, false, m.mi_matchId);
        break;
    case SIDEKINDS_TOUR:
        ClearSidePlaysToday(m.mi_homeId, true, m.mi_matchId);
        ClearSidePlaysToday(m.mi_awayId, false, m.mi_matchId);
        break;
    default:
        AddCareerProblem("Match %d: unknown side kinds %d, plays-today marks left", m.mi_matchId, m.mi_sideKinds);
        break;
    }
}

void CCalendar::BookEndOfDay()
{
    // 1. Tomorrow morning.
    m_date.NextDay();
    m_date = AtMorning(m_date);

    // 2. Every finished match is booked; a match at its close of play keeps
    // its day's tallies and stays live.
    for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
        CMatch* match = g_LiveMatches[i].get();
        if (!match)
            continue;
        if (match->mi_status == MATCHSTATUS_FINISHED) {
            match->UpdatePlayerForm();
            match->ApplyDayStartAdjustment();
            match->ComputeFinalTotals();
            RecordMatchResult(*match);
            PayGateMoney(*match);
            CNews::PostMatchReport(static_cast<int>(i));
        } else if (match->mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
            match->UpdateDayTallies();
            CNews::PostMatchReport(static_cast<int>(i));
        }
    }

    // Booked now, today's results are no longer counted from the live list.
    SetTodaysResultsBooked(true);

    // 3. The finished matches leave the live list for the finished one, in
    // their order; the next match moves up into the place just emptied and
    // is looked at next.
    for (size_t i = 0; i < g_LiveMatches.size();) {
        if (!g_LiveMatches[i]) {
            AddCareerProblem("An empty entry of the live matches was dropped");
            g_LiveMatches.erase(g_LiveMatches.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (g_LiveMatches[i]->mi_status != MATCHSTATUS_FINISHED) {
            ++i;
            continue;
        }
        std::unique_ptr<CMatch> match = std::move(g_LiveMatches[i]);
        g_LiveMatches.erase(g_LiveMatches.begin() + static_cast<std::ptrdiff_t>(i));
        ReleaseBallByBallDetail(*match);
        EnterMatchInRecordBooks(*match);
        ClearMatchSidesPlayingToday(*match);
        FoldIntoFixtures(*match, m_date.mi_seasonId);
        g_FinishedMatches.push_back(std::move(match));
    }

    SetTodaysResultsBooked(false);

    // 4. Today's fixtures are done with.
    std::vector<CFixture>().swap(g_TodaysFixtures);

    // 5 and 6. Records broken today.
    PostRecordNews(m_date);
    g_newRecords.clear();

    // The user sides playing on the new day: the pitch and the
    // stand-ins their pages show from the morning's first look.
    g_dayPitches.clear();
    ReadyTodaysUserSides(m_date);

    // 7. The autosave, on the 15th of every month (during a holiday too).
    // The file holds the start of the new day, so a loaded autosave begins
    // that day rather than skipping it.
    if (mb_autosave == 1 && m_date.mi_day == AUTOSAVE_DAY) {
        mi_dayStep = DAYSTEP_START;
        WriteAutosave();
    }

    // 8. Back to the home page for the new day.
    if (!mb_holiday)
        ShellSwitchScreen(MAIN_SCREEN);
    mi_dayStep = DAYSTEP_START;
}
