#pragma once
// careertool's commands and the small helpers they share.
#include "ToolArgs.h"
#include "career/SaveRules.h"
#include "world/Date.h"
#include "world/News.h"
#include "world/TransferOffer.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CMatch;
struct CFixture;
struct CTour;

// Reads "--name value" pairs into ints; false (with a message) for an
// unknown name, a missing or bad value.
struct CIntOption {
    const char* name;
    int* value;
    bool required;
};
bool ParseIntOptions(const std::vector<std::string>& args, const std::vector<CIntOption>& options);

// The commands; each gives the tool's exit code.
// A club or nation by name and id ("none (id)" for an id of neither).
std::string SideText(int32_t id);

int RunClubs(const std::vector<std::string>& args);
int RunMarket(const std::vector<std::string>& args);
int RunNewsBench(const std::vector<std::string>& args);
int RunRankingBench(const std::vector<std::string>& args);
int RunCompetition(const std::vector<std::string>& args);
// new and run: a new career as the new-career screen starts it, and a run
// of its days (CareerRun.cpp). savesFolder is the --saves folder ("" for a
// fresh temporary one).
int RunNewCareer(const std::vector<std::string>& args, const std::string& savesFolder);
// The new career of `new` (its options): onFirstDay runs once the
// new-career screen's call of the day advance has ended the first day,
// while the career's calendar stands, and is given the saves folder in
// use. The exit code.
int WithNewCareer(const std::vector<std::string>& args, const std::string& savesFolder,
                  const std::function<void(const std::string& savesPath)>& onFirstDay);
// The saved career named first in args (the options of load after it):
// onLoaded runs once it is loaded, while its calendar stands, and gives
// the exit code; a file that does not load gives its failure's code.
int WithLoadedCareer(const std::vector<std::string>& args, const std::string& savesFolder,
                     const std::function<int()>& onLoaded);
// renewals: a new career at each club, and what its coach can renew on the
// first day; with --load FILE, the same for every club of a saved career
// as it stands (Renewals.cpp).
int RunRenewals(const std::vector<std::string>& args, const std::string& savesFolder);
// afterRun, when given, is called once the run is over, while the career's
// calendar still stands.
int RunCareer(const std::vector<std::string>& args, const std::string& savesFolder,
              const std::function<void()>& afterRun = {});
// list: a career played as run plays it, then one of the game's lists
// (ListCommand.cpp).
int RunList(const std::vector<std::string>& args);

// The saves folder of a command: the one given, or a fresh temporary folder
// that is removed again when the command ends (CareerRun.cpp). Open gives
// false, with a message on stderr, when the folder cannot be used.
class CSavesFolder {
public:
    CSavesFolder() = default;
    ~CSavesFolder();
    CSavesFolder(const CSavesFolder&) = delete;
    CSavesFolder& operator=(const CSavesFolder&) = delete;
    bool Open(const std::string& given);
    const std::string& Path() const { return ms_path; }

private:
    std::string ms_path;
    bool mb_temporary = false;
};

// series: an international series in the freshly loaded world, every match
// simulated (SeriesCommand.cpp).
int RunSeries(const std::vector<std::string>& args, const std::string& savesFolder);
// league: a custom league of chosen clubs in the freshly loaded world,
// every fixture played (LeagueCommand.cpp).
int RunLeague(const std::vector<std::string>& args);

// load FILE: a saved career loaded over the world, then the steps after it
// (CareerRun.cpp).
int RunLoadedCareer(const std::vector<std::string>& args, const std::string& savesFolder);

// Saved games (SaveCommands.cpp). FILE is a plain name in the saves folder
// or a path (from the folder the tool was started in, set by main before it
// enters the game folder). Each prints what it did, or the reason it failed
// (false).
void SetToolStartFolder(const std::string& folder);
// A path as the user gave it: from the folder the tool was started in.
std::string FromStartFolder(const std::string& file);
// A duration in milliseconds, and the median of some (0 for none).
double Milliseconds(std::chrono::steady_clock::duration d);
double Median(std::vector<double> values);
// A command line the series and league commands refuse: the message on
// stderr after "careertool: ", and the bad-input exit code 2.
int RefuseToolInput(const std::string& message);
// The words of a comma-separated list, empty words kept ("a,,b" gives three).
std::vector<std::string> SplitAtCommas(const std::string& text);
// The career's problem lines: "problems: N", then each; a result of 0
// becomes 1 when there are any.
int PrintCareerProblems(int result);
// seriesFile: the world written as an international series' file (the
// series header from the series state as it stands).
bool SaveCareerFile(const std::string& file, bool seriesFile = false);
bool LoadCareerFile(const std::string& file);
// The saved game's figures for the career as it stands: file size, the
// largest blocks, and the median times of building the image, writing it,
// checking the written file as the load checks it, the whole save and the
// load. A save the load would refuse fails with the reason (and the times
// up to its check).
bool PrintSaveFigures();
// The damaged saves built from the career as it stands: each must be
// refused with a message, the world and the history files unchanged.
bool RunSaveDamage();
// run --season-saves K (SeasonSaves.cpp): the career saved after its
// changes of season as "Season N.scc" (N the new season's id), each file
// later loaded again and checked to walk to the bytes it was saved as; with
// --rule-figures the least and most value under every bounded rule of the
// saved game, gathered from all the saves. Every step's wall time is kept
// for the closing figures (stderr), with the slowest named.
class CSeasonSaves {
public:
    explicit CSeasonSaves(bool ruleFigures) : mb_figures(ruleFigures) {}
    // Saves the career as it stands; false, with the line printed, when it
    // cannot be saved. A value of the file its rule refuses is printed and
    // counted in Faults().
    bool Save();
    const std::vector<std::string>& Files() const { return mv_files; }
    // After `file` has been loaded: the world walks to the bytes of the
    // file. False with the first difference printed.
    bool SameWalk(const std::string& file);
    int Faults() const { return mi_faults; }
    void Time(const std::string& what, std::chrono::steady_clock::time_point started);
    void PrintRuleFigures() const;
    void PrintTimes() const;

private:
    std::string NextFileName() const;

    struct CStepTime {
        std::string what;
        double ms = 0.0;
    };
    bool mb_figures = false;
    int mi_faults = 0;
    std::vector<std::string> mv_files;
    std::map<std::string, save::RuleFigure> m_figures;
    std::vector<CStepTime> mv_times;
};
// saveinfo FILE: the inspector.
int RunSaveInfo(const std::vector<std::string>& args);

// The checks on the world after each day of a career run (CareerChecks.cpp):
// no player in two squads of one season; squads of 11 to 40 players, each
// naming the club in one of his two season fields; overseas players within
// the country's limit plus the substitutes it allows; no fixture of a
// finished day still scheduled or waiting for a user side; match ids
// unique, above 0 and rising; no club in two live matches; results folded
// before their matches go (a fixture naming a match id names a match still
// held, status 2 exactly with match id -1, no match id on a fixture still to
// be played, and no finished match of an earlier season still named by a
// fixture, except after the last season's change, which folds nothing).
// Adds a line per fault; gives their number.
//
// The transfer market is watched day by day as well (CTransferWatch): the
// day's report is kept for the transfers dump, and the market's rules are
// checked.
class CTransferWatch {
public:
    // Takes the world as it stands as the start of the first day watched.
    CTransferWatch();

    // After a day: its transfer report lines are kept for DumpTransfers
    // (CareerDumps.cpp), the checks below add a line per fault, and the
    // world as it stands becomes the start of the next day. Checks after
    // every day: no offer left once the day-16 releases are done; no joining
    // flag without an agreed offer for the player; no offer's wage below
    // 10000 but -1 ("not set"); every club within its substitute overseas
    // cap. After a change of season: every club squad holds 22 to 40
    // players; no retired player in a squad, an eleven or a national list,
    // and player 0 in no national list; the players who were to retire are
    // young players of 20 to 23 again.
    void EndDay(std::vector<std::string>& problems);

private:
    // The report of the day just ended (CareerDumps.cpp).
    void Report();
    // The checks (CareerChecks.cpp).
    void CheckDay(std::vector<std::string>& problems) const;
    void CheckSeasonChange(std::vector<std::string>& problems) const;
    // The world at the start of the day (and the clock: the wall time of
    // days 8 and 16, the market's busy days, goes to stderr).
    void TakeSnapshot();

    CDate m_dayStart;
    std::vector<CTransferOffer> mv_offers;
    std::chrono::steady_clock::time_point m_started;
    size_t mi_movements = 0;
    std::vector<uint8_t> mv_retiring;
};

class CCareerChecker {
public:
    int32_t Check(std::vector<std::string>& problems);

private:
    int32_t mi_highestMatchId = 0;
    std::set<int32_t> mv_knownMatchIds;
    CTransferWatch m_transfers;
};

// International cricket through a career run (Internationals.cpp).
//
// What the season watch sees of it day by day: every match booked (Tests,
// one-day internationals of a series, a triangular or a group tournament,
// twenty-over internationals, tour matches against clubs), by the season
// the match belongs to, with the runs and wickets of its innings and the
// matches of each nation; the players called up to national duty and
// released (the changes of CPlayer::mb_onNationalDuty between the start and
// the end of each day: the call-up and return news posts no career step, so
// its items are not what is counted, and a player called up and released on
// the same day is not seen); the series and tournament news (6001, 6002,
// 6507) in the inboxes or waiting for them, by the competition it names.
// After every change of season the old season's section of the summary:
// one line per tour of the season, the matches played, the matches per
// nation, the Tests drawn and the runs per wicket, the two ranking tables
// in their order and the national-duty moves; with checks, every tour of
// the season checked by CheckTour. At the end of the run the career's
// figures: per nation the Tests and one-day internationals a year, the
// Tests drawn and the runs per wicket.
class CInternationalWatch {
public:
    // Before the day's first call, and once the day has ended.
    void BeginDay();
    void EndDay();
    void MatchBooked(const CMatch& match);
    // Prints the section for oldSeason; with check adds a line per fault of
    // its tours (CheckTour), without the season's prefix.
    void SeasonChanged(int32_t oldSeason, bool check, std::vector<std::string>& faults);
    void PrintCareerFigures() const;
    // Whether an item of the news type naming the competition (a series or
    // a tournament id) has reached an inbox, or waited to, on a day of a
    // season from firstSeason to lastSeason.
    bool NewsSeen(int32_t newsType, int32_t competitionId, int32_t firstSeason, int32_t lastSeason) const;
    // Whether a series (by id) or a group tournament (by id and season) was
    // over before the watch's first day: its news came, or not, before the
    // run (a loaded career's inbox keeps only its newest items), so the run
    // cannot tell.
    // (Series ids are used again in later seasons.)
    bool SeriesOverBefore(int32_t seriesId, int32_t seasonId) const
    {
        return seasonId <= mi_firstSeason && m_seriesOverBefore.count(seriesId) > 0;
    }
    bool TournamentOverBefore(int32_t id, int32_t seasonId) const
    {
        return m_tournamentsOverBefore.count({id, seasonId}) > 0;
    }

    // The matches of a season or of the whole run. One-day internationals
    // count the series', the triangular tournaments' and the group
    // tournaments' matches.
    struct CFigures {
        int mi_tests = 0;
        int mi_testsDrawn = 0;
        int mi_seriesOdis = 0;
        int mi_triangularOdis = 0;
        int mi_tournamentOdis = 0;
        int mi_twentyOver = 0;
        int mi_tourMatches = 0;
        int64_t mi_testRuns = 0;
        int64_t mi_testWickets = 0;
        int64_t mi_odiRuns = 0;
        int64_t mi_odiWickets = 0;
        // Nation id -> (Tests, one-day internationals).
        std::map<int32_t, std::pair<int, int>> m_perNation;

        int Odis() const { return mi_seriesOdis + mi_triangularOdis + mi_tournamentOdis; }
        void Add(const CFigures& other);
    };

private:
    std::map<int32_t, CFigures> m_bySeason;
    CFigures m_career;
    int mi_days = 0;
    // The season the day in progress began in.
    int32_t mi_daySeason = 0;
    // The duty flags at the start of the day, and this season's moves.
    std::vector<uint8_t> mv_onDuty;
    int mi_calledUp = 0;
    int mi_calledUpAtClub = 0;
    int mi_released = 0;
    int mi_releasedAtClub = 0;
    // (news type, competition id) -> the seasons of the days it was seen.
    std::map<std::pair<int32_t, int32_t>, std::set<int32_t>> m_newsSeen;
    // What was over before the watch's first day.
    bool mb_begun = false;
    int32_t mi_firstSeason = 0;
    std::set<int32_t> m_seriesOverBefore;
    std::set<std::pair<int32_t, int32_t>> m_tournamentsOverBefore;
};

// What a career run watches over a season (SeasonSummary.cpp): the clubs'
// month-end money, the coaching posts and the staff records day by day,
// and the injury and recovery news through the career's seam watcher (set
// while the watch lives). After every change of season it prints the old
// season's summary: its id and name, its fixtures by status, the days its
// fixtures hold their grounds and how many pairs of them hold one ground on
// one day (each such pair named, without checks), the competitions'
// history lines, each club's month-ends with the handouts and
// wages (from the money tables as they stood on the morning of the change,
// which clears them), injuries and recoveries, coaches sacked, appointed and
// retired, the youngest and oldest computer coach (of all, and of those in
// a post), the vacant club and national posts (at the season's end and
// after the change, the post-days vacant in the season and the longest
// vacancy), holidays started, then the season's international section
// (CInternationalWatch, which the season watch feeds); the season's wall
// time goes to stderr.
// After every day, checks or not, a club post that has stood vacant more
// than CLUB_VACANCY_LIMIT days while the market had free coaches for it (see
// CountFreeCoachesFor) is a fault.
// With checks (--check-seasons) it adds a line per fault: a club match in
// the half of the year its country does not play in; a fixture of the old
// season neither folded (status 2, match id -1) nor held by a live match; a
// competition that played in the season without exactly one champion, or
// with a champion and runner-up that are not two of its sides; a club paid
// other than six month-ends once month-ends are paid at all; two fixtures
// of the season holding one ground on one day (a fixture holds its venue,
// or the home club's ground, from its date to its last day); a player's
// season block not under the new season id; a squad with a gap; every
// fault of a tour of the season (CheckTour).
class CSeasonWatch {
public:
    struct CStaffIdentity {
        std::string ms_name;
        int32_t mi_birthYear = 0;
        int32_t mi_matches = 0;
        bool mb_human = false;
    };

    explicit CSeasonWatch(bool check);
    ~CSeasonWatch();
    CSeasonWatch(const CSeasonWatch&) = delete;
    CSeasonWatch& operator=(const CSeasonWatch&) = delete;

    // The days a club post may stand vacant while free coaches are there:
    // the market fills it on 15 % of the days its club does not play, so it
    // takes about a week; this many days is past any chance.
    static constexpr int CLUB_VACANCY_LIMIT = 120;

    // Before the first call of the day advance of a day, and after the day
    // has ended (a vacancy past its limit adds a line to faults).
    void BeginDay();
    void EndDay(std::vector<std::string>& faults);
    // The day that began on changeDay changed season oldSeason into the
    // next; holidaysStarted counts every holiday of the run so far;
    // careerOver: the change into the season after the last one.
    void SeasonChanged(int32_t oldSeason, const CDate& changeDay, int holidaysStarted, bool careerOver,
                       std::vector<std::string>& faults);
    // Every match the run books, once, as it is booked.
    void MatchBooked(const CMatch& match) { m_internationals.MatchBooked(match); }
    const CInternationalWatch& Internationals() const { return m_internationals; }

private:
    struct CClubMoney {
        int32_t mi_clubId = 0;
        float mf_handouts[12] = {};
        float mf_wages[12] = {};
    };

    // A coaching post through the season: the days it stood vacant, the
    // longest vacancy, and the vacancy it is in now with the days of it
    // that ended with free coaches for the post.
    struct CPostWatch {
        int mi_vacantDays = 0;
        int mi_longest = 0;
        int mi_run = 0;
        int mi_runWithFree = 0;
    };
    void PrintCoachFigures();

    bool mb_check = false;
    std::chrono::steady_clock::time_point m_seasonStarted;
    // By club or national side id.
    std::map<int32_t, CPostWatch> m_clubPosts;
    std::map<int32_t, CPostWatch> m_nationPosts;
    // At the start of the day.
    std::vector<CClubMoney> mv_money;
    std::vector<int32_t> mv_clubCoaches;
    std::vector<int32_t> mv_nationCoaches;
    std::vector<CStaffIdentity> mv_staff;
    // This season so far.
    int mi_injuries = 0;
    int mi_recoveries = 0;
    int mi_sacked = 0;
    int mi_appointed = 0;
    int mi_retired = 0;
    int mi_holidaysBefore = 0;
    CInternationalWatch m_internationals;
};

// --dump ratings: after every 31 December and 1 January the mean rating of
// the rated nations (a ranking match or more) in the Test and one-day
// tables, with their number and range (Internationals.cpp).
void PrintRatingMeans(const CDate& date);

// --dump balances (CareerDumps.cpp): after every change of season, each
// club's balance and what it paid in wages in the old season beside its
// wage bill then (clubs with ids below 3000, the ones paid at the end of the
// month); at the end each club's lowest and highest balance after a season,
// and the lowest and highest of all clubs season by season.
class CBalanceWatch {
public:
    // At the end of every day; seasonChanged when the day moved the season
    // on from oldSeason.
    void EndDay(bool seasonChanged, int32_t oldSeason);
    void Print() const;

private:
    struct CClubFigures {
        float mf_lowest = 0.0f;
        float mf_highest = 0.0f;
        int mi_seasons = 0;
        // The day before: the season's wages paid so far and the wage bill.
        float mf_wagesSoFar = 0.0f;
        int32_t mi_wageBill = 0;
    };
    std::map<int32_t, CClubFigures> m_clubs;
    struct CSeasonRange {
        int32_t mi_season = 0;
        float mf_lowest = 0.0f;
        float mf_highest = 0.0f;
    };
    std::vector<CSeasonRange> mv_seasons;
};

// What the transfer market did in one season (CareerDumps.cpp counts it
// from the offers list and the movement log after every day).
struct CSeasonTransfers {
    int mi_offers = 0;
    int mi_agreed = 0;
    int mi_refused = 0;
    int mi_carriedOut = 0;
    int mi_renewals = 0;
    int mi_dropped = 0;
    int mi_moves = 0;
    // Of the moves, the chairmen's purchases of players for thin squads.
    int mi_chairman = 0;
    int mi_releases = 0;
    int mi_retirements = 0;
    int mi_retiringDecided = 0;
};
// The figures of a season so far (all 0 for a season not seen).
CSeasonTransfers SeasonTransferFigures(int32_t seasonId);

// The user's reply to the reminder that his club's contracts are ending:
// the renewal offers the assistant made, and whether any squad player's
// contract was there to renew (not retiring, out of contract).
struct CReminderReply {
    int32_t mi_clubId = 0;
    int mi_renewalOffers = 0;
    bool mb_contractsEnding = false;
};

// The market over a whole career (MarketWatch.cpp), season by season: in
// the world, the offers, renewals, releases and chairmen's purchases; each
// paid club's (id below 3000) lowest and highest balance at the end of a
// day; the user's reminders and the renewal offers they brought.
// --dump market prints the table at the end. --check-market fails the run
// at the change of season after a season in which clubs played (and so
// traded) when the market of that season died: fewer than 15 offers or 8
// renewals in the world, more than 40 releases, a reminder of a user's
// club that brought no renewal offer while contracts were ending, or a
// club's balance below -250000 or above three times what it held when the
// run began.
class CMarketWatch {
public:
    // Takes every paid club's balance as it stands: the run's start.
    void Start();
    void NoteReminder(const CReminderReply& reply);
    // At the end of every day; seasonChanged when the day moved the season
    // on from oldSeason. With check, the faults of the old season are
    // added.
    void EndDay(bool seasonChanged, int32_t oldSeason, bool check, std::vector<std::string>& faults);
    void Print() const;
    // The seasons checked so far.
    int Checked() const { return mi_checked; }

private:
    struct CClubRange {
        float mf_lowest = 0.0f;
        float mf_highest = 0.0f;
    };
    struct CSeason {
        int32_t mi_id = 0;
        // Paid clubs whose domestic season it was.
        int mi_clubsPlaying = 0;
        std::map<int32_t, CClubRange> m_balances;
        int mi_reminders = 0;
        int mi_remindersWithOffers = 0;
        int mi_remindersDue = 0;
        int mi_renewalOffers = 0;
    };
    CSeason& Current(int32_t seasonId);
    void Check(const CSeason& season, std::vector<std::string>& faults) const;

    std::map<int32_t, float> m_startBalances;
    std::vector<CSeason> mv_seasons;
    int mi_checked = 0;
};

// The dumps of a career run (CareerDumps.cpp): every competition's table,
// every fixture with its status and result, the movement log, every club's
// squad with its contracts.
void DumpTables();
void DumpFixtures();
void DumpTransfers();
void DumpSquads();

// Prints every user coach's inbox: per item the date, coach, id, type and
// flags, the headline and the body with its tags expanded.
void DumpNews();

// The checks on the news after a day: no pending event dated before
// tomorrow, item ids unique and given out in rising order, no tag left in a
// headline or an expanded body, no inbox over its limit unless every item
// in it awaits a reply. Adds a line per fault; gives their number.
class CNewsChecker {
public:
    int32_t Check(const CDate& tomorrow, std::vector<std::string>& problems);

private:
    int32_t mi_lastCounter = 0;
    std::set<int32_t> mv_seen;
};

// What a run with the news dump watches in the inboxes (NewsWatch.cpp),
// through the news code's delivery watcher while Start has been called and
// the watch lives. Every item delivered is counted by season, user coach
// and news type, and its headline, body and reply text checked for a tag
// left in (an item a full inbox drops at once is seen all the same). Every
// booked match but a tie, a draw and a match without a result gets a
// report: the first user coach's arrives with the booking, the others'
// with the next morning's delivery, so at the end of each day the reports
// of the day's matches must have reached the first coach and those of the
// day before every coach. With the replies made (withReplies), no item may
// be left awaiting one at the end of a day. Record news is counted per
// season, coach and record book, and an innings total told both as a
// highest and as a lowest total is a fault.
class CNewsWatch {
public:
    CNewsWatch() = default;
    ~CNewsWatch();
    CNewsWatch(const CNewsWatch&) = delete;
    CNewsWatch& operator=(const CNewsWatch&) = delete;

    void Start();
    void MatchBooked(int32_t matchId, int32_t resultKind);
    // Adds a line per fault; gives their number.
    int32_t EndDay(bool withReplies, std::vector<std::string>& problems);
    // The items delivered, per season and coach, by news type.
    void PrintFigures() const;

private:
    void Delivered(size_t coach, const CNewsItem& item);

    bool mb_started = false;
    std::vector<std::set<int32_t>> mv_reportsSeen;
    std::vector<int32_t> mv_bookedToday;
    std::vector<int32_t> mv_bookedYesterday;
    // (season, coach) -> news type -> items.
    std::map<std::pair<int32_t, size_t>, std::map<int32_t, int>> m_items;
    // (season, coach) -> record news items per book (first-class, Test,
    // List A, ODI).
    std::map<std::pair<int32_t, size_t>, std::array<int, 4>> m_recordItems;
    // The innings told as a highest or a lowest total: match, batting side
    // and total.
    std::set<std::array<int32_t, 3>> mv_highestTotals;
    std::set<std::array<int32_t, 3>> mv_lowestTotals;
    std::vector<std::string> mv_faults;
};

// The injury items of the inboxes, watched after every day of a run
// whatever its options (NewsWatch.cpp): an item's injury words
// ("<injurylength> with <injurydesc>" expanded) read as they did the day it
// arrived, fit again or hurt anew as the player may be since, and never
// give a negative count of days. Adds a line per fault.
class CInjuryNewsWatch {
public:
    void EndDay(std::vector<std::string>& problems);
    // The injury items seen so far.
    size_t Seen() const { return m_words.size(); }

private:
    // (user coach, item id) -> the words as the item arrived.
    std::map<std::pair<size_t, int32_t>, std::string> m_words;
};

// A tour's parts, shared by the season summary and the scenarios.
// The nations of the tour: its sides, or a group tournament's members.
std::vector<int32_t> TourNations(const CTour& tour);
// A fixture the tour made: its series' or tournament's matches and its tour
// matches against host clubs, in the tour's season.
bool IsTourFixture(const CFixture& f, const CTour& tour);
// The nations of every other tour still running (created, not finished).
std::set<int32_t> NationsOnOtherTours(const CTour& tour);
// Played: booked and held among the finished matches, or folded by a
// change of season (status 2).
bool IsPlayedFixture(const CFixture& f);
// "tour 3 (Tests, Australia v England)", "tour 5 (tournament 505, host
// India)": the name every fault of the tour starts with.
std::string TourName(const CTour& tour);
// The rules a finished tour must keep, one line per rule broken, each
// naming the tour: every fixture of it played (and at least one made); the
// tour finished (1004); for a series or a triangular every series record of
// its id finished (501) with all its matches played (and one there at
// all); a Test series' news (6001 or 6002) and a group tournament's (6507)
// seen, when there is a user coach to receive it; a triangular with a
// winner; a group tournament with members, a champion and its history line
// for the tour's season; no player of the tour's nations left on national
// duty, unless his nation is in another tour still running (created, not
// finished). Gives the number of lines added.
int32_t CheckTour(const CTour& tour, const CInternationalWatch& watch, std::vector<std::string>& faults);

// The scenarios of a career run (Scenarios.cpp): run --scenario NAME adds
// one in-memory tour (tour-tests, tour-odis, triangular, group, tour-late,
// ground-clash) to the new career before its first day, or, with
// drawn-final, cuts the
// first domestic final the run reaches to its first day, so that it ends
// drawn on the field; false with a message for an unknown name or a world
// that lacks a tour's nations. The run calls ScenarioBeforeCall and
// ScenarioAfterCall around every call of the day advance: the final's cut
// stands only inside the calls of its day until its match is made, so that
// nothing else (a save, a stop) sees it. After each day the tour's newly
// booked matches are printed with their series and ranking rows, or the
// final the day it is made and the day it is booked; at the end the tour's
// state, records and news, and with check (--check-tour, tours only) the
// faults of CheckTour, or the final again. Gives the number of faults.
constexpr const char* DRAWN_FINAL_SCENARIO = "drawn-final";
// tour-tests with a second match put into the schedule at the first Test's
// ground on one of its days, for the season checks to refuse.
constexpr const char* GROUND_CLASH_SCENARIO = "ground-clash";
bool AddScenario(const std::string& name);
void ScenarioBeforeCall();
void ScenarioAfterCall();
void PrintScenarioDay();
int32_t FinishScenario(bool check, const CInternationalWatch& watch, std::vector<std::string>& faults);
