#pragma once
// What the career's pages share: the coach they serve, the shell's fonts by
// what the pages use them for, the taking of a click, names looked up by id
// with a stand-in for a missing record, and the next fixture of a side.
#include "screens/shared/NameFit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class CButton;
class CDropDown;
class CFont;
class CHotSpot;
class CWidget;
struct CCoachListEntry;
struct CDate;
struct CFixture;
struct CUserCoach;

namespace screenkit {

// The user coach the calendar serves, or null when it names none (a
// damaged saved game can carry any index).
CUserCoach* ServedCoach();

// The shell's fonts: plain text, the status text beside it, headings, the
// page title and the small print. Null without a game object.
CFont* TextFont();
CFont* StatusFont();
CFont* HeadingFont();
CFont* TitleFont();
CFont* SmallFont();

// True once for each click on the widget: the click is taken (the widget
// goes back to normal).
bool Clicked(CWidget* w);
// True while a row of the drop-down has been chosen and not yet taken.
bool Chosen(const CDropDown* choice);

// A widget shown and taking clicks, or hidden, out of reach and back to
// normal. Nothing for a null widget.
void ShowWidget(CWidget* w, bool shown);

// New widgets a page makes (the caller owns them): an invisible click area
// with its hint (none without one), and a drop-down whose closed height is
// its height, with its caption and hint when given.
CHotSpot* NewHotSpot(int x, int y, int width, int height, const char* hint);
CDropDown* NewChoice(int x, int y, int width, int height, const char* caption, const char* hint);
// A drop-down's row by its place, when the drop-down has that row; the
// caption follows it. False (nothing changed) for a row it lacks.
bool SelectRow(CDropDown* choice, int32_t row);

// Whether a side's list of coaches holds this coach's application.
bool HasApplied(const std::vector<CCoachListEntry>& coaches, int32_t staffId);
// The application made: the box that says so queued, "Apply" greyed.
void ConfirmApplication(CButton* apply);
// The served coach's name, "%s %s", centred at (x, y) and fitted to width.
void DrawServedCoachName(int x, int y, int width);
// A page with nothing to show leaves for the home page, and Back does not
// lead to it again.
void LeaveForHomePage();

// A widget a screen made, deleted and its pointer cleared.
template <class W>
void DeleteWidget(W*& w)
{
    delete w;
    w = nullptr;
}

// One of the game's loaded pictures (an icon) by its number at (x, y);
// nothing drawn for a number past the list, though the draw log still
// names it, and nothing at all for a negative number.
void DrawLoadedPicture(int picture, int x, int y);

// A fixed-size name field of a record as a string: up to its first zero,
// never past its end (a saved game may leave it unterminated).
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// printf into a string of whatever length the values need.
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Balls as a bowler's overs on a scorecard: "%d" for whole overs ("2" for
// 12 balls), else "%d.%d" ("2.1" for 13).
std::string OversText(int balls);

// What a page draws for a record it cannot find.
constexpr const char* MISSING_NAME = "-";

// Names by id, MISSING_NAME when no record has the id: a club, a national
// side, a side by its id (clubs from 1000 up, nations below) and a
// competition.
const char* ClubName(int32_t clubId);
const char* NationName(int32_t nationId);
const char* SideName(int32_t sideId);
const char* CompetitionName(int32_t competitionId);
// A ground's city, the first line of its address (as the match lists show
// it); MISSING_NAME when no ground has the id.
std::string GroundCity(int32_t groundId);
// Short names (a club's or a national side's), MISSING_NAME when no record
// has the id.
std::string ClubShortName(int32_t clubId);
// A coach's side as the pages name it: his club's name, else his national
// side's, else `none` (a side he holds but the world lacks reads
// MISSING_NAME).
const char* CoachSideName(int32_t clubId, int32_t nationId, const char* none);
std::string NationShortName(int32_t nationId);
// Day, month and year compared, the time of day not: negative when a is
// earlier than b, 0 on the same day, positive when later.
int CompareDays(const CDate& a, const CDate& b);

// The index in g_Fixtures of the next fixture of either side (ids below 1
// name no side): dated today or later, the earliest by date, the first
// found on a tie; fixtures whose day number is 9999 or more (not placed in
// the calendar) do not count. A fixture of an earlier day whose match is
// still live and not finished (a match of several days under way) counts
// too. -1 when there is none or no calendar.
int NextFixtureIndex(int32_t clubId, int32_t nationId);
// The fixture itself, or null.
const CFixture* NextFixture(int32_t clubId, int32_t nationId);
// Where a fixture is played: its own ground, or the home club's when it
// names none; 0 when neither is known.
int32_t FixtureGroundId(const CFixture& f);

} // namespace screenkit
