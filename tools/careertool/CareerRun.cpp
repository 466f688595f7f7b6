// careertool [--game DIR] [--saves DIR] new [--club ID] [--coaches 2]
//            [--user-nation ID] --seed S
// careertool [--game DIR] [--saves DIR] run [--club ID] [--coaches 2]
//            [--user-nation ID] --seed S
//            (--days N | --seasons N) [--check-seasons] [--auto-reply]
//            [--dump LIST] [--event SEL:TYPE:DAY:COMP ...]
//            [--scenario NAME [--check-tour]] [--autosave]
//            [--season-saves K [--rule-figures]] [steps]
// careertool [--game DIR] [--saves DIR] load FILE [--away] [--auto-reply]
//            [--check-seasons] [--dump LIST] [steps]
//
// new: the world as a new career finds it. The world is prepared for the
// first day, then the user's coach is made as the new-career screen makes
// him: a human coach record and a user coach built from it, appointed to
// the club of --club (without it he starts unemployed). --coaches 2 adds a
// second user coach, made alike, at club 1102; --user-nation ID gives the
// first coach that nation's job (the nation appoints him, as an accepted
// offer does; it cannot go with --club, as a national job ends a club job).
// Then the news of the day delivered, the two player-history files created
// in the saves folder and the first call of the day advance. Printed: the
// date, the user coaches, and every club's eleven with its roles, rating,
// overseas count and the players' contract types.
//
// run: the same new career, then its days. The day advance is called the
// way the shell calls it on Continue (once more at once when the day is left
// at its simulation step); while a holiday runs, once per tick as the
// holiday screen does. Unemployed, the user presses Continue on whatever
// screen he is shown. With --club, --user-nation or a second coach he is
// away: the holiday byte is set before every call, so the user's sides are
// captained by the computer and nothing waits for him. As the holiday
// screen, the run ends a holiday (-5) when the season changes and stops when
// the career is over. An item that awaits a reply stops the run (exit 3)
// unless --auto-reply answers it through the inbox's own replies, for the
// coach whose inbox holds it: job offers (11, 25) are declined; a squad
// request (6003 to 6007) gets the computer's squad of the type in force,
// then the positive reply; the central contracts (6008) and the contracts
// about to end (7015, handed to the assistant) the positive reply, and so
// does anything else. A reply that leaves its item awaiting a reply fails
// the run at once (exit 1); the assistant's offers must all be renewals for
// the replier's club, and there must be one when his club can pay a
// contract that may be renewed. What arrived with a day's last call is
// answered before the day is checked.
//
// --event adds a row to the season events (selector: -1 April seasons, -2
// October seasons, else a season id; type 0 to 7; day number 0 to 363; a
// competition that exists for types 0 to 4), so that a competition can be
// played in the career's first season.
//
// --scenario adds one in-memory tour to the new career before its first day
// (Scenarios.cpp); --check-tour counts the tour's faults at the end of the
// run as failed checks (the rules of CheckTour, Internationals.cpp).
// --scenario drawn-final adds no tour: the first domestic final the run
// reaches is cut to its first day, so that it ends drawn on the field and
// its first innings decide it.
//
// Printed: a line per day (date, season, day number, matches created, live
// and booked, calls of the day advance) and a line per booked match (title,
// sides, result), then the dumps asked for (news, table, fixtures,
// transfers, squads, balances) and a summary (days, matches, result kinds
// with the tie-break wins apart, champions, the international figures,
// calls per day, the career's problem lines). --dump ratings prints the
// mean Test and one-day ratings after every 31 December and 1 January (the
// day of the yearly rebuild), --dump balances the clubs' balances and
// wages after every change of season. After every change of season the old
// season's summary (SeasonSummary.cpp): its fixtures by status, the days
// they hold their grounds and the pairs holding one ground on one day,
// champions, month-ends, injuries, coaches (with their ages and the vacant
// posts),
// holidays, and its internationals (Internationals.cpp): a line per tour
// of the season (its kind and nations, state, fixtures made and played,
// and the series' status, the triangular's or the tournament's champion
// and runner-up), the Tests, one-day internationals, twenty-over
// internationals and tour matches booked, each nation's Tests and one-day
// internationals, the Tests drawn, the runs per wicket in Tests and in
// one-day internationals, the rows of the ranking tables 500 and 501 in
// their order, and the players called up to national duty and released
// (with those of them at a club). The summary's international figures are
// the whole run's: the Tests and one-day internationals a year of every
// nation, the Tests drawn and the runs per wicket.
// --check-seasons checks the season as well, every tour of it by the rules
// --check-tour applies to a scenario's tour. --seasons N stops after N
// changes of season; a career that reaches the season after the last one
// prints "career over (season 423)" and plays no more days. The same seed
// gives the same bytes; the wall times (the run's and each season's) go to
// stderr.
//
// After the days, the steps given run in their order: --save FILE (the
// career, through the saved game; a plain name goes into the saves folder),
// --save-series FILE (the world as a series file), --reseed S, --more-days
// K (the run goes on for K days), --figures and --damage (SaveCommands.cpp).
// --season-saves K saves the career after every K-th change of season as
// "Season N.scc" (N the new season's id) in the saves folder; once the run
// and its steps are done, each of those files is loaded as the load command
// loads it, must walk to the very bytes it was saved as, and is played on
// for five days with the user away and the checks after every day
// (SeasonSaves.cpp). --rule-figures prints, from all those saves, the least
// and most value under every bounded rule of the saved game beside the
// rule's bounds; a value outside fails the run.
// A save is kept only when the game can load it; otherwise the reason is
// printed and the run fails (exit 1). The steps run after the career is
// over as well (the ended career is saved, measured, damaged), except
// --more-days, which fails (exit 1) saying that no day can be played; a
// career that ends during --more-days goes on with the next step.
// load FILE [--away] loads a saved career over the world as the main menu
// does (the home page opens) and takes the same steps; with --away the
// user's side is played by the computer, as --club does for a run. Without
// it the user is present: on the day of his own match the day advance
// hands over to him (his selection, the toss, the match screen), and the
// run stops there (exit 3), saying that the user's match waits.
//
// With the news dump the inboxes are watched (NewsWatch.cpp): after every
// day each match report has reached every user coach, no item is left
// awaiting a reply once the replies are made, no text keeps a tag; the
// summary gives the items delivered per season and coach by news type.
// With --auto-reply the summary counts the replies, and their wall time goes
// to stderr.
//
// After every day the world is checked (CareerChecks.cpp); so is the day
// advance itself: a day that has not ended after 50 calls fails with its
// step, and with --seasons a season that runs past 366 days fails too; a
// club post vacant more than 120 days while free coaches were there fails
// (SeasonSummary.cpp), and so does an injury item that reads otherwise than
// it did when it arrived, or a negative count of days (NewsWatch.cpp; the
// summary gives the injury items watched).
// Exit codes: 0 the run is done (or the career is over), 1 a check or a
// step after the days failed, 2 a bad option, club, event or game folder,
// 3 an item awaits a reply or the user's match waits for him.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "career/DayAdvance.h"
#include "career/NationalSquads.h"
#include "career/News.h"
#include "career/SaveSeam.h"
#include "career/SeasonChange.h"
#include "career/ShellHooks.h"
#include "career/Transfers.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/PlayerHistory.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A day that has not ended after this many calls of the day advance is
// stuck; a season longer than this many days never ends.
constexpr int DAY_CALL_LIMIT = 50;
constexpr int SEASON_DAY_LIMIT = 366;
// The days played on from each season's save (--season-saves).
constexpr int SEASON_SAVE_DAYS = 5;

// Exit codes.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_CHECK_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;
// The user must act: an item awaits his reply, or his own match waits for
// him.
constexpr int EXIT_AWAITING_USER = 3;

// Set when the holiday screen is opened in its ending mode.
bool g_careerOver = false;
// Holidays (-5) started so far in the run.
int g_holidaysStarted = 0;

const char* const DUMP_NAMES[] = {"news", "table", "fixtures", "transfers", "squads", "ratings", "balances", "market"};

// What a run does once its days are done, in the order given: save the
// career (or the world as a series file), reseed the generator, play more
// days, print the saved game's figures, or run the damaged-saves check on
// the career as it stands.
struct CAfterStep {
    enum Kind { SAVE, SAVE_SERIES, RESEED, MORE_DAYS, FIGURES, DAMAGE };
    Kind kind = SAVE;
    std::string file;
    int number = 0;
};

// The three commands that share the options below.
enum class CRunMode { NEW, RUN, LOAD };

struct CRunOptions {
    int club = 0;
    // --coaches 2: a second user coach, at club 1102.
    int coaches = 1;
    // --user-nation: the first user coach takes this nation's job at the
    // start (0: none).
    int userNation = 0;
    int seed = 0;
    int days = -1;
    int seasons = -1;
    bool autoReply = false;
    bool checkSeasons = false;
    bool checkTour = false;
    // The market's figures checked after every season of the clubs.
    bool checkMarket = false;
    // --start-balance: every paid club's balance (and salary budget, half of
    // it) set before the first day, to try the market's checks.
    bool setStartBalance = false;
    int startBalance = 0;
    // The Game Options' autosave tick box (the 15th of every month).
    bool autosave = false;
    std::string scenario;
    std::set<std::string> dumps;
    std::vector<CCompetitionEvent> events;
    std::vector<CAfterStep> after;
    // load: the file, and --away (the user's side is played by the computer
    // while he is away, as --club does for a run).
    std::string loadFile;
    bool away = false;
    // run: --season-saves K saves the career after every K-th change of
    // season, and at the end loads each file again and plays on
    // SEASON_SAVE_DAYS days from it; --rule-figures gathers the bounded
    // values of those saves (SeasonSaves.cpp).
    int seasonSaves = 0;
    bool ruleFigures = false;

    // The user's sides are played by the computer: a club of his own, a
    // national side, or a second coach, none of whom the tool can stand in
    // for at the crease.
    bool Away() const { return club > 0 || userNation > 0 || coaches > 1; }
};

// The second user coach's club.
constexpr int32_t SECOND_COACH_CLUB = 1102;

bool Fail(const std::string& message)
{
    std::fprintf(stderr, "careertool: %s\n", message.c_str());
    return false;
}

// "SEL:TYPE:DAY:COMP" into a season-event row; checked against the loaded
// world.
bool ParseEvent(const std::string& text, CCompetitionEvent& event)
{
    int values[4] = {};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t end = i < 3 ? text.find(':', start) : text.size();
        if (end == std::string::npos || !ParseInt(text.substr(start, end - start), values[i]))
            return Fail("--event \"" + text + "\" is not SELECTOR:TYPE:DAY:COMPETITION");
        start = end + 1;
    }
    event = CCompetitionEvent();
    event.mi_seasonSelector = values[0];
    event.mi_eventType = values[1];
    event.mi_dayNumber = values[2];
    event.mi_competitionId = values[3];
    const bool seasonOk = values[0] == -1 || values[0] == -2 ||
                          (values[0] >= NEW_CALENDAR_SEASON && values[0] <= LAST_NAMED_SEASON);
    if (!seasonOk)
        return Fail("--event \"" + text + "\": the selector is -1, -2 or a season id from " +
                    std::to_string(NEW_CALENDAR_SEASON) + " to " + std::to_string(LAST_NAMED_SEASON));
    if (values[1] < 0 || values[1] > 7)
        return Fail("--event \"" + text + "\": the type is 0 to 7");
    if (!IsSeasonDayNumber(values[2]))
        return Fail("--event \"" + text + "\": the day number is 0 to " + std::to_string(SEASON_DAY_NUMBERS - 1));
    if (values[1] <= 4 && !FindCompetition(values[3]))
        return Fail("--event \"" + text + "\": no competition " + std::to_string(values[3]));
    return true;
}

bool ParseDumps(const std::string& text, std::set<std::string>& dumps)
{
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string name = text.substr(start, end - start);
        if (std::find(std::begin(DUMP_NAMES), std::end(DUMP_NAMES), name) == std::end(DUMP_NAMES))
            return Fail("--dump takes news, table, fixtures, transfers, squads, ratings, balances and market, not \"" +
                        name + "\"");
        dumps.insert(name);
        start = end + 1;
    }
    return true;
}

// The options of new, run or load; the club and events are checked against
// the world already loaded. The steps after a run (--save, --save-series,
// --reseed, --more-days, --figures, --damage) are kept in the order given.
bool ParseRunOptions(const std::vector<std::string>& args, CRunMode mode, CRunOptions& o)
{
    const bool runCommand = mode != CRunMode::NEW;
    const bool loadCommand = mode == CRunMode::LOAD;
    bool seedGiven = false;
    size_t first = 0;
    if (loadCommand) {
        if (args.empty() || args[0].empty() || args[0][0] == '-')
            return Fail("load needs the saved game's file name first");
        o.loadFile = args[0];
        first = 1;
    }
    for (size_t i = first; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (runCommand && name == "--auto-reply") {
            o.autoReply = true;
            continue;
        }
        if (runCommand && name == "--check-seasons") {
            o.checkSeasons = true;
            continue;
        }
        if (runCommand && name == "--check-market") {
            o.checkMarket = true;
            continue;
        }
        if (runCommand && !loadCommand && name == "--check-tour") {
            o.checkTour = true;
            continue;
        }
        if (runCommand && !loadCommand && name == "--autosave") {
            o.autosave = true;
            continue;
        }
        if (runCommand && !loadCommand && name == "--rule-figures") {
            o.ruleFigures = true;
            continue;
        }
        if (loadCommand && name == "--away") {
            o.away = true;
            continue;
        }
        if (runCommand && (name == "--figures" || name == "--damage")) {
            CAfterStep step;
            step.kind = name == "--figures" ? CAfterStep::FIGURES : CAfterStep::DAMAGE;
            o.after.push_back(step);
            continue;
        }
        const bool stepOption =
            name == "--save" || name == "--save-series" || name == "--reseed" || name == "--more-days";
        const bool known = (!loadCommand && (name == "--club" || name == "--seed" || name == "--coaches" ||
                                             name == "--user-nation")) ||
                           (runCommand && (stepOption || name == "--dump")) ||
                           (runCommand && !loadCommand &&
                            (name == "--days" || name == "--seasons" || name == "--event" || name == "--scenario" ||
                             name == "--season-saves" || name == "--start-balance"));
        if (!known)
            return Fail("unknown option \"" + name + "\"");
        if (i + 1 >= args.size())
            return Fail(name + " needs a value");
        const std::string& value = args[++i];
        if (name == "--dump") {
            if (!ParseDumps(value, o.dumps))
                return false;
            continue;
        }
        if (name == "--scenario") {
            o.scenario = value;
            continue;
        }
        if (name == "--event") {
            CCompetitionEvent event;
            if (!ParseEvent(value, event))
                return false;
            o.events.push_back(event);
            continue;
        }
        if (name == "--save" || name == "--save-series") {
            CAfterStep step;
            step.kind = name == "--save" ? CAfterStep::SAVE : CAfterStep::SAVE_SERIES;
            step.file = value;
            o.after.push_back(step);
            continue;
        }
        int number = 0;
        if (!ParseInt(value, number))
            return Fail(name + " needs a whole number");
        if (name == "--reseed" || name == "--more-days") {
            if (name == "--more-days" && number < 1)
                return Fail("--more-days must be at least 1");
            CAfterStep step;
            step.kind = name == "--reseed" ? CAfterStep::RESEED : CAfterStep::MORE_DAYS;
            step.number = number;
            o.after.push_back(step);
        } else if (name == "--club")
            o.club = number;
        else if (name == "--coaches")
            o.coaches = number;
        else if (name == "--user-nation")
            o.userNation = number;
        else if (name == "--seed") {
            o.seed = number;
            seedGiven = true;
        } else if (name == "--days")
            o.days = number;
        else if (name == "--season-saves")
            o.seasonSaves = number;
        else if (name == "--start-balance") {
            o.setStartBalance = true;
            o.startBalance = number;
        }
        else
            o.seasons = number;
    }
    if (!seedGiven && !loadCommand)
        return Fail("--seed is required");
    if (runCommand && !loadCommand && (o.days < 0) == (o.seasons < 0))
        return Fail("run takes one of --days N and --seasons N");
    if (runCommand && (o.days == 0 || o.seasons == 0))
        return Fail("--days and --seasons must be at least 1");
    if (o.seasonSaves < 0)
        return Fail("--season-saves must be at least 1");
    if (o.ruleFigures && o.seasonSaves == 0)
        return Fail("--rule-figures needs --season-saves");
    if (o.checkTour && o.scenario.empty())
        return Fail("--check-tour needs --scenario");
    if (o.checkTour && o.scenario == DRAWN_FINAL_SCENARIO)
        return Fail("--check-tour needs a tour's --scenario, not " + o.scenario);
    // The autosave is written inside the day advance's call, where the
    // final's cut may stand.
    if (o.autosave && o.scenario == DRAWN_FINAL_SCENARIO)
        return Fail("--autosave cannot go with --scenario " + o.scenario +
                    ": an autosave on the final's day would keep the final cut");
    if (o.club != 0) {
        // The new-career screen offers the clubs that take part in the coach
        // market.
        const CTeam* club = FindTeam(o.club);
        if (!club || o.club < 1000 || !IsFullClub(o.club))
            return Fail("no club " + std::to_string(o.club) + " to coach");
    }
    if (o.coaches < 1 || o.coaches > 2)
        return Fail("--coaches takes 1 or 2");
    if (o.coaches == 2) {
        if (!FindTeam(SECOND_COACH_CLUB))
            return Fail("no club " + std::to_string(SECOND_COACH_CLUB) + " for the second coach");
        if (o.club == SECOND_COACH_CLUB)
            return Fail("--club " + std::to_string(SECOND_COACH_CLUB) + " is the second coach's club");
    }
    if (o.userNation != 0) {
        if (o.userNation < 1 || o.userNation >= 1000 || !FindCountry(o.userNation))
            return Fail("no nation " + std::to_string(o.userNation) + " to coach");
        // Taking a national job ends a club job.
        if (o.club != 0)
            return Fail("--user-nation and --club: a coach holds one of the two jobs");
    }
    return true;
}

// ------------------------------------------------------------ texts

std::string PlayerText(int32_t index)
{
    if (index <= 0 || index >= static_cast<int32_t>(g_Players.size()))
        return "none (" + std::to_string(index) + ")";
    const CPlayer& p = g_Players[static_cast<size_t>(index)];
    return std::string(p.ms_firstName) + " " + p.ms_surname + " (" + std::to_string(index) + ")";
}

void PrintUserCoach()
{
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        const CStaff& c = g_UserCoaches[i].m_coach;
        const CStaff* record = FindStaff(c.mi_id);
        std::printf("user coach %zu: %s %s (staff %d), club %s, national side %s, human %d, inbox %zu\n", i,
                    c.ms_firstName, c.ms_surname, c.mi_id, c.mi_teamId > 0 ? SideText(c.mi_teamId).c_str() : "none",
                    c.mi_countryId > 0 ? SideText(c.mi_countryId).c_str() : "none",
                    record ? record->mb_humanControlled : -1, g_UserCoaches[i].mv_inbox.size());
    }
}

// A club's eleven as the new career set it: batting order with each
// player's contract type for the club, the four roles, rating and overseas
// count.
void PrintClubEleven(const CTeam& club)
{
    std::printf("club %s: rating %.2f, overseas %d, substitute overseas %d, coach %d%s\n",
                SideText(club.mi_id).c_str(), static_cast<double>(club.mf_teamRating), club.mi_overseasCount,
                club.mi_substituteOverseasCount, club.mi_coachId, club.mb_humanManaged ? " (human)" : "");
    for (int slot = 0; slot < CTeam::ELEVEN; ++slot) {
        const int32_t index = club.mi_eleven[slot];
        if (index <= 0 || index >= static_cast<int32_t>(g_Players.size())) {
            std::printf("  %2d. empty (%d)\n", slot + 1, index);
            continue;
        }
        const CPlayer& p = g_Players[static_cast<size_t>(index)];
        std::printf("  %2d. %-36s %s\n", slot + 1, PlayerText(index).c_str(),
                    GetContractTypeText(p.ContractFor(club.mi_id).mi_type));
    }
    std::printf("  captain %s, keeper %s, opening bowlers %s and %s\n", PlayerText(club.mi_captain).c_str(),
                PlayerText(club.mi_wicketKeeper).c_str(), PlayerText(club.mi_openingBowler1).c_str(),
                PlayerText(club.mi_openingBowler2).c_str());
}

// The two player-history files as the new career left them: their sizes,
// and the first int of the index (-1: no lines).
void PrintHistoryFiles(const std::string& savesFolder)
{
    namespace fs = std::filesystem;
    for (const char* name : {PLAYER_HISTORY_DATA_FILE, PLAYER_HISTORY_INDEX_FILE}) {
        std::error_code error;
        const auto size = fs::file_size(fs::path(savesFolder) / name, error);
        if (error)
            std::printf("history file %s: missing\n", name);
        else
            std::printf("history file %s: %ju bytes\n", name, static_cast<uintmax_t>(size));
    }
}

void PrintNewCareer()
{
    const CCalendar& c = *g_pCalendar;
    std::printf("date: %s %s, season %d, day %d, day step %d, holiday %d\n", FormatDate(c.m_date),
                FormatClockTime(c.m_date), c.m_date.mi_seasonId, c.m_date.mi_dayNumber, c.mi_dayStep, c.mb_holiday);
    std::printf("user side: %s\n", SideText(c.mi_userTeamId).c_str());
    PrintUserCoach();
    for (const CTeam& club : g_Teams)
        PrintClubEleven(club);
}

// The kinds of result the summary counts: the result kinds, except that a
// win decided by a tie-break (its margin a code below 0, the kind 1 or 2
// only saying which innings the winner batted in) is a kind of its own.
enum : int32_t {
    RESULTCLASS_RUN_RATE = 11,
    RESULTCLASS_FEWER_WICKETS,
    RESULTCLASS_FIRST_INNINGS,
    RESULTCLASS_FIRST_INNINGS_RUN_RATE,
    RESULTCLASS_OTHER_TIE_BREAK,
};

int32_t ResultClass(int32_t kind, int32_t margin)
{
    if ((kind != RESULT_WON_WICKETS && kind != RESULT_WON_RUNS) || margin >= 0)
        return kind;
    switch (margin) {
    case MARGIN_RUN_RATE: return RESULTCLASS_RUN_RATE;
    case MARGIN_FEWER_WICKETS: return RESULTCLASS_FEWER_WICKETS;
    case MARGIN_FIRST_INNINGS: return RESULTCLASS_FIRST_INNINGS;
    case MARGIN_FIRST_INNINGS_RUN_RATE: return RESULTCLASS_FIRST_INNINGS_RUN_RATE;
    default: return RESULTCLASS_OTHER_TIE_BREAK;
    }
}

const char* ResultClassText(int32_t resultClass)
{
    switch (resultClass) {
    case RESULT_WON_WICKETS: return "won by wickets";
    case RESULT_WON_RUNS: return "won by runs";
    case RESULT_TIED: return "tied";
    case RESULT_DRAWN: return "drawn";
    case RESULT_WON_INNINGS: return "won by an innings";
    case RESULT_NO_RESULT: return "no result";
    case RESULTCLASS_RUN_RATE: return "won on run rate";
    case RESULTCLASS_FEWER_WICKETS: return "won with fewer wickets down";
    case RESULTCLASS_FIRST_INNINGS: return "won on first-innings total";
    case RESULTCLASS_FIRST_INNINGS_RUN_RATE: return "won on first-innings run rate";
    case RESULTCLASS_OTHER_TIE_BREAK: return "won on another tie-break";
    default: return "unknown";
    }
}

// ------------------------------------------------------------ the career

// A human coach record and the user coach built from it, as the
// new-career screen makes them, appointed to the club (0: unemployed).
void AddUserCoach(int32_t clubId)
{
    const CStaff coach = MakeHumanCoach(clubId, nullptr, nullptr);
    g_Staff.push_back(coach);
    CUserCoach user;
    user.m_coach = coach;
    g_UserCoaches.push_back(user);
    if (clubId > 0) {
        if (CTeam* club = FindTeam(clubId))
            club->AppointCoach(coach.mi_id);
    }
}

// The user coach takes the nation's job as an accepted offer gives it: the
// nation appoints him (its former coach leaves), and both his records name
// the nation with the national-job marker set.
void TakeNationalJob(size_t coachIndex, int32_t nationId)
{
    CCountry* nation = FindCountry(nationId);
    if (!nation || coachIndex >= g_UserCoaches.size())
        return;
    const int32_t staffId = g_UserCoaches[coachIndex].m_coach.mi_id;
    nation->AppointCoach(staffId);
    if (CStaff* record = FindStaff(staffId)) {
        record->mi_countryId = nationId;
        record->mi_nationalJob = 1;
    }
    CStaff& own = g_UserCoaches[coachIndex].m_coach;
    own.mi_countryId = nationId;
    own.mi_nationalJob = 1;
}

// The new-career screen's Continue, up to (not including) its call of the
// day advance, on a world that the main menu has prepared.
bool StartNewCareer(const CRunOptions& o, CCalendar& calendar, const std::string& savesFolder)
{
    calendar = CCalendar();
    g_pCalendar = &calendar;
    GameSrand(static_cast<uint32_t>(o.seed));
    ClearCareerProblems();
    g_UserCoaches.clear();
    for (const CCompetitionEvent& event : o.events)
        g_CompetitionEvents.push_back(event);

    // The main menu's New Game.
    SetupNewCareerWorld();
    calendar.mi_mode = GAMEMODE_CAREER;

    // The screen's Continue. The save-name tag takes the career's first
    // date rather than the machine's, so that a run does not depend on the
    // day it is made.
    calendar.mi_tagDay = calendar.m_date.mi_day;
    calendar.mi_tagMonth = calendar.m_date.mi_month;
    calendar.mi_tagNumber = GameRand() % 770 + 7;
    calendar.mi_userTeamId = o.club;

    AddUserCoach(o.club);
    calendar.mi_userCoachIndex = 0;
    if (o.coaches == 2)
        AddUserCoach(SECOND_COACH_CLUB);
    if (o.userNation > 0)
        TakeNationalJob(0, o.userNation);
    for (CUserCoach& u : g_UserCoaches)
        u.DeliverNews(calendar.m_date.mi_day, calendar.m_date.mi_month, calendar.m_date.mi_year);
    const CStaff& first = g_UserCoaches.front().m_coach;
    calendar.mi_userTeamId = first.mi_teamId > 0 ? first.mi_teamId : first.mi_countryId;
    if (!WritePlayerHistoryFiles(savesFolder, {}))
        return Fail("cannot write the player-history files in \"" + savesFolder + "\"");
    calendar.mb_holiday = 0;
    calendar.mb_autosave = o.autosave ? 1 : 0;
    calendar.mb_frozenAges = 0;
    calendar.mb_frozenAges2 = 0;
    return true;
}

// The first item of any user coach that awaits a reply, as the shell looks
// for it after every call; nullptr when none.
CNewsItem* FirstAwaitingItem(CUserCoach*& owner, size_t& coachIndex)
{
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        for (CNewsItem& item : g_UserCoaches[i].mv_inbox) {
            if (item.AwaitsReply()) {
                owner = &g_UserCoaches[i];
                coachIndex = i;
                return &item;
            }
        }
    }
    return nullptr;
}

// A reply that left something wrong behind, for the day's checks.
std::string ReplyFault(size_t coachIndex, int32_t id, int32_t type, const std::string& what)
{
    return "user coach " + std::to_string(coachIndex) + "'s item " + std::to_string(id) + " (type " +
           std::to_string(type) + "): " + what;
}

// The nation a squad request is about: its first binding.
CCountry* RequestNation(const CNewsItem& item)
{
    if (item.mv_bindings.empty() || item.mv_bindings[0].mi_kind != LINK_NATION)
        return nullptr;
    return FindCountry(item.mv_bindings[0].mi_id);
}

// The computer's squad of the type in force, put in the nation's selection
// list without calling anyone up (confirming the squad does that); gives
// the number of players listed.
size_t NameComputerSquad(CCountry& nation)
{
    switch (SquadRulesType(nation.mi_squadType)) {
    case SQUAD_HOME_TEST:
        nation.AutoSelectHomeTestSquad(1);
        return nation.mv_testSelection.size();
    case SQUAD_TOURING_TEST:
        nation.AutoSelectTouringTestSquad(1);
        return nation.mv_testSelection.size();
    case SQUAD_ONE_DAY:
    case SQUAD_GROUP_ONE_DAY:
        nation.AutoSelectOneDaySquad(1);
        return nation.mv_oneDaySelection.size();
    default:
        return 0;
    }
}

// Whether a squad player of the club may be offered a new contract now (his
// contract has run out and he is not retiring).
bool ContractsEnding(int32_t clubId)
{
    const CTeam* club = clubId > 0 ? FindTeam(clubId) : nullptr;
    if (!club)
        return false;
    for (int32_t index : club->mi_squad)
        if (index > 0 && GetTransferBlockReason(index, clubId, true) == 0)
            return true;
    return false;
}

// Whether the assistant has a contract to renew at the coach's club: a
// squad player whose contract may be renewed now, and a wage budget left
// for at least the least wage (a club over its budget offers nothing).
bool RenewalsDue(size_t coachIndex)
{
    const int32_t clubId = g_UserCoaches[coachIndex].m_coach.mi_teamId;
    const CTeam* club = clubId > 0 ? FindTeam(clubId) : nullptr;
    return club && club->GetWageBudgetLeft() >= MINIMUM_WAGE && ContractsEnding(clubId);
}

CNewsItem* FindInboxItem(size_t coachIndex, int32_t id)
{
    for (CNewsItem& item : g_UserCoaches[coachIndex].mv_inbox)
        if (item.mi_id == id)
            return &item;
    return nullptr;
}

// --auto-reply, through the inbox's own replies for the coach whose inbox
// holds the item: job offers are declined; the contracts about to end go to
// the assistant, who must make renewal offers for the replier's club and
// for no other; a squad request is answered with the computer's squad of
// the type in force; central contracts are chosen as listed; anything else
// gets its positive reply. Gives the line printed for the reply; what the
// reply left wrong goes to faults (an item still awaiting its reply among
// them).
std::string AnswerItem(size_t coachIndex, CNewsItem& asked, std::vector<std::string>& faults,
                       CMarketWatch& market)
{
    const int32_t index = static_cast<int32_t>(coachIndex);
    const int32_t type = asked.mi_newsType;
    const int32_t id = asked.mi_id;
    auto fault = [&](const std::string& what) { faults.push_back(ReplyFault(coachIndex, id, type, what)); };
    std::string line;
    const size_t offersBefore = g_TransferOffers.size();
    const bool renewalsDue = type == NEWS_TRANSFER_CONTRACTS_ENDING && RenewalsDue(coachIndex);
    if (type == NEWS_COACH_JOB_OFFER || type == NEWS_COACH_NATIONAL_JOB_OFFER) {
        asked.Decline(index);
        line = "declined";
    } else {
        if (type >= NEWS_INTERNATIONAL_SQUAD_HOME_TEST && type <= NEWS_INTERNATIONAL_SQUAD_TOURNAMENT) {
            if (CCountry* nation = RequestNation(asked)) {
                const size_t named = NameComputerSquad(*nation);
                line = "squad type " + std::to_string(nation->mi_squadType) + ", " + std::to_string(named) +
                       " players named, ";
            } else {
                line = "no nation to name a squad for, ";
            }
        }
        asked.Accept(index);
        line += "accepted";
    }
    if (type == NEWS_TRANSFER_CONTRACTS_ENDING) {
        const int32_t clubId = g_UserCoaches[coachIndex].m_coach.mi_teamId;
        size_t own = 0;
        for (size_t i = offersBefore; i < g_TransferOffers.size(); ++i) {
            const CTransferOffer& offer = g_TransferOffers[i];
            if (offer.mi_clubId == clubId && offer.mb_renewal)
                ++own;
            else
                fault("the assistant's offer to player " + std::to_string(offer.mi_player) + " is for " +
                      SideText(offer.mi_clubId) + ", not a renewal for the replier's club");
        }
        if (renewalsDue && own == 0)
            fault("no renewal offer for " + SideText(clubId) + ", which can pay one");
        CReminderReply reply;
        reply.mi_clubId = clubId;
        reply.mi_renewalOffers = static_cast<int>(own);
        reply.mb_contractsEnding = ContractsEnding(clubId);
        market.NoteReminder(reply);
        line += ", " + std::to_string(own) + " renewal offers for " + SideText(clubId);
    }
    // The reply ran on the item in the inbox; should it have brought news
    // into that inbox, the item is found again by its id.
    const CNewsItem* item = FindInboxItem(coachIndex, id);
    if (!item) {
        fault("left the inbox during its reply");
        return line;
    }
    if (!item->ms_replyText.empty())
        line += ": " + item->ms_replyText;
    if (item->AwaitsReply())
        fault("still awaits a reply after its answer");
    const std::string body = ExpandNewsText(*item, item->ms_body);
    for (const std::string* text : {&item->ms_headline, &item->ms_replyText, &body}) {
        if (text->find('<') != std::string::npos)
            fault("keeps a tag after its answer: " + *text);
    }
    return line;
}

class CCareerRun {
public:
    explicit CCareerRun(const CRunOptions& o)
        : m_options(o), m_seasonWatch(o.checkSeasons), mi_targetDays(o.days), mi_targetSeasons(o.seasons),
          m_seasonSaves(o.ruleFigures)
    {
        if (WatchesNews())
            m_newsWatch.Start();
        m_market.Start();
    }

    // The whole run (playDays: first the days of --days or --seasons), then
    // the steps after it; the exit code.
    int Run(bool playDays = true);
    // The new-career screen's one call of the day advance.
    void FirstCall();
    // A loaded career's finished matches were booked, and reported, before
    // it was saved (those that ended on the saved day but were not yet
    // booked are still live): they are not the days' bookings of this run.
    void TakeMatchesBookedBeforeLoad();

private:
    bool HolidayRuns() const { return g_pCalendar->mb_holiday != 0; }
    bool SameDay(const CDate& a, const CDate& b) const
    {
        return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
    }
    void BeginDay();
    // One call of the day advance; false when the career is over. With
    // --club the holiday byte is set first unless this is the new-career
    // screen's call.
    bool Call(bool screenCall = false);
    // One Continue (or one holiday tick); false when the run must stop.
    bool Step();
    // After a day has ended: its line, the checks; false when a check
    // failed.
    bool EndDay();
    // Replies after a call, as the shell shows the awaiting item; false
    // when the run must stop for it.
    bool HandleAwaitingItem();
    // True, with its line printed, when the day advance has handed over
    // to the user's own match (his selection on the team page, the toss,
    // the match screen), which the tool cannot play for a user who is
    // present: the run must stop there.
    bool UserMatchWaits();
    void NoteBookedMatches();
    void PrintSummary(const char* ending);
    // Days until the target is reached (true) or the run must stop (false,
    // with the ending set).
    bool RunDays();
    // The career is over and every check held: the steps after the days
    // still run (the ended career can be saved, reseeded, measured), except
    // more days, which cannot be played.
    bool EndedCleanly() const { return mb_careerOver && mi_exit == EXIT_DONE; }
    // One step after the days; false when the run must stop.
    bool RunStep(const CAfterStep& step);
    // --season-saves: each file loaded, walked, and played on; false when
    // one fails.
    bool PlaySeasonSaves();

    const CRunOptions& m_options;
    CCareerChecker m_checker;
    // With the news dump, the inbox rules are checked after every day too,
    // and the inboxes watched.
    CNewsChecker m_newsChecker;
    CNewsWatch m_newsWatch;
    CInjuryNewsWatch m_injuryNews;
    bool WatchesNews() const { return m_options.dumps.count("news") != 0; }
    // What the day's replies left wrong.
    std::vector<std::string> mv_replyFaults;
    // The replies of the run and the wall time they took.
    int mi_replies = 0;
    double md_replySeconds = 0.0;
    CSeasonWatch m_seasonWatch;
    CBalanceWatch m_balances;
    CMarketWatch m_market;

    // The day in progress.
    CDate m_dayStart;
    int32_t mi_nextIdAtStart = 0;
    int mi_callsToday = 0;
    int mi_bookedToday = 0;
    std::vector<std::string> mv_bookedLines;

    // The whole run.
    int mi_days = 0;
    int mi_seasonsDone = 0;
    int mi_daysThisSeason = 0;
    long mi_totalCalls = 0;
    int mi_mostCalls = 0;
    std::string ms_mostCallsDay;
    int mi_created = 0;
    int mi_booked = 0;
    // By ResultClass.
    std::map<int32_t, int> m_resultKinds;
    std::set<int32_t> m_bookedIds;
    int mi_exit = EXIT_DONE;
    const int mi_refusedSavesAtStart = RefusedCareerSaves();
    const int mi_failedHistoriesAtStart = FailedPlayerHistoryUpdates();
    bool mb_careerOver = false;
    int mi_targetDays = -1;
    int mi_targetSeasons = -1;
    std::string ms_ending = "done";
    CSeasonSaves m_seasonSaves;
};

void CCareerRun::BeginDay()
{
    m_dayStart = g_pCalendar->m_date;
    mi_nextIdAtStart = g_nextMatchId;
    mi_callsToday = 0;
    mi_bookedToday = 0;
    mv_bookedLines.clear();
    m_seasonWatch.BeginDay();
}

void CCareerRun::NoteBookedMatches()
{
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        if (!match || !m_bookedIds.insert(match->mi_matchId).second)
            continue;
        ++mi_bookedToday;
        ++mi_booked;
        ++m_resultKinds[ResultClass(match->mi_resultKind, match->mi_margin)];
        m_seasonWatch.MatchBooked(*match);
        if (WatchesNews())
            m_newsWatch.MatchBooked(match->mi_matchId, match->mi_resultKind);
        char line[512];
        std::snprintf(line, sizeof line, "  booked: match %d, %s: %s v %s: %s", match->mi_matchId, match->GetTitle(),
                      match->GetSideName(match->mi_homeId), match->GetSideName(match->mi_awayId),
                      match->GetSituationText());
        mv_bookedLines.push_back(line);
    }
}

void CCareerRun::TakeMatchesBookedBeforeLoad()
{
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches)
        if (match)
            m_bookedIds.insert(match->mi_matchId);
}

bool CCareerRun::Call(bool screenCall)
{
    if (m_options.Away() && !screenCall)
        g_pCalendar->mb_holiday = 1; // the user is away
    ++mi_callsToday;
    ++mi_totalCalls;
    const bool scenario = !m_options.scenario.empty();
    if (scenario)
        ScenarioBeforeCall();
    g_pCalendar->AdvanceDay();
    if (scenario)
        ScenarioAfterCall();
    NoteBookedMatches();
    if (g_careerOver) {
        mb_careerOver = true;
        return false;
    }
    return true;
}

bool CCareerRun::Step()
{
    // The holiday screen: a holiday until the season changes ends when it
    // has changed.
    if (!m_options.Away() && HolidayRuns() && g_autoSimCode == AUTOSIM_HOLIDAY &&
        g_pCalendar->m_date.mi_seasonId != g_holidaySeasonId) {
        g_pCalendar->mb_holiday = 0;
        ShellSwitchScreen(MAIN_SCREEN);
        std::printf("  holiday ends: season %d\n", g_pCalendar->m_date.mi_seasonId);
    }
    if (HolidayRuns() || m_options.Away())
        return Call();
    // Continue: the histories are emptied, the day advance called, and
    // called once more when it stopped at the simulation step.
    ShellStandIn().mv_back.clear();
    ShellStandIn().mv_forward.clear();
    if (!Call())
        return false;
    if (g_pCalendar->mi_dayStep == DAYSTEP_SIMULATE)
        return Call();
    return true;
}

bool CCareerRun::HandleAwaitingItem()
{
    for (;;) {
        CUserCoach* owner = nullptr;
        size_t coachIndex = 0;
        CNewsItem* item = FirstAwaitingItem(owner, coachIndex);
        if (!item)
            return true;
        if (!m_options.autoReply) {
            std::printf("stopped: %s: user coach %zu's item %d (type %d, \"%s\") awaits a reply\n",
                        FormatDate(g_pCalendar->m_date), coachIndex, item->mi_id, item->mi_newsType,
                        item->ms_headline.c_str());
            mi_exit = EXIT_AWAITING_USER;
            return false;
        }
        const int32_t id = item->mi_id;
        const int32_t type = item->mi_newsType;
        const std::string headline = item->ms_headline;
        const auto started = std::chrono::steady_clock::now();
        const std::string answer = AnswerItem(coachIndex, *item, mv_replyFaults, m_market);
        md_replySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ++mi_replies;
        std::printf("  reply: user coach %zu's item %d (type %d, \"%s\"): %s\n", coachIndex, id, type,
                    headline.c_str(), answer.c_str());
        // An answer that leaves the item open would be asked again for
        // ever.
        const CNewsItem* again = FindInboxItem(coachIndex, id);
        if (again && again->AwaitsReply()) {
            for (const std::string& fault : mv_replyFaults)
                std::printf("check failed: %s: %s\n", FormatDate(g_pCalendar->m_date), fault.c_str());
            mi_exit = EXIT_CHECK_FAILED;
            return false;
        }
    }
}

bool CCareerRun::UserMatchWaits()
{
    if (m_options.Away() || HolidayRuns())
        return false;
    const int32_t step = g_pCalendar->mi_dayStep;
    if (step != DAYSTEP_CHECK_SELECTION && step != DAYSTEP_USER_MATCH && step != DAYSTEP_MATCH_SCREEN)
        return false;
    std::printf("stopped: %s: the user's match waits: %s plays today (day step %d); with --away the computer "
                "plays it\n",
                FormatDate(g_pCalendar->m_date), SideText(g_pCalendar->mi_userTeamId).c_str(), step);
    mi_exit = EXIT_AWAITING_USER;
    return true;
}

bool CCareerRun::EndDay()
{
    const int created = g_nextMatchId - mi_nextIdAtStart;
    mi_created += created;
    ++mi_days;
    ++mi_daysThisSeason;
    std::printf("%s (season %d, day %d): created %d, live %zu, booked %d, calls %d\n", FormatDate(m_dayStart),
                m_dayStart.mi_seasonId, m_dayStart.mi_dayNumber, created, g_LiveMatches.size(), mi_bookedToday,
                mi_callsToday);
    for (const std::string& line : mv_bookedLines)
        std::printf("%s\n", line.c_str());
    if (!m_options.scenario.empty())
        PrintScenarioDay();
    // What arrived with the day's last call is answered before the day is
    // checked.
    if (m_options.autoReply && !HandleAwaitingItem())
        return false;
    if (mi_callsToday > mi_mostCalls) {
        mi_mostCalls = mi_callsToday;
        ms_mostCallsDay = FormatDate(m_dayStart);
    }
    std::vector<std::string> faults;
    faults.swap(mv_replyFaults);
    // At the day's end every match left live stands at its close of play:
    // one still in play waits for somebody (a user who never comes) and
    // would never end.
    for (const auto& match : g_LiveMatches)
        if (match && match->mi_status != MATCHSTATUS_FINISHED && match->mi_status != MATCHSTATUS_CLOSE_OF_PLAY)
            faults.push_back("match " + std::to_string(match->mi_matchId) + " is left live at the day's end: status "
                             + std::to_string(match->mi_status) + ", decision " + std::to_string(match->mi_decision));
    m_checker.Check(faults);
    m_injuryNews.EndDay(faults);
    // The day has ended and the calendar stands on the next one: an event
    // still pending must be dated on it or later (the next morning hands
    // over everything up to the day after).
    if (WatchesNews()) {
        m_newsChecker.Check(g_pCalendar->m_date, faults);
        m_newsWatch.EndDay(m_options.autoReply, faults);
    }
    m_seasonWatch.EndDay(faults);
    const int32_t seasonNow = g_pCalendar->m_date.mi_seasonId;
    // The last day of the year and the first, whose morning rebuilds the
    // tables: what the rebuild alone moved.
    const bool yearsEnd = (m_dayStart.mi_day == 31 && m_dayStart.mi_month == 12) ||
                          (m_dayStart.mi_day == 1 && m_dayStart.mi_month == 1);
    if (m_options.dumps.count("ratings") && yearsEnd)
        PrintRatingMeans(m_dayStart);
    if (m_options.dumps.count("balances"))
        m_balances.EndDay(seasonNow != m_dayStart.mi_seasonId, m_dayStart.mi_seasonId);
    m_market.EndDay(seasonNow != m_dayStart.mi_seasonId, m_dayStart.mi_seasonId, m_options.checkMarket, faults);
    if (seasonNow != m_dayStart.mi_seasonId)
        m_seasonWatch.SeasonChanged(m_dayStart.mi_seasonId, m_dayStart, g_holidaysStarted,
                                    IsCareerOver(seasonNow), faults);
    for (const std::string& fault : faults)
        std::printf("check failed: %s: %s\n", FormatDate(m_dayStart), fault.c_str());
    if (!faults.empty()) {
        mi_exit = EXIT_CHECK_FAILED;
        return false;
    }
    return true;
}

void CCareerRun::FirstCall()
{
    BeginDay();
    Call(true);
    // The screen then opens the home page with empty histories.
    ShellSwitchScreen(MAIN_SCREEN);
    ShellStandIn().mv_back.clear();
    ShellStandIn().mv_forward.clear();
}

bool CCareerRun::RunDays()
{
    int seasonAtStart = g_pCalendar->m_date.mi_seasonId;
    auto seasonStarted = std::chrono::steady_clock::now();
    for (;;) {
        const bool dayEnded = !SameDay(m_dayStart, g_pCalendar->m_date);
        if (dayEnded) {
            const int seasonNow = g_pCalendar->m_date.mi_seasonId;
            if (!EndDay()) {
                ms_ending = "check failed";
                return false;
            }
            if (seasonNow != seasonAtStart) {
                ++mi_seasonsDone;
                mi_daysThisSeason = 0;
                if (m_options.seasonSaves > 0) {
                    m_seasonSaves.Time("season " + std::to_string(seasonAtStart), seasonStarted);
                    if (mi_seasonsDone % m_options.seasonSaves == 0 && !m_seasonSaves.Save()) {
                        mi_exit = EXIT_CHECK_FAILED;
                        ms_ending = "check failed";
                        return false;
                    }
                    seasonStarted = std::chrono::steady_clock::now();
                }
                seasonAtStart = seasonNow;
            }
            if ((mi_targetDays > 0 && mi_days >= mi_targetDays) ||
                (mi_targetSeasons > 0 && mi_seasonsDone >= mi_targetSeasons))
                return true;
            if (mi_targetSeasons > 0 && mi_daysThisSeason > SEASON_DAY_LIMIT) {
                std::printf("check failed: %s: season %d has run past %d days\n", FormatDate(m_dayStart),
                            g_pCalendar->m_date.mi_seasonId, SEASON_DAY_LIMIT);
                mi_exit = EXIT_CHECK_FAILED;
                ms_ending = "check failed";
                return false;
            }
            BeginDay();
        } else if (mi_callsToday >= DAY_CALL_LIMIT) {
            std::printf("check failed: %s: the day has not ended after %d calls (day step %d)\n",
                        FormatDate(m_dayStart), DAY_CALL_LIMIT, g_pCalendar->mi_dayStep);
            mi_exit = EXIT_CHECK_FAILED;
            ms_ending = "check failed";
            return false;
        }
        if (!HandleAwaitingItem()) {
            ms_ending = "awaiting a reply";
            return false;
        }
        if (UserMatchWaits()) {
            ms_ending = "the user's match waits";
            return false;
        }
        if (!Step()) {
            ms_ending = "career over";
            // The ending may open before the day has ended: the day is
            // counted, checked and its season summed up all the same.
            if (!EndDay())
                ms_ending = "check failed";
            std::printf("career over (season %d)\n", g_pCalendar->m_date.mi_seasonId);
            return false;
        }
    }
}

bool CCareerRun::RunStep(const CAfterStep& step)
{
    switch (step.kind) {
    case CAfterStep::SAVE:
    case CAfterStep::SAVE_SERIES:
        if (SaveCareerFile(step.file, step.kind == CAfterStep::SAVE_SERIES))
            return true;
        break;
    case CAfterStep::RESEED:
        GameSrand(static_cast<uint32_t>(step.number));
        std::printf("reseeded: %d\n", step.number);
        return true;
    case CAfterStep::MORE_DAYS:
        if (mb_careerOver) {
            std::printf("more days failed: the career is over (season %d); no day can be played\n",
                        g_pCalendar->m_date.mi_seasonId);
            mi_exit = EXIT_CHECK_FAILED;
            return false;
        }
        // The run stopped with the day ended: the next one starts here.
        mi_targetDays = mi_days + step.number;
        mi_targetSeasons = -1;
        BeginDay();
        return RunDays() || EndedCleanly();
    case CAfterStep::FIGURES:
        if (PrintSaveFigures())
            return true;
        break;
    case CAfterStep::DAMAGE:
        if (RunSaveDamage())
            return true;
        break;
    }
    mi_exit = EXIT_CHECK_FAILED;
    ms_ending = "check failed";
    return false;
}

int CCareerRun::Run(bool playDays)
{
    bool going = true;
    // The first call was the new-career screen's; a loaded career may have
    // ended before it was saved.
    if (IsCareerOver(g_pCalendar->m_date.mi_seasonId))
        mb_careerOver = true;
    if (mb_careerOver)
        ms_ending = "career over";
    else if (playDays)
        going = RunDays() || EndedCleanly();
    for (size_t i = 0; going && i < m_options.after.size(); ++i)
        going = RunStep(m_options.after[i]);
    PrintSummary(ms_ending.c_str());
    if (m_options.seasonSaves > 0) {
        if (mi_exit == EXIT_DONE && !PlaySeasonSaves())
            mi_exit = EXIT_CHECK_FAILED;
        m_seasonSaves.PrintRuleFigures();
        m_seasonSaves.PrintTimes();
    }
    return mi_exit;
}

bool CCareerRun::PlaySeasonSaves()
{
    // Each file as the main menu loads it, then the days played as the run
    // played them: the user away, his items answered.
    CRunOptions again = m_options;
    again.after.clear();
    again.dumps.clear();
    again.seasonSaves = 0;
    again.scenario.clear();
    again.seasons = -1;
    again.days = SEASON_SAVE_DAYS;
    bool clean = m_seasonSaves.Faults() == 0;
    for (const std::string& file : m_seasonSaves.Files()) {
        auto started = std::chrono::steady_clock::now();
        if (!LoadCareerFile(file))
            return false;
        m_seasonSaves.Time("load " + file, started);
        ShellSwitchScreen(MAIN_SCREEN);
        ShellStandIn().mv_back.clear();
        ShellStandIn().mv_forward.clear();
        started = std::chrono::steady_clock::now();
        if (!m_seasonSaves.SameWalk(file))
            return false;
        m_seasonSaves.Time("walk " + file, started);
        started = std::chrono::steady_clock::now();
        // The live career may have ended; the loaded one has not.
        g_careerOver = false;
        CCareerRun days(again);
        days.TakeMatchesBookedBeforeLoad();
        days.BeginDay();
        const bool played = days.RunDays();
        m_seasonSaves.Time("days " + file, started);
        std::printf("  %d days on from %s: %s, now %s\n", days.mi_days, file.c_str(),
                    played ? "clean" : days.ms_ending.c_str(), FormatDate(g_pCalendar->m_date));
        if (!played)
            clean = false;
    }
    std::printf("season saves: %zu loaded and played on, %s\n", m_seasonSaves.Files().size(),
                clean ? "clean" : "with faults");
    return clean;
}

// Champions: every history entry a competition gained during the run.
void PrintChampions(const std::map<int32_t, size_t>& historyBefore)
{
    for (const CCompetition& c : g_Competitions) {
        auto before = historyBefore.find(c.mi_id);
        const size_t had = before == historyBefore.end() ? 0 : before->second;
        if (c.mv_history.size() <= had)
            continue;
        // The season end keeps the history newest first.
        for (size_t i = 0; i < c.mv_history.size() - had; ++i) {
            const CCompetitionHistoryEntry& e = c.mv_history[i];
            std::printf("  champion: %s, season %d: %s, runner-up %s\n", c.ms_name, e.mi_seasonId,
                        SideText(e.mi_winner).c_str(), SideText(e.mi_runnerUp).c_str());
        }
    }
}

std::map<int32_t, size_t> g_historyBefore;

void CCareerRun::PrintSummary(const char* ending)
{
    if (m_options.dumps.count("news")) {
        std::printf("dump: news\n");
        DumpNews();
    }
    if (m_options.dumps.count("table"))
        DumpTables();
    if (m_options.dumps.count("fixtures"))
        DumpFixtures();
    if (m_options.dumps.count("transfers"))
        DumpTransfers();
    if (m_options.dumps.count("squads"))
        DumpSquads();
    if (m_options.dumps.count("balances"))
        m_balances.Print();
    if (m_options.dumps.count("market"))
        m_market.Print();
    if (m_options.checkMarket)
        std::printf("  market checked after each season of the clubs: %d\n", m_market.Checked());
    std::printf("summary: %s\n", ending);
    std::printf("  days: %d, now %s, season %d, day %d\n", mi_days, FormatDate(g_pCalendar->m_date),
                g_pCalendar->m_date.mi_seasonId, g_pCalendar->m_date.mi_dayNumber);
    std::printf("  matches created: %d, booked: %d, live: %zu, next match id: %d\n", mi_created, mi_booked,
                g_LiveMatches.size(), g_nextMatchId);
    std::printf("  results:");
    if (m_resultKinds.empty())
        std::printf(" none");
    for (const auto& [kind, count] : m_resultKinds)
        std::printf(" %s %d;", ResultClassText(kind), count);
    std::printf("\n");
    PrintChampions(g_historyBefore);
    m_seasonWatch.Internationals().PrintCareerFigures();
    if (WatchesNews())
        m_newsWatch.PrintFigures();
    std::printf("  injury items watched: %zu\n", m_injuryNews.Seen());
    if (m_options.autoReply) {
        std::printf("  replies: %d\n", mi_replies);
        std::fprintf(stderr, "replies: %d in %.3f ms\n", mi_replies, md_replySeconds * 1000.0);
    }
    if (!m_options.scenario.empty()) {
        std::vector<std::string> faults;
        if (FinishScenario(m_options.checkTour, m_seasonWatch.Internationals(), faults) > 0) {
            for (const std::string& fault : faults)
                std::printf("check failed: tour: %s\n", fault.c_str());
            mi_exit = EXIT_CHECK_FAILED;
        }
    }
    const double mean = mi_days > 0 ? static_cast<double>(mi_totalCalls) / mi_days : 0.0;
    std::printf("  day advance calls: %ld, per day mean %.2f, largest %d (%s)\n", mi_totalCalls, mean, mi_mostCalls,
                ms_mostCallsDay.c_str());
    std::printf("  problems: %zu\n", CareerProblems().size());
    for (const std::string& line : CareerProblems())
        std::printf("    %s\n", line.c_str());
    // A save the game wrote on its own (the autosave) and its writer
    // refused is a lost save, even though nothing stopped for it.
    if (const int refused = RefusedCareerSaves() - mi_refusedSavesAtStart; refused > 0) {
        std::printf("check failed: career saves refused on the way: %d (the problems above name them)\n", refused);
        mi_exit = EXIT_CHECK_FAILED;
    }
    // So is a season's player histories the change of season could not
    // write: the career goes on, but those lines are gone.
    if (const int failed = FailedPlayerHistoryUpdates() - mi_failedHistoriesAtStart; failed > 0) {
        std::printf("check failed: player-history updates failed on the way: %d (the problems above name them)\n",
                    failed);
        mi_exit = EXIT_CHECK_FAILED;
    }
    std::printf("  checks %s\n", mi_exit == EXIT_CHECK_FAILED ? "failed" : "clean");
}

// The part the commands share: options, saves folder, the new career (or,
// for load, the calendar the loaded one is copied into).
struct CCareerSetUp {
    CRunOptions options;
    CSavesFolder saves;
    CCalendar calendar;
};

int SetUp(const std::vector<std::string>& args, CRunMode mode, const std::string& savesFolder, CCareerSetUp& s)
{
    if (g_Teams.empty() || g_Players.size() <= 1 || g_Competitions.empty()) {
        Fail("the game folder holds no world to start a career in");
        return EXIT_BAD_INPUT;
    }
    if (!ParseRunOptions(args, mode, s.options) || !s.saves.Open(savesFolder))
        return EXIT_BAD_INPUT;
    std::fprintf(stderr, "saves folder: %s\n", s.saves.Path().c_str());
    SetSavesFolder(s.saves.Path());
    ResetShellHooks();
    // The holiday screen opens through its hook: the stand-in's switch, and
    // the run sees the code in g_autoSimCode.
    g_careerOver = false;
    g_holidaysStarted = 0;
    ShellHooks().startAutoSim = [](int32_t code) {
        if (code == AUTOSIM_CAREER_OVER)
            g_careerOver = true;
        if (code == AUTOSIM_HOLIDAY)
            ++g_holidaysStarted;
        ShellSwitchScreen(AUTOSIM_SCREEN);
    };
    g_historyBefore.clear();
    for (const CCompetition& c : g_Competitions)
        g_historyBefore[c.mi_id] = c.mv_history.size();
    if (mode == CRunMode::LOAD) {
        s.calendar = CCalendar();
        g_pCalendar = &s.calendar;
        ClearCareerProblems();
        return EXIT_DONE;
    }
    if (!StartNewCareer(s.options, s.calendar, s.saves.Path()))
        return EXIT_BAD_INPUT;
    if (!s.options.scenario.empty() && !AddScenario(s.options.scenario))
        return EXIT_BAD_INPUT;
    return EXIT_DONE;
}

} // namespace

bool CSavesFolder::Open(const std::string& given)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!given.empty()) {
        ms_path = given;
        fs::create_directories(ms_path, error);
        if (!fs::is_directory(ms_path, error))
            return Fail("cannot use \"" + given + "\" as the saves folder");
        return true;
    }
    std::string pattern = (fs::temp_directory_path(error) / "careertool-saves-XXXXXX").string();
    if (error || !mkdtemp(pattern.data()))
        return Fail("cannot make a temporary saves folder");
    ms_path = pattern;
    mb_temporary = true;
    return true;
}

CSavesFolder::~CSavesFolder()
{
    std::error_code error;
    if (mb_temporary)
        std::filesystem::remove_all(ms_path, error);
}

int WithNewCareer(const std::vector<std::string>& args, const std::string& savesFolder,
                  const std::function<void(const std::string& savesPath)>& onFirstDay)
{
    CCareerSetUp s;
    const int code = SetUp(args, CRunMode::NEW, savesFolder, s);
    if (code != EXIT_DONE)
        return code;
    CCareerRun run(s.options);
    run.FirstCall();
    onFirstDay(s.saves.Path());
    g_pCalendar = nullptr;
    return EXIT_DONE;
}

int RunNewCareer(const std::vector<std::string>& args, const std::string& savesFolder)
{
    return WithNewCareer(args, savesFolder, [](const std::string& savesPath) {
        PrintNewCareer();
        PrintHistoryFiles(savesPath);
        std::printf("problems: %zu\n", CareerProblems().size());
        for (const std::string& line : CareerProblems())
            std::printf("  %s\n", line.c_str());
    });
}

namespace {

// --start-balance: every club that is paid and trades starts with this
// balance, and half of it as its season-start budget, as a new world would.
void SetStartBalances(int amount)
{
    for (CTeam& club : g_Teams) {
        if (IsFullClub(club.mi_id)) {
            club.mf_balance = static_cast<float>(amount);
            club.SetSeasonStartBudget();
        }
    }
}

} // namespace

int RunCareer(const std::vector<std::string>& args, const std::string& savesFolder,
              const std::function<void()>& afterRun)
{
    CCareerSetUp s;
    const int code = SetUp(args, CRunMode::RUN, savesFolder, s);
    if (code != EXIT_DONE)
        return code;
    const auto started = std::chrono::steady_clock::now();
    if (s.options.setStartBalance)
        SetStartBalances(s.options.startBalance);
    CCareerRun run(s.options);
    run.FirstCall();
    PrintNewCareer();
    PrintHistoryFiles(s.saves.Path());
    const int result = run.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "wall time: %.3f s\n", seconds);
    if (afterRun)
        afterRun();
    g_pCalendar = nullptr;
    return result;
}

namespace {

// The career of load's options loaded, then onLoaded with the options.
int LoadCareerThen(const std::vector<std::string>& args, const std::string& savesFolder,
                   const std::function<int(CRunOptions& options)>& onLoaded)
{
    CCareerSetUp s;
    int code = SetUp(args, CRunMode::LOAD, savesFolder, s);
    if (code != EXIT_DONE)
        return code;
    code = LoadCareerFile(s.options.loadFile) ? onLoaded(s.options) : EXIT_CHECK_FAILED;
    g_pCalendar = nullptr;
    return code;
}

// load: the career just loaded, played on as the main menu would open it.
int PlayLoadedCareer(CRunOptions& options)
{
    // The main menu opens the home page once the career is loaded.
    ShellSwitchScreen(MAIN_SCREEN);
    ShellStandIn().mv_back.clear();
    ShellStandIn().mv_forward.clear();
    // The champions printed are those of the days played after the load.
    g_historyBefore.clear();
    for (const CCompetition& c : g_Competitions)
        g_historyBefore[c.mi_id] = c.mv_history.size();
    if (options.away) {
        if (g_pCalendar->mi_userTeamId <= 0) {
            Fail("--away needs a career whose user coaches a side");
            return EXIT_BAD_INPUT;
        }
        options.club = g_pCalendar->mi_userTeamId;
    }
    std::printf("date: %s %s, season %d, day %d, day step %d, holiday %d\n", FormatDate(g_pCalendar->m_date),
                FormatClockTime(g_pCalendar->m_date), g_pCalendar->m_date.mi_seasonId,
                g_pCalendar->m_date.mi_dayNumber, g_pCalendar->mi_dayStep, g_pCalendar->mb_holiday);
    std::printf("user side: %s\n", SideText(g_pCalendar->mi_userTeamId).c_str());
    PrintUserCoach();
    std::printf("matches: live %zu, finished %zu, next match id %d\n", g_LiveMatches.size(),
                g_FinishedMatches.size(), g_nextMatchId);
    CCareerRun run(options);
    run.TakeMatchesBookedBeforeLoad();
    return run.Run(false);
}

} // namespace

int WithLoadedCareer(const std::vector<std::string>& args, const std::string& savesFolder,
                     const std::function<int()>& onLoaded)
{
    return LoadCareerThen(args, savesFolder, [&](CRunOptions&) { return onLoaded(); });
}

int RunLoadedCareer(const std::vector<std::string>& args, const std::string& savesFolder)
{
    return LoadCareerThen(args, savesFolder, [](CRunOptions& options) { return PlayLoadedCareer(options); });
}
