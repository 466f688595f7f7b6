#pragma once
// The shell's navigation buttons as the career's pages leave them: the
// pages that take the buttons away for a while (the holiday screen) give
// them back through one routine, and the team button's caption is made in
// one place.
class CButton;

namespace screenkit {

// A shell button's caption made to fit inside the button: a long name is
// cut with "..." rather than drawn over the button's ends.
void SetFittedCaption(CButton& button, const char* text);

// The team button names the served coach's side, his national side before
// his club, and takes clicks; without either it reads "No team" and is
// disabled.
void CaptionTeamButton();

// The ten navigation buttons ("Save & Exit", "Continue", "Options", "News",
// the team button, "Records", the cup button, "Player Search", "Jobs",
// "Goto Next Match") enabled, the team button as CaptionTeamButton leaves
// it; "Back" and "Forward" disabled. Nothing while the shell's controls are
// not built.
void RestoreShellButtons();

// The same twelve buttons disabled, each back in its normal state.
void DisableShellButtons();

} // namespace screenkit
