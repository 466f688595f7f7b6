// The international records whose images are part of the saved game: the
// series (saved whole), the tour's dated actions (12-byte entries) and the
// contract offer (saved whole).
#include "world/International.h"
#include "world/Record.h"
#include "world/TransferOffer.h"
#include "ImageCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace internationalrecordstest {

TEST(InternationalRecords, SavedImagesKeepTheirSizesAndOffsets)
{
    // 34 ints: the age the rankings read is the 23rd, the season the 33rd.
    ExpectImage<CInternationalSeries>("CInternationalSeries", 136,
                                      {{"id", 0},
                                       {"state", 8},
                                       {"side2", 16},
                                       {"side2RankingPoints", 56},
                                       {"triangularId", 60},
                                       {"spare1[2]", 76},
                                       {"startYear", 88},
                                       {"lastYear", 112},
                                       {"endDay", 116},
                                       {"seasonId", 128},
                                       {"spare2", 132}});
    ExpectImage<CTourAction>("CTourAction", 12, {{"type", 0}, {"dayOffset", 4}, {"spare", 8}});
    ExpectImage<CTransferOffer>("CTransferOffer", 60,
                                {{"renewal", 0},
                                 {"player", 4},
                                 {"userOffer", 8},
                                 {"replaces", 9},
                                 {"replacedPlayer", 12},
                                 {"clubId", 16},
                                 {"score", 28},
                                 {"weight", 32},
                                 {"offeredSeasons", 52},
                                 {"countdown", 56}});
}

// Every int of a series comes back from its image, the three spare ones
// among them.
TEST(InternationalRecords, ASeriesImageRoundTrips)
{
    std::vector<uint8_t> image;
    rec::ByteWriter writer(image);
    for (int32_t i = 0; i < 34; ++i)
        writer.I32(1000 + i);
    CInternationalSeries series;
    ASSERT_TRUE(rec::Decode(image, series));
    EXPECT_EQ(series.mi_id, 1000);
    EXPECT_EQ(series.mi_spare1[1], 1018);
    EXPECT_EQ(series.mi_startYear, 1022);
    EXPECT_EQ(series.mi_spare2, 1033);
    EXPECT_EQ(rec::Encode(series), image);
}

} // namespace internationalrecordstest
