// The order of a saved game's blocks, walked once for writing and once for
// reading.
#include "career/SaveWalk.h"

#include "career/Series.h"

#include <string>

namespace save {

namespace {

// Walks the series header for writer, reader and FieldWalker alike, so the order of the calls is
// the order in the file. matchIndex comes after a list of varying length, so its place depends on
// how many matches were saved.
template <class V>
void SeriesHeaderBlock(V& v, SeriesHeader& h)
{
    v.Text("title", h.title);
    v.Text("statusText", h.statusText);
    v.Field("homeWins", h.homeWins);
    v.Field("awayWins", h.awayWins);
    v.Field("draws", h.draws);
    v.Field("ties", h.ties);
    v.Field("matchCount", h.matchCount);
    v.List("schedule", h.schedule, Image{});
    // A longer schedule is refused here, before the entries past the fifth
    // are read as the rest of the file.
    if constexpr (V::kReading) {
        // A schedule of exactly SERIES_MAX_MATCHES passes. One more fails the walk, and the return
        // leaves matchIndex unread.
        if (v.Ok() && h.schedule.size() > static_cast<size_t>(SERIES_MAX_MATCHES)) {
            v.FailAt("schedule", std::to_string(h.schedule.size()) + " matches, at most " +
                                     std::to_string(SERIES_MAX_MATCHES));
            return;
        }
    }
    v.Field("matchIndex", h.matchIndex);
}

template <class V>
void ScreenBlock(V& v, ScreenValues& s)
{
    v.Field("shownNewsItem", s.shownNewsItem);
    v.Field("infoView", s.infoView);
    v.Array("highlightOptions", s.highlightOptions);
    // Three bytes that belong to no field. They must stay between highlightOptions and bowlMode,
    // or every later field of the block moves by three bytes.
    v.Pad(3);
    v.Field("bowlMode", s.bowlMode);
    v.Field("replaySpeed", s.replaySpeed);
    v.Field("autosave", s.autosave);
    v.Field("spareOption", s.spareOption);
    v.Field("matchSounds", s.matchSounds);
}

// The reserved lists: nothing fills them; a reader skips what a file holds.
template <class V>
void ReservedList(V& v, const char* name, size_t entrySize)
{
    // When writing, this zero goes out as it stands, so the list takes up its count alone. When
    // reading, the file's count replaces it.
    int32_t count = 0;
    v.Count(name, count);
    if constexpr (V::kReading) {
        // The count comes from the file, so it becomes a byte length only after CountFits accepts
        // it. Two entries of reserved list A, for example, skip 2 * 236 = 472 bytes.
        if (v.CountFits(name, count, entrySize))
            v.Pad(static_cast<size_t>(count) * entrySize);
    }
}

} // namespace

// The block sequence is the file layout: moving, dropping or retyping a call makes earlier saves
// unreadable. The state is not const because the reader fills it through the same calls. Each body
// runs inside Block, and FieldWalker may skip one whole, so no block should rely on work done in
// another block's body.
template <class V>
void WalkBody(V& v, CareerState& s)
{
    v.Block(3, "calendar", [&] { v.Record("calendar", s.calendar); });
    v.Block(4, "caption", [&] { v.Text("caption", s.caption); });
    v.Block(5, "watched and simulated match", [&] {
        v.Field("watchedMatch", s.watchedMatch);
        v.Field("simulatedMatch", s.simulatedMatch);
    });
    v.Block(6, "plan counts", [&] {
        v.Field("pacePlanCount", s.pacePlanCount);
        v.Field("spinPlanCount", s.spinPlanCount);
    });
    // Block 23 uses the same field name for a different member, userSidesToday. Only the block
    // number tells the two lists apart in a message or a FieldSink rule.
    v.Block(7, "user sides today", [&] { v.List("userSidesToday", s.userSidesFirst, Int{}); });
    v.Block(8, "user coaches", [&] { UserCoachesBlock(v, s.userCoaches); });
    v.Block(9, "teams", [&] { TeamsBlock(v, s.teams); });
    v.Block(10, "players", [&] { v.List("players", s.players, Image{}); });
    v.Block(11, "fixtures", [&] { v.List("fixtures", s.fixtures, Image{}); });
    v.Block(12, "staff", [&] { StaffBlock(v, s.staff); });
    v.Block(13, "grounds", [&] { v.List("grounds", s.grounds, Image{}); });
    v.Block(14, "player movements", [&] { v.List("playerMovements", s.playerMovements, Image{}); });
    v.Block(15, "seasons", [&] { v.List("seasons", s.seasons, Image{}); });
    v.Block(16, "injury types", [&] { v.List("injuryTypes", s.injuryTypes, Image{}); });
    v.Block(17, "competition events", [&] { v.List("competitionEvents", s.competitionEvents, Image{}); });
    v.Block(18, "transfer offers", [&] { v.List("transferOffers", s.transferOffers, Image{}); });
    v.Block(19, "countries", [&] { CountriesBlock(v, s.countries); });
    v.Block(20, "competitions", [&] { CompetitionsBlock(v, s.competitions); });
    v.Block(21, "reserved list A", [&] { ReservedList(v, "reservedA", 236); });
    v.Block(22, "today's fixtures", [&] { v.List("todaysFixtures", s.todaysFixtures, Image{}); });
    v.Block(23, "user sides today again", [&] { v.List("userSidesToday", s.userSidesToday, Int{}); });
    v.Block(24, "reserved list B", [&] { ReservedList(v, "reservedB", 4); });
    v.Block(25, "field settings", [&] { v.List("fieldSettings", s.fieldSettings, Image{}); });
    v.Block(26, "fielding positions", [&] { v.List("fieldingPositions", s.fieldingPositions, Image{}); });
    v.Block(27, "international series", [&] { v.List("internationalSeries", s.internationalSeries, Image{}); });
    v.Block(28, "triangular tournaments", [&] { TriangularBlock(v, s.triangularTournaments); });
    v.Block(29, "climates", [&] { ClimatesBlock(v, s.climates); });
    v.Block(30, "pace bowling plans", [&] { BowlingPlansBlock(v, s.pacePlans); });
    v.Block(31, "spin bowling plans", [&] { BowlingPlansBlock(v, s.spinPlans); });
    v.Block(32, "tours", [&] { ToursBlock(v, s.tours); });
    // The flag is true for live matches and false for finished ones. Sections LIVE and DONE pass
    // the same values for the same lists, and the pairs must stay matched.
    v.Block(33, "live matches", [&] { MatchesBlock(v, s.liveMatches, true); });
    v.Block(34, "finished matches", [&] { MatchesBlock(v, s.finishedMatches, false); });
    v.Block(35, "group tournaments", [&] { GroupTournamentsBlock(v, s.groupTournaments); });
    v.Block(36, "screen state", [&] { ScreenBlock(v, s.screen); });
    v.Block(37, "record books", [&] { RecordBooksBlock(v, s.recordBooks); });
    v.Block(38, "player histories", [&] {
        // The count is saved apart from the lines, and the writer's loop below follows
        // histories.size(), not this number. The two must agree before writing, except that a
        // count of -1 goes with an empty vector.
        v.Field("historyCount", s.historyCount);
        if constexpr (V::kReading) {
            // -1 is a legal count and is kept as read, giving no lines, just as 0 does. -2 fails,
            // while 3 must first fit as three lines of PLAYER_HISTORY_LINE_SIZE.
            if (v.Ok() && s.historyCount < -1)
                v.FailAt("historyCount", "negative count " + std::to_string(s.historyCount));
            else if (s.historyCount > 0)
                v.CountFits("historyCount", s.historyCount, PLAYER_HISTORY_LINE_SIZE);
            // The walk's state is tested again because the result of CountFits is not used above.
            // A refused count must not size the vector.
            if (v.Ok())
                s.histories.resize(s.historyCount > 0 ? static_cast<size_t>(s.historyCount) : 0);
        }
        for (size_t i = 0; i < s.histories.size() && v.Ok(); ++i)
            v.Record("histories", s.histories[i]);
    });
}

// Kept out of WalkBody because only series files have block 2. In those files it has to be walked
// before the body.
template <class V>
void WalkSeriesHeader(V& v, CareerState& s)
{
    v.Block(2, "series header", [&] { SeriesHeaderBlock(v, s.series); });
}

// Most sections take the same lists that WalkBody walks, such as the climates of block 29, and add
// what the blocks leave out. A reader must therefore finish the body first, so that the entries
// exist.
template <class V>
void WalkExtensionSections(V& v, CareerState& s)
{
    // No block holds these counters. For a file that ends after block 38, FillWithoutExtension
    // sets them instead: 1, 0 and the program's current last news id.
    v.Section("CNTR", [&] {
        v.Field("nextMatchId", s.counters.nextMatchId);
        v.Field("transferSquadChanges", s.counters.transferSquadChanges);
        v.Field("lastNewsItemId", s.counters.lastNewsItemId);
    });
    v.Section("COMP", [&] { CompetitionsExtension(v, s.competitions); });
    v.Section("CLIM", [&] { ClimatesExtension(v, s.climates); });
    v.Section("CTRY", [&] { CountriesExtension(v, s.countries); });
    v.Section("USER", [&] { UserCoachesExtension(v, s.userCoaches); });
    v.Section("LIVE", [&] { MatchesExtension(v, s.liveMatches, true); });
    v.Section("DONE", [&] { MatchesExtension(v, s.finishedMatches, false); });
    v.Section("BOOK", [&] { RecordBooksExtension(v, s.recordBooks); });
    v.Section("BALL", [&] { BallInPlayExtension(v, s.ballInPlay); });
    // Version 2 on. A file of version 1 ends its sections here.
    if (V::kReading && s.extensionVersion < EXTENSION_VERSION_DAY_PITCHES)
        return;
    // The version test above applies to reading alone, so a writer puts this section out whatever
    // extensionVersion holds. A reader needs extensionVersion set before this walk. The last
    // argument gives List the size of one entry, against which the count can be checked.
    v.Section("DPCH", [&] { v.List("dayPitches", s.dayPitches, Image{}, FixedSize<CDayPitch>(Image{})); });
}

// The templates are defined in this source file and only declared in the header, so each visitor
// type needs its three instantiations here. A new visitor without them fails at link time.
template void WalkBody<Encoder>(Encoder&, CareerState&);
template void WalkBody<Decoder>(Decoder&, CareerState&);
template void WalkSeriesHeader<Encoder>(Encoder&, CareerState&);
template void WalkSeriesHeader<Decoder>(Decoder&, CareerState&);
template void WalkExtensionSections<Encoder>(Encoder&, CareerState&);
template void WalkExtensionSections<Decoder>(Decoder&, CareerState&);
template void WalkBody<FieldWalker>(FieldWalker&, CareerState&);
template void WalkSeriesHeader<FieldWalker>(FieldWalker&, CareerState&);
template void WalkExtensionSections<FieldWalker>(FieldWalker&, CareerState&);

} // namespace save
