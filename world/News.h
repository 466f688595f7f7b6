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
    int32_t mi_value1 = 0;
    int32_t mi_value2 = 0;
    int32_t mi_value3 = 0;        // first number: a score, a wicket, seasons
    uint8_t mb_valueFlag = 0;     // with a batsman's score in value 3: nonzero = out
    int32_t mi_value4 = 0;        // second number
    int32_t mi_value5 = 0;        // first player index, or the side named first
    int32_t mi_value6 = 0;        // competition id, or the side named second
    int32_t mi_value7 = 0;        // first side
    int32_t mi_value8 = 0;        // second side
    int32_t mi_value9 = 0;        // match id
    int32_t mi_value10 = 0;       // records page
    int32_t mi_value11 = 0;
    int32_t mi_value12 = 0;       // place in a record table
    int32_t mi_value13 = 0;       // record book
    int32_t mi_value14 = 0;       // second player index, or a class value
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
    int32_t mi_value3 = 0;
    uint8_t mb_valueFlag = 0;
    int32_t mi_value4 = 0;
    int32_t mi_value5 = 0;
    int32_t mi_value6 = 0;
    int32_t mi_value7 = 0;
    int32_t mi_value8 = 0;
    int32_t mi_value9 = 0;
    int32_t mi_value10 = 0;
    int32_t mi_value11 = 0;
    int32_t mi_value12 = 0;
    int32_t mi_value13 = 0;
    int32_t mi_value14 = 0;
    int32_t mi_day = 0;           // delivery date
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

    friend bool operator==(const CNewsItem&, const CNewsItem&) = default;
};
