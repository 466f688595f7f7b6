#pragma once
// Inside the saved game: everything one file holds, and the walks that
// write and read each of its blocks.
//
// CareerState owns one copy of every table a saved game holds. Loading
// reads a file into a fresh CareerState, checks it and swaps it with the
// world (CommitToWorld). Saving swaps the world's tables into a
// CareerState (TakeFromWorld), walks it with the encoder and swaps them
// back, so nothing is copied.
//
// Each block of the file has a walk, a template over save::Encoder and
// save::Decoder (see SaveCodec.h), explicitly instantiated for both in the
// file that defines it. The extension walks ("...Extension") write and read
// what a block's layout cannot hold, one entry per record of the block, in
// block order.
#include "career/SaveCodec.h"
#include "career/SaveFrame.h"
#include "career/SaveWalker.h"
#include "engine/BallInPlay.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/FieldSettings.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/PlayerHistory.h"
#include "world/PlayerMovement.h"
#include "world/RecordBooks.h"
#include "world/ScreenState.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace save {

constexpr size_t CAPTION_SIZE = 100;
constexpr size_t MARKER_SIZE = 8;

// The series globals a series file holds (its header).
struct SeriesHeader {
    char title[SERIES_TEXT_SIZE] = {};
    char statusText[SERIES_TEXT_SIZE] = {};
    int32_t homeWins = 0;
    int32_t awayWins = 0;
    int32_t draws = 0;
    int32_t ties = 0;
    int32_t matchCount = 0;
    std::vector<CSeriesMatch> schedule;
    int32_t matchIndex = 0;
};

// Block 36: the screens' values kept with the career.
struct ScreenValues {
    int32_t shownNewsItem = 0;
    int32_t infoView = 0;
    uint8_t highlightOptions[HIGHLIGHT_OPTION_COUNT] = {};
    int32_t bowlMode = 0;
    int32_t replaySpeed = 0;
    uint8_t autosave = 0;       // the calendar's bytes once more
    uint8_t spareOption = 0;
    uint8_t matchSounds = 0;
};

// The extension's counters: values that must never run backwards.
struct Counters {
    int32_t nextMatchId = 0;            // g_nextMatchId
    int32_t transferSquadChanges = 0;   // g_transferSquadChanges
    int32_t lastNewsItemId = 0;         // g_lastNewsItemId
};

struct CareerState {
    bool seriesFile = false;
    SeriesHeader series;
    CCalendar calendar;
    char caption[CAPTION_SIZE] = {};
    int32_t watchedMatch = 0;
    int32_t simulatedMatch = 0;
    int32_t pacePlanCount = 0;
    int32_t spinPlanCount = 0;
    std::vector<int32_t> userSidesFirst;    // block 7; block 23's copy is the one kept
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
    std::vector<CDayPitch> dayPitches;      // extension section DPCH (version 2 on)
    std::vector<int32_t> userSidesToday;    // block 23
    std::vector<CFieldSetting> fieldSettings;
    std::vector<CFieldingPosition> fieldingPositions;
    std::vector<CInternationalSeries> internationalSeries;
    std::vector<CTriangularTournament> triangularTournaments;
    std::vector<CClimate> climates;
    std::vector<CBowlingPlan> pacePlans;
    std::vector<CBowlingPlan> spinPlans;
    std::vector<CTour> tours;
    std::vector<std::unique_ptr<CMatch>> liveMatches;
    std::vector<std::unique_ptr<CMatch>> finishedMatches;
    std::vector<CGroupTournament> groupTournaments;
    ScreenValues screen;
    CRecordBook recordBooks[4];
    int32_t historyCount = -1;              // -1 when the file holds no line
    std::vector<CPlayerHistoryEntry> histories;
    Counters counters;
    CBallInPlay ballInPlay;
    // The extension's version: what a read file holds, the game's own for
    // a career to be saved (the encoder writes every section).
    uint32_t extensionVersion = EXTENSION_VERSION;
};

// ------------------------------------------------------------ block walks
//
// Each walks the whole block: the list's count and its entries.

// Block 8 and its extension (SaveCoaches.cpp).
template <class V> void UserCoachesBlock(V& v, std::vector<CUserCoach>& coaches);
template <class V> void UserCoachesExtension(V& v, std::vector<CUserCoach>& coaches);
// Block 12 (SaveCoaches.cpp).
template <class V> void StaffBlock(V& v, std::vector<CStaff>& staff);

// Blocks 9, 19, 20 and the countries' and competitions' extensions
// (SaveNations.cpp).
template <class V> void TeamsBlock(V& v, std::vector<CTeam>& teams);
template <class V> void CountriesBlock(V& v, std::vector<CCountry>& countries);
template <class V> void CountriesExtension(V& v, std::vector<CCountry>& countries);
template <class V> void CompetitionsBlock(V& v, std::vector<CCompetition>& competitions);
template <class V> void CompetitionsExtension(V& v, std::vector<CCompetition>& competitions);

// Blocks 28 to 32, 35, 37 and the climates' and record books' extensions
// (SaveTables.cpp). A plan block's count in block 6 may lag its list.
template <class V> void TriangularBlock(V& v, std::vector<CTriangularTournament>& tournaments);
template <class V> void ClimatesBlock(V& v, std::vector<CClimate>& climates);
template <class V> void ClimatesExtension(V& v, std::vector<CClimate>& climates);
template <class V> void BowlingPlansBlock(V& v, std::vector<CBowlingPlan>& plans);
template <class V> void ToursBlock(V& v, std::vector<CTour>& tours);
template <class V> void GroupTournamentsBlock(V& v, std::vector<CGroupTournament>& tournaments);
template <class V> void RecordBooksBlock(V& v, CRecordBook (&books)[4]);
template <class V> void RecordBooksExtension(V& v, CRecordBook (&books)[4]);

// Blocks 33 and 34, the matches' extension and the ball in play
// (SaveMatches.cpp). `live` adds the rows only a live match holds.
template <class V> void MatchesBlock(V& v, std::vector<std::unique_ptr<CMatch>>& matches, bool live);
template <class V> void MatchesExtension(V& v, std::vector<std::unique_ptr<CMatch>>& matches, bool live);
template <class V> void BallInPlayExtension(V& v, CBallInPlay& ball);

// A block whose walk is not written yet: written as an empty list, and a
// file with entries there is refused.
template <class V, class T>
void Unheld(V& v, const char* name, std::vector<T>& list)
{
    int32_t count = 0;
    if constexpr (!V::kReading) {
        v.Count(name, count);
    } else {
        v.Count(name, count);
        if (v.Ok() && count != 0)
            v.FailAt(name, "entries this version cannot read");
    }
    (void)list;
}

// ------------------------------------------------------------ the checks

// Checks every index the staged career holds against its own tables, every
// field against its rule (SaveRules.h) and the records against each other
// (SaveCheck.cpp). False with `error` naming the block and field.
// matchFieldsOnly limits the field rules to the match blocks (see
// FieldRuleScope): for checks after every ball of a match.
bool CheckCareerState(const CareerState& state, std::string& error, bool matchFieldsOnly = false);

} // namespace save

// Instantiated for both visitors in the defining file.
#define SAVE_INSTANTIATE(name, ...)                                                                                   \
    template void name<save::Encoder>(save::Encoder&, __VA_ARGS__);                                                    \
    template void name<save::Decoder>(save::Decoder&, __VA_ARGS__);                                                    \
    template void name<save::FieldWalker>(save::FieldWalker&, __VA_ARGS__);
