#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/WebLimits.h"
#include "engine/net/WebReply.h"

namespace engine {

struct WebRequest;
class WebWorker;

// How a text reply is read. A body is read in the background, where waiting costs no frame: a
// large or hostile reply is refused or taken apart there, and the main thread only picks up the
// result.
struct TextReading {
    // A tighter limit than the client's for this kind of reply; 0 for the client's own.
    std::size_t largest_body_bytes = 0;
    // Run on a body that arrived whole, on the background thread; what it answers is the reply's
    // digest. None keeps the body only.
    std::function<std::any(std::string_view body)> digest;
};

// Whether an address is one the game fetches: http or https, with a host.
bool is_web_address(std::string_view address);

// Plain HTTP requests carried by one background thread (libcurl's multi interface), so no frame
// ever waits for the network. Each request answers a reply at once; the reply completes in the
// background and is read on the main thread once it is done. A request fails on a network
// error, an HTTP error status, a timeout, a body over the size limit, an address that is not
// http or https, or when the device has no network.
class WebClient {
public:
    // `reachable` tells whether the device has a network; without one it always has.
    explicit WebClient(WebLimits limits = {}, std::function<bool()> reachable = {});
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Requests made from now on obey the new limits.
    void set_limits(const WebLimits& limits);
    WebLimits limits() const;

    std::shared_ptr<WebReply> get_text(const std::string& address, TextReading reading = {});
    // The body is decoded as a JPEG or PNG picture, in the background too.
    std::shared_ptr<WebReply> get_picture(const std::string& address);
    std::shared_ptr<WebReply> post_json(const std::string& address, std::string body);

    // Requests handed to the background thread and not yet done.
    std::size_t in_flight() const;
    // Every request made so far, done or not.
    std::uint64_t requests_made() const { return requests_made_; }

private:
    std::shared_ptr<WebReply> submit(WebRequest request);

    WebLimits limits_;
    std::function<bool()> reachable_;
    // Started by the first request that needs it.
    std::unique_ptr<WebWorker> worker_;
    std::uint64_t requests_made_ = 0;
};

// Counts the frames in a row in which no request was in flight and none was made. A request on
// 127.0.0.1 can be asked and answered within one frame, so "none in flight" alone may be seen
// between a reply and the request it leads to; a few quiet frames in a row mean every reply has
// been taken and nothing more was asked.
class WebQuietFrames {
public:
    explicit WebQuietFrames(const WebClient& web) : web_(web) {}
    // Called once a frame; answers how many quiet frames in a row there have been.
    int observe();

private:
    const WebClient& web_;
    std::uint64_t requests_seen_ = 0;
    int quiet_ = 0;
};

}  // namespace engine
