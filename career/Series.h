#pragma once
// The international-series mode's game: the schedule of up to five matches
// between two national sides and its default venues, the start of each
// match (a computer-only match simulated at once, a human side's handed to
// the toss), the booking of its result with the status sentence, the
// readiness of the human side's eleven and the reset of the whole mode.
// The state itself lives in world/SeriesState.h; the series screen and
// careertool's "series" drive these operations, and the match screen books
// a human side's match with FinishSeriesMatch.
//
// The mode runs in a freshly loaded world: the calendar's game mode is
// GAMEMODE_SERIES, and the live and finished match lists hold only the
// series' matches, entry i's finished match being finished match i.
//
// Screen switches (TOSS_SCREEN, MATCH_SCREEN, COUNTRY_SCREEN) go through the
// career's shell hooks (career/ShellHooks.h).
#include <cstddef>
#include <cstdint>
#include <string>

class CMatch;

// AddSeriesMatch's answers.
enum SeriesAddResult : int32_t {
    SERIESADD_OK = 901,
    SERIESADD_REFUSED = 904,
};

// What a schedule entry's spare field always holds.
constexpr int32_t SERIES_SPARE = 5;
// The most matches a series holds.
constexpr int SERIES_MAX_MATCHES = 5;

// The two sides by national team id: stored as the series' choices (index =
// id - 1), the home side's venue list rebuilt and the per-kind counts set
// to 0. Refused (false, nothing changed) while the schedule holds entries,
// for two equal ids or an id that names no nation.
bool ChooseSeriesSides(int32_t homeId, int32_t awayId);

// g_seriesVenues := ten grounds of the home nation, its grounds repeated to
// reach ten; when a ground repeats at a position p from 2 to 9, the list is
// cut to the first p (each ground once). A nation of one ground keeps its
// ten entries. The per-kind counts are the caller's (ChooseSeriesSides
// sets them to 0).
void RebuildSeriesVenues(int32_t homeId);

// Appends an entry of this kind (802 Test, 803 ODI, 807 T20) between the
// chosen sides, with their human choices, state 0 and result 0; its venue
// is the default venue of the c-th match of its kind, g_seriesVenues[c mod
// the list's size]. The kind's count and g_seriesMatchCount follow, and
// g_seriesTitle becomes "<home> vs <touring>". Refused with 904, nothing
// changed, for a negative spare, another kind, a full schedule (five), no
// venue list or no sides chosen; 901 otherwise.
int32_t AddSeriesMatch(int32_t kind, int32_t spare);

// Removes entry i (the later ones move up), one off its kind's count and
// g_seriesMatchCount. Refused (false) for an index outside the schedule,
// once the series has started, or for an entry already played.
bool RemoveSeriesMatch(int32_t index);

// True when the human side of entry g_seriesMatchIndex (its home side when
// a human coaches it, else the touring side) may take the field: the
// day advance's national check (IsNationalSelectionComplete). False
// without such an entry or nation; no message.
bool IsSeriesSquadReady();

// Creates and starts the match of entry i from g_seriesFixture (prepared
// by PrepareNextSeriesMatch): the fixture becomes g_Fixtures' only entry,
// the calendar makes the match (national sides: the human side plays its
// own selection, the computer picks the other from its Test or one-day
// list), the match takes the series' format, playing conditions and
// dates (it starts on the calendar's day at 10:30, its last day is four
// days on at 18:00), the entry is started and g_seriesMatchIndex := i.
// With a human side the toss screen opens; without one the match is played
// to its end at once (each close of play moves the calendar on a day), its
// innings' top scorers found, and FinishSeriesMatch books it.
// Refused with a career problem line, nothing changed, for an index outside
// the schedule, an entry not waiting to be played, a live match already
// there, a fixture of other sides, or no calendar.
void StartSeriesMatch(int32_t index);

// Books the first live match as the end of entry g_seriesMatchIndex:
// players' form and final totals, the entry finished with its result (1
// home win, 2 away win, 3 drawn, 4 tied; a match with no result leaves the
// code and counts nowhere), the tally and g_seriesStatusText, its replays
// freed, the record books (Test and first-class for a Test, ODI and List A
// for a one-day international), both sides' playing-today marks cleared,
// and the match moved to the end of the finished list. Nothing when no
// match is live.
void FinishSeriesMatch();

// The code a booked match gives its schedule entry: 1 home win, 2 away
// win, 3 drawn, 4 tied, 0 for a match with no result.
int32_t SeriesResultCode(const CMatch& m);

// g_seriesStatusText as the bookings write it, from the tally, the match
// count and the sides of the first entry: empty while no entry is
// finished. A loaded series file gets its sentence so, whatever the file's
// text said.
void RebuildSeriesStatusText();

// The whole mode back to its start: every nation's human-managed mark
// cleared, the day's new records and every user coach gone (with the staff
// records of the series' coaches), the current-season Test and ODI
// counters of both sides' players cleared (when a schedule is there), the
// schedule, venues, counts, index, sides and status emptied, every live and
// finished match destroyed, the human choices back to 1 and 0 and the
// series not started. The title stays (the screen sets it).
void ResetSeries();

// Plays the first live match, without a user side, to its end: the first
// live match is the one the engine advances, slice by slice; every close of
// play goes on at once (moving the calendar on a day when asked), and the
// innings' top scorers are found at the end. The match's watched and
// synchronised marks are cleared. False, with a problem line and the match
// left live, when it never ends (the engine abandons a match long before).
// The series mode and the custom league play their matches so.
bool PlayMatchToEnd(CMatch& m, bool nextDayAtCloseOfPlay);

// What the Play button does with the next entry that is not finished.
enum SeriesPlayAction : int32_t {
    SERIESPLAY_NOTHING = 0,  // every entry is finished
    SERIESPLAY_LIVE = 1,     // the entry's match is live: back to the match screen
    SERIESPLAY_HUMAN = 2,    // a human side picks its eleven on the national page first
    SERIESPLAY_COMPUTER = 3, // no human side: the match is simulated at once
};
struct CSeriesPlay {
    int32_t mi_action = SERIESPLAY_NOTHING;
    int32_t mi_index = -1;   // the entry acted on
};

// The game half of Play: the first entry not finished is found. One that
// is live needs nothing. For one not played: one user coach ("Pellam
// Wrenshaw", of the human side's nation or else the home side's) replaces
// every other, both nations' human-managed marks follow the entry's human
// choices, the calendar stands at 10:30 on 5 June 2007 (home side 2) or
// 5 December 2007, with its season, day number and month index, every
// climate's forecast moves on a day, g_seriesFixture names the entry's
// sides, competition (601 Test, 505 ODI, 509 T20) and venue (its fixture
// number 1, as a saved game's fixtures are numbered from 1), and
// g_seriesMatchIndex := the entry. The calendar's game mode becomes
// GAMEMODE_SERIES and the series is started.
CSeriesPlay PrepareNextSeriesMatch();

// Play with its switches: PrepareNextSeriesMatch, then a live match's
// MATCH_SCREEN; a human side's COUNTRY_SCREEN on its selection page
// (g_countryPageId, g_countryPageCode 5504); a computer match started (and
// so simulated) with StartSeriesMatch.
CSeriesPlay PlayNextSeriesMatch();

// The competition id of a schedule entry's kind (601, 505, 509); 0 for
// another kind.
int32_t SeriesCompetitionId(int32_t kind);

// "Test", "ODI" or "T20"; "?" for another kind.
const char* SeriesKindText(int32_t kind);
// Entry i's running number among the entries of its kind so far (a Test,
// an ODI and a Test are Tests 1 and 2 and ODI 1); 0 outside the schedule.
int SeriesKindNumber(size_t index);
// "1st Test", "1st ODI", "2nd Test" ...: entry i's ordinal and kind; empty
// outside the schedule.
std::string SeriesEntryTitle(size_t index);

// The series' one user coach ("Pellam Wrenshaw", of this nation, his day
// started) in place of every other, the calendar serving him.
void MakeSeriesCoach(int32_t countryId);
