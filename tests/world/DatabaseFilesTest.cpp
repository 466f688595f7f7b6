// The table files' record layouts: fixed sizes and offsets, and every table
// written by its encoder and read back by its reader unchanged.
#include "DatabaseFixture.h"

#include <algorithm>
#include <map>

namespace databasefilestest {

namespace {

// Pins down the binary layout of the database tables and checks that loading undoes encoding.
// Layout tests ask the rec templates for a record's size and field offsets through the two helpers
// here and compare them with fixed numbers. Round-trip tests fill structs, encode them, write the
// bytes with WriteDb, run the loaders and encode the loaded globals again; equal bytes mean that
// nothing the encoder writes was lost. Loaders fill shared globals such as g_Players, and those
// that build on another table run after it.
template <class R, class D>
size_t FileSize()
{
    return rec::EncodedSize<R>(D{});
}

// Walks the record's layout until a field's full name matches, including nested and indexed names
// such as months[11].meanWeather. An unknown name is recorded as a failure, because the 0 returned
// after it could pass for a real offset at the start of a record.
template <class R, class D>
size_t OffsetOf(const std::string& name)
{
    for (const rec::FieldInfo& f : rec::Layout<R>(D{})) {
        if (f.name == name)
            return f.offset;
    }
    ADD_FAILURE() << "no field " << name;
    return 0;
}

// A changed size would shift the records after the first in an existing table, so the totals are
// written out as numbers. Sizes cover one record, without the 4 bytes that stand before the
// records in the player and climate files.
TEST(DatabaseFiles, FixedRecordSizes)
{
    using namespace dbfile;
    struct Case {
        const char* table;
        size_t size;
        size_t expected;
    } cases[] = {
        {"players", FileSize<CPlayer, PlayerFileRecord>(), 733},
        {"teams", FileSize<CTeam, TeamFileRecord>(), 76},
        {"countries", FileSize<CCountry, CountryFileRecord>(), 102},
        {"staff", FileSize<CStaff, StaffFileRecord>(), 86},
        {"grounds", FileSize<CGround, GroundFileRecord>(), 190},
        {"climates", FileSize<CClimate, ClimateFileRecord>(), 173},
        {"seasons", FileSize<CSeason, SeasonFileRecord>(), 14},
        {"conditions", FileSize<CPlayingConditions, ConditionsFileRecord>(), 76},
        {"rounds", FileSize<CCompetitionRound, RoundFileRecord>(), 12},
        {"history", FileSize<CCompetitionHistoryEntry, HistoryFileRecord>(), 16},
        {"events", FileSize<CCompetitionEvent, EventFileRecord>(), 16},
        {"group values", FileSize<CGroupTournamentValue, GroupTournamentValueFileRecord>(), 12},
        {"injuries", FileSize<CInjuryType, InjuryFileRecord>(), 36},
        {"positions", FileSize<CFieldingPosition, FieldingPositionFileRecord>(), 53},
        {"settings", FileSize<CFieldSetting, FieldSettingFileRecord>(), 340},
        {"competition head", FileSize<CCompetition, CompetitionFileHead>(), COMPETITION_HEAD_SIZE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.table;
    // The table row compares the head with this constant, so the constant needs a number of its
    // own; otherwise both could change together unnoticed.
    EXPECT_EQ(COMPETITION_HEAD_SIZE, 104u);
}

TEST(DatabaseFiles, PlayerFileOffsets)
{
    using D = dbfile::PlayerFileRecord;
    // The four statistics blocks lie 105 bytes apart: listA at 293, firstClass at 398, odi at 503
    // and test at 608, with dbSurname following at 713. This order differs from the one in which
    // SamplePlayer fills them.
    std::map<std::string, size_t> expected = {
        {"firstName", 4},
        {"surname", 30},
        {"birthDay", 50},
        {"octoberTeam", 74},
        {"aprilContract.joinedDay", 78},
        {"aprilContract.type", 98},
        {"octoberContract.joinedDay", 110},
        {"octoberContract.years", 138},
        {"battingPotential", 142},
        {"captaincy", 158},
        {"frontFoot", 190},
        {"dbValue552", 218},
        {"keepingMovement", 274},
        {"dbValues620[0]", 278},
        {"retiredTests", 290},
        {"overseasRegistration", 292},
        {"listA.teamId", 293},
        {"listA.highScoreNotOut", 321},
        {"listA.ballsFaced", 322},
        {"listA.seasonId", 390},
        {"firstClass.teamId", 398},
        {"odi.teamId", 503},
        {"test.teamId", 608},
        {"dbSurname", 713},
    };
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    for (const auto& [name, offset] : expected)
        EXPECT_EQ((OffsetOf<CPlayer, D>(name)), offset) << name;
}

TEST(DatabaseFiles, OtherFileOffsets)
{
    using namespace dbfile;
    EXPECT_EQ((OffsetOf<CCountry, CountryFileRecord>("regionRule")), 72u);
    EXPECT_EQ((OffsetOf<CCountry, CountryFileRecord>("squadSizeLimit")), 98u);
    EXPECT_EQ((OffsetOf<CStaff, StaffFileRecord>("surname[0]")), 23u);
    EXPECT_EQ((OffsetOf<CStaff, StaffFileRecord>("birthDay")), 42u);
    EXPECT_EQ((OffsetOf<CGround, GroundFileRecord>("dbValue")), 170u);
    EXPECT_EQ((OffsetOf<CGround, GroundFileRecord>("countryId")), 186u);
    // Checking the last month covers the stride of the eleven before it; the 4 bytes from 169 on
    // reach the record size of 173.
    EXPECT_EQ((OffsetOf<CClimate, ClimateFileRecord>("months[11].meanWeather")), 169u);
    EXPECT_EQ((OffsetOf<CPlayingConditions, ConditionsFileRecord>("closeOfPlay.minutes")), 52u);
    // Nine positions fill the 36 bytes from 304 to the record's end at 340.
    EXPECT_EQ((OffsetOf<CFieldSetting, FieldSettingFileRecord>("positions[0]")), 304u);
    EXPECT_EQ((OffsetOf<CCompetition, CompetitionFileHead>("numTeams")), 76u);
}

// ------------------------------------------------------------- round trips

CPlayerStats SampleStats(int seed)
{
    // The seed changes the team, further id, matches and season, so the four blocks of a player
    // differ and a block read into the wrong place shows up. The other values are fixed and
    // non-zero, so a field that loading skips does not pass for a zero that was meant.
    CPlayerStats s;
    s.mi_teamId = 1000 + seed;
    s.mi_furtherId = seed;
    s.mi_matches = 10 + seed;
    s.mi_innings = 15;
    s.mi_notOuts = 2;
    s.mi_runs = 600;
    s.mi_highScore = 120;
    s.mb_highScoreNotOut = 1;
    s.mi_ballsFaced = 900;
    s.mi_hundreds = 2;
    s.mi_fifties = 3;
    s.mi_catches = 7;
    s.mi_stumpings = 1;
    s.mi_furtherCounters[0] = 4;
    s.mi_furtherCounters[1] = 5;
    s.mi_ballsBowled = 300;
    s.mi_maidens = 6;
    s.mi_runsConceded = 150;
    s.mi_wickets = 9;
    s.mi_bestInningsWickets = 4;
    s.mi_bestInningsRuns = 30;
    s.mi_bestMatchWickets = 6;
    s.mi_bestMatchRuns = 70;
    s.mi_haulsFirst = 1;
    s.mi_haulsSecond = 2;
    s.mi_seasonId = 360 + seed;
    s.mi_furtherValue = 99;
    return s;
}

// A player whose file values the reader keeps as they are.
CPlayer SamplePlayer(int seed)
{
    CPlayer p;
    p.mi_id = seed;
    rec::SetText(p.ms_firstName, "Arthur");
    rec::SetText(p.ms_initials, "A.B.");
    rec::SetText(p.ms_surname, "Quill");
    rec::SetText(p.ms_dbSurname, "Quillfeather");
    p.mi_birthDay = 3;
    p.mi_birthMonth = 7;
    p.mi_birthYear = 1980 + seed;
    p.mi_nationality = 2;
    p.mi_secondNationality = 5;
    p.mi_aprilTeam = 0;
    p.mi_octoberTeam = 0;
    p.m_aprilContract.m_joined.mi_day = 1;
    p.m_aprilContract.m_joined.mi_month = 4;
    p.m_aprilContract.m_joined.mi_year = 2005;
    p.m_aprilContract.m_joined.mi_seasonId = 360;
    p.m_aprilContract.m_joined.mi_dayNumber = 12;
    p.m_aprilContract.mi_type = 1;
    p.m_aprilContract.mi_wage = 45000;
    p.m_aprilContract.mi_years = 2;
    p.m_octoberContract.m_joined.mi_day = 2;
    p.m_octoberContract.mi_type = 2;
    p.m_octoberContract.mi_wage = 30000;
    p.m_octoberContract.mi_years = 1;
    // Collecting the fields by address lets the loop give neighbours consecutive numbers, so
    // swapped fields are caught. With seed 0 the thirty fields get 20 to 49, and mi_captaincy,
    // fifth in the list, gets 24.
    int32_t* values[] = {&p.mi_battingPotential, &p.mi_dbValue480, &p.mi_bowlingPotential, &p.mi_fieldingPotential,
                         &p.mi_captaincy, &p.mi_dbValues496[0], &p.mi_dbValues496[1], &p.mi_injuryProneness,
                         &p.mi_potential, &p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide,
                         &p.mi_againstPace, &p.mi_againstSpin, &p.mi_scoringSpeed, &p.mi_dbValue552,
                         &p.mi_bowlingSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement,
                         &p.mi_throwingAccuracy, &p.mi_speed, &p.mi_nearCatching, &p.mi_farCatching,
                         &p.mi_keepingCatching, &p.mi_keepingMovement, &p.mi_dbValues620[0], &p.mi_dbValues620[1],
                         &p.mi_dbValues620[2]};
    int32_t v = 20 + seed;
    for (int32_t* value : values)
        *value = v++;
    p.mi_battingHand = 1;
    p.mi_favouritePosition = 3;
    p.mi_secondFavouritePosition = 4;
    p.mi_bowlingArm = 1;
    p.mi_bowlingType = 5;
    p.mi_fieldingPosition = 2;
    p.mi_keeperStatus = 1;
    p.mb_retiredTests = 1;
    p.mb_retiredOdis = 0;
    p.mb_overseasRegistration = 1;
    // Each block gets a seed of its own from 1 to 4, giving team ids 1001 to 1004.
    p.m_stats[STATS_FIRST_CLASS] = SampleStats(1);
    p.m_stats[STATS_LIST_A] = SampleStats(2);
    p.m_stats[STATS_TEST] = SampleStats(3);
    p.m_stats[STATS_ODI] = SampleStats(4);
    return p;
}

TEST_F(DatabaseTest, PlayersRoundTrip)
{
    std::vector<CPlayer> players = {SamplePlayer(0), SamplePlayer(1), SamplePlayer(2)};
    // SamplePlayer(1) would give 25 here, and the byte comparison after loading would fail against
    // the 20 that the reader puts in.
    players[1].mi_captaincy = 20; // the second record always reads as 20
    std::vector<uint8_t> file = dbfile::EncodePlayers(players);
    ASSERT_EQ(file.size(), 4u + 3 * 733);
    WriteDb(dbfile::PLAYERS, file);

    LoadPlayersDatabase();
    // A wrong count ends the test here, before the lines below index into the list.
    ASSERT_EQ(g_Players.size(), 3u);
    // Encoding the loaded players again compares the encoded fields at once. A field the encoder
    // leaves out would slip through, so selected members are also compared directly.
    EXPECT_EQ(dbfile::EncodePlayers(g_Players), file);
    // Each statistics block lands in its own place.
    EXPECT_EQ(g_Players[2].m_stats[STATS_LIST_A], players[2].m_stats[STATS_LIST_A]);
    EXPECT_EQ(g_Players[2].m_stats[STATS_TEST], players[2].m_stats[STATS_TEST]);
    EXPECT_EQ(g_Players[2].m_aprilContract, players[2].m_aprilContract);
    EXPECT_STREQ(g_Players[0].ms_surname, "Quill");
    EXPECT_STREQ(g_Players[0].ms_dbSurname, "Quillfeather");
    // Loading well-formed files must report nothing; the collected reports are printed if it does.
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
}

TEST_F(DatabaseTest, SidesAndStaffRoundTrip)
{
    // Ids 1001 to 1006 and wealth levels from 0 to 15 in steps of three make each club differ from
    // the next.
    std::vector<CTeam> teams(6);
    for (int i = 0; i < 6; ++i) {
        teams[i].mi_id = 1001 + i;
        rec::SetText(teams[i].ms_name, ("Club " + std::to_string(i)).c_str());
        rec::SetText(teams[i].ms_shortName, "CLB");
        teams[i].mi_countryId = 2;
        teams[i].mi_coachId = 70 + i;
        teams[i].mi_homeGroundId = 300 + i;
        teams[i].mi_wealthLevel = i * 3;
    }
    CCountry country;
    rec::SetText(country.ms_name, "Westland");
    rec::SetText(country.ms_shortName, "WES");
    rec::SetText(country.ms_secondName, "Westlander");
    rec::SetText(country.ms_secondShortName, "WSL");
    country.mi_regionId = 4;
    country.mi_autoSquad = 1;
    country.mi_id = 7;
    country.mi_dbValues[0] = 11;
    country.mi_dbValues[1] = 12;
    country.mb_regionRule = 1;
    country.mb_overseasRule = 1;
    country.mi_maxOverseas = 2;
    country.mi_maxOverseasSeasons = 3;
    country.mb_substituteOverseasRule = 1;
    // A value other than 0 or 1 shows that the byte is kept as it is and not reduced to a yes or
    // no.
    country.mb_dbByte2 = 5;
    country.mi_maxSubstituteOverseas = 1;
    country.mb_oneClubRule = 1;
    country.mi_dbValue3 = 17;
    country.mi_signingLikelihood = 9;
    country.mb_centralContracts = 1;
    country.mi_squadSizeLimit = 25;
    std::vector<CCountry> countries = {country};

    CStaff coach;
    coach.mi_id = 5;
    rec::SetText(coach.ms_firstName, "Nineteen-characters"); // fills the file's field
    rec::SetText(coach.ms_surname, "Brackenridge");
    coach.mi_birthDay = 9;
    coach.mi_birthMonth = 10;
    coach.mi_birthYear = 1955;
    coach.mi_nationality = 7;
    coach.mi_otherNationality = 2;
    coach.mi_clubJob = 1;
    coach.mi_teamId = 0;
    coach.mi_nationalJob = 0;
    coach.mi_countryId = 0;
    // Both ratings are exact binary fractions, so no rounding can blur the comparison.
    coach.mf_reputation = 55.5f;
    coach.mf_secondRating = 12.25f;
    std::vector<CStaff> staff = {coach};

    WriteDb(dbfile::TEAMS, dbfile::EncodeTeams(teams));
    WriteDb(dbfile::COUNTRIES, dbfile::EncodeCountries(countries));
    WriteDb(dbfile::STAFF, dbfile::EncodeStaff(staff));
    LoadTeamsDatabase();
    LoadCountriesDatabase();
    LoadStaffDatabase();

    // Both sides go through the encoder, so the comparison covers what the file holds and ignores
    // members that exist only in memory.
    EXPECT_EQ(dbfile::EncodeTeams(g_Teams), dbfile::EncodeTeams(teams));
    EXPECT_EQ(dbfile::EncodeCountries(g_Countries), dbfile::EncodeCountries(countries));
    EXPECT_EQ(dbfile::EncodeStaff(g_Staff), dbfile::EncodeStaff(staff));
    // A name that fills its field must come back complete and properly ended, because EXPECT_STREQ
    // reads up to a terminating zero.
    EXPECT_STREQ(g_Staff[0].ms_firstName, "Nineteen-characters");
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
}

TEST_F(DatabaseTest, PlacesRoundTrip)
{
    CGround ground;
    ground.mi_id = 301;
    rec::SetText(ground.ms_name, "Harbour Oval");
    ground.mi_countryId = 2;
    ground.mi_climateId = 4;
    ground.mi_dbValues[0] = 8;
    ground.mi_dbValues[1] = 9;
    rec::SetText(ground.ms_extraText1, "North Stand");
    rec::SetText(ground.ms_extraText2, "-");
    ground.mi_order = 3;
    ground.mi_dbValue = 77;
    rec::SetText(ground.ms_address1, "1 Quay Road");
    rec::SetText(ground.ms_address2, "Port Kestrel");
    ground.mf_bounce = 7.5f;
    ground.mf_turn = 2.25f;
    std::vector<CGround> grounds = {ground};

    CClimate climate;
    climate.mi_id = 4;
    rec::SetText(climate.ms_name, "Temperate Coast");
    climate.mf_weatherSpread = 12.5f;
    for (int i = 0; i < 5; ++i)
        climate.mi_weatherThresholds[i] = 20 * (i + 1);
    // The encoder writes twelve months, so twelve are supplied. Both values depend on m: month 11
    // gets rain category 11 % 4 = 3 and a mean of 40 + 11 = 51, which the checks after loading
    // look for.
    for (int m = 0; m < 12; ++m)
        climate.mv_months.push_back({m % 4, 40.0f + static_cast<float>(m)});
    std::vector<CClimate> climates = {climate};

    CSeason season;
    season.mi_id = 364;
    rec::SetText(season.ms_name, "2007");
    std::vector<CSeason> seasons = {season};

    WriteDb(dbfile::GROUNDS, dbfile::EncodeGrounds(grounds));
    WriteDb(dbfile::CLIMATES, dbfile::EncodeClimates(climates));
    WriteDb(dbfile::SEASONS, dbfile::EncodeSeasons(seasons));
    LoadGroundsDatabase();
    LoadClimatesDatabase();
    LoadSeasonsDatabase();

    EXPECT_EQ(dbfile::EncodeGrounds(g_Grounds), dbfile::EncodeGrounds(grounds));
    EXPECT_EQ(dbfile::EncodeClimates(g_Climates), dbfile::EncodeClimates(climates));
    ASSERT_EQ(g_Climates.size(), 1u);
    ASSERT_EQ(g_Climates[0].mv_months.size(), 12u);
    EXPECT_EQ(g_Climates[0].mv_months[11].mi_rainCategory, 3);
    EXPECT_FLOAT_EQ(g_Climates[0].mv_months[11].mf_meanWeather, 51.0f);
    // The sample leaves the forecast empty, and loading must not fill it.
    EXPECT_TRUE(g_Climates[0].mv_forecast.empty());
    EXPECT_EQ(dbfile::EncodeSeasons(g_Seasons), dbfile::EncodeSeasons(seasons));
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
}

TEST(DatabaseFiles, ClimateWithFewMonthsEncodesTwelve)
{
    // With a single month given, the record keeps its full 173 bytes, so the encoder has to fill
    // the other eleven places without reading past the end of mv_months.
    CClimate climate;
    climate.mv_months.push_back({3, 1.5f});
    std::vector<CClimate> climates = {climate};
    EXPECT_EQ(dbfile::EncodeClimates(climates).size(), 4u + 173u);
}

CCompetition SampleCompetition()
{
    CCompetition c;
    c.mi_id = 1;
    c.mi_dbValue = 3;
    c.mb_champion = 1;
    c.mb_dbByte = 2;
    c.mi_leadCompetition = 1;
    rec::SetText(c.ms_name, "Kestrel Shield");
    rec::SetText(c.ms_shortName, "Shield");
    c.mi_format = 1;
    c.mi_roundRobinType = 1;
    c.mi_matchLength = 4;
    c.mi_matchType = 3;
    c.mi_numTeams = 6;
    c.mi_promotionPlaces = 0;
    c.mi_relegationPlaces = 1;
    c.mi_winPoints = 6;
    c.mi_drawPoints = 2;
    c.mi_tiePoints = 3;
    c.mi_lossPoints = 0;
    for (int i = 0; i < 6; ++i)
        c.mi_teamIds[i] = 1001 + i;
    return c;
}

TEST_F(DatabaseTest, CompetitionTablesRoundTrip)
{
    std::vector<CCompetition> competitions = {SampleCompetition()};
    std::vector<CPlayingConditions> conditions(2);
    // Two sets for one competition, told apart by mi_dbValue 40 and 41 and by mi_oversPerBowler 0
    // and 1; both must end up in its list, in file order.
    for (int i = 0; i < 2; ++i) {
        CPlayingConditions& c = conditions[i];
        c.mi_competitionId = 1;
        c.mi_dbValue = 40 + i;
        c.m_startOfPlay.mi_hours = 10;
        c.m_startOfPlay.mi_minutes = 30;
        c.m_lunch.mi_hours = 12;
        c.m_endOfLunch.mi_hours = 13;
        c.m_endOfLunch.mi_minutes = 10;
        c.m_tea.mi_hours = 15;
        c.m_tea.mi_minutes = 30;
        c.m_endOfTea.mi_hours = 15;
        c.m_endOfTea.mi_minutes = 50;
        c.m_closeOfPlay.mi_hours = 18;
        c.m_closeOfPlay.mi_minutes = 5;
        c.mi_oversPerBowler = i;
        c.mi_oversPerDay = 96;
        c.mi_rule1 = 2;
        c.mi_rule2 = 3;
        c.mi_newBallOvers = 80;
    }
    std::vector<CCompetitionRound> rounds = {{7, 1, 30}, {8, 1, 182}};
    // The -1 values here and in the events check that negative numbers survive the trip.
    std::vector<CCompetitionHistoryEntry> history = {{362, 1, 1003, 1004}, {364, 1, 1001, -1}};
    std::vector<CCompetitionEvent> events = {{-1, 4, 20, 1, 0}, {365, 7, 100, 505, 0}};
    std::vector<CInjuryType> injuries = {{1, "Hamstring", 0, 14}, {2, "Broken finger", 0, 28}};

    WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(competitions));
    WriteDb(dbfile::CONDITIONS, dbfile::EncodeConditions(conditions));
    WriteDb(dbfile::ROUNDS, dbfile::EncodeRounds(rounds));
    WriteDb(dbfile::HISTORY, dbfile::EncodeHistory(history));
    WriteDb(dbfile::EVENTS, dbfile::EncodeCompetitionEvents(events));
    WriteDb(dbfile::INJURIES, dbfile::EncodeInjuryTypes(injuries));
    // Competitions are loaded first, because the rounds, conditions and history loaded after them
    // are looked for in the lists of g_Competitions[0].
    LoadCompetitionsDatabase();
    LoadRoundsDatabase();
    LoadConditionsDatabase();
    LoadCompetitionHistory();
    LoadCompetitionEvents();
    LoadInjuriesDatabase();

    ASSERT_EQ(g_Competitions.size(), 1u);
    // Taken after the last load, since a reference into the vector would dangle if a loader
    // replaced its elements.
    const CCompetition& c = g_Competitions[0];
    EXPECT_EQ(dbfile::EncodeCompetitions(g_Competitions), dbfile::EncodeCompetitions(competitions));
    // The sample sets none of the next three members; after loading they must hold these start
    // values: state 1, and -1 for the season and the first knockout entry.
    EXPECT_EQ(c.mi_state, 1);
    EXPECT_EQ(c.mi_runSeason, -1);
    EXPECT_EQ(c.mi_knockout[0], -1);
    EXPECT_EQ(dbfile::EncodeConditions(c.mv_conditions), dbfile::EncodeConditions(conditions));
    EXPECT_EQ(c.mv_conditions[1].m_closeOfPlay.mi_minutes, 5);
    EXPECT_EQ(dbfile::EncodeRounds(c.mv_rounds), dbfile::EncodeRounds(rounds));
    EXPECT_EQ(dbfile::EncodeHistory(c.mv_history), dbfile::EncodeHistory(history));
    // The same entries are kept twice, in the competition and in the global list, so both are
    // compared.
    EXPECT_EQ(dbfile::EncodeHistory(g_CompetitionHistory), dbfile::EncodeHistory(history));
    EXPECT_EQ(dbfile::EncodeCompetitionEvents(g_CompetitionEvents), dbfile::EncodeCompetitionEvents(events));
    EXPECT_EQ(dbfile::EncodeInjuryTypes(g_InjuryTypes), dbfile::EncodeInjuryTypes(injuries));
    EXPECT_EQ(g_InjuryTypes[1].mi_daysOut, 28);
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
}

TEST_F(DatabaseTest, GroupTournamentsRoundTrip)
{
    CGroupTournament t;
    t.mi_id = 505;
    t.mi_numGroups = 4;
    t.mi_keptValue = 77;
    t.mv_memberSources = {{1, 500, 1}, {1, 500, 8}, {2, 501, 3}};
    std::vector<CGroupTournament> tournaments = {t};
    // The second number picks the target and the third is stored there: 1 goes to mi_champion, 2
    // to mi_runnerUp, and from 3 on to mi_furtherPlaces at number - 3. Number 4 is left out, so
    // index 1 stays 0, while 5 puts 9 at index 2.
    std::vector<dbfile::CGroupTournamentValue> values = {{505, 1, 3}, {505, 2, 4}, {505, 3, 5}, {505, 5, 9}};

    WriteDb(dbfile::GROUP_TOURNAMENTS, dbfile::EncodeGroupTournaments(tournaments));
    WriteDb(dbfile::GROUP_TOURNAMENT_VALUES, dbfile::EncodeGroupTournamentValues(values));
    // The tournaments come first, because the values loaded next are written into them.
    LoadGroupTournaments();
    LoadGroupTournamentData();

    ASSERT_EQ(g_GroupTournaments.size(), 1u);
    const CGroupTournament& loaded = g_GroupTournaments[0];
    EXPECT_EQ(dbfile::EncodeGroupTournaments(g_GroupTournaments), dbfile::EncodeGroupTournaments(tournaments));
    // The sample holds no groups itself; after loading there must be as many as mi_numGroups says.
    EXPECT_EQ(loaded.mv_groups.size(), 4u);
    EXPECT_EQ(loaded.mv_memberSources.size(), 3u);
    EXPECT_EQ(loaded.mi_champion, 3);
    EXPECT_EQ(loaded.mi_runnerUp, 4);
    EXPECT_EQ(loaded.mi_furtherPlaces[0], 5);
    EXPECT_EQ(loaded.mi_furtherPlaces[1], 0);
    EXPECT_EQ(loaded.mi_furtherPlaces[2], 9);
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
}

TEST_F(DatabaseTest, TacticsRoundTrip)
{
    std::vector<CFieldingPosition> positions(3);
    const char* names[3] = {"Slip", "Gully", "Deep Square Leg"};
    for (int i = 0; i < 3; ++i) {
        rec::SetText(positions[i].ms_name, names[i]);
        positions[i].mi_x = 100 + i;
        positions[i].mi_y = 200 + i;
        positions[i].mb_planFlag = static_cast<uint8_t>(i & 1);
        positions[i].mb_legBehindSquare = i == 2;
        positions[i].mi_attack = 10 * (i + 1);
    }
    CFieldSetting setting;
    rec::SetText(setting.ms_name, "Attacking");
    rec::SetText(setting.ms_description, "Two slips and a gully");
    setting.mb_keeperUp = 1;
    // Nine places over three positions name each position three times, so the attack sum is 3 *
    // (10 + 20 + 30) = 180.
    for (int k = 0; k < 9; ++k)
        setting.mi_positions[k] = k % 3;
    std::vector<CFieldSetting> settings = {setting};

    CBowlingPlan plan;
    plan.mi_id = 12;
    rec::SetText(plan.ms_name, "Outswing");
    rec::SetText(plan.ms_description, "Full and away");
    // The last numbers of the two balls, 7 and 8, add up to the 15 expected as mf_totalEffort.
    plan.mv_balls = {{0, 0, 8002, 9003, 5, 7}, {0, 1, 8001, 9001, 0, 8}};
    plan.mb_restriction = 1;
    // With both flags set, one plan in the file must appear in the pace list and in the spin list.
    plan.mb_pace = 1;
    plan.mb_spin = 1;
    std::vector<CBowlingPlan> plans = {plan};

    WriteDb(dbfile::FIELDING_POSITIONS, dbfile::EncodeFieldingPositions(positions));
    WriteDb(dbfile::FIELD_SETTINGS, dbfile::EncodeFieldSettings(settings));
    WriteDb(dbfile::BOWLING_PLANS, dbfile::EncodeBowlingPlans(plans));
    // Positions are loaded before the settings, whose attack sum is taken from the positions'
    // attack values.
    LoadFieldingPositions();
    LoadFieldSettings();
    LoadBowlingPlans();

    EXPECT_EQ(dbfile::EncodeFieldingPositions(g_FieldingPositions), dbfile::EncodeFieldingPositions(positions));
    EXPECT_EQ(g_FieldingPositions[0].mb_loaded, 1);
    EXPECT_EQ(dbfile::EncodeFieldSettings(g_FieldSettings), dbfile::EncodeFieldSettings(settings));
    EXPECT_EQ(g_FieldSettings[0].mi_id, 0);
    EXPECT_EQ(g_FieldSettings[0].mi_attackSum, 3 * (10 + 20 + 30));
    ASSERT_EQ(g_PaceBowlingPlans.size(), 1u);
    ASSERT_EQ(g_SpinBowlingPlans.size(), 1u);
    EXPECT_EQ(dbfile::EncodeBowlingPlans(g_PaceBowlingPlans), dbfile::EncodeBowlingPlans(plans));
    EXPECT_FLOAT_EQ(g_SpinBowlingPlans[0].mf_totalEffort, 15.0f);
    EXPECT_EQ(g_PaceBowlingPlanCount, 1);
    EXPECT_EQ(g_SpinBowlingPlanCount, 1);
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
}

} // namespace

} // namespace databasefilestest
