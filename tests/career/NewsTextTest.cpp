// News texts: the template table, the choice of a headline and a body, the
// binding of an item's subjects into its fields and the tag expander.
#include "career/News.h"
#include "career/NewsTemplates.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace newstexttest {

namespace {

// ------------------------------------------------------------ the table

// Every news type with the number of headline and body texts of its list;
// 1 is a single text (no draw), BY_PLACE a record body picked by its place
// (by its wicket for the partnership).
constexpr int BY_PLACE = 0;
// headlines leaves out the two texts for lower places that the record types carry as well;
// ListSizesAndPicks adds those itself.
struct TypeTexts {
    int32_t type;
    int headlines;
    int bodies;
};
// One row per type, in rising type order. A row {1, 12, 6} means 12 headlines and 6 bodies, both
// drawn at random. A new news type needs a row here as well as new totals in FiguresAndTypes.
const TypeTexts TYPE_TEXTS[] = {
    {1, 12, 6},     {2, 12, 6},     {4, 5, 5},      {5, 5, 4},      {6, 8, 4},      {7, 8, 4},
    {10, 1, 1},     {11, 3, 2},     {12, 3, 1},     {20, 12, 4},    {21, 12, 4},    {22, 8, 3},
    {23, 8, 3},     {24, 1, 1},     {25, 3, 1},     {2020, 19, 1},  {2021, 26, 1},  {3010, 5, BY_PLACE},
    {3011, 4, BY_PLACE}, {3012, 6, BY_PLACE}, {3013, 6, BY_PLACE}, {3014, 3, BY_PLACE},
    {3015, 3, BY_PLACE}, {3016, 4, BY_PLACE}, {3017, 4, BY_PLACE}, {3018, 4, BY_PLACE},
    {3019, 4, BY_PLACE}, {3020, 4, BY_PLACE}, {3021, 4, BY_PLACE}, {3022, 4, BY_PLACE},
    {3023, 4, BY_PLACE}, {3024, 4, BY_PLACE}, {4001, 7, 1},   {4002, 5, 1},   {4004, 5, 1},
    {5001, 1, 3},   {5002, 6, 1},   {5003, 4, 1},   {5004, 1, 1},   {5005, 1, 1},   {5006, 8, 3},
    {5007, 5, 1},   {6001, 8, 1},   {6002, 7, 1},   {6003, 5, 1},   {6004, 3, 1},   {6005, 4, 1},
    {6006, 4, 1},   {6007, 4, 1},   {6008, 3, 1},   {6501, 5, 1},   {6502, 1, 1},   {6503, 4, 1},
    {6504, 4, 1},   {6505, 3, 1},   {6506, 3, 1},   {6507, 5, 1},   {7002, 5, 1},   {7009, 5, 1},
    {7010, 7, 1},   {7011, 1, 1},   {7012, 1, 1},   {7013, 1, 1},   {7014, 1, 1},   {7015, 1, 1},
    {7016, 1, 1},   {7017, 5, 1},   {7018, 1, 1},   {7019, 1, 1},   {7020, 1, 1},   {7021, 1, 1},
    {7022, 1, 1},   {7023, 3, 1},   {7024, 1, 1},   {7030, 1, 1},   {20022, 7, 1},  {70021, 5, 1},
};

// Keeps the table's order. The pointers lead into the container NewsTemplates() hands out, so that
// has to outlive the call rather than be a temporary.
std::vector<const CNewsTemplate*> RowsOf(NewsTextKind kind)
{
    std::vector<const CNewsTemplate*> rows;
    for (const CNewsTemplate& row : NewsTemplates())
        if (row.kind == kind)
            rows.push_back(&row);
    return rows;
}

// Totals over one kind of text. texts counts table rows and distinctTexts counts different
// strings, so their difference is the number of repeated wordings.
struct KindFigures {
    size_t entries = 0; // lists: distinct sets of types sharing texts
    size_t texts = 0;
    size_t distinctTexts = 0;
    std::set<int32_t> types;
};

KindFigures Figures(NewsTextKind kind)
{
    KindFigures f;
    // Keyed on the whole type array, slot by slot: two rows count as one list only if they name
    // the same types in the same order.
    std::set<std::array<int32_t, CNewsTemplate::MAX_TYPES>> lists;
    // Held as std::string so that equal wordings match by content and not by address.
    std::set<std::string> texts;
    for (const CNewsTemplate* row : RowsOf(kind)) {
        lists.insert(row->types);
        texts.insert(row->text);
        ++f.texts;
        // A row serves up to MAX_TYPES types and leaves the other slots at 0, so 0 is not counted
        // as a type.
        for (int32_t t : row->types)
            if (t != 0)
                f.types.insert(t);
    }
    f.entries = lists.size();
    f.distinctTexts = texts.size();
    return f;
}

// Pins the size of the whole table, so adding, dropping or merging a text shows up here even when
// its type's own list still looks right.
TEST(NewsTemplatesTable, FiguresAndTypes)
{
    // The set folds duplicates, so the size check below counts different types. Both calls must
    // hand out the same container for the iterator pair to be valid.
    const std::set<int32_t> all(AllNewsTypes().begin(), AllNewsTypes().end());
    ASSERT_EQ(all.size(), 77u);
    // Counts rows only; whether each row names a type that has texts comes out in
    // ListSizesAndPicks.
    ASSERT_EQ(std::size(TYPE_TEXTS), 77u);

    const KindFigures headlines = Figures(TEXT_HEADLINE);
    EXPECT_EQ(headlines.types, all);
    // Fewer lists than the 77 types, because some headline lists serve more than one type.
    EXPECT_EQ(headlines.entries, 69u);
    EXPECT_EQ(headlines.texts, 360u); // 28 of them for record places below the top
    // One less than the rows: a single headline wording stands in the table twice.
    EXPECT_EQ(headlines.distinctTexts, 359u);

    const KindFigures bodies = Figures(TEXT_BODY);
    EXPECT_EQ(bodies.types, all);
    // As many body lists as there are types, unlike the shared headline lists.
    EXPECT_EQ(bodies.entries, 77u);
    EXPECT_EQ(bodies.texts, 160u);
    // The touring one-day request's body notes the tour's twenty-over
    // internationals, so it no longer shares the touring Test request's.
    EXPECT_EQ(bodies.distinctTexts, 159u);
}

// Checks each type's list length and then the pick of each row by its position, since the pick
// decides whether a text is taken outright, drawn, or chosen by place or wicket.
TEST(NewsTemplatesTable, ListSizesAndPicks)
{
    for (const TypeTexts& expected : TYPE_TEXTS) {
        SCOPED_TRACE(expected.type);
        // The record types (but the partnership, always a record) follow
        // their list with two headlines for a place below the top.
        const auto& headlines = NewsTemplatesFor(TEXT_HEADLINE, expected.type);
        // A range test, so the record types from NEWS_RECORD_INNINGS to
        // NEWS_RECORD_LOWEST_AGGREGATE must keep consecutive numbers, with no other type numbered
        // in between and the partnership outside.
        const bool placed = expected.type >= NEWS_RECORD_INNINGS && expected.type <= NEWS_RECORD_LOWEST_AGGREGATE;
        // A record type listed with 4 headlines must give 6: rows 0 to 3 are PICK_RANDOM, rows 4
        // and 5 PICK_PLACED. The placed rows have to come last, because the loop below tells them
        // apart by index alone.
        ASSERT_EQ(static_cast<int>(headlines.size()), expected.headlines + (placed ? 2 : 0));
        for (size_t i = 0; i < headlines.size(); ++i)
            EXPECT_EQ(headlines[i]->pick, static_cast<int>(i) >= expected.headlines ? PICK_PLACED
                                          : expected.headlines == 1               ? PICK_SINGLE
                                                                                  : PICK_RANDOM);

        const auto& bodies = NewsTemplatesFor(TEXT_BODY, expected.type);
        // A fixed count means an ordinary list: one body is PICK_SINGLE and costs no draw, several
        // are PICK_RANDOM.
        if (expected.bodies != BY_PLACE) {
            ASSERT_EQ(static_cast<int>(bodies.size()), expected.bodies);
            for (const CNewsTemplate* row : bodies)
                EXPECT_EQ(row->pick, expected.bodies == 1 ? PICK_SINGLE : PICK_RANDOM);
            // The remaining checks hold for record bodies only.
            continue;
        }
        // A record body for each of places 1, 2, 3 and any other, in that
        // order (the partnership's by wicket).
        const NewsTextPick first = expected.type == NEWS_RECORD_PARTNERSHIP ? PICK_WICKET_1 : PICK_PLACE_1;
        ASSERT_EQ(bodies.size(), 4u);
        // Adds the index to the first pick, so the four enumerators must be consecutive. With
        // PICK_PLACE_1 as the start, index 3 is the body for any place other than 1, 2 and 3.
        for (size_t i = 0; i < bodies.size(); ++i)
            EXPECT_EQ(bodies[i]->pick, first + static_cast<int>(i));
    }
    // A type without texts gives an empty list and no failure. MakeHeadline and MakeBody meet that
    // case in BodyKeepsItsTagsAndClearsTheReply.
    EXPECT_TRUE(NewsTemplatesFor(TEXT_HEADLINE, 3).empty());
    EXPECT_TRUE(NewsTemplatesFor(TEXT_BODY, 99999).empty());
}

TEST(NewsTemplatesTable, TextShape)
{
    // A type's texts stand together in the table, in their list's order.
    std::vector<std::pair<int, std::array<int32_t, CNewsTemplate::MAX_TYPES>>> runs;
    for (const CNewsTemplate& row : NewsTemplates()) {
        SCOPED_TRACE(row.text);
        const std::string text = row.text;
        ASSERT_GE(text.size(), 2u);
        // Exactly one leading space is the table's convention: filling a headline drops it, while
        // a stored body keeps it.
        EXPECT_EQ(text[0], ' ');
        EXPECT_NE(text[1], ' ');
        if (row.kind == TEXT_BODY) {
            // The longest text allowed has 498 characters; the appended space makes 499 and the
            // terminator fills the 500th byte.
            EXPECT_LE(text.size() + 1, 499u); // stored with one space more, in 500 bytes
        }
        // A new run starts whenever the kind or the type set differs from the row before.
        if (runs.empty() || runs.back() != std::make_pair(static_cast<int>(row.kind), row.types))
            runs.emplace_back(row.kind, row.types);
    }
    std::set<std::pair<int, std::array<int32_t, CNewsTemplate::MAX_TYPES>>> distinct(runs.begin(), runs.end());
    // A list split by another one would appear as two runs but only one set member: A, B, A gives
    // 3 runs and 2 distinct, and the sizes differ.
    EXPECT_EQ(distinct.size(), runs.size());
}

// The squad requests a national coach answers: every body is a finished
// sentence (a one-day request's note of the twenty-over internationals is
// a sentence of its own, or nothing), and a Test is a Test in every text of
// the requests.
TEST(NewsTemplatesTable, SquadRequestsReadAsSentences)
{
    // This tag expands to a complete sentence or to nothing, so a body may end with it after its
    // own full stop.
    const std::string note = "<t20_matches>";
    for (int32_t type = 6003; type <= 6007; ++type) {
        SCOPED_TRACE(type);
        for (const CNewsTemplate* body : NewsTemplatesFor(TEXT_BODY, type)) {
            std::string text = body->text;
            // Cuts a closing note tag so that the full stop is looked for in front of it. The
            // strict comparison keeps at least one character, which back() needs.
            if (text.size() > note.size() && text.compare(text.size() - note.size(), note.size(), note) == 0)
                text.resize(text.size() - note.size());
            EXPECT_EQ(text.back(), '.') << text;
        }
        // The search is case-sensitive and looks for a bare substring: "Test" passes, while "test"
        // fails even inside a longer word such as "latest".
        for (NewsTextKind kind : {TEXT_HEADLINE, TEXT_BODY})
            for (const CNewsTemplate* row : NewsTemplatesFor(kind, type))
                EXPECT_EQ(std::string(row->text).find("test"), std::string::npos) << row->text;
    }
    EXPECT_EQ(std::string(NewsTemplatesFor(TEXT_HEADLINE, 6003)[0]->text),
              " <n1> have to name squad for <nat2> Test match");
}

// ------------------------------------------------------------ a tiny world

constexpr int32_t NORTHERN = 1003;
// Club ids lie from 1000 up and nation ids below, which is how "<t1r>" and "<t2r>" tell the two
// apart. New ids in this world must keep to that split.
constexpr int32_t SOUTHERN = 1004;
constexpr int32_t EASTLAND = 5;
constexpr int32_t WESTLAND = 6;
constexpr int32_t NORTHLAND = 7;
constexpr int32_t SOUTHLAND = 8;
constexpr int32_t GREY = 77;
constexpr int32_t WHITE = 78;
constexpr int32_t SHIELD = 12;
// Stands both in g_Competitions and, with its host, in g_GroupTournaments; SHIELD is a competition
// only.
constexpr int32_t WORLD_CUP = 505;
// Player numbers are positions in g_Players, so they depend on the order in which SetUp adds the
// players.
constexpr int FIRST = 1;  // player "First Surname"
constexpr int SECOND = 2; // player "Second Other"
constexpr int THIRD = 3;  // player "Third Man"

// Takes the size from the array itself, so it works only on real char arrays, not on pointers. A
// text that is too long is cut, and the field is terminated either way.
template <size_t N>
void Put(char (&field)[N], const char* text)
{
    std::snprintf(field, N, "%s", text);
}

// Builds the same small world in the global tables before each test and empties them afterwards.
// Tests may therefore rename clubs or change players without undoing it.
class NewsTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before any test seeds the generator, so that TearDown can give later tests the
        // sequence they would have had.
        m_randState = GameRandState();
        ClearWorldTables();
        g_UserCoaches.clear();
        // Without a lookup, series results are empty; a test that needs one sets its own.
        SetSeriesResultLookup(nullptr);

        // The filler takes index 0, so that FIRST, SECOND and THIRD match positions 1, 2 and 3.
        for (const auto& [first, surname] : std::vector<std::pair<const char*, const char*>>{
                 {"Zero", "Filler"}, {"First", "Surname"}, {"Second", "Other"}, {"Third", "Man"}}) {
            CPlayer p;
            Put(p.ms_firstName, first);
            Put(p.ms_surname, surname);
            g_Players.push_back(p);
        }
        // Injury 42 is the second record below, so finding its name shows a real lookup and not
        // the fallback to the first type.
        g_Players[FIRST].mi_injuryTypeId = 42;
        g_Players[FIRST].mi_injuryDays = 10;

        // Northern becomes g_Teams[0] and Southern g_Teams[1]; ReplacedTextIsNeverSearchedAgain
        // renames them by these positions.
        AddClub(NORTHERN, "Northern");
        AddClub(SOUTHERN, "Southern");
        for (const auto& [id, name] : std::vector<std::pair<int32_t, const char*>>{
                 {EASTLAND, "Eastland"}, {WESTLAND, "Westland"}, {NORTHLAND, "Northland"}, {SOUTHLAND, "Southland"}}) {
            CCountry nation;
            nation.mi_id = id;
            Put(nation.ms_name, name);
            g_Countries.push_back(nation);
        }
        AddCoach(GREY, "Alan", "Grey");
        AddCoach(WHITE, "Bob", "White");
        for (const auto& [id, name] : std::vector<std::pair<int32_t, const char*>>{
                 {SHIELD, "Premier Shield"}, {WORLD_CUP, "World Cup"}}) {
            CCompetition competition;
            competition.mi_id = id;
            Put(competition.ms_name, name);
            g_Competitions.push_back(competition);
        }
        CGroupTournament tournament;
        tournament.mi_id = WORLD_CUP;
        tournament.mi_host = WESTLAND;
        g_GroupTournaments.push_back(tournament);
        // Order matters: the first entry is the one named when a player's injury type has no
        // record.
        for (const auto& [id, name] :
             std::vector<std::pair<int32_t, const char*>>{{1, "sprained ankle"}, {42, "hamstring strain"}}) {
            CInjuryType injury;
            injury.mi_id = id;
            Put(injury.ms_name, name);
            g_InjuryTypes.push_back(injury);
        }
    }
    void TearDown() override
    {
        // The lookup is global, so a test's own function would otherwise stay in use for the tests
        // after it.
        SetSeriesResultLookup(nullptr);
        g_UserCoaches.clear();
        ClearWorldTables();
        GameRandSetState(m_randState);
    }

    static CTeam& AddClub(int32_t id, const char* name)
    {
        CTeam club;
        club.mi_id = id;
        club.mi_countryId = EASTLAND;
        Put(club.ms_name, name);
        g_Teams.push_back(club);
        return g_Teams.back();
    }
    static void AddCoach(int32_t id, const char* first, const char* surname)
    {
        CStaff coach;
        coach.mi_id = id;
        Put(coach.ms_firstName, first);
        Put(coach.ms_surname, surname);
        g_Staff.push_back(coach);
    }

    // Only stores the bindings. The item's value fields, such as mi_team1 or mi_subject1, are
    // filled from them later, when FillPlaceholders or MakeHeadline runs.
    static CNewsItem Item(std::vector<CNewsBinding> bindings, int32_t newsType = 0)
    {
        CNewsItem item;
        item.mv_bindings = std::move(bindings);
        item.mi_newsType = newsType;
        return item;
    }

    // One word expanded, starting from the text panel's (LINK_NONE, -1).
    struct Word {
        std::string text;
        int32_t kind;
        int32_t id;
    };
    // Expands without binding, so it sees just the value fields the item already holds. kind and
    // id go in as the current link and come back as the link after the word.
    static Word Expand(const CNewsItem& item, const std::string& word, int32_t kind = LINK_NONE, int32_t id = -1)
    {
        // Has to be a statement of its own: the expander changes kind and id, and the return below
        // must read them after that.
        std::string text = ExpandNewsTemplate(item, word, kind, id);
        return {text, kind, id};
    }

    // The generator state from before the test, put back in TearDown.
    uint32_t m_randState = 0;
};

// ------------------------------------------------------------ filling

TEST_F(NewsTextTest, HeadlineIsFilledWithoutItsLeadingSpace)
{
    CNewsItem item = Item({{LINK_CLUB, NORTHERN}, {LINK_STAFF, GREY}});
    // The leading space goes and the trailing one stays. The same call copies the bindings into
    // the fields checked next.
    EXPECT_EQ(CNews::FillPlaceholders(item, " <t1> unveil <m1short> "), "Northern unveil Grey ");
    EXPECT_EQ(item.mi_team1, NORTHERN);
    EXPECT_EQ(item.mi_number1, GREY);

    // Through the headline routine: the drawn text of the type's list, with
    // one space appended before filling.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        GameSrand(seed);
        // Foretells the routine's draw from the same seed; 12 is the number of headlines of this
        // type and must follow the table. Seeding again below puts the generator back to where
        // MakeHeadline starts.
        const int drawn = GameRand() % 12;
        GameSrand(seed);
        CNewsItem delivered = Item({{LINK_CLUB, NORTHERN}, {LINK_STAFF, GREY}});
        CNews::MakeHeadline(delivered, NEWS_COACH_APPOINTED);
        // A second item, because filling writes to the item it is given; the comparison must not
        // lean on fields that MakeHeadline has already set.
        CNewsItem expected = Item({{LINK_CLUB, NORTHERN}, {LINK_STAFF, GREY}});
        const std::string text = NewsTemplatesFor(TEXT_HEADLINE, NEWS_COACH_APPOINTED)[static_cast<size_t>(drawn)]->text;
        EXPECT_EQ(delivered.ms_headline, CNews::FillPlaceholders(expected, text + " "));
        EXPECT_EQ(delivered.ms_headline.find('<'), std::string::npos);
        EXPECT_NE(delivered.ms_headline.front(), ' ');
        EXPECT_EQ(delivered.ms_headline.back(), ' ');
    }
}

// The value fields are set by hand here, so the test covers expansion alone. The second player's
// tags read mi_subject3, not mi_subject2.
TEST_F(NewsTextTest, TagsAndTheirLinks)
{
    CNewsItem item;
    item.mi_number1 = 57;
    item.mi_subject1 = FIRST;
    item.mi_subject3 = SECOND;
    item.mi_matchId = 9001;
    item.mi_recordsLink = 2003;
    item.mi_team1 = NORTHERN;
    item.mi_team2 = SOUTHERN;

    struct Case {
        const char* word;
        const char* text;
        int32_t kind;
        int32_t id;
    } cases[] = {
        {"<p1full>'s", "First Surname's", LINK_PLAYER, FIRST},
        {"<p2>", "Other", LINK_PLAYER, SECOND},
        {"<p2full>", "Second Other", LINK_PLAYER, SECOND},
        {"<pm1>", "Surname", LINK_PLAYER, FIRST},
        {"<linktomatch>", "(scorecard)", LINK_MATCH, 9001},
        {"<recordpagelink>", "(records page)", LINK_RECORDS, 2003},
        {"<t1>", "Northern", LINK_CLUB, NORTHERN},
        {"<t2>.", "Southern.", LINK_CLUB, SOUTHERN},
        {"<tm1>,", "Northern,", LINK_CLUB, NORTHERN},
        {"<injurylength>", "about ten days", LINK_NONE, -1},
        {"<injurydesc>.", "hamstring strain.", LINK_NONE, -1},
        {"<partnershippos>st", "57st", LINK_NONE, -1},
        // Several tags: the last in the expander's order sets the link, and
        // one without a link clears it.
        {"<t1>/<p1>", "Northern/Surname", LINK_PLAYER, FIRST},
        {"<p1>/<t1>", "Surname/Northern", LINK_PLAYER, FIRST},
        {"<t1>-<psc1>", "Northern-57*", LINK_NONE, -1},
        // Not tags.
        {"a<b", "a<b", LINK_SCREEN, 4},
        {"<t1", "<t1", LINK_SCREEN, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Starts from a link that no tag here sets, so an untouched link (still LINK_SCREEN, 4)
        // can be told from a cleared one (LINK_NONE, -1).
        const Word w = Expand(item, c.word, LINK_SCREEN, 4);
        EXPECT_EQ(w.text, c.text);
        EXPECT_EQ(w.kind, c.kind);
        EXPECT_EQ(w.id, c.id);
    }
}

TEST_F(NewsTextTest, ScoresTeamsSeriesAndRecordClass)
{
    CNewsItem item;
    item.mi_number1 = 57;
    // A score not out carries a star: 57 becomes "57*" with mb_out 0 and plain "57" with 1.
    item.mb_out = 0;
    EXPECT_EQ(Expand(item, "<psc1>").text, "57*");
    item.mb_out = 1;
    EXPECT_EQ(Expand(item, "<psc1>").text, "57");

    // 500 is in the nations' range and 1999 in the clubs', but neither has a record. Like 0, they
    // give an empty text and no link.
    struct TeamCase {
        int32_t id;
        const char* text;
        int32_t kind;
    } teams[] = {{NORTHERN, "Northern", LINK_CLUB}, {EASTLAND, "Eastland", LINK_NATION}, {500, "", LINK_NONE},
                 {1999, "", LINK_NONE},          {0, "", LINK_NONE}};
    for (const TeamCase& c : teams) {
        SCOPED_TRACE(c.id);
        // Both fields get the same id, so one row of expectations serves both tags.
        item.mi_team1 = c.id;
        item.mi_team2 = c.id;
        for (const char* tag : {"<tm1>", "<tm2>"}) {
            const Word w = Expand(item, tag);
            EXPECT_EQ(w.text, c.text) << tag;
            EXPECT_EQ(w.kind, c.kind) << tag;
            EXPECT_EQ(w.id, c.kind == LINK_NONE ? -1 : c.id) << tag;
        }
    }

    // "<t1r>" and "<t2r>": a club from 1000 up, a nation below.
    item.mi_subject1 = EASTLAND;
    // These two tags read the subject fields, so the team ids left over from the loop above have
    // no effect on them.
    item.mi_subject2 = SOUTHERN;
    EXPECT_EQ(Expand(item, "<t1r>").text, "Eastland");
    EXPECT_EQ(Expand(item, "<t1r>").kind, LINK_NATION);
    EXPECT_EQ(Expand(item, "<t2r>").text, "Southern");
    EXPECT_EQ(Expand(item, "<t2r>").kind, LINK_CLUB);

    item.mi_subject2 = 601;
    EXPECT_EQ(Expand(item, "<series_type>").text, "Test");
    // Stays in place on purpose for the series result further down: the lookup set there answers
    // for id 600 alone.
    item.mi_subject2 = 600;
    EXPECT_EQ(Expand(item, "<series_type>").text, "one day");

    // A one-day squad request names the twenty-over internationals its
    // squad plays too (their number in the first number field).
    struct TwentyOverCase {
        int32_t matches;
        const char* series;
        const char* note;
    };
    const TwentyOverCase twentyOver[] = {
        {0, "ODI series", ""},
        {1, "ODI and twenty-over series", " The squad also plays the tour's 1 twenty-over international."},
        {3, "ODI and twenty-over series", " The squad also plays the tour's 3 twenty-over internationals."},
    };
    // The number decides three things: whether the series name mentions twenty-over matches,
    // whether the note appears at all, and whether its noun is singular (1) or plural (3).
    for (const TwentyOverCase& c : twentyOver) {
        item.mi_number1 = c.matches;
        EXPECT_EQ(Expand(item, "<odi_series>").text, c.series) << c.matches;
        EXPECT_EQ(Expand(item, "<t20_matches>").text, c.note) << c.matches;
    }
    item.mi_number1 = 0;

    // Series results come from the series once they are there.
    EXPECT_EQ(Expand(item, "(<series_result>)").text, "()");
    // Has an answer for one id only, so "3-1" shows that the id in mi_subject2 reached the lookup.
    // Before this call the same tag gave nothing, hence the "()" above.
    SetSeriesResultLookup([](int32_t id) { return id == 600 ? std::string("3-1") : std::string(); });
    const Word result = Expand(item, "<series_result>");
    EXPECT_EQ(result.text, "3-1");
    EXPECT_EQ(result.kind, LINK_COMPETITION);
    EXPECT_EQ(result.id, 600);

    // Classes 1 to 4 have names; a value just outside on either side, 0 or 5, gives one space and
    // not an empty text.
    for (const auto& [recordClass, text] : std::vector<std::pair<int32_t, const char*>>{
             {1, "first class"}, {2, "Test"}, {3, "List A"}, {4, "one day international"}, {0, " "}, {5, " "}}) {
        item.mi_recordClass = recordClass;
        EXPECT_EQ(Expand(item, "<class>").text, text) << recordClass;
    }
}

// "<exppos>" differs from the other tags: it is replaced once per text, and a value without a
// wording leaves the tag standing instead of emptying it.
TEST_F(NewsTextTest, ExpectationFillsItsFirstOccurrenceOnly)
{
    CNewsItem item;
    item.mi_subject3 = 3;
    EXPECT_EQ(Expand(item, "<exppos>/<exppos>").text, "avoid relegation from/<exppos>");
    // 9 has no expectation text, whereas 3 above reads "avoid relegation from".
    item.mi_subject3 = 9;
    const Word unknown = Expand(item, "<exppos>", LINK_CLUB, NORTHERN);
    EXPECT_EQ(unknown.text, "<exppos>");
    EXPECT_EQ(unknown.kind, LINK_CLUB); // the link is left as it was
    EXPECT_EQ(unknown.id, NORTHERN);
}

TEST_F(NewsTextTest, TagsWithoutTheirSubjectGiveNothing)
{
    CNewsItem item = Item({{LINK_PLAYER, FIRST}});
    item.mi_number1 = 999;                       // no such coach
    item.mi_number2 = 1234;                      // no such nation
    item.mi_subject2 = 77;                       // no such competition or tournament
    item.mi_team1 = 0;                           // no club bound
    // Runs the binding step on an item that has only a player bound, so the club, coach and nation
    // tags below find nothing to name.
    CNews::FillPlaceholders(item, " ");
    for (const char* word : {"<t1>", "<t2>", "<m1full>", "<m1short>", "<m2short>", "<nat4>", "<c1>",
                             "<to>", "<toh>", "<n1>"}) {
        // Starts from a club link to show that a tag without its subject clears the link as well
        // as the text.
        const Word w = Expand(item, word, LINK_CLUB, NORTHERN);
        EXPECT_EQ(w.text, "") << word;
        EXPECT_EQ(w.kind, LINK_NONE) << word;
        EXPECT_EQ(w.id, -1) << word;
    }
    // A player outside the table.
    item.mi_subject1 = static_cast<int32_t>(g_Players.size());
    // Together with the table size set above, this covers both ends: one past the last index and
    // one before the first.
    item.mi_subject3 = -1;
    for (const char* word : {"<p1>", "<p1full>", "<pm1>", "<p2>", "<p2full>", "<injurylength>", "<injurydesc>"})
        EXPECT_EQ(Expand(item, word).text, "") << word;

    // An injury type no record has names the first injury type.
    item.mi_subject1 = SECOND;
    // No injury record has this id, so the name comes from the first record, id 1.
    g_Players[SECOND].mi_injuryTypeId = 555;
    EXPECT_EQ(Expand(item, "<injurydesc>").text, "sprained ankle");
}

TEST_F(NewsTextTest, ReplacedTextIsNeverSearchedAgain)
{
    // Names come from the name editor and may hold anything, tags included.
    Put(g_Teams[0].ms_name, "<t1>");
    // The name holds one tag that the item could fill and another that names a team, so a second
    // pass over replaced text would change it visibly.
    Put(g_Teams[1].ms_name, "<p1>x<tm2>");
    Put(g_Players[FIRST].ms_surname, "<p1>");
    CNewsItem item = Item({{LINK_CLUB, NORTHERN}, {LINK_CLUB, SOUTHERN}, {LINK_PLAYER, FIRST}});
    EXPECT_EQ(CNews::FillPlaceholders(item, " <t1> and <t2> sign <p1> "), "<t1> and <p1>x<tm2> sign <p1> ");
    // Relies on the FillPlaceholders call above having bound the clubs and the player, since
    // Expand does no binding.
    EXPECT_EQ(Expand(item, "<t2><p1>").text, "<p1>x<tm2><p1>");
}

// ------------------------------------------------------------ binding

TEST_F(NewsTextTest, BindingsFillTheValueFields)
{
    // Two players land in mi_subject1 and mi_subject3; mi_subject2 is the competition's field.
    CNewsItem two = Item({{LINK_PLAYER, FIRST}, {LINK_PLAYER, SECOND}});
    EXPECT_EQ(CNews::FillPlaceholders(two, " <p1> and <p2> "), "Surname and Other ");
    EXPECT_EQ(two.mi_subject1, FIRST);
    EXPECT_EQ(two.mi_subject3, SECOND);

    // The second slot of a kind keeps its second binding; later ones of the
    // kind leave it alone.
    CNewsItem many = Item({{LINK_PLAYER, FIRST}, {LINK_PLAYER, SECOND}, {LINK_PLAYER, THIRD}, {LINK_STAFF, GREY},
                           {LINK_STAFF, WHITE}});
    // A single space is enough text here: the call is made for its binding, and the result is not
    // looked at.
    CNews::FillPlaceholders(many, " ");
    EXPECT_EQ(many.mi_subject3, SECOND);
    EXPECT_EQ(many.mi_number1, GREY);
    EXPECT_EQ(many.mi_number2, WHITE);

    // Clubs and nations are counted apart and share the team fields.
    CNewsItem mixed = Item({{LINK_CLUB, NORTHERN}, {LINK_NATION, EASTLAND}, {LINK_CLUB, SOUTHERN}});
    CNews::FillPlaceholders(mixed, " ");
    // Traced in order: Northern, the first club, goes to mi_team1; Eastland, the first nation,
    // overwrites it; Southern, the second club, goes to mi_team2.
    EXPECT_EQ(mixed.mi_team1, EASTLAND);
    EXPECT_EQ(mixed.mi_team2, SOUTHERN);

    // A competition keeps its bound id even when no record has it.
    CNewsItem unknown = Item({{LINK_COMPETITION, 321}, {LINK_MATCH, 44}});
    CNews::FillPlaceholders(unknown, " ");
    // Binding copies the id without looking it up; a missing record only matters when a tag is
    // expanded.
    EXPECT_EQ(unknown.mi_subject2, 321);
    EXPECT_EQ(unknown.mi_matchId, 44);
}

// Runs the whole path: an event waits in mv_pendingNews, DeliverNews turns it into an inbox item,
// and the body's tags are expanded only when it is read.
TEST_F(NewsTextTest, GroupNewsNamesEveryGroupMember)
{
    CUserCoach coach;
    g_UserCoaches.push_back(coach);
    CNewsEvent event;
    event.mi_newsType = event.mi_bodyType = NEWS_INTERNATIONAL_GROUP;
    // Must equal the date handed to DeliverNews below.
    event.mi_day = 3;
    event.mi_month = 4;
    event.mi_year = 2007;
    event.mv_bindings = {{LINK_COMPETITION, WORLD_CUP}, {LINK_NATION, WESTLAND}, {LINK_NATION, NORTHLAND},
                         {LINK_NATION, SOUTHLAND}};
    // The text names four nations, but bindings fill just two team fields. The coach's own nation
    // and the third opponent therefore travel in mi_number2 and mi_subject1.
    event.mi_number2 = EASTLAND;
    event.mi_team1 = WESTLAND;
    event.mi_team2 = NORTHLAND;
    event.mi_subject1 = SOUTHLAND;
    event.mi_subject2 = WORLD_CUP;
    g_UserCoaches[0].mv_pendingNews.push_back(event);
    g_UserCoaches[0].DeliverNews(3, 4, 2007);

    // Fatal on purpose, because the next line indexes the inbox.
    ASSERT_EQ(g_UserCoaches[0].mv_inbox.size(), 1u);
    const CNewsItem& item = g_UserCoaches[0].mv_inbox[0];
    EXPECT_EQ(item.ms_headline, "Eastland World Cup group details ");
    EXPECT_EQ(ExpandNewsText(item, item.ms_body),
              " Eastland have been drawn in the same group as Westland, Northland and Southland  ");
}

// ------------------------------------------------------------ bodies

TEST_F(NewsTextTest, RecordBodiesByPlace)
{
    CNewsItem item;
    item.mi_subject1 = FIRST;
    item.mi_number1 = 301;
    item.mb_out = 1;
    item.mi_recordClass = 2;
    struct Case {
        int32_t type;
        int32_t place;
        const char* expanded; // the start of the filled body
    } cases[] = {
        {NEWS_RECORD_INNINGS, 1, " Surname's 301 was the highest score of all time in Test cricket, and sees him"},
        {NEWS_RECORD_INNINGS, 7, " Surname's 301 was the 7th highest score of all time in Test cricket. (scorecard)"},
        {NEWS_RECORD_INNINGS, 0, " Surname's 301 was the 0th highest score"},
        {NEWS_RECORD_HIGHEST_AGGREGATE, 2, " <t1r> and <t2r> took advantage"},
        {NEWS_RECORD_RUNS_MARGIN, 5, " <t1r> managed to thrash <t2r> by <marginruns> to set the <recpos>th all time "
                                     "highest winning margin in <class> cricket."},
    };
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: type 3011 at place 7 reads
        // 301107.
        SCOPED_TRACE(c.type * 100 + c.place);
        item.mi_recordPosition = c.place;
        // The item is reused across the cases, so the last body is removed before the next one is
        // made.
        item.ms_body.clear();
        CNews::MakeBody(item, c.type, true);
        // An expectation that contains a tag is compared with the body as stored; one without is
        // compared with the expanded body. Tags can thus be checked where this item has no teams
        // to name.
        const std::string body = std::string(c.expanded).find('<') == std::string::npos
                                     ? ExpandNewsText(item, item.ms_body)
                                     : item.ms_body;
        // Compares only as much of the body as the expectation gives. Place 0 takes the body for
        // any other place and so reads "0th".
        EXPECT_EQ(body.substr(0, std::string(c.expanded).size()), c.expanded);
    }

    // The aggregate's second place reads like its neighbours.
    item.mi_recordPosition = 2;
    // For this type the subjects are the two teams, no longer the player set above.
    item.mi_subject1 = NORTHERN;
    item.mi_subject2 = SOUTHERN;
    CNews::MakeBody(item, NEWS_RECORD_HIGHEST_AGGREGATE, true);
    EXPECT_NE(ExpandNewsText(item, item.ms_body).find("the 2nd highest match aggregate of all time in Test cricket"),
              std::string::npos);

    // A margin in runs counts its runs with the noun that fits.
    for (const auto& [runs, text] : std::vector<std::pair<int32_t, const char*>>{
             {1, "by 1 run to set the 3rd all time narrowest"}, {2, "by 2 runs to set the 3rd all time narrowest"}}) {
        // A new item per round, with the team ids set directly as subjects; there are no bindings
        // to fill them.
        CNewsItem margin = Item({});
        margin.mi_subject1 = NORTHERN;
        margin.mi_subject2 = SOUTHERN;
        margin.mi_number1 = runs;
        margin.mi_recordPosition = 3;
        margin.mi_recordClass = 4;
        CNews::MakeBody(margin, NEWS_RECORD_NARROWEST_WIN, true);
        EXPECT_NE(ExpandNewsText(margin, margin.ms_body).find(text), std::string::npos)
            << ExpandNewsText(margin, margin.ms_body);
    }

    // A partnership by its wicket.
    CNewsItem partnership = Item({{LINK_PLAYER, FIRST}, {LINK_PLAYER, SECOND}});
    // In a partnership mi_number2 holds the runs and mi_number1, set in the loop, the wicket.
    partnership.mi_number2 = 250;
    partnership.mi_recordClass = 1;
    for (const auto& [wicket, text] : std::vector<std::pair<int32_t, const char*>>{
             {1, "250 for the 1st wicket in first class"}, {3, "250 for the 3rd wicket"}, {9, "250 for the 9th wicket"}}) {
        partnership.mi_number1 = wicket;
        // Comes before the body because making the headline binds the two players, and the
        // expansion below reads those fields. The wicket survives this, since player bindings do
        // not touch the number fields.
        CNews::MakeHeadline(partnership, NEWS_RECORD_PARTNERSHIP);
        CNews::MakeBody(partnership, NEWS_RECORD_PARTNERSHIP, true);
        EXPECT_NE(ExpandNewsText(partnership, partnership.ms_body).find(text), std::string::npos) << wicket;
    }
}

// A record headline says "record" only for the top place of its table; a
// lower place reads as that place ("8th"), drawn among its own texts with
// one draw as the top place's are.
TEST_F(NewsTextTest, RecordHeadlinesReadTheirPlace)
{
    for (int32_t type = NEWS_RECORD_INNINGS; type <= NEWS_RECORD_LOWEST_AGGREGATE; ++type) {
        SCOPED_TRACE(type);
        const auto& rows = NewsTemplatesFor(TEXT_HEADLINE, type);
        std::vector<std::string> top, placed;
        for (const CNewsTemplate* row : rows)
            (row->pick == PICK_PLACED ? placed : top).push_back(row->text);
        // Both groups must have texts, as their sizes serve as divisors below; a fatal check stops
        // before a division by zero.
        ASSERT_FALSE(top.empty());
        ASSERT_FALSE(placed.empty());
        for (const std::string& text : placed) {
            // Leaves out the first letter so that "Record" and "record" are both caught.
            EXPECT_EQ(text.find("ecord"), std::string::npos) << text;
            EXPECT_NE(text.find("<recplace>"), std::string::npos) << text;
        }
        // Place 1 is the top. The others cover ordinals: 2 reads "2nd", while 12 must read "12th"
        // although it ends in 2.
        for (int32_t place : {1, 2, 8, 12, 19}) {
            for (uint32_t seed : {3u, 4u}) {
                GameSrand(seed);
                const bool below = place > 1;
                // The index is taken within the group that fits the place, so the size of the
                // other group must not influence the draw.
                const size_t drawn = static_cast<size_t>(GameRand()) % (below ? placed : top).size();
                // The value after the draw. If MakeHeadline drew twice or not at all, the next
                // GameRand() below would not be in step with it.
                const uint32_t after = GameRand();
                GameSrand(seed);
                // Nations 2 and 3 have no record in this world, so their names come out empty; the
                // test compares the choice of text and the ordinal, not the teams.
                CNewsItem item = Item({{LINK_PLAYER, FIRST}, {LINK_NATION, 2}, {LINK_NATION, 3}});
                item.mi_recordPosition = place;
                item.mi_subject1 = 2;
                item.mi_subject2 = 3;
                CNews::MakeHeadline(item, type);
                EXPECT_EQ(GameRand(), after); // one draw
                CNewsItem expected = Item({{LINK_PLAYER, FIRST}, {LINK_NATION, 2}, {LINK_NATION, 3}});
                expected.mi_recordPosition = place;
                expected.mi_subject1 = 2;
                expected.mi_subject2 = 3;
                EXPECT_EQ(item.ms_headline,
                          CNews::FillPlaceholders(expected, (below ? placed : top)[drawn] + " "));
                if (below) {
                    const char* ordinal = place == 2 ? "2nd" : place == 8 ? "8th" : place == 12 ? "12th" : "19th";
                    EXPECT_NE(item.ms_headline.find(ordinal), std::string::npos) << item.ms_headline;
                }
            }
        }
    }
}

// A headline is filled when it is made, but a body is stored with its tags and filled on each
// display. Its fields must therefore still hold the right ids later.
TEST_F(NewsTextTest, BodyKeepsItsTagsAndClearsTheReply)
{
    CNewsItem item = Item({{LINK_PLAYER, FIRST}, {LINK_CLUB, NORTHERN}});
    item.ms_replyText = "Accepted";
    // Also binds the player and the club, which the later expansion of the body depends on.
    CNews::MakeHeadline(item, NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED);
    CNews::MakeBody(item, NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED, true);
    EXPECT_EQ(item.ms_headline, "Surname transfer cancelled ");
    EXPECT_EQ(item.ms_body,
              " The transfer window closed before <p1full> could complete his move to <t1>. The offer has lapsed. ");
    EXPECT_EQ(item.ms_replyText, "");
    EXPECT_EQ(ExpandNewsText(item, item.ms_body),
              " The transfer window closed before First Surname could complete his move to Northern. The offer has "
              "lapsed. ");

    item.ms_replyText = "kept";
    // With false as the last argument the reply text is kept; true, as above, clears it.
    CNews::MakeBody(item, NEWS_TRANSFER_RULES, false);
    EXPECT_EQ(item.ms_replyText, "kept");

    // Body type -300 leaves everything; a type without texts gets a space
    // and an empty headline.
    CNews::MakeBody(item, -300, true);
    EXPECT_EQ(item.ms_replyText, "kept");
    // Still the start of the rules text from the call before, which shows that -300 wrote nothing.
    EXPECT_EQ(item.ms_body.substr(0, 16), " In Kestrelbay C");
    // Type 3 has no texts, so all that is stored is a single space.
    CNews::MakeBody(item, 3, true);
    EXPECT_EQ(item.ms_body, " ");
    CNews::MakeHeadline(item, 3);
    EXPECT_EQ(item.ms_headline, "");
}

TEST_F(NewsTextTest, EveryTextExpandsCompletely)
{
    // With every subject present, no tag of any text is left unexpanded.
    SetSeriesResultLookup([](int32_t) { return std::string("2-1"); });
    CNewsItem item = Item({{LINK_PLAYER, FIRST}, {LINK_PLAYER, SECOND}, {LINK_CLUB, NORTHERN}, {LINK_CLUB, SOUTHERN},
                           {LINK_STAFF, GREY}});
    // Fills the value fields from the bindings, since ExpandNewsText below reads the fields.
    CNews::FillPlaceholders(item, " ");
    // The field serves two uses: 2 is the player SECOND and also an expectation that has a
    // wording. A value without one, such as 9, would leave "<exppos>" in the text.
    item.mi_subject3 = 2;
    for (const CNewsTemplate& row : NewsTemplates()) {
        const std::string expanded = ExpandNewsText(item, row.text);
        // A tag with a missing subject expands to nothing, so a "<" left over points to a tag the
        // expander does not know, for instance a misspelt one.
        EXPECT_EQ(expanded.find('<'), std::string::npos) << row.text;
    }
}

// ------------------------------------------------------------ draws

TEST_F(NewsTextTest, DeliveryDrawsOncePerListAndHeadlineFirst)
{
    // draws is the number of the type's two texts that are picked at random: 2 if both are, 1 if
    // the other is single or chosen by place, 0 if neither is.
    struct Case {
        int32_t type;
        int draws;
    } cases[] = {
        {NEWS_COACH_APPLICATION, 0}, {NEWS_TRANSFER_RULES, 0},     {NEWS_INTERNATIONAL_GROUP, 0},
        {NEWS_COACH_APPOINTED, 2},   {NEWS_COACH_TARGETS, 1},      {NEWS_PLAYER_RELEASED, 1},
        {NEWS_RECORD_INNINGS, 1},    {NEWS_RECORD_PARTNERSHIP, 1}, {NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED, 0},
    };
    g_UserCoaches.push_back(CUserCoach());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameSrand(11);
        std::vector<int> sequence;
        // Three values cover the largest case: two draws and the value that must follow them.
        for (int i = 0; i < 3; ++i)
            sequence.push_back(GameRand());

        CNewsEvent event;
        event.mi_newsType = event.mi_bodyType = c.type;
        event.mi_day = 1;
        event.mi_month = 5;
        event.mi_year = 2008;
        event.mv_bindings = {{LINK_CLUB, NORTHERN}, {LINK_STAFF, GREY}, {LINK_PLAYER, FIRST}};
        // Replaces the whole queue, and the inbox is emptied next, so that each case delivers its
        // own event alone and finds it at index 0.
        g_UserCoaches[0].mv_pendingNews = {event};
        g_UserCoaches[0].mv_inbox.clear();
        GameSrand(11);
        g_UserCoaches[0].DeliverNews(1, 5, 2008);
        // After n draws the generator must stand at sequence[n]. A type with 2 draws is followed
        // by sequence[2], one with none by sequence[0].
        EXPECT_EQ(GameRand(), sequence[static_cast<size_t>(c.draws)]);

        // The headline takes the first draw and the body the second.
        if (c.type == NEWS_COACH_APPOINTED) {
            const CNewsItem& item = g_UserCoaches[0].mv_inbox.at(0);
            const auto& headlines = NewsTemplatesFor(TEXT_HEADLINE, c.type);
            const auto& bodies = NewsTemplatesFor(TEXT_BODY, c.type);
            // A copy, because filling writes to its item and the delivered one is held as const.
            CNewsItem expected = item;
            EXPECT_EQ(item.ms_headline,
                      CNews::FillPlaceholders(expected, std::string(headlines[static_cast<size_t>(sequence[0]) % 12]->text) + " "));
            // Compared unfilled and with the one appended space, as bodies are stored; 6 is the
            // number of bodies of this type.
            EXPECT_EQ(item.ms_body, std::string(bodies[static_cast<size_t>(sequence[1]) % 6]->text) + " ");
        }
    }
}

} // namespace

} // namespace newstexttest
