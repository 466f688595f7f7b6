#include "engine/ReplayStream.h"
#include <utility>

namespace {

// Marks a replay as stored: both the writer and the reader do this first.
void MarkStored(CBallReplay& r)
{
    r.mi_currentTime = 0;
    r.mb_playedToEnd = 1;
    r.mi_tag = CBallReplay::TAG_STORED;
    for (CMarkerTrack& t : r.m_tracks)
        t.mi_storeMark = 0;
}

} // namespace

bool CBallReplay::Write(rec::ByteWriter& out)
{
    MarkStored(*this);
    rec::Encode(out, *this, ReplayHeadStream{});
    out.I32(static_cast<int32_t>(mv_events.size()));
    for (const CMatchViewEvent& e : mv_events)
        rec::Encode(out, e, ViewEventStream{});
    return true;
}

bool CBallReplay::Read(rec::ByteReader& in)
{
    // Everything is read into a copy of the fixed fields first, so a record
    // the input cannot hold leaves this replay untouched. Fields the record
    // does not store (innings number, the delivery's values) keep their
    // values, as do the position samples and the events already held.
    std::vector<CReplaySample> samples = std::move(mv_samples);
    std::vector<CMatchViewEvent> events = std::move(mv_events);
    mv_samples.clear();
    mv_events.clear();
    CBallReplay head = *this;
    mv_samples = std::move(samples);
    mv_events = std::move(events);

    if (!rec::Decode(in, head, ReplayHeadStream{}))
        return false;
    int32_t count = in.I32();
    if (!in.Ok() || count < 0 || !in.CountFits(count, VIEW_EVENT_STREAM_SIZE)) {
        in.Fail();
        return false;
    }
    std::vector<CMatchViewEvent> read;
    read.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        read.emplace_back(); // a fresh event: values (-1, -1, 0, 0, 0), no text
        if (!rec::Decode(in, read.back(), ViewEventStream{}))
            return false;
    }

    head.mv_samples = std::move(mv_samples);
    head.mv_events = std::move(mv_events);
    head.mv_events.insert(head.mv_events.end(), read.begin(), read.end());
    MarkStored(head);
    *this = std::move(head);
    return true;
}
