// The match log and its texts.
#include "engine/MatchLog.h"

#include "engine/Match.h"
#include "world/Player.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <cstdio>
#include <cstring>

// Entries stay in the order of the calls, and the code decides what each value means. v1 is stored
// at index 0 and read back as Value(1), so callers and GetText count the values from 1.
void CMatch::LogEvent(int code, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9, int v10)
{
    CMatchEvent event;
    event.mi_code = code;
    const int values[MATCH_EVENT_VALUES] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
    std::memcpy(event.mi_values, values, sizeof values);
    mv_log.push_back(event);
}

namespace {

// A player's surname; "" for an index outside the players table.
struct Surname {
    // One byte longer than the name field and zero-filled, so a surname that fills its whole field
    // still ends in a null.
    char text[sizeof CPlayer::ms_surname + 1] = {};

    explicit Surname(int playerIndex)
    {
        const CPlayer* player = PlayerByIndex(playerIndex);
        if (!player)
            return;
        const CPlayer& p = *player;
        // strnlen stops at the end of the field, which need not hold a terminator.
        std::memcpy(text, p.ms_surname, strnlen(p.ms_surname, sizeof p.ms_surname));
    }
};

// The full name of a side id.
struct SideName {
    char text[64] = {};

    explicit SideName(int sideId) { CopySideNameById(text, sizeof text, sideId, false); }
};

// The score line shared by the interval and new-ball entries.
void FormatScore(char* buffer, size_t size, const char* format, const CMatchEvent& e)
{
    // The SideName and Surname temporaries live until the end of this statement, so their text
    // pointers hold while snprintf reads them. The format must take a string, four integers, then
    // a string and an integer twice; value 10 is not printed.
    std::snprintf(buffer, size, format, SideName(e.Value(1)).text, e.Value(2), e.Value(3), e.Value(4), e.Value(5),
                  Surname(e.Value(6)).text, e.Value(7), Surname(e.Value(8)).text, e.Value(9));
}

} // namespace

const char* CMatchEvent::GetText() const
{
    static char buffer[256];
    // Written first, so a path that prints nothing, such as an unknown code, leaves " " and not
    // the previous entry's text.
    std::snprintf(buffer, sizeof buffer, " ");
    switch (mi_code) {
    case MATCHEVENT_DAY:
        std::snprintf(buffer, sizeof buffer, "Day %d", Value(1));
        break;
    case MATCHEVENT_INNINGS: {
        const char* format = nullptr;
        // Slots 0 and 1 are the two sides' first innings and 2 and 3 their second; -1 marks
        // limited overs, where the innings needs no number.
        if (Value(1) == -1)
            format = "%s innings";
        else if (Value(1) == 0 || Value(1) == 1)
            format = "%s 1st innings";
        else if (Value(1) == 2 || Value(1) == 3)
            format = "%s 2nd innings";
        if (format)
            std::snprintf(buffer, sizeof buffer, format, SideName(Value(2)).text);
        break;
    }
    case MATCHEVENT_INTERVAL: {
        static const char* const FORMATS[] = {
            "Lunch: %s %d/%d after %d.%d overs (%s %d, %s %d)",
            "Tea: %s %d/%d after %d.%d overs (%s %d, %s %d)",
            "End of Day: %s %d/%d after %d.%d overs (%s %d, %s %d)",
        };
        // Kinds 1 to 3 become indexes 0 to 2, so tea (2) reads FORMATS[1]. The range test keeps
        // any other value from reading outside the table.
        if (Value(10) >= INTERVAL_LUNCH && Value(10) <= INTERVAL_END_OF_DAY)
            FormatScore(buffer, sizeof buffer, FORMATS[Value(10) - 1], *this);
        break;
    }
    case MATCHEVENT_MILESTONE:
        std::snprintf(buffer, sizeof buffer, "%s %d: %d balls, %d minutes (%d x 4's, %d x 6's)",
                      Surname(Value(1)).text, Value(2), Value(3), Value(4), Value(5), Value(6));
        break;
    case MATCHEVENT_NEW_BALL:
        FormatScore(buffer, sizeof buffer, "New Ball Taken: %s %d/%d after %d.%d overs (%s %d, %s %d)", *this);
        break;
    case MATCHEVENT_WICKET: {
        // The "th" ending serves the fourth to the tenth wicket; the first three replace it below.
        // All four formats must take the same arguments in the same order, since one call serves
        // them.
        const char* format = "%dth Wicket: %s in %s (%s %d, %s %d, Extras %d)";
        if (Value(1) == 1)
            format = "%dst Wicket: %s in %s (%s %d, %s %d, Extras %d)";
        else if (Value(1) == 2)
            format = "%dnd Wicket: %s in %s (%s %d, %s %d, Extras %d)";
        else if (Value(1) == 3)
            format = "%drd Wicket: %s in %s (%s %d, %s %d, Extras %d)";
        std::snprintf(buffer, sizeof buffer, format, Value(1), CountText(Value(2), "run", "runs").c_str(),
                      CountText(Value(3), "ball", "balls").c_str(), Surname(Value(4)).text, Value(5),
                      Surname(Value(6)).text, Value(7), Value(8));
        break;
    }
    case MATCHEVENT_ABANDONED:
        std::snprintf(buffer, sizeof buffer, "Match abandoned after %d steps of play: no result", Value(1));
        break;
    default:
        break;
    }
    return buffer;
}
