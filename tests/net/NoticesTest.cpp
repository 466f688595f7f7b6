// Who hears of whom: the notices the server sends between logged-in
// players, and the list of players a client keeps from them.
#include "NetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace noticestest {

using namespace nettestkit;

class Notices : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartServer(server, serverLog, driver)); }

    // A game client that has logged in under `name`.
    cCommClient& Player(const char* name)
    {
        clients.push_back(std::make_unique<cCommClient>());
        logs.push_back(std::make_unique<LogCapture>());
        cCommClient& c = *clients.back();
        StartClient(c, *logs.back(), driver, server.Port(), name);
        EXPECT_TRUE(driver.Until([&] { return c.LoggedIn(); })) << name;
        driver.Settle();
        return c;
    }

    cCommServer server;
    LogCapture serverLog;
    Driver driver;
    std::vector<std::unique_ptr<cCommClient>> clients;
    std::vector<std::unique_ptr<LogCapture>> logs;
};

TEST_F(Notices, ANewcomerHearsWhoIsPlayingAndTheyHearOfHim)
{
    cCommClient& ann = Player("Ann");
    cCommClient& bo = Player("Bo");
    // The newcomer as raw bytes, to see the notices as they are sent.
    RawPeer cy;
    ASSERT_TRUE(cy.Connect(server.Port()));
    ASSERT_TRUE(cy.Send(LoginBytes("Cy", "")));
    ASSERT_TRUE(driver.Until([&] {
        cy.Read();
        return cy.Notices().size() >= 2;
    }));
    driver.Settle();
    cy.Read();
    const auto replies = cy.Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].d_success, LOGIN_OK);
    const int cyId = replies[0].d_playerId;
    const auto notices = cy.Notices();
    ASSERT_EQ(notices.size(), 2u);
    std::set<int> told;
    for (const cConnectNotice& n : notices) {
        EXPECT_EQ(n.d_status, NOTICE_ALREADY_PLAYING);
        EXPECT_EQ(n.d_alreadyPlaying, 1);
        const std::string name = n.d_name;
        EXPECT_EQ(n.d_playerId, name == "Ann" ? ann.PlayerId() : bo.PlayerId()) << name;
        told.insert(n.d_playerId);
    }
    EXPECT_EQ(told.size(), 2u);
    // The reply comes before the notices.
    EXPECT_EQ(cy.Messages().front().size(), LOGIN_REPLY_SIZE);

    const std::string entered = "Player Cy (" + std::to_string(cyId) + ") had entered.\n";
    EXPECT_EQ(logs[0]->Count(entered), 1) << logs[0]->All();
    EXPECT_EQ(logs[1]->Count(entered), 1) << logs[1]->All();
    EXPECT_EQ(ann.PlayerCount(), 3);
    EXPECT_EQ(bo.PlayerCount(), 3);
    // Bo, who came second, had been told of Ann.
    EXPECT_TRUE(logs[1]->Has("Player Ann (" + std::to_string(ann.PlayerId()) + ") is already playing.\n"));
    ASSERT_EQ(bo.Players().size(), 2u);
    EXPECT_EQ(bo.Players().front().id, cyId) << "the newest is put first";
}

// A player who leaves is announced with his id to the logged-in players
// only; a connection that never logged in hears nothing of anyone.
TEST_F(Notices, ALeavingPlayerIsAnnouncedToTheLoggedInOnly)
{
    RawPeer silent;
    ASSERT_TRUE(silent.Connect(server.Port()));
    cCommClient& ann = Player("Ann");
    cCommClient& bo = Player("Bo");
    const int annId = ann.PlayerId();
    ann.Disconnect();
    // Only the sending side is shut until the server lets go.
    EXPECT_EQ(ann.State(), COMM_CLOSING);
    EXPECT_GE(ann.Socket(), 0);
    ASSERT_TRUE(driver.Until([&] { return bo.PlayerCount() == 1; }));
    EXPECT_TRUE(logs[1]->Has("Player Ann (" + std::to_string(annId) + ") has left.\n")) << logs[1]->All();
    EXPECT_TRUE(bo.Players().empty());
    driver.Settle();
    silent.Read();
    EXPECT_TRUE(silent.received.empty()) << "notices go to logged-in players only";
    EXPECT_FALSE(silent.eof);
    EXPECT_EQ(server.LoggedInCount(), 1);
    EXPECT_EQ(ann.State(), COMM_IDLE);
    EXPECT_EQ(ann.Socket(), -1);
}

// A client's list, fed by a server that says odd things.
class ClientNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartClient(client, log, driver, listener.port, "Me");
        ASSERT_TRUE(driver.Until([&] { return listener.Accept(server); }));
        ASSERT_TRUE(driver.Until([&] {
            server.Read();
            return server.received.size() >= LOGIN_REQUEST_SIZE;
        }));
    }

    void Feed(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(server.Send(bytes));
        driver.Settle();
    }

    RawListener listener;
    RawPeer server;
    cCommClient client;
    LogCapture log;
    Driver driver;
};

TEST_F(ClientNotices, UnknownLeaversAndKnownNewcomersAreErrors)
{
    Feed(ReplyBytes(LOGIN_OK, 40));
    ASSERT_TRUE(client.LoggedIn());
    struct Step {
        std::vector<uint8_t> notice;
        const char* line;
        int count;
    };
    const Step steps[] = {
        {NoticeBytes("Ann", NOTICE_ALREADY_PLAYING, 41), "Player Ann (41) is already playing.\n", 2},
        {NoticeBytes("", NOTICE_LEFT, 77), "ConnectNotice error.\n", 2},
        {NoticeBytes("Bo", NOTICE_ENTERED, 42), "Player Bo (42) had entered.\n", 3},
        {NoticeBytes("Ann again", NOTICE_ENTERED, 41), "ConnectNotice error.\n", 3},
        {NoticeBytes("", NOTICE_LEFT, 41), "Player Ann (41) has left.\n", 2},
        {NoticeBytes("", NOTICE_LEFT, 41), "ConnectNotice error.\n", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        const size_t before = log.texts.size();
        Feed(step.notice);
        ASSERT_EQ(log.texts.size(), before + 1) << log.All();
        EXPECT_EQ(log.texts.back(), step.line);
        EXPECT_EQ(client.PlayerCount(), step.count);
    }
    ASSERT_EQ(client.Players().size(), 1u);
    EXPECT_EQ(client.Players().front().id, 42);
    EXPECT_TRUE(client.LoggedIn()) << "odd notices do not end the session";
}

// The list never holds more players than the login reply allowed.
TEST_F(ClientNotices, TheListIsBoundedByTheReplysMaximum)
{
    Feed(ReplyBytes(LOGIN_OK, 40, 3));
    Feed(NoticeBytes("Ann", NOTICE_ALREADY_PLAYING, 41));
    Feed(NoticeBytes("Bo", NOTICE_ALREADY_PLAYING, 42));
    EXPECT_EQ(client.Players().size(), 2u);
    Feed(NoticeBytes("Cy", NOTICE_ENTERED, 43));
    EXPECT_TRUE(log.Has("Not enough ram to create new player.\n")) << log.All();
    EXPECT_TRUE(client.Players().empty());
    EXPECT_FALSE(client.LoggedIn());
    EXPECT_NE(client.State(), COMM_CONNECTED);
}

} // namespace noticestest
