#pragma once
// The playing eleven of a team page: the club's team selection and the
// national side's Tactics page. Eleven bands in batting order on the right
// of the page, each naming its player and his roles (captain, wicket keeper,
// the two opening bowlers). Players are dragged in from the squad list on
// the left or from one band to another; a right click on a band opens the
// roles menu; the assistant's pick can be stored in one go.
//
// The panel works on the side's own record (a club's or a country's): every
// change is stored there at once and the panel keeps no copy. Roles belong
// to players, not to slots: a player keeps his roles wherever he bats. An
// eleven slot or a role holding a value below 1 is empty (0 is the table's
// empty player record).
//
// The two pages place and judge a few things differently (where a press
// on the list counts, where the slot number stands, who cannot play): each
// page hands its CElevenRules to its panel. What a tick of the page does
// with the mouse (a release, the roles menu, a press) is the same on both.
#include "engine/Selection.h"

#include <cstdint>
#include <vector>

class CDropDown;
class CPopupMenu;
struct CCountry;
struct CTeam;

// The selection fields of a side: its eleven slots and four roles, each a
// player index. Made from a club or a country; the const form is for
// drawing.
template <class Int>
struct CElevenFieldsOf {
    Int* mp_eleven = nullptr; // ELEVEN_SLOTS slots, batting order
    Int* mp_captain = nullptr;
    Int* mp_keeper = nullptr;
    Int* mp_opener1 = nullptr;
    Int* mp_opener2 = nullptr;
};
using CElevenFields = CElevenFieldsOf<int32_t>;
using CElevenReadout = CElevenFieldsOf<const int32_t>;

CElevenFields ElevenFields(CTeam& club);
CElevenReadout ElevenFields(const CTeam& club);
CElevenFields ElevenFields(CCountry& nation);
CElevenReadout ElevenFields(const CCountry& nation);

constexpr int ELEVEN_SLOTS = 11;

// The slot (0 to 10) a player stands in, -1 when he is not in the eleven
// (or names nobody).
int ElevenSlotOf(const CElevenReadout& side, int32_t player);

// The roles menu's rows, in this order: "Captain", "Wicket Keeper",
// "Opening Bowler 1", "Opening Bowler 2" (ids 1 to 4), then "Cancel" (id 5),
// which leaves every role as it was.
enum ElevenRoleRow : int {
    ROLEROW_CAPTAIN = 0,
    ROLEROW_KEEPER,
    ROLEROW_OPENER1,
    ROLEROW_OPENER2,
    ROLEROW_COUNT,
    // The last row, below the four roles: closes the menu and gives nothing.
    ROLEROW_CANCEL = ROLEROW_COUNT,
};

// What a page decides for itself.
struct CElevenRules {
    // A left press inside this rectangle (edges included) takes a player
    // from the squad list.
    int mi_listLeft;
    int mi_listTop;
    int mi_listRight;
    int mi_listBottom;
    // Row r of the shown list has its top line at mi_firstRowY + 20 r; a
    // press at y takes row floor((y - mi_firstRowY) / 20), counted from the
    // list's first shown entry. A press zone that starts above the first
    // row therefore takes the entry above it once the list is scrolled.
    int mi_firstRowY;
    // Where a band's slot number "%d" stands.
    int mi_slotNumberX;
    // Whether a player away with his national side or rested by it counts
    // as one who cannot play (a red band, his name grey, "icon_int" beside
    // it), or only an injured one does.
    bool mb_awayCannotPlay;
};
// The club's team selection and the national side's Tactics page.
extern const CElevenRules CLUB_ELEVEN_RULES;
extern const CElevenRules NATIONAL_ELEVEN_RULES;

// A running drag: the player carried, where he came from, the offset from
// the mouse to the top-left corner of his box, and the press that took him
// from the list ((0, 0) for a drag out of the eleven).
struct CElevenDrag {
    bool mb_active = false;
    bool mb_fromEleven = false;
    int32_t mi_player = -1;
    int mi_grabX = 0;
    int mi_grabY = 0;
    int mi_pressX = 0;
    int mi_pressY = 0;
};

// What a release of the left button did to a running drag.
enum ElevenRelease : int {
    RELEASE_NONE,        // no drag was running
    RELEASE_OPEN_PLAYER, // a click on a list name without moving: open his page
    RELEASE_DROPPED,     // dropped on the eleven (a slot or below the last one)
    RELEASE_CANCELLED,   // let go anywhere else: nothing changed
};

// The mouse as a tick sees it.
struct CElevenMouse {
    int mi_x = 0;
    int mi_y = 0;
    bool mb_left = false;
    bool mb_right = false;
};

class CElevenPanel {
public:
    explicit CElevenPanel(const CElevenRules& rules) : m_rules(rules) {}

    const CElevenRules& Rules() const { return m_rules; }
    const CElevenDrag& Drag() const { return m_drag; }

    // ---------------------------------------------------------- hit zones
    // Inside the list's press zone.
    bool InListZone(int x, int y) const;
    // The shown row a press at y takes (-1 for the band above row 0).
    int ListRowAt(int y) const;
    // Inside the eleven for a press or a drop (x 583..927, y 203..500).
    static bool InDropZone(int x, int y);
    // The slot a press or a drop at y falls on: (y - 202) / 25, which is 11
    // below the last band; -1 above the panel.
    static int DropSlotAt(int y);
    // Inside the bands for the roles menu (x 581..929, y 201..474).
    static bool InRolesZone(int x, int y);
    // The slot the roles menu acts on for y: (y - 200) / 25 when that is a
    // slot, else -1.
    static int RolesSlotAt(int y);

    // --------------------------------------------------------------- drag
    // A press on the list: with no drag running and the mouse in the list's
    // zone, the entry on the row under it (list[first + row]) is taken when
    // that entry exists and names a player. True when a drag starts.
    bool PressList(const std::vector<int32_t>& list, int first, int x, int y);
    // A press on the eleven: with no drag running and the mouse on a band
    // whose slot holds a player (an index of 1 or more that names one), he
    // is taken. True when a drag starts.
    bool PressEleven(const CElevenReadout& side, int x, int y);
    // The left button let go at (x, y). A list drag let go exactly where it
    // was pressed, with the roles menu closed, is a click on the name. On
    // the eleven, a player from another slot swaps places with the target
    // slot's player (the roles stay with their players); a player from the
    // list (or dropped on his own slot) takes the slot and every role its
    // player held, so an empty slot hands him every role nobody holds.
    // Every release ends the drag.
    ElevenRelease Release(const CElevenFields& side, int x, int y, bool rolesMenuOpen);
    void EndDrag() { m_drag = CElevenDrag{}; }

    // ---------------------------------------------------------- roles menu
    // The menu's four rows, 150 pixels wide; closed.
    static void FillRolesMenu(CPopupMenu& menu);
    // One tick of the menu. While it is closed the slot under the mouse
    // (inside the roles zone) becomes `slot`, and a fresh right press there
    // opens it at the mouse when `mayOpen`: "Wicket Keeper" greyed for an
    // opening bowler, both opening bowler rows greyed for the keeper. A
    // chosen row gives that role to the slot's player (an empty slot's
    // value too) and closes the menu.
    void RolesMenuTick(CPopupMenu& menu, const CElevenFields& side, const CElevenMouse& mouse, bool mayOpen,
                       int32_t& slot);
    // The role of a row given to the player in a slot. An opening bowler
    // made the other one's partner swaps the two.
    static void GiveRole(const CElevenFields& side, int slot, int row);

    // ----------------------------------------------------- assistant's pick
    // The eleven takes the pick's eleven in batting order; each role the
    // player at the batting position the pick names, and nobody (-1) for a
    // position outside the eleven.
    void StorePick(const CElevenFields& side, const TeamSelection& pick) const;

    // ------------------------------------------------------- a page's tick
    // What a selection page does with the mouse of the tick, as the system
    // object read it. Each is a no-op without a game or system object.
    static CElevenMouse MouseNow();
    // The left button let go while a drag runs: a click on a list name
    // opens that player's page. True when the tick's input ends here (the
    // page was left, or the drag was let go away from the eleven).
    bool ReleaseOnPage(const CElevenFields& side, const CPopupMenu* rolesMenu);
    // The roles menu's tick (see RolesMenuTick), held back while a message
    // box shows.
    void RolesMenuOnPage(CPopupMenu* menu, const CElevenFields& side, bool mayOpen, int32_t& slot);
    // The left button down (in a press no widget took, no message box
    // showing, no drag running) on the list, while the order choice is
    // closed and not under the mouse, or on the eleven, while the roles menu
    // is closed. True when a drag from the eleven starts: the tick's input
    // ends there.
    bool PressOnPage(const std::vector<int32_t>& list, int first, const CElevenReadout& side,
                     const CDropDown* orderChoice, const CPopupMenu* rolesMenu);
    // The drag ended and the roles menu closed (a page change, Leave).
    void EndOnPage(CPopupMenu* rolesMenu);
    // The carried box at the mouse of the frame.
    void DrawDraggedNow() const;

    // ------------------------------------------------------------- drawing
    // The heading, the hint, the panel and its eleven bands.
    void Draw(const CElevenReadout& side) const;
    // The carried player's box at the mouse, while a drag runs.
    void DrawDragged(int mouseX, int mouseY) const;

    // Whether a player cannot play under the page's rules (an empty slot
    // counts as one nobody can play in).
    bool CannotPlay(int32_t player) const;

private:
    CElevenRules m_rules;
    CElevenDrag m_drag;
    bool mb_rightHeld = false; // the right button was down last tick
};
