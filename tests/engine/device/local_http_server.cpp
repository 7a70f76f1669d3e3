/*
 * Answers HTTP requests on a loopback port from a background thread, so that client code can be
 * tested over real sockets. The constructor binds, listens and learns the port before it starts
 * the thread, so a URL can be used as soon as construction ends. The thread takes one connection
 * at a time: it reads the request, stores it under the mutex, then sends the canned reply or holds
 * the connection. Waits for connections and incoming bytes use short polls that also check the
 * stop flag, which is how the destructor gets the thread to end.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine::test {
namespace {

// Checked before each read, so the data held can pass this by up to one buffer.
constexpr std::size_t kMaxRequestBytes = 1 << 20;

std::string Lower(std::string text) {
    // The parameter is unsigned because tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a client that hung up, as one does when it cuts off a large reply,
        // into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string LocalHttpServer::Received::Header(const std::string& name) const {
    // The colon is part of the match, so asking for "Content" does not find "Content-Length".
    std::string wanted = Lower(name) + ":";
    std::size_t start = 0;
    while (start < headers.size()) {
        std::size_t end = headers.find("\r\n", start);
        // The stored block has no line break after its last header, so that line ends where the
        // block does.
        if (end == std::string::npos) end = headers.size();
        std::string line = headers.substr(start, end - start);
        if (Lower(line.substr(0, wanted.size())) == wanted) {
            std::string value = line.substr(wanted.size());
            // For a value that is empty or all spaces the search gives npos, and the erase then
            // clears the whole value.
            value.erase(0, value.find_first_not_of(' '));
            return value;
        }
        start = end + 2;
    }
    return {};
}

LocalHttpServer::LocalHttpServer(int requestsToServe, int status, std::string body, Mode mode)
    : requestsToServe_(requestsToServe), status_(status), body_(std::move(body)), mode_(mode) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free port; getsockname then tells which one it gave.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("could not start the test HTTP server");
    port_ = ntohs(address.sin_port);
    // Started last, because the thread reads the listener and the other members at once.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The order matters: the flag ends the thread's waits, the join makes sure it is done with the
    // listener, and only then may the descriptor be closed and its number reused.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LocalHttpServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<LocalHttpServer::Received> LocalHttpServer::received() const {
    // The server thread may be appending at this moment, so the copy is made under the lock.
    std::lock_guard lock(mutex_);
    return received_;
}

// Short waits, so the destructor's stop request is seen quickly.
bool LocalHttpServer::WaitReadable(int fd) const {
    while (!stop_) {
        pollfd entry{fd, POLLIN, 0};
        int ready = ::poll(&entry, 1, 20);
        // This also covers a hang-up or an error on the socket; the recv that follows reports
        // those as zero or less.
        if (ready > 0) return true;
        if (ready < 0) return false;
    }
    return false;
}

bool LocalHttpServer::ReadRequest(int client, Received& request) {
    std::string data;
    std::size_t headerEnd;
    // A read can end anywhere, so the search covers all data so far and finds a blank line split
    // over two reads.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        char buffer[4096];
        if (data.size() > kMaxRequestBytes || !WaitReadable(client)) return false;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t lineEnd = data.find("\r\n");
    std::string requestLine = data.substr(0, lineEnd);
    std::size_t space1 = requestLine.find(' '), space2 = requestLine.rfind(' ');
    request.method = requestLine.substr(0, space1);
    // The target lies between the first and the last space. In "GET /list?week=3 HTTP/1.1" these
    // are at 3 and 16, which gives 12 characters from position 4.
    request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    request.headers = data.substr(lineEnd + 2, headerEnd - lineEnd - 2);
    // The last read may have brought the start of the body along; the loop below fetches only the
    // rest.
    request.body = data.substr(headerEnd + 4);
    std::string length = request.Header("Content-Length");
    std::size_t wanted = length.empty() ? 0 : std::stoul(length);
    while (request.body.size() < wanted && request.body.size() < kMaxRequestBytes) {
        char buffer[4096];
        if (!WaitReadable(client)) return false;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void LocalHttpServer::Serve() {
    // A connection uses up a turn even when accepting or reading it fails.
    for (int served = 0; served < requestsToServe_ && WaitReadable(listener_); ++served) {
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Received request;
        if (ReadRequest(client, request)) {
            {
                // Stored before the reply goes out, so a test that has seen the answer will also
                // find the request in received().
                std::lock_guard lock(mutex_);
                received_.push_back(request);
            }
            if (mode_ != Mode::NeverAnswer) {
                // A 6-byte body gives "Content-Length: 6". Without the header, the close below is
                // what marks the end of the body.
                const std::string length = mode_ == Mode::Answer
                                               ? "Content-Length: " + std::to_string(body_.size()) + "\r\n"
                                               : std::string();
                SendAll(client, "HTTP/1.1 " + std::to_string(status_) + " Canned\r\n" + length +
                                    "Connection: close\r\n\r\n" + body_);
            } else {
                // Hold the connection unanswered until the client gives up or the server stops.
                char sink[256];
                while (WaitReadable(client) && ::recv(client, sink, sizeof sink, 0) > 0) {
                }
            }
        }
        ::close(client);
    }
}

}  // namespace engine::test
