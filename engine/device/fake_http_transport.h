#pragma once
// A transport for tests: answers by URL from a script and records every request it was given.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/http_transport.h"

namespace engine {

class FakeHttpTransport : public IHttpTransport {
  public:
    // Every later request to `url` gets `response`. Unscripted URLs fail with an error text, and so does a
    // scripted body longer than the request's reply cap, as with the real transport.
    void SetResponse(const std::string& url, HttpTransportResponse response);
    std::vector<HttpTransportRequest> requests() const;

    HttpTransportResponse Perform(const HttpTransportRequest& request, std::stop_token stop) override;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, HttpTransportResponse> responses_;
    std::vector<HttpTransportRequest> requests_;
};

}  // namespace engine
