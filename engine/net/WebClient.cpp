/*
 * Turns an address into a reply that is either failed on the spot or handed to a WebWorker. The
 * three request methods differ only in the kind, limits, body and reader they pack into a
 * WebRequest; submit() counts it, checks address and network, and starts the worker on first need.
 * Limits are copied into each request, so set_limits() leaves earlier requests alone.
 * WebQuietFrames compares the request count and in_flight() from frame to frame.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/net/WebWorker.h"

namespace engine {

namespace {

// Ignores case in the address only, so the scheme must be given in lower case.
bool starts_with_scheme(std::string_view address, std::string_view scheme) {
    // std::equal reads as many characters of the address as the scheme has, so a shorter address
    // must be turned away first.
    if (address.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), address.begin(), [](char wanted, char given) {
        return std::tolower(static_cast<unsigned char>(given)) == wanted;
    });
}

std::shared_ptr<WebReply> failed_at_once(std::shared_ptr<WebReply> reply, std::string why) {
    WebOutcome outcome;
    outcome.error = std::move(why);
    reply->complete(std::move(outcome));
    return reply;
}

}  // namespace

bool is_web_address(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!starts_with_scheme(address, scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        return !rest.empty() && rest.front() != '/';
    }
    return false;
}

WebClient::WebClient(WebLimits limits, std::function<bool()> reachable)
    : limits_(limits), reachable_(std::move(reachable)) {}

// Defined here because destroying the unique_ptr needs the whole WebWorker type, which the header
// only declares.
WebClient::~WebClient() = default;

void WebClient::set_limits(const WebLimits& limits) {
    limits_ = limits;
}

WebLimits WebClient::limits() const {
    return limits_;
}

std::shared_ptr<WebReply> WebClient::get_text(const std::string& address, TextReading reading) {
    WebLimits limits = limits_;
    if (reading.largest_body_bytes > 0) {
        // A reading can tighten the client's limit but not widen it: with 16 MiB set, asking for
        // 64 MiB still gives 16 MiB.
        limits.largest_body_bytes = std::min(limits.largest_body_bytes, reading.largest_body_bytes);
    }
    return submit({std::make_shared<WebReply>(address, WebReplyKind::text),
                   limits,
                   {},
                   std::move(reading.digest)});
}

std::shared_ptr<WebReply> WebClient::get_picture(const std::string& address) {
    return submit({std::make_shared<WebReply>(address, WebReplyKind::picture), limits_, {}, {}});
}

// An empty body is still a body, so the request stays a POST.
std::shared_ptr<WebReply> WebClient::post_json(const std::string& address, std::string body) {
    return submit(
        {std::make_shared<WebReply>(address, WebReplyKind::text), limits_, std::move(body), {}});
}

std::size_t WebClient::in_flight() const {
    return worker_ ? worker_->in_flight() : 0;
}

std::shared_ptr<WebReply> WebClient::submit(WebRequest request) {
    // Counted before the checks, so a request that fails at once also breaks a run of quiet
    // frames.
    ++requests_made_;
    std::shared_ptr<WebReply> reply = request.reply;
    if (!is_web_address(reply->address())) {
        return failed_at_once(reply, "only http and https addresses are fetched");
    }
    if (reachable_ && !reachable_()) return failed_at_once(reply, "the device has no network");
    if (!worker_) worker_ = std::make_unique<WebWorker>();
    worker_->add(std::move(request));
    return reply;
}

int WebQuietFrames::observe() {
    const std::uint64_t made = web_.requests_made();
    // With the count going 2, 3, 3, 3 and nothing in flight, the frame that first sees 3 answers 0
    // and the next two answer 1 and 2.
    quiet_ = web_.in_flight() == 0 && made == requests_seen_ ? quiet_ + 1 : 0;
    requests_seen_ = made;
    return quiet_;
}

}  // namespace engine
