/*
 * Carries each web request as a fetch made by the page. add() numbers the request, keeps it in
 * open_, notes its worker in a map shared by all workers, and starts the fetch. The page answers
 * through tamberlo_fetch_done(), which uses the number to find the worker, whose finish() builds
 * the outcome and completes the reply. An answer whose number is no longer known is dropped.
 */
#include "engine/net/browser/FetchWorker.h"

#include <emscripten.h>

#include <cstdint>
#include <span>
#include <utility>

#include "engine/net/Picture.h"

// The page's fetches (page_fetch.js).
extern "C" {
void tamberlo_start_fetch(int id, const char* address, const char* body, double connect_seconds,
                          double total_seconds, double largest_bytes);
void tamberlo_cancel_fetch(int id);
}

namespace engine {

namespace {

// Fetch numbers are never reused, so an answer that comes after its worker went finds nothing.
int last_fetch = 0;
std::map<int, WebWorker*>& workers_by_fetch() {
    static std::map<int, WebWorker*> workers;
    return workers;
}

}  // namespace

WebWorker::~WebWorker() {
    // open_ is emptied first, so an answer arriving while a fetch is being cancelled finds no
    // request and the reply is completed only once.
    for (auto& [fetch, request] : std::exchange(open_, {})) {
        tamberlo_cancel_fetch(fetch);
        workers_by_fetch().erase(fetch);
        WebOutcome cancelled;
        cancelled.error = "the request was cancelled";
        request.reply->complete(std::move(cancelled));
    }
}

void WebWorker::add(WebRequest request) {
    const int fetch = ++last_fetch;
    const WebLimits limits = request.limits;
    // Address and body are copied because the request is moved into open_ before the fetch starts.
    // Their pointers hold only until add() returns.
    const std::string address = request.reply->address();
    const std::optional<std::string> body = request.json_body;
    open_.emplace(fetch, std::move(request));
    // Both maps are filled before the fetch starts, so that its answer finds the request however
    // early it comes.
    workers_by_fetch()[fetch] = this;
    tamberlo_start_fetch(fetch, address.c_str(), body ? body->c_str() : nullptr,
                         limits.connect_timeout_seconds, limits.total_timeout_seconds,
                         static_cast<double>(limits.largest_body_bytes));
}

void WebWorker::finish(int fetch, long status, std::string body, std::string error) {
    const auto found = open_.find(fetch);
    if (found == open_.end()) return;
    // Taken out of open_ before the reply completes, so the request no longer counts as in flight
    // while its picture is decoded or its reader runs.
    WebRequest request = std::move(found->second);
    open_.erase(found);
    WebOutcome outcome;
    outcome.status = status;
    if (!error.empty()) {
        outcome.error = std::move(error);
    } else if (status < 200 || status > 299) {
        outcome.error = "HTTP " + std::to_string(status);
    } else if (request.reply->kind() == WebReplyKind::picture) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
        DecodedPicture picture = decode_picture(
            {bytes, body.size()}, request.limits.largest_picture_side, request.reply->address());
        outcome.texture = std::move(picture.texture);
        outcome.error = std::move(picture.error);
    } else {
        outcome.body = std::move(body);
        digest_body(request, outcome);
    }
    request.reply->complete(std::move(outcome));
}

}  // namespace engine

// Called by the page, so it is kept and exported although no C++ code calls it. The error must be
// a terminated string, empty on success; the body goes by its length and may hold zero bytes.
extern "C" EMSCRIPTEN_KEEPALIVE void tamberlo_fetch_done(int fetch, int status, const char* body,
                                                         int length, const char* error) {
    auto& workers = engine::workers_by_fetch();
    const auto found = workers.find(fetch);
    if (found == workers.end()) return;
    engine::WebWorker* worker = found->second;
    // Removed before finish() runs, so a second answer with the same number is ignored.
    workers.erase(found);
    worker->finish(fetch, status, std::string(body, static_cast<std::size_t>(length)), error);
}
