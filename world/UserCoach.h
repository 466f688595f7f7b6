#pragma once
// A human user of a career: his own coach record, his news queue and inbox,
// the saved states of the club page, the player search and the national
// team page, the settings of two player lists and his option values. Every
// user coach is saved with the career. Copies are plain value copies of
// every field.
#include "world/News.h"
#include "world/Team.h"

#include <cstdint>
#include <string>
#include <vector>

// The settings of one player list, copied into a list screen on entry and
// back into the coach on leaving, so each user keeps his own list state.
struct CPlayerListSettings {
    static constexpr int FILTER_FLAGS = 19;

    int32_t mi_view = 0;
    int32_t mi_secondChoice = 0;
    std::string ms_searchText;
    int32_t mi_nationalityChoice = 0;
    int32_t mi_furtherChoice = 0;
    // Flags 3 to 18 (indices 2..17) start set; flags 1, 2 and 19 clear.
    uint8_t mb_filterFlags[FILTER_FLAGS] = {};

    CPlayerListSettings();

    friend bool operator==(const CPlayerListSettings&, const CPlayerListSettings&) = default;
};

struct CUserCoach {
    static constexpr int MAX_INBOX = 50;
    static constexpr int TEAM_PAGE_VALUES = 4;     // page and three choices
    static constexpr int SEARCH_PAGE_VALUES = 4;   // page, sort, view, scroll position
    static constexpr int NATIONAL_PAGE_VALUES = 6; // page, view, scroll position, drop-down choices
    static constexpr int OPTIONS = 3;

    CStaff m_coach;                         // his human-controlled byte is set
    std::vector<CNewsEvent> mv_pendingNews; // waiting for their delivery date
    std::vector<CNewsItem> mv_inbox;        // at most MAX_INBOX after a delivery
    uint8_t mb_dayStarted = 0;              // set by the day advance before the day's processing
    uint8_t mb_teamPageSaved = 0;
    int32_t mi_teamPageState[TEAM_PAGE_VALUES] = {};
    uint8_t mb_searchPageSaved = 0;
    int32_t mi_searchPageState[SEARCH_PAGE_VALUES] = {};
    CPlayerListSettings m_searchListSettings;
    uint8_t mb_nationalPageSaved = 0;
    int32_t mi_nationalPageState[NATIONAL_PAGE_VALUES] = {};
    CPlayerListSettings m_nationalListSettings;
    uint8_t mb_options[OPTIONS] = {};

    // Everything empty or zero, the list settings as new and the options
    // 1, 0, 1.
    CUserCoach();

    // The three option bytes back to 1, 0, 1.
    void InitOptions();

    // Hands every pending event dated on or before this date into the
    // inbox, in queue order (the career's news code). An item is dated by
    // its event, but never later than the latest date given: news handed
    // over ahead of its day is dated the day it reaches the inbox.
    void DeliverNews(int day, int month, int year);
    void DeliverNews(int day, int month, int year, int latestDay, int latestMonth, int latestYear);
};

// The player screen's selection record: counts and bytes 0, every
// selection slot -1 (none).
struct CSelectionState {
    int32_t mi_count = 0;
    int32_t mi_selection = -1;
    uint8_t mb_flags[2] = {};
    int32_t mi_slots[3] = {-1, -1, -1};
    int32_t mi_secondCount = 0;
    int32_t mi_secondSlots[5] = {-1, -1, -1, -1, -1};
};

// The human users of the career; index = human player number.
extern std::vector<CUserCoach> g_UserCoaches;
