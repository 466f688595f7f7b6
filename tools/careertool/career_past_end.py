#!/usr/bin/env python3
"""Copies a saved career with its calendar moved into the season after the
last one, where a career is over, and the trailer's CRC made good again:

    career_past_end.py IN.scc OUT.scc SEASON

The calendar's season id is the 8th int of its date, which starts 16 bytes
into the calendar; the calendar follows the 8-byte marker of a career file.
The trailer's last 4 bytes are the CRC-32 of everything before them.
"""
import struct
import sys
import zlib

MARKER = b"XX10ff\0"
SEASON_AT = 8 + 16 + 7 * 4


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    data = bytearray(open(sys.argv[1], "rb").read())
    if not data.startswith(MARKER) or len(data) < SEASON_AT + 4 + 16:
        sys.exit(f"{sys.argv[1]} is no saved career with a trailer")
    struct.pack_into("<i", data, SEASON_AT, int(sys.argv[3]))
    struct.pack_into("<I", data, len(data) - 4, zlib.crc32(bytes(data[:-4])))
    open(sys.argv[2], "wb").write(data)


if __name__ == "__main__":
    main()
