/*
 * Sets the captions of the shell's buttons and switches them on and off through g_shellControls.
 * Restoring and disabling walk the same list of navigation buttons, then treat back and forward
 * apart, since both leave those two disabled. The team button's caption and state depend on the
 * served coach.
 */
#include "screens/shared/ShellButtons.h"

#include "screens/shared/ScreenKit.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/Widget.h"
#include "world/UserCoach.h"

#include <array>
#include <initializer_list>

namespace screenkit {

namespace {

// The room a fitted caption leaves at each end of its button.
constexpr int CAPTION_MARGIN = 8;

// The ten buttons that lead somewhere, the team button among them.
std::array<CButton*, 10> NavigationButtons()
{
    // The controls keep ownership, and an entry may be null, so the loops test each one.
    const CShellControls& c = g_shellControls;
    return {c.m_exit.get(),    c.m_continue.get(), c.m_options.get(),      c.m_news.get(), c.m_squad.get(),
            c.m_records.get(), c.m_cup.get(),      c.m_playerSearch.get(), c.m_jobs.get(), c.m_gotoNextMatch.get()};
}

CFont* CaptionFontOf(const CButton& button)
{
    return button.mi_style == BUTTON_NAV_LARGE ? LargeNavFont() : CaptionFont();
}

} // namespace

void SetFittedCaption(CButton& button, const char* text)
{
    // The margin comes off both ends: a button 120 wide leaves 104 for the text.
    button.SetCaption(FitWidgetText(CaptionFontOf(button), text, button.mi_width - 2 * CAPTION_MARGIN).c_str());
}

void CaptionTeamButton()
{
    CButton* team = g_shellControls.m_squad.get();
    if (!team)
        return;
    const CUserCoach* coach = ServedCoach();
    const int32_t club = coach && coach->m_coach.mi_teamId > 0 ? coach->m_coach.mi_teamId : 0;
    const int32_t nation = coach && coach->m_coach.mi_countryId > 0 ? coach->m_coach.mi_countryId : 0;
    if (nation > 0 || club > 0) {
        // The side's whole name, else its short name, else the name cut.
        const int32_t side = nation > 0 ? nation : club;
        team->SetCaption(FitSideName(CaptionFontOf(*team), side, team->mi_width - 2 * CAPTION_MARGIN).c_str());
        team->mb_disabled = 0;
    } else {
        team->SetCaption("No team");
        team->Disable();
    }
}

void RestoreShellButtons()
{
    for (CButton* b : NavigationButtons())
        if (b)
            b->mb_disabled = 0;
    // Must follow the loop, which enables the team button too; for a coach without a side this
    // disables it again.
    CaptionTeamButton();
    for (CButton* b : {g_shellControls.m_back.get(), g_shellControls.m_forward.get()})
        if (b)
            b->Disable();
}

void DisableShellButtons()
{
    for (CButton* b : NavigationButtons())
        if (b)
            b->Disable();
    for (CButton* b : {g_shellControls.m_back.get(), g_shellControls.m_forward.get()})
        if (b)
            b->Disable();
}

} // namespace screenkit
