// The invented List A record book, larecs.csv: fifteen sections in the
// order the record-book loader reads them, each after one heading line, the
// whole file after one title line. One-day cricket has no innings wins, no
// draws and no fourth innings, so those three tables start empty (value 0,
// texts "-"), as they would in a real one-day book.
//
// The individual records belong to invented retired players (names no
// current player has) or to current players, and then agree with their
// careers: a current player's best innings and best bowling are in the book
// whenever they are good enough for it, exactly as his List A block has
// them, and every record of his falls in a season after his first senior
// match, when he was at least 18. A one-day match is one innings a side, so
// the best bowling in a match is the best bowling in an innings.
#include "tools/worldgen/Draw.h"
#include "tools/worldgen/WorldGen.h"

#include "world/GameRand.h"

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
// one (index 0).
struct CHolder {
    std::string ms_name;
    int mi_player = 0;
};

struct CMatchText {
    std::string title, ground, season;
};

class CRecordWriter {
public:
    explicit CRecordWriter(CWorldSet& w) : m_w(w)
    {
        for (size_t i = 1; i < w.mv_players.size(); ++i) {
            const CPlayer& p = w.mv_players[i];
            ms_currentNames.insert(RecordName(p.ms_initials, p.ms_surname));
        }
        // The retired players: Australians who played for the state sides.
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

    const CPlayer& Player(int index) const { return m_w.mv_players[static_cast<size_t>(index)]; }
    const CPlayerStats& ListA(int index) const { return Player(index).m_stats[STATS_LIST_A]; }
    int Players() const { return static_cast<int>(m_w.mv_players.size()); }

    CHolder Current(int index) const
    {
        const CPlayer& p = Player(index);
        return CHolder{RecordName(p.ms_initials, p.ms_surname), index};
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

    // A club match in any season of the book; the home side is returned.
    CMatchText AnyClubMatch(int& homeClub)
    {
        homeClub = m_w.mv_teams[Rand(static_cast<int>(m_w.mv_teams.size()))].mi_id;
        CMatchText m;
        m.season = SeasonText(FIRST_RECORD_YEAR + Rand(LAST_RECORD_YEAR - FIRST_RECORD_YEAR + 1));
        ClubMatch(homeClub, m);
        return m;
    }

    std::string ClubName(int id) const
    {
        for (const CTeam& t : m_w.mv_teams) {
            if (t.mi_id == id)
                return t.ms_name;
        }
        return "-";
    }

private:
    CHolder Retired()
    {
        for (;;) {
            auto [given, surname] = m_w.m_names.Draw(1, 19);
            std::string initials(1, given[0]);
            if (Rand(10) < 3) {
                const auto& lists = m_w.m_names.For(1).mv_given;
                initials += lists[Rand(static_cast<int>(lists.size()))][0];
            }
            std::string name = RecordName(initials, surname);
            if (ms_currentNames.count(name) || !ms_retiredNames.insert(name).second)
                continue;
            return CHolder{name, 0};
        }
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
    std::vector<CEntry> entries;
    for (int k = 0; k < SCORE_ROWS; ++k)
        entries.push_back(CEntry{196 - k * 3 - Rand(3), Rand(4) == 0 ? 1 : 0, r.RetiredBatsman()});
    for (int i = 1; i < r.Players(); ++i) {
        const CPlayerStats& s = r.ListA(i);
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

void BestBowling(CRecordWriter& r, std::vector<std::string>& rows)
{
    std::vector<CEntry> entries;
    for (int k = 0; k < BOWLING_ROWS; ++k) {
        const int wickets = k < 2 ? 8 - k : k < 7 ? 6 : 5;
        entries.push_back(CEntry{wickets, 14 + k * 2 + Rand(2), r.RetiredBowler()});
    }
    for (int i = 1; i < r.Players(); ++i) {
        const CPlayerStats& s = r.ListA(i);
        if (s.mi_bestInningsWickets > 0 && r.FirstYear(i) > 0)
            entries.push_back(CEntry{s.mi_bestInningsWickets, s.mi_bestInningsRuns, r.Current(i)});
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
        const CPlayerStats& s = r.ListA(i);
        if (s.mi_highScore >= score && s.mi_ballsFaced > 0 && r.FirstYear(i) > 0)
            out.push_back(i);
    }
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const CPlayerStats& x = r.ListA(a);
        const CPlayerStats& y = r.ListA(b);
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

// Partnerships: two team-mates of a state side whose best scores together
// reach the stand (extras make up the rest), else a retired batsman with a
// current one who could have made half of it, else two retired batsmen.
void Partnerships(CRecordWriter& r)
{
    static const int PARTNERSHIPS[10] = {271, 248, 229, 214, 197, 168, 149, 121, 98, 83};
    for (int w = 0; w < 10; ++w) {
        const int runs = PARTNERSHIPS[w] - Rand(9);
        const std::string values = Num(runs) + "," + Num(Rand(4) == 0 ? 1 : 0);
        std::vector<int> eligible;
        for (int i = 1; i < r.Players(); ++i) {
            if (r.Club(i) > 0 && r.ListA(i).mi_innings > 0 && r.FirstYear(i) > 0)
                eligible.push_back(i);
        }
        int a = 0;
        int b = 0;
        for (int attempt = 0; attempt < 40 && a == 0 && !eligible.empty(); ++attempt) {
            const int x = eligible[static_cast<size_t>(Rand(static_cast<int>(eligible.size())))];
            const int y = eligible[static_cast<size_t>(Rand(static_cast<int>(eligible.size())))];
            if (x != y && r.Club(x) == r.Club(y) && r.ListA(x).mi_highScore + r.ListA(y).mi_highScore >= runs - 10)
                a = x, b = y;
        }
        for (int attempt = 0; attempt < 40 && a == 0 && !eligible.empty(); ++attempt) {
            const int x = eligible[static_cast<size_t>(Rand(static_cast<int>(eligible.size())))];
            if (r.ListA(x).mi_highScore * 2 >= runs)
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

std::string BuildListARecords(CWorldSet& w)
{
    GameSrand(RECORDS_SEED);
    CRecordWriter r(w);
    r.Heading("Kestrelbay Cup Manager List A records");

    r.Heading("Highest individual scores: runs,not out,player,match,ground,season");
    HighestScores(r);

    r.Heading("Partnerships by wicket: runs,unbroken,first batsman,second batsman,match,ground,season");
    Partnerships(r);

    // The team tables: the side that holds the record is the home side.
    auto teamLine = [&](const std::string& values) {
        int home = 0;
        const CMatchText m = r.AnyClubMatch(home);
        r.Line(values, r.ClubName(home), m);
    };
    r.Heading("Highest winning margin by an innings: margin,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.EmptyLine("0", 1);
    r.Heading("Highest winning margin by runs: margin,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        teamLine(Num(226 - i * 8 - Rand(5)));
    r.Heading("Smallest winning margin by runs: margin,team,match,ground,season");
    static const int SMALLEST[10] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 5};
    for (int margin : SMALLEST)
        teamLine(Num(margin));
    r.Heading("Closest draws by runs remaining: runs,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.EmptyLine("0", 1);

    r.Heading("Highest innings totals: total,wickets,declared,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        teamLine(Num(418 - i * 7 - Rand(4)) + "," + Num(3 + Rand(6)) + ",0");
    r.Heading("Highest fourth innings totals to win: total,wickets,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.EmptyLine("0,0", 1);
    r.Heading("Highest match aggregates: total,wickets,match,ground,season");
    int home = 0;
    for (int i = 0; i < 10; ++i)
        r.Line(Num(781 - i * 11 - Rand(6)) + "," + Num(9 + Rand(8)), "", r.AnyClubMatch(home));
    r.Heading("Lowest completed innings totals: total,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        teamLine(Num(57 + i * 4 + Rand(3)));
    r.Heading("Lowest match aggregates: total,wickets,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(123 + i * 6 + Rand(4)) + "," + Num(12 + Rand(8)), "", r.AnyClubMatch(home));

    r.Heading("Fastest fifties: balls,player,match,ground,season");
    FastestScores(r, 50, 19, 1);
    r.Heading("Fastest hundreds: balls,player,match,ground,season");
    FastestScores(r, 100, 46, 2);

    // A one-day match is one innings a side: the best bowling in a match is
    // the best in an innings, row for row.
    std::vector<std::string> bowling;
    BestBowling(r, bowling);
    for (const char* heading : {"Best bowling in an innings: wickets,runs,player,match,ground,season",
                                "Best bowling in a match: wickets,runs,player,match,ground,season"}) {
        r.Heading(heading);
        for (const std::string& row : bowling)
            r.RawLine(row);
    }
    return r.Text();
}

} // namespace worldgen
