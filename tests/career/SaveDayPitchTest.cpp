// The pitch of the user's match, drawn at the close of the day before, is
// kept by the saved game: a career saved on the match's morning and loaded
// (each load after the generator has moved on, as a new start of the
// program has it) holds that pitch, and the match is made on it. A file
// that keeps no pitch (one of the version before, or the blocks' layout
// alone) loads with the pitch drawn once at the load, and the match is made
// on that one. A damaged pitch list is refused, naming the field.
#include "NewCareerFixture.h"

#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "world/PlayerHistory.h"

#include "SaveTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace savedaypitchtest {

namespace {

namespace fs = std::filesystem;

const CSaveInspection::Section* FindSection(const CSaveInspection& info, const char* tag)
{
    for (const CSaveInspection::Section& s : info.sections)
        if (s.tag == tag)
            return &s;
    return nullptr;
}

size_t ExtensionOffset(const CSaveInspection& info)
{
    for (const CSaveInspection::Block& b : info.blocks)
        if (b.number == save::EXTENSION_BLOCK_NUMBER)
            return b.offset;
    ADD_FAILURE() << "no extension";
    return 0;
}

// The image as the version before wrote it: the same blocks and sections
// but the day's pitches, version 1 in the extension's head.
std::vector<uint8_t> VersionOne(std::vector<uint8_t> image)
{
    const CSaveInspection info = InspectSaveImage(image);
    const CSaveInspection::Section* pitches = FindSection(info, "DPCH");
    if (!pitches) {
        ADD_FAILURE() << "no section DPCH";
        return image;
    }
    const size_t head = ExtensionOffset(info);
    const size_t cut = 8 + pitches->bytes;
    image.erase(image.begin() + static_cast<std::ptrdiff_t>(pitches->offset),
                image.begin() + static_cast<std::ptrdiff_t>(pitches->offset + cut));
    PutI32(image, head + 4, 1);
    PutI32(image, head + 8, I32At(image, head + 8) - static_cast<int32_t>(cut));
    save::ResealSaveImage(image);
    return image;
}

// The image cut where its extension begins.
std::vector<uint8_t> BlocksAlone(std::vector<uint8_t> image)
{
    image.resize(ExtensionOffset(InspectSaveImage(image)));
    return image;
}

bool SamePitch(const CDayPitch& a, const CDayPitch& b)
{
    return a.mi_fixtureNumber == b.mi_fixtureNumber && a.mf_bounce == b.mf_bounce && a.mf_turn == b.mf_turn;
}

class SaveDayPitchTest : public NewCareerTest {
protected:
    void SetUp() override
    {
        NewCareerTest::SetUp();
        m_folder = fs::temp_directory_path() / ("kb-daypitch-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
        ASSERT_TRUE(WritePlayerHistoryFiles(m_folder.string(), {}));
        // The morning of the club's first match: the day before has closed.
        RunDays(40, [this] { return ClubFixtureToday() != nullptr; });
        const CFixture* fixture = ClubFixtureToday();
        ASSERT_NE(fixture, nullptr);
        ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
        m_fixture = fixture->mi_fixtureNumber;
        const CDayPitch* pitch = FindDayPitch(m_fixture);
        ASSERT_NE(pitch, nullptr) << "drawn at the close of the day before";
        m_seen = *pitch;
    }
    void TearDown() override
    {
        SetSavesFolder("");
        fs::remove_all(m_folder);
        NewCareerTest::TearDown();
    }

    const CFixture* ClubFixtureToday() const
    {
        const CDate& t = m_calendar.m_date;
        for (const CFixture& f : g_Fixtures)
            if ((f.mi_homeId == USER_CLUB || f.mi_awayId == USER_CLUB) && f.m_date.mi_day == t.mi_day &&
                f.m_date.mi_month == t.mi_month && f.m_date.mi_year == t.mi_year)
                return &f;
        return nullptr;
    }

    const CMatch* ClubMatch() const
    {
        for (const auto& m : g_LiveMatches)
            if (m->mi_homeId == USER_CLUB || m->mi_awayId == USER_CLUB)
                return m.get();
        return nullptr;
    }

    bool Load(const std::vector<uint8_t>& bytes) { return LoadSaveImage(bytes, false, m_error, m_folder.string()); }

    fs::path m_folder;
    std::string m_error;
    int32_t m_fixture = 0;
    CDayPitch m_seen;
};

TEST_F(SaveDayPitchTest, AMatchMorningLoadedTwiceKeepsItsPitchOrDrawsOneOnceForAFileWithout)
{
    const std::vector<uint8_t> saved = BuildSaveImage(false);
    struct Kind {
        const char* what;
        std::vector<uint8_t> bytes;
        bool keepsThePitch;
    };
    const Kind kinds[] = {
        {"this version's file", saved, true},
        {"a file of the version before", VersionOne(saved), false},
        {"the blocks alone", BlocksAlone(saved), false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        EXPECT_EQ(InspectSaveImage(kind.bytes).error, "");
        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE("load " + std::to_string(load));
            // The generator as another start of the program leaves it.
            GameSrand(static_cast<unsigned>(100 * load + kind.keepsThePitch));
            for (int draw = 0; draw < load * 3; ++draw)
                GameRand();
            ASSERT_TRUE(Load(kind.bytes)) << m_error;
            ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
            const CDayPitch* held = FindDayPitch(m_fixture);
            ASSERT_NE(held, nullptr) << "the morning's pages report a pitch from the load on";
            const CDayPitch reported = *held;
            if (kind.keepsThePitch) {
                EXPECT_TRUE(SamePitch(reported, m_seen)) << reported.mf_bounce << " " << reported.mf_turn;
            }
            EXPECT_EQ(g_dayPitches.size(), 1u);

            // The day goes on (the club's eleven picked by the assistant) to
            // the match, which is made on the pitch reported since the load.
            RunDays(1, [this] { return ClubMatch() != nullptr; });
            const CDayPitch* still = FindDayPitch(m_fixture);
            ASSERT_NE(still, nullptr);
            EXPECT_TRUE(SamePitch(*still, reported)) << "drawn again after the load";
            const CMatch* m = ClubMatch();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->m_pitch.mf_bounce, reported.mf_bounce);
            EXPECT_EQ(m->m_pitch.mf_turn, reported.mf_turn);
        }
    }
}

// A file whose pitches would hand the match a value no draw gives, or name
// a fixture the file does not hold, is refused with the field named, and
// the world stays as it was.
TEST_F(SaveDayPitchTest, ADamagedPitchIsRefusedNamingTheField)
{
    const std::vector<uint8_t> good = BuildSaveImage(false);
    const CSaveInspection info = InspectSaveImage(good);
    const CSaveInspection::Section* pitches = FindSection(info, "DPCH");
    ASSERT_NE(pitches, nullptr);
    ASSERT_EQ(pitches->entries, 1);
    ASSERT_EQ(pitches->bytes, 4u + 12u);
    const size_t entry = pitches->offset + 8 + 4;
    auto putFloat = [](std::vector<uint8_t>& b, size_t at, float value) {
        int32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        PutI32(b, at, bits);
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"a fixture the file does not hold", [&](auto& b) { PutI32(b, entry, 999999); },
         "extension section DPCH: dayPitches[0].fixtureNumber"},
        {"a bounce that is no number",
         [&](auto& b) { putFloat(b, entry + 4, std::numeric_limits<float>::quiet_NaN()); },
         "extension section DPCH: dayPitches[0].bounce"},
        {"a turn past a pitch's 10", [&](auto& b) { putFloat(b, entry + 8, 12.0f); },
         "extension section DPCH: dayPitches[0].turn"},
        {"a count past the section", [&](auto& b) { PutI32(b, pitches->offset + 8, 2); },
         "extension section DPCH: dayPitches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        save::ResealSaveImage(bytes);
        EXPECT_FALSE(Load(bytes));
        EXPECT_NE(m_error.find(c.message), std::string::npos) << m_error;
        EXPECT_TRUE(BuildSaveImage(false) == good);
    }
}

} // namespace

} // namespace savedaypitchtest
