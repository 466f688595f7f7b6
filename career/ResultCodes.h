#pragma once
// The codes a finished match is booked with, shared by the domestic
// competitions, the bilateral series and the international tournaments,
// the booking of one nation's result (its coach's record and its job
// security) and of a match's runs and balls into the two table rows.
#include <cstdint>

struct CCountry;
struct CTableRow;

// Result kinds as the match reports them.
enum : int32_t {
    KIND_WON_BY_WICKETS = 1,
    KIND_WON_BY_RUNS = 2,
    KIND_TIED = 3,
    KIND_DRAWN = 4,
    KIND_WON_BY_INNINGS = 5,
    KIND_NO_RESULT = 6,
};

// A coach's record and a side's job security number ties and draws the
// other way round.
enum : int {
    COACH_WIN = 1,
    COACH_LOSS = 2,
    COACH_DRAW = 3,
    COACH_TIE = 4,
    SECURITY_WIN = 1,
    SECURITY_LOSS = 2,
    SECURITY_TIE = 3,
    SECURITY_DRAW = 4,
};

// True for the kinds with a winner: by wickets, by runs or by an innings.
inline bool HasWinner(int32_t kind)
{
    return kind == KIND_WON_BY_WICKETS || kind == KIND_WON_BY_RUNS || kind == KIND_WON_BY_INNINGS;
}

// The side's coach records a result; a side without one (coach id 0 or
// less) keeps no record. A coach missing from the world is one problem
// line in the owner's words, e.g. "Series 12: coach 40 of nation 3 is not
// in the world; his record is left alone" from owner "Series", ownerId 12,
// sideWord "nation".
void RecordCoachResult(int32_t coachId, int code, const char* owner, int32_t ownerId, const char* sideWord,
                       int32_t sideId);

// One nation's booking of a result: its coach's record (as above), then
// its job security against the opponent's rating. A sacking there clears
// the coach only after his record is kept. A nation that is not in the
// world (nullptr) is left out; the caller reports it.
void BookNationResult(CCountry* nation, int coachCode, int securityCode, float opponentRating, const char* owner,
                      int32_t ownerId);

// Both sides' runs and balls of a match into their table rows, for the net
// run rate: the home side's runs for are the away side's runs against. A
// side without a row (nullptr) is left out.
void AddRunsAndBalls(CTableRow* homeRow, CTableRow* awayRow, int32_t homeRuns, int32_t homeBalls, int32_t awayRuns,
                     int32_t awayBalls);
