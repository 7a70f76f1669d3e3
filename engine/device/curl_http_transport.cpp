#include "engine/device/curl_http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct ReplySink {
    std::string& body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

// Taking less than offered aborts the transfer: a reply past the cap is never held whole.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<ReplySink*>(target);
    const size_t bytes = size * count;
    if (bytes > sink->maxBytes - sink->body.size()) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body.append(data, bytes);
    return bytes;
}

// Non-zero aborts the transfer: the process is shutting down.
int CheckStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

void CurlHttpTransport::Prepare() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransportResponse CurlHttpTransport::Perform(const HttpTransportRequest& request, std::stop_token stop) {
    Prepare();
    HttpTransportResponse response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "could not start an HTTP transfer";
        return response;
    }
    CURL* handle = curl.get();
    char errorText[CURL_ERROR_SIZE] = {};
    long timeoutMs = std::lround(request.timeoutSeconds * 1000.0);

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // signals would hit the whole process
    // Addresses come from settings and answers: never let one reach file:// or other schemes.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    if (timeoutMs > 0) curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    ReplySink sink{response.body, request.maxReplyBytes};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    // A declared length past the cap ends the exchange before any of the body is read.
    const auto declaredCap =
        std::min<std::uintmax_t>(request.maxReplyBytes, std::numeric_limits<curl_off_t>::max());
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(declaredCap));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CheckStop);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop);

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_slist* list = nullptr;
        if (!request.contentType.empty())
            list = curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
        list = curl_slist_append(list, "Expect:");  // no 100-continue round trip for small forms
        headers.reset(list);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    }

    CURLcode result = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.responseCode = 0;  // no usable answer, as for a network failure
        response.error = ReplyTooLargeError(request.maxReplyBytes);
        response.body.clear();
    } else if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        response.body.clear();
    }
    return response;
}

}  // namespace engine
