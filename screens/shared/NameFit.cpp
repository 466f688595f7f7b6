/*
 * Builds the forms of player and side names and swaps them inside a text until it fits a width.
 * The name builders pass their candidates through one filter, and FitNames does the fitting for
 * the one-font and one-name helpers. Where no font can be measured, texts come back unchanged.
 * CPageNames works in two passes: all of a page's texts are noted first, then applied, because a
 * later note can still shorten a name in an earlier text.
 */
#include "screens/shared/NameFit.h"

#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Font.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cctype>

namespace screenkit {

// The file's own helpers: the library is built in batches of files.
namespace namefit {

// The forms of a name with the repeats and empty forms left out.
CNameForms Forms(std::initializer_list<std::string> forms)
{
    CNameForms names;
    // Only neighbours are compared, so equal forms have to be adjacent to merge. If all are empty,
    // the list is empty too.
    for (const std::string& form : forms)
        if (!form.empty() && (names.mv_forms.empty() || names.mv_forms.back() != form))
            names.mv_forms.push_back(form);
    return names;
}

bool Measurable(CFont* font) { return !g_fontsFailed && font && font->IsValid(); }

// The cast is needed because isalnum is undefined for negative char values.
bool WordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Every stand of `from` in `text` as words of its own (not inside a longer
// word) replaced by `to`.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty `from` would be found without moving the search on, and the loop would never end.
    if (from.empty())
        return text;
    std::string out;
    // `start` is the first character not yet copied, `searched` where the next search begins.
    // Replacing "Kent" in "Kentish Kent" rejects the hit at 0, since "i" follows, and moves only
    // `searched`; the hit at 8 then copies "Kentish " first. The search runs over the original
    // text, so an inserted `to` is never replaced again.
    size_t start = 0;
    size_t searched = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, searched)) {
        const size_t end = at + from.size();
        const bool word = (at == 0 || !WordCharacter(text[at - 1])) && (end == text.size() || !WordCharacter(text[end]));
        if (word) {
            out.append(text, start, at - start);
            out += to;
            start = end;
            searched = end;
        } else {
            searched = at + 1;
        }
    }
    out.append(text, start, std::string::npos);
    return out;
}

} // namespace namefit

using namefit::Forms;
using namefit::Measurable;
using namefit::Replaced;

const std::string& CNameForms::Whole() const
{
    // Static, so that the returned reference stays valid when there are no forms.
    static const std::string none;
    return mv_forms.empty() ? none : mv_forms.front();
}

CNameForms SideNames(int32_t sideId)
{
    const std::string name = SideName(sideId);
    if (name == MISSING_NAME)
        return Forms({name});
    return Forms({name, sideId >= 1000 ? ClubShortName(sideId) : NationShortName(sideId)});
}

CNameForms MatchSideNames(const CMatch& match, int32_t sideId)
{
    // Each call of the match's name routines overwrites its buffer: copied
    // at once.
    const std::string name = match.GetSideName(sideId);
    const std::string shortName = match.GetSideShortName(sideId);
    return Forms({name, shortName});
}

CNameForms MatchPlayerNames(const CMatch* match, int32_t playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return {};
    // When the match already names him by surname alone, the two are equal and one form remains.
    return Forms({MatchPlayerName(match, playerIndex), FieldText(p->ms_surname)});
}

CNameForms InitialledPlayerNames(int32_t playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return {};
    const std::string surname = FieldText(p->ms_surname);
    const std::string initials = FieldText(p->ms_initials);
    return Forms({initials.empty() ? surname : initials + " " + surname, surname});
}

CNameForms FullPlayerNames(int32_t playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return {};
    const std::string surname = FieldText(p->ms_surname);
    const std::string first = FieldText(p->ms_firstName);
    const std::string initials = FieldText(p->ms_initials);
    // Without initials the second form equals the surname and is dropped as a repeat.
    return Forms({first.empty() ? surname : first + " " + surname,
                  initials.empty() ? surname : initials + " " + surname, surname});
}

CFittedText FitNames(std::initializer_list<CFont*> fonts, const std::string& text, std::vector<CNameForms> names,
                     int width, EGiveWay order)
{
    // The last font measures the names for sorting and is the one a text is cut in.
    CFont* last = nullptr;
    for (CFont* font : fonts)
        last = font;
    CFittedText fitted{text, fonts.size() ? *fonts.begin() : nullptr};
    if (!Measurable(last))
        return fitted;
    // A stable sort, so names of equal width give way in the caller's order.
    if (order == EGiveWay::WIDEST_FIRST)
        std::stable_sort(names.begin(), names.end(), [last](const CNameForms& a, const CNameForms& b) {
            return last->LineWidth(a.Whole()) > last->LineWidth(b.Whole());
        });
    // The text as it stands, then with one name at a time given way to its
    // next form (each as far as it goes before the next gives way): the
    // first of these the place's fonts hold, largest font first.
    std::vector<std::string> steps = {text};
    // Each step builds on the one before. "Northshire v Eastham" with short forms "North" and
    // "East" gives "North v Eastham", then "North v East". A name not standing in the text changes
    // nothing and adds no step.
    for (const CNameForms& name : names)
        for (size_t k = 1; k < name.mv_forms.size(); ++k) {
            std::string next = Replaced(steps.back(), name.mv_forms[k - 1], name.mv_forms[k]);
            if (next != steps.back())
                steps.push_back(std::move(next));
        }
    // Fonts are the inner loop: a fuller text in a smaller font wins over a shortened one in a
    // larger font. A text exactly `width` wide fits.
    for (const std::string& step : steps)
        for (CFont* font : fonts)
            if (Measurable(font) && font->LineWidth(step) <= width) {
                fitted.ms_text = step;
                fitted.m_font = font;
                return fitted;
            }
    // Nothing fitted, so the step with the names at their shortest is cut, which loses the least.
    fitted.ms_text = FitWidgetText(last, steps.back().c_str(), width);
    fitted.m_font = last;
    return fitted;
}

std::string FitNamingLine(CFont* font, const std::string& text, std::vector<CNameForms> names, int width,
                          EGiveWay order)
{
    return FitNames({font}, text, std::move(names), width, order).ms_text;
}

std::string FitName(CFont* font, const CNameForms& name, int width)
{
    // The text is the name itself, so the steps tried are its forms in turn.
    return FitNamingLine(font, name.Whole(), {name}, width);
}

std::string FitSideName(CFont* font, int32_t sideId, int width) { return FitName(font, SideNames(sideId), width); }

bool SidesFitWhole(CFont* font, std::initializer_list<const char*> names, int width)
{
    // Without a font to measure by, whole names are kept, as FitNames keeps its text. Null names
    // count as fitting.
    if (!Measurable(font))
        return true;
    return std::all_of(names.begin(), names.end(),
                       [font, width](const char* name) { return !name || font->LineWidth(name) <= width; });
}

std::string SideNameIn(const CMatch& match, int32_t sideId, bool shortNames)
{
    // Returned as a string of its own, so a second call for the other side cannot overwrite it.
    return shortNames ? match.GetSideShortName(sideId) : match.GetSideName(sideId);
}

void CPageNames::Note(CFont* font, const std::string& text, const std::vector<CNameForms>& names, int width)
{
    const std::string shown = FitNamingLine(font, Apply(text, names), names, width);
    // Removing the name and comparing tells whether it stands in a text as words of its own. It is
    // noted when the original has it and the fitted text no longer does; a name with one form has
    // nothing shorter to show.
    for (const CNameForms& name : names)
        if (name.mv_forms.size() > 1 && Replaced(text, name.Whole(), "") != text &&
            Replaced(shown, name.Whole(), "") == shown)
            ms_short.insert(name.Whole());
}

std::string CPageNames::Apply(const std::string& text, const std::vector<CNameForms>& names) const
{
    std::string shown = text;
    // Middle forms are skipped: a noted name goes straight to its last. Note stores only names
    // with several forms, so back() is not reached on an empty list.
    for (const CNameForms& name : names)
        if (ms_short.count(name.Whole()))
            shown = Replaced(shown, name.Whole(), name.mv_forms.back());
    return shown;
}

} // namespace screenkit
