#pragma once
// The pieces of a match's set-up that screens, tools and the day's fixture
// code also ask about: the match type and length a competition gives, and
// the weights of the toss decision.
#include <cstdint>
#include <functional>
#include <string>

struct CMatchFormat {
    int32_t mi_matchType = 0;
    int32_t mi_length = 0;   // days for multi-day types, overs per innings otherwise
};

// Type and length of a match of the competition:
//   below 500, 505..508, 510..550   the competition record's own (a missing
//                                   record reads as the first of the table)
//   500 (Test rankings)             competition 500's type, 5 days
//   501 (ODI rankings)              competition 501's type, 50 overs
//   502 / 503 / 504 (tour matches)  3 and 3 days / 4 and 50 overs / 3 and 4 days
//   509 (twenty-over international) 8, 20 overs
//   551 and above                   odd: competition 500's type, 5 days;
//                                   even: competition 501's type, 50 overs
// In the international-series mode the Test (601) gives 1 and 5 days, the
// one-day international (505) 2 and 50 overs, anything else 8 and 20 overs.
CMatchFormat GetMatchFormat(int competitionId);

// A match day's bounce or turn from the ground's prepared value: the value
// plus (rand() % 40) x 0.1 - 2, within 0 to 9.9. CMatch::Init draws its
// pitch so; the day advance draws the pitch of a user's fixture so before
// his selection page shows its report.
float DrawDayPitchValue(float groundValue);

// Toss weights for batting and bowling first from the weather category and
// the pitch bounce: categories 0..6 give bat/bowl 0/100, 5/95, 10/45,
// 50/25, 60/20, 80/10, 100/0 (another category 0/0); a bounce above 7 adds
// bounce x 6 to the bat weight, one below 4 adds (4 - bounce) x 45 to the
// bowl weight.
struct CTossWeights {
    float mf_bat = 0.0f;
    float mf_bowl = 0.0f;
};
CTossWeights GetTossWeights(int weatherCategory, float bounce);

// One draw of the toss decision: bat when the bat weight is at least
// GameRand() % (int)(bat + bowl). Weights whose sum is below 1 draw
// against 1.
bool TossChoosesBat(const CTossWeights& weights);

// The touring and the host nation of a series (competition ids 600 and
// above), for the match title. Until the series code sets one, the match's
// away side is taken as the tourist and its home side as the host.
using SeriesNationsLookup = std::function<void(int competitionId, int& touringId, int& hostId)>;
void SetSeriesNationsLookup(SeriesNationsLookup lookup);

// The title of a match of an international tournament that is no tour of
// one nation by another (a triangular tournament), by its competition id;
// an empty text for any other competition, whose title then names the
// series' tourist and host.
using TournamentTitleLookup = std::function<std::string(int competitionId)>;
void SetTournamentTitleLookup(TournamentTitleLookup lookup);
