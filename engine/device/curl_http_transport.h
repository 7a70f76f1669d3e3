#pragma once
// The network transport: libcurl, http and https only, certificate checks left on.
#include "engine/device/http_transport.h"

namespace engine {

class CurlHttpTransport : public IHttpTransport {
  public:
    // libcurl's one-time set-up; safe to call again. Call it on the main thread before any worker
    // starts, so the TLS library's exit clean-up runs after workers are joined.
    static void Prepare();

    HttpTransportResponse Perform(const HttpTransportRequest& request, std::stop_token stop) override;
};

}  // namespace engine
