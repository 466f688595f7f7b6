// The invented record books, one file each (first-class, Test, List A and
// one-day international): fifteen sections in the order the record-book
// loader reads them, each after one heading line, the whole file after one
// title line. The books hold the seasons 1991/92 to 2006/07, the history
// before a career begins. One-day cricket has no innings wins, no draws and
// no fourth innings, so in the List A and ODI books those three tables
// start empty (value 0, texts "-"), as they would in a real one-day book.
//
// The individual records belong to invented retired players (names no
// current player has) or to current players, and then agree with their
// careers: a current player's best innings and best bowling are in the book
// whenever they are good enough for it, exactly as his career block of the
// book's kind has them, and every record of his falls in a season after his
// first senior match, when he was at least 18. A one-day match is one
// innings a side, so there the best bowling in a match is the best bowling
// in an innings.
//
// The domestic books' matches are the state sides' (an A side's for a
// player of no state side), the international books' the nations'. Each
// book is drawn after a seed of its own; the List A book's draws are those
// it always had.
#include "tools/worldgen/Draw.h"
#include "tools/worldgen/WorldGen.h"

#include "world/GameRand.h"
#include "world/RecordBooks.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace worldgen {

namespace {

constexpr int FIRST_RECORD_YEAR = 1991; // the 1991/92 season
constexpr int LAST_RECORD_YEAR = 2006;  // the 2006/07 season, the last before the career
constexpr int SCORE_ROWS = 20;
constexpr int BOWLING_ROWS = 20;

// What sets one book apart: its career block, its matches and the figures
// of the invented retired players and sides, a table's first row and the
// step from row to row (each row less a small random amount).
struct CBookForm {
    int32_t mi_kind;
    const char* ms_title;
    int mi_block;          // the players' career block, STATS_*
    bool mb_international; // nations' matches, else the state sides'
    bool mb_multiDay;      // innings wins, draws and fourth innings
    int mi_scoreTop, mi_scoreStep;
    int mv_partnerships[10];
    int mi_inningsMarginTop, mi_inningsMarginStep;
    int mi_runsMarginTop, mi_runsMarginStep;
    int mv_smallestMargins[10];
    int mv_closestDraws[10];
    int mi_totalTop, mi_totalStep;
    int mi_fourthTop, mi_fourthStep;
    int mi_aggregateTop, mi_aggregateStep, mi_aggregateWickets;
    int mi_lowTotal, mi_lowTotalStep;
    int mi_lowAggregate, mi_lowAggregateStep, mi_lowAggregateWickets;
    int mi_fiftyBalls, mi_fiftyStep, mi_hundredBalls, mi_hundredStep;
    int mi_bowlingTop, mi_bowlingRuns, mi_bowlingRunsStep;           // an innings
    int mi_matchBowlingTop, mi_matchBowlingRuns, mi_matchBowlingStep; // a match (multi-day)
};

// The first-class book holds the Tests as the first-class career block
// does, and the List A book the one-day internationals, so their records
// are at least those of the Test and ODI books.
const CBookForm BOOK_FORMS[] = {
    {RECORDBOOK_FIRST_CLASS, "Kestrelbay Cup Manager first-class records", STATS_FIRST_CLASS, false, true,
     352, 5, {386, 378, 355, 341, 318, 281, 246, 219, 164, 132}, 348, 14, 512, 16,
     {1, 1, 2, 2, 3, 4, 4, 5, 6, 7}, {1, 1, 2, 3, 3, 4, 5, 6, 7, 8}, 702, 12, 452, 9, 1764, 22, 26,
     31, 5, 212, 11, 30, 22, 1, 51, 2, 9, 21, 3, 15, 52, 5},
    {RECORDBOOK_TEST, "Kestrelbay Cup Manager Test records", STATS_TEST, true, true,
     334, 5, {362, 351, 338, 322, 301, 264, 232, 198, 151, 118}, 322, 13, 468, 15,
     {1, 2, 2, 3, 5, 6, 7, 9, 11, 12}, {1, 2, 2, 3, 4, 5, 6, 8, 9, 10}, 671, 11, 418, 8, 1688, 22, 25,
     42, 5, 276, 12, 30, 27, 1, 59, 2, 9, 28, 3, 14, 71, 5},
    {RECORDBOOK_LIST_A, "Kestrelbay Cup Manager List A records", STATS_LIST_A, false, false,
     196, 3, {271, 248, 229, 214, 197, 168, 149, 121, 98, 83}, 0, 0, 226, 8,
     {1, 1, 1, 2, 2, 3, 3, 4, 5, 5}, {}, 418, 7, 0, 0, 781, 11, 9,
     57, 4, 123, 6, 12, 19, 1, 46, 2, 8, 14, 2, 0, 0, 0},
    {RECORDBOOK_ODI, "Kestrelbay Cup Manager one-day international records", STATS_ODI, true, false,
     189, 3, {252, 231, 212, 194, 176, 149, 124, 101, 79, 62}, 0, 0, 204, 8,
     {1, 1, 1, 2, 2, 3, 3, 4, 5, 5}, {}, 391, 7, 0, 0, 702, 11, 9,
     61, 5, 129, 7, 12, 20, 1, 48, 2, 8, 16, 2, 0, 0, 0},
};

// The nations whose matches fill an international book.
constexpr int BOOK_NATIONS = 10;

std::string Num(int v)
{
    return std::to_string(v);
}

// The name a record row stores: initials and surname, as the record book's
// 20-character field keeps it.
std::string RecordName(const std::string& initials, const std::string& surname)
{
    return (initials + " " + surname).substr(0, 19);
}

// Who holds a record: a current player (his index) or an invented retired
// one (index 0) of a nation.
struct CHolder {
    std::string ms_name;
    int mi_player = 0;
    int mi_nation = 1;
};

struct CMatchText {
    std::string title, ground, season;
};

class CRecordWriter {
public:
    CRecordWriter(CWorldSet& w, const CBookForm& form) : m_w(w), m_form(form)
    {
        for (size_t i = 1; i < w.mv_players.size(); ++i) {
            const CPlayer& p = w.mv_players[i];
            ms_currentNames.insert(RecordName(p.ms_initials, p.ms_surname));
        }
        // The retired players: Australians who played for the state sides,
        // or players of the nations in an international book.
        for (int k = 0; k < 14; ++k)
            mv_retiredBatsmen.push_back(Retired());
        for (int k = 0; k < 10; ++k)
            mv_retiredBowlers.push_back(Retired());
    }

    void Heading(const char* text) { ms_out += std::string(text) + "\n"; }
    void RawLine(const std::string& line) { ms_out += line + "\n"; }

    // "<values>,<names>,<match>,<ground>,<season>"; no names for an empty list.
    void Line(const std::string& values, const std::string& names, const CMatchText& m)
    {
        ms_out += values + (names.empty() ? "" : "," + names) + "," + m.title + "," + m.ground + "," + m.season + "\n";
    }

    void EmptyLine(const std::string& values, int nameFields)
    {
        ms_out += values;
        for (int i = 0; i < nameFields; ++i)
            ms_out += ",-";
        ms_out += ",-,-,-\n";
    }

    const std::string& Text() const { return ms_out; }

    const CHolder& RetiredBatsman() { return mv_retiredBatsmen[Rand(static_cast<int>(mv_retiredBatsmen.size()))]; }
    const CHolder& RetiredBowler() { return mv_retiredBowlers[Rand(static_cast<int>(mv_retiredBowlers.size()))]; }

    const CBookForm& Form() const { return m_form; }
    const CPlayer& Player(int index) const { return m_w.mv_players[static_cast<size_t>(index)]; }
    // The player's career block of the book's kind.
    const CPlayerStats& Block(int index) const { return Player(index).m_stats[m_form.mi_block]; }
    int Players() const { return static_cast<int>(m_w.mv_players.size()); }

    CHolder Current(int index) const
    {
        const CPlayer& p = Player(index);
        return CHolder{RecordName(p.ms_initials, p.ms_surname), index, p.mi_nationality};
    }

    // The first season a current player may hold a record in: after his
    // first senior match and once he was 18; -1 when there is none before
    // the career starts.
    int FirstYear(int index) const
    {
        const CPlayer& p = Player(index);
        const int debut = index < static_cast<int>(m_w.mv_debutYears.size()) ? m_w.mv_debutYears[index] : 2007;
        const int first = std::max({FIRST_RECORD_YEAR, debut, p.mi_birthYear + 18});
        return first <= LAST_RECORD_YEAR ? first : -1;
    }

    // The side a player made his records for, 0 for none: his state side
    // in a domestic book, his nation in an international one once he has
    // played for it.
    int Side(int index) const
    {
        if (!m_form.mb_international)
            return Club(index);
        return Block(index).mi_matches > 0 ? Player(index).mi_nationality : 0;
    }

    // The state side a player plays for, 0 for none.
    int Club(int index) const
    {
        const CPlayer& p = Player(index);
        for (const CTeam& t : m_w.mv_teams) {
            if (t.mi_id == p.mi_aprilTeam || t.mi_id == p.mi_octoberTeam)
                return t.mi_id;
        }
        return 0;
    }

    // The match of a holder's record: his state side at home for a state
    // player or a retired one (a side at random), his nation's A side at
    // home for anyone else; in a season from `firstYear`.
    CMatchText MatchFor(const CHolder& h, int firstYear, int* homeClub = nullptr)
    {
        const int year = firstYear + Rand(LAST_RECORD_YEAR - firstYear + 1);
        CMatchText m;
        m.season = SeasonText(year);
        if (m_form.mb_international) {
            NationMatch(h.mi_nation, Rand(2) == 0, m);
            return m;
        }
        const int club = h.mi_player > 0 ? Club(h.mi_player) : m_w.mv_teams[Rand(static_cast<int>(m_w.mv_teams.size()))].mi_id;
        if (club > 0) {
            ClubMatch(club, m);
            if (homeClub)
                *homeClub = club;
            return m;
        }
        const int nation = Player(h.mi_player).mi_nationality;
        std::vector<const CCountry*> others;
        const CCountry* own = nullptr;
        for (const CCountry& c : m_w.mv_countries) {
            if (c.mi_id == nation)
                own = &c;
            else if (c.mi_id >= 1 && c.mi_id <= 10)
                others.push_back(&c);
        }
        const CCountry* away = others[Rand(static_cast<int>(others.size()))];
        m.title = std::string(own ? own->ms_name : "?") + " A vs " + away->ms_name + " A";
        m.ground = "-";
        for (const CGround& g : m_w.mv_grounds) {
            if (g.mi_countryId == nation) {
                m.ground = std::string(g.ms_address1).substr(0, 19);
                break;
            }
        }
        return m;
    }

    // A match of the book's sides in any season of the book; the side that
    // holds a team record (the home side) is returned.
    CMatchText AnySideMatch(int& side)
    {
        if (m_form.mb_international) {
            side = 1 + Rand(BOOK_NATIONS);
            CMatchText m;
            m.season = SeasonText(FIRST_RECORD_YEAR + Rand(LAST_RECORD_YEAR - FIRST_RECORD_YEAR + 1));
            NationMatch(side, true, m);
            return m;
        }
        side = m_w.mv_teams[Rand(static_cast<int>(m_w.mv_teams.size()))].mi_id;
        CMatchText m;
        m.season = SeasonText(FIRST_RECORD_YEAR + Rand(LAST_RECORD_YEAR - FIRST_RECORD_YEAR + 1));
        ClubMatch(side, m);
        return m;
    }

    // A state side's or a nation's name.
    std::string SideName(int id) const
    {
        for (const CTeam& t : m_w.mv_teams) {
            if (t.mi_id == id)
                return t.ms_name;
        }
        if (const CCountry* c = Nation(id))
            return c->ms_name;
        return "-";
    }

private:
    CHolder Retired()
    {
        const int nation = m_form.mb_international ? 1 + Rand(BOOK_NATIONS) : 1;
        for (;;) {
            auto [given, surname] = m_w.m_names.Draw(nation, 19);
            std::string initials(1, given[0]);
            if (Rand(10) < 3) {
                const auto& lists = m_w.m_names.For(nation).mv_given;
                initials += lists[Rand(static_cast<int>(lists.size()))][0];
            }
            std::string name = RecordName(initials, surname);
            if (ms_currentNames.count(name) || !ms_retiredNames.insert(name).second)
                continue;
            return CHolder{name, 0, nation};
        }
    }

    const CCountry* Nation(int id) const
    {
        for (const CCountry& c : m_w.mv_countries) {
            if (c.mi_id == id)
                return &c;
        }
        return nullptr;
    }

    // A match of `nation` against another of the book's nations, at home
    // or away; the ground is one of the home nation's.
    void NationMatch(int nation, bool atHome, CMatchText& m)
    {
        const int other = 1 + (nation - 1 + 1 + Rand(BOOK_NATIONS - 1)) % BOOK_NATIONS;
        const int home = atHome ? nation : other;
        const CCountry* h = Nation(home);
        const CCountry* a = Nation(atHome ? other : nation);
        m.title = std::string(h ? h->ms_name : "?") + " vs " + (a ? a->ms_name : "?");
        std::vector<const CGround*> grounds;
        for (const CGround& g : m_w.mv_grounds) {
            if (g.mi_countryId == home)
                grounds.push_back(&g);
        }
        m.ground = grounds.empty() ? "-"
                                   : std::string(grounds[static_cast<size_t>(Rand(static_cast<int>(grounds.size())))]
                                                     ->ms_address1)
                                         .substr(0, 19);
    }

    // October seasons are named "1991/92".
    static std::string SeasonText(int year)
    {
        const int next = (year + 1) % 100;
        return std::to_string(year) + "/" + (next < 10 ? "0" : "") + std::to_string(next);
    }

    void ClubMatch(int homeId, CMatchText& m)
    {
        const int teams = static_cast<int>(m_w.mv_teams.size());
        int home = 0;
        for (int i = 0; i < teams; ++i)
            home = m_w.mv_teams[static_cast<size_t>(i)].mi_id == homeId ? i : home;
        const int away = (home + 1 + Rand(teams - 1)) % teams;
        const CTeam& h = m_w.mv_teams[static_cast<size_t>(home)];
        const CTeam& a = m_w.mv_teams[static_cast<size_t>(away)];
        m.title = std::string(h.ms_name) + " vs " + a.ms_name;
        if (m.title.size() > 59)
            m.title = std::string(h.ms_shortName) + " vs " + a.ms_shortName;
        m.ground = "-";
        for (const CGround& g : m_w.mv_grounds) {
            if (g.mi_id == h.mi_homeGroundId)
                m.ground = std::string(g.ms_address1).substr(0, 19);
        }
    }

    CWorldSet& m_w;
    const CBookForm& m_form;
    std::set<std::string> ms_currentNames;
    std::set<std::string> ms_retiredNames;
    std::vector<CHolder> mv_retiredBatsmen;
    std::vector<CHolder> mv_retiredBowlers;
    std::string ms_out;
};

// One entry of an individual table before the rows are chosen.
struct CEntry {
    int mi_value = 0;
    int mi_second = 0; // not out for scores, runs for bowling
    CHolder m_holder;
};

// The batting and bowling tables: the retired players' records and every
// current player's best, best first; the book keeps the first rows.
void HighestScores(CRecordWriter& r)
{
    const CBookForm& f = r.Form();
    std::vector<CEntry> entries;
    for (int k = 0; k < SCORE_ROWS; ++k)
        entries.push_back(CEntry{f.mi_scoreTop - k * f.mi_scoreStep - Rand(3), Rand(4) == 0 ? 1 : 0, r.RetiredBatsman()});
    for (int i = 1; i < r.Players(); ++i) {
        const CPlayerStats& s = r.Block(i);
        if (s.mi_innings > 0 && r.FirstYear(i) > 0)
            entries.push_back(CEntry{s.mi_highScore, s.mb_highScoreNotOut, r.Current(i)});
    }
    // More runs first; a not-out score above an equal completed one.
    std::stable_sort(entries.begin(), entries.end(), [](const CEntry& a, const CEntry& b) {
        return a.mi_value != b.mi_value ? a.mi_value > b.mi_value : a.mi_second > b.mi_second;
    });
    for (int k = 0; k < SCORE_ROWS; ++k) {
        const CEntry& e = entries[static_cast<size_t>(k)];
        const int first = e.m_holder.mi_player > 0 ? r.FirstYear(e.m_holder.mi_player) : FIRST_RECORD_YEAR;
        r.Line(Num(e.mi_value) + "," + Num(e.mi_second), e.m_holder.ms_name, r.MatchFor(e.m_holder, first));
    }
}

// Best bowling in an innings, or in a match (`wholeMatch`, multi-day books
// only): the retired bowlers' figures from the top wickets down, and each
// current bowler's best of that kind.
void BestBowling(CRecordWriter& r, bool wholeMatch, std::vector<std::string>& rows)
{
    const CBookForm& f = r.Form();
    const int top = wholeMatch ? f.mi_matchBowlingTop : f.mi_bowlingTop;
    const int runs = wholeMatch ? f.mi_matchBowlingRuns : f.mi_bowlingRuns;
    const int step = wholeMatch ? f.mi_matchBowlingStep : f.mi_bowlingRunsStep;
    std::vector<CEntry> entries;
    for (int k = 0; k < BOWLING_ROWS; ++k) {
        const int wickets = k < 2 ? top - k : k < 7 ? top - 2 : top - 3;
        entries.push_back(CEntry{wickets, runs + k * step + Rand(2), r.RetiredBowler()});
    }
    for (int i = 1; i < r.Players(); ++i) {
        const CPlayerStats& s = r.Block(i);
        const int bestWickets = wholeMatch ? s.mi_bestMatchWickets : s.mi_bestInningsWickets;
        const int bestRuns = wholeMatch ? s.mi_bestMatchRuns : s.mi_bestInningsRuns;
        if (bestWickets > 0 && r.FirstYear(i) > 0)
            entries.push_back(CEntry{bestWickets, bestRuns, r.Current(i)});
    }
    // More wickets first, fewer runs among equals.
    std::stable_sort(entries.begin(), entries.end(), [](const CEntry& a, const CEntry& b) {
        return a.mi_value != b.mi_value ? a.mi_value > b.mi_value : a.mi_second < b.mi_second;
    });
    for (int k = 0; k < BOWLING_ROWS; ++k) {
        const CEntry& e = entries[static_cast<size_t>(k)];
        const int first = e.m_holder.mi_player > 0 ? r.FirstYear(e.m_holder.mi_player) : FIRST_RECORD_YEAR;
        const CMatchText m = r.MatchFor(e.m_holder, first);
        rows.push_back(Num(e.mi_value) + "," + Num(e.mi_second) + "," + e.m_holder.ms_name + "," + m.title + "," +
                       m.ground + "," + m.season);
    }
}

// Current players who have made a score of at least `score`, fastest
// scorers first.
std::vector<int> Scorers(const CRecordWriter& r, int score)
{
    std::vector<int> out;
    for (int i = 1; i < r.Players(); ++i) {
        const CPlayerStats& s = r.Block(i);
        if (s.mi_highScore >= score && s.mi_ballsFaced > 0 && r.FirstYear(i) > 0)
            out.push_back(i);
    }
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const CPlayerStats& x = r.Block(a);
        const CPlayerStats& y = r.Block(b);
        return static_cast<long long>(x.mi_runs) * y.mi_ballsFaced > static_cast<long long>(y.mi_runs) * x.mi_ballsFaced;
    });
    return out;
}

// Fastest fifties or hundreds: about half to the quickest current scorers
// who have reached the score, the rest to retired players.
void FastestScores(CRecordWriter& r, int score, int firstBalls, int step)
{
    const std::vector<int> scorers = Scorers(r, score);
    size_t nextScorer = 0;
    for (int k = 0; k < 10; ++k) {
        CHolder h = r.RetiredBatsman();
        int first = FIRST_RECORD_YEAR;
        if (Rand(2) == 0 && nextScorer < scorers.size() && nextScorer < 8) {
            h = r.Current(scorers[nextScorer++]);
            first = r.FirstYear(h.mi_player);
        }
        r.Line(Num(firstBalls + step * k), h.ms_name, r.MatchFor(h, first));
    }
}

// Partnerships: two team-mates of a state side (of a nation in an
// international book) whose best scores together reach the stand (extras
// make up the rest), else a retired batsman with a current one who could
// have made half of it, else two retired batsmen.
void Partnerships(CRecordWriter& r)
{
    for (int w = 0; w < 10; ++w) {
        const int runs = r.Form().mv_partnerships[w] - Rand(9);
        const std::string values = Num(runs) + "," + Num(Rand(4) == 0 ? 1 : 0);
        std::vector<int> eligible;
        for (int i = 1; i < r.Players(); ++i) {
            if (r.Side(i) > 0 && r.Block(i).mi_innings > 0 && r.FirstYear(i) > 0)
                eligible.push_back(i);
        }
        int a = 0;
        int b = 0;
        for (int attempt = 0; attempt < 40 && a == 0 && !eligible.empty(); ++attempt) {
            const int x = eligible[static_cast<size_t>(Rand(static_cast<int>(eligible.size())))];
            const int y = eligible[static_cast<size_t>(Rand(static_cast<int>(eligible.size())))];
            if (x != y && r.Side(x) == r.Side(y) && r.Block(x).mi_highScore + r.Block(y).mi_highScore >= runs - 10)
                a = x, b = y;
        }
        for (int attempt = 0; attempt < 40 && a == 0 && !eligible.empty(); ++attempt) {
            const int x = eligible[static_cast<size_t>(Rand(static_cast<int>(eligible.size())))];
            if (r.Block(x).mi_highScore * 2 >= runs)
                a = x;
        }
        CHolder first = a > 0 ? r.Current(a) : r.RetiredBatsman();
        CHolder second = b > 0 ? r.Current(b) : r.RetiredBatsman();
        while (second.ms_name == first.ms_name)
            second = r.RetiredBatsman();
        const int firstYear = std::max(a > 0 ? r.FirstYear(a) : FIRST_RECORD_YEAR, b > 0 ? r.FirstYear(b) : FIRST_RECORD_YEAR);
        // The stand is the current player's side's match (both share it).
        r.Line(values, first.ms_name + "," + second.ms_name, r.MatchFor(a > 0 ? first : second, firstYear));
    }
}

} // namespace

std::string BuildRecordFile(CWorldSet& w, int32_t kind)
{
    const CBookForm* form = nullptr;
    for (const CBookForm& f : BOOK_FORMS)
        form = f.mi_kind == kind ? &f : form;
    if (!form)
        return {};
    const CBookForm& f = *form;
    // The List A book keeps the seed it always had.
    GameSrand(RECORDS_SEED + static_cast<uint32_t>(kind == RECORDBOOK_LIST_A ? 0 : kind));
    CRecordWriter r(w, f);
    r.Heading(f.ms_title);

    r.Heading("Highest individual scores: runs,not out,player,match,ground,season");
    HighestScores(r);

    r.Heading("Partnerships by wicket: runs,unbroken,first batsman,second batsman,match,ground,season");
    Partnerships(r);

    // The team tables: the side that holds the record is the home side.
    auto teamLine = [&](const std::string& values) {
        int home = 0;
        const CMatchText m = r.AnySideMatch(home);
        r.Line(values, r.SideName(home), m);
    };
    r.Heading("Highest winning margin by an innings: margin,team,match,ground,season");
    for (int i = 0; i < 10; ++i) {
        if (f.mb_multiDay)
            teamLine(Num(f.mi_inningsMarginTop - i * f.mi_inningsMarginStep - Rand(5)));
        else
            r.EmptyLine("0", 1);
    }
    r.Heading("Highest winning margin by runs: margin,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        teamLine(Num(f.mi_runsMarginTop - i * f.mi_runsMarginStep - Rand(5)));
    r.Heading("Smallest winning margin by runs: margin,team,match,ground,season");
    for (int margin : f.mv_smallestMargins)
        teamLine(Num(margin));
    r.Heading("Closest draws by runs remaining: runs,team,match,ground,season");
    for (int runs : f.mv_closestDraws) {
        if (f.mb_multiDay)
            teamLine(Num(runs));
        else
            r.EmptyLine("0", 1);
    }

    r.Heading("Highest innings totals: total,wickets,declared,team,match,ground,season");
    for (int i = 0; i < 10; ++i) {
        if (f.mb_multiDay) {
            // A big first-class total is mostly declared.
            const int total = f.mi_totalTop - i * f.mi_totalStep - Rand(4);
            const int wickets = 4 + Rand(7);
            teamLine(Num(total) + "," + Num(wickets) + "," + Num(wickets < 10 && Rand(5) != 0 ? 1 : 0));
        } else {
            teamLine(Num(f.mi_totalTop - i * f.mi_totalStep - Rand(4)) + "," + Num(3 + Rand(6)) + ",0");
        }
    }
    r.Heading("Highest fourth innings totals to win: total,wickets,team,match,ground,season");
    for (int i = 0; i < 10; ++i) {
        if (f.mb_multiDay) {
            const int total = f.mi_fourthTop - i * f.mi_fourthStep - Rand(4);
            teamLine(Num(total) + "," + Num(3 + Rand(6)));
        } else {
            r.EmptyLine("0,0", 1);
        }
    }
    r.Heading("Highest match aggregates: total,wickets,match,ground,season");
    int home = 0;
    for (int i = 0; i < 10; ++i)
        r.Line(Num(f.mi_aggregateTop - i * f.mi_aggregateStep - Rand(6)) + "," + Num(f.mi_aggregateWickets + Rand(8)),
               "", r.AnySideMatch(home));
    r.Heading("Lowest completed innings totals: total,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        teamLine(Num(f.mi_lowTotal + i * f.mi_lowTotalStep + Rand(3)));
    r.Heading("Lowest match aggregates: total,wickets,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(f.mi_lowAggregate + i * f.mi_lowAggregateStep + Rand(4)) + "," +
                   Num(f.mi_lowAggregateWickets + Rand(8)),
               "", r.AnySideMatch(home));

    r.Heading("Fastest fifties: balls,player,match,ground,season");
    FastestScores(r, 50, f.mi_fiftyBalls, f.mi_fiftyStep);
    r.Heading("Fastest hundreds: balls,player,match,ground,season");
    FastestScores(r, 100, f.mi_hundredBalls, f.mi_hundredStep);

    // A one-day match is one innings a side: the best bowling in a match is
    // the best in an innings, row for row.
    std::vector<std::string> innings;
    BestBowling(r, false, innings);
    std::vector<std::string> match = innings;
    if (f.mb_multiDay) {
        match.clear();
        BestBowling(r, true, match);
    }
    r.Heading("Best bowling in an innings: wickets,runs,player,match,ground,season");
    for (const std::string& row : innings)
        r.RawLine(row);
    r.Heading("Best bowling in a match: wickets,runs,player,match,ground,season");
    for (const std::string& row : match)
        r.RawLine(row);
    return r.Text();
}

} // namespace worldgen
