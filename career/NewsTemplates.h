#pragma once
// The fixed texts of the news: every headline and body template, one row per
// text. A row names the news types that share its text (headlines are chosen
// by news type, bodies by body type, which producers set to the same value)
// and how the text is picked among the type's texts.
//
// The texts are the game's own and compiled in, so a type can never come up
// without its texts at run time. Tags in angle brackets ("<t1>", "<p1full>")
// are filled from the item's fields (career/NewsText.cpp).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

enum NewsTextKind : uint8_t {
    TEXT_HEADLINE,
    TEXT_BODY,
};

// How a text is picked among the texts of its type.
enum NewsTextPick : uint8_t {
    PICK_SINGLE,       // the type's only text: no random draw
    PICK_RANDOM,       // one of the type's N texts: GameRand() % N
    // Record bodies by the place in the record table (mi_recordPosition):
    PICK_PLACE_1,
    PICK_PLACE_2,
    PICK_PLACE_3,
    PICK_PLACE_OTHER,  // any other place
    // Record partnership bodies by the partnership's wicket (mi_number1):
    PICK_WICKET_1,
    PICK_WICKET_2,
    PICK_WICKET_3,
    PICK_WICKET_OTHER, // any other wicket
    // Record headlines for a place below the top of its table: they read as
    // the place, not as a record broken. Drawn like PICK_RANDOM among the
    // type's rows of this pick when the item's place is above 1.
    PICK_PLACED,
};

struct CNewsTemplate {
    static constexpr size_t MAX_TYPES = 4;

    NewsTextKind kind;
    std::array<int32_t, MAX_TYPES> types; // the news types sharing the text; unused entries 0
    NewsTextPick pick;
    const char* text;                     // begins with one space

    bool HasType(int32_t type) const;
};

// Every text, headlines first, each type's texts together in their list order.
std::span<const CNewsTemplate> NewsTemplates();

// The texts of one type of one kind, in table order; empty for a type
// without texts.
const std::vector<const CNewsTemplate*>& NewsTemplatesFor(NewsTextKind kind, int32_t type);
