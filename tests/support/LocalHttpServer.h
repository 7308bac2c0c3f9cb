#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// How the server answers one path.
struct Route {
    enum class Manner {
        // The whole reply.
        full,
        // Announces the whole body, sends the first half, then hangs up.
        truncated,
        // Reads the request and never answers.
        silent,
        // Sends the first half of the status line, then hangs up.
        half_status_line,
    };
    int status = 200;
    std::string body;
    Manner manner = Manner::full;
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
};

// A small HTTP server on 127.0.0.1 for tests of the game's web requests: each path answers as
// its route says (404 for paths without one) and every request is recorded. It stops, hanging
// up on whatever is still open, when destroyed.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void route(const std::string& path, Route route);
    // "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path = "/") const;
    std::vector<ReceivedRequest> requests() const;
    std::size_t count_requests(const std::string& path) const;

private:
    void accept_connections();
    void serve(int connection);
    Route route_for(const std::string& path) const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<ReceivedRequest> requests_;
    std::vector<int> connections_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// An address on 127.0.0.1 where nothing listens, so connecting is refused.
std::string refused_address();

}  // namespace test_support
