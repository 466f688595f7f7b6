#pragma once
// How a saved game holds a match: the entry of the live and finished match
// blocks, field by field, and the extension entry that keeps everything the
// block's entry leaves out.
//
// A match entry is not the match's declared order: the file knows its own
// order, with the values of the ball in progress scattered through it. The
// work area's fields are named here by their place in CBallWork (the
// numbers in its comments):
//
//     rows  3: 56..60, 61, 55, 62..65      8: 42, 43
//          26: 66, 44, 45, 46, 47         32: 48..54      33: 74
//
// A finished match's entry lacks the live entry's first bytes (watched,
// interval latch, end toggle) and its remembered fielders (with the
// not-watched byte): 40 bytes in all.
//
// A reader builds each match new (every field zero but the ball's
// condition) and reads the rows into it; fields the entry does not hold
// stay zero until the extension entry fills them. A live match's
// day-started byte is worked out from its state, and the extension then
// gives the byte as it was (see MatchRestSave).
#include "career/SaveFields.h"
#include "engine/BallInPlay.h"
#include "engine/Innings.h"
#include "engine/Match.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace save {

// Bytes of the entries with every list empty (a finished entry is 40
// bytes shorter than a live one); each list entry adds its own image.
constexpr size_t LIVE_MATCH_ENTRY_BASE_SIZE = 18823;
constexpr size_t FINISHED_MATCH_ENTRY_BASE_SIZE = LIVE_MATCH_ENTRY_BASE_SIZE - 40;

// One innings as the match entry holds it.
struct InningsSave {
    template <class V>
    void operator()(V& v, CInnings& inn) const
    {
        v.Field("fieldingSide", inn.mi_fieldingSide);
        v.Field("battingSide", inn.mi_battingSide);
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            InIndexedPath(v, "slot", j, [&] {
                v.Field("battingOrder", inn.mi_battingOrder[j]);
                v.Record("bowling", inn.m_bowling[j]);
                v.Record("batting", inn.m_batting[j]);
                v.Record("partnership", inn.m_partnerships[j]);
                v.Field("bowlingOrder", inn.mi_bowlingOrder[j]);
            });
        }
        v.List("overTallies", inn.mv_overTallies, Image{}, rec::EncodedSize<COverTally>());
        v.Record("currentOver", inn.m_currentOver);
        v.Array("extras", inn.mi_extras);
        v.Field("balls", inn.mi_balls);
        v.Field("started", inn.mb_started);
        v.Field("state", inn.mi_state);
        for (int j = 0; j < 3; ++j) {
            v.Field("topScorer", inn.mi_topScorers[j]);
            v.Field("bestBowler", inn.mi_bestBowlers[j]);
        }
        for (int j = 0; j < POWERPLAYS; ++j) {
            v.Field("powerplayTaken", inn.mb_powerplayTaken[j]);
            v.Field("powerplayStartOver", inn.mi_powerplayStartOver[j]);
            v.Field("powerplayStartBall", inn.mi_powerplayStartBall[j]);
            v.Field("powerplayStartCount", inn.mi_powerplayStartCount[j]);
        }
        v.Field("powerplaysTaken", inn.mi_powerplaysTaken);
        // Saving sets the last field of every over summary to -1, in the
        // file and in the match: a ball's summary names its replay there,
        // and the replays stay behind. (An over-end summary keeps its
        // bowler's wickets in that field; they go too.) A reader sets it as
        // well, so no index into a replay list that is now empty survives a
        // load.
        // (Only the writer changes the match; a walk that only looks, as the
        // checks do, leaves the link where it is.)
        const auto summary = [](V& w, COverSummary& s) {
            if constexpr (std::is_same_v<V, Encoder>)
                s.ReplayIndex() = -1;
            rec::DescribeImage(w, s);
            if constexpr (V::kReading)
                s.ReplayIndex() = -1;
        };
        v.List("overSummaries", inn.mv_overSummaries, summary, rec::EncodedSize<COverSummary>());
    }
};

// The day-started byte of a match read from the live block: a new day is
// begun unless play had begun today. 0 at a close of play, and 0 when no
// interval has been taken today and the current session (its index held
// to the sixteen entries; one outside them has no ball) has no ball yet;
// otherwise 1.
inline uint8_t DayStartedAfterLoading(const CMatch& m)
{
    if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY)
        return 0;
    if (m.mi_intervalState == 0) {
        const bool inRange = m.mi_sessionIndex >= 0 && m.mi_sessionIndex < SESSION_ENTRIES;
        const int balls = inRange ? m.m_sessions[m.mi_sessionIndex].mi_balls : 0;
        if (balls == 0)
            return 0;
    }
    return 1;
}

// One match entry of the live (live true) or finished match block.
struct MatchSave {
    bool live = true;

    template <class V>
    void operator()(V& v, CMatch& m) const
    {
        CBallWork& c = m.m_ball;
        if (live) {
            v.Field("watched", m.mb_watched);
            v.Field("intervalLatch", m.mb_intervalLatch);
            v.Field("endToggle", m.mb_endToggle);
        }
        // A spare byte the record does not keep: written 0, ignored.
        UnusedBytes(v, "spareByte", 1);
        v.Field("shotDirection", c.mf_shotDirection);
        v.Field("distanceTravelled", c.mf_distanceTravelled);
        v.Field("shotStrength", c.mf_shotStrength);
        v.Field("spare59", c.mf_spare59);
        v.Field("shotHeight", c.mf_shotHeight);
        v.Field("field61", c.mb_field61);
        v.Field("ballRuns", c.mi_runs);
        v.Field("ballStriker", c.mi_striker);
        v.Field("ballBowler", c.mi_bowler);
        v.Field("overNumber", c.mi_overNumber);
        v.Field("ballOfOver", c.mi_ballOfOver);
        v.Field("extraDelivery", m.mb_extraDelivery);
        v.Field("extrasThisOver", m.mi_extrasThisOver);
        v.Field("sessionState", m.mi_sessionState);
        v.Record("inspectionTime", m.m_inspectionTime);
        v.Field("dismissedPosition", m.mi_dismissedPosition);
        v.Field("contactX", c.mi_contactX);
        v.Field("contactY", c.mi_contactY);
        v.Field("matchId", m.mi_matchId);
        v.Field("matchType", m.mi_matchType);
        v.Field("homeId", m.mi_homeId);
        v.Field("awayId", m.mi_awayId);
        v.Field("sideKinds", m.mi_sideKinds);
        v.Field("homeHuman", m.mb_homeHuman);
        v.Field("awayHuman", m.mb_awayHuman);
        v.Field("synchronised", m.mb_synchronised);
        v.Field("endChanged", m.mi_endChanged);
        v.Field("competitionId", m.mi_competitionId);
        v.Field("groundId", m.mi_groundId);
        v.Field("tossWinner", m.mi_tossWinner);
        v.Field("tossChoice", m.mi_tossChoice);
        v.Field("battingSide", m.mi_battingSide);
        v.Field("fieldingSide", m.mi_fieldingSide);
        v.Record("pitch", m.m_pitch);
        v.Record("conditions", m.m_conditions);
        v.Field("ballCondition", m.mf_ballCondition);
        v.Field("ballAge", m.mi_ballAge);
        v.Record("startDate", m.m_startDate);
        v.Record("lastDay", m.m_lastDay);
        v.Field("dayIndex", m.mi_dayIndex);
        v.Field("intervalState", m.mi_intervalState);
        v.Field("oversLeftToday", m.mi_oversLeftToday);
        v.Record("clock", m.m_clock);
        v.Field("secondsUsed", m.mi_secondsUsed);
        v.Field("waitCredit", m.mi_waitCredit);
        v.Field("lastBallSeconds", m.mi_lastBallSeconds);
        v.Field("seasonId", m.mi_seasonId);
        v.Field("spare14", m.mi_spare14);
        v.Field("length", m.mi_length);
        v.Field("status", m.mi_status);
        v.Field("decision", m.mi_decision);
        v.Record("home", m.m_home);
        v.Record("away", m.m_away);
        v.Field("currentInnings", m.mi_currentInnings);
        v.Field("sessionIndex", m.mi_sessionIndex);
        v.Field("currentBowler", m.mi_currentBowler);
        v.Field("striker", m.mi_striker);
        v.Field("batsmanA", m.mi_batsmanA);
        v.Field("batsmanB", m.mi_batsmanB);
        v.Field("bowler1", m.mi_bowler1);
        v.Field("bowler2", m.mi_bowler2);
        v.Field("ballSpeed", c.mf_ballSpeed);
        v.Field("spare44", c.mb_spare44);
        v.Field("touchedGround", c.mb_touchedGround);
        v.Field("noBallChance", c.mf_noBallChance);
        v.Field("deliveryQuality", c.mf_deliveryQuality);
        v.Field("fieldSetting", m.mi_fieldSetting);
        v.Field("spare69", m.mi_spare69);
        for (int k = 0; k < INNINGS_SLOTS; ++k)
            InIndexedPath(v, "innings", k, [&] { InningsSave{}(v, m.m_innings[k]); });
        v.Array("sessions", m.m_sessions);
        v.Array("battingBonus", m.mi_battingBonus);
        v.Array("bowlingBonus", m.mi_bowlingBonus);
        v.Array("finalTotals", m.mi_finalTotals);
        v.Field("winnerId", m.mi_winnerId);
        v.Field("loserId", m.mi_loserId);
        v.Field("resultKind", m.mi_resultKind);
        v.Field("margin", m.mi_margin);
        v.Field("manOfMatch", m.mi_manOfMatch);
        v.Field("manOfMatchSet", m.mb_manOfMatchSet);
        v.Field("lengthCode", c.mi_lengthCode);
        v.Field("movementCode", c.mi_movementCode);
        v.Array("spare50", c.mi_spare50);
        v.Field("viewTick", c.mi_viewTick);
        v.Field("contactDraw", c.mi_contactDraw);
        v.Field("shot", c.mi_shot);
        v.Field("leavable", c.mb_leavable);
        v.Field("followOnMargin", m.mi_followOnMargin);
        v.Field("followOnState", m.mi_followOnState);
        v.Field("followOnOrder", m.mb_followOnOrder);
        if (live) {
            v.Field("notWatched", m.mb_notWatched);
            v.Array("rememberedFielders", m.mi_rememberedFielders);
        }
        v.List("log", m.mv_log, Image{}, rec::EncodedSize<CMatchEvent>());
        if constexpr (V::kReading) {
            if (live && v.Ok())
                m.mb_dayStarted = DayStartedAfterLoading(m);
        }
    }
};

// What the extension keeps of a match: every field its block entry leaves
// out, so that a loaded match goes on exactly as the saved one would have.
// Not the ball replays: they stay behind.
struct MatchRestSave {
    bool live = true;

    template <class V>
    void operator()(V& v, CMatch& m) const
    {
        v.Field("stage", m.mi_stage);
        v.Field("askFollowOn", m.mb_askFollowOn);
        v.Field("offerNewBall", m.mb_offerNewBall);
        v.Field("newBallTaken", m.mb_newBallTaken);
        v.Field("planBreaksRestrictions", m.mb_planBreaksRestrictions);
        v.Field("wicketNotice", m.mb_wicketNotice);
        v.Field("declaredNotice", m.mb_declaredNotice);
        v.Field("followOnAgainstUser", m.mb_followOnAgainstUser);
        v.Field("spare26", m.mb_spare26);
        v.Field("noticeCode", m.mi_noticeCode);
        v.Field("lunchNotice", m.mb_lunchNotice);
        v.Field("teaNotice", m.mb_teaNotice);
        v.Field("closeNotice", m.mb_closeNotice);
        v.Field("resumedNotice", m.mb_resumedNotice);
        v.Field("continuousPlay", m.mb_continuousPlay);
        v.Field("mustHaveWinner", m.mb_mustHaveWinner);
        v.Field("overStart", m.mb_overStart);
        v.Field("spare35", m.mb_spare35);
        v.Field("delayMinutes", m.mi_delayMinutes);
        v.Array("spare51", m.mi_spare51);
        v.Array("bowlingPreference", m.mi_bowlingPreference);
        v.Field("workingByte", m.mb_workingByte);
        v.Field("lateWicket", m.mb_lateWicket);
        v.Field("intervalExtended", m.mb_intervalExtended);
        v.Field("minutesLost", m.mi_minutesLost);
        v.Field("oversLost", m.mi_oversLost);
        v.Field("ballsInMatch", m.mi_ballsInMatch);
        v.Field("provisionalWinner", m.mi_provisionalWinner);
        v.Field("provisionalLoser", m.mi_provisionalLoser);
        v.Field("provisionalKind", m.mi_provisionalKind);
        v.Field("provisionalMargin", m.mi_provisionalMargin);
        v.Field("provisionalStatus", m.mi_provisionalStatus);
        v.Field("decisionFrequency", m.mb_decisionFrequency);
        v.Field("deliverySide", m.mb_deliverySide);
        v.Field("legalBallThisPass", m.mb_legalBallThisPass);
        v.Field("playSteps", m.mi_playSteps);
        // The whole work area: the block holds 26 of its values, this the
        // rest (and those again, the same).
        v.Record("ball", m.m_ball);
        if (!live) {
            // What only a live entry holds.
            v.Field("watched", m.mb_watched);
            v.Field("intervalLatch", m.mb_intervalLatch);
            v.Field("endToggle", m.mb_endToggle);
            v.Field("notWatched", m.mb_notWatched);
            v.Array("rememberedFielders", m.mi_rememberedFielders);
        }
        // The block's reader guesses the day-started byte from the match's
        // state, and guesses wrong for a match whose new day the day
        // advance has opened (status back to play) before its first slice
        // has begun it: the last session's balls say "begun", and the
        // loaded match would play on through the night. The byte as it
        // was settles it.
        v.Field("dayStarted", m.mb_dayStarted);
    }
};

// The values of the ball in play that a later ball reads before it sets
// them: the fielder of the last catch or throw, which the watched match's
// ball-by-ball entry names for every ball until the next catch or throw
// (of whichever match).
struct BallInPlaySave {
    template <class V>
    void operator()(V& v, CBallInPlay& ball) const
    {
        v.Field("fielder", ball.mi_fielder);
    }
};

} // namespace save
