// Blocks 8 (user coaches) and 12 (staff), and the user coaches' extension
// section.
//
// Block 8 drops a few of a user coach's values: both player lists' search
// texts, the choice after each nationality choice and filter flags 1, 2 and
// 19; value field 1 and value fields 9 to 13 of every pending event; the
// characters of an inbox text beyond its fixed field; and an inbox item's
// bindings after the fifth. The extension section carries exactly these,
// one entry per coach in block order, so a saved and loaded coach equals the
// one saved.
#include "career/SaveCoaches.h"

#include "career/SaveFile.h"


namespace save {

namespace {

// True when the fixed field of `width` bytes gives the text back unchanged:
// it fits with its terminator and holds no zero byte of its own.
bool FitsField(const std::string& text, size_t width)
{
    return text.size() < width && text.find('\0') == std::string::npos;
}

// A text of any length in the extension: a length, then the characters. A
// reader refuses a length the section cannot hold before it reads any.
template <class V>
void LengthText(V& v, const char* name, std::string& text)
{
    int32_t length = static_cast<int32_t>(text.size());
    v.Count(name, length);
    if constexpr (V::kReading) {
        if (!v.Ok())
            return;
        if (static_cast<size_t>(length) > v.Remaining()) {
            v.FailAt(name, "length " + std::to_string(length) + " is more than the section holds");
            return;
        }
        text.assign(static_cast<size_t>(length), '\0');
        v.Reader().Bytes(text.data(), text.size());
    } else {
        v.Writer().Bytes(text.data(), text.size());
    }
}

// An inbox text that its block field could not hold, written whole (see
// LengthText); length 0 means the block's field holds the text. A reader
// takes the whole text only when it continues what the block held.
template <class V>
void WholeText(V& v, const char* name, std::string& text, size_t width)
{
    std::string whole;
    if constexpr (!V::kReading) {
        if (!FitsField(text, width))
            whole = text;
    }
    LengthText(v, name, whole);
    if constexpr (V::kReading) {
        if (!v.Ok() || whole.empty())
            return;
        if (whole.compare(0, text.size(), text) != 0) {
            v.FailAt(name, "the whole text does not begin with the text of its block");
            return;
        }
        text = std::move(whole);
    }
}

// What block 8 leaves out of a player list's settings.
struct PlayerListSettingsExtra {
    template <class V>
    void operator()(V& v, CPlayerListSettings& s) const
    {
        LengthText(v, "searchTextLength", s.ms_searchText);
        if constexpr (V::kReading) {
            if (!v.Ok())
                return;
        }
        v.Field("furtherChoice", s.mi_furtherChoice);
        v.Field("filterFlag1", s.mb_filterFlags[0]);
        v.Field("filterFlag2", s.mb_filterFlags[1]);
        v.Field("filterFlag19", s.mb_filterFlags[CPlayerListSettings::FILTER_FLAGS - 1]);
    }
};

// What block 8 leaves out of a pending event.
struct NewsEventExtra {
    template <class V>
    void operator()(V& v, CNewsEvent& e) const
    {
        v.Field("value1", e.mi_value1);
        v.Field("matchId", e.mi_matchId);
        v.Field("recordsLink", e.mi_recordsLink);
        v.Field("value11", e.mi_value11);
        v.Field("recordPosition", e.mi_recordPosition);
        v.Field("recordClass", e.mi_recordClass);
    }
};

// What block 8 leaves out of an inbox item: texts too long for their
// fields, and the bindings after the fifth.
struct NewsItemExtra {
    template <class V>
    void operator()(V& v, CNewsItem& item) const
    {
        WholeText(v, "headline", item.ms_headline, NEWS_HEADLINE_WIDTH);
        WholeText(v, "replyText", item.ms_replyText, NEWS_REPLY_WIDTH);
        WholeText(v, "body", item.ms_body, NEWS_BODY_WIDTH);

        std::vector<CNewsBinding> rest;
        if constexpr (!V::kReading) {
            if (item.mv_bindings.size() > NEWS_ITEM_BINDINGS_HELD)
                rest.assign(item.mv_bindings.begin() + NEWS_ITEM_BINDINGS_HELD, item.mv_bindings.end());
        }
        v.List("moreBindings", rest, NewsBindingSave{});
        if constexpr (V::kReading) {
            if (!v.Ok() || rest.empty())
                return;
            // Only an item whose block kept the full five can have more.
            if (item.mv_bindings.size() != NEWS_ITEM_BINDINGS_HELD) {
                v.FailAt("moreBindings", "more bindings where the block holds " +
                                             std::to_string(item.mv_bindings.size()) + ", not five");
                return;
            }
            item.mv_bindings.insert(item.mv_bindings.end(), rest.begin(), rest.end());
        }
    }
};

struct UserCoachExtra {
    template <class V>
    void operator()(V& v, CUserCoach& c) const
    {
        v.Nested("searchListSettings", c.m_searchListSettings, PlayerListSettingsExtra{});
        v.Nested("nationalListSettings", c.m_nationalListSettings, PlayerListSettingsExtra{});
        v.Entries("pendingNews", c.mv_pendingNews, NewsEventExtra{});
        v.Entries("inbox", c.mv_inbox, NewsItemExtra{});
    }
};

} // namespace

template <class V>
void UserCoachesBlock(V& v, std::vector<CUserCoach>& coaches)
{
    v.List("userCoaches", coaches, UserCoachSave{});
}

template <class V>
void UserCoachesExtension(V& v, std::vector<CUserCoach>& coaches)
{
    v.Entries("userCoaches", coaches, UserCoachExtra{});
}

template <class V>
void StaffBlock(V& v, std::vector<CStaff>& staff)
{
    v.List("staff", staff, StaffSave{});
}

SAVE_INSTANTIATE(UserCoachesBlock, std::vector<CUserCoach>&)
SAVE_INSTANTIATE(UserCoachesExtension, std::vector<CUserCoach>&)
SAVE_INSTANTIATE(StaffBlock, std::vector<CStaff>&)

} // namespace save
