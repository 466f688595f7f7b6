#include "screens/shared/ScreenKit.h"

#include "career/DayAdvance.h"
#include "career/MatchList.h"
#include "career/ScreenIds.h"
#include "engine/Match.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Font.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace screenkit {

// The leading :: names the global function that takes the calendar, not this one.
CUserCoach* ServedCoach() { return g_pCalendar ? ::ServedCoach(*g_pCalendar) : nullptr; }

// The fonts are members of the game object, so these pointers are good only as long as it lives.
CFont* TextFont() { return g_pGame ? &g_pGame->m_titleFont : nullptr; }
CFont* StatusFont() { return g_pGame ? &g_pGame->m_secondTextFont : nullptr; }
CFont* HeadingFont() { return g_pGame ? &g_pGame->m_heavyFont : nullptr; }
CFont* TitleFont() { return g_pGame ? &g_pGame->m_headlineFont : nullptr; }
CFont* SmallFont() { return g_pGame ? &g_pGame->m_smallFont : nullptr; }

// Testing and taking are one step: a second call for the same click returns false, so a page that
// needs the answer twice must keep it.
bool Clicked(CWidget* w)
{
    if (!w || w->mi_state != WIDGET_CLICKED)
        return false;
    w->mi_state = WIDGET_NORMAL;
    return true;
}

// Unlike Clicked this only reads, so it stays true until something else changes mi_ddState.
bool Chosen(const CDropDown* choice) { return choice && choice->mi_ddState == DROPDOWN_CHOSEN; }

void ShowWidget(CWidget* w, bool shown)
{
    if (!w)
        return;
    w->mb_visible = shown ? 1 : 0;
    w->mb_disabled = shown ? 0 : 1;
    // Clicked looks at the state alone, not at visibility, so a click left on a hidden widget
    // would still be reported.
    if (!shown)
        w->mi_state = WIDGET_NORMAL;
}

CHotSpot* NewHotSpot(int x, int y, int width, int height, const char* hint)
{
    auto* spot = new CHotSpot();
    spot->SetRect(x, y, width, height);
    if (hint)
        spot->SetHint(hint);
    else
        spot->mb_noHint = 1;
    return spot;
}

CDropDown* NewChoice(int x, int y, int width, int height, const char* caption, const char* hint)
{
    auto* choice = new CDropDown();
    choice->SetRect(x, y, width, height);
    choice->mi_closedHeight = height;
    if (caption)
        choice->SetCaption(caption);
    if (hint)
        choice->SetHint(hint);
    return choice;
}

// IsChoosable guards the index into mv_rows, so it has to come first. The row is set without
// marking the drop-down DROPDOWN_CHOSEN here, which keeps a selection made by code apart from one
// Chosen reports.
bool SelectRow(CDropDown* choice, int32_t row)
{
    if (!choice || !choice->IsChoosable(row))
        return false;
    choice->mi_selected = row;
    choice->SetCaption(choice->mv_rows[static_cast<size_t>(row)].ms_text);
    return true;
}

bool HasApplied(const std::vector<CCoachListEntry>& coaches, int32_t staffId)
{
    // Both must match: an entry of another kind with the same staff id is not an application.
    return std::any_of(coaches.begin(), coaches.end(), [&](const CCoachListEntry& e) {
        return e.mi_kind == COACHLIST_APPLIED && e.mi_staffId == staffId;
    });
}

void ConfirmApplication(CButton* apply)
{
    QueueMessageBox("You have applied for this job", MESSAGE_OK);
    if (apply)
        apply->Disable();
}

void DrawServedCoachName(int x, int y, int width)
{
    const CUserCoach* coach = ServedCoach();
    if (!coach)
        return;
    const std::string name = FieldText(coach->m_coach.ms_firstName) + " " + FieldText(coach->m_coach.ms_surname);
    DrawWidgetTextFitted(x, y, ALIGN_CENTRE, WHITE, TextFont(), width, name.c_str());
}

void LeaveForHomePage()
{
    if (!g_pGame)
        return;
    // Cleared before the switch, so that SwitchScreen already finds the page marked as not to be
    // kept.
    g_pGame->mb_keepInHistory = 0;
    g_pGame->SwitchScreen(MAIN_SCREEN);
}

void DrawLoadedPicture(int picture, int x, int y)
{
    if (picture < 0 || !g_pSystem)
        return;
    // Stays null for a number past the list, an empty slot or no game object; the draw call is
    // made all the same.
    const CSprite* sprite = nullptr;
    if (g_pGame && static_cast<size_t>(picture) < g_pGame->mv_loadedSprites.size())
        sprite = g_pGame->mv_loadedSprites[static_cast<size_t>(picture)].get();
    g_pSystem->DrawSprite(sprite, x, y, picture);
}

std::string Printed(const char* format, ...)
{
    char small[64];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole text needs, without its terminator, even when it was
    // cut. So 63 characters still fit the small buffer, and 64 go on to the second pass.
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0)
        return std::string();
    if (static_cast<size_t>(length) < sizeof small)
        return std::string(small, static_cast<size_t>(length));
    // One character more than the text, for the terminator vsnprintf writes; the resize below
    // drops it again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    // The first pass used up the argument list, so it must be started afresh before it is read
    // again.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(length));
    return text;
}

// The digit after the point counts balls, not tenths: 5 balls give "0.5", 6 give "1", and 0 give
// "0".
std::string OversText(int balls)
{
    char text[32];
    if (balls % 6 == 0)
        std::snprintf(text, sizeof text, "%d", balls / 6);
    else
        std::snprintf(text, sizeof text, "%d.%d", balls / 6, balls % 6);
    return text;
}

// An id below 1000 is never looked up as a club, so a national side's id gives MISSING_NAME here.
const char* ClubName(int32_t clubId)
{
    const CTeam* club = clubId >= 1000 ? FindTeam(clubId) : nullptr;
    return club ? club->ms_name : MISSING_NAME;
}

const char* NationName(int32_t nationId)
{
    const CCountry* nation = nationId >= 1 && nationId < 1000 ? FindCountry(nationId) : nullptr;
    return nation ? nation->ms_name : MISSING_NAME;
}

// The club id alone decides the branch: with club 5 and nation 7 the result is MISSING_NAME, not
// the nation's name, because 5 is above 0 but below the club range.
const char* CoachSideName(int32_t clubId, int32_t nationId, const char* none)
{
    if (clubId > 0)
        return ClubName(clubId);
    if (nationId > 0)
        return NationName(nationId);
    return none;
}

std::string ClubShortName(int32_t clubId)
{
    const CTeam* club = clubId >= 1000 ? FindTeam(clubId) : nullptr;
    return club ? FieldText(club->ms_shortName) : std::string(MISSING_NAME);
}

std::string NationShortName(int32_t nationId)
{
    const CCountry* nation = nationId >= 1 && nationId < 1000 ? FindCountry(nationId) : nullptr;
    return nation ? FieldText(nation->ms_shortName) : std::string(MISSING_NAME);
}

const char* SideName(int32_t sideId) { return sideId >= 1000 ? ClubName(sideId) : NationName(sideId); }

const char* CompetitionName(int32_t competitionId)
{
    const CCompetition* c = FindCompetition(competitionId);
    return c ? c->ms_name : MISSING_NAME;
}

std::string GroundCity(int32_t groundId)
{
    const CGround* g = FindGround(groundId);
    return g ? FieldText(g->ms_address1) : std::string(MISSING_NAME);
}

// The first field that differs decides, so month 12 of year 1 comes before month 1 of year 2.
int CompareDays(const CDate& a, const CDate& b)
{
    if (a.mi_year != b.mi_year)
        return a.mi_year < b.mi_year ? -1 : 1;
    if (a.mi_month != b.mi_month)
        return a.mi_month < b.mi_month ? -1 : 1;
    if (a.mi_day != b.mi_day)
        return a.mi_day < b.mi_day ? -1 : 1;
    return 0;
}

int NextFixtureIndex(int32_t clubId, int32_t nationId)
{
    if (!g_pCalendar)
        return -1;
    const CDate& today = g_pCalendar->m_date;
    auto ours = [&](int32_t side) { return side > 0 && (side == clubId || side == nationId); };
    // A match of several days begun on an earlier day is still the side's
    // next fixture while it goes on; a match over (this evening's, its
    // result not yet booked, or one booked) no longer is.
    auto liveWith = [](const CFixture& f, bool finished) {
        // With `finished` false this asks for a live match in any other state, so it is not the
        // plain opposite of the true case: a fixture with no match id, or whose match is not in
        // the live list, gives false for both.
        return f.mi_matchId > 0 && std::any_of(g_LiveMatches.begin(), g_LiveMatches.end(), [&](const auto& m) {
                   return m && m->mi_matchId == f.mi_matchId && (m->mi_status == MATCHSTATUS_FINISHED) == finished;
               });
    };
    // Any one sign is enough, since a match can have ended before its fixture is marked as played.
    auto over = [&liveWith](const CFixture& f) {
        return f.mi_status == FIXTURE_PLAYED || liveWith(f, true) ||
               (f.mi_matchId > 0 && FindFinishedMatch(f.mi_matchId) != nullptr);
    };
    int best = -1;
    for (size_t i = 0; i < g_Fixtures.size(); ++i) {
        const CFixture& f = g_Fixtures[i];
        if (f.mi_homeId <= 0 || f.mi_awayId <= 0 || (!ours(f.mi_homeId) && !ours(f.mi_awayId)))
            continue;
        // Today's fixtures compare as 0 and pass the date test, leaving over() to drop those
        // already finished. With today the 10th, a match begun on the 9th and still live passes
        // too, and being earlier it wins over one dated the 10th.
        if (f.m_date.mi_dayNumber >= 9999 || (CompareDays(f.m_date, today) < 0 && !liveWith(f, false)) || over(f))
            continue;
        // Across a change of season the day numbers start again: the date
        // decides, and the first found keeps a tie.
        if (best < 0 || CompareDays(f.m_date, g_Fixtures[static_cast<size_t>(best)].m_date) < 0)
            best = static_cast<int>(i);
    }
    return best;
}

// The pointer leads into g_Fixtures itself, so it should not be kept across a change to that list.
const CFixture* NextFixture(int32_t clubId, int32_t nationId)
{
    const int index = NextFixtureIndex(clubId, nationId);
    return index < 0 ? nullptr : &g_Fixtures[static_cast<size_t>(index)];
}

int32_t FixtureGroundId(const CFixture& f)
{
    if (f.mi_groundId >= 1)
        return f.mi_groundId;
    const CTeam* home = FindTeam(f.mi_homeId);
    return home ? home->mi_homeGroundId : 0;
}

} // namespace screenkit
