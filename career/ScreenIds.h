#pragma once
// The ids of the game's screens. The career asks for screens by these ids
// (through its shell hooks) without knowing anything of the screens
// themselves, so they live here, free of the platform layer.
#include <cstdint>

enum ScreenId : int32_t {
    LOADING_SCREEN = 100,
    MATCH_SCREEN = 101,
    TEAM_SCREEN = 102,
    MENU_SCREEN = 103,
    SETUP_GAME_SCREEN = 104,
    MAIN_SCREEN = 105,
    PLAYER_SCREEN = 106,
    PLAYER_SEARCH_SCREEN = 108,
    TOP_RATED_SCREEN = 109,
    COMPETITION_SCREEN = 110,
    TODAYS_FIXTURES_SCREEN = 113,
    TODAYS_SCOREBOARD_SCREEN = 114,
    SCORECARD_SCREEN = 115,
    STAFF_SCREEN = 116,
    TOSS_SCREEN = 117,
    CUSTOM_LEAGUE_SETUP_SCREEN = 118,
    INTERNATIONAL_SERIES_SCREEN = 119,
    CUSTOM_GAME_SCREEN = 120,
    CUSTOM_LEAGUE_SCREEN = 121,
    JOB_MARKET_SCREEN = 122,
    COUNTRY_SCREEN = 123,
    CONTRACT_SCREEN = 126,
    COMPETITION_SUMMARY_SCREEN = 127,
    AUTOSIM_SCREEN = 128,
    VIDEO_SCREEN = 130,
    RECORDS_SCREEN = 131,
    NETWORK_SCREEN = 140,
    EXIT_SCREEN = 199,
    DATA_EDITOR_SCREEN = 201,
};
