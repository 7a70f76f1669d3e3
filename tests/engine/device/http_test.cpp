/*
 * Exercises the HTTP request layer at three levels: the form encoder alone, whole requests over
 * loopback sockets to a LocalHttpServer, and whole requests answered by a scripted
 * FakeHttpTransport. A request becomes done only while the test thread drains the main-thread
 * queue, so the tests start a request, call WaitDone and then look at its error, code and body.
 * The transport and the queue are shared by the whole process, which is why both fixtures put them
 * in a known state before each test. One test calls the curl transport directly, with a stop token
 * and no queue.
 */
#include "engine/device/http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/main_thread.h"
#include "engine/device/curl_http_transport.h"
#include "engine/device/fake_http_transport.h"
#include "local_http_server.h"
#include "test_support.h"

namespace engine {
namespace {

using test::DrainUntil;
using test::LocalHttpServer;

// ASSERT_TRUE needs a function that returns void, and its failure leaves only this helper: the
// test is marked failed but still runs its own expectations, with the URL in the log to tell
// requests apart.
void WaitDone(const std::shared_ptr<HttpRequest>& request) {
    ASSERT_TRUE(DrainUntil([&] { return request->isDone(); })) << request->url();
}

TEST(HttpForm, EncodesFieldsForAForm) {
    struct Case {
        HttpFormFields fields;
        std::string encoded;
    };
    // A space turns into '+', so a literal '+' has to become %2B. UTF-8 text is escaped byte by
    // byte (C3 BC gives %C3%BC), fields keep their given order, and an empty name or value still
    // leaves its '='.
    const Case cases[] = {
        {{{"key", "abc123"}}, "key=abc123"},
        {{{"key", "a b&c=d+e"}}, "key=a+b%26c%3Dd%2Be"},
        {{{"nick", "J\xC3\xBCrgen"}, {"c", "DE"}}, "nick=J%C3%BCrgen&c=DE"},
        {{{"safe", "-._*"}, {"odd", "~/?%\n"}}, "safe=-._*&odd=%7E%2F%3F%25%0A"},
        {{{"empty", ""}, {"", "v"}}, "empty=&=v"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeFormFields(c.fields), c.encoded);
}

class HttpLocalServerTest : public ::testing::Test {
  protected:
    // Puts back the default transport, so requests reach the sockets, and runs work an earlier
    // test left queued, so that it cannot run in the middle of this one.
    void SetUp() override {
        Http::ResetTransport();
        MainThread::Drain();
    }
};

TEST_F(HttpLocalServerTest, GetReturnsTheBodyOnlyWhenTheMainThreadDrains) {
    // The explicit length keeps the embedded null: 5 + 1 + 5 + 1 = 12 bytes. Without it the string
    // would end after "hello" and the test would not cover binary bodies.
    const std::string binary("hello\0world\xff", 12);
    LocalHttpServer server(1, 200, binary);
    auto request = Http::Get(server.Url("/list?week=3"), 5);
    // Gives the transfer time to finish in the background. The request must still not be done,
    // because nothing has drained the queue yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->isDone());

    WaitDone(request);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->bytes(), binary);
    // Stops the test here if nothing arrived, since the lines below index the first entry.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
    EXPECT_EQ(server.received()[0].target, "/list?week=3");
}

TEST_F(HttpLocalServerTest, PostFormSendsTheEncodedFields) {
    LocalHttpServer server(1, 200, "ok;1;2");
    auto request =
        Http::PostForm(server.Url("/pk_dailyquests2.php"), {{"key", "a b&c"}, {"n", "\xC3\xBC"}}, 5);
    WaitDone(request);

    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "ok;1;2");
    // received() returns a copy, kept in a named local because got refers into it; binding to
    // server.received()[0] would leave that reference dangling.
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const auto& got = received[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/pk_dailyquests2.php");
    EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.body, "key=a+b%26c&n=%C3%BC");
}

TEST_F(HttpLocalServerTest, AnErrorStatusIsAnErrorButKeepsTheBody) {
    LocalHttpServer server(1, 404, "no such list");
    auto request = Http::Get(server.Url("/missing"), 5);
    WaitDone(request);

    EXPECT_EQ(request->responseCode(), 404);
    // The transfer itself succeeded, so the status and the body are filled in beside the error. A
    // transfer that fails reports code 0 and no text instead.
    EXPECT_EQ(request->error(), "HTTP error 404");
    EXPECT_EQ(request->text(), "no such list");
}

// A reply past its cap is cut off as it arrives and fails as if no answer had come; one at the cap is whole.
TEST_F(HttpLocalServerTest, RepliesPastTheirCapFailWithoutTheBody) {
    using Mode = LocalHttpServer::Mode;
    constexpr std::size_t kDefault = Http::kDefaultMaxReplyBytes;
    struct Case {
        const char* name;
        std::size_t bodyBytes;
        std::optional<std::size_t> cap;  // none: the default argument
        Mode mode;
        bool post;
        // True expects the complete body and code 200; false expects the cap error, code 0 and no
        // text.
        bool whole;
    };
    // The limit is tried with and without Content-Length. With the header the size is known before
    // the body starts; without it only counting the bytes as they arrive can show that the reply
    // is too large.
    const Case cases[] = {
        {"at the default cap", kDefault, std::nullopt, Mode::Answer, false, true},
        {"a byte past the default cap", kDefault + 1, std::nullopt, Mode::Answer, false, false},
        {"a byte past it, length not declared", kDefault + 1, std::nullopt, Mode::AnswerWithoutLength, true,
         false},
        {"megabytes, length not declared", 4 * kDefault, std::nullopt, Mode::AnswerWithoutLength, false,
         false},
        {"a cap of zero is the default", kDefault + 1, 0, Mode::AnswerWithoutLength, false, false},
        {"at a cap of 100", 100, 100, Mode::AnswerWithoutLength, true, true},
        {"past a cap of 100", 101, 100, Mode::Answer, true, false},
        {"past a cap of 100, length not declared", 101, 100, Mode::AnswerWithoutLength, false, false},
        {"within a raised cap", 2 * kDefault, 3 * kDefault, Mode::AnswerWithoutLength, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each server serves one request, so every case needs its own.
        LocalHttpServer server(1, 200, std::string(c.bodyBytes, 'x'), c.mode);
        const std::string url = server.Url("/reply");
        std::shared_ptr<HttpRequest> request;
        // The cap is passed only when the case names one, so the other cases go through the
        // default argument itself and not an explicit copy of its value.
        if (c.post)
            request = c.cap ? Http::PostForm(url, {{"key", "k"}}, 5, *c.cap)
                            : Http::PostForm(url, {{"key", "k"}}, 5);
        else
            request = c.cap ? Http::Get(url, 5, *c.cap) : Http::Get(url, 5);
        WaitDone(request);

        if (c.whole) {
            EXPECT_EQ(request->error(), "");
            EXPECT_EQ(request->responseCode(), 200);
            EXPECT_EQ(request->text().size(), c.bodyBytes);
        } else {
            // No cap and a cap of zero both stand for the default. With a cap of 100 and a
            // 101-byte body the text is "the reply is larger than 100 bytes".
            const std::size_t cap = c.cap.value_or(0) == 0 ? kDefault : *c.cap;
            EXPECT_EQ(request->error(), "the reply is larger than " + std::to_string(cap) + " bytes");
            // The server did send 200, but a reply that was cut off must not look like a
            // successful one.
            EXPECT_EQ(request->responseCode(), 0);
            EXPECT_EQ(request->text(), "");
        }
    }
}

TEST_F(HttpLocalServerTest, AServerThatNeverAnswersTimesOut) {
    LocalHttpServer server(1, 200, "", LocalHttpServer::Mode::NeverAnswer);
    // Time-outs take fractions of a second, which keeps this test short. The status and body given
    // to the server are never sent in this mode.
    auto request = Http::Get(server.Url("/slow"), 0.3);
    WaitDone(request);

    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->text(), "");
}

TEST_F(HttpLocalServerTest, APortNobodyListensOnGivesAnErrorText) {
    // Bound but not listening: connections are refused, and no one else can take the port meanwhile.
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port lets the kernel choose a free one; getsockname below reads back which, in
    // network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);

    // The socket stays open until the request is done, as closing it earlier would give up the
    // port while the connection attempt may still be under way.
    auto request = Http::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", 5);
    WaitDone(request);
    ::close(socket);

    EXPECT_NE(request->error().find("connect"), std::string::npos) << request->error();
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(HttpLocalServerTest, OnlyHttpAndHttpsAddressesAreFetched) {
    // libcurl can support all three schemes, so without a restriction the first address could
    // return the text of a local file. The wording of the error is left open; what counts is that
    // there is one and that no text comes back.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        auto request = Http::Get(url, 5);
        WaitDone(request);
        EXPECT_FALSE(request->error().empty()) << url;
        EXPECT_EQ(request->text(), "") << url;
    }
}

// At exit the worker asks the transfer in flight to stop; it must not run on to its time-out.
TEST(CurlHttpTransport, GivesUpWhenAskedToStop) {
    LocalHttpServer server(1, 200, "", LocalHttpServer::Mode::NeverAnswer);
    std::stop_source stop;
    // Stopping before the transfer starts makes the outcome independent of timing and needs no
    // second thread.
    stop.request_stop();
    HttpTransportRequest request;
    request.url = server.Url("/slow");
    // Far longer than the test should take: if the stop were ignored, the transfer would end in a
    // time-out and the error would not say "aborted".
    request.timeoutSeconds = 30;

    HttpTransportResponse response = CurlHttpTransport().Perform(request, stop.get_token());
    EXPECT_NE(response.error.find("aborted"), std::string::npos) << response.error;
}

class HttpFakeTransportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainThread::Drain();
        // The test keeps its own pointer to the transport handed over here, so it can script
        // answers and read the recorded requests while Http uses the same object.
        Http::SetTransport(fake);
    }
    // Without this, later tests in the process would still be answered by the fake.
    void TearDown() override { Http::ResetTransport(); }

    // GoogleTest builds a new fixture for each test, so scripted answers and recorded requests do
    // not carry over.
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
};

TEST_F(HttpFakeTransportTest, AnswersFromTheScriptAndRecordsRequests) {
    // The three values are the status code, the body and the transport's own error text.
    fake->SetResponse("https://quests.example/pk_dailyquests2.php", {200, "1;2;3", ""});
    fake->SetResponse("https://geo.example/json", {500, "oops", ""});

    auto post = Http::PostForm("https://quests.example/pk_dailyquests2.php", {{"key", "k 1"}}, 10);
    auto get = Http::Get("https://geo.example/json", 0);  // zero means the default time-out
    auto unscripted = Http::Get("https://nowhere.example/", 10);
    // All three are waited for before the recorded requests are read, so the count below cannot
    // miss one still on its way.
    WaitDone(post);
    WaitDone(get);
    WaitDone(unscripted);

    EXPECT_EQ(post->text(), "1;2;3");
    EXPECT_EQ(post->error(), "");
    EXPECT_EQ(get->error(), "HTTP error 500");
    EXPECT_NE(unscripted->error().find("no response scripted"), std::string::npos);

    auto requests = fake->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, HttpMethod::Post);
    EXPECT_EQ(requests[0].body, "key=k+1");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].timeoutSeconds, 10);
    EXPECT_EQ(requests[1].method, HttpMethod::Get);
    // The request was made with 0, yet the transport was handed the default, so the substitution
    // happens before the transport is called.
    EXPECT_EQ(requests[1].timeoutSeconds, Http::kDefaultTimeoutSeconds);
}

TEST_F(HttpFakeTransportTest, AScriptedReplyPastTheCapFailsAsOverTheNetwork) {
    fake->SetResponse("https://quests.example/big",
                      {200, std::string(Http::kDefaultMaxReplyBytes + 1, 'x'), ""});
    fake->SetResponse("https://quests.example/small", {200, "12345", ""});
    auto big = Http::Get("https://quests.example/big");
    // The last argument is the cap: "12345" is 5 bytes, so it fails with a cap of 4 here and fits
    // the cap of 5 below.
    auto small = Http::PostForm("https://quests.example/small", {}, 5, 4);
    auto fits = Http::Get("https://quests.example/small", 5, 5);
    WaitDone(big);
    WaitDone(small);
    WaitDone(fits);

    // Written as a plain number, this also pins the default cap to 1 MiB; the tests that use the
    // constant would follow it if it changed.
    EXPECT_EQ(big->error(), "the reply is larger than 1048576 bytes");
    EXPECT_EQ(big->text(), "");
    EXPECT_EQ(small->error(), "the reply is larger than 4 bytes");
    EXPECT_EQ(small->responseCode(), 0);
    EXPECT_EQ(fits->text(), "12345");
}

TEST_F(HttpFakeTransportTest, ATransportErrorIsTheRequestsError) {
    // Code 0 with an error text stands for a transfer that got no answer. The text must come
    // through unchanged, not turned into an "HTTP error" message.
    fake->SetResponse("https://geo.example/json", {0, "", "Could not resolve host: geo.example"});
    auto request = Http::Get("https://geo.example/json");
    WaitDone(request);
    EXPECT_EQ(request->error(), "Could not resolve host: geo.example");
    EXPECT_EQ(request->responseCode(), 0);
}

}  // namespace
}  // namespace engine
