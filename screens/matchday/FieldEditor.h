#pragma once
// The field editor: opened from the bowling-plan editor for the ball being
// edited, it moves the nine fielders of that ball's field by dragging.
#include "world/FieldSettings.h"

#include <cstdint>

extern CFieldSetting g_editField; // the working copy; its id is its place in g_FieldSettings
extern int32_t g_dragFielder;     // 0..8, the fielder the last drag picked up

// Opens the editor on the field of the plan editor's ball being edited.
void FieldEditor_Open();
// A loaded game has replaced the field settings: the editor (closed, if
// up) holds no field of the old career.
void FieldEditor_ForgetField();
// The editor's input while its window is up; true when the window was up.
bool FieldEditor_HandleInput();
// The window's draw callback.
void FieldEditor_Draw();
