// Random names from the per-country name files: the England fall-back, the
// "Smith" surname, CRLF files and the line a draw picks.
#include "DatabaseFixture.h"

#include "world/Names.h"
#include "world/Record.h"

#include <set>

namespace namestest {

namespace {

class NamesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        std::filesystem::create_directories("db/aus/names");
    }

    static void AddCountry(int32_t id, const char* name)
    {
        CCountry c;
        c.mi_id = id;
        rec::SetText(c.ms_name, name);
        g_Countries.push_back(c);
    }

    // Writes "db/aus/<file>" exactly as given (no newline translation).
    static void WriteText(const std::string& file, const std::string& text)
    {
        std::ofstream out("db/aus/" + file, std::ios::binary);
        out << text;
    }

    static void WriteNames(const std::string& country, const std::string& firstNames, const std::string& surnames)
    {
        WriteText("names/" + country + "_fnames.csv", firstNames);
        WriteText("names/" + country + "_snames.csv", surnames);
    }
};

TEST_F(NamesTest, UnusableCountryFilesFallBackToEngland)
{
    WriteNames("England", "1\nEdward\n", "1\nEnglish\n");
    WriteNames("Kenya", "1\nKamau\n", "1\nKiprop\n");
    WriteNames("Empty", "", "");
    WriteNames("Zero", "0\nZed\n", "0\nZulu\n");
    WriteNames("Short", "5\n", "5\n");               // fewer names than its count
    WriteNames("Junk", "names\nJay\n", "names\nJones\n");
    WriteText("Evil_fnames.csv", "1\nEscaped\n"); // beside "names", never read
    WriteText("Evil_snames.csv", "1\nEscapee\n");
    struct Case {
        int32_t countryId;
        const char* countryName; // nullptr: not in g_Countries
        const char* firstName;
        const char* surname;
    } cases[] = {
        {1, "Kenya", "Kamau", "Kiprop"},        // its own files
        {2, "Wales", "Edward", "English"},      // no files
        {3, "Empty", "Edward", "English"},
        {4, "Zero", "Edward", "English"},
        {5, "Short", "Edward", "English"},
        {6, "Junk", "Edward", "English"},       // no count line
        {7, "../Evil", "Edward", "English"},    // a name that leaves the folder
        {8, nullptr, "Edward", "English"},      // an unknown country
    };
    for (const Case& c : cases) {
        if (c.countryName)
            AddCountry(c.countryId, c.countryName);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countryName ? c.countryName : "unknown");
        EXPECT_STREQ(GetRandomFirstName(c.countryId), c.firstName);
        EXPECT_STREQ(GetRandomSurname(c.countryId), c.surname);
    }
}

TEST_F(NamesTest, NoUsableFileGivesADashAndSmith)
{
    AddCountry(1, "Kenya");
    EXPECT_STREQ(GetRandomFirstName(1), "-");
    EXPECT_STREQ(GetRandomSurname(1), "Smith");
    WriteNames("England", "0\n", "2\nAb\n"); // England's files fail too
    EXPECT_STREQ(GetRandomFirstName(1), "-");
    EXPECT_STREQ(GetRandomSurname(1), "Smith");
}

TEST_F(NamesTest, SurnamesShorterThanThreeLettersBecomeSmith)
{
    AddCountry(1, "China");
    struct Case {
        const char* drawn;
        const char* expected;
    } cases[] = {
        {"Li", "Smith"}, {"O", "Smith"}, {"", "Smith"}, {"Li\r", "Smith"}, {"Lee", "Lee"}, {"Wu Li", "Wu Li"},
    };
    for (const Case& c : cases) {
        WriteNames("China", "1\nWei\n", std::string("1\n") + c.drawn + "\n");
        EXPECT_STREQ(GetRandomSurname(1), c.expected) << '"' << c.drawn << '"';
    }
    // A first name has no such rule.
    WriteNames("China", "1\nWu\n", "1\nLee\n");
    EXPECT_STREQ(GetRandomFirstName(1), "Wu");
}

// A drawn line with no name on it is a failed draw: the country's draw
// falls back to England's file exactly as a file shorter than its count
// does (one value drawn for each file), and "-" or "Smith" when England's
// drawn line is blank too. A player never gets an empty or blank name.
TEST_F(NamesTest, ABlankDrawnLineFallsBackAsAShortFileDoes)
{
    AddCountry(1, "Kenya");
    struct Case {
        const char* line;    // the one name line of Kenya's files
        const char* england; // the one name line of England's files
        const char* firstName;
        const char* surname;
    } cases[] = {
        {"", "Eve", "Eve", "Eve"},
        {" ", "Eve", "Eve", "Eve"},
        {"\t \r", "Eve", "Eve", "Eve"},
        {"\r\r", "Eve", "Eve", "Eve"},
        {"", "", "-", "Smith"},
        {"  ", " \t", "-", "Smith"},
        {" Kip", "Eve", " Kip", " Kip"}, // a name with a space before it is still a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.line + "\" then \"" + c.england + "\"");
        WriteNames("Kenya", std::string("1\n") + c.line + "\n", std::string("1\n") + c.line + "\n");
        WriteNames("England", std::string("1\n") + c.england + "\n", std::string("1\n") + c.england + "\n");
        EXPECT_STREQ(GetRandomFirstName(1), c.firstName);
        EXPECT_STREQ(GetRandomSurname(1), c.surname);
    }

    // The same name and the same draws as a file one line short of its
    // count: one value for Kenya's file, one for England's.
    WriteNames("England", "3\nAl\nBo\nCy\n", "3\nAlder\nBolt\nCyrus\n");
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::string shortNames[2], blankNames[2];
        uint32_t shortState = 0, blankState = 0;
        for (bool blank : {false, true}) {
            WriteNames("Kenya", blank ? "1\n\n" : "1\n", blank ? "1\n \n" : "1\n");
            GameSrand(seed);
            std::string* names = blank ? blankNames : shortNames;
            names[0] = GetRandomFirstName(1);
            names[1] = GetRandomSurname(1);
            (blank ? blankState : shortState) = GameRandState();
        }
        EXPECT_EQ(blankNames[0], shortNames[0]);
        EXPECT_EQ(blankNames[1], shortNames[1]);
        EXPECT_EQ(blankState, shortState);
        GameSrand(seed);
        for (int i = 0; i < 4; ++i)
            GameRand();
        EXPECT_EQ(blankState, GameRandState()) << "two values drawn per name";
    }
}

TEST_F(NamesTest, CrlfFilesGiveCleanNames)
{
    AddCountry(1, "India");
    const std::set<std::string> first = {"Arjun", "Dev", "Ravi"};
    const std::set<std::string> last = {"Kumar", "Patel", "Singh"};
    WriteNames("India", "3\r\nArjun\r\nDev\r\nRavi\r\n", "3\r\nKumar\r\nPatel\r\nSingh"); // no line end at the end
    std::set<std::string> seenFirst, seenLast;
    for (int i = 0; i < 60; ++i) {
        seenFirst.insert(GetRandomFirstName(1));
        seenLast.insert(GetRandomSurname(1));
    }
    EXPECT_EQ(seenFirst, first);
    EXPECT_EQ(seenLast, last);
}

TEST_F(NamesTest, ADrawTakesTheLineAfterTheCountThatTheGeneratorPicks)
{
    AddCountry(1, "Nepal");
    std::string file = "7\n";
    for (int i = 0; i < 7; ++i)
        file += "Name" + std::to_string(i) + "\n";
    WriteNames("Nepal", file, file);
    for (int draw = 0; draw < 20; ++draw) {
        const uint32_t state = GameRandState();
        const int expected = GameRand() % 7;
        const uint32_t after = GameRandState();
        GameRandSetState(state);
        EXPECT_EQ(GetRandomFirstName(1), "Name" + std::to_string(expected));
        EXPECT_EQ(GameRandState(), after) << "one value drawn per name";
    }
}

TEST_F(NamesTest, AnOverlongNameIsCutAndTheBufferLastsUntilTheNextCall)
{
    AddCountry(1, "Fiji");
    const std::string longName(400, 'x');
    WriteNames("Fiji", "1\n" + longName + "\n", "1\nRatu\n");
    const char* first = GetRandomFirstName(1);
    EXPECT_EQ(std::string(first), longName.substr(0, 255));
    const char* surname = GetRandomSurname(1);
    EXPECT_STREQ(surname, "Ratu");
    EXPECT_EQ(std::string(first), longName.substr(0, 255)) << "the surname has its own buffer";
}

} // namespace

} // namespace namestest
