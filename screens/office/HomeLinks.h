#pragma once
// The home page's links: the words of a news body that name a player, a
// club, a nation, a coach, a competition, a match or a records page, what a
// click on one opens, and the shell's quick-link menus of competitions,
// rebuilt each time the home page is entered.
#include <cstdint>
#include <string>

// The body panel's text source: one word of the shown item's body with its
// tags filled in; the link the word carries is passed on in (kind, id).
std::string MainScreen_ExpandWord(const std::string& word, int32_t& kind, int32_t& id);

// The body panel's link handler. It only notes the link: the panel is
// still routing input when it calls, so the page follows the link after
// routing (MainScreen_FollowLink).
void MainScreen_OpenLink(int32_t kind, int32_t id);
// Follows the link noted since the last call, if any: true when that
// switched the screen (the caller's input handling then ends).
bool MainScreen_FollowLink();

// Empties and fills the shell's quick-link menus and sets the calendar's
// user team id.
void MainScreen_BuildCompetitionLinks();
