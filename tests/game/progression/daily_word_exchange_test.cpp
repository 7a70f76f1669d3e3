// The exchange with the daily-quests server, against a responder on 127.0.0.1 that the test runs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/device/local_http_server.h"
#include "daily_test_support.h"
#include "engine/core/main_thread.h"
#include "engine/device/http.h"
#include "engine/util/random.h"
#include "game/progression/daily_word.h"
#include "game/progression/player_info.h"
#include "game/track/daily_letter_pickup_manager.h"
#include "game/ui/ui_screen_controller.h"

namespace {

using DailyTesting::AnswerFor;
using engine::test::LocalHttpServer;
using SlideInType = UISliderInController::SlideInType;

// Draws that make the key "ABCD123EF".
const std::vector<double> kKeyDraws = {0.0, 0.05, 0.1, 0.13, 123, 0.17, 0.2};
// Seven draws make these nine characters: six give one letter each, and the draw 123 gives the
// three digits.
constexpr std::string_view kKey = "ABCD123EF";

engine::TimeSpan Seconds(std::int64_t seconds) {
    return engine::TimeSpan{seconds * engine::TimeSpan::TicksPerSecond};
}

// A loopback port that refuses connections while the object lives: bound, never listening.
class RefusingPort {
  public:
    // The port in the address stays 0, so the system picks a free one, and getsockname() then
    // tells which. If a step fails, port_ remains 0, which the test checks before using the URL.
    RefusingPort() {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            // The socket address holds the port in network byte order.
            port_ = ntohs(address.sin_port);
        }
    }
    ~RefusingPort() {
        if (socket_ >= 0) ::close(socket_);
    }
    // A copy would close the same descriptor a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
};

class DailyWordExchangeTest : public DailyTesting::DailyFixture {
  protected:
    void SetUp() override {
        DailyFixture::SetUp();
        engine::Http::ResetTransport();
        // Clears work left in the main-thread queue by an earlier test before this test's
        // components exist.
        engine::MainThread::Drain();
        // In place before a DailyWord is added, whose fetches the tests trigger through this
        // controller's OnChangedScreen.
        screens_ = world().CreateGameObject("Screens")->AddComponent<UIScreenController>();
    }
    void TearDown() override {
        // Emptied while the world and its components are still alive, since
        // DailyFixture::TearDown() destroys them.
        engine::MainThread::Drain();
        DailyFixture::TearDown();
    }

    // The component starts, and sends its first request, on the next frame.
    DailyWord* AddDailyWord(int keys = 1) {
        random_ = std::make_shared<engine::ScriptedRandom>();
        for (int i = 0; i < keys; ++i) {
            // The same draws are pushed for each key, so later requests send the same key as the
            // first.
            for (double draw : kKeyDraws) random_->Push(draw);
        }
        pushed_ = random_->remaining();
        DailyWord* daily = world().CreateGameObject("DailyWord")->AddComponent<DailyWord>();
        // Early enough although the component exists already: it starts on the next frame, and no
        // key is drawn before that.
        daily->SetRandomSource(random_);
        return daily;
    }
    // Draws taken for keys; a key is drawn only for a request that goes out.
    std::size_t KeysDrawn() const { return pushed_ - random_->remaining(); }

    // Waits for at least this many; a test that allows no more must compare the size itself.
    bool WaitForSlideIns(std::size_t count) {
        return StepUntil([&] { return slideIns().queued.size() >= count; });
    }

    void ExpectErrorNotice(std::size_t index, std::string_view message) {
        // Ends this helper before an index out of range is used, but the calling test goes on.
        ASSERT_GT(slideIns().queued.size(), index);
        EXPECT_EQ(slideIns().queued[index].type(), SlideInType::ErrorMessage);
        EXPECT_EQ(slideIns().queued[index].payload(), message);
    }

    void ExpectSaltNeverLogged() {
        for (const engine::LogEntry& entry : log().entries()) {
            EXPECT_EQ(entry.message.find(DailyTesting::kSalt), std::string::npos) << entry.message;
        }
    }

    UIScreenController* screens_ = nullptr;
    std::shared_ptr<engine::ScriptedRandom> random_;
    std::size_t pushed_ = 0;
};

TEST_F(DailyWordExchangeTest, PostsTheKeyAloneToTheScriptAndTakesTheVerifiedWord) {
    LocalHttpServer server(1, 200, AnswerFor(kKey, "RUNNER", "3600"));
    WriteServices(server.Url("/quests/"));
    AddDailyWord();
    // The server having the request does not mean that the answer has been handled, so the word is
    // waited for separately below.
    ASSERT_TRUE(StepUntil([&] { return !server.received().empty(); }));

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/quests/pk_dailyquests2.php");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The whole body is compared, so sending the salt or another field along would fail here.
    EXPECT_EQ(received[0].body, "key=ABCD123EF");

    ASSERT_TRUE(StepUntil([&] { return Profile().dailyWord() == "RUNNER"; }));
    // Exactly 3600 although frames have passed: the test clock moves when a test moves it, not
    // with the frames.
    EXPECT_EQ(Profile().dailyWordTimeLeft(), Seconds(3600));
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 0);
    ASSERT_NE(DailyLetterPickupManager::Instance(), nullptr);
    // No bit of the mask is set yet, so the letter to pick up is the first of RUNNER.
    EXPECT_EQ(DailyLetterPickupManager::Instance()->letter(), 'R');
    EXPECT_TRUE(slideIns().queued.empty());
    ExpectSaltNeverLogged();
}

// One reply of the server and the notice it must lead to. The body is an owned string because the
// answers are built at start-up, while the notice is a view and needs a text that outlives the
// tests.
struct FailedExchange {
    // Becomes part of the test's name, so it must be unique and made of letters and digits,
    // without blanks.
    const char* name;
    int status;
    std::string body;
    std::string_view notice;
};

class DailyWordFailedExchangeTest : public DailyWordExchangeTest,
                                    public ::testing::WithParamInterface<FailedExchange> {};

TEST_P(DailyWordFailedExchangeTest, KeepsTheWordAndSaysWhy) {
    const FailedExchange& c = GetParam();
    LocalHttpServer server(1, c.status, c.body);
    WriteServices(server.Url(""));
    AddDailyWord();
    ASSERT_TRUE(WaitForSlideIns(1));
    ExpectErrorNotice(0, c.notice);
    // One notice and one request: a failed exchange is not repeated by itself.
    EXPECT_EQ(slideIns().queued.size(), 1u);
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(Profile().dailyWord(), "");
    ExpectSaltNeverLogged();
}

// Right in every field for the scripted key, so the cases built on it fail for the one thing they
// change.
const std::string kGoodAnswer = AnswerFor(kKey, "RUNNER", "3600");

// ServerError carries a good body, so the status alone must reject it. WordTooLong and BadExpiry
// have a matching checksum, so the field itself is refused. NineFields is cut at the last
// semicolon and loses its expiry. PastTheReplyCap adds 1,048,576 blanks to a good answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, DailyWordFailedExchangeTest,
    ::testing::Values(
        FailedExchange{"ServerError", 500, kGoodAnswer, DailyWord::kNetError},
        // A reply the game will not hold counts as no reply.
        FailedExchange{"PastTheReplyCap", 200, kGoodAnswer + std::string(1 << 20, ' '), DailyWord::kNetError},
        FailedExchange{"ChecksumForAnotherKey", 200, AnswerFor("ZZZZ9ZZ", "RUNNER", "3600"),
                       DailyWord::kReturnDataError},
        FailedExchange{"NineFields", 200, kGoodAnswer.substr(0, kGoodAnswer.rfind(';')),
                       DailyWord::kReturnDataError},
        FailedExchange{"WordTooLong", 200, AnswerFor(kKey, std::string(32, 'R'), "3600"),
                       DailyWord::kReturnDataError},
        FailedExchange{"BadExpiry", 200, AnswerFor(kKey, "RUNNER", "tomorrow"), DailyWord::kReturnDataError},
        FailedExchange{"Empty", 200, "", DailyWord::kReturnDataError}),
    [](const ::testing::TestParamInfo<FailedExchange>& info) { return std::string(info.param.name); });

TEST_F(DailyWordExchangeTest, ANetworkFailureShowsNetError) {
    RefusingPort port;
    // A port of 0 would mean that the socket could not be set up, and the failure below would
    // prove nothing.
    ASSERT_NE(port.port(), 0);
    WriteServices(port.Url());
    AddDailyWord();
    ASSERT_TRUE(WaitForSlideIns(1));
    ExpectErrorNotice(0, "Net Error.");
    EXPECT_EQ(Profile().dailyWord(), "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "DailyWord: the daily-quests request failed"));
}

TEST_F(DailyWordExchangeTest, SendsAtMostOneRequestPer120Seconds) {
    // The unusable answer leads to one error notice per exchange, so the number of notices tells
    // how many exchanges are finished.
    LocalHttpServer server(2, 200, "not an answer");
    WriteServices(server.Url(""));
    DailyWord* daily = AddDailyWord(2);
    // One frame is enough for the component to start and draw the key of its first request.
    world().Step(1.0f / 60.0f);
    EXPECT_EQ(KeysDrawn(), kKeyDraws.size());

    // A screen change while the first request is on its way starts a second routine, which sends nothing.
    screens_->OnChangedScreen.Invoke("FrontUI");
    EXPECT_EQ(KeysDrawn(), kKeyDraws.size());
    ASSERT_TRUE(WaitForSlideIns(1));

    // Exactly 120 seconds after the first request is still too early, for a direct call and for a
    // screen change alike. That the first exchange failed does not shorten the wait.
    clock().Advance(Seconds(120));
    daily->DownloadDaily();
    screens_->OnChangedScreen.Invoke("GameoverUI");
    EXPECT_EQ(KeysDrawn(), kKeyDraws.size());

    // Now 121 seconds have passed, and the next request goes out within the call itself, with no
    // frame in between.
    clock().Advance(Seconds(1));
    daily->DownloadDaily();
    EXPECT_EQ(KeysDrawn(), 2 * kKeyDraws.size());
    ASSERT_TRUE(WaitForSlideIns(2));
    EXPECT_EQ(server.received().size(), 2u);
    ExpectErrorNotice(1, "Return Data Error.");
}

TEST_F(DailyWordExchangeTest, AClockSetBackDoesNotHoldTheNextRequestOff) {
    LocalHttpServer server(2, 200, "not an answer");
    WriteServices(server.Url(""));
    DailyWord* daily = AddDailyWord(2);
    ASSERT_TRUE(WaitForSlideIns(1));
    // The time since the last request is now minus 259,200 seconds. Compared plainly with 120, it
    // would block requests for three days and two minutes.
    clock().Advance(-engine::TimeSpan::FromDays(3));
    daily->DownloadDaily();
    ASSERT_TRUE(WaitForSlideIns(2));
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(DailyWordExchangeTest, OnlyTheFrontAndGameOverScreensFetchAnExpiredWord) {
    LocalHttpServer server(2, 200, "not an answer");
    WriteServices(server.Url(""));
    AddDailyWord(2);
    // The fresh profile's word expired when it was made; the start fetches it.
    ASSERT_TRUE(WaitForSlideIns(1));
    // Past the 120-second limit, so the screen's name is the one thing left that can hold a
    // request back.
    clock().Advance(Seconds(121));
    // "frontui" is among them because the names are compared with their case: "FrontUI" does
    // fetch.
    for (const char* screen : {"ShopUI", "IngameUI", "frontui", "CelebrationPopup"}) {
        screens_->OnChangedScreen.Invoke(screen);
        EXPECT_EQ(KeysDrawn(), kKeyDraws.size()) << screen;
    }
    screens_->OnChangedScreen.Invoke("GameoverUI");
    EXPECT_EQ(KeysDrawn(), 2 * kKeyDraws.size());
    ASSERT_TRUE(WaitForSlideIns(2));
}

TEST_F(DailyWordExchangeTest, WithoutAnAddressNothingIsSentAndTheLogSaysSoOnce) {
    // The resource exists but its address is empty, so the settings are unusable and the request
    // stops before a key is drawn.
    WriteServices("");
    DailyWord* daily = AddDailyWord(2);
    world().Step(1.0f / 60.0f);
    // Well past 120 seconds, so it is not the limit between requests that keeps the next two
    // attempts silent.
    clock().Advance(Seconds(500));
    daily->DownloadDaily();
    screens_->OnChangedScreen.Invoke("FrontUI");
    // Gives routines started by the screen change time to run, so a late request or notice would
    // show.
    for (int i = 0; i < 10; ++i) world().Step(1.0f / 60.0f);

    EXPECT_EQ(KeysDrawn(), 0u);
    EXPECT_TRUE(slideIns().queued.empty());
    int unreachable = 0;
    for (const engine::LogEntry& entry : log().entries()) {
        if (entry.message.find("unreachable") != std::string::npos) ++unreachable;
    }
    // Three attempts were made, by the start, the direct call and the screen change, yet one entry
    // is logged.
    EXPECT_EQ(unreachable, 1);
}

TEST_F(DailyWordExchangeTest, AnUnexpiredWordIsNotFetchedAgain) {
    // One answer serves both requests, as its checksum fits the key that is sent twice.
    LocalHttpServer server(2, 200, AnswerFor(kKey, "RUNNER", "3600"));
    WriteServices(server.Url(""));
    AddDailyWord(2);
    ASSERT_TRUE(StepUntil([&] { return Profile().dailyWord() == "RUNNER"; }));
    // One second of the word is left. The limit of 120 seconds is long over, so it is the
    // unexpired word that prevents the request.
    clock().Advance(Seconds(3599));
    screens_->OnChangedScreen.Invoke("FrontUI");
    EXPECT_EQ(KeysDrawn(), kKeyDraws.size());
    // The time left is now 0, which counts as expired.
    clock().Advance(Seconds(1));
    screens_->OnChangedScreen.Invoke("FrontUI");
    // The time left can return to 3600 only through the second answer, so waiting for that value
    // waits for the exchange to finish.
    EXPECT_EQ(KeysDrawn(), 2 * kKeyDraws.size());
    // The same word again only moves its expiry.
    ASSERT_TRUE(StepUntil([&] { return Profile().dailyWordTimeLeft() == Seconds(3600); }));
    EXPECT_EQ(Profile().dailyWord(), "RUNNER");
}

}  // namespace
