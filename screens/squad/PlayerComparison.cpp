// The player page's comparison: the shown player beside the comparison
// player ("Set as comparison player" in the Actions menu), row by row, with
// a bar for every skill that shows which of the two is better and by how
// much.
#include "screens/squad/PlayerScreen.h"

#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

// The comparison's own parts, in a namespace of their own: the squad
// screens are compiled together in batches.
namespace comparisonpage {

using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::TextFont;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;
constexpr uint32_t TRACK_GREY = 0xFFDCDCDCu;
constexpr uint32_t FILL_GREEN = 0xFF219721u;
constexpr uint32_t CENTRE_BLACK = 0xFF000000u;

constexpr int FIRST_ROW_Y = 150;
constexpr int ROW_STEP = 20;
constexpr int LABEL_X = 210;
constexpr int SHOWN_X = 500;
constexpr int OTHER_X = 800;
// A value's room: the shown player's number ends before the bar, his text
// before the other's column; the other's before the page's edge.
constexpr int SHOWN_NUMBER_WIDTH = 45;
constexpr int SHOWN_TEXT_WIDTH = 295;
constexpr int OTHER_WIDTH = 210;
// A difference beyond the track's half (a damaged record) is drawn at its
// end.
constexpr int64_t MAX_DIFFERENCE = 200;

// What a row shows of a player: a text, or a number with a bar.
enum RowKind { ROW_SECTION, ROW_TEXT, ROW_NUMBER };

struct CRow {
    const char* ms_label;
    RowKind me_kind;
    std::string (*m_text)(const CPlayer&);
    int32_t CPlayer::*m_number;
};

std::string Name(const CPlayer& p) { return FieldText(p.ms_firstName) + " " + FieldText(p.ms_surname); }
std::string NationName(int32_t id)
{
    const CCountry* c = id >= 1 ? FindCountry(id) : nullptr;
    return c ? FieldText(c->ms_name) : std::string(screenkit::MISSING_NAME);
}
std::string Nationality(const CPlayer& p) { return NationName(p.mi_nationality); }
std::string SecondNationality(const CPlayer& p) { return NationName(p.mi_secondNationality); }
std::string Birth(const CPlayer& p) { return playertable::BirthDate(p) + " (" + std::to_string(p.GetAge()) + ")"; }
std::string BattingStyle(const CPlayer& p)
{
    return std::string(p.GetBattingOrderText()) + " (" + p.GetBattingHandAbbrev() + ")";
}
std::string BowlingStyle(const CPlayer& p) { return p.GetBowlingStyleText(); }
std::string Fielding(const CPlayer& p) { return p.GetFieldingPositionText(); }

constexpr CRow Section(const char* label) { return {label, ROW_SECTION, nullptr, nullptr}; }
constexpr CRow Text(const char* label, std::string (*text)(const CPlayer&)) { return {label, ROW_TEXT, text, nullptr}; }
constexpr CRow Number(const char* label, int32_t CPlayer::*number) { return {label, ROW_NUMBER, nullptr, number}; }

// The 28 rows, top to bottom.
const CRow ROWS[] = {
    Section("Basic"),
    Text("Name", Name),
    Text("First Nationality", Nationality),
    Text("Second Nationality", SecondNationality),
    Text("DOB (Age)", Birth),
    Text("Batting Style", BattingStyle),
    Text("Bowling Classification", BowlingStyle),
    Text("Fielding Position", Fielding),
    Section("Batting Attributes"),
    Number("Front foot", &CPlayer::mi_frontFoot),
    Number("Back foot", &CPlayer::mi_backFoot),
    Number("Offside shots", &CPlayer::mi_offSide),
    Number("Onside shots", &CPlayer::mi_onSide),
    Number("Playing pace", &CPlayer::mi_againstPace),
    Number("Playing spin", &CPlayer::mi_againstSpin),
    Number("Scoring speed", &CPlayer::mi_scoringSpeed),
    Section("Bowling Attributes"),
    Number("Skill", &CPlayer::mi_bowlingSkill),
    Number("Consistency", &CPlayer::mi_consistency),
    Number("Variation", &CPlayer::mi_variation),
    Number("Movement", &CPlayer::mi_movement),
    Section("Fielding Attributes"),
    Number("Throwing Accuracy", &CPlayer::mi_throwingAccuracy),
    Number("Speed", &CPlayer::mi_speed),
    Number("Catching (near)", &CPlayer::mi_nearCatching),
    Number("Catching (far)", &CPlayer::mi_farCatching),
    Number("Keeping Catching", &CPlayer::mi_keepingCatching),
    Number("Keeping Movement", &CPlayer::mi_keepingMovement),
};
static_assert(std::size(ROWS) == 28);

void DrawValues(const std::string& shown, int shownWidth, const std::string& other, int y)
{
    DrawWidgetTextFitted(SHOWN_X, y, ALIGN_LEFT, WHITE, TextFont(), shownWidth, shown.c_str());
    DrawWidgetTextFitted(OTHER_X, y, ALIGN_LEFT, WHITE, TextFont(), OTHER_WIDTH, other.c_str());
}

} // namespace comparisonpage

void DrawSkillDifferenceBar(int difference, int y)
{
    using namespace comparisonpage;
    FillWidgetRect(550, y + 5, 750, y + 15, TRACK_GREY);
    FillWidgetRect(550, y + 5, 650 + difference / 2, y + 15, FILL_GREEN);
    FillWidgetRect(650, y + 4, 651, y + 16, CENTRE_BLACK);
}

void PlayerScreen_DrawComparison()
{
    using namespace comparisonpage;
    const CPlayer* shown = PlayerScreen_Player();
    const CPlayer* other = g_comparisonPlayerId >= 1 ? PlayerByIndex(g_comparisonPlayerId) : nullptr;
    if (!shown || !other)
        return;
    int y = FIRST_ROW_Y;
    for (const CRow& row : ROWS) {
        DimWidgetRect(209, y, 1017, y + 19);
        DrawWidgetText(LABEL_X, y, ALIGN_LEFT, row.me_kind == ROW_SECTION ? YELLOW : LIGHT_GREY, HeadingFont(),
                       row.ms_label);
        if (row.me_kind == ROW_TEXT) {
            DrawValues(row.m_text(*shown), SHOWN_TEXT_WIDTH, row.m_text(*other), y);
        } else if (row.me_kind == ROW_NUMBER) {
            const int32_t a = (*shown).*row.m_number;
            const int32_t b = (*other).*row.m_number;
            DrawValues(std::to_string(a), SHOWN_NUMBER_WIDTH, std::to_string(b), y);
            const int64_t d = std::clamp(int64_t{a} - b, -MAX_DIFFERENCE, MAX_DIFFERENCE);
            DrawSkillDifferenceBar(static_cast<int>(d), y);
        }
        y += ROW_STEP;
    }
}
