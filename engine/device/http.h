#pragma once
// HTTP GET and form POST on one worker thread. Results are handed over through MainThread::Post,
// so a request's `isDone` turns true only while the main thread drains its queue.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/http_form.h"
#include "engine/device/http_transport.h"

namespace engine {

class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty when an answer with a status below 400 arrived; otherwise why the request failed.
    const std::string& error() const { return error_; }
    // 0 when no answer arrived.
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }
    const std::string& bytes() const { return body_; }

    // Called on the main thread when the exchange has ended.
    void Finish(long responseCode, std::string body, std::string error);

  private:
    std::string url_;
    bool done_ = false;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
};

class Http {
  public:
    Http() = delete;

    static constexpr double kDefaultTimeoutSeconds = 30.0;
    static constexpr std::size_t kDefaultMaxReplyBytes = kDefaultMaxHttpReplyBytes;

    // A time-out of zero or less means the default, and so does a reply cap of zero. A reply longer than
    // the cap is cut off: the request fails with an error text, as when no answer arrived.
    static std::shared_ptr<HttpRequest> Get(std::string_view url,
                                            double timeoutSeconds = kDefaultTimeoutSeconds,
                                            std::size_t maxReplyBytes = kDefaultMaxReplyBytes);
    static std::shared_ptr<HttpRequest> PostForm(std::string_view url, const HttpFormFields& fields,
                                                 double timeoutSeconds = kDefaultTimeoutSeconds,
                                                 std::size_t maxReplyBytes = kDefaultMaxReplyBytes);

    // Requests started afterwards use `transport`; ResetTransport returns to libcurl.
    static void SetTransport(std::shared_ptr<IHttpTransport> transport);
    static void ResetTransport();

    // True when a network interface other than loopback is up (or what a test has set).
    static bool IsNetworkReachable();
    // Tests fix the answer; nothing returns to asking the system.
    static void SetNetworkReachableForTests(std::optional<bool> reachable);
};

}  // namespace engine
