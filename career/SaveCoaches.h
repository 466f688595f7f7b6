#pragma once
// How a saved game holds the coaches: the user coaches of block 8 with their
// news queue and inbox, and the staff of block 12, field by field.
//
// Each description is a callable (visitor&, record&) walked by both
// save::Encoder and save::Decoder, so writer and reader keep one field order.
// The user coaches' extension section, which carries what block 8 cannot
// hold, lives in SaveCoaches.cpp.
#include "career/SaveCodec.h"
#include "career/SaveFields.h"
#include "world/News.h"
#include "world/Team.h"
#include "world/UserCoach.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace save {

// Widths of an inbox item's three texts in the file. A text holds at most
// width - 1 characters there; a longer one goes whole into the extension.
constexpr size_t NEWS_HEADLINE_WIDTH = 100;
constexpr size_t NEWS_REPLY_WIDTH = 500;
constexpr size_t NEWS_BODY_WIDTH = 500;

// An inbox item keeps at most this many bindings in block 8; the rest go
// into the extension.
constexpr size_t NEWS_ITEM_BINDINGS_HELD = 5;

// One (link kind, id) pair: 8 bytes.
struct NewsBindingSave {
    template <class V>
    void operator()(V& v, CNewsBinding& b) const
    {
        v.Field("kind", b.mi_kind);
        v.Field("id", b.mi_id);
    }
};

// A pending event. Value field 1 and value fields 9 to 13 (match id to
// record book) are not here; the extension carries them.
struct NewsEventSave {
    template <class V>
    void operator()(V& v, CNewsEvent& e) const
    {
        v.Field("value2", e.mi_value2);
        v.Field("number1", e.mi_number1);
        v.Field("out", e.mb_out);
        v.Field("number2", e.mi_number2);
        v.Field("subject1", e.mi_subject1);
        v.Field("subject2", e.mi_subject2);
        v.Field("team1", e.mi_team1);
        v.Field("team2", e.mi_team2);
        v.Field("subject3", e.mi_subject3);
        v.Field("day", e.mi_day);
        v.Field("month", e.mi_month);
        v.Field("year", e.mi_year);
        v.Field("bodyType", e.mi_bodyType);
        v.Array("spare", e.mi_spare);
        v.Field("newsType", e.mi_newsType);
        // Every binding, however many: a reader keeps them all.
        v.List("bindings", e.mv_bindings, NewsBindingSave{});
    }
};

// An inbox item. The texts sit in fixed fields; the bindings list holds
// the first five only (its count is 5 when the item has more).
struct NewsItemSave {
    template <class V>
    void operator()(V& v, CNewsItem& item) const
    {
        v.Field("value2", item.mi_value2);
        v.Field("number1", item.mi_number1);
        v.Field("out", item.mb_out);
        v.Field("number2", item.mi_number2);
        v.Field("subject1", item.mi_subject1);
        v.Field("subject2", item.mi_subject2);
        v.Field("team1", item.mi_team1);
        v.Field("team2", item.mi_team2);
        v.Field("subject3", item.mi_subject3);
        v.Field("day", item.mi_day);
        v.Field("month", item.mi_month);
        v.Field("year", item.mi_year);
        v.Field("newsType", item.mi_newsType);
        v.Field("id", item.mi_id);
        v.Field("matchId", item.mi_matchId);
        v.Field("recordsLink", item.mi_recordsLink);
        v.Field("value11", item.mi_value11);
        v.Field("recordPosition", item.mi_recordPosition);
        v.Field("recordClass", item.mi_recordClass);
        v.String("headline", item.ms_headline, NEWS_HEADLINE_WIDTH);
        v.String("replyText", item.ms_replyText, NEWS_REPLY_WIDTH);
        v.String("body", item.ms_body, NEWS_BODY_WIDTH);
        v.Field("needsReply", item.mb_needsReply);
        v.Field("read", item.mb_read);
        v.Field("handled", item.mb_handled);
        v.Field("acceptOffered", item.mb_acceptOffered);
        v.Field("declineOffered", item.mb_declineOffered);
        if constexpr (V::kReading) {
            v.List("bindings", item.mv_bindings, NewsBindingSave{});
        } else {
            int32_t held = static_cast<int32_t>(std::min(item.mv_bindings.size(), NEWS_ITEM_BINDINGS_HELD));
            v.Count("bindings", held);
            for (int32_t i = 0; i < held; ++i)
                InIndexedPath(v, "bindings", i, [&] { NewsBindingSave{}(v, item.mv_bindings[static_cast<size_t>(i)]); });
        }
    }
};

// The coach's figures from the club coached to the coach value, then the
// fifteen career counters (60 bytes).
struct StaffFiguresSave {
    template <class V>
    void operator()(V& v, CStaff& s) const
    {
        v.Field("teamId", s.mi_teamId);
        v.Field("countryId", s.mi_countryId);
        v.Field("nationality", s.mi_nationality);
        v.Field("otherNationality", s.mi_otherNationality);
        v.Field("reputation", s.mf_reputation);
        v.Field("secondRating", s.mf_secondRating);
        v.Field("coachValue", s.mi_coachValue);
        v.Array("careerCounters", s.mi_careerCounters);
    }
};

// The coach's head: id, the two job markers, the names as 20-byte fields
// and the birth date.
struct StaffHeadSave {
    template <class V>
    void operator()(V& v, CStaff& s) const
    {
        v.Field("id", s.mi_id);
        v.Field("clubJob", s.mi_clubJob);
        v.Field("nationalJob", s.mi_nationalJob);
        v.Text("firstName", s.ms_firstName);
        v.Text("surname", s.ms_surname);
        v.Field("birthDay", s.mi_birthDay);
        v.Field("birthMonth", s.mi_birthMonth);
        v.Field("birthYear", s.mi_birthYear);
    }
};

// One coach of block 12: every field in declared order, the job history
// and trophies as lists of their 136- and 48-byte images, the human-user
// flag last.
struct StaffSave {
    template <class V>
    void operator()(V& v, CStaff& s) const
    {
        StaffHeadSave{}(v, s);
        StaffFiguresSave{}(v, s);
        v.List("jobHistory", s.mv_jobHistory, Image{});
        v.List("trophies", s.mv_trophies, Image{});
        v.Field("humanControlled", s.mb_humanControlled);
    }
};

// A player list's settings as block 8 holds them: view, second choice,
// nationality choice and filter flags 3 to 18. The search text, the choice
// after the nationality and flags 1, 2 and 19 go into the extension.
struct PlayerListSettingsSave {
    static constexpr int FIRST_HELD_FLAG = 2; // flag 3
    static constexpr int LAST_HELD_FLAG = 17; // flag 18

    template <class V>
    void operator()(V& v, CPlayerListSettings& s) const
    {
        v.Field("view", s.mi_view);
        v.Field("secondChoice", s.mi_secondChoice);
        v.Field("nationalityChoice", s.mi_nationalityChoice);
        for (int i = FIRST_HELD_FLAG; i <= LAST_HELD_FLAG; ++i)
            v.Field("filterFlags", s.mb_filterFlags[i]);
    }
};

// One user coach of block 8. The coach part comes first, but with its job
// history and trophies straight after the birth date and the human-user
// flag after the figures; then the user's own fields.
struct UserCoachSave {
    template <class V>
    void operator()(V& v, CUserCoach& c) const
    {
        CStaff& s = c.m_coach;
        StaffHeadSave{}(v, s);
        v.List("jobHistory", s.mv_jobHistory, Image{});
        v.List("trophies", s.mv_trophies, Image{});
        StaffFiguresSave{}(v, s);
        v.Field("humanControlled", s.mb_humanControlled);
        v.Field("dayStarted", c.mb_dayStarted);
        v.Field("teamPageSaved", c.mb_teamPageSaved);
        v.Array("teamPageState", c.mi_teamPageState);
        v.Field("searchPageSaved", c.mb_searchPageSaved);
        v.Array("searchPageState", c.mi_searchPageState);
        v.Field("nationalPageSaved", c.mb_nationalPageSaved);
        v.Array("nationalPageState", c.mi_nationalPageState);
        v.Nested("searchListSettings", c.m_searchListSettings, PlayerListSettingsSave{});
        v.Nested("nationalListSettings", c.m_nationalListSettings, PlayerListSettingsSave{});
        v.Array("options", c.mb_options);
        v.List("pendingNews", c.mv_pendingNews, NewsEventSave{});
        v.List("inbox", c.mv_inbox, NewsItemSave{});
    }
};

} // namespace save
