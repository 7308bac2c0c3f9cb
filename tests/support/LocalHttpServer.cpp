/*
 * Serves canned HTTP replies on the loopback address, with one thread accepting and one more per
 * connection. A worker reads a single request, records it, looks up the route for its path and
 * sends the reply, whole or cut short as the route says. The mutex guards the routes, the recorded
 * requests and the connection and thread lists, and is not held while reading or sending. Workers
 * leave their descriptors open; the destructor closes them once every thread has ended.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace test_support {

namespace {

int listening_socket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below, so servers
    // running side by side do not clash.
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 64) != 0) {
        close(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

bool send_all(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a client that
        // hung up an error here rather than a SIGPIPE that would end the test process.
        const ssize_t sent = send(fd, data, length, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return true;
}

std::string status_text(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::size_t content_length(const std::string& head) {
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    const auto at = lower.find("content-length:");
    if (at == std::string::npos) return 0;
    // 15 is the length of "content-length:". stoul skips the space after it and stops at the line
    // end.
    return std::stoul(lower.substr(at + 15));
}

// Reads one request; false when the client went away first.
bool read_request(int fd, ReceivedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t head_end = std::string::npos;
    // The blank line may arrive split over two reads, so the search covers all the data so far,
    // not just the newest piece.
    while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string head = data.substr(0, head_end);
    const std::size_t length = content_length(head);
    // The read that completed the head may already have brought some of the body, so those bytes
    // are kept and count towards the length.
    std::string body = data.substr(head_end + 4);
    while (body.size() < length) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        body.append(buffer, static_cast<std::size_t>(got));
    }
    const auto first_space = head.find(' ');
    const auto second_space = head.find(' ', first_space + 1);
    request.method = head.substr(0, first_space);
    // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so two characters from 5 give "/a".
    request.path = head.substr(first_space + 1, second_space - first_space - 1);
    request.body = std::move(body);
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = listening_socket(port_);
    acceptor_ = std::thread([this] { accept_connections(); });
}

LocalHttpServer::~LocalHttpServer() {
    // Set before the shutdown, which wakes the blocked accept: the acceptor then sees the flag and
    // returns instead of trying again.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    // Once the acceptor has ended, no connection or worker can be added, so the lists below are
    // complete.
    acceptor_.join();
    close(listener_);
    {
        std::lock_guard lock(mutex_);
        for (int connection : connections_) shutdown(connection, SHUT_RDWR);
    }
    // Joined without the lock, because a worker may still need it to record its request or find
    // its route; holding it here would deadlock.
    for (std::thread& worker : workers_) worker.join();
    for (int connection : connections_) close(connection);
}

void LocalHttpServer::route(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LocalHttpServer::count_requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [&](const auto& r) { return r.path == path; }));
}

Route LocalHttpServer::route_for(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = routes_.find(path);
    // Returns a copy, so the worker can send it without the lock even if the route is replaced
    // meanwhile.
    return found == routes_.end() ? Route{404, "not here"} : found->second;
}

void LocalHttpServer::accept_connections() {
    while (!stopping_) {
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (stopping_) return;
            continue;
        }
        std::lock_guard lock(mutex_);
        connections_.push_back(connection);
        workers_.emplace_back([this, connection] { serve(connection); });
    }
}

void LocalHttpServer::serve(int connection) {
    ReceivedRequest request;
    if (!read_request(connection, request)) return;
    {
        std::lock_guard lock(mutex_);
        // Recorded before any reply goes out, so a client that has its answer will find its
        // request in the list.
        requests_.push_back(request);
    }
    const Route route = route_for(request.path);
    if (route.manner == Route::Manner::silent) {
        // Holds the connection until the test ends it.
        pollfd waiting{connection, POLLIN, 0};
        while (!stopping_) poll(&waiting, 1, 50);
        return;
    }
    const std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " +
                             status_text(route.status) +
                             "\r\nContent-Length: " + std::to_string(route.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    // "HTTP/1.1 200 OK" has 15 characters, so half a status line is the 7 of "HTTP/1.".
    const std::size_t head_sent =
        route.manner == Route::Manner::half_status_line ? head.find("\r\n") / 2 : head.size();
    if (!send_all(connection, head.data(), head_sent) || head_sent < head.size()) {
        shutdown(connection, SHUT_WR);
        return;
    }
    // The head has already announced the full size; for a body of 10 bytes only 5 follow before
    // the stream ends.
    const std::size_t sent =
        route.manner == Route::Manner::truncated ? route.body.size() / 2 : route.body.size();
    send_all(connection, route.body.data(), sent);
    shutdown(connection, SHUT_WR);
}

std::string refused_address() {
    int port = 0;
    // Listening for a moment gets a free port from the system; closing the socket then leaves
    // nobody there to answer.
    const int fd = listening_socket(port);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace test_support
