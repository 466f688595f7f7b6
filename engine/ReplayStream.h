#pragma once
// The stored form of one ball replay, as the match recording files hold it.
// Little-endian, no padding; the position samples are not stored, so a
// replay read back carries its events, its outcome and the placed field but
// not the markers' movements.
//
//   offset  size     content
//      0      4      end time
//      4     60      the fifteen state ints (striker .. the four spare ints)
//     64      4      runs of the ball
//     68      3      celebration, chance and wicket bytes
//     71    512      sixteen marker tracks of 32 bytes (below), track 0 first
//    583      4      event count n
//    587  308 x n    the events in list order (below)
//
// The fixed parts go through the record layer with the descriptions below;
// CBallReplay::Write and CBallReplay::Read (ViewScene.h) add the count and
// the events.
#include "engine/ViewScene.h"
#include "world/DbFiles.h"
#include <string>

constexpr size_t REPLAY_HEAD_SIZE = 583;  // up to the event count
constexpr size_t REPLAY_MIN_SIZE = 587;   // a replay with no events
constexpr size_t VIEW_EVENT_STREAM_SIZE = 308;
constexpr size_t VIEW_EVENT_STREAM_TEXT = 254; // text bytes kept (the NUL is not stored)

// A marker track (32 bytes); its store mark is not stored.
struct MarkerTrackStream {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("reserved8", r.mi_reserved8);
        v.Field("reserved1", r.mi_reserved1);
        v.Field("position", r.mi_position);
        v.Field("player", r.mi_player);
        v.Field("reserved2", r.mi_reserved2);
        v.Field("x", r.mf_x);
        v.Field("y", r.mf_y);
        v.Field("reserved7", r.mi_reserved7);
    }
};

// The replay up to its event count (583 bytes).
struct ReplayHeadStream {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("endTime", r.mi_endTime);
        v.Field("striker", r.mi_striker);
        v.Field("bowler", r.mi_bowler);
        v.Field("ballOfOver", r.mi_ballOfOver);
        v.Field("over", r.mi_over);
        v.Field("inningsTotal", r.mi_inningsTotal);
        v.Field("wickets", r.mi_wickets);
        v.Field("battingSideId", r.mi_battingSideId);
        v.Field("fieldingSideId", r.mi_fieldingSideId);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("battingNational", r.mi_battingNational);
        v.Field("fieldingNational", r.mi_fieldingNational);
        v.Array("stateSpare", r.mi_stateSpare);
        v.Field("runs", r.mi_runs);
        v.Field("celebration", r.mb_celebration);
        v.Field("chance", r.mb_chance);
        v.Field("wicket", r.mb_wicket);
        for (int i = 0; i < MARKER_COUNT; ++i) {
            std::string name = "tracks[" + std::to_string(i) + "]";
            dbfile::NestedAs<MarkerTrackStream>(v, name.c_str(), r.m_tracks[i]);
        }
    }
};

// A view event (308 bytes); its fired flag is not stored.
struct ViewEventStream {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("colour", r.mi_colour);
        v.Field("value3", r.mf_values[2]);
        v.Field("value4", r.mf_values[3]);
        v.Field("end", r.mi_end);
        v.Field("start", r.mi_start);
        v.Field("value5", r.mf_values[4]);
        v.Field("code", r.mi_code);
        v.Field("value1", r.mf_values[0]);
        v.Field("value2", r.mf_values[1]);
        v.Field("first", r.mb_first);
        v.Field("skip", r.mb_skip);
        v.Field("int3", r.mi_ints[2]);
        v.Field("int4", r.mi_ints[3]);
        v.Field("int1", r.mi_ints[0]);
        v.Field("int2", r.mi_ints[1]);
        dbfile::NarrowText<VIEW_EVENT_STREAM_TEXT>(v, "text", r.ms_text);
    }
};
