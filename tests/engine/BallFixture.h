#pragma once
// A match ready for a delivery: the small world of MatchFixture.h with the
// generated set's fielding positions, field settings, bowling plans, grounds
// and climates, players with middling skills, a bowler of each type in the
// away eleven and a one-day match in its first innings. The world tables are
// put back afterwards.
#include "MatchFixture.h"
#include "tests/common/GeneratedWorld.h"

#include "engine/BallInPlay.h"
#include "world/GameRand.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// Tables taken from the generated set once per test run.
struct CBallTables {
    std::vector<CFieldingPosition> positions;
    std::vector<CFieldSetting> settings;
    std::vector<CBowlingPlan> pacePlans;
    std::vector<CBowlingPlan> spinPlans;
    std::vector<CGround> grounds;
    std::vector<CClimate> climates;

    void SwapIntoWorld()
    {
        std::swap(positions, g_FieldingPositions);
        std::swap(settings, g_FieldSettings);
        std::swap(pacePlans, g_PaceBowlingPlans);
        std::swap(spinPlans, g_SpinBowlingPlans);
        std::swap(grounds, g_Grounds);
        std::swap(climates, g_Climates);
    }
};

inline const CBallTables& GeneratedBallTables()
{
    static const CBallTables tables = [] {
        LoadGeneratedWorld();
        CBallTables t;
        t.positions = g_FieldingPositions;
        t.settings = g_FieldSettings;
        t.pacePlans = g_PaceBowlingPlans;
        t.spinPlans = g_SpinBowlingPlans;
        t.grounds = g_Grounds;
        t.climates = g_Climates;
        ClearWorldTables();
        return t;
    }();
    return tables;
}

// Away slot k (player 11 + k) bowls type k for k = 0..6; slots 7..10 bowl
// fast-medium. Every batting and bowling skill is 60, fielding skills 50.
// What the batsman's response hands to the stroke, with every risk 0
// unless a case sets it.
struct CStrokeInput {
    int shot = SHOT_STRAIGHT_DRIVE;
    int contactClass = CONTACT_2;
    float skill = 60.0f;
    bool lofted = false;
    bool mistimed = false;
    int selector = 90;
    float r1 = 0.0f; // bowled
    float r2 = 0.0f; // pad
    float r5 = 0.0f; // edge
    int scoringSpeed = 0;
};

class BallTest : public MatchInPlayTest {
protected:
    void SetUp() override
    {
        const CBallTables& generated = GeneratedBallTables();
        MatchInPlayTest::SetUp();
        m_saved = generated;
        m_saved.SwapIntoWorld(); // the world now holds the generated copies
        g_viewScene.InitOnce();
        for (int i = 0; i < static_cast<int>(g_Players.size()); ++i)
            SetSkills(g_Players[i], i >= 11 ? (i - 11 <= 6 ? i - 11 : 2) : 0);
        SetUpMatch();
        GameSrand(12345);
    }

    void TearDown() override
    {
        m_saved.SwapIntoWorld(); // the world's own tables come back
        MatchInPlayTest::TearDown();
    }

    // Gives a player of the small world initials and a surname (the world
    // names them "Home0".."Away10" without initials).
    static void NamePlayer(int player, const char* initials, const char* surname)
    {
        rec::SetText(g_Players[static_cast<size_t>(player)].ms_initials, initials);
        rec::SetText(g_Players[static_cast<size_t>(player)].ms_surname, surname);
    }

    static void SetSkills(CPlayer& p, int bowlingType)
    {
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = 60;
        p.mi_againstPace = p.mi_againstSpin = 60;
        p.mi_scoringSpeed = 60;
        p.mi_bowlingType = bowlingType;
        p.mi_bowlingSkill = p.mi_consistency = p.mi_variation = p.mi_movement = 60;
        p.mi_throwingAccuracy = p.mi_speed = p.mi_nearCatching = p.mi_farCatching = 50;
        p.mi_keepingCatching = 50;
        p.mi_morale = 70;
        p.mf_fitness = 100.0f;
    }

    // The match state a delivery needs beyond MatchInPlayTest's: ground,
    // pitch, energies, the field setting, aggression and confidence.
    void SetUpMatch()
    {
        m->mi_groundId = g_Grounds.empty() ? 0 : g_Grounds[0].mi_id;
        m->mi_length = 50;
        m->m_pitch.mf_bounce = 5.0f;
        m->m_pitch.mf_turn = 5.0f;
        m->m_pitch.mf_weather = 50.0f;
        m->mi_fieldSetting = 0;
        m->mb_decisionFrequency = 1;
        for (CMatchSide* side : {&m->m_home, &m->m_away})
            for (CMatchPlayer& mp : side->m_players) {
                mp.mf_energy = 100.0f;
                mp.mf_morale = 70.0f;
                for (int k = 0; k < SIDE_PLAYERS; ++k) {
                    mp.mf_aggression[k] = 40.0f;
                    mp.mf_confidence[k] = 0.0f;
                }
            }
        for (int i = 0; i < SIDE_PLAYERS; ++i) {
            m->m_away.m_players[i].mb_spinner = g_Players[11 + i].mi_bowlingType >= 5 ? 1 : 0;
            Innings().m_batting[i].mi_nextMilestone = 50;
        }
        m->m_away.SetKeeperPosition(0, 10); // away slot 10 keeps wicket
        m->mi_bowler1 = 0;
        m->mi_bowler2 = 1;
    }

    // Makes away slot `slot` the bowler.
    void Bowl(int slot) { m->mi_currentBowler = slot; }

    // The work area and the ball in play as the response leaves them for a
    // stroke: its values from `in`, nothing struck or called yet, a good
    // length straight ball that has not reached the view. The ticks, the
    // pitching point and the players are the caller's.
    void HandOverStroke(const CStrokeInput& in)
    {
        CBallWork& b = m->m_ball;
        b.mi_shot = in.shot;
        b.mi_contactClass = in.contactClass;
        b.mf_shotSkill = in.skill;
        b.mb_lofted = in.lofted ? 1 : 0;
        std::fill(std::begin(b.mf_risks), std::end(b.mf_risks), 0.0f);
        b.mf_risks[0] = in.r1;
        b.mf_risks[1] = in.r2;
        b.mf_risks[4] = in.r5;
        b.mi_scoringSpeed = in.scoringSpeed;
        b.mb_noBall = b.mb_wide = 0;
        b.mi_outcome = 0;
        b.mb_edged = 0;
        b.mf_ballSpeed = -0.1f;
        b.mf_shotDirection = b.mf_shotStrength = b.mf_shotHeight = 0.0f;
        b.mi_viewTick = -1;
        b.mi_lengthCode = LENGTH_GOOD;
        b.mi_movementCode = MOVE_STRAIGHT;
        g_ballInPlay = CBallInPlay{};
        g_ballInPlay.mb_mistimed = in.mistimed ? 1 : 0;
        g_ballInPlay.mi_lineSelector = in.selector;
        g_liveBallReplay.mv_events.clear();
        g_liveBallReplay.mb_wicket = g_liveBallReplay.mb_chance = 0;
    }

    // The current field setting's nine positions (the rest of the nine
    // repeat the first slip).
    void Field(std::initializer_list<int> ids)
    {
        CFieldSetting& f = g_FieldSettings.at(static_cast<size_t>(m->mi_fieldSetting));
        std::fill(std::begin(f.mi_positions), std::end(f.mi_positions), 0);
        int i = 0;
        for (int id : ids)
            f.mi_positions[i++] = id;
    }

    // The match records its deliveries for the 2D view.
    void Watch() { m->mb_watched = 1; }

    // The commentary lines of the live replay, in posting order.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == VIEW_TEXT)
                texts.emplace_back(e.ms_text);
        return texts;
    }

    static bool HasEvent(int code)
    {
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == code)
                return true;
        return false;
    }

private:
    CBallTables m_saved;
};
