#pragma once
// Puts the office screens (the coach's home page, the club page, today's
// pages, the holiday and retirement screen, the staff page and the job
// market) into the game object's screen
// table in place of their placeholders, and points the shell's hooks for
// them at the pages. The game's start and every headless game that shows
// them call it once the game object has its table.
void RegisterOfficeScreens();
