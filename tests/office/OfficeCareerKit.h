#pragma once
// The office tests' fixture on the career game of OfficeCareer.h: a new
// career per test, brought to its match day's morning or evening on demand.
#include "tests/office/OfficeCareer.h"

#include <gtest/gtest.h>

namespace officecareer {

// The fixture: a career game per test.
class COfficeCareerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_career = std::make_unique<CCareerGame>(7, CareerClub());
        ASSERT_TRUE(m_career->Ok());
    }
    void TearDown() override { m_career.reset(); }

    // The club the user coaches from the start; 0: he starts without a job.
    virtual int32_t CareerClub() const { return CAREER_CLUB; }

    CGame& Game() { return m_career->Game(); }
    CHeadlessGame& Headless() { return m_career->Headless(); }
    CCalendar& Calendar() { return m_career->Calendar(); }

    void ToMorning()
    {
        std::string why;
        ASSERT_TRUE(ToMatchMorning(Calendar(), why)) << why;
    }
    void ToEvening()
    {
        std::string why;
        ASSERT_TRUE(ToMatchEvening(Calendar(), why)) << why;
    }

    std::unique_ptr<CCareerGame> m_career;
};

} // namespace officecareer
