/*
 * Runs the analytics service against a local HTTP server and checks that events survive failed
 * deliveries, cut answers, a dead process and damaged lines. An event is appended to the queue
 * file when it is sent; frames then post waiting events in batches to the collector, and a
 * complete success answer removes them from the file. The file is the state shared between worlds,
 * so a second world on the same path plays the next run. Retry waits follow the game's clock while
 * HTTP answers take real time, so the helpers pace frames with short sleeps.
 */
#include "services/Analytics.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using test_support::LocalHttpServer;
using test_support::Route;

class AnalyticsDelivery : public ::testing::Test {
protected:
    AnalyticsDelivery() {
        // A random suffix keeps test processes running side by side out of each other's queue.
        folder = std::filesystem::temp_directory_path() /
                 ("tamberlo-analytics-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
        queue_file = folder / "analytics_queue.jsonl";
    }
    ~AnalyticsDelivery() override { std::filesystem::remove_all(folder); }

    // A world whose analytics keep their queue in the test's folder.
    std::unique_ptr<engine::World> new_world() {
        auto world = std::make_unique<engine::World>();
        // Opening the queue also reads what an earlier world left in the file, so those events
        // count as waiting before the first frame.
        world->service<services::Analytics>().open_queue(queue_file);
        return world;
    }

    // Frames, a millisecond apart in real time, until the condition holds; false after 20000.
    static bool run_until(engine::World& world, const std::function<bool()>& done) {
        // The sleep gives the server real time to answer. The bound amounts to at least 20 real
        // seconds and, at sixty frames a second, about 333 seconds of game time, far beyond the
        // first retry waits.
        for (int frame = 0; frame < 20000; ++frame) {
            if (done()) return true;
            world.run_frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Looks once more, because the last frame may have fulfilled the condition.
        return done();
    }

    // A missing file gives an empty list, the same as an emptied one.
    std::vector<std::string> queue_lines() const {
        std::ifstream in(queue_file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Flattens the batches in order of arrival. Requests that were answered with an error are
    // included, so an event sent twice appears twice.
    static std::vector<nlohmann::json> posted_events(const LocalHttpServer& server) {
        std::vector<nlohmann::json> events;
        for (const auto& request : server.requests()) {
            const auto batch = nlohmann::json::parse(request.body);
            for (const auto& event : batch.at("events")) events.push_back(event);
        }
        return events;
    }

    static bool logged(engine::World& world, std::string_view part) {
        for (const auto& line : world.log().lines()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path folder;
    std::filesystem::path queue_file;
};

TEST_F(AnalyticsDelivery, DeliversInBatchesAndEmptiesTheQueue) {
    LocalHttpServer collector;
    collector.route("/collect", {200, "{}"});
    auto world = new_world();
    auto& analytics = world->service<services::Analytics>();
    analytics.set_collector(collector.url("/collect"));
    analytics.send_custom_event("tb_Level_Start", "level_number", 1);
    for (int i = 0; i < 119; ++i) analytics.send_custom_event("tb_For_Vantix", "_Ad_count", i);
    // No frame has run yet: each event reaches the file within send_custom_event. One level start
    // and 119 others make 120.
    EXPECT_EQ(queue_lines().size(), 120u);

    ASSERT_TRUE(run_until(*world, [&] { return analytics.waiting_count() == 0; }));
    const auto requests = collector.requests();
    // A batch holds at most 50 events, so 120 go out as 50, 50 and 20.
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& [request, size] :
         {std::pair{requests[0], 50u}, std::pair{requests[1], 50u}, std::pair{requests[2], 20u}}) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(nlohmann::json::parse(request.body).at("events").size(), size);
    }
    // The first event sent is also the first posted, which shows that the queue keeps its order.
    const auto first = posted_events(collector).front();
    EXPECT_EQ(first.at("name"), "tb_Level_Start");
    EXPECT_EQ(first.at("parameters"), (nlohmann::json{{"level_number", 1}}));
    EXPECT_EQ(analytics.delivered_count(), 120u);
    EXPECT_TRUE(queue_lines().empty());
}

TEST_F(AnalyticsDelivery, KeepsWhatFailedAndTriesAgainLater) {
    LocalHttpServer collector;
    collector.route("/collect", {503, "busy"});
    auto world = new_world();
    auto& analytics = world->service<services::Analytics>();
    analytics.set_collector(collector.url("/collect"));
    analytics.send_custom_event("tb_Level_no_4", "_Fail_count_is", 1);
    analytics.send_custom_event("tb_Level_no_4", "_Fail_count_is", 2);

    ASSERT_TRUE(run_until(*world, [&] { return logged(*world, "not delivered (HTTP 503)"); }));
    // A refused batch stays both in memory and in the file, so quitting now would lose nothing.
    EXPECT_EQ(analytics.waiting_count(), 2u);
    EXPECT_EQ(queue_lines().size(), 2u);
    // The first retry waits two seconds of the game's clock.
    for (int frame = 0; frame < 100; ++frame) world->run_frame();
    // A hundred frames are about 1.7 seconds, just short of the two-second wait, so no second
    // request may have left.
    EXPECT_EQ(collector.count_requests("/collect"), 1u);

    collector.route("/collect", {200, "{}"});
    ASSERT_TRUE(run_until(*world, [&] { return analytics.waiting_count() == 0; }));
    EXPECT_EQ(collector.count_requests("/collect"), 2u);
    const auto events = posted_events(collector);
    // Two events in two requests make four entries. Entries 0 and 2 are the same event, and its
    // unchanged id lets a collector recognise the repeat.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].at("id"), events[2].at("id"));
    EXPECT_TRUE(queue_lines().empty());
}

// A collector may have stored a batch whose answer never arrived whole. The batch goes again,
// with the same ids, but once per wait, and each wait twice the one before.
TEST_F(AnalyticsDelivery, ABatchWhoseAnswerIsCutIsSentAgainOncePerGrowingWait) {
    for (const Route::Manner manner : {Route::Manner::truncated, Route::Manner::half_status_line}) {
        // The previous pass ends with its event undelivered; left in the file, it would join this
        // pass's batch.
        std::filesystem::remove(queue_file);
        LocalHttpServer collector;
        // The status is 200, yet an answer cut short must not count as delivery.
        collector.route("/collect", {200, R"({"received": 1})", manner});
        auto world = new_world();
        auto& analytics = world->service<services::Analytics>();
        analytics.set_collector(collector.url("/collect"));
        analytics.send_custom_event("tb_Level_Complete", "level_number", 3);
        // 20 seconds of the game's clock: sent at 0, then after 2, 4 and 8 seconds.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            world->run_frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Lets a request still under way finish before the counts are read.
        ASSERT_TRUE(run_until(*world, [&] { return world->web().in_flight() == 0; }));
        // Waits of 2, 4 and 8 seconds put the requests at about 0, 2, 6 and 14 seconds. The next
        // would come 16 seconds later, at 30, beyond the 20 run here.
        EXPECT_EQ(collector.count_requests("/collect"), 4u);
        for (const char* wait :
             {"trying again in 2 s", "trying again in 4 s", "trying again in 8 s"}) {
            EXPECT_TRUE(logged(*world, wait)) << wait;
        }
        const auto events = posted_events(collector);
        ASSERT_EQ(events.size(), 4u);
        for (const auto& event : events) EXPECT_EQ(event.at("id"), events[0].at("id"));
        EXPECT_EQ(analytics.waiting_count(), 1u);
    }
}

TEST_F(AnalyticsDelivery, AnEventSentJustBeforeACrashIsDeliveredByTheNextRun) {
    // The fixture was built before the fork, so parent and child use the same queue file. The
    // server starts only after the child is gone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game appends the event and dies at once, before any frame could deliver it.
        auto world = new_world();
        world->service<services::Analytics>().send_custom_event("tb_Level_Complete", "level_number",
                                                                7);
        // Leaves without running destructors. A normal return would also destroy the child's
        // fixture and delete the folder the parent is about to read.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells a child that reached _exit from one killed by a signal, before its file is judged.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(queue_lines().size(), 1u);

    LocalHttpServer collector;
    collector.route("/collect", {200, "{}"});
    auto world = new_world();
    auto& analytics = world->service<services::Analytics>();
    EXPECT_EQ(analytics.waiting_count(), 1u);
    // Events from an earlier run wait for delivery but are not handed out as unread in this one.
    EXPECT_TRUE(analytics.take_unread().empty());
    analytics.set_collector(collector.url("/collect"));
    ASSERT_TRUE(run_until(*world, [&] { return analytics.waiting_count() == 0; }));
    const auto events = posted_events(collector);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("name"), "tb_Level_Complete");
    EXPECT_EQ(events[0].at("parameters"), (nlohmann::json{{"level_number", 7}}));
    EXPECT_TRUE(queue_lines().empty());
}

TEST_F(AnalyticsDelivery, WithoutACollectorTheQueueFileIsTheRecord) {
    auto world = new_world();
    auto& analytics = world->service<services::Analytics>();
    analytics.send_custom_event("tb_For_Reward", "_Ad_count", 1);
    // Five seconds of frames without a collector must neither drop the event nor count it as
    // delivered.
    for (int frame = 0; frame < 300; ++frame) world->run_frame();
    const auto lines = queue_lines();
    ASSERT_EQ(lines.size(), 1u);
    const auto event = services::parse_event_line(lines[0]);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->name, "tb_For_Reward");
    EXPECT_EQ(event->parameter, "_Ad_count");
    EXPECT_EQ(event->value, 1);
    const auto unread = analytics.take_unread();
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(unread[0], *event);
    // Each event is handed out once, so the second call returns nothing.
    EXPECT_TRUE(analytics.take_unread().empty());
    EXPECT_EQ(analytics.delivered_count(), 0u);
}

TEST_F(AnalyticsDelivery, DamagedLinesAreSetAsideAndTheRestKept) {
    const std::string good =
        services::event_line({"r-1", "tb_Level_Start", "level_number", 2, 1700000000});
    {
        // The three damaged lines are plain text, a value too large for a 32-bit int, and half a
        // good line without a newline, as an interrupted write would leave it. The block closes
        // the stream, so everything is on disk before the queue is opened.
        std::ofstream out(queue_file);
        out << good << "\nnot json at all\n"
            << R"({"id":"r-2","name":"tb_x","parameter":"p","value":99999999999,"time":1})"
            << "\n"
            << good.substr(0, good.size() / 2);
    }
    auto world = new_world();
    auto& analytics = world->service<services::Analytics>();
    EXPECT_EQ(analytics.waiting_count(), 1u);
    EXPECT_TRUE(logged(*world, "3 damaged lines moved to analytics_queue.jsonl.damaged"));
    // Opening rewrites the queue file with the good line alone; the others move to the file beside
    // it with their text unchanged.
    EXPECT_EQ(queue_lines(), std::vector<std::string>{good});
    std::ifstream aside(folder / "analytics_queue.jsonl.damaged");
    std::string first_damaged;
    std::getline(aside, first_damaged);
    EXPECT_EQ(first_damaged, "not json at all");
}

}  // namespace
