#pragma once
// The two news records a user coach holds: the events waiting for their
// delivery date and the items of his inbox. Only the records live here; the
// posting, delivery and texts belong to the career's news code.
//
// Both are plain values: copying one copies every field, its bindings list
// and its texts.
#include <cstdint>
#include <string>
#include <vector>

// What a link in a news text or a home-page row refers to; paired with an id.
enum LINK_KIND : int32_t {
    LINK_NONE = -1,
    LINK_PLAYER = 1,      // player index
    LINK_CLUB = 2,        // club id
    LINK_NATION = 3,      // national side id
    LINK_STAFF = 4,       // coach id
    LINK_COMPETITION = 5, // competition id (an international series for 6001, 6002)
    LINK_MATCH = 6,       // match id
    LINK_SCREEN = 10,     // a screen id
    LINK_RECORDS = 11,    // record class x 1000 + page
};

// One subject of a news event or item: a link kind and an id (a player
// index, a club, nation, coach, competition or match id, or a records page).
struct CNewsBinding {
    int32_t mi_kind = 0;
    int32_t mi_id = 0;

    friend bool operator==(const CNewsBinding&, const CNewsBinding&) = default;
};

// One event waiting in a coach's pending queue. The meaning of the numbered
// value fields depends on the news type; unused ones stay 0.
struct CNewsEvent {
    int32_t mi_value1 = 0;        // some producers fill it; not carried into the item
    int32_t mi_value2 = 0;        // some producers fill it; not carried into the item
    int32_t mi_number1 = 0;       // first number: a score, a partnership's wicket, seasons
    uint8_t mb_out = 0;           // with a batsman's score in mi_number1: nonzero = out
    int32_t mi_number2 = 0;       // second number: wickets, a yearly wage, runs
    // An injury's news (type 4) carries the injury as it was made: mb_out
    // set, mi_number1 the days out and mi_number2 the injury type id. (Items
    // made without them, mb_out 0, read the player's own injury.)
    int32_t mi_subject1 = 0;      // first player index, or the side named first
    int32_t mi_subject2 = 0;      // competition id, or the side named second
    int32_t mi_team1 = 0;         // first side (club or nation id)
    int32_t mi_team2 = 0;         // second side
    int32_t mi_matchId = 0;
    int32_t mi_recordsLink = 0;   // records page: class x 1000 + page
    int32_t mi_value11 = 0;       // unused
    int32_t mi_recordPosition = 0; // place in a record table, 1 = the record itself
    int32_t mi_recordClass = 0;   // record book: 1 first-class, 2 Test, 3 List A, 4 ODI
    int32_t mi_subject3 = 0;      // second player index, or a class value
    int32_t mi_day = 0;           // delivery date
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    std::vector<CNewsBinding> mv_bindings;
    int32_t mi_bodyType = 0;
    int32_t mi_spare[2] = {};     // producers set both to -300
    int32_t mi_newsType = 0;

    friend bool operator==(const CNewsEvent&, const CNewsEvent&) = default;
};

// One item of a coach's inbox, made from an event at its delivery.
struct CNewsItem {
    int32_t mi_id = 0;            // unique within one run of the program
    int32_t mi_value2 = 0;        // always 0
    int32_t mi_number1 = 0;
    uint8_t mb_out = 0;
    int32_t mi_number2 = 0;
    int32_t mi_subject1 = 0;
    int32_t mi_subject2 = 0;
    int32_t mi_team1 = 0;
    int32_t mi_team2 = 0;
    int32_t mi_matchId = 0;
    int32_t mi_recordsLink = 0;
    int32_t mi_value11 = 0;
    int32_t mi_recordPosition = 0;
    int32_t mi_recordClass = 0;
    int32_t mi_subject3 = 0;
    int32_t mi_day = 0;           // the event's date
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    std::vector<CNewsBinding> mv_bindings;
    int32_t mi_newsType = 0;
    std::string ms_headline;      // filled in at delivery
    std::string ms_replyText;     // a reply writes its outcome here
    std::string ms_body;          // template; placeholders filled when shown
    uint8_t mb_needsReply = 0;
    uint8_t mb_read = 0;
    uint8_t mb_handled = 0;
    uint8_t mb_acceptOffered = 0;
    uint8_t mb_declineOffered = 0;

    // Back to an empty item: no bindings, three empty texts, every flag and
    // value 0.
    void Init() { *this = CNewsItem(); }

    // True while the item asks for a decision that has not been given.
    bool AwaitsReply() const { return mb_needsReply != 0 && mb_handled == 0; }

    // The captions of the home page's two reply buttons for this item's news
    // type ("-" where the item offers no such reply).
    const char* GetAcceptCaption() const;
    const char* GetDeclineCaption() const;
    // The user's positive and negative replies, carried out in the world
    // (career/NewsReplies.cpp). coachIndex is the position in g_UserCoaches
    // of the coach whose inbox holds the item.
    void Accept(int32_t coachIndex);
    void Decline(int32_t coachIndex);

    friend bool operator==(const CNewsItem&, const CNewsItem&) = default;
};

// The inbox order: true when a goes before b, that is when b awaits a reply
// and a does not. A stable sort with it moves the items awaiting a reply
// behind all others and keeps every other order.
inline bool CompareInboxItems(const CNewsItem& a, const CNewsItem& b)
{
    return !a.AwaitsReply() && b.AwaitsReply();
}
