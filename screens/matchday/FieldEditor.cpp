// The field editor of the match screen.
#include "screens/matchday/FieldEditor.h"

CFieldSetting g_editField;
int32_t g_dragFielder = 0;

void FieldEditor_Open() {}
bool FieldEditor_HandleInput() { return false; }
void FieldEditor_Draw() {}
