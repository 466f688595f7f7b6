// The saved game's triangular tournaments, climates, bowling plans, tours,
// group tournaments and record books, with the extension sections that keep
// what their entries leave out (a climate's weather figures, the record
// books' best-bowling rows 11 to 20).
#include "career/SaveTables.h"

#include "career/SaveFile.h"

namespace save {

using namespace tables;

namespace {

const char* SavedBookName(int32_t kind)
{
    switch (kind) {
    case RECORDBOOK_TEST: return "testBook";
    case RECORDBOOK_FIRST_CLASS: return "firstClassBook";
    case RECORDBOOK_ODI: return "odiBook";
    case RECORDBOOK_LIST_A: return "listABook";
    default: return "book";
    }
}

} // namespace

template <class V>
void TriangularBlock(V& v, std::vector<CTriangularTournament>& tournaments)
{
    v.List("triangularTournaments", tournaments, TriangularSave{});
}

template <class V>
void ClimatesBlock(V& v, std::vector<CClimate>& climates)
{
    v.List("climates", climates, ClimateSave{});
}

template <class V>
void ClimatesExtension(V& v, std::vector<CClimate>& climates)
{
    v.Entries("climates", climates, ClimateExtraSave{});
}

template <class V>
void BowlingPlansBlock(V& v, std::vector<CBowlingPlan>& plans)
{
    v.List("plans", plans, BowlingPlanSave{});
}

template <class V>
void ToursBlock(V& v, std::vector<CTour>& tours)
{
    v.List("tours", tours, TourSave{});
}

template <class V>
void GroupTournamentsBlock(V& v, std::vector<CGroupTournament>& tournaments)
{
    v.List("groupTournaments", tournaments, GroupTournamentSave{});
}

// The four books in file order. Each book names its own kind; a book of
// another kind in a place is refused, since the game finds a book by its
// place and the records screen and the news read its kind.
template <class V>
void RecordBooksBlock(V& v, CRecordBook (&books)[4])
{
    for (int32_t kind : SAVED_BOOK_KINDS) {
        CRecordBook& book = books[kind - 1];
        const char* name = SavedBookName(kind);
        v.Nested(name, book, RecordBookSave{});
        if constexpr (V::kReading) {
            if (v.Ok() && book.mi_kind != kind)
                v.FailAt(std::string(name) + ".kind", "kind " + std::to_string(book.mi_kind) +
                                                          " where the book of kind " + std::to_string(kind) +
                                                          " belongs");
        }
    }
}

// One entry per book, in the block's order.
template <class V>
void RecordBooksExtension(V& v, CRecordBook (&books)[4])
{
    std::vector<CRecordBook*> inFileOrder;
    for (int32_t kind : SAVED_BOOK_KINDS)
        inFileOrder.push_back(&books[kind - 1]);
    v.Entries("books", inFileOrder, [](V& w, CRecordBook* book) { RecordBookExtraSave{}(w, *book); });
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
