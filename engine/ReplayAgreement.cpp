// A watched ball's replay against the ball as booked.
#include "engine/ReplayAgreement.h"

#include "engine/Match.h"
#include "engine/ViewScene.h"

#include <cstring>

namespace {

// One bit per kind, so a replay that shows two kinds keeps both: a catch and a run out give 1 | 2
// = 3, which equals no single booked kind.
enum ShownKind : unsigned {
    SHOWN_CAUGHT = 1u << 0,  // "OUT! Caught!" or a catch line
    SHOWN_RUN_OUT = 1u << 1,
    SHOWN_BOWLED = 1u << 2,
    SHOWN_LBW = 1u << 3,
};

// strncmp stops at the end of the shorter text, so a text shorter than the prefix just fails to
// match.
bool StartsWith(const char* text, const std::string& start)
{
    return std::strncmp(text, start.c_str(), start.size()) == 0;
}

// The out lines of the replay, and the last catch line and the last line
// of a fielder returning the ball.
struct ShownLines {
    // ShownKind bits of the out lines found; 0 when the replay shows no wicket.
    unsigned kinds = 0;
    std::string catchLine;
    std::string returnLine;
};

// Goes through the events in order and adds a bit for each out line, while the two kept lines are
// overwritten, so the last one counts. The texts are compared literally: a change to the wording
// on the view side has to be made here too, or the line goes unnoticed.
ShownLines ReadLines(const CBallReplay& replay)
{
    ShownLines shown;
    for (const CMatchViewEvent& e : replay.mv_events) {
        if (e.mi_code != VIEW_TEXT)
            continue;
        const char* t = e.ms_text;
        if (std::strcmp(t, "OUT! Caught!") == 0) {
            shown.kinds |= SHOWN_CAUGHT;
        } else if (StartsWith(t, "Caught by ") || StartsWith(t, "Return catch taken by ")) {
            shown.kinds |= SHOWN_CAUGHT;
            shown.catchLine = t;
        } else if (std::strcmp(t, "Run out!") == 0) {
            shown.kinds |= SHOWN_RUN_OUT;
        } else if (std::strcmp(t, "OUT! Bowled") == 0) {
            shown.kinds |= SHOWN_BOWLED;
        } else if (std::strcmp(t, "OUT! It's been given!") == 0) {
            shown.kinds |= SHOWN_LBW;
        } else if (std::strstr(t, " returns the ball...")) {
            // Searched for anywhere in the text because the fielder's name stands in front of it.
            shown.returnLine = t;
        }
    }
    return shown;
}

// Zero means a ball without a wicket. Any outcome not listed gets it too, and ReplayDisagreement
// then expects the replay to show no wicket at all.
unsigned KindOfOutcome(int outcome)
{
    switch (outcome) {
    case BALL_CAUGHT: return SHOWN_CAUGHT;
    case BALL_RUN_OUT_STRIKER:
    case BALL_RUN_OUT_NON_STRIKER: return SHOWN_RUN_OUT;
    case BALL_BOWLED: return SHOWN_BOWLED;
    case BALL_LBW: return SHOWN_LBW;
    default: return 0;
    }
}

// Has to cover the same outcomes as KindOfOutcome. One with a kind there but no case here would be
// compared with DISMISSAL_NOT_OUT, and a correct scorecard would be reported as wrong.
int DismissalOfOutcome(int outcome)
{
    switch (outcome) {
    case BALL_CAUGHT: return DISMISSAL_CAUGHT;
    case BALL_RUN_OUT_STRIKER:
    case BALL_RUN_OUT_NON_STRIKER: return DISMISSAL_RUN_OUT;
    case BALL_BOWLED: return DISMISSAL_BOWLED;
    case BALL_LBW: return DISMISSAL_LBW;
    default: return DISMISSAL_NOT_OUT;
    }
}

// The ball-by-ball entry of the replay's ball: the newest ball of its
// innings that names the replay.
const COverSummary* BallEntry(const CMatch& match, const CBallReplay& replay, int index)
{
    // ReplayDisagreement relies on this check as well: it indexes m_innings with the same
    // mi_innings, after a null entry has made it return.
    if (replay.mi_innings < 0 || replay.mi_innings >= 4)
        return nullptr;
    const std::vector<COverSummary>& list = match.m_innings[replay.mi_innings].mv_overSummaries;
    for (auto e = list.rbegin(); e != list.rend(); ++e)
        if (e->IsBall() && e->ReplayIndex() == index)
            return &*e;
    return nullptr;
}

const CBattingLine* LineOfPlayer(const CInnings& innings, int player)
{
    for (const CBattingLine& line : innings.m_batting)
        if (line.mi_player == player)
            return &line;
    return nullptr;
}

// The third wording leaves the fielding position open. The " at " after the name keeps a short
// name from matching a longer one: "Lee" does not match "Caught by Leeson at ". An empty line
// matches none of the three, so a catch shown without its catch line counts as a disagreement.
bool CatchLineNames(const std::string& line, const std::string& name)
{
    return line == "Caught by " + name + " behind the stumps" || line == "Return catch taken by " + name + ".." ||
           StartsWith(line.c_str(), "Caught by " + name + " at ");
}

} // namespace

// Returns the first disagreement found. The order matters: the entry must exist before its outcome
// is read, and the fallen wicket must be in range before it picks a partnership.
std::string ReplayDisagreement(const CMatch& match, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= match.mv_replays.size())
        return "no such replay";
    const CBallReplay& replay = match.mv_replays[static_cast<size_t>(index)];
    const COverSummary* entry = BallEntry(match, replay, index);
    if (!entry)
        return "no ball of the innings names the replay";
    const int outcome = entry->Outcome();
    const unsigned booked = KindOfOutcome(outcome);
    const ShownLines shown = ReadLines(replay);
    const bool recorded = replay.IsRecorded();

    if (!booked) {
        // Without a recording there are no out lines to judge, so the wicket byte alone decides.
        const unsigned kinds = recorded ? shown.kinds : 0u;
        if (kinds & SHOWN_CAUGHT)
            return "a catch shown on a ball booked without a wicket";
        if (kinds & SHOWN_RUN_OUT)
            return "a run out shown on a ball booked without a wicket";
        if (kinds & SHOWN_BOWLED)
            return "\"OUT! Bowled\" on a ball booked without a wicket";
        if (kinds & SHOWN_LBW)
            return "an lbw given on a ball booked without a wicket";
        if (replay.mb_wicket)
            return "a wicket byte on a ball booked without a wicket";
        return "";
    }

    if (!replay.mb_wicket)
        return "no wicket byte on a wicket ball";
    // The scorecard's fall of this wicket names the batsman out: the
    // striker, or the non-striker run out at the bowler's end.
    const CInnings& innings = match.m_innings[replay.mi_innings];
    // The count includes this wicket, so it starts at 1 and the partnership it ended is one lower:
    // the third wicket reads m_partnerships[2].
    const int fallen = replay.mi_wickets;
    if (fallen < 1 || fallen > SIDE_PLAYERS - 1)
        return "the scorecard has no such wicket";
    const int batsman = innings.m_partnerships[fallen - 1].mi_dismissed;
    if (outcome != BALL_RUN_OUT_NON_STRIKER && batsman != entry->Striker())
        return "the scorecard has another batsman out";
    const CBattingLine* line = LineOfPlayer(innings, batsman);
    if (!line || line->mi_howOut != DismissalOfOutcome(outcome))
        return "the scorecard has the batsman out otherwise";
    // The checks below need the replay's events; the wicket byte and scorecard have already
    // agreed.
    if (!recorded)
        return "";
    // Compared for equality rather than tested for the bit, so a missing out line or an additional
    // kind fails too.
    if (shown.kinds != booked)
        return "the out lines show another kind of wicket";
    const std::string fielder = MatchPlayerName(match, line->mi_fielder);
    if (outcome == BALL_CAUGHT && !CatchLineNames(shown.catchLine, fielder))
        return "the catch line names another fielder";
    // An earlier return during the same ball is ignored, as ReadLines keeps the last one.
    if (booked == SHOWN_RUN_OUT && shown.returnLine != fielder + " returns the ball...")
        return "the run out's throw is another fielder's";
    return "";
}
