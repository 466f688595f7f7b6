// The whole world through a saved game and back: a career with a record in
// every table the file holds, each set away from its new value, is saved
// into a folder, the world is emptied, the file is loaded, and every table
// is compared field by field with a copy taken before the save. The
// comparisons go through the records themselves (their equality, their own
// image descriptions, their members one by one), never through the saved
// game's descriptions, so a field the file drops shows up by name.
//
// What the file does not hold on purpose is checked for the value a load
// gives it instead: the ball replays (gone, and every over summary's replay
// link -1), the calendar's served coach (the first), the countries' load
// marker (2).
#include "DayAdvanceFixture.h"
#include "../common/RecordDiff.h"
#include "SaveMatchHelpers.h"
#include "SaveTestHelpers.h"

#include "career/News.h"
#include "career/SaveFile.h"
#include "career/SaveGame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "career/SaveState.h"
#include "engine/BallInPlay.h"
#include "engine/ViewScene.h"
#include "world/PlayerHistory.h"
#include "world/RecordBooks.h"
#include "world/ScreenState.h"
#include "world/SeriesState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <unistd.h>

namespace saveworldroundtriptest {

namespace {

namespace fs = std::filesystem;

using MatchList = std::vector<std::unique_ptr<CMatch>>;

constexpr int32_t ONE_DAY_CUP = 21;     // a fifty-over club competition added here
constexpr int32_t BIG_COMPETITION = 77; // the 25-team competition added here
// PlayMatches steps the world in a loop whose end depends on how the cricket goes. This bound
// turns a match that gets stuck into a failed assertion after the loop instead of a test that
// hangs.
constexpr int STEP_LIMIT = 40000;

// ------------------------------------------------------------ comparisons
//
// Same(path, expected, actual) compares two values and names `path` (and
// the member below it) in every failure. Records with their own equality
// use it, records with an image description name the first field that
// differs through it, and the records that have neither are compared member
// by member below.

template <class T>
concept Imaged = requires(rec::LayoutBuilder& v, const T& r) { T::Describe(v, r); };
// Tests just that a == b compiles and gives something usable as a bool. Plain numbers satisfy it
// as well, so the generic Same below has to look at its arithmetic branches first.
template <class T>
concept Comparable = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

// These declarations must stand above the templates. A template finds ordinary functions by the
// names visible where it is written, and the records come from headers outside this namespace, so
// argument lookup would not reach overloads declared further down. Without its line here, a vector
// of such records would fall into the generic Same and either use the wrong branch or stop at its
// static_assert.
void Same(const std::string& path, const std::string& a, const std::string& b);
void Same(const std::string& path, const CNewsBinding& a, const CNewsBinding& b);
void Same(const std::string& path, const CNewsEvent& a, const CNewsEvent& b);
void Same(const std::string& path, const CNewsItem& a, const CNewsItem& b);
void Same(const std::string& path, const CPlayerListSettings& a, const CPlayerListSettings& b);
void Same(const std::string& path, const CCoachListEntry& a, const CCoachListEntry& b);
void Same(const std::string& path, const CStaff& a, const CStaff& b);
void Same(const std::string& path, const CUserCoach& a, const CUserCoach& b);
void Same(const std::string& path, const CTeam& a, const CTeam& b);
void Same(const std::string& path, const CCountry& a, const CCountry& b);
void Same(const std::string& path, const CCompetition& a, const CCompetition& b);
void Same(const std::string& path, const CClimateMonth& a, const CClimateMonth& b);
void Same(const std::string& path, const CClimate& a, const CClimate& b);
void Same(const std::string& path, const CBowlingPlan& a, const CBowlingPlan& b);
void Same(const std::string& path, const CTriangularTournament& a, const CTriangularTournament& b);
void Same(const std::string& path, const CTour& a, const CTour& b);
void Same(const std::string& path, const CTournamentGroup& a, const CTournamentGroup& b);
void Same(const std::string& path, const CGroupTournament& a, const CGroupTournament& b);
void Same(const std::string& path, const CInnings& a, const CInnings& b);
void Same(const std::string& path, const CMatch& a, const CMatch& b);

// The fallback for a type with no overload of its own, since a plain function wins over a template
// on an equal match. The order of the branches matters: single bytes, then other numbers, then
// records with equality, then records with an image description alone.
template <class T>
void Same(const std::string& path, const T& a, const T& b)
{
    // A one-byte integer prints as a character in a test failure. Widening both sides to int makes
    // a flag that came back wrong read as 1 against 0 instead of as control characters.
    if constexpr (std::is_arithmetic_v<T> && sizeof(T) == 1) {
        EXPECT_EQ(static_cast<int>(a), static_cast<int>(b)) << path;
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Floats are compared exactly too, with no tolerance, because a value written to a file
        // and read back should not move at all. A NaN would fail here even against itself, so the
        // test values must be ordinary numbers.
        EXPECT_EQ(a, b) << path;
    } else if constexpr (Comparable<T>) {
        // The record's own equality decides whether there is a failure. The field comparison that
        // follows just names the place, so a difference is still reported if equality looks at
        // something the image description leaves out.
        if (!(a == b)) {
            ADD_FAILURE() << path << " differs";
            if constexpr (Imaged<T>)
                ExpectSameRecord(a, b, path);
        }
    } else if constexpr (Imaged<T>) {
        ExpectSameRecord(a, b, path);
    } else {
        // The condition depends on T so that it fires when this branch is instantiated, not
        // whenever the template is read. A table whose record has neither equality nor an image
        // description stops the build until an overload is declared at the top and defined below.
        static_assert(sizeof(T) == 0, "no comparison for this record");
    }
}

// A text array compares as the text up to its terminator (what follows it
// has no meaning); other arrays element by element.
template <class T, size_t N>
void Same(const std::string& path, const T (&a)[N], const T (&b)[N])
{
    // A text may fill its array with no terminator left, so strnlen stops the read at N. Bytes
    // behind the terminator are ignored: "ab" followed by zeros equals "ab" followed by leftovers.
    if constexpr (std::is_same_v<T, char>) {
        EXPECT_EQ(std::string(a, strnlen(a, N)), std::string(b, strnlen(b, N))) << path;
    } else {
        // The index joins the path, so nested arrays and records build up a full name for the
        // failure, such as recordBooks[2] with the differing field after it.
        for (size_t i = 0; i < N; ++i)
            Same(path + "[" + std::to_string(i) + "]", a[i], b[i]);
    }
}

// For lists of records and of numbers alike. Each element goes back through overload resolution,
// so a vector of teams reaches the team overload and a vector of ids the generic one.
template <class T>
void Same(const std::string& path, const std::vector<T>& a, const std::vector<T>& b)
{
    // A wrong size is reported without stopping, and the loop then runs over the shorter length.
    // With 5 entries expected and 3 loaded, the size fails once and entries 0 to 2 are still
    // compared, with no read past the end of either list.
    EXPECT_EQ(a.size(), b.size()) << path << " entries";
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        Same(path + "[" + std::to_string(i) + "]", a[i], b[i]);
}

// Turns a member name into both the comparison and its label: inside teams[3], SAME(mi_id)
// compares a.mi_id with b.mi_id under the name teams[3].mi_id. It relies on the enclosing function
// calling its parameters path, a and b, and is undefined again after the last overload.
#define SAME(member) Same(path + "." #member, a.member, b.member)

void Same(const std::string& path, const std::string& a, const std::string& b)
{
    EXPECT_EQ(a, b) << path;
}

void Same(const std::string& path, const CNewsBinding& a, const CNewsBinding& b)
{
    SAME(mi_kind);
    SAME(mi_id);
}

// What a news event and a news item hold alike: the numbers after the
// first, the date and the bindings.
template <class News>
void SameNewsCommon(const std::string& path, const News& a, const News& b)
{
    SAME(mi_value2);
    SAME(mi_number1);
    SAME(mb_out);
    SAME(mi_number2);
    SAME(mi_subject1);
    SAME(mi_subject2);
    SAME(mi_team1);
    SAME(mi_team2);
    SAME(mi_matchId);
    SAME(mi_recordsLink);
    SAME(mi_value11);
    SAME(mi_recordPosition);
    SAME(mi_recordClass);
    SAME(mi_subject3);
    SAME(mi_day);
    SAME(mi_month);
    SAME(mi_year);
    SAME(mv_bindings);
}

void Same(const std::string& path, const CNewsEvent& a, const CNewsEvent& b)
{
    // The first number is compared here and not in the shared part because the item overload has
    // no such member to compare. The item compares its id in this place.
    SAME(mi_value1);
    SameNewsCommon(path, a, b);
    SAME(mi_bodyType);
    SAME(mi_spare);
    SAME(mi_newsType);
}

void Same(const std::string& path, const CNewsItem& a, const CNewsItem& b)
{
    SAME(mi_id);
    SameNewsCommon(path, a, b);
    SAME(mi_newsType);
    SAME(ms_headline);
    SAME(ms_replyText);
    SAME(ms_body);
    SAME(mb_needsReply);
    SAME(mb_read);
    SAME(mb_handled);
    SAME(mb_acceptOffered);
    SAME(mb_declineOffered);
}

void Same(const std::string& path, const CPlayerListSettings& a, const CPlayerListSettings& b)
{
    SAME(mi_view);
    SAME(mi_secondChoice);
    SAME(ms_searchText);
    SAME(mi_nationalityChoice);
    SAME(mi_furtherChoice);
    SAME(mb_filterFlags);
}

void Same(const std::string& path, const CCoachListEntry& a, const CCoachListEntry& b)
{
    SAME(mi_kind);
    SAME(mi_staffId);
}

void Same(const std::string& path, const CStaff& a, const CStaff& b)
{
    SAME(mi_id);
    SAME(mi_clubJob);
    SAME(mi_nationalJob);
    SAME(ms_firstName);
    SAME(ms_surname);
    SAME(mi_birthDay);
    SAME(mi_birthMonth);
    SAME(mi_birthYear);
    SAME(mi_teamId);
    SAME(mi_countryId);
    SAME(mi_nationality);
    SAME(mi_otherNationality);
    SAME(mf_reputation);
    SAME(mf_secondRating);
    SAME(mi_coachValue);
    SAME(mi_careerCounters);
    SAME(mv_jobHistory);
    SAME(mv_trophies);
    SAME(mb_humanControlled);
}

void Same(const std::string& path, const CUserCoach& a, const CUserCoach& b)
{
    // The staff record inside the coach goes to the CStaff overload, and the two news lists go
    // through the vector template to the event and item overloads, so a failure deep in a binding
    // still carries the coach's index at the front of its path.
    SAME(m_coach);
    SAME(mv_pendingNews);
    SAME(mv_inbox);
    SAME(mb_dayStarted);
    SAME(mb_teamPageSaved);
    SAME(mi_teamPageState);
    SAME(mb_searchPageSaved);
    SAME(mi_searchPageState);
    SAME(m_searchListSettings);
    SAME(mb_nationalPageSaved);
    SAME(mi_nationalPageState);
    SAME(m_nationalListSettings);
    SAME(mb_options);
}

void Same(const std::string& path, const CTeam& a, const CTeam& b)
{
    // A list of SAME lines covers just the members it names, and nothing checks that it is
    // complete. A member added to the team, or to another record compared this way, needs a line
    // here as well as a value in FillWorld that differs from its default.
    SAME(mi_id);
    SAME(ms_name);
    SAME(ms_shortName);
    SAME(mi_countryId);
    SAME(mi_homeGroundId);
    SAME(mi_coachId);
    SAME(mi_squad);
    SAME(mi_wealthLevel);
    SAME(mf_teamRating);
    SAME(mi_spare);
    SAME(mi_eleven);
    SAME(mi_wicketKeeper);
    SAME(mi_captain);
    SAME(mi_openingBowler1);
    SAME(mi_openingBowler2);
    SAME(mb_playsToday);
    SAME(mi_spare2);
    SAME(mf_jobSecurity);
    SAME(mb_humanManaged);
    SAME(mv_coachMarket);
    SAME(mf_balance);
    SAME(mi_seasonStartBudget);
    SAME(mf_handouts);
    SAME(mf_prizeMoney);
    SAME(mf_gateReceipts);
    SAME(mf_wages);
    SAME(mf_penalties);
    SAME(mi_overseasCount);
    SAME(mi_substituteOverseasCount);
}

// Every field but the load marker, which a load sets (checked apart).
void Same(const std::string& path, const CCountry& a, const CCountry& b)
{
    SAME(ms_name);
    SAME(ms_shortName);
    SAME(mi_autoSquad);
    SAME(mi_id);
    SAME(mi_regionId);
    SAME(mi_dbValues);
    SAME(ms_secondName);
    SAME(ms_secondShortName);
    SAME(mi_coachId);
    SAME(mf_jobSecurity);
    SAME(mb_humanManaged);
    SAME(mv_applicants);
    SAME(mb_playsToday);
    SAME(mb_squadNamed);
    SAME(mv_squadLists);
    SAME(mb_centralContractsNamed);
    SAME(mb_centralContracts);
    SAME(mi_squadSizeLimit);
    SAME(mv_nationalSquad);
    SAME(mb_regionRule);
    SAME(mb_overseasRule);
    SAME(mi_maxOverseas);
    SAME(mi_maxOverseasSeasons);
    SAME(mb_substituteOverseasRule);
    SAME(mb_dbByte2);
    SAME(mi_maxSubstituteOverseas);
    SAME(mb_oneClubRule);
    SAME(mi_dbValue3);
    SAME(mi_signingLikelihood);
    SAME(mb_spare);
    SAME(mi_currentTour);
    SAME(mi_squadType);
    SAME(mi_secondSquadType);
    SAME(mv_testSelection);
    SAME(mv_oneDaySelection);
    SAME(mi_eleven);
    SAME(mi_wicketKeeper);
    SAME(mi_captain);
    SAME(mi_openingBowler1);
    SAME(mi_openingBowler2);
}

void Same(const std::string& path, const CCompetition& a, const CCompetition& b)
{
    SAME(mi_id);
    SAME(ms_name);
    SAME(ms_shortName);
    SAME(mi_state);
    SAME(mi_runSeason);
    SAME(mb_dbByte);
    SAME(mi_leadCompetition);
    SAME(mi_dbValue);
    SAME(mb_champion);
    SAME(mi_format);
    SAME(mi_matchLength);
    SAME(mi_matchType);
    SAME(mi_roundRobinType);
    SAME(mi_numTeams);
    SAME(mi_stage);
    SAME(mi_promotionPlaces);
    SAME(mi_relegationPlaces);
    SAME(mi_winPoints);
    SAME(mi_tiePoints);
    SAME(mi_drawPoints);
    SAME(mi_lossPoints);
    SAME(mi_teamIds);
    SAME(mv_table);
    SAME(mv_conditions);
    SAME(mv_rounds);
    SAME(mv_history);
    SAME(mi_knockout);
}

void Same(const std::string& path, const CClimateMonth& a, const CClimateMonth& b)
{
    SAME(mi_rainCategory);
    SAME(mf_meanWeather);
}

void Same(const std::string& path, const CClimate& a, const CClimate& b)
{
    SAME(mi_id);
    SAME(ms_name);
    SAME(mf_weatherSpread);
    SAME(mi_weatherThresholds);
    SAME(mv_months);
    SAME(mv_forecast);
    SAME(mf_weatherValue);
}

void Same(const std::string& path, const CBowlingPlan& a, const CBowlingPlan& b)
{
    SAME(mi_id);
    SAME(ms_name);
    SAME(ms_description);
    SAME(mi_sideBall);
    SAME(mv_balls);
    SAME(mb_pace);
    SAME(mb_spin);
    SAME(mb_restriction);
    SAME(mb_edited);
    SAME(mf_totalEffort);
}

void Same(const std::string& path, const CTriangularTournament& a, const CTriangularTournament& b)
{
    // The image description covers the fixed fields, and FillWorld sets the four lists separately
    // after patterning the record. They are therefore compared one by one here, or a lost list
    // would go unnoticed.
    ExpectSameRecord(a, b, path);
    SAME(mv_teams);
    SAME(mv_finalists);
    SAME(mv_roundDates);
    SAME(mv_table);
}

void Same(const std::string& path, const CTour& a, const CTour& b)
{
    // As with the triangular tournament, the fixed fields go through the image description and the
    // action list has to be compared on its own.
    ExpectSameRecord(a, b, path);
    SAME(mv_actions);
}

void Same(const std::string& path, const CTournamentGroup& a, const CTournamentGroup& b)
{
    SAME(mi_firstGroundId);
    SAME(mi_ground1Id);
    SAME(mi_ground2Id);
    SAME(mi_further);
    SAME(mv_table);
    SAME(mv_rounds);
}

void Same(const std::string& path, const CGroupTournament& a, const CGroupTournament& b)
{
    SAME(mb_setUp);
    SAME(mi_id);
    SAME(mi_host);
    SAME(mi_startDay);
    SAME(mi_keptValue);
    SAME(mi_stage);
    SAME(mi_numGroups);
    SAME(mi_year);
    SAME(mv_groups);
    SAME(mv_overallTable);
    SAME(mv_memberSources);
    SAME(mi_semiFinalists);
    SAME(mi_finalists);
    SAME(mi_champion);
    SAME(mi_runnerUp);
    SAME(mi_furtherPlaces);
    SAME(mv_secondStageRounds);
    SAME(mv_semiFinalRounds);
    SAME(mv_finalRounds);
    SAME(m_date);
}

void Same(const std::string& path, const CInnings& a, const CInnings& b)
{
    // The innings holds whole tables of records, each of which is handed on to the array or vector
    // template. The over summaries include the replay link, which is why RoundTrip looks at the
    // links separately before and after the load.
    SAME(mi_fieldingSide);
    SAME(mi_battingSide);
    SAME(m_bowling);
    SAME(m_batting);
    SAME(m_partnerships);
    SAME(mi_battingOrder);
    SAME(mi_extras);
    SAME(mi_balls);
    SAME(mi_bowlingOrder);
    SAME(mb_started);
    SAME(mi_state);
    SAME(mi_topScorers);
    SAME(mi_bestBowlers);
    SAME(mb_powerplayTaken);
    SAME(mi_powerplayStartOver);
    SAME(mi_powerplayStartBall);
    SAME(mi_powerplayStartCount);
    SAME(mi_powerplaysTaken);
    SAME(mv_overSummaries);
    SAME(mv_overTallies);
    SAME(m_currentOver);
}

// Every field of the match but its replays and the two run-only values
// beside them (the replay store's serial and released bytes).
void Same(const std::string& path, const CMatch& a, const CMatch& b)
{
    // The match has no comparison but this list, so a member added to the match is checked once it
    // gets a line here. The replays stay out on purpose: a load gives a match none, and RoundTrip
    // checks that they are empty.
    SAME(mi_competitionId);
    SAME(mi_stage);
    SAME(m_startDate);
    SAME(m_lastDay);
    SAME(m_clock);
    SAME(mi_dayIndex);
    SAME(mi_intervalState);
    SAME(mi_matchId);
    SAME(mi_matchType);
    SAME(mi_homeId);
    SAME(mi_awayId);
    SAME(mi_sideKinds);
    SAME(mi_seasonId);
    SAME(mi_spare14);
    SAME(mi_length);
    SAME(mi_status);
    SAME(mi_decision);
    SAME(m_home);
    SAME(m_away);
    SAME(mi_currentInnings);
    SAME(m_pitch);
    SAME(m_conditions);
    SAME(mf_ballCondition);
    SAME(mi_ballAge);
    SAME(mb_askFollowOn);
    SAME(mb_offerNewBall);
    SAME(mb_newBallTaken);
    SAME(mb_planBreaksRestrictions);
    SAME(mb_wicketNotice);
    SAME(mb_declaredNotice);
    SAME(mb_followOnAgainstUser);
    SAME(mb_spare26);
    SAME(mi_noticeCode);
    SAME(mb_lunchNotice);
    SAME(mb_teaNotice);
    SAME(mb_closeNotice);
    SAME(mb_resumedNotice);
    SAME(mb_watched);
    SAME(mb_notWatched);
    SAME(mb_dayStarted);
    SAME(mb_continuousPlay);
    SAME(mb_mustHaveWinner);
    SAME(mb_intervalLatch);
    SAME(mb_overStart);
    SAME(mb_spare35);
    SAME(mi_rememberedFielders);
    SAME(mb_endToggle);
    SAME(mb_extraDelivery);
    SAME(mi_extrasThisOver);
    SAME(mi_sessionState);
    SAME(m_inspectionTime);
    SAME(mi_dismissedPosition);
    SAME(mb_homeHuman);
    SAME(mb_awayHuman);
    SAME(mb_synchronised);
    SAME(mi_endChanged);
    SAME(mi_groundId);
    SAME(mi_tossWinner);
    SAME(mi_tossChoice);
    SAME(mi_battingSide);
    SAME(mi_fieldingSide);
    SAME(mi_delayMinutes);
    SAME(mi_spare51);
    SAME(mi_oversLeftToday);
    SAME(mi_secondsUsed);
    SAME(mi_waitCredit);
    SAME(mi_lastBallSeconds);
    SAME(mi_sessionIndex);
    SAME(mi_currentBowler);
    SAME(mi_striker);
    SAME(mi_batsmanA);
    SAME(mi_batsmanB);
    SAME(mi_bowler1);
    SAME(mi_bowler2);
    SAME(mi_bowlingPreference);
    SAME(mb_workingByte);
    SAME(mb_lateWicket);
    SAME(mb_intervalExtended);
    SAME(mi_minutesLost);
    SAME(mi_oversLost);
    SAME(mi_ballsInMatch);
    SAME(mi_fieldSetting);
    SAME(mi_spare69);
    SAME(m_innings);
    SAME(m_sessions);
    SAME(mi_battingBonus);
    SAME(mi_bowlingBonus);
    SAME(mi_finalTotals);
    SAME(mi_winnerId);
    SAME(mi_loserId);
    SAME(mi_resultKind);
    SAME(mi_margin);
    SAME(mi_provisionalWinner);
    SAME(mi_provisionalLoser);
    SAME(mi_provisionalKind);
    SAME(mi_provisionalMargin);
    SAME(mi_provisionalStatus);
    SAME(mi_manOfMatch);
    SAME(mb_manOfMatchSet);
    SAME(mi_followOnMargin);
    SAME(mi_followOnState);
    SAME(mb_followOnOrder);
    SAME(mv_log);
    SAME(m_ball);
    SAME(mb_decisionFrequency);
    SAME(mb_deliverySide);
    SAME(mb_legalBallThisPass);
    SAME(mi_playSteps);
}

#undef SAME

void SameMatches(const std::string& path, const MatchList& a, const MatchList& b)
{
    // The fatal assertions leave this function alone, not the test. They stop the loop from
    // indexing past the shorter list, and the check inside it stops a null match from being
    // dereferenced, while RoundTrip goes on to compare the remaining tables.
    ASSERT_EQ(a.size(), b.size()) << path << " entries";
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_TRUE(a[i] && b[i]) << path << "[" << i << "]";
        Same(path + "[" + std::to_string(i) + "]", *a[i], *b[i]);
    }
}

// ------------------------------------------------------------ records

// A record of an image table with every field its own value: each integer
// the next number from `seed`, each float a half step, each text as long as
// its field allows, the padding zero.
template <class R>
R Patterned(int seed)
{
    // The record is built as the bytes of its stored image and then decoded, so it follows the
    // layout table and a field added to that table gets a value here with no change. The image
    // starts as zeros, which is what the padding and the unused tail of each text keep.
    std::vector<uint8_t> image(rec::EncodedSize<R>(), 0);
    int n = seed;
    for (const rec::FieldInfo& f : rec::Layout<R>()) {
        uint8_t* p = image.data() + f.offset;
        // The number moves on for each field, padding included, and before it is used. Patterned
        // with seed 7000 therefore gives its first field 7001 and its second 7002, so two fields
        // that change places in the file show up as different values. Seeds used for neighbouring
        // records are spaced apart for the same reason.
        ++n;
        switch (f.kind) {
        case rec::FieldKind::Pad:
            break;
        case rec::FieldKind::Text:
            // As long as the field allows: "t", the number, then letters.
            if (f.width > 1) {
                // The text is cut to the width by snprintf and then padded up to the last byte but
                // one, which stays zero as the terminator. With width 8 and number 7001 the field
                // becomes "t7001mn": position 5 gives (7001 + 5) % 26 = 12, which is 'm', and
                // position 6 gives 'n'. A text of width 1 has room for the terminator alone and
                // stays empty.
                std::snprintf(reinterpret_cast<char*>(p), f.width, "t%d", n);
                for (size_t i = std::strlen(reinterpret_cast<char*>(p)); i + 1 < f.width; ++i)
                    p[i] = static_cast<uint8_t>('a' + (n + i) % 26);
            }
            break;
        case rec::FieldKind::Float: {
            // A half is exact in binary at these sizes, so the value comes back from the file
            // equal bit for bit. It also shows a float that was stored or read as an integer,
            // since the half would be lost.
            const float value = static_cast<float>(n) + 0.5f;
            std::memcpy(p, &value, 4);
            break;
        }
        default:
            // One-byte fields take 1 rather than the running number. Cut to a byte, a number such
            // as 7168 (28 times 256) would become 0, the very value a dropped field would show,
            // and many of these bytes are flags.
            if (f.width == 1) {
                *p = 1;
            } else {
                // Writes the number low byte first, up to four bytes. A two-byte field keeps the
                // low 16 bits, and a field wider than four bytes keeps zeros in its upper part.
                for (size_t i = 0; i < f.width && i < 4; ++i)
                    p[i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
            }
        }
    }
    // Decoding reports a failure without stopping, because a fatal assertion cannot be used in a
    // function that returns a value. The record is returned either way.
    R r{};
    EXPECT_TRUE(rec::Decode(std::span<const uint8_t>(image), r));
    return r;
}

CNewsEvent MakeEvent(int seed, int bindings)
{
    CNewsEvent e;
    // Both this number and the shared ones come from the seed, so the events of one coach differ
    // from each other and from those of the other coach.
    e.mi_value1 = seed + 1;
    FillNewsNumbers(e, seed);
    e.mi_day = 20;
    e.mi_month = 11;
    e.mi_year = 2007;
    // The binding kinds run through six values and start again, and the ids count up. For seed
    // 1010 with 7 bindings, the ids are 10100 to 10106 and the seventh binding has the same kind
    // as the first, so the list holds a repeated kind with a different id.
    for (int i = 0; i < bindings; ++i)
        e.mv_bindings.push_back(CNewsBinding{LINK_PLAYER + i % 6, seed * 10 + i});
    e.mi_bodyType = 3000 + seed;
    e.mi_spare[0] = -300;
    e.mi_spare[1] = -301;
    // A provisional type, like the body type above. SettleNews later replaces both with types from
    // the game's own list, because the loader turns down codes the game does not know.
    e.mi_newsType = seed % 40;
    return e;
}

CNewsItem MakeItem(int id, int bindings, size_t textLength)
{
    CNewsItem item;
    item.mi_id = id;
    FillNewsNumbers(item, id);
    item.mi_day = 9;
    item.mi_month = 10;
    item.mi_year = 2007;
    for (int i = 0; i < bindings; ++i)
        item.mv_bindings.push_back(CNewsBinding{LINK_CLUB + i % 4, id * 10 + i});
    item.mi_newsType = id % 30 + 1;
    // The three texts grow at different rates from one length, and each starts with its name and
    // the item id. Item 1100 with length 700 has 700 filler letters in its headline, 2100 in its
    // reply and 5600 in its body, so a text that is cut, or stored in another's place, cannot
    // compare equal.
    item.ms_headline = "Headline " + std::to_string(id) + std::string(textLength, 'h');
    item.ms_replyText = "Reply " + std::to_string(id) + std::string(textLength * 3, 'r');
    item.ms_body = "Body " + std::to_string(id) + std::string(textLength * 8, 'b');
    item.mb_needsReply = 1;
    item.mb_read = 1;
    item.mb_acceptOffered = 1;
    item.mb_declineOffered = 1;
    return item;
}

// Every field of a user coach beside his staff record away from its new
// value: an event and an item with seven bindings, texts longer than their
// fields, both list settings changed where the block does not hold them.
void FillUserCoach(CUserCoach& c, int seed)
{
    c.mv_pendingNews = {MakeEvent(seed + 10, 7), MakeEvent(seed + 30, 0), MakeEvent(seed + 50, 3)};
    // The ids run from seed + 100 to seed + 103. With the seeds FillWorld uses they are 1100 to
    // 1103 and 2100 to 2103, all below the last item id of 2500 it sets afterwards. Change the
    // seeds and that number has to stay above them.
    c.mv_inbox = {MakeItem(seed + 100, 7, 700), MakeItem(seed + 101, 5, 0), MakeItem(seed + 102, 0, 40),
                  MakeItem(seed + 103, 2, 300)};
    // Leaves one item that needs no reply among three that do, so the flag is checked with both of
    // its values.
    c.mv_inbox[2].mb_needsReply = 0;
    c.mb_dayStarted = 1;
    c.mb_teamPageSaved = 1;
    c.mb_searchPageSaved = 1;
    c.mb_nationalPageSaved = 1;
    // The three pages take their numbers from 200, 300 and 400 above the seed, so a block of page
    // values that lands in another page is noticed, and so is one that lands with the other coach.
    for (int i = 0; i < CUserCoach::TEAM_PAGE_VALUES; ++i)
        c.mi_teamPageState[i] = seed + 200 + i;
    for (int i = 0; i < CUserCoach::SEARCH_PAGE_VALUES; ++i)
        c.mi_searchPageState[i] = seed + 300 + i;
    for (int i = 0; i < CUserCoach::NATIONAL_PAGE_VALUES; ++i)
        c.mi_nationalPageState[i] = seed + 400 + i;
    int k = 0;
    // The two settings get different values through k. The first search text is 150 letters and
    // "son", 153 characters, and the second is 303, so the two can neither be swapped nor cut
    // without a failure.
    for (CPlayerListSettings* s : {&c.m_searchListSettings, &c.m_nationalListSettings}) {
        ++k;
        s->mi_view = 2 + k;
        s->mi_secondChoice = 3 + k;
        s->ms_searchText = std::string(150 * k, 'q') + "son";
        s->mi_nationalityChoice = 6 + k;
        s->mi_furtherChoice = 8 + k;
        // The flags alternate, and the second list starts on the opposite foot from the first:
        // flag 2 is 1 in the first list and 0 in the second. The line after the loop then sets
        // flags 0, 1 and 18 in both, so the array must have at least 19 of them.
        for (int f = 0; f < CPlayerListSettings::FILTER_FLAGS; ++f)
            s->mb_filterFlags[f] = static_cast<uint8_t>((f + k) % 2);
        s->mb_filterFlags[0] = s->mb_filterFlags[1] = s->mb_filterFlags[18] = 1;
    }
    c.mb_options[0] = 0;
    c.mb_options[1] = 1;
    c.mb_options[2] = 0;
}

void FillStaff(CStaff& s, int seed)
{
    // RoundTrip expects the saved career's caption to be this first name followed by the surname
    // for seed 1, "Bartholomew-Augusti Quint1". The name is 19 characters and needs an array of at
    // least 20, or snprintf cuts it and the caption check fails. Change the name in both places.
    std::snprintf(s.ms_firstName, sizeof s.ms_firstName, "Bartholomew-Augusti");
    std::snprintf(s.ms_surname, sizeof s.ms_surname, "Quint%d", seed);
    s.mi_birthDay = 14;
    s.mi_birthMonth = 2;
    s.mi_birthYear = 1961;
    s.mi_nationality = 5;
    s.mi_otherNationality = 9;
    s.mf_reputation = 73.25f;
    s.mf_secondRating = 41.5f;
    // Negative, so the sign has to survive the file as well as the size: seed 1 gives -18 and seed
    // 2 gives -19.
    s.mi_coachValue = -17 - seed;
    for (int i = 0; i < STAFFCOUNT_COUNT; ++i)
        s.mi_careerCounters[i] = seed * 100 + i;
    // The job and trophy records are patterned first and hold meaningless ids and dates at this
    // point. SettleStaff puts clubs, days and a competition in their place before anything is
    // saved.
    s.mv_jobHistory = {Patterned<CStaffJob>(seed), Patterned<CStaffJob>(seed + 500)};
    s.mv_trophies = {Patterned<CStaffTrophy>(seed + 900)};
}

CTableRow Row(int seed)
{
    return Patterned<CTableRow>(seed);
}

CCompetitionRound Round(int seed)
{
    return Patterned<CCompetitionRound>(seed);
}

void FillRecordBook(CRecordBook& book)
{
    // The kind tells the four books apart, and the pattern would overwrite it with a running
    // number. It is therefore kept aside and put back, and it also spaces the seeds 100000 apart
    // so that no two books hold the same rows.
    const int32_t kind = book.mi_kind;
    book = Patterned<CRecordBook>(kind * 100000);
    book.mi_kind = kind;
}

CPlayerHistoryEntry HistoryLine(int32_t player, int32_t season, int seed)
{
    CPlayerHistoryEntry line;
    // Assigns to the statistics part of the line alone, through its base class. The four members
    // the line adds to that base are then set by hand, because they are ids and codes and the
    // pattern would not give them usable values.
    static_cast<CPlayerStats&>(line) = Patterned<CPlayerStats>(seed);
    line.mi_teamId = HOME_CLUB;
    line.mi_furtherId = player;
    line.mi_seasonId = season;
    line.mi_furtherValue = 3; // first-class
    return line;
}

// ------------------------------------------------------------ a career's values
//
// The patterned records hold a number of their own in every field; the
// loader refuses a file whose ids name no record, whose dates are no dates
// or whose codes the game does not know. These settle the fields with such
// rules on values a career could hold, each still away from its new value.

// Day n of season 364 (April 2007 on), at a time of day of its own.
CDate CareerDay(int n)
{
    // The day is folded into 0 to 359 so that it stays inside one season, and the time of day is
    // derived from the same number. CareerDay(70) is day 70 at 22:10:17. A time other than
    // midnight shows whether the file keeps the whole date or just the day.
    CDate d = DayNumberToDate(n % 360, 364);
    d.mi_hours = n % 24;
    d.mi_minutes = n % 60;
    d.mi_seconds = (n + 7) % 60;
    return d;
}

// The k-th of a list, round and round.
template <class T>
T Pick(const std::vector<T>& list, int k)
{
    // Wraps by the remainder, so k may be larger than the list. The list must not be empty, which
    // would divide by zero, and k must not be negative, since the cast would turn it into a huge
    // number.
    return list[static_cast<size_t>(k) % list.size()];
}

std::vector<int32_t> StaffIds()
{
    // Gives the ids as the table stands at the moment of the call. SettleIntoCareer calls this
    // after both user coaches have joined the staff, so their ids can be picked too.
    std::vector<int32_t> ids;
    for (const CStaff& c : g_Staff)
        ids.push_back(c.mi_id);
    return ids;
}

std::vector<int32_t> ClubIds()
{
    std::vector<int32_t> ids;
    for (const CTeam& t : g_Teams)
        ids.push_back(t.mi_id);
    return ids;
}

std::vector<int32_t> NationIds()
{
    std::vector<int32_t> ids;
    for (const CCountry& c : g_Countries)
        ids.push_back(c.mi_id);
    return ids;
}

void SettleRow(CTableRow& row, int32_t owner, int k)
{
    // Replaces the patterned ids and positions and leaves the rest of the row patterned. For k = 5
    // the position is 6, the previous position 9 and the net run rate 2.5. At k = 19 the position
    // is 20 and the previous one wraps round to 3. The rate always ends in a half, so it cannot
    // come out as the default zero.
    row.mi_teamId = Pick(ClubIds(), k);
    row.mi_competitionId = owner;
    row.mi_position = k % 20 + 1;
    row.mi_previousPosition = (k + 3) % 20 + 1;
    row.mf_netRunRate = static_cast<float>(k % 7) - 2.5f;
}

void SettleRound(CCompetitionRound& round, int32_t owner, int k)
{
    round.mi_competitionId = owner;
    // Keeps the day number between 10 and 309, which is inside a season and away from zero
    // whatever k is.
    round.mi_dayNumber = 10 + k % 300;
}

void SettleStaff(CStaff& s, int k)
{
    // The counter is a copy and moves on for each value, so within a job the end falls a day after
    // the start. Starting at 10, the first job takes club 10, days 11 and 12. The two jobs and one
    // trophy FillStaff gives use eight steps in all, fewer than the ten by which the caller moves
    // on for each coach.
    for (CStaffJob& job : s.mv_jobHistory) {
        job.mi_teamId = Pick(ClubIds(), k++);
        job.m_start = CareerDay(k++);
        job.m_end = CareerDay(k++);
    }
    for (CStaffTrophy& trophy : s.mv_trophies) {
        trophy.mi_teamId = Pick(ClubIds(), k++);
        trophy.mi_competitionId = CUP;
        trophy.m_date = CareerDay(k++);
    }
}

template <class News>
void SettleNews(News& n, int k)
{
    // An event also has a body type and takes the next type in the list for it, so its two codes
    // differ as long as the list has more than one. The test on the type is made at compile time,
    // which keeps the item's version from naming that member.
    n.mi_newsType = Pick(AllNewsTypes(), k);
    if constexpr (std::is_same_v<News, CNewsEvent>)
        n.mi_bodyType = Pick(AllNewsTypes(), k + 1);
}

void SettleFixture(CFixture& f, int k)
{
    // The fields are chosen to agree with each other: two neighbouring clubs from the list, a
    // ground and a competition the world holds, and a winner that is one of the two sides. The
    // match id stays as patterned here, and SettleIntoCareer links the one in the fixture table to
    // a real match.
    f.mi_homeId = Pick(ClubIds(), k);
    f.mi_awayId = Pick(ClubIds(), k + 1);
    f.mi_competitionId = CUP;
    f.mi_stage = FIXTURE_SEMI_FINAL;
    f.mi_status = FIXTURE_MATCH_CREATED;
    f.mi_groundId = g_Grounds.front().mi_id;
    f.m_date = CareerDay(k);
    f.mi_resultKind = RESULT_WON_RUNS;
    f.mi_winnerId = f.mi_homeId;
}

void SettleRecordBook(CRecordBook& book)
{
    // Players in the record books are referred to by their index in the player table, and teams by
    // their id. The remainder keeps each index below the table's size, whatever number the pattern
    // had put there.
    const int32_t players = static_cast<int32_t>(g_Players.size());
    // Each book starts ten further on than the one before, and k moves on before each use, so
    // neighbouring rows name different players or clubs and a row that moves within a table or
    // between books is noticed.
    int k = book.mi_kind * 10;
    auto player = [&](CRecordPlayerRef& ref) { ref.mi_playerIndex = ++k % players; };
    auto team = [&](CRecordTeamRef& ref) { ref.mi_teamId = Pick(ClubIds(), ++k); };
    for (CRecordPartnershipRow& row : book.m_partnerships) {
        player(row.m_first);
        player(row.m_second);
    }
    // A braced list of pointers needs one type for all of them, so tables of the same array type
    // are walked together and the others have a loop of their own. A record table added to the
    // book needs to join one of these loops, or its patterned ids go into the file.
    for (auto* rows : {&book.m_highestScores, &book.m_bestBowling, &book.m_bestBowlingMatch})
        for (CRecordPlayerRow& row : *rows)
            player(row.m_player);
    for (auto* rows : {&book.m_fastestFifties, &book.m_fastestHundreds})
        for (CRecordPlayerRow& row : *rows)
            player(row.m_player);
    for (auto* rows : {&book.m_highestTotals, &book.m_inningsMargins, &book.m_runsMargins,
                       &book.m_smallestRunsMargins, &book.m_highestAggregates, &book.m_lowestAggregates,
                       &book.m_closestDraws, &book.m_highestFourthInnings, &book.m_lowestTotals})
        for (CRecordTeamRow& row : *rows)
            team(row.m_team);
}

// ------------------------------------------------------------ the copy

// Everything a saved game holds, as the world held it.
struct WorldCopy {
    // All of these are copies by value, so nothing done to the world after the save can reach
    // them. The matches are not here because their lists own them through unique_ptr and cannot be
    // copied; RoundTrip moves them aside instead.
    CCalendar calendar;
    int32_t watchedMatch = 0;
    int32_t simulatedMatch = 0;
    int32_t pacePlanCount = 0;
    int32_t spinPlanCount = 0;
    std::vector<int32_t> userSidesToday;
    std::vector<CUserCoach> userCoaches;
    std::vector<CTeam> teams;
    std::vector<CPlayer> players;
    std::vector<CFixture> fixtures;
    std::vector<CStaff> staff;
    std::vector<CGround> grounds;
    std::vector<CPlayerMovement> playerMovements;
    std::vector<CSeason> seasons;
    std::vector<CInjuryType> injuryTypes;
    std::vector<CCompetitionEvent> competitionEvents;
    std::vector<CTransferOffer> transferOffers;
    std::vector<CCountry> countries;
    std::vector<CCompetition> competitions;
    std::vector<CFixture> todaysFixtures;
    std::vector<CFieldSetting> fieldSettings;
    std::vector<CFieldingPosition> fieldingPositions;
    std::vector<CInternationalSeries> internationalSeries;
    std::vector<CTriangularTournament> triangularTournaments;
    std::vector<CClimate> climates;
    std::vector<CBowlingPlan> pacePlans;
    std::vector<CBowlingPlan> spinPlans;
    std::vector<CTour> tours;
    std::vector<CGroupTournament> groupTournaments;
    CRecordBook recordBooks[4];
    std::vector<CCompetitionHistoryEntry> competitionHistory;
    std::vector<CPlayerHistoryEntry> historyLines;
    int32_t shownNewsItem = 0;
    int32_t infoView = 0;
    uint8_t highlightOptions[HIGHLIGHT_OPTION_COUNT] = {};
    int32_t bowlMode = 0;
    int32_t replaySpeed = 0;
    int32_t nextMatchId = 0;
    int32_t transferSquadChanges = 0;
    int32_t lastNewsItemId = 0;
    int32_t ballFielder = 0;
    // The series state.
    std::string seriesTitle;
    std::string seriesStatusText;
    int32_t seriesResults[4] = {};
    int32_t seriesMatchCount = 0;
    std::vector<CSeriesMatch> seriesSchedule;
    int32_t seriesMatchIndex = 0;
};

std::vector<CPlayerHistoryEntry> HistoryLines(const std::string& folder)
{
    std::vector<CPlayerHistoryEntry> lines;
    // Reads the history back from the folder's files, since that is where the lines live. A failed
    // read is reported without stopping, as this function returns a value, and whatever was read
    // is what gets compared.
    EXPECT_TRUE(ReadPlayerHistoryData(folder, lines));
    return lines;
}

WorldCopy CopyWorld(const std::string& folder)
{
    // Used on both sides of the round trip, before the save and after the load, so both are
    // gathered in the same way. A new table needs a member in the struct, a line here, a line in
    // the list of sizes in RoundTrip and a comparison there.
    WorldCopy w;
    w.calendar = *g_pCalendar;
    w.watchedMatch = g_watchedMatch;
    w.simulatedMatch = g_simulatedMatch;
    w.pacePlanCount = g_PaceBowlingPlanCount;
    w.spinPlanCount = g_SpinBowlingPlanCount;
    w.userSidesToday = g_userSidesToday;
    w.userCoaches = g_UserCoaches;
    w.teams = g_Teams;
    w.players = g_Players;
    w.fixtures = g_Fixtures;
    w.staff = g_Staff;
    w.grounds = g_Grounds;
    w.playerMovements = g_PlayerMovements;
    w.seasons = g_Seasons;
    w.injuryTypes = g_InjuryTypes;
    w.competitionEvents = g_CompetitionEvents;
    w.transferOffers = g_TransferOffers;
    w.countries = g_Countries;
    w.competitions = g_Competitions;
    w.todaysFixtures = g_TodaysFixtures;
    w.fieldSettings = g_FieldSettings;
    w.fieldingPositions = g_FieldingPositions;
    w.internationalSeries = g_InternationalSeries;
    w.triangularTournaments = g_TriangularTournaments;
    w.climates = g_Climates;
    w.pacePlans = g_PaceBowlingPlans;
    w.spinPlans = g_SpinBowlingPlans;
    w.tours = g_Tours;
    w.groupTournaments = g_GroupTournaments;
    for (int k = 0; k < 4; ++k)
        w.recordBooks[k] = g_RecordBooks[k];
    w.competitionHistory = g_CompetitionHistory;
    w.historyLines = HistoryLines(folder);
    w.shownNewsItem = g_shownNewsItem;
    w.infoView = g_infoView;
    std::memcpy(w.highlightOptions, g_highlightOptions, sizeof w.highlightOptions);
    w.bowlMode = g_bowlMode;
    w.replaySpeed = g_replaySpeed;
    w.nextMatchId = g_nextMatchId;
    w.transferSquadChanges = g_transferSquadChanges;
    w.lastNewsItemId = g_lastNewsItemId;
    w.ballFielder = g_ballInPlay.mi_fielder;
    // The titles are fixed arrays in the world and strings in the copy. The length is bounded by
    // the array, so a title that fills it to the end is still read correctly.
    w.seriesTitle = std::string(g_seriesTitle, strnlen(g_seriesTitle, sizeof g_seriesTitle));
    w.seriesStatusText = std::string(g_seriesStatusText, strnlen(g_seriesStatusText, sizeof g_seriesStatusText));
    // The four tallies go into one array in the order home wins, away wins, draws, ties, so a
    // failure names them by index: seriesResults[2] is the draws.
    w.seriesResults[0] = g_seriesHomeWins;
    w.seriesResults[1] = g_seriesAwayWins;
    w.seriesResults[2] = g_seriesDraws;
    w.seriesResults[3] = g_seriesTies;
    w.seriesMatchCount = g_seriesMatchCount;
    w.seriesSchedule = g_seriesSchedule;
    w.seriesMatchIndex = g_seriesMatchIndex;
    return w;
}

void ResetScreenState()
{
    g_shownNewsItem = 0;
    g_infoView = INFO_VIEW_UNSET;
    std::memset(g_highlightOptions, 0, sizeof g_highlightOptions);
    g_bowlMode = BOWL_MODE_DEFAULT;
    g_replaySpeed = REPLAY_SPEED_DEFAULT;
}

// Another program's state before the load: every table the file holds
// emptied or replaced by something else, the globals beside them moved.
// The competitions' history, which no saved game holds, is left alone.
void ReplaceWorldByAnother(const std::string& folder)
{
    // The history is taken out before the tables are cleared and put back afterwards. No saved
    // game could restore it, so without this the comparison of the competition history would fail
    // for a reason that has nothing to do with the file.
    const std::vector<CCompetitionHistoryEntry> history = g_CompetitionHistory;
    ClearWorldTables();
    g_CompetitionHistory = history;
    // A coach who is in no save. If a load added to the list instead of replacing it, he would
    // still be there and the number of user coaches would not match.
    CUserCoach stranger;
    stranger.m_coach.mi_id = 4321;
    g_UserCoaches.push_back(stranger);
    // RoundTrip has moved the matches out of these lists by now, and a moved-from vector holds
    // nothing that can be relied on. Clearing puts both lists in a known state before the load.
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
    g_TodaysFixtures.clear();
    g_userSidesToday = {1, 2, 3};
    // The pointer may refer to a match that has just left the world's lists, so it is dropped with
    // them.
    g_scorecardMatch = nullptr;
    *g_pCalendar = CCalendar();
    // These numbers differ from the ones saved, so a load that skipped them would be caught.
    // PlayMatches leaves both match ids at 0, for example, and 5 here makes that 0 something the
    // file has to bring back.
    g_watchedMatch = g_simulatedMatch = 5;
    g_PaceBowlingPlanCount = g_SpinBowlingPlanCount = 9;
    g_nextMatchId = 1;
    g_lastNewsItemId = 0;
    g_transferSquadChanges = 0;
    g_ballInPlay = CBallInPlay{};
    ResetScreenState();
    ResetSeriesState();
    // The history lines live in files in the very folder the game is saved to. Left there, they
    // would be read back unchanged after the load and compare equal even if the saved game had
    // lost them.
    DeletePlayerHistoryFiles(folder);
}

} // namespace

// ------------------------------------------------------------ the test

class SaveWorldRoundTripTest : public DayWorldTest {
protected:
    void SetUp() override
    {
        DayWorldTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep runs side by side, and the tests of one run, out
        // of each other's folders. The folder is emptied first, in case an earlier run with the
        // same process id left files behind.
        m_folder = fs::temp_directory_path() / ("kb-roundtrip-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
        // The hook, the ball views, the last item id and the screen and series state are globals
        // that outlive a test. They are reset on the way in so that what an earlier test in this
        // process left behind cannot decide the result. StartSeries counts on the empty schedule
        // this gives it.
        SetSavedGameCommitHook(nullptr);
        ResetBallViews();
        g_lastNewsItemId = 0;
        ResetScreenState();
        ResetSeriesState();
    }

    void TearDown() override
    {
        // Undoes SetUp in turn: the globals first, then the saves folder is let go before the
        // directory is deleted, and the base fixture is taken down last.
        ResetBallViews();
        g_lastNewsItemId = 0;
        ResetScreenState();
        ResetSeriesState();
        SetSavesFolder("");
        fs::remove_all(m_folder);
        DayWorldTest::TearDown();
    }

    void Step() { StepMatchDay(m_calendar); }

    static bool MidOver(const CMatch& m)
    {
        // More than 40 balls puts the innings well under way, and a ball count that is no multiple
        // of 6 means an over is unfinished: 43 balls are seven overs and one ball. The status and
        // the day are looked at first, so the innings is asked for once play has begun.
        return (m.mi_status == MATCHSTATUS_PLAY || m.mi_status == MATCHSTATUS_WAIT) && m.mb_dayStarted &&
               m.CurrentInnings().mi_balls > 40 && m.CurrentInnings().mi_balls % 6 != 0;
    }

    // The user's one-day match played to its end (watched: over summaries
    // and replays), and a four-day match of two other clubs left mid-over in
    // its first innings.
    void PlayMatches()
    {
        // A fatal assertion inside a helper returns from the helper alone. The wrapper stops this
        // function too, so no fixture is added to a competition that was not set up.
        ASSERT_NO_FATAL_FAILURE(AddOneDayCompetition(ONE_DAY_CUP));

        // The user and his eleven are in place before the matches are made, and the assertion
        // further down requires that the first match came out as a watched one. A match that is
        // not watched would have no replays for the save to leave out.
        AddUser(HOME_CLUB, 0);
        SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
        // The order of these two calls decides which match is which. The user's match has to be
        // made first, because it is taken as entry 0 of the live list below and the four-day match
        // as entry 1.
        m_calendar.CreateMatch(AddFixtureToday(ONE_DAY_CUP, HOME_CLUB, AWAY_CLUB).mi_fixtureNumber);
        m_calendar.CreateMatch(AddFixtureToday(CUP, OTHER_CLUB, 1104).mi_fixtureNumber);
        ASSERT_EQ(g_LiveMatches.size(), 2u);
        // As the day advance marks the fixtures whose matches it made.
        for (CFixture& f : g_Fixtures)
            if (f.mi_matchId > 0)
                f.mi_status = FIXTURE_MATCH_CREATED;
        CMatch& user = *g_LiveMatches[0];
        ASSERT_TRUE(user.mb_watched);
        // The toss is settled by hand, with the home club winning it and batting, and the start of
        // the innings is logged, so that the stepping below begins with the match ready for play.
        user.mi_tossWinner = HOME_CLUB;
        user.mi_tossChoice = TOSS_BAT;
        user.DoToss();
        user.LogEvent(MATCHEVENT_INNINGS, -1, user.mi_battingSide);

        CMatch& other = *g_LiveMatches[1];
        int steps = 0;
        // Both conditions have to hold at the same moment. Once the user's match is over, the
        // stepping goes on until the other match is in the middle of an over again, even if it was
        // so earlier. The assertions after the loop then tell a finished search from one that ran
        // into the limit.
        while ((user.mi_status != MATCHSTATUS_FINISHED || !MidOver(other)) && steps < STEP_LIMIT) {
            Step();
            ++steps;
        }
        ASSERT_EQ(user.mi_status, MATCHSTATUS_FINISHED);
        ASSERT_TRUE(MidOver(other)) << "status " << other.mi_status;
        // RoundTrip checks that a load leaves no replays and no links to them. That proves
        // something just as long as there were some to begin with.
        ASSERT_FALSE(user.mv_replays.empty());
        // Moves the finished match to the finished list and then removes the empty slot it leaves
        // behind. The four-day match becomes entry 0 of the live list, which is where StartSeries
        // looks for it.
        g_FinishedMatches.push_back(std::move(g_LiveMatches[0]));
        g_LiveMatches.erase(g_LiveMatches.begin());
        g_watchedMatch = 0;
        g_simulatedMatch = 0;
    }

    // Every table of the world given at least one record with its fields
    // away from their new values.
    void FillWorld()
    {
        const int32_t players = static_cast<int32_t>(g_Players.size());
        // The player numbers used below are indices into the player table and go up to 50 in the
        // nation's eleven. Stopping here is better than saving a world that refers to players it
        // does not have.
        ASSERT_GT(players, 60);
        ASSERT_GE(g_Countries.size(), 2u);

        // The calendar: the second user coach served, a reply awaited.
        m_calendar.mi_reserved4 = 4;
        m_calendar.mi_reviewCounter = 3;
        m_calendar.mi_reserved12 = 12;
        m_calendar.mi_reserved52 = 52;
        m_calendar.mi_tagDay = 17;
        m_calendar.mi_tagMonth = 11;
        m_calendar.mi_tagNumber = 456;
        m_calendar.mb_realSurnames = 1;
        m_calendar.mi_userTeamId = HOME_CLUB;
        m_calendar.mi_upgraded = 1;
        // The second coach is served at the time of the save. A load puts the first one back, so
        // this has to be something other than 0 for that check in RoundTrip to mean anything.
        m_calendar.mi_userCoachIndex = 1;
        m_calendar.mi_monthIndex = 9;
        m_calendar.mi_awaitingReplyItem = 3;
        m_calendar.mi_dayStep = DAYSTEP_MATCH_SCREEN;
        m_calendar.mb_holiday = 1;
        m_calendar.mb_autosave = 1;
        m_calendar.mb_spareOption = 1;
        m_calendar.mb_matchSounds = 1;
        m_calendar.mb_frozenAges = 1;
        m_calendar.mb_frozenAges2 = 1;

        // Two user coaches, both in the staff table too.
        ASSERT_EQ(g_UserCoaches.size(), 1u);
        // The first user coach was added by PlayMatches, which is why it has to run before this
        // function. Seed 1 also gives him the surname RoundTrip expects in the caption.
        FillStaff(g_UserCoaches[0].m_coach, 1);
        FillUserCoach(g_UserCoaches[0], 1000);
        CUserCoach second;
        // The id after the first user's, so the two stay apart in the staff table, where each is
        // found again by id. The second one coaches a nation, so a job of each kind is in the
        // file.
        second.m_coach.mi_id = USER_STAFF_ID + 1;
        second.m_coach.mb_humanControlled = 1;
        second.m_coach.mi_countryId = g_Countries[1].mi_id;
        second.m_coach.mi_nationalJob = 1;
        FillStaff(second.m_coach, 2);
        FillUserCoach(second, 2000);
        g_UserCoaches.push_back(second);
        // A user coach is held twice, in his own record and in the staff table, and the two must
        // agree. SettleIntoCareer changes the coach's record afterwards and repeats this copy.
        for (CStaff& s : g_Staff)
            if (s.mi_id == USER_STAFF_ID)
                s = g_UserCoaches[0].m_coach;
        g_Staff.push_back(second.m_coach);
        g_lastNewsItemId = 2500; // above every item id held

        // A club with every money table and its coach market.
        CTeam& club = *FindTeam(HOME_CLUB);
        // Fills the name up to the last byte but one and leaves that last byte as the terminator,
        // so the longest name the array can hold goes through the file.
        std::memset(club.ms_name, 'N', sizeof club.ms_name - 1);
        std::memset(club.ms_shortName, 'S', sizeof club.ms_shortName - 1);
        club.mi_spare = -77;
        club.mi_spare2 = 88;
        club.mf_teamRating = 61.75f;
        club.mb_playsToday = 1;
        club.mf_jobSecurity = 93.5f;
        // These ids last until SettleIntoCareer, which replaces the whole list with staff the
        // world holds.
        club.mv_coachMarket = {{1, 7001}, {2, 7002}, {3, 7003}};
        club.mf_balance = 123456.5f;
        club.mi_seasonStartBudget = 654321;
        // Each table starts at its own amount and grows with the month, so a value that lands in
        // the wrong month or table is noticed. For m = 2 the five amounts are 102, 202, 302, -402
        // and -52.5.
        for (int m = 0; m < CTeam::MONTHS; ++m) {
            club.mf_handouts[m] = 100.0f + m;
            club.mf_prizeMoney[m] = 200.0f + m;
            club.mf_gateReceipts[m] = 300.0f + m;
            club.mf_wages[m] = -400.0f - m;
            club.mf_penalties[m] = -50.5f - m;
        }
        club.mi_overseasCount = 2;
        club.mi_substituteOverseasCount = 1;

        // A nation with its squads named, its squad lists, central contracts
        // and an eleven; its load marker not yet the database's.
        CCountry& nation = g_Countries[0];
        // Names as long as their arrays allow.
        std::memset(nation.ms_name, 'C', sizeof nation.ms_name - 1);
        std::memset(nation.ms_shortName, 'c', sizeof nation.ms_shortName - 1);
        std::memset(nation.ms_secondName, 'P', sizeof nation.ms_secondName - 1);
        std::memset(nation.ms_secondShortName, 'p', sizeof nation.ms_secondShortName - 1);
        // Any value but 2 would do. The 2 expected after the load then has to come from the load
        // itself and not from what was saved.
        nation.mi_loadMarker = 7;
        nation.mi_dbValues[0] = 31;
        nation.mi_dbValues[1] = -32;
        // Stands until SettleIntoCareer puts the id of a staff member here. The applicants and the
        // current tour below are replaced there too.
        nation.mi_coachId = 7100;
        nation.mf_jobSecurity = 81.25f;
        nation.mv_applicants = {{4, 7101}, {5, 7102}};
        nation.mb_playsToday = 1;
        nation.mb_squadNamed[0] = nation.mb_squadNamed[2] = 1;
        nation.mv_squadLists[0] = {1, 4, 9, 16};
        nation.mv_squadLists[1] = {25, 36};
        nation.mb_centralContractsNamed = 1;
        nation.mb_centralContracts = 1;
        nation.mi_squadSizeLimit = 25;
        nation.mv_nationalSquad = {2, 3, 5, 7, 11};
        nation.mb_spare = 3;
        nation.mi_currentTour = 9;
        nation.mi_squadType = 3;
        nation.mi_secondSquadType = 4;
        nation.mv_testSelection = {12, 13, 14};
        nation.mv_oneDaySelection = {15, 17};
        // The eleven are players 40 to 50, and the keeper (41), the captain (42) and the two
        // opening bowlers (49 and 50) are all among them, so the selection agrees with itself.
        for (int i = 0; i < CCountry::ELEVEN; ++i)
            nation.mi_eleven[i] = 40 + i;
        nation.mi_wicketKeeper = 41;
        nation.mi_captain = 42;
        nation.mi_openingBowler1 = 49;
        nation.mi_openingBowler2 = 50;

        // A competition of 25 clubs that crowns a champion.
        CCompetition big = *FindCompetition(CUP);
        // Starts from a copy of the existing cup and not from a reference to it, so the cup stays
        // as it was and the fields not named below still hold sensible values. The new id is what
        // SettleIntoCareer finds it by.
        big.mi_id = BIG_COMPETITION;
        std::snprintf(big.ms_name, sizeof big.ms_name, "%s", "The Twenty-Five Club Champions Trophy!");
        std::snprintf(big.ms_shortName, sizeof big.ms_shortName, "%s", "TFCCT!");
        big.mi_state = 2;
        big.mi_runSeason = 365;
        big.mb_dbByte = 5;
        big.mi_leadCompetition = CUP;
        big.mi_dbValue = -6;
        big.mb_champion = 1;
        big.mi_numTeams = 25;
        big.mi_stage = 3;
        big.mi_promotionPlaces = 2;
        big.mi_relegationPlaces = 3;
        for (int i = 0; i < CCompetition::MAX_TEAMS; ++i)
            big.mi_teamIds[i] = 1101 + i;
        big.mv_table.clear();
        // The seeds are 20 apart so that neighbouring rows do not start from the same numbers. The
        // 25 rows may be cut down later, when SettleIntoCareer limits them to the number of sides
        // in the world.
        for (int i = 0; i < 25; ++i)
            big.mv_table.push_back(Row(1000 + 20 * i));
        big.mv_rounds = {Round(5000), Round(5010)};
        big.mv_history = {Patterned<CCompetitionHistoryEntry>(5100)};
        for (int i = 0; i < CCompetition::KNOCKOUT_SLOTS; ++i)
            big.mi_knockout[i] = 1101 + i;
        g_Competitions.push_back(big);

        // A climate with its weather values.
        ASSERT_FALSE(g_Climates.empty());
        CClimate& climate = g_Climates[0];
        climate.mf_weatherSpread = 7.25f;
        for (int i = 0; i < 5; ++i)
            climate.mi_weatherThresholds[i] = 11 * (i + 1);
        // Seven different values in rising order, so a forecast that comes back short, shifted or
        // reversed does not compare equal.
        climate.mv_forecast = {11.5f, 22.5f, 33.5f, 44.5f, 55.5f, 66.5f, 77.5f};
        climate.mf_weatherValue = 61.5f;

        // A plan of each kind with the longest name and description; the
        // pace plans' count behind its list.
        for (auto* plans : {&g_PaceBowlingPlans, &g_SpinBowlingPlans}) {
            CBowlingPlan plan;
            plan.mi_id = 900 + static_cast<int32_t>(plans->size());
            std::memset(plan.ms_name, 'n', sizeof plan.ms_name - 1);
            std::memset(plan.ms_description, 'd', sizeof plan.ms_description - 1);
            plan.mi_sideBall = 3;
            plan.mv_balls = {Patterned<CBowlingPlanBall>(6000), Patterned<CBowlingPlanBall>(6010)};
            // Exactly one of the two flags is set, depending on the table being filled, so a plan
            // that ended up in the other table after a load would be told apart by its flags as
            // well.
            plan.mb_pace = plans == &g_PaceBowlingPlans;
            plan.mb_spin = plans == &g_SpinBowlingPlans;
            plan.mb_restriction = 1;
            plan.mb_edited = 1;
            plan.mf_totalEffort = 12.5f;
            plans->push_back(plan);
        }
        // The count is one less than the length of the list on purpose, while the spin count
        // equals its list. A load that worked the count out from the list instead of reading it
        // would pass for spin and fail here.
        g_PaceBowlingPlanCount = static_cast<int32_t>(g_PaceBowlingPlans.size()) - 1;
        g_SpinBowlingPlanCount = static_cast<int32_t>(g_SpinBowlingPlans.size());

        // The image tables the generated world leaves empty, and one more
        // record in each of the others.
        g_PlayerMovements.push_back(Patterned<CPlayerMovement>(7000));
        // SettleIntoCareer finds the record added to each of these tables as the last one in it.
        // Adding another after it would leave this one with its patterned ids and dates, which the
        // loader refuses.
        g_CompetitionEvents.push_back(Patterned<CCompetitionEvent>(7100));
        g_TransferOffers.push_back(Patterned<CTransferOffer>(7200));
        g_InternationalSeries.push_back(Patterned<CInternationalSeries>(7300));
        g_Grounds.push_back(Patterned<CGround>(7400));
        g_Seasons.push_back(Patterned<CSeason>(7500));
        g_InjuryTypes.push_back(Patterned<CInjuryType>(7600));
        g_FieldSettings.push_back(Patterned<CFieldSetting>(7700));
        g_FieldingPositions.push_back(Patterned<CFieldingPosition>(7800));
        g_Fixtures.push_back(Patterned<CFixture>(7900));
        // One real fixture of the world, copied, and one patterned record. The second is the last
        // entry, which is the one SettleIntoCareer goes on to settle.
        g_TodaysFixtures = {g_Fixtures[0], Patterned<CFixture>(8000)};
        g_userSidesToday = {HOME_CLUB, 1104};

        // A triangular tournament in its finals, a tour with its actions, a
        // group tournament with two groups.
        CTriangularTournament triangular = Patterned<CTriangularTournament>(8100);
        // The lists are not part of the patterned image, so they are filled by hand. The three
        // teams here are also what SettleIntoCareer later writes into the three table rows, one
        // each.
        triangular.mv_teams = {1, 2, 3};
        triangular.mv_finalists = {2, 3};
        triangular.mv_roundDates = {Round(8200), Round(8210), Round(8220)};
        triangular.mv_table = {Row(8300), Row(8320), Row(8340)};
        g_TriangularTournaments.push_back(triangular);

        // The tour and the triangular tournament are joined to each other in SettleIntoCareer,
        // which gives the tour its id and makes each name the other. Until then both carry
        // patterned links.
        CTour tour = Patterned<CTour>(8400);
        tour.mv_actions = {Patterned<CTourAction>(8500), Patterned<CTourAction>(8510),
                           Patterned<CTourAction>(8520)};
        g_Tours.push_back(tour);

        // Built member by member because it has no patterned form here. The places agree with each
        // other: the finalists 2 and 4 are among the semi-finalists 1 to 4, the champion is 4 and
        // the runner-up 2.
        CGroupTournament groups;
        groups.mb_setUp = 1;
        groups.mi_id = 512;
        groups.mi_host = 3;
        groups.mi_startDay = 120;
        groups.mi_keptValue = -9;
        groups.mi_stage = 2;
        groups.mi_numGroups = 2;
        groups.mi_year = 2008;
        for (int g = 0; g < 2; ++g) {
            CTournamentGroup group;
            group.mi_firstGroundId = 7 + g;
            group.mi_ground1Id = 7 + g;
            group.mi_ground2Id = 9 + g;
            group.mi_further = 11 + g;
            // The rows of the first group start at seeds 8600 to 8660 and those of the second at
            // 8700 to 8760, so rows that changed group would be seen.
            for (int r = 0; r < 4; ++r)
                group.mv_table.push_back(Row(8600 + 100 * g + 20 * r));
            group.mv_rounds = {Round(8800 + 10 * g), Round(8805 + 10 * g)};
            groups.mv_groups.push_back(group);
        }
        groups.mv_overallTable = {Row(8900), Row(8920)};
        groups.mv_memberSources = {Patterned<CGroupMemberSource>(9000), Patterned<CGroupMemberSource>(9010)};
        for (int i = 0; i < 4; ++i)
            groups.mi_semiFinalists[i] = i + 1;
        groups.mi_finalists[0] = 2;
        groups.mi_finalists[1] = 4;
        groups.mi_champion = 4;
        groups.mi_runnerUp = 2;
        groups.mi_furtherPlaces[0] = 1;
        groups.mi_furtherPlaces[1] = 3;
        groups.mi_furtherPlaces[2] = 5;
        groups.mv_secondStageRounds = {Round(9100)};
        groups.mv_semiFinalRounds = {Round(9110), Round(9120)};
        groups.mv_finalRounds = {Round(9130)};
        groups.m_date = Patterned<CDate>(9200);
        g_GroupTournaments.push_back(groups);

        // Every row of every record book, the best-bowling tables' twenty
        // included.
        for (CRecordBook& book : g_RecordBooks)
            FillRecordBook(book);

        // The screens' values kept with the career.
        g_shownNewsItem = 2;
        // Each of these differs from what ReplaceWorldByAnother puts there before the load, or the
        // comparison afterwards would pass without the file having held the value.
        g_infoView = 4;
        for (size_t i = 0; i < HIGHLIGHT_OPTION_COUNT; ++i)
            g_highlightOptions[i] = static_cast<uint8_t>(i % 2);
        g_bowlMode = 2053;
        g_replaySpeed = 1;
        g_transferSquadChanges = 37;
        g_ballInPlay.mi_fielder = 33;

        // Has to come after all the tables are filled, since it works on their last records, and
        // before the match ids are counted below, since it changes the match id of a fixture.
        SettleIntoCareer();

        // History lines of three players, out of player order.
        ASSERT_TRUE(WritePlayerHistoryFiles(
            m_folder.string(), {HistoryLine(7, 364, 9300), HistoryLine(0, 365, 9400), HistoryLine(7, 365, 9500),
                                HistoryLine(players - 1, 365, 9600)}));

        // Match ids run on beyond every id held.
        int32_t highest = 0;
        // Looks through the fixtures as well as the matches, because the patterned fixture of
        // today carries a match id that no match in the world has. The next id is then set 1000
        // above the highest found.
        for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
            for (const auto& m : *list)
                highest = std::max(highest, m->mi_matchId);
        for (const auto* list : {&g_Fixtures, &g_TodaysFixtures})
            for (const CFixture& f : *list)
                highest = std::max(highest, f.mi_matchId);
        g_nextMatchId = highest + 1000;
    }

    // The fields FillWorld patterned that the loader holds to a career's
    // values: ids of records the world holds, dates, codes the game knows.
    void SettleIntoCareer()
    {
        // Both lists are taken once, at the start. No world table gains a record in this function,
        // so the references to last records taken below stay valid; adding one here could move a
        // table and leave them dangling.
        const std::vector<int32_t> staff = StaffIds();
        const std::vector<int32_t> nations = NationIds();
        int k = 0;
        for (CUserCoach& user : g_UserCoaches) {
            // The coach's jobs and trophies start from a number ten further on, and his news then
            // carries on from the same counter, so the second coach gets different clubs, days and
            // news types from the first.
            SettleStaff(user.m_coach, k += 10);
            for (CNewsEvent& e : user.mv_pendingNews)
                SettleNews(e, ++k);
            for (CNewsItem& item : user.mv_inbox)
                SettleNews(item, ++k);
            // The staff table got its copy of this coach in FillWorld, before the lines above
            // changed his record. It is copied again so that the two agree in the saved file.
            for (CStaff& s : g_Staff)
                if (s.mi_id == user.m_coach.mi_id)
                    s = user.m_coach;
        }

        CTeam& club = *FindTeam(HOME_CLUB);
        club.mv_coachMarket = {{COACHLIST_APPLIED, Pick(staff, 1)}, {COACHLIST_DECLINED, Pick(staff, 2)},
                               {COACHLIST_FORMER, Pick(staff, 3)}};
        CCountry& nation = g_Countries[0];
        nation.mi_coachId = Pick(staff, 4);
        nation.mv_applicants = {{COACHLIST_DECLINED, Pick(staff, 5)}, {COACHLIST_FORMER, Pick(staff, 6)}};

        CCompetition& big = *FindCompetition(BIG_COMPETITION);
        // The competition may have more places than the world has clubs. Pick then starts again
        // from the first club, so a club can stand in several places here, unlike in the table
        // below.
        for (int i = 0; i < CCompetition::MAX_TEAMS; ++i)
            big.mi_teamIds[i] = Pick(ClubIds(), i);
        for (int i = 0; i < CCompetition::KNOCKOUT_SLOTS; ++i)
            big.mi_knockout[i] = Pick(ClubIds(), i + 1);
        // A side has one row of a table: as many rows as the world has sides.
        std::vector<int32_t> sides = ClubIds();
        for (int32_t id : nations)
            sides.push_back(id);
        // Cuts the 25 rows down if the world has fewer sides, counting clubs and nations together.
        // It does not add rows, because the smaller of the two numbers is taken.
        big.mv_table.resize(std::min(big.mv_table.size(), sides.size()));
        for (size_t i = 0; i < big.mv_table.size(); ++i) {
            SettleRow(big.mv_table[i], BIG_COMPETITION, static_cast<int>(i));
            // SettleRow has just picked a club by its number, which would repeat once the clubs
            // run out. Taking the side at the same place in the list instead gives each row a side
            // of its own.
            big.mv_table[i].mi_teamId = sides[i];
        }
        for (size_t i = 0; i < big.mv_rounds.size(); ++i)
            SettleRound(big.mv_rounds[i], BIG_COMPETITION, static_cast<int>(i));
        for (CCompetitionHistoryEntry& h : big.mv_history) {
            h.mi_seasonId = 361;
            h.mi_competitionId = BIG_COMPETITION;
        }

        for (auto* plans : {&g_PaceBowlingPlans, &g_SpinBowlingPlans}) {
            for (CBowlingPlanBall& ball : plans->back().mv_balls) {
                // The remainder is taken by one less than the number of field settings, so the
                // ball does not refer to the patterned setting FillWorld added at the end. The
                // world must hold at least one other setting, or this divides by zero.
                ball.mi_fieldSetting = ++k % static_cast<int32_t>(g_FieldSettings.size() - 1);
                ball.mi_side = 1;
                // The remainders keep the codes within a fixed range: lengths 8002 to 8004,
                // movements 9001 to 9011 and efforts 0 to 10.
                ball.mi_length = 8002 + k % 3;
                ball.mi_movement = 9001 + k % 11;
                ball.mi_effort = k % 11;
            }
        }

        // The records from here on are the ones FillWorld added last to each table. Fields not
        // named keep their patterned number, which is still compared after the load.
        CPlayerMovement& move = g_PlayerMovements.back();
        move.m_date = CareerDay(7);
        move.mi_from = HOME_CLUB;
        move.mi_to = MOVEMENT_RETIRED;
        move.mi_player = 12;
        CCompetitionEvent& event = g_CompetitionEvents.back();
        event.mi_seasonSelector = 365;
        event.mi_eventType = 3;
        event.mi_dayNumber = 20;
        event.mi_competitionId = CUP;
        CTransferOffer& offer = g_TransferOffers.back();
        offer.mi_player = 21;
        offer.mi_replacedPlayer = 22;
        offer.mi_clubId = AWAY_CLUB;
        offer.mi_state = OFFER_AGREED;
        offer.mi_searchKind = 5;
        offer.mi_playerType = OFFERTYPE_OVERSEAS;
        offer.mi_askedSeasons = 3;
        offer.mi_offeredSeasons = 2;
        offer.mi_countdown = 4;
        CGround& ground = g_Grounds.back();
        ground.mi_countryId = nations[1];
        ground.mi_climateId = g_Climates.back().mi_id;
        // The current and the saved values of the pitch all differ from each other, so one stored
        // in the place of another is noticed. They are sums of halves, quarters and eighths, which
        // a float holds exactly.
        ground.mf_bounce = 6.5f;
        ground.mf_turn = 3.25f;
        ground.mf_changeRate = 0.125f;
        ground.mf_savedBounce = 5.5f;
        ground.mf_savedTurn = 4.25f;
        ground.mf_savedChangeRate = 0.25f;
        g_Seasons.back().mi_id = 430;
        // A position is an index into the table of fielding positions, so the remainder by that
        // table's size keeps it in range.
        for (int32_t& position : g_FieldSettings.back().mi_positions)
            position = ++k % static_cast<int32_t>(g_FieldingPositions.size());
        g_FieldingPositions.back().mi_attack = 5;
        SettleFixture(g_Fixtures.back(), 11);
        SettleFixture(g_TodaysFixtures.back(), 12);
        // Its match is made: it names one the career holds.
        ASSERT_FALSE(g_FinishedMatches.empty());
        // The fixture was settled as one whose match has been made, so it has to name a match in
        // the file. The finished match from PlayMatches serves, and the assertion above keeps this
        // from reading an empty list.
        g_Fixtures.back().mi_matchId = g_FinishedMatches.front()->mi_matchId;

        CTour& tour = g_Tours.back();
        CTriangularTournament& triangular = g_TriangularTournaments.back();
        // The next id after the calendar's tours.
        tour.mi_id = g_Tours.size() > 1 ? g_Tours[g_Tours.size() - 2].mi_id + 1 : 9;
        tour.mi_state = TOURSTATE_UNDER_WAY;
        tour.mi_yearValue = 2007;
        tour.mi_seasonId = 364;
        tour.mi_startDay = 30;
        tour.mi_host = 1;
        tour.mi_touring = 2;
        tour.mi_third = 3;
        tour.mi_kind = TOURKIND_TRIANGULAR;
        // The tour names the triangular tournament here and the tournament names the tour a few
        // lines below, so the two must be changed together. The nation's current tour follows the
        // same id.
        tour.mi_seriesId = tour.mi_secondId = triangular.mi_id;
        tour.mi_meetings = 2;
        tour.mi_finals = 2;
        const int32_t actions[] = {TOURACTION_TOURING_SQUAD, TOURACTION_ONE_DAY_INTERNATIONAL, TOURACTION_END};
        // The offsets rise with each action, 3, 8 and 13 days, and the third action is the one
        // that ends the tour, so the list is in the order a tour would run.
        for (size_t i = 0; i < tour.mv_actions.size(); ++i) {
            tour.mv_actions[i].mi_type = actions[i % 3];
            tour.mv_actions[i].mi_dayOffset = 3 + 5 * static_cast<int32_t>(i);
        }
        nation.mi_currentTour = tour.mi_id;
        triangular.mi_tourId = tour.mi_id;
        triangular.mi_tourValue = 2007;
        triangular.mi_host = 1;
        triangular.mi_winPoints = 5;
        triangular.mi_tiePoints = 3;
        triangular.mi_lossPoints = 1;
        triangular.mi_drawPoints = 2;
        triangular.mi_meetings = 2;
        triangular.mi_finals = 3;
        triangular.m_created = CareerDay(20);
        triangular.mi_finalist1Wins = 1;
        triangular.mi_finalist2Wins = 2;
        for (size_t i = 0; i < triangular.mv_roundDates.size(); ++i)
            SettleRound(triangular.mv_roundDates[i], triangular.mi_id, static_cast<int>(i));
        for (size_t i = 0; i < triangular.mv_table.size(); ++i) {
            SettleRow(triangular.mv_table[i], triangular.mi_id, static_cast<int>(i));
            // SettleRow has put a club in the row, but the tournament is played by the three teams
            // in its own list, so the row takes its team from there. The table has as many rows as
            // there are teams.
            triangular.mv_table[i].mi_teamId = triangular.mv_teams[i];
        }

        CInternationalSeries& series = g_InternationalSeries.back();
        series.mi_tourValue = 2007;
        series.mi_state = SERIESSTATE_FINISHED;
        series.mi_side1 = nations[2];
        series.mi_side2 = nations[3];
        series.mi_triangularId = triangular.mi_id;
        series.mi_lastSeasonId = series.mi_seasonId = 365;
        // Four days ten apart, so start, first match, last match and end come in order. The record
        // keeps each date as three separate numbers.
        const CDate days[4] = {CareerDay(40), CareerDay(50), CareerDay(60), CareerDay(70)};
        // The rows are in the same order as the days above and the columns are day, month and
        // year. The loop writes through these pointers, so a pair of rows swapped here would give
        // the series dates out of order.
        int32_t* fields[4][3] = {{&series.mi_startDay, &series.mi_startMonth, &series.mi_startYear},
                                 {&series.mi_firstDay, &series.mi_firstMonth, &series.mi_firstYear},
                                 {&series.mi_lastDay, &series.mi_lastMonth, &series.mi_lastYear},
                                 {&series.mi_endDay, &series.mi_endMonth, &series.mi_endYear}};
        for (int d = 0; d < 4; ++d) {
            *fields[d][0] = days[d].mi_day;
            *fields[d][1] = days[d].mi_month;
            *fields[d][2] = days[d].mi_year;
        }

        CGroupTournament& groups = g_GroupTournaments.back();
        for (CTournamentGroup& group : groups.mv_groups) {
            for (size_t i = 0; i < group.mv_table.size(); ++i)
                SettleRow(group.mv_table[i], groups.mi_id, static_cast<int>(i));
            for (size_t i = 0; i < group.mv_rounds.size(); ++i)
                SettleRound(group.mv_rounds[i], groups.mi_id, static_cast<int>(i));
        }
        // Starts five further on than the group tables do, so the overall rows have different
        // teams and positions from the first rows of the groups.
        for (size_t i = 0; i < groups.mv_overallTable.size(); ++i)
            SettleRow(groups.mv_overallTable[i], groups.mi_id, static_cast<int>(i) + 5);
        for (auto* rounds : {&groups.mv_secondStageRounds, &groups.mv_semiFinalRounds, &groups.mv_finalRounds})
            for (CCompetitionRound& round : *rounds)
                SettleRound(round, groups.mi_id, ++k);
        // Gives the two sources groups 1 and 2, counted from one, to match the two groups
        // FillWorld made.
        for (size_t i = 0; i < groups.mv_memberSources.size(); ++i)
            groups.mv_memberSources[i].mi_group = static_cast<int32_t>(i) + 1;
        groups.m_date = CareerDay(90);

        for (CRecordBook& book : g_RecordBooks)
            SettleRecordBook(book);
    }

    void StartSeries()
    {
        m_calendar.mi_mode = GAMEMODE_SERIES;
        // Fills the title up to its terminator, so the longest title goes through both the header
        // and the series state in the file.
        std::memset(g_seriesTitle, 'T', sizeof g_seriesTitle - 1);
        // The world's matches are club matches, which no finished entry can
        // name (an entry's result is its match's): entry 0 is the one
        // started, the world's live match its match, the others still to be
        // played; the finished match is one the schedule does not name. No
        // result yet, so a tally of nothing and the empty sentence a load
        // makes for a series with no match booked.
        std::memset(g_seriesStatusText, 0, sizeof g_seriesStatusText);
        g_seriesHomeWins = 0;
        g_seriesAwayWins = 0;
        g_seriesDraws = 0;
        g_seriesTies = 0;
        // The same number as the entries added below. The count is held apart from the schedule,
        // so both have to be changed together.
        g_seriesMatchCount = 5;
        ASSERT_EQ(g_FinishedMatches.size(), 1u);
        ASSERT_EQ(g_LiveMatches.size(), 1u);
        g_seriesMatchIndex = 0;
        for (int i = 0; i < 5; ++i) {
            // Patterned first, then each field that has to make sense is overwritten. Whatever the
            // lines below do not set keeps a number of its own, different for each entry.
            CSeriesMatch m = Patterned<CSeriesMatch>(9700 + 10 * i);
            m.mi_homeTeam = g_Countries[0].mi_id;
            m.mi_awayTeam = g_Countries[1].mi_id;
            const int32_t kinds[3] = {SERIESMATCH_TEST, SERIESMATCH_ODI, SERIESMATCH_T20};
            // The kinds go round by the remainder, so the five entries are a Test, a one-day
            // international, a Twenty20, a Test and a one-day international, and each kind is in
            // the file at least once.
            m.mi_kind = kinds[i % 3];
            // The started entry's venue is its live match's ground.
            m.mi_venue = i == 0 ? g_LiveMatches.front()->mi_groundId : g_Grounds[static_cast<size_t>(i)].mi_id;
            m.mi_state = i == 0 ? SERIESMATCHSTATE_STARTED : SERIESMATCHSTATE_NOTPLAYED;
            m.mi_result = SERIESRESULT_NONE;
            // The human side alternates between home and away, so each flag is saved with both of
            // its values and swapping the two would show.
            m.mb_homeHuman = i % 2 == 0 ? 1 : 0;
            m.mb_awayHuman = i % 2 == 1 ? 1 : 0;
            g_seriesSchedule.push_back(m);
        }
    }

    // Save, replace the world by another, load, and compare everything with
    // the copy taken before the save.
    void RoundTrip(bool series)
    {
        const std::string name = series ? "World.series" : "World.scc";
        const std::string folder = m_folder.string();
        // Taken before the save and not after it, so a change the save itself made to the world
        // would also appear as a difference.
        const WorldCopy before = CopyWorld(folder);

        // Every table holds something, so no comparison below is empty.
        const std::vector<std::pair<const char*, size_t>> sizes = {
            {"userSidesToday", before.userSidesToday.size()},
            {"userCoaches", before.userCoaches.size()},
            {"teams", before.teams.size()},
            {"players", before.players.size()},
            {"fixtures", before.fixtures.size()},
            {"staff", before.staff.size()},
            {"grounds", before.grounds.size()},
            {"playerMovements", before.playerMovements.size()},
            {"seasons", before.seasons.size()},
            {"injuryTypes", before.injuryTypes.size()},
            {"competitionEvents", before.competitionEvents.size()},
            {"transferOffers", before.transferOffers.size()},
            {"countries", before.countries.size()},
            {"competitions", before.competitions.size()},
            {"todaysFixtures", before.todaysFixtures.size()},
            {"fieldSettings", before.fieldSettings.size()},
            {"fieldingPositions", before.fieldingPositions.size()},
            {"internationalSeries", before.internationalSeries.size()},
            {"triangularTournaments", before.triangularTournaments.size()},
            {"climates", before.climates.size()},
            {"pacePlans", before.pacePlans.size()},
            {"spinPlans", before.spinPlans.size()},
            {"tours", before.tours.size()},
            {"liveMatches", g_LiveMatches.size()},
            {"finishedMatches", g_FinishedMatches.size()},
            {"groupTournaments", before.groupTournaments.size()},
            {"competitionHistory", before.competitionHistory.size()},
            {"historyLines", before.historyLines.size()},
        };
        // Reported without stopping, so one run names all the tables that were left empty.
        for (const auto& [table, size] : sizes)
            EXPECT_GT(size, 0u) << table;

        // A watched match's ball summaries name their replays until the save.
        size_t linked = 0;
        // Counts the over summaries that still point to a replay. If none did, the check after the
        // load that all links are -1 would pass without showing anything.
        for (const auto& m : g_FinishedMatches)
            for (const CInnings& inn : m->m_innings)
                for (const COverSummary& s : inn.mv_overSummaries)
                    linked += s.ReplayIndex() >= 0 ? 1 : 0;
        EXPECT_GT(linked, 0u);

        std::string error;
        ASSERT_TRUE(SaveGame(folder, name, series, error)) << error;
        // The saved matches are the world's own: moved aside, not copied.
        MatchList live = std::move(g_LiveMatches);
        // Moved out after the save, so the matches are compared in the state the save left them
        // in. It has to happen before the world is replaced, which clears both lists.
        MatchList finished = std::move(g_FinishedMatches);
        ReplaceWorldByAnother(folder);

        if (!series) {
            // The header is read on its own, before the world is loaded, while the globals still
            // belong to the other world. What it says can therefore come from the file alone.
            const CCareerSaveHeader header = ReadCareerSaveHeader(folder, name);
            EXPECT_EQ(header.mi_userTeamId, HOME_CLUB);
            EXPECT_EQ(header.mi_day, before.calendar.m_date.mi_day);
            EXPECT_EQ(header.mi_month, before.calendar.m_date.mi_month);
            EXPECT_EQ(header.mi_year, before.calendar.m_date.mi_year);
            // The name is that of the first user coach, although the second was being served when
            // the game was saved; his surname would be Quint2.
            EXPECT_EQ(header.ms_caption, "Bartholomew-Augusti Quint1");
        } else {
            const CSeriesSaveHeader header = ReadSeriesSaveHeader(folder, name);
            // No match of the series has a result yet, and the sides are those of the first entry
            // in the schedule.
            EXPECT_EQ(header.mi_status, 0);
            EXPECT_EQ(header.mi_homeTeamId, before.seriesSchedule.front().mi_homeTeam);
            EXPECT_EQ(header.mi_awayTeamId, before.seriesSchedule.front().mi_awayTeam);
            EXPECT_EQ(header.ms_title, before.seriesTitle);
        }

        ASSERT_TRUE(LoadGame(folder, name, series, error)) << error;
        // The same string was passed to the save, so this shows that neither call left a message
        // behind while reporting success.
        EXPECT_EQ(error, "");

        // The history files were deleted before the load, so the lines read here are there because
        // the load wrote them again.
        const WorldCopy after = CopyWorld(folder);
        // What a load sets rather than reads.
        EXPECT_EQ(after.calendar.mi_userCoachIndex, 0);
        for (size_t i = 0; i < after.countries.size(); ++i)
            EXPECT_EQ(after.countries[i].mi_loadMarker, 2) << "countries[" << i << "].mi_loadMarker";
        for (const auto* list : {&g_LiveMatches, &g_FinishedMatches}) {
            for (const auto& m : *list) {
                EXPECT_TRUE(m->mv_replays.empty());
                for (const CInnings& inn : m->m_innings)
                    for (const COverSummary& s : inn.mv_overSummaries)
                        ASSERT_EQ(s.ReplayIndex(), -1);
            }
        }

        // The expected calendar is changed in a copy to the one value a load sets for itself. All
        // its other fields are compared as they were saved.
        CCalendar calendar = before.calendar;
        calendar.mi_userCoachIndex = 0;
        Same("calendar", calendar, after.calendar);
        Same("watchedMatch", before.watchedMatch, after.watchedMatch);
        Same("simulatedMatch", before.simulatedMatch, after.simulatedMatch);
        Same("pacePlanCount", before.pacePlanCount, after.pacePlanCount);
        Same("spinPlanCount", before.spinPlanCount, after.spinPlanCount);
        Same("userSidesToday", before.userSidesToday, after.userSidesToday);
        Same("userCoaches", before.userCoaches, after.userCoaches);
        Same("teams", before.teams, after.teams);
        Same("players", before.players, after.players);
        Same("fixtures", before.fixtures, after.fixtures);
        Same("staff", before.staff, after.staff);
        Same("grounds", before.grounds, after.grounds);
        Same("playerMovements", before.playerMovements, after.playerMovements);
        Same("seasons", before.seasons, after.seasons);
        Same("injuryTypes", before.injuryTypes, after.injuryTypes);
        Same("competitionEvents", before.competitionEvents, after.competitionEvents);
        Same("transferOffers", before.transferOffers, after.transferOffers);
        Same("countries", before.countries, after.countries);
        Same("competitions", before.competitions, after.competitions);
        Same("todaysFixtures", before.todaysFixtures, after.todaysFixtures);
        Same("fieldSettings", before.fieldSettings, after.fieldSettings);
        Same("fieldingPositions", before.fieldingPositions, after.fieldingPositions);
        Same("internationalSeries", before.internationalSeries, after.internationalSeries);
        Same("triangularTournaments", before.triangularTournaments, after.triangularTournaments);
        Same("climates", before.climates, after.climates);
        Same("pacePlans", before.pacePlans, after.pacePlans);
        Same("spinPlans", before.spinPlans, after.spinPlans);
        Same("tours", before.tours, after.tours);
        // The matches are compared with the ones moved aside, as they are not part of the copied
        // world.
        SameMatches("liveMatches", live, g_LiveMatches);
        SameMatches("finishedMatches", finished, g_FinishedMatches);
        Same("groupTournaments", before.groupTournaments, after.groupTournaments);
        Same("recordBooks", before.recordBooks, after.recordBooks);
        Same("competitionHistory", before.competitionHistory, after.competitionHistory);
        Same("historyLines", before.historyLines, after.historyLines);
        Same("shownNewsItem", before.shownNewsItem, after.shownNewsItem);
        Same("infoView", before.infoView, after.infoView);
        Same("highlightOptions", before.highlightOptions, after.highlightOptions);
        Same("bowlMode", before.bowlMode, after.bowlMode);
        Same("replaySpeed", before.replaySpeed, after.replaySpeed);
        Same("nextMatchId", before.nextMatchId, after.nextMatchId);
        Same("transferSquadChanges", before.transferSquadChanges, after.transferSquadChanges);
        Same("lastNewsItemId", before.lastNewsItemId, after.lastNewsItemId);
        Same("ballInPlay.fielder", before.ballFielder, after.ballFielder);
        // A career file is not expected to bring the series state back, so these are compared for
        // a series alone.
        if (series) {
            Same("seriesTitle", before.seriesTitle, after.seriesTitle);
            Same("seriesStatusText", before.seriesStatusText, after.seriesStatusText);
            Same("seriesResults", before.seriesResults, after.seriesResults);
            Same("seriesMatchCount", before.seriesMatchCount, after.seriesMatchCount);
            Same("seriesSchedule", before.seriesSchedule, after.seriesSchedule);
            Same("seriesMatchIndex", before.seriesMatchIndex, after.seriesMatchIndex);
            // The sides chosen are those of the schedule's last entry.
            EXPECT_EQ(g_seriesHomeTeam, before.seriesSchedule.back().mi_homeTeam - 1);
            EXPECT_EQ(g_seriesAwayTeam, before.seriesSchedule.back().mi_awayTeam - 1);
        }

        // The loaded world saves to the same bytes, once the coach served is
        // the one of the save again.
        g_pCalendar->mi_userCoachIndex = before.calendar.mi_userCoachIndex;
        // A new name keeps the first file in place for the comparison. The word goes in front, so
        // the ending that goes with the kind of game stays as it was.
        ASSERT_TRUE(SaveGame(folder, "Again" + name, series, error)) << error;
        const std::vector<uint8_t> first = ReadBytes(m_folder / name);
        const std::vector<uint8_t> again = ReadBytes(m_folder / ("Again" + name));
        EXPECT_EQ(first.size(), again.size());
        size_t at = 0;
        // Finds the first byte that differs and stops at the end of the shorter file, so neither
        // is read past its end.
        while (at < first.size() && at < again.size() && first[at] == again[at])
            ++at;
        // True for a differing byte and also when one file is just the start of the other. In that
        // case the search stops at the shorter length, which is still below the longer one; for
        // identical files both are equal and nothing is reported.
        if (at < std::max(first.size(), again.size())) {
            std::string where = "after the blocks";
            // Uses the block list of the first file to turn the position into a block and an
            // offset inside it. For a block that starts at 100 and has 50 bytes, byte 120 is
            // reported as 20. If no block contains the position, the text set above stands.
            for (const CSaveInspection::Block& b : InspectSaveImage(first).blocks)
                if (at >= b.offset && at < b.offset + b.bytes)
                    where = "block " + std::to_string(b.number) + " " + b.name + " at " + std::to_string(at - b.offset);
            ADD_FAILURE() << "the second save differs from byte " << at << ", " << where;
        }
    }

    fs::path m_folder;
};

TEST_F(SaveWorldRoundTripTest, ACareerFileBringsBackEveryTableFieldForField)
{
    // The matches come first because FillWorld needs what they leave behind: the one user coach
    // and a finished match. The wrappers end the test if either step fails, so a half-filled world
    // is not saved.
    ASSERT_NO_FATAL_FAILURE(PlayMatches());
    ASSERT_NO_FATAL_FAILURE(FillWorld());
    RoundTrip(false);
}

TEST_F(SaveWorldRoundTripTest, ASeriesFileBringsBackEveryTableAndTheSeriesState)
{
    ASSERT_NO_FATAL_FAILURE(PlayMatches());
    ASSERT_NO_FATAL_FAILURE(FillWorld());
    // Comes after FillWorld, since it uses the one live and one finished match, the nations and
    // the grounds, and switches the calendar to series mode as its last change to the world before
    // the save.
    StartSeries();
    RoundTrip(true);
}

// The loader has a rule for every field the file holds: the world with a
// record in every table (and in every list inside them), staged as a load
// would stage it, walks no field without one; and its values, each away
// from its new value, are all a career's.
TEST_F(SaveWorldRoundTripTest, EveryFieldTheFileHoldsHasALoaderRule)
{
    ASSERT_NO_FATAL_FAILURE(PlayMatches());
    ASSERT_NO_FATAL_FAILURE(FillWorld());
    StartSeries();
    // Marked as a series file so that the series state is part of what is walked, as StartSeries
    // has just filled it in.
    save::CareerState staged;
    staged.seriesFile = true;
    // A named object, so it lasts until the end of the test and the staged state stays usable
    // through both checks below. As an unnamed temporary it would be gone by the next line.
    save::WorldLoan loan(staged);
    // The history lines are not in the world's tables but in files, so one is put into the staged
    // state by hand, with the count to match. Without it the fields of a history line would not be
    // walked.
    staged.histories = {HistoryLine(7, 364, 9300)};
    staged.historyCount = 1;
    // Both checks compare with an empty list instead of asking whether the result is empty, so a
    // failure prints the names of the fields concerned.
    EXPECT_EQ(save::FieldsWithoutRules(staged), std::vector<std::string>{});
    EXPECT_EQ(save::ListFieldFaults(staged), std::vector<std::string>{});
}

} // namespace saveworldroundtriptest
