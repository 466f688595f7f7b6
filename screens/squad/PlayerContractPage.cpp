// The player page's contract page: his two domestic contracts side by
// side (the April season's club on the left, the October season's on the
// right), the clubs that have made him offers, a move he has agreed, and
// the rules of the transfer season with a note on the coach's last refused
// approach.
#include "screens/squad/PlayerScreen.h"

#include "career/Transfers.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <string>
#include <vector>

std::vector<int32_t> g_playerOfferIndices;
int32_t g_arrangedMoveClubId = -1;

// The page's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace contractpage {

using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::TextFont;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;
constexpr const char* RUNNING_OUT_NOTE = "Contract is due to run out soon, player will either sign a new deal, sign a "
                                         "deal with another club, or become a free agent";

// One season's panel: where its labels and values stand, the kind
// GetSeasonStartText takes and whether the current season is its own.
struct CPanelPlace {
    int mi_labelX;
    int mi_valueX;
    int mi_right; // the panel's right edge: a club's name ends before it
    int mi_noteX1;
    int mi_noteX2;
    int mi_seasonKind; // 1 April, 2 October
    bool mb_current;
};

// Below the contract's lines ("Contract Ends" at y 280) the panel of the
// season under way lists the clubs that made offers, then the note on a
// contract running out, each below the last, so that nothing is drawn over
// another line; the panel ends at y 540.
constexpr int OFFERS_Y = 300;
constexpr int LINE_STEP = 20;
constexpr int NOTE_Y = 340;
constexpr int BLOCK_GAP = 10;
constexpr int PANEL_BOTTOM = 536;

void Label(int x, int y, const char* text) { DrawWidgetText(x, y, ALIGN_LEFT, LIGHT_GREY, HeadingFont(), text); }
void Value(int x, int y, const std::string& text) { DrawWidgetText(x, y, ALIGN_LEFT, WHITE, TextFont(), text.c_str()); }

std::string JoinedText(const CContract& c)
{
    if (c.m_joined.mi_day < 1)
        return "-";
    return screenkit::Printed("%d.%d.%d", c.m_joined.mi_day, c.m_joined.mi_month, c.m_joined.mi_year);
}

std::string OfferClubName(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_TransferOffers.size())
        return screenkit::MISSING_NAME;
    return screenkit::ClubName(g_TransferOffers[static_cast<size_t>(index)].mi_clubId);
}

bool RunningOut(const CPanelPlace& place, const CContract& contract)
{
    const int day = g_pCalendar ? g_pCalendar->m_date.mi_dayNumber : 0;
    return contract.mi_years == 0 && day < 30 && place.mb_current;
}

// The offers of the season under way, under the label "Offers": in the
// April season one club a line, in the October season the names joined
// with ", " and wrapped. The first y below them.
int DrawOffers(const CPanelPlace& place, bool noteFollows)
{
    if (g_playerOfferIndices.empty())
        return OFFERS_Y;
    Label(place.mi_labelX, OFFERS_Y, "Offers");
    // The note after them keeps room to stand inside the panel.
    const int noteRoom = noteFollows ? WrappedWidgetTextHeight(TextFont(), RUNNING_OUT_NOTE,
                                                               place.mi_noteX2 - place.mi_noteX1) + BLOCK_GAP
                                     : 0;
    const int bottom = PANEL_BOTTOM - noteRoom;
    const int width = place.mi_right - place.mi_valueX;
    if (place.mi_seasonKind == 1) {
        int y = OFFERS_Y;
        const size_t count = g_playerOfferIndices.size();
        for (size_t k = 0; k < count; ++k) {
            // The last line that fits says how many more there are.
            if (y + 2 * LINE_STEP > bottom && k + 1 < count) {
                Value(place.mi_valueX, y, screenkit::Printed("and %zu more", count - k));
                return y + LINE_STEP;
            }
            DrawWidgetTextFitted(place.mi_valueX, y, ALIGN_LEFT, WHITE, TextFont(), width,
                                 OfferClubName(g_playerOfferIndices[k]).c_str());
            y += LINE_STEP;
        }
        return y;
    }
    std::string joined;
    for (int32_t index : g_playerOfferIndices)
        joined += (joined.empty() ? "" : ", ") + OfferClubName(index);
    const int height = WrappedWidgetTextHeight(TextFont(), joined.c_str(), width);
    const int end = std::min(bottom, OFFERS_Y + std::max(height, LINE_STEP));
    DrawWidgetTextInRect(place.mi_valueX, OFFERS_Y, place.mi_right, end, ALIGN_LEFT, WHITE, TextFont(),
                         joined.c_str());
    return end;
}

// The club's panel: its team and contract, or "No team". A contract in its
// last season is marked at the start of its hemisphere's season. The panel
// of the season under way lists the offers below. The first y below all
// it drew.
int DrawSeasonPanel(const CPanelPlace& place, int32_t teamId, const CContract& contract)
{
    const CTeam* team = teamId >= 1 ? FindTeam(teamId) : nullptr;
    if (!team) {
        DrawWidgetText(place.mi_valueX, 200, ALIGN_LEFT, LIGHT_GREY, TextFont(), "No team");
        return place.mb_current ? DrawOffers(place, false) : OFFERS_Y;
    }
    Label(place.mi_labelX, 200, "Team");
    DrawWidgetTextFitted(place.mi_valueX, 200, ALIGN_LEFT, WHITE, TextFont(), place.mi_right - place.mi_valueX,
                         FieldText(team->ms_name).c_str());
    Label(place.mi_labelX, 220, "Contract Type");
    Value(place.mi_valueX, 220, GetContractTypeText(contract.mi_type));
    Label(place.mi_labelX, 240, "Salary");
    Value(place.mi_valueX, 240, std::to_string(contract.mi_wage));
    Label(place.mi_labelX, 260, "Date Joined");
    Value(place.mi_valueX, 260, JoinedText(contract));
    const bool runningOut = RunningOut(place, contract);
    Label(place.mi_labelX, 280, "Contract Ends");
    DrawWidgetText(place.mi_valueX, 280, ALIGN_LEFT, runningOut ? YELLOW : WHITE, TextFont(),
                   GetSeasonStartText(place.mi_seasonKind, contract.mi_years));
    int y = place.mb_current ? DrawOffers(place, runningOut) : OFFERS_Y;
    if (runningOut) {
        const int top = std::max(NOTE_Y, y + BLOCK_GAP);
        const int height = WrappedWidgetTextHeight(TextFont(), RUNNING_OUT_NOTE, place.mi_noteX2 - place.mi_noteX1);
        DrawWidgetTextInRect(place.mi_noteX1, top, place.mi_noteX2, std::max(top + height, top + 100), ALIGN_LEFT,
                             LIGHT_GREY, TextFont(), RUNNING_OUT_NOTE);
        y = top + height;
    }
    return y;
}

// A move agreed: to a club of the April season's country the date he joins
// it, below whatever the April panel already shows; any other move, or one
// whose club is not known, a dash on the line under the contract when the
// panel lists no offers there.
void DrawArrangedMove(int below, bool offersListed)
{
    const CTeam* club = g_arrangedMoveClubId >= 1 ? FindTeam(g_arrangedMoveClubId) : nullptr;
    if (club && PlaysAprilSeason(club->mi_countryId)) {
        const std::string text = screenkit::Printed("Signed contract with %s. Set to join them on May 1st",
                                                    FieldText(club->ms_name).c_str());
        const int top = std::max(440, below + BLOCK_GAP);
        DrawWidgetTextInRect(373, top, 610, std::max(top + 100, 620), ALIGN_LEFT, WHITE, TextFont(), text.c_str());
    } else if (!offersListed) {
        Value(373, 300, "-");
    }
}

// "7th Oct": a day of the season of the October clubs (odd season ids) or
// of the April clubs (even ones) as the rules name it.
std::string SeasonDayText(int32_t dayNumber, bool october)
{
    const CDate date = DayNumberToDate(dayNumber, october ? 1 : 2);
    const int day = date.mi_day;
    const char* suffix = (day % 100 >= 11 && day % 100 <= 13) ? "th"
                         : day % 10 == 1                       ? "st"
                         : day % 10 == 2                       ? "nd"
                         : day % 10 == 3                       ? "rd"
                                                               : "th";
    static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* month = date.mi_month >= 1 && date.mi_month <= 12 ? MONTHS[date.mi_month - 1] : "-";
    return screenkit::Printed("%d%s %s", day, suffix, month);
}

// The days on which the clubs of a hemisphere may approach players whose
// contracts are ending, as the contract season runs them: from the notice
// that they may until the window closes.
std::string ApproachRule(const char* hemisphere, bool october)
{
    return screenkit::Printed("- %s hemisphere clubs can approach players with contracts ending from %s - %s.",
                              hemisphere, SeasonDayText(APPROACH_NOTICE_DAY, october).c_str(),
                              SeasonDayText(TRANSFER_WINDOW_CLOSE_DAY, october).c_str());
}

void DrawTransferRules(const CPlayer& p)
{
    DimWidgetRect(221, 548, 1001, 672);
    if (p.mb_retiringAtSeasonEnd == 1) {
        DrawWidgetText(223, 570, ALIGN_LEFT, WHITE, HeadingFont(),
                       "- This player is retiring at the end of the current season and is therefore not interested "
                       "in any offers.");
        return;
    }
    DrawWidgetText(223, 550, ALIGN_LEFT, YELLOW, HeadingFont(), "Transfer system explanation");
    const std::string rules[] = {
        "- Only players out of contract or with one season remaining on their contracts can be approached.",
        ApproachRule("Southern", true),
        ApproachRule("Northern", false),
        "- Out of contract players can be signed at any time.",
    };
    int y = 570;
    for (const std::string& rule : rules) {
        DrawWidgetText(223, y, ALIGN_LEFT, WHITE, HeadingFont(), rule.c_str());
        y += 20;
    }
    if (g_lastTransferBlockReason == 2)
        DrawWidgetText(223, 650, ALIGN_LEFT, YELLOW, HeadingFont(),
                       "- You already have the maximum number of overseas players for next season.");
    else if (g_lastTransferBlockReason == 5)
        DrawWidgetText(223, 650, ALIGN_LEFT, YELLOW, HeadingFont(), "- You are not permitted to sign overseas players.");
}

} // namespace contractpage

void PlayerScreen_BuildOffers(int32_t playerIndex)
{
    g_playerOfferIndices.clear();
    // The move is the shown player's own: nothing of an earlier visit stays.
    g_arrangedMoveClubId = -1;
    for (size_t i = 0; i < g_TransferOffers.size(); ++i) {
        const CTransferOffer& o = g_TransferOffers[i];
        if (o.mi_player != playerIndex)
            continue;
        if (o.mi_state != OFFER_REFUSED)
            g_playerOfferIndices.push_back(static_cast<int32_t>(i));
        if (o.mi_state == OFFER_ACCEPTED)
            g_arrangedMoveClubId = o.mi_clubId;
    }
}

void PlayerScreen_DrawContract()
{
    using namespace contractpage;
    const CPlayer* p = PlayerScreen_Player();
    if (!p)
        return;
    const bool aprilSeason = g_playerPageAprilSeason == 1;
    DimWidgetRect(221, 140, 609, 540);
    DimWidgetRect(613, 140, 1001, 540);
    FillWidgetRect(610, 140, 612, 540, WHITE);
    DrawWidgetText(407, 160, ALIGN_CENTRE, YELLOW, HeadingFont(), "Northern Hemisphere Contract");
    DrawWidgetText(407, 180, ALIGN_CENTRE, YELLOW, HeadingFont(), "April 1st - September 30th");
    const int aprilBottom =
        DrawSeasonPanel({228, 373, 605, 223, 573, 1, aprilSeason}, p->mi_aprilTeam, p->m_aprilContract);
    if (p->mb_signedForOtherClub == 1)
        DrawArrangedMove(aprilBottom, aprilSeason && !g_playerOfferIndices.empty());
    DrawWidgetText(815, 160, ALIGN_CENTRE, YELLOW, HeadingFont(), "Southern Hemisphere Contract");
    DrawWidgetText(815, 180, ALIGN_CENTRE, YELLOW, HeadingFont(), "October 1st - March 31st");
    DrawSeasonPanel({631, 781, 997, 631, 981, 2, !aprilSeason}, p->mi_octoberTeam, p->m_octoberContract);
    DrawTransferRules(*p);
}
