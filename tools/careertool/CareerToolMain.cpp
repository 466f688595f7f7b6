// careertool [--game DIR] clubs
// careertool [--game DIR] market --days N --vacate K --seed S
// careertool [--game DIR] newsbench [--events N] [--seed S]
// careertool [--game DIR] rankbench [--series N] [--repeat R] [--seed S]
// careertool [--game DIR] competition ID --seed S [--seasons K]
// careertool [--game DIR] [--saves DIR] new [--club ID] --seed S
// careertool [--game DIR] [--saves DIR] renewals (--seed S | --load FILE)
// careertool [--game DIR] [--saves DIR] run [--club ID] --seed S
//            (--days N | --seasons N) [--check-seasons] [--auto-reply]
//            [--dump LIST] [--check-market] [--start-balance AMOUNT]
//            [--event SEL:TYPE:DAY:COMP ...]
//            [--scenario tour-tests|tour-odis|triangular|group|tour-late|ground-clash
//             [--check-tour] | --scenario drawn-final]
//            [--autosave] [--season-saves K [--rule-figures]] [then, in order: --save FILE | --save-series FILE |
//             --reseed S | --more-days K | --figures | --damage ...]
// careertool [--game DIR] [--saves DIR] save FILE <run options>
// careertool [--game DIR] [--saves DIR] load FILE [--away] [--auto-reply]
//            [--check-seasons] [--check-market] [--dump LIST] [--save FILE | --reseed S |
//             --more-days K | --figures | --damage ...]
// careertool saveinfo FILE
// careertool [--game DIR] league --clubs ID,ID,... --seed S
// careertool [--game DIR] [--saves DIR] series --home H --away A
//            --matches T,O,T20,... --seed S [--stop-after N] [--save FILE]
//            [--load FILE] [--html DIR] [--figures]
//
// --dump news (anywhere after the folder) prints every user coach's inbox
// once the command has run: per item its date, coach, id, type and flags,
// the headline and the body with its tags expanded.
//
// Loads the world from the game folder's database set (default: the current
// folder) as the game starts a career, then runs one command and prints
// stable text: the same bytes for the same seed.
//
//   clubs   every club's money, squad and coach (Clubs.cpp)
//   market  the coach market over a number of days (Market.cpp)
//   newsbench  the cost of delivering news (NewsBench.cpp)
//   rankbench  the cost of the yearly ranking-table rebuild (RankingBench.cpp)
//   competition  one competition's seasons without the match engine
//                (Competition.cpp)
//   new     a new career's first day; run  a new career's days, with the
//           day advance, the match engine and checks after every day
//           (CareerRun.cpp)
//   renewals  a new career at each club, and what its coach can renew on
//             the first day; or every club of a saved career (Renewals.cpp)
//   save    a run, then the career saved to FILE (a plain name in the saves
//           folder, or a path); load  a saved career, then the steps after
//           it; saveinfo  a saved game's header, blocks, extension and
//           trailer (SaveCommands.cpp)
//   series  an international series of up to five matches between two
//           nations, every match simulated (SeriesCommand.cpp)
//   league  a custom league of chosen clubs played to its end
//           (LeagueCommand.cpp)
#include "CareerTool.h"
#include "ToolWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

bool ParseIntOptions(const std::vector<std::string>& args, const std::vector<CIntOption>& options)
{
    std::vector<bool> seen(options.size(), false);
    for (size_t i = 0; i < args.size(); i += 2) {
        auto option = std::find_if(options.begin(), options.end(),
                                   [&](const CIntOption& o) { return args[i] == o.name; });
        if (option == options.end()) {
            std::fprintf(stderr, "careertool: unknown option \"%s\"\n", args[i].c_str());
            return false;
        }
        if (i + 1 >= args.size() || !ParseInt(args[i + 1], *option->value)) {
            std::fprintf(stderr, "careertool: %s needs a whole number\n", option->name);
            return false;
        }
        seen[static_cast<size_t>(option - options.begin())] = true;
    }
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].required && !seen[i]) {
            std::fprintf(stderr, "careertool: %s is required\n", options[i].name);
            return false;
        }
    }
    return true;
}

// careertool rankbench (RankingBench.cpp).
namespace {

int Usage()
{
    std::fprintf(stderr, "usage: careertool [--game DIR] clubs\n"
                         "       careertool [--game DIR] market --days N --vacate K --seed S\n"
                         "       careertool [--game DIR] newsbench [--events N] [--seed S]\n"
                         "       careertool [--game DIR] rankbench [--series N] [--repeat R] [--seed S]\n"
                         "       careertool [--game DIR] competition ID --seed S [--seasons K]\n"
                         "       careertool [--game DIR] [--saves DIR] new [--club ID] --seed S\n"
                         "       careertool [--game DIR] [--saves DIR] renewals (--seed S | --load FILE)\n"
                         "       careertool [--game DIR] [--saves DIR] run [--club ID] --seed S\n"
                         "                  (--days N | --seasons N) [--check-seasons] [--auto-reply]\n"
                         "                  [--dump news,table,fixtures,transfers,squads,ratings,balances,market]\n"
                         "                  [--check-market] [--start-balance AMOUNT]\n"
                         "                  [--event SELECTOR:TYPE:DAY:COMPETITION ...]\n"
                         "                  [--scenario tour-tests|tour-odis|triangular|group|tour-late|\n"
                         "                   ground-clash [--check-tour] | --scenario drawn-final]\n"
                         "                  [--autosave] [--season-saves K [--rule-figures]]\n"
                         "                  [--save FILE | --save-series FILE | --reseed S | --more-days K |\n"
                         "                   --figures | --damage ...]\n"
                         "       careertool [--game DIR] [--saves DIR] save FILE <run options>\n"
                         "       careertool [--game DIR] [--saves DIR] load FILE [--away] [--auto-reply] [--check-market]\n"
                         "                  [--check-seasons] [--dump LIST]\n"
                         "                  [--save FILE | --reseed S | --more-days K | --figures | --damage ...]\n"
                         "       careertool saveinfo FILE\n"
                         "       careertool [--game DIR] [--saves DIR] series --home H --away A\n"
                         "                  --matches T,O,T20,... --seed S [--stop-after N] [--save FILE]\n"
                         "                  [--load FILE] [--html DIR] [--figures]\n"
                         "       careertool [--game DIR] league --clubs ID,ID,... --seed S\n"
                         "       careertool [--game DIR] list (matches|stats CAT|totals CAT) [...] run ...\n"
                         "       (clubs, market, newsbench, rankbench, competition) --dump news\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // --saves DIR, before or after --game DIR: a path from the folder the
    // tool was started in.
    std::string savesFolder;
    for (size_t i = 0; i < 4 && i < args.size(); i += 2) {
        if (args[i] != "--saves")
            continue;
        if (i + 1 >= args.size())
            return Usage();
        std::error_code error;
        savesFolder = std::filesystem::absolute(args[i + 1], error).string();
        if (error || args[i + 1].empty()) {
            std::fprintf(stderr, "careertool: bad saves folder \"%s\"\n", args[i + 1].c_str());
            return 2;
        }
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
    }
    // Save-file paths are taken from the folder the tool was started in.
    SetToolStartFolder(std::filesystem::current_path().string());
    if (!EnterGameFolder(args, "careertool"))
        return 2;
    if (!args.empty() && args[0] == "saveinfo")
        return savesFolder.empty() ? RunSaveInfo({args.begin() + 1, args.end()}) : Usage();
    const bool careerCommand =
        !args.empty() && (args[0] == "new" || args[0] == "renewals" || args[0] == "run" || args[0] == "save" || args[0] == "load" ||
                          args[0] == "series");
    if (!savesFolder.empty() && !careerCommand)
        return Usage();
    bool dumpNews = false;
    for (size_t i = 0; !careerCommand && i + 1 < args.size(); ++i) {
        if (args[i] == "--dump") {
            if (args[i + 1] != "news") {
                std::fprintf(stderr, "careertool: --dump takes \"news\"\n");
                return 2;
            }
            dumpNews = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    static const char* const COMMANDS[] = {"clubs", "market", "newsbench", "rankbench", "competition", "new",
                                           "renewals", "run", "list", "save", "load", "series", "league"};
    if (args.empty() || std::find(std::begin(COMMANDS), std::end(COMMANDS), args[0]) == std::end(COMMANDS))
        return Usage();

    // The world as a new career finds it: the loader's random parts draw
    // from seed 1 unless a command seeds the generator itself afterwards.
    LoadToolWorld();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    int result = 0;
    if (args[0] == "market")
        result = RunMarket(rest);
    else if (args[0] == "newsbench")
        result = RunNewsBench(rest);
    else if (args[0] == "rankbench")
        result = RunRankingBench(rest);
    else if (args[0] == "competition")
        result = RunCompetition(rest);
    else if (args[0] == "new")
        result = RunNewCareer(rest, savesFolder);
    else if (args[0] == "renewals")
        result = RunRenewals(rest, savesFolder);
    else if (args[0] == "run")
        result = RunCareer(rest, savesFolder);
    else if (args[0] == "save") {
        // save FILE <run options>: the run, then --save FILE.
        if (rest.empty())
            return Usage();
        std::vector<std::string> runArgs(rest.begin() + 1, rest.end());
        runArgs.insert(runArgs.end(), {"--save", rest[0]});
        result = RunCareer(runArgs, savesFolder);
    } else if (args[0] == "load")
        result = RunLoadedCareer(rest, savesFolder);
    else if (args[0] == "list")
        result = RunList(rest);
    else if (args[0] == "series")
        result = RunSeries(rest, savesFolder);
    else if (args[0] == "league")
        result = RunLeague(rest);
    else
        result = RunClubs(rest);
    if (dumpNews)
        DumpNews();
    return result;
}
