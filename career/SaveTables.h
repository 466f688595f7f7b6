#pragma once
// How a saved game holds the triangular tournaments, climates, bowling
// plans, tours, group tournaments and record books.
//
// Each description below is one walk that both writes and reads an entry
// (save::Encoder and save::Decoder), so the writer and the reader can never
// disagree about a field. The record books' description uses only fields
// and nested records, so the record layer's size counter and layout builder
// can walk it too.
//
// A text array one byte narrower than its field in the file (a climate's
// name, a plan's name and description) is written as its characters and
// zeros up to the file's width; a reader keeps what fits the array with its
// terminator.
#include "career/SaveFields.h"
#include "world/Competition.h"
#include "world/FieldSettings.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/RecordBooks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace save::tables {

// ------------------------------------------------------------ small helpers

// A plain float list element.
struct Float {
    template <class V>
    void operator()(V& v, float& value) const
    {
        v.Field("value", value);
    }
};

// Rows [from, to) of a table of record images, each under its indexed name.
template <class V, class Row, size_t N>
void Rows(V& v, const char* name, Row (&rows)[N], size_t from, size_t to)
{
    static_assert(N > 0);
    for (size_t i = from; i < to && i < N; ++i)
        v.Record(IndexedName(name, i).c_str(), rows[i]);
}

// ------------------------------------------------------------ descriptions

// A triangular tournament: its scalar fields in saved order (the record's
// own description), then the teams, the finalists, the round dates and the
// table.
struct TriangularSave {
    template <class V>
    void operator()(V& v, CTriangularTournament& t) const
    {
        CTriangularTournament::Describe(v, t);
        v.List("teams", t.mv_teams, Int{}, 4);
        v.List("finalists", t.mv_finalists, Int{}, 4);
        v.List("roundDates", t.mv_roundDates, Image{}, 12);
        v.List("table", t.mv_table, Image{}, 104);
    }
};

// One month of a climate (8 bytes): rain category and mean weather.
struct ClimateMonthSave {
    template <class V>
    void operator()(V& v, CClimateMonth& m) const
    {
        v.Field("rainCategory", m.mi_rainCategory);
        v.Field("meanWeather", m.mf_meanWeather);
    }
};

// A climate: id, the number of months, the name in 50 bytes, the months,
// then the forecast as a list of floats. The weather spread, the thresholds
// and the weather value are not in this entry (see ClimateExtraSave).
struct ClimateSave {
    template <class V>
    void operator()(V& v, CClimate& c) const
    {
        v.Field("id", c.mi_id);
        int32_t months = static_cast<int32_t>(c.mv_months.size());
        v.Count("monthCount", months);
        WiderText(v, "name", c.ms_name);
        if constexpr (V::kReading) {
            if (v.CountFits("monthCount", months, 8))
                c.mv_months.resize(static_cast<size_t>(months));
        }
        for (size_t i = 0; i < c.mv_months.size() && v.Ok(); ++i)
            v.Nested(IndexedName("months", i).c_str(), c.mv_months[i], ClimateMonthSave{});
        v.List("forecast", c.mv_forecast, Float{}, 4);
    }
};

// What a climate's entry leaves out, kept in the extension: the weather
// spread, the five thresholds and the weather value the match set-up reads.
struct ClimateExtraSave {
    template <class V>
    void operator()(V& v, CClimate& c) const
    {
        v.Field("weatherSpread", c.mf_weatherSpread);
        v.Array("weatherThresholds", c.mi_weatherThresholds);
        v.Field("weatherValue", c.mf_weatherValue);
    }
};

// A bowling plan: id, name in 30 bytes, description in 100 bytes, the side
// ball, four bytes (editor byte, restriction flag, pace, spin), the total
// effort, then the deliveries as 24-byte images.
struct BowlingPlanSave {
    template <class V>
    void operator()(V& v, CBowlingPlan& p) const
    {
        v.Field("id", p.mi_id);
        WiderText(v, "name", p.ms_name);
        WiderText(v, "description", p.ms_description);
        v.Field("sideBall", p.mi_sideBall);
        v.Field("edited", p.mb_edited);
        v.Field("restriction", p.mb_restriction);
        v.Field("pace", p.mb_pace);
        v.Field("spin", p.mb_spin);
        v.Field("totalEffort", p.mf_totalEffort);
        v.List("balls", p.mv_balls, Image{}, 24);
    }
};

// A tour: the fields before the action list (the record's own description,
// the created flag as one byte), then the actions as 12-byte images.
struct TourSave {
    template <class V>
    void operator()(V& v, CTour& t) const
    {
        CTour::Describe(v, t);
        v.List("actions", t.mv_actions, Image{}, 12);
    }
};

// One group of a group tournament: its four ints, its table and its rounds.
struct TournamentGroupSave {
    template <class V>
    void operator()(V& v, CTournamentGroup& g) const
    {
        v.Field("firstGroundId", g.mi_firstGroundId);
        v.Field("ground1Id", g.mi_ground1Id);
        v.Field("ground2Id", g.mi_ground2Id);
        v.Field("further", g.mi_further);
        v.List("table", g.mv_table, Image{}, 104);
        v.List("rounds", g.mv_rounds, Image{}, 12);
    }
};

// A group tournament: id, the set-up flag as one byte, the kept value, host,
// start day, stage, number of groups, year, the member sources (three ints
// each), the groups, the overall table, the second-stage, semi-final and
// final rounds, the eleven places from the semi-finalists on, the date.
struct GroupTournamentSave {
    template <class V>
    void operator()(V& v, CGroupTournament& g) const
    {
        v.Field("id", g.mi_id);
        v.Field("setUp", g.mb_setUp);
        v.Field("keptValue", g.mi_keptValue);
        v.Field("host", g.mi_host);
        v.Field("startDay", g.mi_startDay);
        v.Field("stage", g.mi_stage);
        v.Field("numGroups", g.mi_numGroups);
        v.Field("year", g.mi_year);
        v.List("memberSources", g.mv_memberSources, Image{}, 12);
        v.List("groups", g.mv_groups, TournamentGroupSave{}, 24);
        v.List("overallTable", g.mv_overallTable, Image{}, 104);
        v.List("secondStageRounds", g.mv_secondStageRounds, Image{}, 12);
        v.List("semiFinalRounds", g.mv_semiFinalRounds, Image{}, 12);
        v.List("finalRounds", g.mv_finalRounds, Image{}, 12);
        v.Array("semiFinalists", g.mi_semiFinalists);
        v.Array("finalists", g.mi_finalists);
        v.Field("champion", g.mi_champion);
        v.Field("runnerUp", g.mi_runnerUp);
        v.Array("furtherPlaces", g.mi_furtherPlaces);
        v.Record("date", g.m_date);
    }
};

// A record book as the saved game holds it (22,884 bytes): the kind, then
// every table in book order, ten rows each except the twenty highest
// individual scores. The two best-bowling tables keep only their first ten
// rows here; rows 11 to 20 travel in the extension (RecordBookExtraSave).
struct RecordBookSave {
    template <class V, class B>
    void operator()(V& v, B& b) const
    {
        constexpr size_t TEN = CRecordBook::ROWS;
        constexpr size_t TWENTY = CRecordBook::LONG_ROWS;
        v.Field("kind", b.mi_kind);
        Rows(v, "partnerships", b.m_partnerships, 0, CRecordBook::WICKETS);
        Rows(v, "highestScores", b.m_highestScores, 0, TWENTY);
        Rows(v, "fastestFifties", b.m_fastestFifties, 0, TEN);
        Rows(v, "fastestHundreds", b.m_fastestHundreds, 0, TEN);
        Rows(v, "highestTotals", b.m_highestTotals, 0, TEN);
        Rows(v, "inningsMargins", b.m_inningsMargins, 0, TEN);
        Rows(v, "runsMargins", b.m_runsMargins, 0, TEN);
        Rows(v, "smallestRunsMargins", b.m_smallestRunsMargins, 0, TEN);
        Rows(v, "highestAggregates", b.m_highestAggregates, 0, TEN);
        Rows(v, "lowestAggregates", b.m_lowestAggregates, 0, TEN);
        Rows(v, "closestDraws", b.m_closestDraws, 0, TEN);
        Rows(v, "highestFourthInnings", b.m_highestFourthInnings, 0, TEN);
        Rows(v, "lowestTotals", b.m_lowestTotals, 0, TEN);
        Rows(v, "bestBowling", b.m_bestBowling, 0, TEN);
        Rows(v, "bestBowlingMatch", b.m_bestBowlingMatch, 0, TEN);
    }
};

// Rows 11 to 20 of a book's two best-bowling tables, kept in the extension.
struct RecordBookExtraSave {
    template <class V, class B>
    void operator()(V& v, B& b) const
    {
        constexpr size_t TEN = CRecordBook::ROWS;
        constexpr size_t TWENTY = CRecordBook::LONG_ROWS;
        Rows(v, "bestBowling", b.m_bestBowling, TEN, TWENTY);
        Rows(v, "bestBowlingMatch", b.m_bestBowlingMatch, TEN, TWENTY);
    }
};

// The books in the order the file holds them: Test, first-class, one-day
// international, List A (g_RecordBooks holds kind k at entry k - 1).
inline constexpr int32_t SAVED_BOOK_KINDS[4] = {RECORDBOOK_TEST, RECORDBOOK_FIRST_CLASS, RECORDBOOK_ODI,
                                                RECORDBOOK_LIST_A};

} // namespace save::tables
