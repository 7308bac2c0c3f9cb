#pragma once

#include <cstddef>
#include <map>

#include "engine/net/WebRequest.h"

namespace engine {

// WebClient's carrier in a browser: each request is one of the page's own fetches, with the
// limits of the desktop's libcurl worker (a connect timeout until the answer's headers, a total
// timeout, a body cut off as soon as it passes the size limit) and its error texts. Replies
// complete on the page's event loop, between frames, and pictures are decoded there. Requests
// still open when the worker goes fail as cancelled, and their fetches are aborted.
class WebWorker {
public:
    WebWorker() = default;
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void add(WebRequest request);
    std::size_t in_flight() const { return open_.size(); }

    // The page's answer to a fetch: the status (0 when none came), the body, or why it failed.
    void finish(int fetch, long status, std::string body, std::string error);

private:
    std::map<int, WebRequest> open_;
};

}  // namespace engine
