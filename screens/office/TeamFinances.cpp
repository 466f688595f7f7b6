// The club page's finances (the club's own coach only) and its general
// information: name, coach, ground and region, the home pitch as a
// human-managed club's coach may prepare it, and the region's forecast.
#include "screens/office/TeamPage.h"

#include "engine/Conditions.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <string>

// The pages' own parts, in a namespace of their own: the office screens are
// compiled together in batches.
namespace teamfinances {

using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::Printed;
using screenkit::TextFont;

constexpr uint32_t LABEL_GREY = 0xFFDCDCDCu;

// ------------------------------------------------------------ finances

constexpr int LABEL_X = 230;
constexpr int MONTH_X = 530;
constexpr int YEAR_X = 730;
constexpr int BOX_LEFT = 208;
constexpr int BOX_RIGHT = 968;

void Label(int x, int y, uint32_t colour, const char* text)
{
    DrawWidgetText(x, y, ALIGN_LEFT, colour, HeadingFont(), text);
}

void Value(int x, int y, uint32_t colour, const std::string& text)
{
    DrawWidgetText(x, y, ALIGN_LEFT, colour, TextFont(), text.c_str());
}

std::string Money(float amount) { return Printed("$%2.0f", static_cast<double>(amount)); }

// This month's entry of a kind of money: the calendar's month.
float ThisMonth(const CTeam& club, int kind)
{
    return club.GetMonthMoney(kind, g_pCalendar ? g_pCalendar->m_date.mi_month : 0);
}

// A line of money: this month's and the year's.
void MoneyLine(int y, const char* label, float month, float year, uint32_t colour)
{
    Label(LABEL_X, y, WHITE, label);
    Value(MONTH_X, y, colour, Money(month));
    Value(YEAR_X, y, colour, Money(year));
}

// ------------------------------------------------- general information

constexpr int VALUE_X = 300;
// The values beside the labels keep clear of the pitch choices' labels.
constexpr int VALUE_WIDTH = 290;
constexpr int PITCH_LABEL_X = 600;
constexpr int PITCH_CHOICE_X = 700;
constexpr int FORECAST_TOP = 390;
constexpr int FORECAST_STEP = 45;
// The forecast reaches a week ahead; a longer one from a damaged save
// would run off the page.
constexpr size_t FORECAST_DAYS = 7;

constexpr const char* LEVEL_TEXTS[] = {"Very Low", "Low", "Normal", "High", "Very High"};
constexpr int LEVELS = 5;
constexpr const char* PITCH_LABELS[TEAMPITCH_COUNT] = {"Bounce", "Turn", "Change Rate"};

using screenkit::Chosen;

const CGround* HomeGround(const CTeam& club) { return FindGround(club.mi_homeGroundId); }

int Level(const CGround& ground, int choice)
{
    switch (choice) {
    case TEAMPITCH_BOUNCE: return ground.GetBounceLevel();
    case TEAMPITCH_TURN: return ground.GetTurnLevel();
    default: return ground.GetChangeRateLevel();
    }
}

void SetLevel(CGround& ground, int choice, int level)
{
    switch (choice) {
    case TEAMPITCH_BOUNCE: ground.SetBounceLevel(level); break;
    case TEAMPITCH_TURN: ground.SetTurnLevel(level); break;
    default: ground.SetChangeRateLevel(level); break;
    }
}

// The coach's "first surname"; "None" for a club without one, or with one
// the staff table does not hold.
std::string CoachName(const CTeam& club)
{
    const CStaff* coach = club.mi_coachId >= 1 ? FindStaff(club.mi_coachId) : nullptr;
    if (!coach)
        return "None";
    return FieldText(coach->ms_firstName) + " " + FieldText(coach->ms_surname);
}

// A value at x 300, under its label (none on the ground's address lines).
void InfoLine(int y, const char* label, const std::string& value, int width = VALUE_WIDTH)
{
    if (label)
        Label(LABEL_X, y, LABEL_GREY, label);
    DrawWidgetTextFitted(VALUE_X, y, ALIGN_LEFT, WHITE, TextFont(), width, value.c_str());
}

// The region's forecast from today, a day a line.
void DrawForecast(const CGround& ground, const CClimate& climate)
{
    const size_t days = std::min(climate.mv_forecast.size(), FORECAST_DAYS);
    DrawWidgetText(LABEL_X, 338, ALIGN_LEFT, YELLOW, HeadingFont(),
                   Printed("%d day weather forecast for %s", static_cast<int>(days), FieldText(climate.ms_name).c_str())
                       .c_str());
    if (!g_pCalendar)
        return;
    CDate date = g_pCalendar->m_date;
    for (size_t j = 0; j < days; ++j, date.NextDay()) {
        const float weather = climate.mv_forecast[j];
        const int y = FORECAST_TOP + FORECAST_STEP * static_cast<int>(j);
        DimWidgetRect(BOX_LEFT, y - 12, BOX_RIGHT, y + 18);
        DrawWidgetText(LABEL_X, y, ALIGN_LEFT, YELLOW, HeadingFont(), FormatDate(date));
        screenkit::DrawLoadedPicture(ground.GetWeatherIcon(weather, true), 400, y);
        DrawWidgetText(500, y, ALIGN_LEFT, WHITE, TextFont(), GetWeatherText(ground.GetWeatherCategory(weather)));
    }
}

} // namespace teamfinances

// ------------------------------------------------------------ finances

void TeamScreen_DrawFinances(const CTeam& club)
{
    using namespace teamfinances;
    DimWidgetRect(BOX_LEFT, 178, BOX_RIGHT, 380);
    Label(MONTH_X, 180, YELLOW, "This Month");
    // The tables start again when a season begins: the column says since
    // when it counts, so that a new season's first days read as such.
    Label(YEAR_X, 180, YELLOW,
          g_pCalendar ? Printed("Since %s", FormatDate(DayNumberToDate(0, g_pCalendar->m_date.mi_seasonId))).c_str()
                      : "Season Total");
    Label(LABEL_X, 200, YELLOW, "Income");
    MoneyLine(240, "Gate receipts", ThisMonth(club, CTeam::MONEY_GATE_RECEIPTS),
              club.GetYearMoney(CTeam::MONEY_GATE_RECEIPTS), WHITE);
    MoneyLine(260, "National Association Handout", ThisMonth(club, CTeam::MONEY_HANDOUT),
              club.GetYearMoney(CTeam::MONEY_HANDOUT), WHITE);

    DimWidgetRect(BOX_LEFT, 398, BOX_RIGHT, 480);
    Label(LABEL_X, 400, YELLOW, "Expenditure");
    MoneyLine(440, "Player wages", ThisMonth(club, CTeam::MONEY_WAGES), club.GetYearPlayerWages(), YELLOW);
    MoneyLine(460, "Home board penalties", ThisMonth(club, CTeam::MONEY_PENALTIES), club.GetYearBoardPenalties(),
              YELLOW);

    // The balance and what the board makes of it, as Enter took them: one
    // day's figures in whole dollars, so that the lines add up. The salary
    // budget is half the balance; less the wages promised (the line under
    // it) and what is kept back for the places short of 21 (beside them),
    // it leaves what the club may still promise: the contract screen's
    // allowance.
    DimWidgetRect(BOX_LEFT, 498, BOX_RIGHT, 580);
    const CWageBudget& w = g_teamWageBudget;
    Label(LABEL_X, 500, YELLOW, "Balance");
    // Whole dollars, cut as the half of it is cut: the budget is half the
    // figure shown.
    Value(MONTH_X, 500, w.mf_balance > 0.0f ? WHITE : YELLOW,
          Printed("$%2lld", static_cast<long long>(std::trunc(static_cast<double>(w.mf_balance)))));
    Label(LABEL_X, 530, WHITE, "Salary Budget");
    Value(MONTH_X, 530, WHITE, Printed("$%d", w.mi_halfBalance));
    if (w.mi_left > 0)
        Label(YEAR_X, 530, WHITE, Printed("$%lld left to promise", static_cast<long long>(w.mi_left)).c_str());
    else
        Label(YEAR_X, 530, YELLOW,
              Printed("$%lld over: nothing to promise", -static_cast<long long>(w.mi_left)).c_str());
    Label(LABEL_X, 560, WHITE, "Wages Promised");
    Value(MONTH_X, 560, w.mi_promised <= w.mi_halfBalance ? WHITE : YELLOW,
          Printed("$%lld", static_cast<long long>(w.mi_promised)));
    if (w.mi_keptForPlaces > 0)
        Label(YEAR_X, 560, WHITE,
              Printed("$%lld kept for %d places", static_cast<long long>(w.mi_keptForPlaces), w.mi_placesShort)
                  .c_str());
}

// ------------------------------------------------- general information

bool TeamScreen_OffersPitchChoices(const CTeam& club)
{
    return club.mb_humanManaged && teamfinances::HomeGround(club);
}

void TeamScreen_FillPitchChoices(const CTeam& club)
{
    using namespace teamfinances;
    const CGround* ground = HomeGround(club);
    for (int k = 0; k < TEAMPITCH_COUNT; ++k) {
        CDropDown* choice = g_teamPitchChoices[k];
        if (!choice)
            continue;
        choice->ClearRows();
        for (int level = 1; level <= LEVELS; ++level)
            choice->AddRow(LEVEL_TEXTS[level - 1], level);
        const int level = ground ? std::clamp(Level(*ground, k), 1, LEVELS) : 3;
        choice->mi_selected = level - 1;
        choice->SetCaption(LEVEL_TEXTS[level - 1]);
        screenkit::ShowWidget(choice, false);
    }
}

void TeamScreen_PitchInput(const CTeam& club)
{
    using namespace teamfinances;
    for (int k = 0; k < TEAMPITCH_COUNT; ++k) {
        CDropDown* choice = g_teamPitchChoices[k];
        if (!Chosen(choice))
            continue;
        const int32_t level = choice->GetSelectedId();
        CGround* ground = FindGround(club.mi_homeGroundId);
        if (ground && club.mb_humanManaged && level >= 1 && level <= LEVELS) {
            SetLevel(*ground, k, level);
            choice->SetCaption(LEVEL_TEXTS[level - 1]);
        }
        choice->Close();
    }
}

void TeamScreen_DrawGeneral(const CTeam& club)
{
    using namespace teamfinances;
    DrawWidgetText(LABEL_X, 150, ALIGN_LEFT, YELLOW, HeadingFont(), "Non playing information");
    FillWidgetRect(210, 168, 980, 170, WHITE);
    DimWidgetRect(BOX_LEFT, 188, BOX_RIGHT, 322);

    const CGround* ground = HomeGround(club);
    const CClimate* climate = ground ? FindClimate(ground->mi_climateId) : nullptr;
    InfoLine(200, "Name", FieldText(club.ms_name));
    InfoLine(220, "Coach", CoachName(club));
    InfoLine(240, "Ground", ground ? FieldText(ground->ms_name) : std::string(screenkit::MISSING_NAME));
    if (ground) {
        InfoLine(260, nullptr, FieldText(ground->ms_address1));
        InfoLine(280, nullptr, FieldText(ground->ms_address2));
    }
    InfoLine(300, "Region", climate ? FieldText(climate->ms_name) : std::string(screenkit::MISSING_NAME),
             BOX_RIGHT - VALUE_X - 10);

    if (TeamScreen_OffersPitchChoices(club)) {
        DrawWidgetText(PITCH_CHOICE_X, 200, ALIGN_LEFT, WHITE, TextFont(), "Tailor Pitch");
        for (int k = 0; k < TEAMPITCH_COUNT; ++k)
            DrawWidgetText(PITCH_LABEL_X, 220 + 20 * k, ALIGN_LEFT, WHITE, TextFont(), PITCH_LABELS[k]);
    }

    FillWidgetRect(210, 358, 980, 360, WHITE);
    if (ground && climate)
        DrawForecast(*ground, *climate);
}
