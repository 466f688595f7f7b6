// The window run's reading of the home page's reply buttons, tried on the
// real home page drawn headless into the canvas: a new career at the first
// club, as the window run starts it, meets the contract reminder after a
// Continue; a job offered by another club then arrives at once (the page
// opened with the shell's news button), and another stops a "Goto Next
// Match" holiday. Each time the page is drawn with the pointer at rest and
// read with the window run's own functions (HomeReplyReading.h): an item
// waits, the first reply tells the job from the reminder, and the reply the
// run would give is clicked where the run clicks it. The reminder must be
// answered and each job declined with the coach kept at his club; the game
// then shows the holiday again or the home page with its reply buttons read
// as gone, which is what the run waits for. The window run meets a job
// offer only when the coaching market happens to pick its coach; here a
// change of the buttons' drawing or places fails in seconds.
#include "career/CareerProblems.h"
#include "career/News.h"
#include "screens/office/HomePage.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/run/HomeReplyReading.h"
#include "tests/run/RunAsUserKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace homereplyreadingtest {

namespace {

using namespace homereplyreading;
using windowrun::CPicture;
using windowrun::CRect;

// The club the job is offered by: not the career's own (the first club).
constexpr int32_t OFFERING_CLUB = 1102;
// Presses of Continue the contract reminder may take to come.
constexpr int MAX_PRESSES = 10;
// Ticks one holiday may take before it stops for the offer.
constexpr int MAX_HOLIDAY_TICKS = 3000;
// Where the window run rests the pointer while it reads a page: the page's
// title, no button (a lit button or its hint would change the picture).
constexpr int REST_X = 600, REST_Y = 20;

// The canvas as the window run's captures show it: RGB rows, the game's
// canvas at the picture's corner.
CPicture CanvasPicture(const CCanvas& canvas)
{
    CPicture pic;
    pic.mi_width = CANVAS_WIDTH;
    pic.mi_height = CANVAS_HEIGHT;
    pic.mv_rgb.reserve(static_cast<size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT * 3);
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        for (int x = 0; x < CANVAS_WIDTH; ++x) {
            const uint32_t argb = canvas.At(x, y);
            pic.mv_rgb.push_back(static_cast<uint8_t>(argb >> 16));
            pic.mv_rgb.push_back(static_cast<uint8_t>(argb >> 8));
            pic.mv_rgb.push_back(static_cast<uint8_t>(argb));
        }
    return pic;
}

// How an item reaches the home page: with the day Continue brings, at
// once (the page then opened with the shell's news button), or stopping
// a "Goto Next Match" holiday.
enum class EArrival { CONTINUE, AT_ONCE, HOLIDAY };

class HomeReplyReadingRun : public runasuser::CRunAsUserKit {
protected:
    HomeReplyReadingRun() { ms_docsPrefix = "kb_home_reply_reading_run_"; }

    // An item of the user's inbox by its id (the inbox may have grown and
    // been sorted since it was found).
    static const CNewsItem* Item(int32_t id)
    {
        for (const CUserCoach& coach : g_UserCoaches)
            for (const CNewsItem& item : coach.mv_inbox)
                if (item.mi_id == id)
                    return &item;
        return nullptr;
    }

    // A job at another club offered to the user's coach, made as the
    // coaching market makes it (the club, then the coach): delivered at
    // once as the market delivers it, or due tomorrow.
    void OfferJob(bool atOnce)
    {
        ASSERT_NE(FindTeam(OFFERING_CLUB), nullptr);
        ASSERT_NE(OFFERING_CLUB, g_pCalendar->mi_userTeamId);
        CUserCoach& user = g_UserCoaches.front();
        const CDate& today = g_pCalendar->m_date;
        CNewsEvent event = MakeNewsEvent(NEWS_COACH_JOB_OFFER, atOnce ? today : TomorrowsDate());
        event.mv_bindings.push_back({LINK_CLUB, OFFERING_CLUB});
        event.mv_bindings.push_back({LINK_STAFF, user.m_coach.mi_id});
        user.mv_pendingNews.push_back(event);
        if (atOnce)
            user.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    }

    // Continue until an item waits on the home page (a day of other sides'
    // matches shows their fixtures and scoreboard first).
    void ContinueToQuestion()
    {
        for (int press = 0; press < MAX_PRESSES && !ItemAwaitingReply(); ++press) {
            ASSERT_NO_FATAL_FAILURE(PressContinue());
        }
    }

    // "Goto Next Match", the holiday ticked until it stops.
    void HolidayToQuestion()
    {
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_gotoNextMatch.get(), "Goto Next Match"));
        for (int tick = 0; tick < MAX_HOLIDAY_TICKS && Game().mi_currentScreen == AUTOSIM_SCREEN; ++tick)
            Tick();
    }

    // The frame as the window run would capture it: the pointer moved to
    // its resting place, a tick, the frame drawn.
    CPicture RestedFrame()
    {
        Mouse(REST_X, REST_Y, false);
        Game().Render();
        return CanvasPicture(g_pSystem->Canvas());
    }
};

TEST_F(HomeReplyReadingRun, TheWindowRunTellsAJobOfferFromTheContractReminderOnTheDrawnHomePage)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    const int32_t club = g_pCalendar->mi_userTeamId;
    ASSERT_GT(club, 0);

    struct Case {
        const char* what;
        int32_t newsType;
        const char* caption;
        EArrival arrival;
        bool job;
        const char* shot;
    };
    const Case cases[] = {
        {"the contract reminder", NEWS_TRANSFER_CONTRACTS_ENDING, "Ask assistant to handle", EArrival::CONTINUE,
         false, "home_reply_reminder"},
        {"a job offered by another club", NEWS_COACH_JOB_OFFER, "Accept job", EArrival::AT_ONCE, true,
         "home_reply_job"},
        {"a job offered by another club during a holiday", NEWS_COACH_JOB_OFFER, "Accept job", EArrival::HOLIDAY,
         true, "home_reply_job_holiday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.job) {
            ASSERT_NO_FATAL_FAILURE(OfferJob(c.arrival == EArrival::AT_ONCE));
        }
        switch (c.arrival) {
        case EArrival::CONTINUE: ASSERT_NO_FATAL_FAILURE(ContinueToQuestion()); break;
        case EArrival::AT_ONCE:
            ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_news.get(), "the shell's news"));
            break;
        case EArrival::HOLIDAY: ASSERT_NO_FATAL_FAILURE(HolidayToQuestion()); break;
        }
        const CNewsItem* waiting = ItemAwaitingReply();
        ASSERT_NE(waiting, nullptr) << "nothing waits on " << Today();
        ASSERT_EQ(waiting->mi_newsType, c.newsType) << "\"" << waiting->ms_headline << "\" waits instead";
        ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        // What the page shows is the item's own first reply.
        ASSERT_NE(g_homePositiveButton, nullptr);
        ASSERT_STREQ(g_homePositiveButton->ms_caption, c.caption);
        const int32_t id = waiting->mi_id;

        // A holiday the question ended is over; one that only waits for the
        // answer goes on after it.
        const bool backToHoliday = g_pCalendar->mb_holiday != 0;
        const CPicture page = RestedFrame();
        Screenshot(c.shot);
        const int inset = FirstCaptionInset(page, 0, 0);
        std::printf("  %s: the first reply's caption starts %d pixels in (a job beyond %d)\n", c.what, inset,
                    SHORT_CAPTION_INSET);
        EXPECT_TRUE(ReplyWaits(page, 0, 0)) << "the run would not see that an item waits";
        EXPECT_GE(inset, 0) << "no white caption on the first reply";
        EXPECT_EQ(OffersAJob(page, 0, 0), c.job) << "the caption starts " << inset << " pixels in";

        // The reply the run gives by what it read, clicked where it clicks.
        const CRect& reply = OffersAJob(page, 0, 0) ? HOME_NEGATIVE : HOME_POSITIVE;
        ClickAt(reply.CentreX(), reply.CentreY());
        const CNewsItem* answered = Item(id);
        ASSERT_NE(answered, nullptr);
        EXPECT_FALSE(answered->AwaitsReply()) << "the click at (" << reply.CentreX() << ", " << reply.CentreY()
                                              << ") answered nothing";
        EXPECT_EQ(g_pCalendar->mi_userTeamId, club) << "the coach left his club";
        EXPECT_EQ(g_UserCoaches.front().m_coach.mi_teamId, club);
        EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();
        if (c.job) {
            EXPECT_EQ(answered->ms_body, "The job offer was declined.");
        }
        // The run then waits for the holiday screen or for the home page
        // without reply buttons.
        if (backToHoliday) {
            EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
        } else {
            ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
            EXPECT_TRUE(RepliesGone(RestedFrame(), 0, 0)) << "the run would wait for the reply buttons to go";
        }
    }
}

} // namespace

} // namespace homereplyreadingtest
