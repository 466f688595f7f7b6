/*
 * Limits the memory that a match's replays hold, and keeps track of the replay being viewed. Each
 * store appends to the match's list and then frees the samples and events of replays older than
 * the newest REPLAYS_KEPT_RECORDED; the entries themselves stay, so indexes keep their meaning. A
 * CReplayRef holds a source and an index instead of a pointer, because a growing vector moves its
 * entries, and Get looks the replay up afresh. When a recording is released or a list goes away,
 * g_currentReplay is reset if it referred there.
 */
#include "engine/ReplayStore.h"
#include "engine/Match.h"
#include "engine/ReplayList.h"

#include <functional>

CReplayRef g_currentReplay;

// ------------------------------------------------------------- the bound

size_t ReplayBytes(const CBallReplay& replay)
{
    // Counts capacity rather than size, since that is the storage the vectors really occupy.
    return sizeof(CBallReplay) + replay.mv_samples.capacity() * sizeof(CReplaySample) +
           replay.mv_events.capacity() * sizeof(CMatchViewEvent);
}

// A second call gives 0, so the match's running total counts a recording once.
size_t ReleaseReplayRecording(CBallReplay& replay)
{
    if (replay.mb_released)
        return 0;
    const size_t freed = ReplayBytes(replay) - sizeof(CBallReplay);
    // Swapping with empty vectors gives the storage back; clear() would not.
    std::vector<CReplaySample>().swap(replay.mv_samples);
    std::vector<CMatchViewEvent>().swap(replay.mv_events);
    replay.mb_released = 1;
    return freed;
}

void BoundMatchReplays(CMatch& match)
{
    std::vector<CBallReplay>& list = match.mv_replays;
    // Zero or negative while the list is within the bound, and the loop then does not run. Were
    // the bound 4, a list of 10 would give 6, and the walk would start at index 5.
    const int newestKept = static_cast<int>(list.size()) - REPLAYS_KEPT_RECORDED;
    // Everything older than the first kept one; those released before end
    // the walk back, so a call costs one release in the long run.
    for (int i = newestKept - 1; i >= 0; --i) {
        CBallReplay& replay = list[static_cast<size_t>(i)];
        if (replay.mb_released)
            break;
        match.mu_replayBytesReleased += ReleaseReplayRecording(replay);
        if (g_currentReplay == CReplayRef::InMatch(match, i))
            g_currentReplay.Reset();
    }
}

void StoreMatchReplay(CMatch& match, const CBallReplay& replay)
{
    std::vector<CBallReplay>& list = match.mv_replays;
    // Grows by a fixed step to keep the unused tail small. The replay passed in must not be an
    // entry of this list, as reserve may move the entries before push_back copies it.
    if (list.size() == list.capacity())
        list.reserve(list.size() + REPLAY_LIST_STEP);
    list.push_back(replay);
    BoundMatchReplays(match);
}

size_t ReplayBytesHeld(const CMatch& match)
{
    // Spare slots of the list count at their bare size; the entries in use are added below with
    // their vectors.
    size_t bytes = (match.mv_replays.capacity() - match.mv_replays.size()) * sizeof(CBallReplay);
    for (const CBallReplay& replay : match.mv_replays)
        bytes += ReplayBytes(replay);
    return bytes;
}

size_t ReplayBytesUnbounded(const CMatch& match)
{
    return ReplayBytesHeld(match) + match.mu_replayBytesReleased;
}

// ---------------------------------------------------------- the reference

CReplayRef CReplayRef::InMatch(const CMatch& match, const CBallReplay* replay)
{
    const std::vector<CBallReplay>& list = match.mv_replays;
    // std::less orders any two pointers, so asking whether a stranger lies
    // inside the list is well defined.
    const std::less<const CBallReplay*> before;
    // The range is half open: the address just past the last entry does not belong to the list.
    if (!replay || list.empty() || before(replay, list.data()) || !before(replay, list.data() + list.size()))
        return CReplayRef{};
    return InMatch(match, static_cast<int>(replay - list.data()));
}

// The index is not checked here; Get checks it on each lookup.
CReplayRef CReplayRef::InMatch(const CMatch& match, int index)
{
    CReplayRef ref;
    ref.mi_source = SOURCE_MATCH;
    ref.mu_matchSerial = match.mu_serial;
    ref.mi_index = index;
    return ref;
}

CReplayRef CReplayRef::InEventList(int index)
{
    CReplayRef ref;
    ref.mi_source = SOURCE_EVENT_LIST;
    ref.mi_index = index;
    return ref;
}

// Searches by address, so a copy of a stored replay is not found and gives an unset reference.
CReplayRef CReplayRef::Find(const CBallReplay* replay)
{
    if (!replay)
        return CReplayRef{};
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches) {
        if (!match)
            continue;
        CReplayRef ref = InMatch(*match, replay);
        if (ref.IsSet())
            return ref;
    }
    const std::vector<CBallReplay>& list = g_ReplayList.mv_replays;
    for (size_t i = 0; i < list.size(); ++i)
        if (&list[i] == replay)
            return InEventList(static_cast<int>(i));
    return CReplayRef{};
}

// Looks for the serial among the live matches, so a reference to a match that has left
// g_LiveMatches gives nullptr instead of a dangling pointer.
CMatch* CReplayRef::Match() const
{
    if (mi_source != SOURCE_MATCH)
        return nullptr;
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches)
        if (match && match->mu_serial == mu_matchSerial)
            return match.get();
    return nullptr;
}

// The pointer holds until the list grows or is replaced; keep the reference and call again rather
// than storing the result.
CBallReplay* CReplayRef::Get() const
{
    std::vector<CBallReplay>* list = nullptr;
    if (mi_source == SOURCE_EVENT_LIST) {
        list = &g_ReplayList.mv_replays;
    } else if (CMatch* match = Match()) {
        list = &match->mv_replays;
    }
    if (!list || mi_index < 0 || static_cast<size_t>(mi_index) >= list->size())
        return nullptr;
    return &(*list)[static_cast<size_t>(mi_index)];
}

void ResetCurrentReplay()
{
    g_currentReplay.Reset();
}

void ForgetMatchReplays(const CMatch& match)
{
    if (g_currentReplay.mi_source == CReplayRef::SOURCE_MATCH && g_currentReplay.mu_matchSerial == match.mu_serial)
        g_currentReplay.Reset();
}

// Needed when the list is replaced: an old index 3 would otherwise resolve to entry 3 of the new
// list.
void ForgetEventListReplays()
{
    if (g_currentReplay.mi_source == CReplayRef::SOURCE_EVENT_LIST)
        g_currentReplay.Reset();
}
