#pragma once
// Coaching jobs: the coach's own operations, the club's and the national
// side's appointments and sackings, the daily coach market and the
// retirement of old coaches. The operations on CStaff, CTeam and CCountry
// are declared with the records in world/Team.h; the calendar's market in
// world/Calendar.h.
#include "world/Team.h"

#include <cstdint>
#include <utility>
#include <vector>

// A new human coach's record, as a new career makes it: the next staff id
// (the staff count + 1, or past the highest id should a gap in the database
// leave that one taken), born on 1 January 1960, both ratings 50, the given
// names cut to their fields ("Mr" and "Player <n>", n the human coaches so
// far + 1, for a missing or empty one) and human-controlled. clubId is the
// club he coaches; 0 leaves him unemployed, without the club-job marker.
CStaff MakeHumanCoach(int32_t clubId, const char* firstName, const char* surname);

// At the change of season: every computer coach of 65 and above retires
// with 80 % chance, from 60 to 64 with 60 %; a retiring coach leaves his
// jobs and his record becomes a new coach.
void RetireOldCoaches();

// The market's order of coaches, best first: reputation x 100 x second
// rating, negated for a coach in his first 10 days at a club, halved below
// 100 days. A value that is not a number sorts last.
float CoachOrderScore(const CStaff& coach);

// Indices of g_Staff the market considers for a vacant club post, best
// first: those without a national job whose present club (if any) is not
// stronger than this club, as the club's list adjusts them (a decline or a
// former job excludes a coach for good, an application admits him).
std::vector<int> ClubCoachCandidates(const CTeam& club);

// The same for a national side: every coach without a national job,
// without the human coaches when excludeHuman is set, as the side's list
// adjusts them.
std::vector<int> NationalCoachCandidates(const CCountry& side, bool excludeHuman);

// The computer coaches without a club or a national job whom the club's
// list does not exclude: the free coaches its vacant post can be given.
int CountFreeCoachesFor(const CTeam& club);

// The day's chance of filling a vacant post, in percent.
constexpr int CLUB_POST_CHANCE = 15;
constexpr int NATIONAL_POST_CHANCE = 15;
constexpr int LEADING_NATIONAL_POST_CHANCE = 10; // the first ten national sides
constexpr int LEADING_NATIONAL_SIDES = 10;

// Job security: below this the coach is sacked.
constexpr float SACKING_SECURITY = 75.0f;

// ---------------------------------------------------------------------------
// Shared by the club and the national side's coaching code.

// Indices of g_UserCoaches whose own coach record has this staff id.
std::vector<int> UserCoachesOfStaff(int32_t staffId);

// What a side's coach list says about one coach: nothing, excluded for good
// (he declined an offer or held the job before; this wins over everything
// else on the list), or applied (a candidate whatever else holds him back).
enum CoachListVerdict { COACHLIST_SILENT, COACHLIST_EXCLUDES, COACHLIST_ADMITS };
CoachListVerdict ReadCoachList(const std::vector<CCoachListEntry>& list, int32_t staffId);

// Job news dated tomorrow through the news system, with the news type as
// its body type; coaches as CNews::PostEvent takes them (empty: everyone).
void PostCoachNews(int32_t newsType, const std::vector<std::pair<int32_t, int32_t>>& bindings,
                   const std::vector<int>& coaches = {});

// The first steps of an appointment to a club or a national side: the
// appointed coach's record (nullptr, with a problem line, when the id finds
// none) and the post's previous coach (0 when vacant), who has left it
// (leave is his LeaveClubJob or LeaveNationalJob; a previous coach without
// a record has the post released with a problem line).
template <class Side>
CStaff* BeginAppointment(Side& side, int32_t staffId, const char* what, void (CStaff::*leave)(),
                         int32_t& previous);

// The last steps: the job in the coach's history, started today, and the
// news naming the post, the coach and the previous coach when there was one.
void AnnounceAppointment(CStaff& coach, int32_t linkKind, int32_t postId, int32_t previous,
                         int32_t appointedNews, int32_t replacedNews);

// The factor a result (1 win, 2 loss, 3 tie, 4 draw) applies to a job
// security from a table by human-managed, weaker than the opponent and
// result column (win, loss, tie or draw); 1 for any other result.
using SecurityFactors = float[2][2][3];
float SecurityFactor(const SecurityFactors& factors, bool human, bool weaker, int resultKind);

// "Vacant" (exactly 0), "Very insecure" (above 75, below 80), "Insecure",
// "Secure", "Very secure" (90 and above) or "-"; clubs and national sides
// read their job security alike.
const char* JobSecurityText(float security);
