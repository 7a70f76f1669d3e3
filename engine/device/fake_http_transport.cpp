/*
 * Answers from a map keyed by exact URL. One mutex guards both the script and the record, so a
 * test can set and inspect them while other threads perform requests.
 */
#include "engine/device/fake_http_transport.h"

namespace engine {

void FakeHttpTransport::SetResponse(const std::string& url, HttpTransportResponse response) {
    std::lock_guard lock(mutex_);
    responses_[url] = std::move(response);
}

std::vector<HttpTransportRequest> FakeHttpTransport::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

HttpTransportResponse FakeHttpTransport::Perform(const HttpTransportRequest& request, std::stop_token) {
    std::lock_guard lock(mutex_);
    // Recorded before the lookup, so requests that end in an error are listed too.
    requests_.push_back(request);
    auto it = responses_.find(request.url);
    if (it == responses_.end())
        return HttpTransportResponse{0, {}, "no response scripted for " + request.url};
    if (it->second.body.size() > request.maxReplyBytes)
        return HttpTransportResponse{0, {}, ReplyTooLargeError(request.maxReplyBytes)};
    return it->second;
}

}  // namespace engine
