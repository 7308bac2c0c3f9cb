/*
 * Checks how web requests run, finish and fail, mostly against a small HTTP server on this
 * machine. A request hands back its reply object at once and the transfer goes on in the
 * background, so a test waits for the reply before it reads the status, text, texture or error.
 * Refused requests are the exception, as they are done by the time the call returns. The last
 * tests drive the worker directly with a web library that cannot be loaded, and count the frames
 * in which the web was quiet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/net/WebClient.h"
#include "engine/net/WebWorker.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SamplePictures.h"
#include "tests/support/WaitForReply.h"

namespace {

using test_support::LocalHttpServer;
using test_support::Route;
using test_support::wait_for_reply;

// Takes the size because picture data holds zero bytes, at which a plain C string would end.
std::string as_text(const unsigned char* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The short total time lets the case of the silent server fail after half a second; the other
// cases must finish within it too.
engine::WebLimits quick_limits() {
    engine::WebLimits limits;
    limits.connect_timeout_seconds = 2;
    limits.total_timeout_seconds = 0.5;
    return limits;
}

// The silent request goes first and stays open, so the second can only succeed if requests do not
// queue behind each other. The one still in flight at the end is the silent one.
TEST(WebClient, GetsATextReplyWithoutWaitingForIt) {
    LocalHttpServer server;
    server.route("/slow", {200, "", Route::Manner::silent});
    server.route("/game/compaign.html", {200, "com.a.b,Game"});
    engine::WebClient client;
    const auto waiting = client.get_text(server.url("/slow"));
    const auto reply = client.get_text(server.url("/game/compaign.html"));
    EXPECT_FALSE(waiting->is_done());
    ASSERT_TRUE(wait_for_reply(reply));
    EXPECT_TRUE(reply->succeeded()) << reply->error();
    EXPECT_EQ(reply->status(), 200);
    EXPECT_EQ(reply->text(), "com.a.b,Game");
    EXPECT_FALSE(waiting->is_done());
    EXPECT_EQ(client.in_flight(), 1u);
}

TEST(WebClient, FailsEveryFaultOfTheServerWithItsReason) {
    LocalHttpServer server;
    server.route("/broken", {500, "oops"});
    server.route("/cut", {200, std::string(100000, 'x'), Route::Manner::truncated});
    // 50 << 20 is 52428800 bytes, well over the limit of 16777216.
    server.route("/huge", {200, std::string(50u << 20, 'x')});
    server.route("/silent", {200, "", Route::Manner::silent});
    struct Case {
        std::string address;
        const char* reason;
    };
    engine::WebClient client(quick_limits());
    // The reasons are fragments of the messages: "onnect" leaves out its first letter so that it
    // matches with a capital or a small one.
    for (const Case& c : {
             Case{test_support::refused_address() + "compaign.html", "onnect"},
             Case{server.url("/broken"), "HTTP 500"},
             Case{server.url("/missing"), "HTTP 404"},
             Case{server.url("/cut"), "bytes remaining"},
             Case{server.url("/huge"), "larger than 16777216 bytes"},
             Case{server.url("/silent"), "timed out"},
         }) {
        const auto reply = client.get_text(c.address);
        ASSERT_TRUE(wait_for_reply(reply)) << c.address;
        EXPECT_FALSE(reply->succeeded()) << c.address;
        // A body that arrived in part, as from "/cut", must not be handed on as if it were the
        // reply.
        EXPECT_TRUE(reply->text().empty()) << c.address;
        EXPECT_NE(reply->error().find(c.reason), std::string::npos)
            << c.address << ": " << reply->error();
    }
}

// A reading of its own: a tighter limit, and the body taken apart on the web's thread, so the
// main thread picks up only the result; a reader that fails fails its reply, not the thread.
TEST(WebClient, ReadsATextReplyInTheBackgroundWithinItsOwnLimit) {
    LocalHttpServer server;
    server.route("/small", {200, "a,b,c"});
    // One byte over the reading's limit of 4096, so the border itself is tested.
    server.route("/large", {200, std::string(4097, 'x')});
    engine::WebClient client;
    const std::thread::id main_thread = std::this_thread::get_id();
    // Atomic because the reader writes it on the web's thread while the test reads it on this one.
    std::atomic<bool> read_on_main_thread{false};
    const engine::TextReading reading{4096, [&](std::string_view body) -> std::any {
                                          if (body == "throw") throw std::runtime_error("bad");
                                          read_on_main_thread =
                                              std::this_thread::get_id() == main_thread;
                                          // std::count gives a std::ptrdiff_t here, and that exact
                                          // type goes into the std::any. The digest must be asked
                                          // for as the same type: "a,b,c" gives 2, while asking
                                          // for a string gives null.
                                          return std::count(body.begin(), body.end(), ',');
                                      }};
    const auto small = client.get_text(server.url("/small"), reading);
    const auto large = client.get_text(server.url("/large"), reading);
    ASSERT_TRUE(wait_for_reply(small));
    ASSERT_TRUE(wait_for_reply(large));
    ASSERT_TRUE(small->succeeded()) << small->error();
    ASSERT_NE(small->digest<std::ptrdiff_t>(), nullptr);
    EXPECT_EQ(*small->digest<std::ptrdiff_t>(), 2);
    EXPECT_EQ(small->digest<std::string>(), nullptr);
    EXPECT_FALSE(read_on_main_thread);
    EXPECT_FALSE(small->too_large());
    EXPECT_FALSE(large->succeeded());
    EXPECT_TRUE(large->too_large());
    EXPECT_EQ(large->error(), "the reply is larger than 4096 bytes");
    EXPECT_EQ(large->digest<std::ptrdiff_t>(), nullptr);

    server.route("/throws", {200, "throw"});
    const auto thrown = client.get_text(server.url("/throws"), reading);
    ASSERT_TRUE(wait_for_reply(thrown));
    EXPECT_EQ(thrown->error(), "the reply cannot be read: bad");
    // Uses the same client after the reader threw, and without a reading, to show that later
    // requests are still served.
    const auto after = client.get_text(server.url("/small"));
    ASSERT_TRUE(wait_for_reply(after));
    EXPECT_TRUE(after->succeeded()) << after->error();
}

TEST(WebClient, FetchesOnlyHttpAndHttpsAndOnlyWithANetwork) {
    LocalHttpServer server;
    server.route("/a", {200, "a"});
    bool network = true;
    // The check captures the flag by reference, so changing it below takes effect on the client's
    // next request.
    engine::WebClient client({}, [&] { return network; });
    for (const std::string address : {"file:///etc/passwd", "ftp://127.0.0.1/a", "gopher://x/",
                                      "http://", "http:///a", "/a", "", "javascript:alert(1)"}) {
        const auto reply = client.get_text(address);
        // Asserted without waiting: an address of the wrong kind is refused within the call
        // itself.
        ASSERT_TRUE(reply->is_done()) << address;
        EXPECT_EQ(reply->error(), "only http and https addresses are fetched") << address;
    }
    network = false;
    const auto offline = client.get_text(server.url("/a"));
    ASSERT_TRUE(offline->is_done());
    EXPECT_EQ(offline->error(), "the device has no network");
    // The route exists and would have answered, so a count of zero shows that the request was
    // stopped before it was sent.
    EXPECT_EQ(server.count_requests("/a"), 0u);
    network = true;
    const auto upper = client.get_text("HTTP://127.0.0.1:" + server.url("/a").substr(17));
    ASSERT_TRUE(wait_for_reply(upper));
    EXPECT_TRUE(upper->succeeded()) << upper->error();
}

TEST(WebClient, DecodesPicturesAndFailsWhatIsNoPicture) {
    LocalHttpServer server;
    server.route("/ads.jpg",
                 {200, as_text(test_support::tiny_jpeg, sizeof test_support::tiny_jpeg)});
    // A PNG under a name ending in .jpg: the bytes decide the format, not the address.
    server.route("/1.jpg", {200, as_text(test_support::tiny_png, sizeof test_support::tiny_png)});
    server.route("/2.jpg", {200, "<html>this is a web page</html>"});
    engine::WebClient client;
    const auto jpeg = client.get_picture(server.url("/ads.jpg"));
    const auto png = client.get_picture(server.url("/1.jpg"));
    const auto page = client.get_picture(server.url("/2.jpg"));
    for (const auto& reply : {jpeg, png, page}) ASSERT_TRUE(wait_for_reply(reply));
    ASSERT_TRUE(jpeg->texture()) << jpeg->error();
    EXPECT_EQ(jpeg->texture()->width(), 16);
    ASSERT_TRUE(png->texture()) << png->error();
    EXPECT_EQ(png->texture()->height(), 2);
    EXPECT_FALSE(page->succeeded());
    EXPECT_FALSE(page->texture());
    EXPECT_EQ(page->error(), "not a JPEG or PNG picture");
}

TEST(WebClient, RefusesPicturesLargerThanTheLimit) {
    LocalHttpServer server;
    server.route("/ads.jpg",
                 {200, as_text(test_support::tiny_jpeg, sizeof test_support::tiny_jpeg)});
    engine::WebLimits limits;
    // The sample is 16x8, so its height just fits and its width is what exceeds the limit.
    limits.largest_picture_side = 8;
    engine::WebClient client(limits);
    const auto reply = client.get_picture(server.url("/ads.jpg"));
    ASSERT_TRUE(wait_for_reply(reply));
    EXPECT_FALSE(reply->texture());
    EXPECT_NE(reply->error().find("16x8, larger than 8"), std::string::npos) << reply->error();
}

TEST(WebClient, PostsJson) {
    LocalHttpServer server;
    server.route("/collect", {200, "{}"});
    engine::WebClient client;
    const auto reply = client.post_json(server.url("/collect"), R"({"events":[]})");
    ASSERT_TRUE(wait_for_reply(reply));
    EXPECT_TRUE(reply->succeeded()) << reply->error();
    const auto received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, R"({"events":[]})");
}

// The client goes at the end of the inner block while its request is still open. The shared reply
// outlives it and must be done as soon as the destructor returns, so nothing waits for it here;
// otherwise whoever polls the reply would do so for ever.
TEST(WebClient, CancelsWhatIsStillOpenWhenItGoes) {
    LocalHttpServer server;
    server.route("/silent", {200, "", Route::Manner::silent});
    std::shared_ptr<engine::WebReply> reply;
    {
        engine::WebClient client;
        reply = client.get_text(server.url("/silent"));
    }
    ASSERT_TRUE(reply->is_done());
    EXPECT_EQ(reply->error(), "the request was cancelled");
}

// A reply asked and answered between two looks leaves nothing in flight at either; it still
// breaks the run of quiet frames, since what it brings may lead to another request.
// The web library is loaded by the worker when the game first uses the web; a system without it
// still plays, each request failing with the reason, and the worker still stops when it goes.
TEST(WebWorker, WithoutTheWebLibraryEveryRequestFailsWithTheReason) {
    auto first =
        std::make_shared<engine::WebReply>("http://127.0.0.1/a", engine::WebReplyKind::text);
    auto second =
        std::make_shared<engine::WebReply>("http://127.0.0.1/b", engine::WebReplyKind::picture);
    auto left =
        std::make_shared<engine::WebReply>("http://127.0.0.1/c", engine::WebReplyKind::text);
    {
        // The worker is given its loader as a function, which lets the test name a library that
        // does not exist.
        engine::WebWorker worker([] { return engine::load_curl("libtamberlo-no-such-curl.so"); });
        worker.add({first, {}, std::nullopt, {}});
        // Differs from the first in kind and in carrying a body, to show that the failure depends
        // on neither.
        worker.add({second, {}, std::string("{}"), {}});
        ASSERT_TRUE(wait_for_reply(first));
        ASSERT_TRUE(wait_for_reply(second));
        for (const auto& reply : {first, second}) {
            EXPECT_FALSE(reply->succeeded());
            EXPECT_NE(reply->error().find("the web library cannot be loaded: "), std::string::npos)
                << reply->error();
            EXPECT_NE(reply->error().find("libtamberlo-no-such-curl.so"), std::string::npos);
        }
        EXPECT_EQ(worker.in_flight(), 0u);
        // Added right before the worker goes, so it may or may not be picked up first. Only its
        // being done is checked, not the reason.
        worker.add({left, {}, std::nullopt, {}});
    }
    EXPECT_TRUE(left->is_done());
}

// Each look returns the length of the current run of quiet frames. The request made after the
// first look resets the run to 0 although nothing is in flight by then, and counting starts again
// at 1 on the next look.
TEST(WebQuietFrames, CountOnlyFramesWithNothingInFlightAndNothingAsked) {
    LocalHttpServer server;
    server.route("/game/compaign.html", {200, "com.a.b,Game"});
    engine::WebClient client;
    engine::WebQuietFrames quiet(client);
    EXPECT_EQ(quiet.observe(), 1);
    const auto reply = client.get_text(server.url("/game/compaign.html"));
    ASSERT_TRUE(wait_for_reply(reply));
    ASSERT_EQ(client.in_flight(), 0u);
    EXPECT_EQ(quiet.observe(), 0);
    EXPECT_EQ(quiet.observe(), 1);
    EXPECT_EQ(quiet.observe(), 2);
}

}  // namespace
