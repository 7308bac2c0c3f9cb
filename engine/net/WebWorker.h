#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebLimits.h"
#include "engine/net/WebReply.h"

namespace engine {

struct WebRequest {
    std::shared_ptr<WebReply> reply;
    WebLimits limits;
    // A POST with this JSON body; a GET without one.
    std::optional<std::string> json_body;
    // Run here on a text body that arrived whole (TextReading::digest).
    std::function<std::any(std::string_view)> digest;
};

// The background thread behind WebClient: it loads libcurl, drives every transfer with its multi
// interface, decodes pictures, and completes each reply when its transfer ends. Replies still
// open when it is destroyed fail as cancelled; without the library, every request fails with the
// reason.
class WebWorker {
public:
    explicit WebWorker(std::function<CurlLoad()> load = [] { return load_curl(); });
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void add(WebRequest request);
    std::size_t in_flight() const { return in_flight_.load(); }

private:
    struct Transfer;

    void run();
    void refuse_everything(const std::string& why);
    std::vector<WebRequest> take_queued(bool& stopping);
    void begin(WebRequest request);
    void finish_done_transfers();
    void finish(CURL* easy, CURLcode result);
    void cancel_everything();
    void complete(Transfer& transfer, WebOutcome outcome);

    std::function<CurlLoad()> load_;
    std::mutex mutex_;
    std::condition_variable queued_or_stopping_;
    std::vector<WebRequest> queued_;
    bool stopping_ = false;

    // Set by the background thread once the library is loaded, before it first takes requests.
    const CurlLibrary* curl_ = nullptr;
    std::atomic<CURLM*> multi_{nullptr};
    // Touched by the background thread only.
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::atomic<std::size_t> in_flight_{0};
    std::thread thread_;
};

}  // namespace engine
