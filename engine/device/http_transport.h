#pragma once
// The seam between Http and the network: one blocking exchange, run on Http's worker thread.
#include <stop_token>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpTransportRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  // POST only
    std::string contentType;
    double timeoutSeconds = 0;
};

struct HttpTransportResponse {
    long responseCode = 0;
    std::string body;
    std::string error;  // why no answer arrived; empty when one did (whatever its status)
};

class IHttpTransport {
  public:
    virtual ~IHttpTransport() = default;
    // Blocks until the exchange ends; returns soon after `stop` is requested. May be called from any thread.
    virtual HttpTransportResponse Perform(const HttpTransportRequest& request, std::stop_token stop) = 0;
};

}  // namespace engine
