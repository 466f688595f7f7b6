// The invented List A record book, larecs.csv: fifteen sections in the
// order the record-book loader reads them, each after one heading line, the
// whole file after one title line. One-day cricket has no innings wins, no
// draws and no fourth innings, so those three tables start empty (value 0,
// texts "-"), as they would in a real one-day book.
#include "tools/worldgen/WorldGen.h"

#include "world/GameRand.h"

#include <algorithm>
#include <string>
#include <vector>

namespace worldgen {

namespace {

int Rand(int n)
{
    return n > 0 ? GameRand() % n : 0;
}

class CRecordWriter {
public:
    explicit CRecordWriter(const CWorldSet& w) : m_w(w)
    {
        for (const CPlayer& p : w.mv_players) {
            if (p.mi_id == 0 || p.mi_nationality != 1)
                continue;
            if (p.mi_favouritePosition <= 7 && p.mi_keeperStatus == 0)
                mv_batsmen.push_back(&p);
            if (p.mi_bowlingType > 0 && p.mi_bowlingSkill >= 45)
                mv_bowlers.push_back(&p);
        }
    }

    void Heading(const char* text) { ms_out += std::string(text) + "\n"; }

    // "<values>,<fields of the match>" with the player, team or pair named.
    // The side that holds the record: the home club of the match picked.
    static constexpr const char* SIDE = "\x01";

    void Line(const std::string& values, const std::string& who)
    {
        Match m = PickMatch();
        std::string named = who == SIDE ? ms_lastHome : who;
        ms_out += values + (named.empty() ? "" : "," + named) + "," + m.title + "," + m.ground + "," + m.season + "\n";
    }

    void EmptyLine(const std::string& values, int nameFields)
    {
        ms_out += values;
        for (int i = 0; i < nameFields; ++i)
            ms_out += ",-";
        ms_out += ",-,-,-\n";
    }

    std::string Batsman() { return Name(*mv_batsmen[Rand(static_cast<int>(mv_batsmen.size()))]); }
    std::string Bowler() { return Name(*mv_bowlers[Rand(static_cast<int>(mv_bowlers.size()))]); }

    const std::string& Text() const { return ms_out; }

private:
    struct Match {
        std::string title, ground, season;
    };

    static std::string Name(const CPlayer& p)
    {
        std::string name = std::string(p.ms_initials) + " " + p.ms_surname;
        return name.substr(0, 19);
    }

    // A match between two clubs at the home club's ground in an earlier
    // season; the record's side is the home club.
    Match PickMatch()
    {
        int teams = static_cast<int>(m_w.mv_teams.size());
        int home = Rand(teams);
        int away = (home + 1 + Rand(teams - 1)) % teams;
        const CTeam& h = m_w.mv_teams[home];
        const CTeam& a = m_w.mv_teams[away];
        ms_lastHome = h.ms_name;
        Match m;
        m.title = std::string(h.ms_name) + " vs " + a.ms_name;
        if (m.title.size() > 59)
            m.title = std::string(h.ms_shortName) + " vs " + a.ms_shortName;
        for (const CGround& g : m_w.mv_grounds) {
            if (g.mi_id == h.mi_homeGroundId)
                m.ground = std::string(g.ms_address1).substr(0, 19);
        }
        // October seasons from 1991/92 to 2006/07.
        int season = 333 + 2 * Rand(16);
        for (const CSeason& s : m_w.mv_seasons) {
            if (s.mi_id == season)
                m.season = s.ms_name;
        }
        if (m.season.empty()) {
            int year = (season - 50) / 2 + 1850;
            m.season = std::to_string(year) + "/" + ((year + 1) % 100 < 10 ? "0" : "") + std::to_string((year + 1) % 100);
        }
        return m;
    }

    const CWorldSet& m_w;
    std::vector<const CPlayer*> mv_batsmen;
    std::vector<const CPlayer*> mv_bowlers;
    std::string ms_lastHome;
    std::string ms_out;
};

std::string Num(int v)
{
    return std::to_string(v);
}

} // namespace

std::string BuildListARecords(const CWorldSet& w)
{
    CRecordWriter r(w);
    r.Heading("Kestrelbay Cup Manager List A records");

    r.Heading("Highest individual scores: runs,not out,player,match,ground,season");
    for (int i = 0; i < 20; ++i)
        r.Line(Num(186 - i * 3 - Rand(3)) + "," + Num(Rand(3) == 0 ? 1 : 0), r.Batsman());

    r.Heading("Partnerships by wicket: runs,unbroken,first batsman,second batsman,match,ground,season");
    static const int PARTNERSHIPS[10] = {271, 248, 229, 214, 197, 168, 149, 121, 98, 83};
    for (int i = 0; i < 10; ++i)
        r.Line(Num(PARTNERSHIPS[i] - Rand(9)) + "," + Num(Rand(4) == 0 ? 1 : 0), r.Batsman() + "," + r.Batsman());

    r.Heading("Highest winning margin by an innings: margin,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.EmptyLine("0", 1);
    r.Heading("Highest winning margin by runs: margin,team,match,ground,season");
    for (int i = 0; i < 10; ++i) {
        r.Line(Num(226 - i * 8 - Rand(5)), CRecordWriter::SIDE);
    }
    r.Heading("Smallest winning margin by runs: margin,team,match,ground,season");
    static const int SMALLEST[10] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 5};
    for (int margin : SMALLEST)
        r.Line(Num(margin), CRecordWriter::SIDE);
    r.Heading("Closest draws by runs remaining: runs,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.EmptyLine("0", 1);

    r.Heading("Highest innings totals: total,wickets,declared,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(418 - i * 7 - Rand(4)) + "," + Num(3 + Rand(6)) + ",0", CRecordWriter::SIDE);
    r.Heading("Highest fourth innings totals to win: total,wickets,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.EmptyLine("0,0", 1);
    r.Heading("Highest match aggregates: total,wickets,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(781 - i * 11 - Rand(6)) + "," + Num(9 + Rand(8)), "");
    r.Heading("Lowest completed innings totals: total,team,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(57 + i * 4 + Rand(3)), CRecordWriter::SIDE);
    r.Heading("Lowest match aggregates: total,wickets,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(123 + i * 6 + Rand(4)) + "," + Num(12 + Rand(8)), "");

    r.Heading("Fastest fifties: balls,player,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(19 + i), r.Batsman());
    r.Heading("Fastest hundreds: balls,player,match,ground,season");
    for (int i = 0; i < 10; ++i)
        r.Line(Num(46 + 2 * i), r.Batsman());

    // Best figures: most wickets first, fewer runs first among equals.
    for (const char* heading : {"Best bowling in an innings: wickets,runs,player,match,ground,season",
                                "Best bowling in a match: wickets,runs,player,match,ground,season"}) {
        r.Heading(heading);
        for (int i = 0; i < 20; ++i) {
            int wickets = i < 2 ? 8 - i : i < 7 ? 6 : 5;
            int runs = 14 + i * 2 + Rand(2);
            r.Line(Num(wickets) + "," + Num(runs), r.Bowler());
        }
    }
    return r.Text();
}

} // namespace worldgen
