// The table of damaged saves: a real save of a short career (the cup under
// way, England touring Australia with a Test live, matches finished, news in
// the inbox), each field of note set to INT_MIN, -1 and INT_MAX, and the
// damages found by mutating real saves, every copy with its trailer made
// good. Each is either refused with a message that names its block and its
// field, the career in memory left exactly as it was, or taken by the
// loader's checks and then played: the damages that load at one value go
// into one file together, which is loaded and played for five days with the
// career clean (no problem line, and the world still a world the loader
// takes). The sanitizer build runs the same table. A second table holds the
// mutations of a real save (made at the start of a day) that loaded into a
// broken career before the loader knew them, each refused or played alike.
#include "NewCareerFixture.h"
#include "SaveTestHelpers.h"

#include "career/News.h"
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "world/PlayerHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace savedamagetest {

namespace {

namespace fs = std::filesystem;

enum class Outcome { REFUSED, PLAYS };
constexpr Outcome R = Outcome::REFUSED;
constexpr Outcome P = Outcome::PLAYS;

// What the three values do to a field: INT_MIN, -1, INT_MAX. A refusal
// names the field, or (refusedAt) the first field that names its record.
struct Extreme {
    const char* field;
    Outcome atMin;
    Outcome atMinusOne;
    Outcome atMax;
    const char* refusedAt = nullptr;
};

// Every field save::ExtremeValueFields names, with the outcome of each value.
const Extreme EXTREMES[] = {
    {"calendar.date.day", R, R, R},
    {"calendar.date.month", R, R, R},
    {"calendar.date.year", R, R, R},
    {"calendar.date.seasonId", R, R, R},
    {"calendar.date.dayNumber", R, R, R},
    {"calendar.reviewCounter", R, R, R},
    {"calendar.dayStep", R, R, R},
    {"competitions.table.odiRankingPoints", R, P, R},
    {"competitions.table.testRankingPoints", R, P, R},
    {"competitions.table.odiRankingMatches", R, R, R},
    {"competitions.table.points", R, P, R},
    {"internationalSeries.side1RankingPoints", R, P, R},
    {"internationalSeries.side2RankingMatches", R, R, R},
    {"internationalSeries.draws", R, R, R},
    {"tours.startDay", R, R, R},
    {"tours.actions.dayOffset", R, P, R},
    {"liveMatches.clock.hours", R, R, R},
    {"liveMatches.clock.minutes", R, R, R},
    {"liveMatches.clock.day", R, R, R},
    {"liveMatches.status", R, R, R},
    {"liveMatches.matchType", R, R, R},
    {"liveMatches.homeId", R, R, R},
    {"liveMatches.matchId", R, R, R},
    {"liveMatches.currentInnings", R, R, R},
    {"liveMatches.innings.slot.batting.ones", R, R, R},
    {"liveMatches.innings.slot.batting.sixes", R, R, R},
    {"liveMatches.innings.slot.batting.dots", R, R, R},
    {"finishedMatches.innings.slot.batting.fours", R, R, R},
    {"finishedMatches.innings.slot.bowling.balls", R, R, R},
    {"finishedMatches.innings.slot.bowling.runs", R, R, R},
    {"finishedMatches.innings.balls", R, R, R},
    {"teams.id", R, R, R, "block 3 calendar: calendar.userTeamId"}, // the user's club
    {"teams.countryId", R, R, R},
    {"fixtures.homeId", R, R, R},
    {"fixtures.matchId", R, R, R},
    {"competitions.format", R, R, R},
    {"grounds.climateId", R, R, R},
    {"players.injuryTypeId", R, R, R},
    {"players.birthMonth", R, R, R},
    {"staff.teamId", R, R, R},
    {"watchedMatch", P, P, P},
    {"shownNewsItem", P, P, P},
    {"bowlMode", P, P, P},
    {"replaySpeed", P, P, P},
    {"userCoaches.inbox.subject1", P, P, P},
    {"nextMatchId", P, P, R},
};

class SaveDamageTest : public NewCareerTest {
protected:
    void BeforeFirstDay() override
    {
        m_folder = fs::temp_directory_path() / ("kb-savedamage-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
        ASSERT_TRUE(WritePlayerHistoryFiles(m_folder.string(), {}));
        AddTestTour(2); // the first Test from day 12
    }

    void TearDown() override
    {
        SetSavesFolder("");
        fs::remove_all(m_folder);
        NewCareerTest::TearDown();
    }

    const save::FieldSite& Site(const std::string& rulePath) const
    {
        for (const save::FieldSite& site : m_sites)
            if (site.rulePath == rulePath && !site.count)
                return site;
        ADD_FAILURE() << "no field " << rulePath << " in the save";
        return m_sites.front();
    }

    static void Put(std::vector<uint8_t>& bytes, const save::FieldSite& site, int64_t value)
    {
        if (site.width == 1)
            bytes[site.offset] = static_cast<uint8_t>(value);
        else
            PutI32(bytes, site.offset, static_cast<int32_t>(value));
    }

    // The good save with one int (or byte) of a field set, its trailer made
    // good.
    std::vector<uint8_t> With(const save::FieldSite& site, int64_t value) const
    {
        std::vector<uint8_t> bytes = m_good;
        Put(bytes, site, value);
        save::ResealSaveImage(bytes);
        return bytes;
    }

    // A damage that loads is taken by the loader's checks on its own (the
    // inspector reads it as a load would), and gathered into one file with
    // the others of its group, which is loaded and played.
    void Gather(const std::string& name, const save::FieldSite& site, int64_t value, std::vector<uint8_t>& group)
    {
        const CSaveInspection info = InspectSaveImage(With(site, value));
        EXPECT_EQ(info.error, "") << name;
        if (group.empty())
            group = m_good;
        Put(group, site, value);
    }

    void PlayGathered(const std::string& name, std::vector<uint8_t> group)
    {
        ASSERT_FALSE(group.empty()) << name;
        save::ResealSaveImage(group);
        Expect(name, group, Outcome::PLAYS, "");
    }

    // Loads the damaged copy and checks the outcome; a copy that loaded is
    // played for five days, then the good save is loaded again.
    void Expect(const std::string& name, const std::vector<uint8_t>& bytes, Outcome outcome,
                const std::string& refusedAt)
    {
        SCOPED_TRACE(name);
        std::string error;
        const bool loaded = LoadSaveImage(bytes, false, error, m_folder.string());
        if (outcome == Outcome::REFUSED) {
            EXPECT_FALSE(loaded);
            // "block 9 teams: teams[0].id: ..." names the block and the field
            // (a place ending in "[" takes any element).
            EXPECT_EQ(error.substr(0, refusedAt.size()), refusedAt) << error;
            if (refusedAt.back() != '[') {
                EXPECT_TRUE(error.size() > refusedAt.size() &&
                            (error[refusedAt.size()] == ':' || error[refusedAt.size()] == '.'))
                    << error;
            }
            // A load replaces the world whole or not at all: the world's image
            // is compared after every eighth refusal (it costs more than the
            // load), so a refusal that changed anything would show soon.
            if (loaded) {
                Restore();
            } else if (++m_refused % 8 == 0) {
                EXPECT_TRUE(BuildSaveImage(false) == m_good) << "a refused load changed the career";
            }
            return;
        }
        ASSERT_TRUE(loaded) << error;
        ++m_played;
        ClearCareerProblems();
        const int32_t start = m_calendar.m_date.mi_dayNumber;
        RunDays(5, [] { return false; });
        EXPECT_EQ(m_calendar.m_date.mi_dayNumber, start + 5);
        {
            StagedWorld staged;
            EXPECT_EQ(staged.Check(), "") << "after five days";
        }
        // The home page fills every item's texts when it shows it.
        for (const CUserCoach& coach : g_UserCoaches)
            for (const CNewsItem& item : coach.mv_inbox)
                ExpandNewsText(item, item.ms_headline + " " + item.ms_body);
        EXPECT_TRUE(CareerProblems().empty()) << CareerProblems().front();
        Restore();
    }

    void Restore()
    {
        std::string error;
        ASSERT_TRUE(LoadSaveImage(m_good, false, error, m_folder.string())) << error;
    }

    fs::path m_folder;
    std::vector<uint8_t> m_good;
    std::vector<save::FieldSite> m_sites;
    int m_played = 0;
    int m_refused = 0;
};

TEST_F(SaveDamageTest, EachDamageIsRefusedNamingBlockAndFieldOrPlaysFiveDaysClean)
{
    // On: the cup and the first Test live, matches finished, a ranking row
    // and a series of the tour, news in the inbox.
    RunDays(40, [] {
        bool test = false;
        for (const auto& m : g_LiveMatches)
            test = test || m->mi_matchType == MATCHTYPE_TEST;
        return test && !g_FinishedMatches.empty() && g_LiveMatches.size() >= 2;
    });
    ASSERT_FALSE(g_InternationalSeries.empty());
    ASSERT_FALSE(g_UserCoaches.front().mv_inbox.empty());
    ASSERT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    // The second coach has won the cup ten times: eight coaches and ten
    // trophies make a whole number of jobs (see the job count below).
    for (int32_t k = 0; k < 10; ++k) {
        CStaffTrophy trophy;
        trophy.mi_teamId = HOME_CLUB;
        trophy.mi_competitionId = CUP;
        trophy.mb_won = 1;
        trophy.m_date = DayNumberToDate(180, 363 - 2 * k);
        g_Staff[1].mv_trophies.push_back(trophy);
    }
    m_good = BuildSaveImage(false);
    std::string error;
    m_sites = ListSaveImageFields(m_good, error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(m_sites.empty());
    // The places are the file's: each holds the value the walk gives.
    Restore();
    ASSERT_TRUE(BuildSaveImage(false) == m_good);

    // The table and the tools' list are one list.
    std::set<std::string> listed(save::ExtremeValueFields().begin(), save::ExtremeValueFields().end());
    std::set<std::string> tabled;
    for (const Extreme& e : EXTREMES)
        tabled.insert(e.field);
    EXPECT_EQ(tabled, listed);

    // The fields that load at a value are played together: one file with
    // all of them at it.
    std::map<int64_t, std::vector<uint8_t>> together;
    for (const Extreme& e : EXTREMES) {
        const save::FieldSite& site = Site(e.field);
        const std::string at = e.refusedAt ? e.refusedAt : site.where + ": " + site.path;
        const std::pair<int64_t, Outcome> values[3] = {{INT32_MIN, e.atMin}, {-1, e.atMinusOne}, {INT32_MAX, e.atMax}};
        for (const auto& [value, outcome] : values) {
            const std::string name = site.path + " = " + std::to_string(value);
            if (outcome == Outcome::REFUSED)
                Expect(name, With(site, value), outcome, at);
            else
                Gather(name, site, value, together[value]);
        }
    }
    for (const auto& [value, bytes] : together)
        PlayGathered("every field that loads at " + std::to_string(value), bytes);

    // What mutating real saves found, each named by the issue it stands for.
    struct Damage {
        const char* name;
        const char* field;
        int64_t value;
        Outcome outcome;
    };
    const Damage damages[] = {
        {"the 1101st day of a month", "calendar.date.day", 1101, R},
        {"month 15", "calendar.date.month", 15, R},
        {"match status 1101", "liveMatches.status", 1101, R},
        {"match type 9999", "liveMatches.matchType", 9999, R},
        {"competition format 11", "competitions.format", 11, R},
        {"climate 9999", "grounds.climateId", 9999, R},
        {"a clock at 23 hours", "liveMatches.clock.hours", 23, P},
        {"a clock at 59 minutes", "liveMatches.clock.minutes", 59, P},
    };
    std::vector<uint8_t> limits;
    for (const Damage& d : damages) {
        const save::FieldSite& site = Site(d.field);
        if (d.outcome == Outcome::REFUSED)
            Expect(d.name, With(site, d.value), d.outcome, site.where + ": " + site.path);
        else
            Gather(d.name, site, d.value, limits);
    }
    PlayGathered("a clock at its limits", limits);

    // A player in the squads of two clubs of the same half of the year.
    {
        const CTeam& first = g_Teams[0];
        const CTeam& second = g_Teams[1];
        ASSERT_EQ(first.mi_countryId, second.mi_countryId);
        int empty = -1;
        for (int k = CTeam::SQUAD_SLOTS - 1; k >= 0 && empty < 0; --k)
            if (second.mi_squad[k] == 0)
                empty = k;
        ASSERT_GE(empty, 0);
        const save::FieldSite& slot = Site("teams.squad"); // teams[0].squad[0]
        std::vector<uint8_t> bytes = m_good;
        size_t secondSlot = 0;
        for (const save::FieldSite& site : m_sites)
            if (site.path == "teams[1].squad[" + std::to_string(empty) + "]")
                secondSlot = site.offset;
        ASSERT_GT(secondSlot, slot.offset);
        PutI32(bytes, secondSlot, I32At(m_good, slot.offset));
        save::ResealSaveImage(bytes);
        Expect("a player in two clubs' squads", bytes, R,
               "block 9 teams: teams[1].squad[" + std::to_string(empty) + "]");
    }

    // A live match whose id no fixture names.
    {
        const int32_t id = g_LiveMatches.front()->mi_matchId;
        size_t at = 0;
        for (const save::FieldSite& site : m_sites)
            if (site.rulePath == "fixtures.matchId" && I32At(m_good, site.offset) == id)
                at = site.offset;
        ASSERT_GT(at, 0u);
        std::vector<uint8_t> bytes = m_good;
        PutI32(bytes, at, 0);
        save::ResealSaveImage(bytes);
        Expect("a live match whose id no fixture names", bytes, R, "block 33 live matches: liveMatches[0].matchId");
    }

    // A coach's job count that swallows whole coaches: the block's own count
    // made smaller by as many, so that every later block reads where it
    // should. The jobs come before a coach's trophies: when the extra jobs
    // end where a later coach's trophies begin, the reader goes on in step.
    // The swallowed coaches' bytes must not pass as jobs.
    {
        std::vector<size_t> trophies; // where each coach's trophy count is
        std::vector<size_t> counts;   // where his job count is
        for (const save::FieldSite& site : m_sites) {
            if (site.rulePath == "staff.trophies" && site.count)
                trophies.push_back(site.offset);
            if (site.rulePath == "staff.jobHistory" && site.count)
                counts.push_back(site.offset);
        }
        ASSERT_EQ(trophies.size(), counts.size());
        ASSERT_GT(trophies.size(), 2u);
        bool made = false;
        for (size_t i = 0; i + 1 < trophies.size() && !made; ++i) {
            for (size_t j = i + 1; j < trophies.size() && !made; ++j) {
                const size_t gap = trophies[j] - trophies[i];
                if (gap % 136 != 0)
                    continue;
                std::vector<uint8_t> bytes = m_good;
                PutI32(bytes, counts[i], I32At(m_good, counts[i]) + static_cast<int32_t>(gap / 136));
                const save::FieldSite& staffCount = [&]() -> const save::FieldSite& {
                    for (const save::FieldSite& site : m_sites)
                        if (site.rulePath == "staff" && site.count)
                            return site;
                    return m_sites.front();
                }();
                PutI32(bytes, staffCount.offset, I32At(m_good, staffCount.offset) - static_cast<int32_t>(j - i));
                save::ResealSaveImage(bytes);
                // The clubs come first in the file: one names a coach swallowed.
                Expect("a coach's job count that swallows " + std::to_string(j - i) + " coaches", bytes, R,
                       "block 9 teams: teams[");
                made = true;
            }
        }
        EXPECT_TRUE(made) << "no two coaches a whole number of jobs apart";
        // (Coach 1's ten trophies and the seven coaches after him: 25 bytes
        // over a whole number of jobs for each coach and 48 for each trophy
        // come to one when eight coaches hold ten trophies.)
    }
    EXPECT_EQ(m_played, 4);
    EXPECT_TRUE(BuildSaveImage(false) == m_good) << "the career is not the good save's";
}

// What mutating real saves found loading into a broken career (a match
// that never ends, a fixture never played, a side of another club), each a
// field or two of a real save set to what the game never writes: each is
// refused with the field named and the career left as it was. The ones the
// game writes (a plan count behind its list) or puts right itself (the
// served coach's index on loading, the user's side each morning and on the
// home page) load and play five days clean.
TEST_F(SaveDamageTest, EachMutationThatBrokeALoadedCareerIsRefusedNamingItsFieldOrPlaysOn)
{
    // A day as the autosave finds it, at its start, with fixtures of the day
    // still to be taken up, a match live and matches finished.
    const auto day = [](const CDate& d) { return std::make_tuple(d.mi_year, d.mi_month, d.mi_day); };
    const auto roundMorning = [&] {
        const bool fixtureToday = std::any_of(g_Fixtures.begin(), g_Fixtures.end(), [&](const CFixture& f) {
            return f.mi_status == FIXTURE_SCHEDULED && day(f.m_date) == day(m_calendar.m_date);
        });
        return m_calendar.mi_dayStep == DAYSTEP_START && fixtureToday && !g_LiveMatches.empty() &&
               !g_FinishedMatches.empty();
    };
    RunDays(60, roundMorning);
    ASSERT_TRUE(roundMorning());
    ASSERT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    m_good = BuildSaveImage(false);
    std::string error;
    m_sites = ListSaveImageFields(m_good, error);
    ASSERT_EQ(error, "");
    Restore();

    // The records the mutations are made of, from the career as saved.
    auto fixtureNaming = [](const std::vector<std::unique_ptr<CMatch>>& matches) {
        for (size_t i = 0; i < g_Fixtures.size(); ++i)
            for (const auto& m : matches)
                if (g_Fixtures[i].mi_matchId == m->mi_matchId && g_Fixtures[i].mi_status == FIXTURE_MATCH_CREATED)
                    return static_cast<int>(i);
        return -1;
    };
    const int ofLive = fixtureNaming(g_LiveMatches);
    const int ofFinished = fixtureNaming(g_FinishedMatches);
    int later = -1; // a fixture still to be played, after today
    for (size_t i = 0; i < g_Fixtures.size() && later < 0; ++i)
        if (g_Fixtures[i].mi_status == FIXTURE_SCHEDULED && day(g_Fixtures[i].m_date) > day(m_calendar.m_date))
            later = static_cast<int>(i);
    ASSERT_GE(ofLive, 0);
    ASSERT_GE(ofFinished, 0);
    ASSERT_GE(later, 0);
    ASSERT_GE(g_Teams.size(), 2u);
    const int32_t otherClubsPlayer = g_Teams[1].mi_squad[0];
    ASSERT_GT(otherClubsPlayer, 0);
    ASSERT_EQ(std::count(std::begin(g_Teams[0].mi_squad), std::end(g_Teams[0].mi_squad), otherClubsPlayer), 0);
    int cup = -1;
    for (size_t i = 0; i < g_Competitions.size(); ++i)
        if (g_Competitions[i].mi_id == CUP)
            cup = static_cast<int>(i);
    ASSERT_GE(cup, 0);
    ASSERT_GE(g_Competitions[static_cast<size_t>(cup)].mv_table.size(), 2u);
    ASSERT_GE(g_PaceBowlingPlans.size(), 2u);
    ASSERT_GE(g_SpinBowlingPlans.size(), 2u);
    ASSERT_GE(g_FieldSettings.size(), 3u);
    ASSERT_EQ(g_Teams[0].mi_countryId, 1);
    const std::string cupTable = "competitions[" + std::to_string(cup) + "].table[";
    const std::string fixture = "fixtures[";
    auto at = [](int index) { return std::to_string(index) + "]"; };

    struct Mutation {
        const char* name;
        std::vector<std::pair<std::string, int64_t>> fields; // path, value
        Outcome outcome;
        std::string refusedAt;
    };
    const std::vector<Mutation> mutations = {
        {"a live match set up and never started", {{"liveMatches[0].status", MATCHSTATUS_NONE}}, R,
         "block 33 live matches: liveMatches[0].status"},
        {"a fixture made into a match that is gone", {{fixture + at(ofFinished) + ".matchId", 1000}}, R,
         "block 11 fixtures: " + fixture + at(ofFinished) + ".matchId"},
        {"a fixture of a live match naming a club's id", {{fixture + at(ofLive) + ".matchId", 1101}}, R,
         "block 11 fixtures: " + fixture + at(ofLive) + ".matchId"},
        {"a finished match at lunch", {{"finishedMatches[0].status", MATCHSTATUS_LUNCH}}, R,
         "block 34 finished matches: finishedMatches[0].status"},
        {"a finished match still in play", {{"finishedMatches[0].status", MATCHSTATUS_PLAY}}, R,
         "block 34 finished matches: finishedMatches[0].status"},
        {"a club's eleven naming another club's player", {{"teams[0].eleven[3]", otherClubsPlayer}}, R,
         "block 9 teams: teams[0].eleven[3]"},
        {"a club's captain of another club", {{"teams[0].captain", otherClubsPlayer}}, R,
         "block 9 teams: teams[0].captain"},
        {"a fixture still to be played in 1991", {{fixture + at(later) + ".date.year", 1991}}, R,
         "block 11 fixtures: " + fixture + at(later) + ".date"},
        {"the morning of a day whose fixtures were never taken up", {{"calendar.dayStep", DAYSTEP_MORNING}}, R,
         "block 3 calendar: calendar.dayStep"},
        {"a user side's selection on a day not started", {{"calendar.dayStep", DAYSTEP_CHECK_SELECTION}}, R,
         "block 3 calendar: calendar.dayStep"},
        {"the evening, a step no save stands at", {{"calendar.dayStep", DAYSTEP_EVENING}}, R,
         "block 3 calendar: calendar.dayStep"},
        {"a pace plan's id twice", {{"plans[1].id", g_PaceBowlingPlans[0].mi_id}}, R,
         "block 30 pace bowling plans: plans[1].id"},
        {"a field setting's id twice", {{"fieldSettings[2].id", g_FieldSettings[1].mi_id}}, R,
         "block 25 field settings: fieldSettings[2].id"},
        {"a side twice in the cup's table",
         {{cupTable + "1].teamId", g_Competitions[static_cast<size_t>(cup)].mv_table[0].mi_teamId}}, R,
         "block 20 competitions: " + cupTable + "1].teamId"},
        {"a club moved to another country", {{"teams[0].countryId", 2}}, R, "block 9 teams: teams[0].countryId"},
        {"plan counts behind their lists (a plan made in the editor)",
         {{"pacePlanCount", static_cast<int64_t>(g_PaceBowlingPlans.size()) - 1}, {"spinPlanCount", 0}}, P, ""},
        {"a served coach past the user coaches", {{"calendar.userCoachIndex", 1000}}, P, ""},
        {"the user's side a nation he does not coach", {{"calendar.userTeamId", 16}}, P, ""},
        {"the user's side a club he does not coach", {{"calendar.userTeamId", 1102}}, P, ""},
    };
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.name);
        std::vector<uint8_t> bytes = m_good;
        for (const auto& [path, value] : m.fields) {
            const auto site = std::find_if(m_sites.begin(), m_sites.end(),
                                           [&path](const save::FieldSite& s) { return s.path == path && !s.count; });
            ASSERT_NE(site, m_sites.end()) << path;
            Put(bytes, *site, value);
        }
        save::ResealSaveImage(bytes);
        if (m.outcome == P) {
            // The calendar serves the first user coach once loaded, and the
            // day's processing gives it his side (as the home page does
            // when a loaded career opens on it).
            ASSERT_TRUE(LoadSaveImage(bytes, false, error, m_folder.string())) << error;
            EXPECT_EQ(m_calendar.mi_userCoachIndex, 0);
            RunDays(1, [] { return false; });
            EXPECT_EQ(m_calendar.mi_userTeamId, USER_CLUB);
            Restore();
        }
        Expect(m.name, bytes, m.outcome, m.refusedAt);
        EXPECT_TRUE(BuildSaveImage(false) == m_good) << "the career is not the good save's";
    }
}

} // namespace

} // namespace savedamagetest
