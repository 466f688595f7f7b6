// Blocks 28 to 32 (triangular tournaments, climates, bowling plans, tours),
// 35 (group tournaments) and 37 (record books).
#include "career/SaveFile.h"

namespace save {

template <class V>
void TriangularBlock(V& v, std::vector<CTriangularTournament>& tournaments)
{
    Unheld(v, "triangular tournaments", tournaments);
}

template <class V>
void ClimatesBlock(V& v, std::vector<CClimate>& climates)
{
    Unheld(v, "climates", climates);
}

template <class V>
void ClimatesExtension(V& v, std::vector<CClimate>& climates)
{
    Unheld(v, "climates", climates);
}

template <class V>
void BowlingPlansBlock(V& v, std::vector<CBowlingPlan>& plans)
{
    Unheld(v, "plans", plans);
}

template <class V>
void ToursBlock(V& v, std::vector<CTour>& tours)
{
    Unheld(v, "tours", tours);
}

template <class V>
void GroupTournamentsBlock(V& v, std::vector<CGroupTournament>& tournaments)
{
    Unheld(v, "group tournaments", tournaments);
}

template <class V>
void RecordBooksBlock(V& v, CRecordBook (&books)[4])
{
    (void)v;
    (void)books;
}

template <class V>
void RecordBooksExtension(V& v, CRecordBook (&books)[4])
{
    (void)v;
    (void)books;
}

SAVE_INSTANTIATE(TriangularBlock, std::vector<CTriangularTournament>&)
SAVE_INSTANTIATE(ClimatesBlock, std::vector<CClimate>&)
SAVE_INSTANTIATE(ClimatesExtension, std::vector<CClimate>&)
SAVE_INSTANTIATE(BowlingPlansBlock, std::vector<CBowlingPlan>&)
SAVE_INSTANTIATE(ToursBlock, std::vector<CTour>&)
SAVE_INSTANTIATE(GroupTournamentsBlock, std::vector<CGroupTournament>&)
SAVE_INSTANTIATE(RecordBooksBlock, CRecordBook (&)[4])
SAVE_INSTANTIATE(RecordBooksExtension, CRecordBook (&)[4])

} // namespace save
