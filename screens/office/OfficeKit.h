#pragma once
// What the office pages share: the coach they serve, their two fonts, their
// buttons and the taking of a click.
class CButton;
class CFont;
struct CUserCoach;

namespace office {

// The user coach the calendar serves, or null when it names none (a
// damaged saved game can carry any index).
CUserCoach* ServedCoach();

// The page's plain text and its headings.
CFont* TextFont();
CFont* HeadingFont();

// True once for each click on the button: the click is taken.
bool Clicked(CButton* b);

} // namespace office
