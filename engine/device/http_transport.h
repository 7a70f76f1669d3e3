#pragma once
// The seam between Http and the network: one blocking exchange, run on Http's worker thread.
#include <cstddef>
#include <stop_token>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

// A broken or hostile server must not make the game hold a reply of any size.
inline constexpr std::size_t kDefaultMaxHttpReplyBytes = 1024 * 1024;

struct HttpTransportRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  // POST only
    std::string contentType;
    double timeoutSeconds = 0;
    // A reply body longer than this ends the exchange with ReplyTooLargeError and no answer.
    std::size_t maxReplyBytes = kDefaultMaxHttpReplyBytes;
};

struct HttpTransportResponse {
    long responseCode = 0;
    std::string body;
    std::string error;  // why no answer arrived; empty when one did (whatever its status)
};

inline std::string ReplyTooLargeError(std::size_t maxReplyBytes) {
    return "the reply is larger than " + std::to_string(maxReplyBytes) + " bytes";
}

class IHttpTransport {
  public:
    virtual ~IHttpTransport() = default;
    // Blocks until the exchange ends; returns soon after `stop` is requested. May be called from any thread.
    virtual HttpTransportResponse Perform(const HttpTransportRequest& request, std::stop_token stop) = 0;
};

}  // namespace engine
