// Invented career statistics. Every block is the sum of innings played one
// by one, booked the way the match engine books a finished match, so the
// best figures, the hundreds and fifties and the hauls agree with the totals
// by construction: a best of 99 means no hundreds, a five-wicket count means
// a best of five wickets or more.
//
// Scores follow the shape real ones do: each run the batsman is out with a
// fixed chance, which gives many low scores and a long thin tail of big ones.
// A one-day innings also ends when the batsman's share of the overs runs out:
// he is then not out.
#include "tools/worldgen/Draw.h"
#include "tools/worldgen/WorldGen.h"

#include "world/GameRand.h"

#include <algorithm>

namespace worldgen {

namespace {

// True with the chance `perMille` / 1000.
bool Chance(int perMille)
{
    return Rand(1000) < perMille;
}

// True with the chance 1 / (1 + mean) drawn on the generator's whole range:
// repeated, it ends a run of successes whose mean length is `mean`.
bool Stops(float mean)
{
    const int threshold = std::max(1, static_cast<int>(static_cast<float>(GAME_RAND_MAX + 1) / (mean + 1.0f)));
    return GameRand() < threshold;
}

// "Better bowling figures" as the engine ranks them: more wickets, or as
// many for fewer runs.
bool Better(int wickets, int runs, int bestWickets, int bestRuns)
{
    return wickets > bestWickets || (wickets == bestWickets && runs < bestRuns);
}

// A not-out chance in per mille by the batting position: the tail is left
// stranded more often than the openers.
int NotOutPerMille(int position)
{
    if (position <= 2)
        return 60;
    if (position <= 5)
        return 90;
    if (position <= 7)
        return 140;
    return 240;
}

// The balls a batsman can face in a one-day innings before the overs run
// out, by where he bats.
int OneDayBallBudget(int position)
{
    if (position <= 3)
        return Between(110, 175);
    if (position <= 5)
        return Between(70, 140);
    if (position <= 7)
        return Between(40, 100);
    return Between(10, 50);
}

class CCareerBuilder {
public:
    CCareerBuilder(const CCareerFormat& f, const CCareerPlan& plan) : m_f(f), m_plan(plan) {}

    CPlayerStats Build()
    {
        for (int m = 0; m < m_f.mi_matches; ++m)
            PlayMatch();
        m_s.mi_matches = m_f.mi_matches;
        return m_s;
    }

private:
    void PlayMatch()
    {
        // First-class sides bat twice in most matches, one-day sides once;
        // the lower order does not always get in.
        const int batChance = m_plan.mi_position <= 7 ? 950 : 750;
        const int innings = m_f.mb_oneDay ? 1 : 2;
        for (int k = 0; k < innings; ++k) {
            if (Chance(k == 0 ? batChance : batChance * 7 / 10))
                BatInnings();
        }

        int matchWickets = 0;
        int matchRuns = 0;
        for (int k = 0; k < innings; ++k) {
            if (k == 1 && !Chance(800)) // the opponents often bat only once
                break;
            int wickets = 0;
            int runs = 0;
            if (Chance(m_plan.mi_bowlPerMille))
                BowlInnings(wickets, runs);
            matchWickets += wickets;
            matchRuns += runs;
        }
        // A one-day match is one innings, so its best match is its best innings.
        if (!m_f.mb_oneDay && matchWickets > 0 &&
            Better(matchWickets, matchRuns, m_s.mi_bestMatchWickets, m_s.mi_bestMatchRuns)) {
            m_s.mi_bestMatchWickets = matchWickets;
            m_s.mi_bestMatchRuns = matchRuns;
        }
        if (!m_f.mb_oneDay && matchWickets >= 10)
            ++m_s.mi_haulsSecond;

        // Catches and stumpings.
        if (m_plan.mb_keeper) {
            m_s.mi_catches += m_f.mb_oneDay ? Between(0, 3) : Between(1, 4);
            m_s.mi_stumpings += Chance(m_f.mb_oneDay ? 250 : 200) ? 1 : 0;
        } else {
            m_s.mi_catches += Chance(m_f.mb_oneDay ? 300 : 450) ? 1 : 0;
            m_s.mi_catches += Chance(120) ? 1 : 0;
        }
    }

    void BatInnings()
    {
        ++m_s.mi_innings;
        const int notOutChance = NotOutPerMille(m_plan.mi_position);
        // Runs per innings so that runs per dismissal come to the average.
        const float mean = m_f.mf_battingAverage * static_cast<float>(1000 - notOutChance) / 1000.0f;
        const int cap = m_f.mb_oneDay ? OneDayBallBudget(m_plan.mi_position) * m_f.mi_strikeRate / 100 : -1;
        int runs = 0;
        bool notOut = false;
        while (!Stops(mean)) {
            if (runs == cap) {
                notOut = true; // the overs ran out
                break;
            }
            ++runs;
        }
        notOut = notOut || Chance(notOutChance);
        m_s.mi_notOuts += notOut ? 1 : 0;
        m_s.mi_runs += runs;
        const int balls = runs == 0 ? Between(1, 8) : std::max(1, (runs * 100 + Rand(m_f.mi_strikeRate)) / m_f.mi_strikeRate);
        m_s.mi_ballsFaced += balls;
        if (runs >= 100)
            ++m_s.mi_hundreds;
        else if (runs >= 50)
            ++m_s.mi_fifties;
        if (runs > m_s.mi_highScore) {
            m_s.mi_highScore = runs;
            m_s.mb_highScoreNotOut = notOut ? 1 : 0;
        }
    }

    void BowlInnings(int& wickets, int& runs)
    {
        const int overs = Between(m_f.mi_oversMin, m_f.mi_oversMax);
        const int balls = overs * 6;
        // The opponents lose most of their wickets, or all ten; each goes to
        // him with the share that gives his bowling strike rate over the
        // overs he bowls in an innings. Ten in an innings is then as rare as
        // it is in the game itself.
        const int fallen = Chance(m_f.mb_oneDay ? 500 : 700) ? 10 : Between(m_f.mb_oneDay ? 3 : 2, 9);
        const float meanFallen = m_f.mb_oneDay ? 8.5f : 8.65f;
        const float strikeRate = m_f.mf_bowlingAverage * 6.0f / m_f.mf_economy;
        const float meanBalls = 3.0f * static_cast<float>(m_f.mi_oversMin + m_f.mi_oversMax);
        const int share = std::min(600, static_cast<int>(1000.0f * meanBalls / strikeRate / meanFallen));
        for (int k = 0; k < fallen; ++k)
            wickets += Chance(share) ? 1 : 0;
        runs = static_cast<int>(static_cast<float>(balls) * m_f.mf_economy / 6.0f * static_cast<float>(Between(55, 145)) /
                                100.0f);
        int maidens = 0;
        const int maidenPerMille = std::max(0, static_cast<int>(450.0f - m_f.mf_economy * 90.0f));
        for (int o = 0; o < overs; ++o)
            maidens += Chance(maidenPerMille) ? 1 : 0;
        maidens = std::min(maidens, std::max(0, overs - (runs + 5) / 6));

        m_s.mi_ballsBowled += balls;
        m_s.mi_maidens += maidens;
        m_s.mi_runsConceded += runs;
        m_s.mi_wickets += wickets;
        if (Better(wickets, runs, m_s.mi_bestInningsWickets, m_s.mi_bestInningsRuns) && wickets > 0) {
            m_s.mi_bestInningsWickets = wickets;
            m_s.mi_bestInningsRuns = runs;
        }
        if (m_f.mb_oneDay) {
            m_s.mi_haulsFirst += wickets >= 4 ? 1 : 0;
            m_s.mi_haulsSecond += wickets >= 5 ? 1 : 0;
            if (Better(wickets, runs, m_s.mi_bestMatchWickets, m_s.mi_bestMatchRuns) && wickets > 0) {
                m_s.mi_bestMatchWickets = wickets;
                m_s.mi_bestMatchRuns = runs;
            }
        } else {
            m_s.mi_haulsFirst += wickets >= 5 ? 1 : 0;
        }
    }

    const CCareerFormat& m_f;
    const CCareerPlan& m_plan;
    CPlayerStats m_s;
};

} // namespace

CPlayerStats InventCareerBlock(const CCareerFormat& format, const CCareerPlan& plan)
{
    if (format.mi_matches <= 0)
        return CPlayerStats{};
    return CCareerBuilder(format, plan).Build();
}

void AddCareerBlock(CPlayerStats& total, const CPlayerStats& part)
{
    total.mi_matches += part.mi_matches;
    total.mi_innings += part.mi_innings;
    total.mi_notOuts += part.mi_notOuts;
    total.mi_runs += part.mi_runs;
    if (part.mi_highScore > total.mi_highScore) {
        total.mi_highScore = part.mi_highScore;
        total.mb_highScoreNotOut = part.mb_highScoreNotOut;
    }
    total.mi_ballsFaced += part.mi_ballsFaced;
    total.mi_hundreds += part.mi_hundreds;
    total.mi_fifties += part.mi_fifties;
    total.mi_catches += part.mi_catches;
    total.mi_stumpings += part.mi_stumpings;
    total.mi_ballsBowled += part.mi_ballsBowled;
    total.mi_maidens += part.mi_maidens;
    total.mi_runsConceded += part.mi_runsConceded;
    total.mi_wickets += part.mi_wickets;
    if (part.mi_bestInningsWickets > 0 &&
        Better(part.mi_bestInningsWickets, part.mi_bestInningsRuns, total.mi_bestInningsWickets,
               total.mi_bestInningsRuns)) {
        total.mi_bestInningsWickets = part.mi_bestInningsWickets;
        total.mi_bestInningsRuns = part.mi_bestInningsRuns;
    }
    if (part.mi_bestMatchWickets > 0 &&
        Better(part.mi_bestMatchWickets, part.mi_bestMatchRuns, total.mi_bestMatchWickets, total.mi_bestMatchRuns)) {
        total.mi_bestMatchWickets = part.mi_bestMatchWickets;
        total.mi_bestMatchRuns = part.mi_bestMatchRuns;
    }
    total.mi_haulsFirst += part.mi_haulsFirst;
    total.mi_haulsSecond += part.mi_haulsSecond;
}

void InventCareers(CPlayer& p, const CCareerPlan& plan)
{
    // Tests are first-class matches and one-day internationals List A ones:
    // the international blocks are parts of the domestic ones.
    CPlayerStats tests = InventCareerBlock(plan.m_test, plan);
    CPlayerStats odis = InventCareerBlock(plan.m_odi, plan);
    CPlayerStats firstClass = InventCareerBlock(plan.m_firstClass, plan);
    CPlayerStats listA = InventCareerBlock(plan.m_listA, plan);
    AddCareerBlock(firstClass, tests);
    AddCareerBlock(listA, odis);

    const CPlayerStats* blocks[4] = {};
    blocks[STATS_FIRST_CLASS] = &firstClass;
    blocks[STATS_LIST_A] = &listA;
    blocks[STATS_TEST] = &tests;
    blocks[STATS_ODI] = &odis;
    for (int b = 0; b < 4; ++b) {
        // The block keeps its team id: the club or the nation.
        const int teamId = p.m_stats[b].mi_teamId;
        p.m_stats[b] = *blocks[b];
        p.m_stats[b].mi_teamId = teamId;
    }
}

} // namespace worldgen
