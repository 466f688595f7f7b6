// The club's money over the years: a new career of the generated world run
// by the day advance, the coach away and his assistant answering the inbox
// (he renews the contracts that end, declines other clubs' jobs), through
// twenty seasons to the first days of the clubs' October season 385. Then,
// in the screens: the Finances page shows a salary budget that followed
// the club's balance, half of it that day (the record of the season's start
// followed it too, not the new world's); the offer of a new contract to one
// of the club's players whose contract has ended is allowed what the board
// has left after the wages it has promised, within that budget; offered,
// the player signs. In March the page shows the season's money with the
// club still in funds. Under the sanitizers the career runs four seasons
// instead of twenty. And the club's first season, on four days: the page's
// lines add up to what it says is left, the board's figure of that day.
#include "tests/squad/PlayerPageWorld.h"

#include "career/News.h"
#include "career/ShellHooks.h"
#include "career/Transfers.h"
#include "screens/office/TeamPage.h"
#include "screens/squad/ContractScreen.h"
#include "screens/squad/PlayerScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/DrawLog.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace clubmoneyyearstest {

using officecareer::CAREER_CLUB;

#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t TARGET_SEASON = 369; // four seasons on
#else
constexpr int32_t TARGET_SEASON = 385; // twenty seasons on
#endif
// The third day of the season: the contract reminder is in the inbox, the
// window not yet open to other clubs.
constexpr int32_t TARGET_DAY = 2;
// Late in the same season, in March.
constexpr int32_t LATE_DAY = 170;

class ClubMoneyYearsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_TransferOffers.clear();
        m_world = std::make_unique<playerworld::CPlayerPageWorld>();
        ASSERT_TRUE(m_world->Ok());
        // The season changes add to the player histories of the saves folder.
        ASSERT_TRUE(WritePlayerHistoryFiles(m_world->SavesPath().string(), {}));
    }
    void TearDown() override { m_world.reset(); }

    CGame& Game() { return m_world->Game(); }
    CHeadlessGame& Headless() { return m_world->Career().Headless(); }
    CCalendar& Calendar() { return m_world->Calendar(); }
    CTeam& Club() { return *FindTeam(CAREER_CLUB); }
    CUserCoach& User() { return g_UserCoaches.front(); }

    // The days on, the coach away, to the day of a season (the target
    // season unless named); every item awaiting a reply answered by the
    // assistant, except the target season's contract reminder, which is left
    // to the coach. False when the days run out.
    bool RunTo(int32_t dayNumber, int32_t seasonId = TARGET_SEASON)
    {
        CCalendar& calendar = Calendar();
        // Nobody watches the years go by: the day advance draws no frames.
        const std::function<void()> render = ShellHooks().render;
        ShellHooks().render = [] {};
        for (int calls = 0; calls < 200000; ++calls) {
            if (calendar.m_date.mi_seasonId == seasonId && calendar.m_date.mi_dayNumber >= dayNumber)
                break;
            for (CNewsItem& item : User().mv_inbox) {
                if (!item.AwaitsReply())
                    continue;
                if (item.mi_newsType == NEWS_COACH_JOB_OFFER || item.mi_newsType == NEWS_COACH_NATIONAL_JOB_OFFER)
                    item.Decline(0);
                else if (item.mi_newsType == NEWS_TRANSFER_CONTRACTS_ENDING &&
                         calendar.m_date.mi_seasonId != TARGET_SEASON)
                    item.Accept(0);
                else if (item.mi_newsType != NEWS_TRANSFER_CONTRACTS_ENDING)
                    item.mb_handled = 1;
            }
            calendar.mb_holiday = 1;
            calendar.AdvanceDay();
        }
        ShellHooks().render = render;
        calendar.mb_holiday = 0;
        Game().SwitchScreen(MAIN_SCREEN);
        return calendar.m_date.mi_seasonId == seasonId && calendar.m_date.mi_dayNumber >= dayNumber;
    }

    // What the Finances page reads beside the budget for a figure.
    static std::string LeftText(int32_t left)
    {
        return left > 0 ? "$" + std::to_string(left) + " left to promise"
                        : "$" + std::to_string(-static_cast<int64_t>(left)) + " over: nothing to promise";
    }
    static std::string PageLeftText(const std::vector<CWidgetDrawCall>& frame)
    {
        const CWidgetDrawCall* text = drawlog::TextAt(frame, 730, 530);
        return text ? text->ms_text : "<none>";
    }

    // The dollars of a figure the page draws at (x, y): the number after
    // the "$" (0 when there is none).
    static int64_t PageDollars(const std::vector<CWidgetDrawCall>& frame, int x, int y)
    {
        const CWidgetDrawCall* text = drawlog::TextAt(frame, x, y);
        const size_t dollar = text ? text->ms_text.find('$') : std::string::npos;
        return dollar == std::string::npos ? 0 : std::stoll(text->ms_text.substr(dollar + 1));
    }

    // The Finances page's bottom box read off the screen: the salary budget
    // is half the balance shown, and the budget less the wages promised and
    // what is kept for the places short leaves what the page says is left
    // (or over), the board's figure of the day.
    void ExpectTheLinesAddUp(const std::vector<CWidgetDrawCall>& frame)
    {
        const int64_t balance = PageDollars(frame, 530, 500);
        const int64_t budget = PageDollars(frame, 530, 530);
        const int64_t promised = PageDollars(frame, 530, 560);
        const int64_t kept = PageDollars(frame, 730, 560);
        const int64_t left = PageDollars(frame, 730, 530);
        const bool over = PageLeftText(frame).find(" over") != std::string::npos;
        std::printf("%s: balance %lld, salary budget %lld - promised %lld - kept %lld = %s %lld\n",
                    FormatDate(Calendar().m_date), static_cast<long long>(balance), static_cast<long long>(budget),
                    static_cast<long long>(promised), static_cast<long long>(kept), over ? "over" : "left",
                    static_cast<long long>(left));
        EXPECT_EQ(budget, balance / 2);
        EXPECT_EQ(budget - promised - kept, over ? -left : left);
        EXPECT_EQ(budget - promised - kept, Club().GetWageBudgetLeft());
        EXPECT_EQ(budget, Club().GetHalfBalance());
    }

    // The players of the club's country it may sign, not in its squad and
    // with no offer yet, in index order.
    std::vector<int32_t> FreePlayers()
    {
        std::vector<int32_t> free;
        for (size_t i = 1; i < g_Players.size(); ++i) {
            const int32_t index = static_cast<int32_t>(i);
            const bool offered = std::any_of(g_TransferOffers.begin(), g_TransferOffers.end(),
                                             [&](const CTransferOffer& o) { return o.mi_player == index; });
            const bool inSquad = std::find(std::begin(Club().mi_squad), std::end(Club().mi_squad), index) !=
                                 std::end(Club().mi_squad);
            if (!offered && !inSquad && g_Players[i].CanRepresent(Club().mi_countryId) &&
                GetTransferBlockReason(index, CAREER_CLUB, true) == 0)
                free.push_back(index);
        }
        return free;
    }

    // The club's page, its Finances tab clicked; the frame drawn.
    std::vector<CWidgetDrawCall> OpenFinances()
    {
        g_teamPageId = CAREER_CLUB;
        Game().SwitchScreen(TEAM_SCREEN);
        EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
        frametest::Tick(Headless());
        frametest::ClickWidget(Headless(), *g_teamTabs[TEAMTAB_FINANCES]);
        EXPECT_EQ(g_teamPageCode, TEAMPAGE_FINANCES);
        return frametest::RecordFrame(Game());
    }

    // A row of the Actions menu chosen with the mouse.
    void Choose(int32_t id) { ASSERT_TRUE(playerworld::ChoosePlayerAction(Headless(), id)); }

    void Screenshot(const char* name)
    {
        Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(Headless().System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png"))
            << name;
    }

    std::unique_ptr<playerworld::CPlayerPageWorld> m_world;
};

TEST_F(ClubMoneyYearsTest, TheBudgetTheBoardAndAnOfferAgreeTwentySeasonsOn)
{
    const int32_t newWorldBudget = Club().mi_seasonStartBudget;
    ASSERT_TRUE(RunTo(TARGET_DAY)) << "the career stopped in season " << Calendar().m_date.mi_seasonId;
    const CTeam& club = Club();
    std::printf("season %d, day %d: balance %.0f, season-start budget %d (a new world's %d), wage bill %d, wage "
                "budget left %lld\n",
                Calendar().m_date.mi_seasonId, Calendar().m_date.mi_dayNumber, static_cast<double>(club.mf_balance),
                club.mi_seasonStartBudget, newWorldBudget, club.GetWageBill(),
                static_cast<long long>(club.GetWageBudgetLeft()));

    // The club lived within its means, and the record of the season's
    // start followed it: half the balance when the season began, a few
    // days' gate money apart.
    EXPECT_GT(club.mf_balance, 0.0f);
    EXPECT_NE(club.mi_seasonStartBudget, newWorldBudget);
    EXPECT_LT(std::fabs(static_cast<double>(club.mi_seasonStartBudget) - 0.5 * static_cast<double>(club.mf_balance)),
              0.01 * static_cast<double>(club.mf_balance));

    const std::vector<CWidgetDrawCall> frame = OpenFinances();
    const CWidgetDrawCall* budget = drawlog::TextAt(frame, 530, 530);
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(budget->ms_text, "$" + std::to_string(club.GetHalfBalance()));
    ExpectTheLinesAddUp(frame);
    // Beside the budget, what the club may still promise: the figure the
    // contract screen allows below.
    const int32_t left = SaturateToInt32(club.GetWageBudgetLeft());
    EXPECT_GT(left, 0);
    EXPECT_EQ(PageLeftText(frame), LeftText(left));
    Screenshot("finances_seasons_on");

    // A player of the squad whose contract has ended: the coach offers him
    // a new one at what he asks.
    int32_t player = 0;
    for (int32_t index : club.mi_squad)
        if (index > 0 && GetTransferBlockReason(index, CAREER_CLUB, true) == 0) {
            player = index;
            break;
        }
    ASSERT_GT(player, 0) << "nobody's contract ended";
    m_world->ShowPlayer(player);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RENEW));
    ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
    // The board allows what the Finances page showed left to promise: more
    // than nothing, no more than the budget, enough for what he asks.
    const int32_t allowance = g_contractAllowance;
    EXPECT_EQ(allowance, left);
    EXPECT_GT(allowance, 0);
    EXPECT_LE(allowance, club.GetHalfBalance());
    EXPECT_LE(g_contractOffer.mi_askedWage, allowance);
    const std::vector<CWidgetDrawCall> offerFrame = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::BoxTextAt(offerFrame, 215, 450),
              "The board of directors will allow you " + std::to_string(allowance) + " on wages for this player.");
    EXPECT_EQ(g_contractOfferButton->mb_disabled, 0);
    Screenshot("contract_offer_seasons_on");
    frametest::ClickWidget(Headless(), *g_contractOfferButton);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);

    // Two days on, he has signed.
    const int32_t day = Calendar().m_date.mi_dayNumber;
    for (int call = 0; call < 200 && Calendar().m_date.mi_dayNumber < day + 2; ++call)
        officecareer::ContinueDay(Calendar());
    int signed_ = 0;
    for (const CNewsItem& item : User().mv_inbox)
        signed_ += item.mi_newsType == NEWS_TRANSFER_RENEWAL_AGREED && item.mi_subject1 == player ? 1 : 0;
    EXPECT_EQ(signed_, 1);

    // One-season offers, one after another on the same day, until the board
    // refuses: each time the Finances page's figure is what the board then
    // allows, and every offer out, at the asked wage for this season only
    // (the whole allowance once few players are left to ask), takes its
    // wage off it (giving back the 15000 kept for a place while the club
    // has fewer than 21). Two days on the players have signed, and the page
    // and the board still agree.
    // However rich twenty seasons have left the club, it has spent down to
    // an allowance that the country's free players, most asking about the
    // least wage, more than fill: the board refuses before they run out.
    constexpr int64_t SPENT_DOWN_TO = 200000;
    const int64_t over = Club().GetWageBudget().mi_left - SPENT_DOWN_TO;
    if (over > 0)
        Club().mf_balance -= 2.0f * static_cast<float>(over);
    std::vector<int32_t> targets;
    bool refused = false;
    int32_t expected = SaturateToInt32(Club().GetWageBudgetLeft());
    for (int round = 0; round < 80 && !refused; ++round) {
        SCOPED_TRACE("offer " + std::to_string(round + 1));
        const CWageBudget budget = Club().GetWageBudget();
        const int32_t left = SaturateToInt32(budget.mi_left);
        EXPECT_EQ(left, expected);
        EXPECT_EQ(PageLeftText(OpenFinances()), LeftText(left));
        const std::vector<int32_t> free = FreePlayers();
        ASSERT_FALSE(free.empty()) << "nobody free to sign";
        const int32_t target = free.front();
        m_world->ShowPlayer(target);
        ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
        ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
        EXPECT_EQ(g_contractAllowance, std::max(0, left));
        if (g_contractOfferButton->mb_disabled) {
            refused = true;
            EXPECT_LT(left, 1);
            Screenshot("contract_offer_board_refuses");
            frametest::ClickWidget(Headless(), *g_contractCancel);
            break;
        }
        while (g_contractOffer.mi_offeredSeasons > 1)
            frametest::ClickWidget(Headless(), *g_contractLengthMinus);
        ASSERT_EQ(g_contractOffer.mi_offeredSeasons, 1);
        // A rich club outlasts the free players at their asked wages: with
        // few of them left, the offer is raised to what the board allows,
        // so that its refusal comes while there is still someone to ask.
        if (static_cast<int>(free.size()) <= budget.mi_placesShort + 4) {
            while (g_contractOffer.mi_offeredWage + CONTRACT_WAGE_STEP <= g_contractAllowance)
                frametest::ClickWidget(Headless(), *g_contractWagePlus);
            ASSERT_EQ(g_contractOfferButton->mb_disabled, 0);
        }
        expected = left - g_contractOffer.mi_offeredWage + (budget.mi_placesShort > 0 ? 15000 : 0);
        frametest::ClickWidget(Headless(), *g_contractOfferButton);
        ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        targets.push_back(target);
    }
    EXPECT_TRUE(refused);
    const int32_t offersDay = Calendar().m_date.mi_dayNumber;
    for (int call = 0; call < 200 && Calendar().m_date.mi_dayNumber < offersDay + 2; ++call)
        officecareer::ContinueDay(Calendar());
    int signings = 0;
    for (int32_t target : targets) {
        const CPlayer& p = g_Players[static_cast<size_t>(target)];
        if (p.SeasonTeam(Club().mi_countryId) == CAREER_CLUB && p.SeasonContract(Club().mi_countryId).mi_years == 1)
            ++signings;
    }
    std::printf("one-season offers before the board refused: %zu, signed two days on: %d\n", targets.size(),
                signings);
    EXPECT_GE(signings, 3);
    const std::vector<CWidgetDrawCall> signedFrame = OpenFinances();
    EXPECT_EQ(PageLeftText(signedFrame), LeftText(SaturateToInt32(Club().GetWageBudgetLeft())));
    ExpectTheLinesAddUp(signedFrame);
    Screenshot("finances_after_signings");

    // Late in the season the year's money: the association's handouts and
    // the gate money against the wages paid, and the club still in funds.
    ASSERT_TRUE(RunTo(LATE_DAY));
    ExpectTheLinesAddUp(OpenFinances());
    EXPECT_GT(Club().GetYearMoney(CTeam::MONEY_HANDOUT), 0.0f);
    EXPECT_LT(Club().GetYearPlayerWages(), 0.0f);
    EXPECT_GT(Club().mf_balance, 0.0f);
    Screenshot("finances_season_end");
    // The club page is left on its squad, as the next visitor expects it.
    frametest::ClickWidget(Headless(), *g_teamTabs[TEAMTAB_SQUAD]);
}

// The club's first season: the page after the assistant's renewals have
// been signed, after the first round's gate money, at the turn of the year
// and in April, when the club's season is over. On each day the salary
// budget is half that day's balance and the page's lines add up to what it
// says is left, the figure the board allows that day on the contract
// screen.
TEST_F(ClubMoneyYearsTest, TheFinancesPageAddsUpOnFourDaysOfTheFirstSeason)
{
    constexpr int32_t FIRST_OCTOBER = 365;
    auto renewalsSigned = [this] {
        int signed_ = 0;
        for (const CNewsItem& item : User().mv_inbox)
            signed_ += item.mi_newsType == NEWS_TRANSFER_RENEWAL_AGREED ? 1 : 0;
        return signed_;
    };
    const struct {
        const char* name;
        int32_t season;
        int32_t day;
        bool offers; // whether the club may offer contracts that day
    } days[] = {
        {"finances_first_season_signed", FIRST_OCTOBER, 6, true},    // 7 Oct: the renewals signed
        {"finances_first_season_gate", FIRST_OCTOBER, 14, true},     // 15 Oct: the first round's gate money in
        {"finances_first_season_new_year", FIRST_OCTOBER, 93, true}, // 2 Jan
        {"finances_first_season_april", FIRST_OCTOBER + 1, 1, false}, // 2 Apr: the club's season over
    };
    ASSERT_TRUE(RunTo(0, FIRST_OCTOBER));
    const int32_t seasonStartBudget = Club().mi_seasonStartBudget;
    std::vector<int64_t> budgets;
    for (const auto& d : days) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(RunTo(d.day, d.season)) << "the career stopped on " << FormatDate(Calendar().m_date);
        const std::vector<CWidgetDrawCall> frame = OpenFinances();
        ExpectTheLinesAddUp(frame);
        budgets.push_back(PageDollars(frame, 530, 530));
        Screenshot(d.name);
        frametest::ClickWidget(Headless(), *g_teamTabs[TEAMTAB_SQUAD]);
        // The contract screen the same day: the board allows what the page
        // says is left to promise, and nothing once it says the club is over
        // (in April, out of its season, the club offers nobody a contract).
        if (!d.offers) {
            EXPECT_TRUE(FreePlayers().empty());
            Game().SwitchScreen(MAIN_SCREEN);
            continue;
        }
        const int64_t left = PageLeftText(frame).find(" over") != std::string::npos ? 0 : PageDollars(frame, 730, 530);
        // A free player approached, or one of the squad's whose contract
        // has ended offered a new one.
        const std::vector<int32_t> free = FreePlayers();
        int32_t renew = 0;
        for (int32_t index : Club().mi_squad)
            if (renew == 0 && index > 0 && GetTransferBlockReason(index, CAREER_CLUB, true) == 0)
                renew = index;
        ASSERT_TRUE(!free.empty() || renew > 0) << "nobody to offer a contract";
        m_world->ShowPlayer(free.empty() ? renew : free.front());
        ASSERT_NO_FATAL_FAILURE(Choose(free.empty() ? PLAYERACTION_RENEW : PLAYERACTION_APPROACH));
        ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
        EXPECT_EQ(g_contractAllowance, left);
        const std::string board = drawlog::BoxTextAt(frametest::RecordFrame(Game()), 215, 450);
        if (left > 0)
            EXPECT_EQ(board, "The board of directors will allow you " + std::to_string(left) +
                                 " on wages for this player.");
        else
            EXPECT_TRUE(board.starts_with("The board of directors regret")) << board;
        // Each day's page shows its own day: the renewals signed, the gate
        // money taken.
        if (d.day == 6) {
            EXPECT_GE(renewalsSigned(), 1);
        } else if (d.day == 14) {
            EXPECT_GT(Club().GetMonthMoney(CTeam::MONEY_GATE_RECEIPTS, 10), 0.0f);
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
    // Half the balance moves with the money; the record of the season's
    // start does not, and is not what the page calls the budget.
    EXPECT_NE(budgets.front(), budgets.back());
    EXPECT_NE(budgets[2], seasonStartBudget);
    EXPECT_NE(budgets[3], seasonStartBudget);
}

} // namespace clubmoneyyearstest
