#pragma once
// The news system: the only way the simulation speaks to the human coaches.
// A producer builds a CNewsEvent with its delivery date and bindings and
// posts it; the event waits in the pending queue of each user coach it is
// addressed to until a delivery hands it into his inbox as a CNewsItem with
// its headline chosen and filled in and its body template chosen.
#include "world/Date.h"
#include "world/News.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every news type; the news type also selects the headline and the body type
// the body (producers set both to the same value).
enum NEWS_TYPE : int32_t {
    NEWS_COACH_APPOINTED = 1,
    NEWS_COACH_REPLACED = 2,
    NEWS_PLAYER_INJURED = 4,
    NEWS_PLAYER_RECOVERY = 5,
    NEWS_COACH_RESIGNED = 6,
    NEWS_COACH_SACKED = 7,
    NEWS_COACH_APPLICATION = 10,
    NEWS_COACH_JOB_OFFER = 11,
    NEWS_COACH_TARGETS = 12,
    NEWS_COACH_NATIONAL_APPOINTED = 20,
    NEWS_COACH_NATIONAL_REPLACED = 21,
    NEWS_COACH_NATIONAL_RESIGNED = 22,
    NEWS_COACH_NATIONAL_SACKED = 23,
    NEWS_COACH_NATIONAL_APPLICATION = 24,
    NEWS_COACH_NATIONAL_JOB_OFFER = 25,
    NEWS_MATCH_TOP_SCORER = 2020,
    NEWS_MATCH_TOP_BOWLER = 2021,
    NEWS_MATCH_RESULT = 20022,
    NEWS_RECORD_PARTNERSHIP = 3010,
    NEWS_RECORD_INNINGS = 3011,
    NEWS_RECORD_FIFTY = 3012,
    NEWS_RECORD_HUNDRED = 3013,
    NEWS_RECORD_INNINGS_BOWLING = 3014,
    NEWS_RECORD_MATCH_BOWLING = 3015,
    NEWS_RECORD_INNINGS_VICTORY = 3016,
    NEWS_RECORD_RUNS_MARGIN = 3017,
    NEWS_RECORD_NARROWEST_WIN = 3018,
    NEWS_RECORD_CLOSEST_DRAW = 3019,
    NEWS_RECORD_HIGHEST_TOTAL = 3020,
    NEWS_RECORD_RUN_CHASE = 3021,
    NEWS_RECORD_HIGHEST_AGGREGATE = 3022,
    NEWS_RECORD_LOWEST_TOTAL = 3023,
    NEWS_RECORD_LOWEST_AGGREGATE = 3024,
    NEWS_COMPETITION_WON = 4001,
    NEWS_COMPETITION_RELEGATED = 4002,
    NEWS_COMPETITION_PROMOTED = 4004,
    NEWS_PLAYER_RELEASED = 5001,
    NEWS_PLAYER_CALLED_UP = 5002,
    NEWS_PLAYER_BACK_FROM_DUTY = 5003,
    NEWS_PLAYER_RELEASE_BLOCKED_SQUAD = 5004,
    NEWS_PLAYER_RELEASE_BLOCKED_VALUE = 5005,
    NEWS_PLAYER_RETIRING = 5006,
    NEWS_PLAYER_CENTRAL_CONTRACT = 5007,
    NEWS_INTERNATIONAL_SERIES_WON = 6001,
    NEWS_INTERNATIONAL_SERIES_DRAWN = 6002,
    NEWS_INTERNATIONAL_SQUAD_HOME_TEST = 6003,
    NEWS_INTERNATIONAL_SQUAD_HOME_ODI = 6004,
    NEWS_INTERNATIONAL_SQUAD_TOUR_TEST = 6005,
    NEWS_INTERNATIONAL_SQUAD_TOUR_ODI = 6006,
    NEWS_INTERNATIONAL_SQUAD_TOURNAMENT = 6007,
    NEWS_INTERNATIONAL_CENTRAL_CONTRACTS = 6008,
    NEWS_INTERNATIONAL_TOURNAMENT_START = 6501,
    NEWS_INTERNATIONAL_GROUP = 6502,
    NEWS_INTERNATIONAL_QUALIFIED = 6503,
    NEWS_INTERNATIONAL_OUT_IN_GROUP = 6504,
    NEWS_INTERNATIONAL_THROUGH = 6505,
    NEWS_INTERNATIONAL_OUT = 6506,
    NEWS_INTERNATIONAL_TOURNAMENT_WON = 6507,
    NEWS_TRANSFER_AGREED = 7002,
    NEWS_TRANSFER_RENEWAL_AGREED = 70021,
    NEWS_TRANSFER_RENEWED = 7009,
    NEWS_TRANSFER_JOINED = 7010,
    NEWS_TRANSFER_WINDOW_OPEN_APRIL = 7011,
    NEWS_TRANSFER_WINDOW_CLOSED_APRIL = 7012,
    NEWS_TRANSFER_WINDOW_OPEN_OCTOBER = 7013,
    NEWS_TRANSFER_WINDOW_CLOSED_OCTOBER = 7014,
    NEWS_TRANSFER_CONTRACTS_ENDING = 7015,
    NEWS_TRANSFER_APPROACH_OPEN = 7016,
    NEWS_TRANSFER_REJECTED = 7017,
    NEWS_TRANSFER_CANCELLED_SQUAD_FULL = 7018,
    NEWS_TRANSFER_CANCELLED_OVERSEAS = 7019,
    NEWS_TRANSFER_CONTRACT_EXPIRED = 7020,
    NEWS_TRANSFER_RULES = 7021,
    NEWS_TRANSFER_CANCELLED_SUBSTITUTE = 7022,
    NEWS_TRANSFER_REPLACED = 7023,
    // Offers still open when the transfer window closes lapse.
    NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED = 7024,
    NEWS_TRANSFER_OFFER_RECEIVED = 7030,
};

// Every news type above, in their order.
const std::vector<int32_t>& AllNewsTypes();

struct CUserCoach;

// Told of every item a delivery hands into a user coach's inbox, before the
// inbox makes room for it (so an item that a full inbox drops again at once
// is seen too); empty: nobody watches. careertool watches the inboxes
// through it.
using NewsDeliveryWatcher = std::function<void(const CUserCoach& coach, const CNewsItem& item)>;
void SetNewsDeliveryWatcher(NewsDeliveryWatcher watcher);

// Ids of inbox items: 0 when the program starts, one up for every item
// delivered; not saved.
extern int32_t g_lastNewsItemId;

// After a career is loaded: raises the counter to at least the highest item
// id held by any user coach, so that new items never repeat an id.
void RestoreNewsItemCounter();

class CNews {
public:
    // Appends a copy of the event (all its bindings) to the pending queue of
    // each addressed user coach for whom IsRecipient holds. coaches lists
    // indices of g_UserCoaches, tried in list order (an index listed twice
    // posts twice; one outside the table is skipped); an empty list means
    // every user coach in table order.
    static void PostEvent(const CNewsEvent& event, const std::vector<int>& coaches = {});

    // Body types 1 and 7 (a club's coach appointed or sacked) reach only the
    // coaches without a club and those whose club is in the same country as
    // the club of the event's first club binding; a club with no record lets
    // the news through. Every other body type reaches everyone. An index
    // outside g_UserCoaches is never a recipient.
    static bool IsRecipient(const CNewsEvent& event, int coach);

    // The texts (NewsText.cpp). MakeHeadline chooses the headline of a news
    // type and stores it filled in; MakeBody chooses the body template of a
    // body type and stores it unfilled (body type -300 does nothing),
    // emptying the reply text when clearReplyText is set. A list of N texts
    // draws GameRand() % N, a single text draws nothing; delivery makes the
    // headline before the body. A headline `taken` says is already on the
    // coach's day gives way to the next text of the list after the one
    // drawn (no further draw), while the list has one not taken: two items
    // of one day (a record in the List A and the ODI book) never read alike.
    static void MakeHeadline(CNewsItem& item, int32_t newsType,
                             const std::function<bool(const std::string&)>& taken = {});
    static void MakeBody(CNewsItem& item, int32_t bodyType, bool clearReplyText);
    // Binds the item's subjects into its value fields (each kind's first and
    // second binding; clubs and nations share the team fields) and returns
    // the text with its tags replaced and its first character, the
    // template's leading space, removed.
    static std::string FillPlaceholders(CNewsItem& item, const std::string& text);

    // The day's report of the live match at this index of g_LiveMatches,
    // posted by the end of the day for a match that finished or reached its
    // close of play (career/MatchReport.cpp).
    static void PostMatchReport(int liveIndex);
};

// One word of a news text with its tags replaced from the item's fields, in
// one pass over the word as given (text put in is never searched again).
// linkKind and linkId receive the word's link: that of the replaced tag that
// comes last in the expander's order, where a tag without a link, or whose
// subject is missing (its text is then ""), clears it to (LINK_NONE, -1).
// They are left alone when nothing is replaced.
std::string ExpandNewsTemplate(const CNewsItem& item, const std::string& word, int32_t& linkKind,
                               int32_t& linkId);

// A whole text (a headline or a body) expanded word by word, links dropped.
std::string ExpandNewsText(const CNewsItem& item, const std::string& text);

// A player's record is about to become someone else's (a retired player's
// is made a new young player): every inbox item whose body names him by
// his index gets those tags written out as they read now (his name, his
// injury), so that the body goes on naming the player of its headline, in
// the inbox and in a saved game. The other tags stay as they are.
void WriteOutPlayerInNews(int32_t playerIndex);

// A player's record is about to become someone else's: the news about him
// still waiting for its day is handed to the inbox now, dated today at the
// latest, so that its headline names him and not the player who takes his
// record. Called before WriteOutPlayerInNews.
void DeliverPendingNewsAboutPlayer(int32_t playerIndex);

// "<series_result>" asks this for a series' result text; until the
// international series are in place it gives "".
using SeriesResultLookup = std::function<std::string(int32_t seriesId)>;
void SetSeriesResultLookup(SeriesResultLookup lookup);

// An event of a news type (also its body type) for a delivery date, with the
// two spare values at -300 and no bindings.
CNewsEvent MakeNewsEvent(int32_t newsType, const CDate& delivery);

// The calendar's date advanced by one day.
CDate TomorrowsDate();
