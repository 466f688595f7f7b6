#pragma once
// How a page fits a text that names players and sides to the room its place
// leaves: one rule for every page.
//
// A name has its forms, the whole one first and each further one shorter
// while it still says who is meant: a side's name, then its short name; a
// player's initials and surname (his first name and surname where a page
// gives both), then his surname alone. A text is shown whole in its place's
// font when it fits; else whole in the place's smaller font, where the
// place has one; else its names give way one at a time to their next form
// (the widest name first, unless the place says which goes first), each
// form tried in the place's font before its smaller one, until it fits.
// Only a text that does not fit even then is cut with "..." (never with the
// world's own names, which every place has the room for).
//
// Within a page the two sides of a match take the same form everywhere: the
// short names, both of them, as soon as one place of the page cannot hold a
// side's whole name (SidesFitWhole).
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

class CFont;
class CMatch;

namespace screenkit {

// A name's forms, the whole one first; each later one is shorter. A form
// equal to the one before it is skipped.
struct CNameForms {
    std::vector<std::string> mv_forms;
    const std::string& Whole() const;
};

// A side's name and its short name (clubs from 1000 up, nations below);
// MISSING_NAME alone when no record has the id.
CNameForms SideNames(int32_t sideId);
// A side of a match as the match names it, then its short name.
CNameForms MatchSideNames(const CMatch& match, int32_t sideId);
// A player as a match names him (his initials before his surname when
// another player of the match shares it), then his surname. Without a
// match: his surname. Empty forms for a player the world does not hold.
CNameForms MatchPlayerNames(const CMatch* match, int32_t playerIndex);
// A player by his initials and surname, then his surname (the scorecards,
// which always give the initials).
CNameForms InitialledPlayerNames(int32_t playerIndex);
// A player by his first name and surname, then his initials and surname,
// then his surname.
CNameForms FullPlayerNames(int32_t playerIndex);

// Which name gives way first when a text is too wide: the widest, or the
// first in the list given.
enum class EGiveWay { WIDEST_FIRST, IN_ORDER };

// A text fitted by the rule: what to draw and the font to draw it in.
struct CFittedText {
    std::string ms_text;
    CFont* m_font = nullptr;
};

// `text` (in which each name stands in its whole form) made to fit `width`
// pixels by the rule above, in the first of `fonts` that holds it, largest
// first; cut in the last font when none does.
CFittedText FitNames(std::initializer_list<CFont*> fonts, const std::string& text, std::vector<CNameForms> names,
                     int width, EGiveWay order = EGiveWay::WIDEST_FIRST);
// The same in one font: the text alone.
std::string FitNamingLine(CFont* font, const std::string& text, std::vector<CNameForms> names, int width,
                          EGiveWay order = EGiveWay::WIDEST_FIRST);
// One name alone in its place.
std::string FitName(CFont* font, const CNameForms& name, int width);
// A side's name made to fit `width` pixels: whole, else short, else cut;
// MISSING_NAME when no record has the id.
std::string FitSideName(CFont* font, int32_t sideId, int width);

// Whether every one of the names fits `width` pixels whole in the font: the
// test a page makes for each place that names the sides of a match before
// it takes their whole names.
bool SidesFitWhole(CFont* font, std::initializer_list<const char*> names, int width);
// A side of a match in the form the page chose: whole, or its short name.
std::string SideNameIn(const CMatch& match, int32_t sideId, bool shortNames);

// The names a page of many rows gives short everywhere: a page first notes
// each of its texts in its place, and every name that had to give way in
// one place then shows in its shortest form in all of them.
class CPageNames {
public:
    void Note(CFont* font, const std::string& text, const std::vector<CNameForms>& names, int width);
    // The text with every noted name in its shortest form.
    std::string Apply(const std::string& text, const std::vector<CNameForms>& names) const;
    void Clear() { ms_short.clear(); }

private:
    std::set<std::string> ms_short; // whole names the page shows short
};

} // namespace screenkit
