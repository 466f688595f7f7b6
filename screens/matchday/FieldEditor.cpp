// The field editor of the match screen: the nine fielders of one field on
// the big ground picture, moved by dragging them from one fielding position
// to another. There is no cancel: the window stays up until "Done" accepts
// the field, which it does only with at most two fielders behind square on
// the leg side.
#include "screens/matchday/FieldEditor.h"

#include "engine/ViewScene.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/System.h"
#include "world/PlanRules.h"
#include "world/WorldTables.h"

#include <cstring>

CFieldSetting g_editField;
int32_t g_dragFielder = 0;

namespace {

// The ground picture's corner in the window; field coordinates are pixels
// of that picture.
constexpr int FIELD_LEFT = 30;
constexpr int FIELD_TOP = 60;
// A press picks a fielder whose point is less than this far away in both
// directions.
constexpr int PICK_REACH = 8;
// The fielder sprite of the 2D view's list ("graphics/sprites/player.bmp").
constexpr int FIELDER_SPRITE = 4;
// The free-position picture in the loaded-picture list.
constexpr size_t FREE_POSITION_PICTURE = 141;

// The position in g_FieldSettings the working copy was opened from (or was
// appended at by "Create New Field"): the only place "Done" overwrites.
int32_t g_editFieldIndex = 0;

const CFieldingPosition* PositionAt(int32_t id)
{
    return id >= 0 && static_cast<size_t>(id) < g_FieldingPositions.size() ? &g_FieldingPositions[static_cast<size_t>(id)]
                                                                            : nullptr;
}

// The text of a fixed-size name field, which may fill it without a zero.
template <size_t N>
int NameLength(const char (&name)[N])
{
    return static_cast<int>(strnlen(name, N));
}

// Copies a text into a record's field, cut to fit with its terminating zero.
template <size_t N>
void CopyCut(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    if (text)
        std::memcpy(field, text, strnlen(text, N - 1));
}

// Where the pointer stands in field coordinates; false when it is not
// strictly inside the field area (the window's rectangle right and below the
// picture's corner).
bool PointerInField(int& rx, int& ry)
{
    if (!g_pSystem || !g_fieldEditorWindow)
        return false;
    const CWindow& w = *g_fieldEditorWindow;
    const int x = g_pSystem->MouseX();
    const int y = g_pSystem->MouseY();
    const int left = w.mi_x + FIELD_LEFT;
    const int top = w.mi_y + FIELD_TOP;
    if (x <= left || x >= w.mi_x + w.mi_width || y <= top || y >= w.mi_y + w.mi_height)
        return false;
    rx = x - left;
    ry = y - top;
    return true;
}

// The first fielder (in the field's order) standing on a position; -1 when
// none does.
int FielderOn(int32_t position)
{
    for (int k = 0; k < CFieldSetting::FIELDERS; ++k)
        if (g_editField.mi_positions[k] == position)
            return k;
    return -1;
}

// The first fielder whose position lies within reach of the point; -1 when
// none does. A position id the world does not have cannot be picked.
int FielderNear(int rx, int ry)
{
    for (int k = 0; k < CFieldSetting::FIELDERS; ++k) {
        const CFieldingPosition* p = PositionAt(g_editField.mi_positions[k]);
        if (!p)
            continue;
        const int dx = rx - p->mi_x;
        const int dy = ry - p->mi_y;
        if (dx > -PICK_REACH && dx < PICK_REACH && dy > -PICK_REACH && dy < PICK_REACH)
            return k;
    }
    return -1;
}

// The position a fielder dropped at the point goes to: the last one standing
// exactly there, else the nearest (the first of equally near ones); -1 when
// the world has no positions.
int32_t DropTarget(int rx, int ry)
{
    const int32_t count = static_cast<int32_t>(g_FieldingPositions.size());
    for (int32_t i = count - 1; i >= 0; --i) {
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(i)];
        if (p.mi_x == rx && p.mi_y == ry)
            return i;
    }
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(i)];
        const float d = DistanceSquared(static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(p.mi_x),
                                        static_cast<float>(p.mi_y));
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The dragged fielder let go at a point of the field: he takes the position
// there, changing places with a fielder already on it.
void Drop(int rx, int ry)
{
    g_fieldDragging = false;
    const int32_t target = DropTarget(rx, ry);
    const int dragged = g_dragFielder >= 0 && g_dragFielder < CFieldSetting::FIELDERS ? g_dragFielder : -1;
    if (target >= 0 && dragged >= 0) {
        const int holder = FielderOn(target);
        if (holder >= 0)
            g_editField.mi_positions[holder] = g_editField.mi_positions[dragged];
        g_editField.mi_positions[dragged] = target;
    }
    g_planChanged = 1;
}

// Saves the working copy as a new field at the end of the list; the ball
// being edited takes it.
void AppendEditField()
{
    g_editField.mi_id = static_cast<int32_t>(g_FieldSettings.size());
    g_editField.mb_spare = 1; // the user-created mark
    g_FieldSettings.push_back(g_editField);
    g_editFieldIndex = g_editField.mi_id;
    g_editBall.mi_fieldSetting = g_editField.mi_id;
}

// "Done": accepted only with at most two fielders behind square on the leg
// side. A field the user made earlier is overwritten where it stands; a
// field of the database is kept as it was and the edited one appended.
void Done()
{
    if (CountLegBehindSquare(g_editField, g_FieldingPositions) > MAX_LEG_BEHIND_SQUARE)
        return; // the rule stays on show in the window
    g_fieldEditorWindow->Hide();
    g_fieldDragging = false;
    if (g_fieldNameBox)
        CopyCut(g_editField.ms_name, g_fieldNameBox->ms_caption);
    // Only the user's own field, still at the place it was opened from and
    // whose id says so, is written over; a damaged id gets a new field
    // rather than overwriting another one.
    const bool inPlace = g_editField.mb_spare != 0 && g_editField.mi_id == g_editFieldIndex &&
                         g_editFieldIndex >= 0 && static_cast<size_t>(g_editFieldIndex) < g_FieldSettings.size();
    if (inPlace) {
        g_FieldSettings[static_cast<size_t>(g_editFieldIndex)] = g_editField;
        // A ball that named no field was opened on this one: it uses it now.
        g_editBall.mi_fieldSetting = g_editFieldIndex;
    } else
        AppendEditField();
    PlanEditor_Reshow();
}

// "Create New Field": a copy of the field as it stands, named "New field",
// goes on the list at once and the ball takes it; later "Done"s overwrite it.
void CreateNew()
{
    CopyCut(g_editField.ms_name, "New field");
    CopyCut(g_editField.ms_description, "User created");
    if (g_fieldNameBox)
        g_fieldNameBox->SetCaption(g_editField.ms_name);
    AppendEditField();
}

} // namespace

void FieldEditor_Open()
{
    if (!g_fieldEditorWindow)
        return;
    // A ball naming a field the world does not have opens on the first one;
    // with no fields at all there is nothing to edit and the plan editor
    // stays (or comes back) up.
    if (g_FieldSettings.empty()) {
        PlanEditor_Reshow();
        return;
    }
    const int32_t ballField = g_editBall.mi_fieldSetting;
    g_editFieldIndex =
        ballField >= 0 && static_cast<size_t>(ballField) < g_FieldSettings.size() ? ballField : 0;
    if (g_planEditorWindow)
        g_planEditorWindow->Hide();
    g_editField = g_FieldSettings[static_cast<size_t>(g_editFieldIndex)];
    g_fieldDragging = false;
    if (g_fieldNameBox) {
        char name[sizeof g_editField.ms_name];
        CopyCut(name, g_editField.ms_name);
        g_fieldNameBox->SetCaption(name);
    }
    MatchScreen_StopPlay();
    g_fieldEditorWindow->Show(true);
}

void FieldEditor_ForgetField()
{
    if (g_fieldEditorWindow)
        g_fieldEditorWindow->Hide();
    g_editField = CFieldSetting{};
    g_editFieldIndex = 0;
    g_dragFielder = 0;
    g_fieldDragging = false;
}

bool FieldEditor_HandleInput()
{
    if (!Visible(g_fieldEditorWindow))
        return false;
    const bool leftDown = g_pSystem && g_pSystem->m_input.LeftButton();
    int rx = 0;
    int ry = 0;
    const bool inField = PointerInField(rx, ry);
    if (!g_fieldDragging) {
        if (leftDown && inField) {
            const int picked = FielderNear(rx, ry);
            if (picked >= 0) {
                g_dragFielder = picked;
                g_fieldDragging = true;
            }
        }
    } else if (!leftDown && inField) {
        Drop(rx, ry);
        return true;
    }
    if (TakeClick(g_fieldEditorDoneButton)) {
        Done();
        return true;
    }
    if (TakeClick(g_fieldEditorNewButton))
        CreateNew();
    return true;
}

void FieldEditor_Draw()
{
    if (!g_fieldEditorWindow || !g_pSystem)
        return;
    CSystem& sys = *g_pSystem;
    const int left = g_fieldEditorWindow->mi_x;
    const int top = g_fieldEditorWindow->mi_y;
    if (g_pGame)
        sys.DrawSprite(&g_pGame->m_fieldEditorPitch, left + FIELD_LEFT, top + FIELD_TOP);

    CFont* font = TitleFont();
    DrawMatchText(left + 408, top + 5, ALIGN_CENTRE, WHITE, font, "Field Editor");
    DrawMatchText(left + 408, top + 40, ALIGN_CENTRE, WHITE, font,
                  "Only 2 players are allowed behind square on the legside");
    DrawMatchText(left + 260, top + 640, ALIGN_LEFT, YELLOW, font, "Field Name");
    sys.DrawTextInRect(left + 90, top + 525, left + 180, top + 590, ALIGN_CENTRE, YELLOW, font, "%s",
                       "Click and drag fielders to move them into new positions");

    // Every position: a fielder on it, or while a fielder is held, the free
    // place he could go to with its name. The picture's corner is 8 pixels
    // left of and above the position's point.
    const CSprite* fielder = g_view2DSprites[FIELDER_SPRITE];
    const CSprite* freePlace = g_pGame && FREE_POSITION_PICTURE < g_pGame->mv_loadedSprites.size()
                                   ? g_pGame->mv_loadedSprites[FREE_POSITION_PICTURE].get()
                                   : nullptr;
    const int32_t count = static_cast<int32_t>(g_FieldingPositions.size());
    for (int32_t i = 0; i < count; ++i) {
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(i)];
        const int x = left + p.mi_x + 22;
        const int y = top + p.mi_y + 52;
        if (FielderOn(i) >= 0) {
            if (fielder)
                sys.DrawSprite(fielder, x, y);
        } else if (g_fieldDragging) {
            if (freePlace)
                sys.DrawSprite(freePlace, x, y, static_cast<int32_t>(FREE_POSITION_PICTURE));
            DrawMatchText(x, top + p.mi_y + 67, ALIGN_CENTRE, YELLOW, font, "%.*s", NameLength(p.ms_name),
                          p.ms_name);
        }
    }
    // At rest, each fielder's position by name under him.
    if (!g_fieldDragging)
        for (int k = 0; k < CFieldSetting::FIELDERS; ++k)
            if (const CFieldingPosition* p = PositionAt(g_editField.mi_positions[k]))
                DrawMatchText(left + p->mi_x + 22, top + p->mi_y + 70, ALIGN_CENTRE, WHITE, font, "%.*s",
                              NameLength(p->ms_name), p->ms_name);
}
