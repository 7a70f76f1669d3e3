#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, on its own thread. It serves a fixed
// number of requests with one canned answer (or holds them unanswered) and records what it got. An answer
// without a declared length ends when the server closes the connection.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LocalHttpServer {
  public:
    enum class Mode { Answer, AnswerWithoutLength, NeverAnswer };

    struct Received {
        std::string method;
        std::string target;
        std::string headers;  // raw header lines
        std::string body;
        std::string Header(const std::string& name) const;  // by name, ignoring case; empty when absent
    };

    LocalHttpServer(int requestsToServe, int status, std::string body, Mode mode = Mode::Answer);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& target) const;
    std::vector<Received> received() const;

  private:
    void Serve();
    bool ReadRequest(int client, Received& request);
    bool WaitReadable(int fd) const;

    int requestsToServe_;
    int status_;
    std::string body_;
    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    std::thread thread_;
};

}  // namespace engine::test
