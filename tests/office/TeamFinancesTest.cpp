// The club page's finances and general information on the club page's
// world: the money of this month and of the year by kind, the balance and
// the wage bill against the salary budget; the club's name, coach, ground
// and region with the region's forecast, and the home pitch tailored by a
// human-managed club's coach, kept through a save and a load.
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "engine/Conditions.h"
#include "screens/office/TeamPage.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/platform/DrawLog.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/office/ClubPageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace teamfinancestest {

using clubpage::Usable;
using clubpage::USER_CLUB;

constexpr uint32_t LABEL_GREY = 0xFFDCDCDCu;

class ClubMoneyTest : public clubpage::CClubPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CClubPageTest::SetUp());
        // His club's region forecasts a week.
        const CGround* ground = FindGround(Club().mi_homeGroundId);
        ASSERT_NE(ground, nullptr);
        CClimate* climate = FindClimate(ground->mi_climateId);
        ASSERT_NE(climate, nullptr);
        climate->mv_forecast = {12.0f, 30.0f, 48.0f, 66.0f, 84.0f, 95.0f, 5.0f};
    }

    std::vector<CWidgetDrawCall> Frame() { return frametest::RecordFrame(Game()); }

    // The season's column heading: "Since" the first day of the
    // calendar's season.
    const char* SeasonHeading() const
    {
        static std::string text;
        text = std::string("Since ") + FormatDate(DayNumberToDate(0, m_calendar.m_date.mi_seasonId));
        return text.c_str();
    }

    // The text drawn at (x, y) and its colour, "<none>" when none.
    static std::pair<std::string, uint32_t> At(const std::vector<CWidgetDrawCall>& frame, int x, int y)
    {
        const CWidgetDrawCall* c = drawlog::TextAt(frame, x, y);
        return c ? std::pair{c->ms_text, c->mi_colour} : std::pair{std::string("<none>"), 0u};
    }

    static bool Drawn(const std::vector<CWidgetDrawCall>& frame, const std::string& text)
    {
        for (const CWidgetDrawCall& c : frame)
            if (c.mi_kind == DRAW_TEXT && c.ms_text == text)
                return true;
        return false;
    }
};

// ------------------------------------------------------------ finances

// "This month" is the calendar's month's entry of each kind, the season's
// column the sum of its twelve, headed with the day the season began (the
// tables start again then); income in white, costs in yellow. The fifth
// kind of money is shown nowhere.
TEST_F(ClubMoneyTest, TheMonthAndTheYearOfEachKind)
{
    CTeam& club = Club();
    for (int m = 0; m < CTeam::MONTHS; ++m) {
        club.mf_gateReceipts[m] = 1000.0f * static_cast<float>(m + 1);
        club.mf_handouts[m] = 10000.0f;
        club.mf_wages[m] = -2000.0f * static_cast<float>(m + 1);
        club.mf_penalties[m] = m == 9 ? -375.0f : (m == 2 ? -125.0f : 0.0f);
        club.mf_prizeMoney[m] = 4321.0f;
    }
    ASSERT_EQ(m_calendar.m_date.mi_month, 10);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FINANCES));
    const std::vector<CWidgetDrawCall> frame = Frame();
    for (const auto& [x, y, text] : {std::tuple{530, 180, "This Month"}, {730, 180, SeasonHeading()},
                                     {230, 200, "Income"}, {230, 400, "Expenditure"}, {230, 500, "Balance"}})
        EXPECT_EQ(At(frame, x, y), (std::pair{std::string(text), YELLOW}));
    const struct {
        int y;
        const char* label;
        const char* month;
        const char* year;
        uint32_t colour;
    } lines[] = {
        {240, "Gate receipts", "$10000", "$78000", WHITE},
        {260, "National Association Handout", "$10000", "$120000", WHITE},
        {440, "Player wages", "$-20000", "$-156000", YELLOW},
        {460, "Home board penalties", "$-375", "$-500", YELLOW},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.label);
        EXPECT_EQ(At(frame, 230, line.y), (std::pair{std::string(line.label), WHITE}));
        EXPECT_EQ(At(frame, 530, line.y), (std::pair{std::string(line.month), line.colour}));
        EXPECT_EQ(At(frame, 730, line.y), (std::pair{std::string(line.year), line.colour}));
    }
    EXPECT_FALSE(Drawn(frame, "$4321"));
    EXPECT_FALSE(Drawn(frame, "$51852"));
    for (const auto& [top, bottom] : {std::pair{178, 380}, {398, 480}, {498, 580}})
        EXPECT_TRUE(drawlog::Dimmed(frame, 208, top, 968, bottom)) << top;
}

// The balance is white only above 0. The salary budget is half of it, the
// board's figure of the day, whatever the record of the season's start
// holds; beside it stands what the club may still promise, the very figure
// the contract screen allows: the budget less the wages promised for the
// season and what is kept back for the places short of 21, both on the
// line under it (white while there is some left, yellow with the amount
// over once there is none; the wages promised yellow past the budget). All
// in whole dollars, so that the lines add up: an odd balance's half is cut
// as the balance shown is, and the amount over is the lines' own.
TEST_F(ClubMoneyTest, TheBalanceTheBudgetAndWhatIsLeftToPromise)
{
    const CWageBudget promised = Club().GetWageBudget();
    ASSERT_GT(promised.mi_promised, 10000);
    const int64_t taken = promised.mi_promised + promised.mi_keptForPlaces;
    const struct {
        int64_t balance;
        uint32_t balanceColour;
        const char* left;
        uint32_t leftColour;
    } cases[] = {
        {2 * taken, WHITE, "$0 over: nothing to promise", YELLOW},
        {2 * (taken - 2500), WHITE, "$2500 over: nothing to promise", YELLOW},
        {2 * (promised.mi_promised - 1), WHITE, nullptr, YELLOW},
        {2 * (taken + 3000), WHITE, "$3000 left to promise", WHITE},
        {2 * (taken + 1), WHITE, "$1 left to promise", WHITE},
        {2 * (taken + 1) + 1, WHITE, "$1 left to promise", WHITE},
        {2 * (taken - 4063) + 1, WHITE, "$4063 over: nothing to promise", YELLOW},
        {0, YELLOW, nullptr, YELLOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        Club().mf_balance = static_cast<float>(c.balance);
        ASSERT_EQ(static_cast<int64_t>(Club().mf_balance), c.balance);
        // The record of the season's start is not the page's budget.
        Club().mi_seasonStartBudget = 123456;
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FINANCES));
        EXPECT_EQ(g_teamWageBudget.mi_left, Club().GetWageBudgetLeft());
        const std::vector<CWidgetDrawCall> frame = Frame();
        const int64_t budget = c.balance / 2;
        EXPECT_EQ(At(frame, 530, 500), (std::pair{c.balance == 0 ? std::string("$ 0") : "$" + std::to_string(c.balance),
                                                  c.balanceColour}));
        EXPECT_EQ(At(frame, 230, 530), (std::pair{std::string("Salary Budget"), WHITE}));
        EXPECT_EQ(At(frame, 530, 530), (std::pair{"$" + std::to_string(budget), WHITE}));
        const std::string left =
            c.left ? c.left : "$" + std::to_string(taken - budget) + " over: nothing to promise";
        EXPECT_EQ(At(frame, 730, 530), (std::pair{left, c.leftColour}));
        EXPECT_EQ(At(frame, 230, 560), (std::pair{std::string("Wages Promised"), WHITE}));
        EXPECT_EQ(At(frame, 530, 560), (std::pair{"$" + std::to_string(promised.mi_promised),
                                                  promised.mi_promised <= budget ? WHITE : YELLOW}));
        if (promised.mi_placesShort > 0) {
            EXPECT_EQ(At(frame, 730, 560),
                      (std::pair{"$" + std::to_string(promised.mi_keptForPlaces) + " kept for " +
                                     std::to_string(promised.mi_placesShort) + " places",
                                 WHITE}));
        } else {
            EXPECT_EQ(drawlog::TextAt(frame, 730, 560), nullptr);
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// The bottom box is one day's figures, taken as the page opened: money
// booked while it stays open (the day's gate money) moves neither the
// balance nor what is worked out from it until the page is opened again.
TEST_F(ClubMoneyTest, TheBottomBoxIsOneDaysFigures)
{
    Club().mf_balance = 2000000.0f;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FINANCES));
    const std::vector<CWidgetDrawCall> opened = Frame();
    Club().AddMoney(CTeam::MONEY_GATE_RECEIPTS, 1493.0f);
    const std::vector<CWidgetDrawCall> later = Frame();
    for (const auto& [x, y] : {std::pair{530, 500}, {530, 530}, {730, 530}})
        EXPECT_EQ(At(later, x, y), At(opened, x, y)) << x << "," << y;
    EXPECT_EQ(At(later, 530, 500).first, "$2000000");
    EXPECT_EQ(At(later, 530, 530).first, "$1000000");
    Game().SwitchScreen(MAIN_SCREEN);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FINANCES));
    EXPECT_EQ(At(Frame(), 530, 500).first, "$2001493");
    EXPECT_EQ(At(Frame(), 530, 530).first, "$1000746");
    Game().SwitchScreen(MAIN_SCREEN);
}

// ------------------------------------------------- general information

// The club's name, its coach, its ground with the ground's two address
// lines and its region: the labels in light grey, the values in white.
TEST_F(ClubMoneyTest, TheClubsGeneralInformation)
{
    const CGround& ground = *FindGround(Club().mi_homeGroundId);
    const CClimate& climate = *FindClimate(ground.mi_climateId);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_GENERAL));
    const std::vector<CWidgetDrawCall> frame = Frame();
    EXPECT_EQ(At(frame, 230, 150), (std::pair{std::string("Non playing information"), YELLOW}));
    const struct {
        int y;
        const char* label;
        std::string value;
    } lines[] = {
        {200, "Name", Club().ms_name},
        {220, "Coach", "Ann Lee"},
        {240, "Ground", ground.ms_name},
        {260, nullptr, ground.ms_address1},
        {280, nullptr, ground.ms_address2},
        {300, "Region", climate.ms_name},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.y);
        if (line.label) {
            EXPECT_EQ(At(frame, 230, line.y), (std::pair{std::string(line.label), LABEL_GREY}));
        } else {
            EXPECT_EQ(drawlog::TextAt(frame, 230, line.y), nullptr);
        }
        EXPECT_EQ(At(frame, 300, line.y), (std::pair{line.value, WHITE}));
    }
    EXPECT_TRUE(drawlog::Dimmed(frame, 208, 188, 968, 322));
    EXPECT_TRUE(Usable(g_teamCoachSpot));
}

// What the tables lack is not taken from their first records: a coach the
// staff table does not hold reads "None" like no coach and his name opens
// nothing; a ground or climate not there reads "-", with no forecast and
// nothing to tailor.
TEST_F(ClubMoneyTest, WhatTheTablesLack)
{
    CTeam& club = Club();
    const int32_t ground = club.mi_homeGroundId;
    const int32_t climate = FindGround(ground)->mi_climateId;
    const struct {
        const char* what;
        int32_t coach;
        int32_t ground;
        int32_t climate;
        const char* coachText;
        const char* groundText;
        const char* regionText;
        bool forecast;
    } cases[] = {
        {"no coach", 0, ground, climate, "None", nullptr, nullptr, true},
        {"a coach the staff table lacks", 99999, ground, climate, "None", nullptr, nullptr, true},
        {"a ground the table lacks", clubpage::USER_STAFF_ID, 99999, climate, "Ann Lee", "-", "-", false},
        {"a climate the table lacks", clubpage::USER_STAFF_ID, ground, 99999, "Ann Lee", nullptr, "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        club.mi_coachId = c.coach;
        club.mi_homeGroundId = c.ground;
        FindGround(ground)->mi_climateId = c.climate;
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_GENERAL));
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(drawlog::TextStringAt(frame, 300, 220), c.coachText);
        if (c.groundText) {
            EXPECT_EQ(drawlog::TextStringAt(frame, 300, 240), c.groundText);
            EXPECT_EQ(drawlog::TextAt(frame, 300, 260), nullptr);
        }
        if (c.regionText) {
            EXPECT_EQ(drawlog::TextStringAt(frame, 300, 300), c.regionText);
        }
        EXPECT_EQ(drawlog::TextAt(frame, 230, 390) != nullptr, c.forecast);
        EXPECT_EQ(drawlog::TextAt(frame, 230, 338) != nullptr, c.forecast);
        EXPECT_EQ(Usable(g_teamPitchChoices[TEAMPITCH_BOUNCE]), c.ground == ground);
        g_targetStaffId = -1;
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamCoachSpot));
        EXPECT_EQ(Game().mi_currentScreen, c.coachText == std::string("None") ? TEAM_SCREEN : STAFF_SCREEN);
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// The region's forecast: one line a day from today, as many days as the
// forecast holds, a week's last line at y 660.
TEST_F(ClubMoneyTest, TheForecastFromToday)
{
    const CGround& ground = *FindGround(Club().mi_homeGroundId);
    CClimate& climate = *FindClimate(ground.mi_climateId);
    for (const size_t days : {size_t(7), size_t(3), size_t(0)}) {
        SCOPED_TRACE(days);
        climate.mv_forecast.clear();
        for (size_t j = 0; j < days; ++j)
            climate.mv_forecast.push_back(10.0f + 12.0f * static_cast<float>(j));
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_GENERAL));
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(At(frame, 230, 338),
                  (std::pair{std::to_string(days) + " day weather forecast for " + climate.ms_name, YELLOW}));
        EXPECT_NE(drawlog::CallAt(frame, DRAW_FILL, 210, 358), nullptr);
        CDate date = m_calendar.m_date;
        for (size_t j = 0; j < days; ++j, date.NextDay()) {
            const int y = 390 + 45 * static_cast<int>(j);
            const float weather = climate.mv_forecast[j];
            EXPECT_EQ(At(frame, 230, y), (std::pair{std::string(FormatDate(date)), YELLOW})) << j;
            EXPECT_EQ(drawlog::PictureAt(frame, 400, y), ground.GetWeatherIcon(weather, true)) << j;
            const std::string words = GetWeatherText(ground.GetWeatherCategory(weather));
            EXPECT_EQ(At(frame, 500, y), (std::pair{words, WHITE})) << j;
            EXPECT_TRUE(drawlog::Dimmed(frame, 208, y - 12, 968, y + 18)) << j;
        }
        EXPECT_EQ(drawlog::TextAt(frame, 230, 390 + 45 * static_cast<int>(days)), nullptr);
        if (days == 7) {
            EXPECT_NE(drawlog::TextAt(frame, 230, 660), nullptr) << "a week's last line";
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// Only a human-managed club's page offers the pitch: "Tailor Pitch" and its
// three choices, each on the ground's level.
TEST_F(ClubMoneyTest, OnlyAHumanManagedClubTailorsItsPitch)
{
    for (const int32_t clubId : {USER_CLUB, int32_t(1103)}) {
        SCOPED_TRACE(clubId);
        const bool managed = clubId == USER_CLUB;
        ASSERT_EQ(Club(clubId).mb_humanManaged != 0, managed);
        ASSERT_NO_FATAL_FAILURE(Open(clubId, TEAMPAGE_GENERAL));
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(Drawn(frame, "Tailor Pitch"), managed);
        const CGround& ground = *FindGround(Club(clubId).mi_homeGroundId);
        const int levels[] = {ground.GetBounceLevel(), ground.GetTurnLevel(), ground.GetChangeRateLevel()};
        const char* labels[] = {"Bounce", "Turn", "Change Rate"};
        for (int k = 0; k < TEAMPITCH_COUNT; ++k) {
            const CDropDown* choice = g_teamPitchChoices[k];
            EXPECT_EQ(Usable(choice), managed) << k;
            EXPECT_EQ(drawlog::TextStringAt(frame, 600, 220 + 20 * k), managed ? labels[k] : "<none>");
            EXPECT_EQ(choice->mi_x, 700);
            EXPECT_EQ(choice->mi_y, 220 + 20 * k);
            EXPECT_EQ(choice->RowCount(), 5);
            EXPECT_EQ(choice->mi_selected, levels[k] - 1) << k;
            EXPECT_STREQ(choice->ms_caption, choice->mv_rows.at(static_cast<size_t>(levels[k] - 1)).ms_text);
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// A level chosen prepares the home ground at once, the database's value
// kept aside the first time only; the career's save keeps it, and the page
// shows it again after a load.
TEST_F(ClubMoneyTest, ATailoredPitchLastsThroughASaveAndALoad)
{
    CGround* ground = FindGround(Club().mi_homeGroundId);
    const float databaseBounce = ground->mf_bounce;
    ASSERT_EQ(ground->mb_bounceSet, 0);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_GENERAL));
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamPitchChoices[TEAMPITCH_BOUNCE], 4));
    EXPECT_EQ(ground->GetBounceLevel(), 5);
    EXPECT_EQ(ground->mb_bounceSet, 1);
    EXPECT_EQ(ground->mf_savedBounce, databaseBounce);
    EXPECT_STREQ(g_teamPitchChoices[TEAMPITCH_BOUNCE]->ms_caption, "Very High");
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamPitchChoices[TEAMPITCH_TURN], 0));
    EXPECT_EQ(ground->GetTurnLevel(), 1);
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamPitchChoices[TEAMPITCH_CHANGE_RATE], 3));
    EXPECT_EQ(ground->GetChangeRateLevel(), 4);
    EXPECT_EQ(ground->GetBounceLevel(), 5) << "each choice its own quality";
    EXPECT_EQ(ground->GetTurnLevel(), 1);
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamPitchChoices[TEAMPITCH_BOUNCE], 1));
    EXPECT_EQ(ground->GetBounceLevel(), 2);
    EXPECT_EQ(ground->mf_savedBounce, databaseBounce) << "kept once";
    const float bounce = ground->mf_bounce;
    const float turn = ground->mf_turn;
    const float changeRate = ground->mf_changeRate;
    Game().SwitchScreen(MAIN_SCREEN);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kb_club_pitch_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    SetSavesFolder(folder.string());
    std::string error;
    m_calendar.mi_mode = GAMEMODE_CAREER;
    m_calendar.m_date.mi_seasonId = 365;
    const bool saved = SaveGame(folder.string(), "Pitch.scc", false, error);
    const float tailoredBounce = ground->mf_bounce;
    ground->RestoreTailoredPitch();
    const bool loaded = saved && LoadGame(folder.string(), "Pitch.scc", false, error);
    SetSavesFolder("");
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(saved) << error;
    ASSERT_TRUE(loaded) << error;
    ASSERT_NE(databaseBounce, tailoredBounce);

    ground = FindGround(Club().mi_homeGroundId);
    EXPECT_EQ(ground->mf_bounce, bounce);
    EXPECT_EQ(ground->mf_turn, turn);
    EXPECT_EQ(ground->mf_changeRate, changeRate);
    EXPECT_EQ(ground->mb_bounceSet, 1);
    EXPECT_EQ(ground->mf_savedBounce, databaseBounce);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_GENERAL));
    EXPECT_EQ(g_teamPitchChoices[TEAMPITCH_BOUNCE]->mi_selected, 1);
    EXPECT_STREQ(g_teamPitchChoices[TEAMPITCH_BOUNCE]->ms_caption, "Low");
    EXPECT_STREQ(g_teamPitchChoices[TEAMPITCH_TURN]->ms_caption, "Very Low");
    EXPECT_STREQ(g_teamPitchChoices[TEAMPITCH_CHANGE_RATE]->ms_caption, "High");
}

} // namespace teamfinancestest
