#!/usr/bin/env python3
"""Walks a saved career (".scc") or series (".series") file block by block.

This walker knows nothing of the game's C++ code: every size below comes
from the written layout of the saved game (the file's frame, the world-table
blocks and the match blocks). It crosses blocks 1 to 38, each entry's size
derived from its fields, and must end exactly where the extension block
begins: its tag, then the length of its sections up to the trailer that
closes the file (magic, length, CRC-32), as the saved game's frame
describes them. It prints one line per block:

    block <n> offset <o> bytes <b> entries <e or ->

and finally "extension at <o>". A file that ends exactly where block 38
does holds the blocks' layout alone (no extension, no trailer, so no CRC to
check); it walks, and the last line says "no extension: the file ends after
block 38". A file that does not walk (a count the rest of the file cannot
hold, a negative count, a file that ends inside a block, anything but the
extension after the blocks) exits with status 1 and a message naming the
block.

Usage: savewalk.py [--names] FILE
"""

import struct
import sys
import zlib

CAREER_MARKER = b"XX10ff\0"
SERIES_MARKER = b"SS10ff\0"

# The extension block that follows block 38: a four-byte tag, its version
# and the length of its sections; the file closes with a trailer (magic,
# 64-bit file length, CRC-32 of every byte before the CRC).
EXTENSION_TAG = b"KBXT"
TRAILER_MAGIC = b"KBND"
TRAILER_SIZE = 4 + 8 + 4

DATE = 36            # a date: nine ints
CALENDAR = 104
CAPTION = 100
SERIES_TEXT = 255
SERIES_MATCH = 30    # seven ints and two bytes

# Record images written whole.
PLAYER = 1808
FIXTURE = 80
GROUND = 216
PLAYER_MOVEMENT = 100
SEASON = 16
INJURY_TYPE = 40
COMPETITION_EVENT = 20
TRANSFER_OFFER = 60
RESERVED_A = 236
RESERVED_B = 4
FIELD_SETTING = 356
FIELDING_POSITION = 60
INTERNATIONAL_SERIES = 136
STAFF_JOB = 136
STAFF_TROPHY = 48
TABLE_ROW = 104
PLAYING_CONDITIONS = 244
ROUND = 12
HISTORY_ENTRY = 16
PLAN_BALL = 24
TOUR_ACTION = 12
MEMBER_SOURCE = 12
BINDING = 8
MATCH_SIDE = 2768
SESSION_STATS = 24
OVER_TALLY = 12
OVER_SUMMARY = 88
MATCH_EVENT = 44
INNINGS_SLOT = 4 + 80 + 96 + 80 + 4   # batting order, bowling line, batting line, partnership, bowling order
HISTORY_LINE = 136

# A record book: the kind, then fifteen tables of raw rows; every table keeps
# 10 rows except the highest individual scores (20).
PARTNERSHIP_ROW = 152
PLAYER_ROW = 128
TEAM_ROW = 152
RECORD_BOOK = (4 + 10 * PARTNERSHIP_ROW + 20 * PLAYER_ROW + 2 * 10 * PLAYER_ROW
               + 9 * 10 * TEAM_ROW + 2 * 10 * PLAYER_ROW)
assert RECORD_BOOK == 22884

# Block 36: two ints, nine highlight bytes, three bytes, two ints, three
# calendar bytes.
SCREEN_STATE = 4 + 4 + 9 + 3 + 4 + 4 + 3

BLOCK_NAMES = {
    1: "marker", 2: "series header", 3: "calendar", 4: "caption",
    5: "watched and simulated match", 6: "plan counts", 7: "user sides today (first copy)",
    8: "user coaches", 9: "teams", 10: "players", 11: "fixtures", 12: "staff", 13: "grounds",
    14: "player movements", 15: "seasons", 16: "injury types", 17: "competition events",
    18: "transfer offers", 19: "countries", 20: "competitions", 21: "reserved list A",
    22: "today's fixtures", 23: "user sides today (second copy)", 24: "reserved list B",
    25: "field settings", 26: "fielding positions", 27: "international series",
    28: "triangular tournaments", 29: "climates", 30: "pace bowling plans",
    31: "spin bowling plans", 32: "tours", 33: "live matches", 34: "finished matches",
    35: "group tournaments", 36: "screen state", 37: "record books", 38: "player histories",
}


class WalkError(Exception):
    pass


class Walker:
    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.path = ""

    def remaining(self):
        return len(self.data) - self.pos

    def skip(self, n, what):
        if n > self.remaining():
            raise WalkError("%s: needs %d bytes at offset %d, the file holds %d more"
                            % (what, n, self.pos, self.remaining()))
        self.pos += n

    def i32(self, what):
        if self.remaining() < 4:
            raise WalkError("%s: file ends at offset %d" % (what, self.pos))
        (v,) = struct.unpack_from("<i", self.data, self.pos)
        self.pos += 4
        return v

    def count(self, what, smallest_entry):
        """A list's count: never negative, never more entries than the rest
        of the file could hold at their smallest."""
        n = self.i32(what + " count")
        if n < 0:
            raise WalkError("%s: negative count %d at offset %d" % (what, n, self.pos - 4))
        if n * smallest_entry > self.remaining():
            raise WalkError("%s: count %d at offset %d is more than the rest of the file holds"
                            % (what, n, self.pos - 4))
        return n

    def fixed_list(self, what, entry_size):
        n = self.count(what, entry_size)
        self.skip(n * entry_size, what)
        return n

    def list_of(self, what, smallest_entry, entry):
        n = self.count(what, smallest_entry)
        for i in range(n):
            entry("%s[%d]" % (what, i))
        return n


# ---------------------------------------------------------------- entries

def news_event(w, what):
    # value fields 2, 3; flag byte; value fields 4-8; value field 14; day,
    # month, year; body type; two further ints; news type; bindings
    w.skip(8 + 1 + 20 + 4 + 12 + 4 + 8 + 4, what)
    w.fixed_list(what + ".bindings", BINDING)


NEWS_EVENT_MIN = 8 + 1 + 20 + 4 + 12 + 4 + 8 + 4 + 4


def news_item(w, what):
    # value fields 2, 3; flag byte; value fields 4-8; value field 14; day,
    # month, year; news type; id; value fields 9-13; headline 100, reply 500,
    # body 500; five flag bytes; bindings
    w.skip(8 + 1 + 20 + 4 + 12 + 4 + 4 + 20 + 100 + 500 + 500 + 5, what)
    w.fixed_list(what + ".bindings", BINDING)


NEWS_ITEM_MIN = 8 + 1 + 20 + 4 + 12 + 4 + 4 + 20 + 1100 + 5 + 4


def user_coach(w, what):
    w.skip(4 + 4 + 4 + 20 + 20 + 12, what)            # id, markers, names, birth date
    w.fixed_list(what + ".jobs", STAFF_JOB)
    w.fixed_list(what + ".trophies", STAFF_TROPHY)
    w.skip(22 * 4, what)                               # the rest of the staff part
    w.skip(1 + 1, what)                                # human byte, day-started byte
    w.skip(1 + 16 + 1 + 16 + 1 + 24, what)             # the three page states
    w.skip(12 + 16 + 12 + 16, what)                    # the two list settings
    w.skip(3, what)                                    # option bytes
    w.list_of(what + ".pendingEvents", NEWS_EVENT_MIN, lambda p: news_event(w, p))
    w.list_of(what + ".inbox", NEWS_ITEM_MIN, lambda p: news_item(w, p))


USER_COACH_MIN = 64 + 4 + 4 + 88 + 2 + 59 + 56 + 3 + 4 + 4


def team(w, what):
    w.skip(4 + 100 + 100 + 12 + 4 + 160 + 4 + 44 + 16 + 1 + 4 + 4 + 1 + 248 + 8 + 4, what)
    w.fixed_list(what + ".coachMarket", 8)


TEAM_FIXED = 4 + 100 + 100 + 12 + 4 + 160 + 4 + 44 + 16 + 1 + 4 + 4 + 1 + 248 + 8 + 4


def staff(w, what):
    # id, two markers, names, birth date, team, country, two nationalities,
    # two ratings, coach value, fifteen counters
    w.skip(12 + 40 + 12 + 16 + 8 + 4 + 60, what)
    w.fixed_list(what + ".jobs", STAFF_JOB)
    w.fixed_list(what + ".trophies", STAFF_TROPHY)
    w.skip(1, what)                                    # human-controlled byte


STAFF_MIN = 152 + 4 + 4 + 1

COUNTRY_FIXED = (19 + 5 + 4 + 4 + 4 + 8 + 19 + 5 + 4 + 4 + 1 + 1 + 3 + 1 + 4 + 32 + 1 + 4 + 4 + 4
                 + 44 + 16)


def country(w, what):
    w.skip(COUNTRY_FIXED, what)
    w.fixed_list(what + ".nationalSquad", 4)
    w.fixed_list(what + ".testSelection", 4)
    w.fixed_list(what + ".oneDaySelection", 4)
    w.fixed_list(what + ".applicants", 8)


COMPETITION_FIXED = 4 + 40 + 8 + 4 + 16 * 4 + 20 * 4 + 15 * 4


def competition(w, what):
    w.skip(COMPETITION_FIXED, what)
    w.fixed_list(what + ".table", TABLE_ROW)
    w.fixed_list(what + ".conditions", PLAYING_CONDITIONS)
    w.fixed_list(what + ".rounds", ROUND)
    w.fixed_list(what + ".history", HISTORY_ENTRY)


TRIANGULAR_FIXED = 3 * 4 + 7 * 4 + DATE + 2 * 4 + 4


def triangular(w, what):
    w.skip(TRIANGULAR_FIXED, what)
    w.fixed_list(what + ".teams", 4)
    w.fixed_list(what + ".finalists", 4)
    w.fixed_list(what + ".rounds", ROUND)
    w.fixed_list(what + ".table", TABLE_ROW)


def climate(w, what):
    w.skip(4, what)                                    # id
    n = w.i32(what + ".monthCount")
    if n < 0:
        raise WalkError("%s.monthCount: negative count %d at offset %d" % (what, n, w.pos - 4))
    w.skip(50, what)                                   # name
    w.skip(n * 8, what + ".months")
    w.fixed_list(what + ".forecast", 4)


CLIMATE_MIN = 4 + 4 + 50 + 4


def bowling_plan(w, what):
    w.skip(4 + 30 + 100 + 4 + 4 + 4, what)             # id, name, description, int, four bytes, effort
    w.fixed_list(what + ".balls", PLAN_BALL)


PLAN_MIN = 146 + 4

TOUR_FIXED = 6 * 4 + 1 + 8 * 4


def tour(w, what):
    w.skip(TOUR_FIXED, what)
    w.fixed_list(what + ".actions", TOUR_ACTION)


INNINGS_MIN = 8 + 11 * INNINGS_SLOT + 4 + OVER_TALLY + 5 * 4 + 5 + 6 * 4 + 3 * 13 + 4 + 4


def innings(w, what):
    w.skip(8 + 11 * INNINGS_SLOT, what)
    w.fixed_list(what + ".overTallies", OVER_TALLY)
    w.skip(OVER_TALLY + 5 * 4 + 1 + 4 + 6 * 4 + 3 * 13 + 4, what)
    w.fixed_list(what + ".overSummaries", OVER_SUMMARY)


# The match entry's rows, up to the innings (rows 2 to 27; row 1 only live).
MATCH_HEAD = (1 + 41 + 5 + 4 + DATE + 4 + 8 + 20 + 3 + 4 + 4 + 20 + 64 + PLAYING_CONDITIONS + 8
              + 2 * DATE + 8 + 4 + DATE + 12 + 20 + 2 * MATCH_SIDE + 4 + 28 + 14 + 8)
# Rows 29 to 34.
MATCH_TAIL = 16 * SESSION_STATS + 12 * 4 + 5 + 7 * 4 + 1 + 9
LIVE_ONLY = 3 + 1 + 9 * 4                              # rows 1 and 35


def match(w, what, live):
    w.skip(MATCH_HEAD + (3 if live else 0), what)
    for k in range(4):
        innings(w, "%s.innings[%d]" % (what, k))
    w.skip(MATCH_TAIL + (37 if live else 0), what)
    w.fixed_list(what + ".log", MATCH_EVENT)


MATCH_MIN = MATCH_HEAD + 4 * INNINGS_MIN + MATCH_TAIL + 4

GROUP_FIXED_HEAD = 4 + 1 + 6 * 4


def group(w, what):
    w.skip(16, what)
    w.fixed_list(what + ".table", TABLE_ROW)
    w.fixed_list(what + ".rounds", ROUND)


def group_tournament(w, what):
    w.skip(GROUP_FIXED_HEAD, what)
    w.fixed_list(what + ".memberSources", MEMBER_SOURCE)
    w.list_of(what + ".groups", 16 + 8, lambda p: group(w, p))
    w.fixed_list(what + ".overallTable", TABLE_ROW)
    w.fixed_list(what + ".secondStageRounds", ROUND)
    w.fixed_list(what + ".semiFinalRounds", ROUND)
    w.fixed_list(what + ".finalRounds", ROUND)
    w.skip(11 * 4 + DATE, what)


GROUP_MIN = GROUP_FIXED_HEAD + 6 * 4 + 11 * 4 + DATE


# ---------------------------------------------------------------- the file

def walk(data, out, names=False):
    w = Walker(data)
    lines = []

    def block(number, body):
        start = w.pos
        try:
            entries = body()
        except WalkError as e:
            raise WalkError("block %d (%s): %s" % (number, BLOCK_NAMES[number], e))
        line = "block %d offset %d bytes %d entries %s" % (
            number, start, w.pos - start, "-" if entries is None else entries)
        if names:
            line += "  # " + BLOCK_NAMES[number]
        lines.append(line)
        out.write(line + "\n")

    if len(data) < 8:
        raise WalkError("block 1 (marker): the file holds %d bytes, a marker needs 8" % len(data))
    marker = bytes(data[:7])
    if marker == CAREER_MARKER:
        series = False
    elif marker == SERIES_MARKER:
        series = True
    else:
        raise WalkError("block 1 (marker): %r is neither a career nor a series marker" % bytes(data[:8]))
    block(1, lambda: w.skip(8, "marker"))

    if series:
        def series_header():
            w.skip(2 * SERIES_TEXT + 5 * 4, "titles and tallies")
            n = w.fixed_list("schedule", SERIES_MATCH)
            w.skip(4, "matchIndex")
            return n
        block(2, series_header)

    block(3, lambda: w.skip(CALENDAR, "calendar"))
    block(4, lambda: w.skip(CAPTION, "caption"))
    block(5, lambda: w.skip(8, "watched and simulated match"))
    block(6, lambda: w.skip(8, "plan counts"))
    block(7, lambda: w.fixed_list("userSidesToday", 4))
    block(8, lambda: w.list_of("userCoaches", USER_COACH_MIN, lambda p: user_coach(w, p)))
    block(9, lambda: w.list_of("teams", TEAM_FIXED + 4, lambda p: team(w, p)))
    block(10, lambda: w.fixed_list("players", PLAYER))
    block(11, lambda: w.fixed_list("fixtures", FIXTURE))
    block(12, lambda: w.list_of("staff", STAFF_MIN, lambda p: staff(w, p)))
    block(13, lambda: w.fixed_list("grounds", GROUND))
    block(14, lambda: w.fixed_list("playerMovements", PLAYER_MOVEMENT))
    block(15, lambda: w.fixed_list("seasons", SEASON))
    block(16, lambda: w.fixed_list("injuryTypes", INJURY_TYPE))
    block(17, lambda: w.fixed_list("competitionEvents", COMPETITION_EVENT))
    block(18, lambda: w.fixed_list("transferOffers", TRANSFER_OFFER))
    block(19, lambda: w.list_of("countries", COUNTRY_FIXED + 16, lambda p: country(w, p)))
    block(20, lambda: w.list_of("competitions", COMPETITION_FIXED + 16, lambda p: competition(w, p)))
    block(21, lambda: w.fixed_list("reservedA", RESERVED_A))
    block(22, lambda: w.fixed_list("todaysFixtures", FIXTURE))
    block(23, lambda: w.fixed_list("userSidesToday", 4))
    block(24, lambda: w.fixed_list("reservedB", RESERVED_B))
    block(25, lambda: w.fixed_list("fieldSettings", FIELD_SETTING))
    block(26, lambda: w.fixed_list("fieldingPositions", FIELDING_POSITION))
    block(27, lambda: w.fixed_list("internationalSeries", INTERNATIONAL_SERIES))
    block(28, lambda: w.list_of("triangular", TRIANGULAR_FIXED + 16, lambda p: triangular(w, p)))
    block(29, lambda: w.list_of("climates", CLIMATE_MIN, lambda p: climate(w, p)))
    block(30, lambda: w.list_of("pacePlans", PLAN_MIN, lambda p: bowling_plan(w, p)))
    block(31, lambda: w.list_of("spinPlans", PLAN_MIN, lambda p: bowling_plan(w, p)))
    block(32, lambda: w.list_of("tours", TOUR_FIXED + 4, lambda p: tour(w, p)))
    block(33, lambda: w.list_of("liveMatches", MATCH_MIN + LIVE_ONLY, lambda p: match(w, p, True)))
    block(34, lambda: w.list_of("finishedMatches", MATCH_MIN, lambda p: match(w, p, False)))
    block(35, lambda: w.list_of("groupTournaments", GROUP_MIN, lambda p: group_tournament(w, p)))
    block(36, lambda: w.skip(SCREEN_STATE, "screen state"))
    block(37, lambda: w.skip(4 * RECORD_BOOK, "record books"))

    def histories():
        n = w.i32("historyCount")
        if n < -1:
            raise WalkError("historyCount: negative count %d at offset %d" % (n, w.pos - 4))
        if n > 0:
            if n * HISTORY_LINE > w.remaining():
                raise WalkError("historyCount: count %d at offset %d is more than the rest of the file holds"
                                % (n, w.pos - 4))
            w.skip(n * HISTORY_LINE, "histories")
        return n
    block(38, histories)

    if w.pos == len(data):
        out.write("no extension: the file ends after block 38\n")
        return lines, w.pos
    check_extension(data, w.pos)
    out.write("extension at %d\n" % w.pos)
    return lines, w.pos


def check_extension(data, at):
    """The blocks must end exactly on the extension's tag, and the trailer
    must close the file."""
    if data[at:at + 4] != EXTENSION_TAG:
        raise WalkError("the blocks end at offset %d, where %r stands instead of the extension tag %r"
                        % (at, bytes(data[at:at + 4]), EXTENSION_TAG))
    if len(data) - at < 4 + 4 + 4 + TRAILER_SIZE:
        raise WalkError("the extension at offset %d is too short for its head and the trailer" % at)
    t = len(data) - TRAILER_SIZE
    (length,) = struct.unpack_from("<I", data, at + 8)
    if at + 12 + length != t:
        raise WalkError("the extension at offset %d states %d bytes of sections, but the trailer stands at %d"
                        % (at, length, t))
    magic = bytes(data[t:t + 4])
    (length,) = struct.unpack_from("<Q", data, t + 4)
    (crc,) = struct.unpack_from("<I", data, t + 12)
    if magic != TRAILER_MAGIC:
        raise WalkError("the trailer at offset %d starts with %r, not %r" % (t, magic, TRAILER_MAGIC))
    if length != len(data):
        raise WalkError("the trailer states %d bytes, the file holds %d" % (length, len(data)))
    if zlib.crc32(bytes(data[:t + 12])) != crc:
        raise WalkError("the trailer's CRC-32 does not match the file")


def main(argv):
    args = [a for a in argv[1:] if a != "--names"]
    names = len(args) != len(argv) - 1
    if len(args) != 1:
        sys.stderr.write("usage: savewalk.py [--names] FILE\n")
        return 2
    try:
        with open(args[0], "rb") as f:
            data = f.read()
    except OSError as e:
        sys.stderr.write("savewalk: cannot read %s: %s\n" % (args[0], e.strerror))
        return 1
    try:
        walk(data, sys.stdout, names)
    except WalkError as e:
        sys.stdout.flush()
        sys.stderr.write("savewalk: %s: %s\n" % (args[0], e))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
