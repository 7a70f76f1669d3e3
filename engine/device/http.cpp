/*
 * Runs HTTP requests away from the main thread and hands each result back to it. Http::Get and
 * Http::PostForm fill in a transport request and pass it to Start, which queues the blocking
 * exchange on the service's worker and returns an unfinished handle at once. When the exchange
 * ends, a closure posted through MainThread calls Finish on that handle, so its fields are written
 * there and carry no lock. The service's mutex guards only the transport pointer, which
 * SetTransport may swap between requests.
 */
#include "engine/device/http.h"

#include <mutex>

#include "engine/core/main_thread.h"
#include "engine/device/curl_http_transport.h"
#include "engine/device/http_transport.h"
#include "engine/device/worker_thread.h"

namespace engine {
namespace {

struct HttpService {
    // The TLS library's exit clean-up must come after the worker is joined: set up before this
    // constructor ends, it is torn down after the destructor.
    HttpService() { CurlHttpTransport::Prepare(); }

    std::shared_ptr<IHttpTransport> Transport() {
        std::lock_guard lock(mutex);
        // Built on first use, and again after ResetTransport has left the pointer null.
        if (!transport) transport = std::make_shared<CurlHttpTransport>();
        return transport;
    }

    std::mutex mutex;
    std::shared_ptr<IHttpTransport> transport;
    WorkerThread worker;  // last, so it is joined before the transport goes
};

HttpService& Service() {
    static HttpService service;
    return service;
}

std::string StatusError(long code) {
    return "HTTP error " + std::to_string(code);
}

std::shared_ptr<HttpRequest> Start(HttpTransportRequest request) {
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = Http::kDefaultTimeoutSeconds;
    if (request.maxReplyBytes == 0) request.maxReplyBytes = Http::kDefaultMaxReplyBytes;
    auto handle = std::make_shared<HttpRequest>(request.url);
    HttpService& service = Service();
    // A request keeps the transport it was started with, whatever a test swaps in later.
    std::shared_ptr<IHttpTransport> transport = service.Transport();
    // Both closures share ownership of the handle, so the caller may drop its own pointer before
    // the reply arrives and Finish still has an object to write to.
    service.worker.Push([handle, transport, request = std::move(request)](std::stop_token stop) {
        HttpTransportResponse response = transport->Perform(request, stop);
        MainThread::Post([handle, response = std::move(response)]() mutable {
            std::string error = response.error;
            // A transport error takes precedence over the status. Without one, a 404 gives "HTTP
            // error 404", and the reply body is still handed over with it.
            if (error.empty() && response.responseCode >= 400) error = StatusError(response.responseCode);
            handle->Finish(response.responseCode, std::move(response.body), std::move(error));
        });
    });
    return handle;
}

}  // namespace

void HttpRequest::Finish(long responseCode, std::string body, std::string error) {
    responseCode_ = responseCode;
    body_ = std::move(body);
    error_ = std::move(error);
    done_ = true;
}

std::shared_ptr<HttpRequest> Http::Get(std::string_view url, double timeoutSeconds,
                                       std::size_t maxReplyBytes) {
    HttpTransportRequest request;
    request.method = HttpMethod::Get;
    request.url = std::string(url);
    request.timeoutSeconds = timeoutSeconds;
    request.maxReplyBytes = maxReplyBytes;
    return Start(std::move(request));
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string_view url, const HttpFormFields& fields,
                                            double timeoutSeconds, std::size_t maxReplyBytes) {
    HttpTransportRequest request;
    request.method = HttpMethod::Post;
    request.url = std::string(url);
    request.body = EncodeFormFields(fields);
    request.contentType = "application/x-www-form-urlencoded";
    request.timeoutSeconds = timeoutSeconds;
    request.maxReplyBytes = maxReplyBytes;
    return Start(std::move(request));
}

void Http::SetTransport(std::shared_ptr<IHttpTransport> transport) {
    HttpService& service = Service();
    std::lock_guard lock(service.mutex);
    service.transport = std::move(transport);
}

void Http::ResetTransport() {
    SetTransport(nullptr);
}

}  // namespace engine
