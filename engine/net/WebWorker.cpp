/*
 * Carries web requests on one thread with libcurl's multi interface. add() queues a request under
 * the mutex and wakes the thread; run() takes the queue, makes a Transfer of each request, lets
 * curl move the data and completes the replies of transfers that ended, decoding or digesting the
 * body first. The mutex guards only the queue and the stop flag; the transfers belong to the
 * thread until the destructor has joined it and cancels what is left. A request raises in_flight_
 * once and lowers it once, after its reply is complete.
 */
#include "engine/net/WebWorker.h"

#include <mutex>
#include <utility>

#include "engine/net/Picture.h"

namespace engine {

namespace {

// Long enough for the worker to notice curl's own timeouts; a new request wakes it at once.
constexpr int longest_idle_wait_ms = 1000;
constexpr long most_redirects = 5;
constexpr const char* fetched_protocols = "http,https";

// Rounds to the nearest millisecond: 0.25 becomes 250.5 and is cut to 250. Zero or less gives 0,
// which curl reads as its default connect timeout or, for the whole transfer, as no timeout.
long milliseconds(double seconds) {
    return seconds <= 0 ? 0 : static_cast<long>(seconds * 1000.0 + 0.5);
}

std::string size_text(std::size_t bytes) {
    return std::to_string(bytes) + " bytes";
}

WebOutcome failure(std::string why) {
    WebOutcome outcome;
    outcome.error = std::move(why);
    return outcome;
}

// A reader that fails must not end the thread that carries every request.
void digest(const WebRequest& request, WebOutcome& outcome) {
    if (!request.digest) return;
    try {
        outcome.digest = request.digest(outcome.body);
    } catch (const std::exception& failure) {
        outcome.error = std::string("the reply cannot be read: ") + failure.what();
    }
}

}  // namespace

// What must stay in place while curl works on one request. curl holds raw pointers to this object
// and to error_text, so it is never copied and lives behind a unique_ptr, whose moves leave its
// address unchanged.
struct WebWorker::Transfer {
    Transfer(const CurlLibrary& library, WebRequest what)
        : curl(library), request(std::move(what)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const CurlLibrary& curl;
    WebRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool too_large = false;
    char error_text[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (headers) curl.slist_free_all(headers);
        if (easy) curl.easy_cleanup(easy);
    }

    // Stops the transfer as soon as the body would pass the limit, whatever the server
    // announced.
    static std::size_t take_body(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        // Exactly the limit still passes: with a limit of 100 and 90 bytes held, 10 more are kept
        // and 11 stop the transfer. Answering less than was offered makes curl report a write
        // error, so too_large keeps the real cause for finish().
        if (transfer.body.size() + length > transfer.request.limits.largest_body_bytes) {
            transfer.too_large = true;
            return 0;
        }
        transfer.body.append(data, length);
        return length;
    }
};

WebWorker::WebWorker(std::function<CurlLoad()> load) : load_(std::move(load)) {
    // Started in the constructor's body, when the members run() uses have all been built.
    thread_ = std::thread([this] { run(); });
}

// The order matters. The flag is raised under the mutex so that a thread about to wait cannot miss
// it, and both kinds of wait are woken. Only after the join may this thread touch transfers_, and
// the multi handle goes last, once its easy handles are removed.
WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_or_stopping_.notify_one();
    if (CURLM* multi = multi_.load()) curl_->multi_wakeup(multi);
    thread_.join();
    cancel_everything();
    if (CURLM* multi = multi_.load()) curl_->multi_cleanup(multi);
}

void WebWorker::add(WebRequest request) {
    // Counted before it is queued; otherwise the thread could finish it first and take the
    // unsigned count below zero.
    in_flight_.fetch_add(1);
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(request));
    }
    queued_or_stopping_.notify_one();
    // Before the library is loaded there is nothing to wake: the thread takes what is queued
    // as soon as it is.
    if (CURLM* multi = multi_.load()) curl_->multi_wakeup(multi);
}

// Swaps the queue out and reads the flag under one lock, so requests are begun without holding up
// add().
std::vector<WebRequest> WebWorker::take_queued(bool& stopping) {
    std::lock_guard lock(mutex_);
    stopping = stopping_;
    return std::exchange(queued_, {});
}

void WebWorker::run() {
    const CurlLoad loaded = load_();
    if (!loaded.library) return refuse_everything(loaded.error);
    curl_ = loaded.library;
    // Stored after curl_ is set: other threads use curl_ only once they have read a multi_ that is
    // not null, which also makes the write to curl_ visible to them.
    multi_.store(curl_->multi_init());
    for (;;) {
        bool stopping = false;
        for (WebRequest& request : take_queued(stopping)) begin(std::move(request));
        if (stopping) return;
        int running = 0;
        curl_->multi_perform(multi_, &running);
        finish_done_transfers();
        // A wakeup sent after the queue was taken but before this call is not lost: it makes the
        // poll return at once.
        curl_->multi_poll(multi_, nullptr, 0, longest_idle_wait_ms, nullptr);
    }
}

// Takes the place of the loop in run() when the library did not load. Waiting releases the mutex,
// so add() can still queue.
void WebWorker::refuse_everything(const std::string& why) {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_or_stopping_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        for (WebRequest& request : std::exchange(queued_, {})) {
            request.reply->complete(failure(why));
            in_flight_.fetch_sub(1);
        }
        // Checked after the queue is emptied, so requests added just before the stop get their
        // answer too.
        if (stopping_) return;
    }
}

void WebWorker::begin(WebRequest request) {
    auto transfer = std::make_unique<Transfer>(*curl_, std::move(request));
    CURL* easy = curl_->easy_init();
    transfer->easy = easy;
    const WebLimits& limits = transfer->request.limits;
    curl_->easy_setopt(easy, CURLOPT_URL, transfer->request.reply->address().c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, fetched_protocols);
    // A redirect leads to an address that is_web_address() never saw, so the protocols are limited
    // there as well.
    curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, fetched_protocols);
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, most_redirects);
    // Keeps curl from using signals for its timeouts, which would affect the whole process from
    // this thread.
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                       milliseconds(limits.connect_timeout_seconds));
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(limits.total_timeout_seconds));
    // Refuses a body by its announced size before it is read; take_body() counts what really
    // arrives.
    curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                       static_cast<curl_off_t>(limits.largest_body_bytes));
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::take_body);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error_text);
    curl_->easy_setopt(easy, CURLOPT_USERAGENT, "tamberlo");
    if (const auto& json = transfer->request.json_body) {
        // curl does not copy the list, so the Transfer keeps it until the request is over.
        transfer->headers = curl_->slist_append(nullptr, "Content-Type: application/json");
        curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        // The size must be set before the body is copied, or curl would measure the body up to its
        // first zero byte.
        curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(json->size()));
        curl_->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, json->c_str());
    }
    curl_->multi_add_handle(multi_, easy);
    transfers_.emplace(easy, std::move(transfer));
}

void WebWorker::finish_done_transfers() {
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
        // finish() removes the handle, after which the message is no longer valid, so its handle
        // and result are passed on by value.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

void WebWorker::finish(CURL* easy, CURLcode result) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    Transfer& transfer = *found->second;
    curl_->multi_remove_handle(multi_, easy);
    const std::size_t limit = transfer.request.limits.largest_body_bytes;
    WebOutcome outcome;
    curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.status);
    // Tested before the other results, because a body stopped by take_body() would otherwise be
    // reported as a plain write error.
    if (transfer.too_large || result == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "the reply is larger than " + size_text(limit);
        outcome.too_large = true;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        outcome.error = std::string("timed out: ") + transfer.error_text;
    } else if (result != CURLE_OK) {
        // curl does not fill the error buffer for every failure; an empty one falls back to the
        // general text for the code.
        outcome.error = transfer.error_text[0] ? transfer.error_text : curl_->easy_strerror(result);
    } else if (outcome.status < 200 || outcome.status > 299) {
        outcome.error = "HTTP " + std::to_string(outcome.status);
    } else if (transfer.request.reply->kind() == WebReplyKind::picture) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(transfer.body.data());
        DecodedPicture picture = decode_picture({bytes, transfer.body.size()},
                                                transfer.request.limits.largest_picture_side,
                                                transfer.request.reply->address());
        outcome.texture = std::move(picture.texture);
        outcome.error = std::move(picture.error);
    } else {
        outcome.body = std::move(transfer.body);
        digest(transfer.request, outcome);
    }
    complete(transfer, std::move(outcome));
    transfers_.erase(found);
}

// Runs on the destroying thread after the join. If the library never loaded, transfers_ is empty
// and curl_, still null, is not used.
void WebWorker::cancel_everything() {
    for (auto& [easy, transfer] : transfers_) {
        curl_->multi_remove_handle(multi_, easy);
        complete(*transfer, failure("the request was cancelled"));
    }
    transfers_.clear();
    bool stopping = false;
    for (WebRequest& request : take_queued(stopping)) {
        request.reply->complete(failure("the request was cancelled"));
        in_flight_.fetch_sub(1);
    }
}

void WebWorker::complete(Transfer& transfer, WebOutcome outcome) {
    // The reply is published before the count drops, so whoever sees nothing in flight finds every
    // handed-over reply done.
    transfer.request.reply->complete(std::move(outcome));
    in_flight_.fetch_sub(1);
}

}  // namespace engine
