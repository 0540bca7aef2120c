// HTTP GET against a server on 127.0.0.1: answers, failures, the body cap, concurrency,
// cancellation, and the frame hooks that drive it.
#include "engine/net/Http.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpSystem.hpp"
#include "support/EngineTest.hpp"
#include "support/TestHttpServer.hpp"

using namespace std::chrono_literals;
using eng::net::Request;
using testing_support::TestHttpServer;

namespace {

// Runs the HTTP client against a local server whose answer depends on the path. A request returned
// by get makes progress when poll is called, so the tests either poll in a loop through finish or
// let engine frames do it through HttpSystem. Whatever is still open at the end of a test is
// closed by shutdown. The loops are bounded by a steady clock, so a request that never ends fails
// the test instead of blocking it.
TestHttpServer::Reply route(const std::string& path) {
    if (path == "/hello") return {200, "hello, archer"};
    if (path == "/hang") return {0, "", true, true};
    if (path == "/big") return {200, std::string(eng::net::kMaxBodyBytes + 1, 'b')};
    if (path == "/big-unsized") return {200, std::string(100'000, 'b'), false};
    // Exactly at the cap and sent without a declared size: the limit is inclusive, and this body
    // must arrive whole.
    if (path == "/exact") return {200, std::string(eng::net::kMaxBodyBytes, 'e'), false};
    return {404, "no such page"};
}

// Polls as the frame would until the request is done or `bound` passed; whether it finished.
bool finish(const Request& request, std::chrono::milliseconds bound = 3s) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!request.done() && std::chrono::steady_clock::now() < giveUp) {
        eng::net::poll();
        std::this_thread::sleep_for(1ms);
    }
    // Asked again after the loop, because the last poll may have finished the request just as the
    // bound passed.
    return request.done();
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listening()); }
    // Runs before the fixture's members are destroyed, so open requests end while the server still
    // exists.
    void TearDown() override { eng::net::shutdown(); }

    TestHttpServer server{route};
};

// Has to stay well below the 3 s bound of finish, or the hanging case would give up before its
// time-out is reported.
constexpr eng::net::RequestOptions kShort{.connectTimeout = 300ms, .totalTimeout = 300ms};

// The URL is a function because the cases are built before any test runs, when no fixture has
// started its server yet.
struct Outcome {
    const char* name;
    std::function<std::string(const TestHttpServer&)> url;
    bool ok;
    int status;
    std::size_t bodySize;
    const char* error;  // a part of the error text; "" for none
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class HttpOutcomeTest : public HttpTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(HttpOutcomeTest, EndsAsExpected) {
    const Outcome& o = GetParam();
    auto request = eng::net::get(o.url(server), kShort);
    // Holds for the refused scheme and the closed port too: even an early failure is not reported
    // from inside get.
    EXPECT_FALSE(request->done()) << "results arrive only through poll";
    ASSERT_TRUE(finish(*request));
    EXPECT_EQ(request->ok(), o.ok);
    EXPECT_EQ(request->status(), o.status);
    EXPECT_EQ(request->body().size(), o.bodySize);
    // An empty string starts with its terminator, so this picks the cases that must have no error
    // text at all.
    if (*o.error) {
        EXPECT_THAT(request->error(), ::testing::HasSubstr(o.error));
    } else {
        EXPECT_EQ(request->error(), "");
    }
}

// A 404 is not ok but keeps its 12-byte body and has no error text, since the exchange itself
// worked. An oversized body keeps status 200 but loses what was received. With no answer at all,
// the status is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpOutcomeTest,
    ::testing::Values(
        Outcome{"Success", [](auto& s) { return s.url("/hello"); }, true, 200, 13, ""},
        Outcome{"NotFound", [](auto& s) { return s.url("/nothing"); }, false, 404, 12, ""},
        Outcome{"BodyAtTheCap", [](auto& s) { return s.url("/exact"); }, true, 200, eng::net::kMaxBodyBytes, ""},
        Outcome{"DeclaredBodyTooLarge", [](auto& s) { return s.url("/big"); }, false, 200, 0, "body too large"},
        Outcome{"StreamedBodyTooLarge", [](auto& s) { return s.url("/big-unsized"); }, false, 200, 0,
                "body too large"},
        Outcome{"TimeOut", [](auto& s) { return s.url("/hang"); }, false, 0, 0, "timed out"},
        Outcome{"Refused", [](auto&) { return fmt::format("http://127.0.0.1:{}/", TestHttpServer::closedPort()); },
                false, 0, 0, "connect"},
        Outcome{"OtherScheme", [](auto&) { return std::string("file:///etc/passwd"); }, false, 0, 0, "file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, TimeOutIsTheCallersSetting) {
    // Both requests are open together, so the short limit of one must not end the other; the
    // patient one is left for TearDown.
    auto quick = eng::net::get(server.url("/hang"), {.connectTimeout = 1s, .totalTimeout = 100ms});
    auto patient = eng::net::get(server.url("/hang"), {.connectTimeout = 1s, .totalTimeout = 10s});
    ASSERT_TRUE(finish(*quick));
    EXPECT_THAT(quick->error(), ::testing::HasSubstr("timed out"));
    EXPECT_FALSE(patient->done());
}

// Four requests whose server answers only once all four are waiting: they must run at once.
TEST_F(HttpTest, FourRequestsRunTogether) {
    std::mutex m;
    std::condition_variable arrived;
    int waiting = 0;
    // Declared after the mutex, condition and counter it captures by reference, so it is destroyed
    // before them.
    TestHttpServer gathering([&](const std::string&) {
        std::unique_lock lock(m);
        ++waiting;
        arrived.notify_all();
        // Waiting releases the mutex, letting the other handlers in to raise the count. After 2 s
        // it answers "alone", so a client that sends one request at a time gets a wrong body
        // instead of hanging.
        const bool all = arrived.wait_for(lock, 2s, [&] { return waiting >= 4; });
        return TestHttpServer::Reply{200, all ? "together" : "alone"};
    });
    std::vector<std::shared_ptr<Request>> requests;
    for (int i = 0; i < 4; ++i) requests.push_back(eng::net::get(gathering.url("/gather")));
    for (auto& r : requests) {
        // poll drives all open requests, so waiting for the first also moves the others on.
        ASSERT_TRUE(finish(*r));
        EXPECT_EQ(r->body(), "together");
    }
}

TEST_F(HttpTest, CancelEndsTheRequestAtOnceAndSparesTheOthers) {
    auto hanging = eng::net::get(server.url("/hang"));
    auto other = eng::net::get(server.url("/hello"));
    eng::net::poll();
    hanging->cancel();
    // No poll comes between cancel and this check: cancelling takes effect within the call.
    EXPECT_TRUE(hanging->done());
    EXPECT_FALSE(hanging->ok());
    EXPECT_EQ(hanging->error(), "cancelled");
    ASSERT_TRUE(finish(*other));
    EXPECT_TRUE(other->ok());
    // Checked again after more polling, to show that later transfer events do not overwrite the
    // result.
    EXPECT_EQ(hanging->error(), "cancelled");
    other->cancel();
    EXPECT_TRUE(other->ok()) << "cancelling a finished request changes nothing";
}

TEST_F(HttpTest, DroppedRequestStillRuns) {
    std::weak_ptr<Request> watched;
    {
        auto request = eng::net::get(server.url("/hello"));
        watched = request;
    }
    // The caller's pointer is gone, so the client must hold its own reference.
    ASSERT_FALSE(watched.expired());
    const auto giveUp = std::chrono::steady_clock::now() + 3s;
    // Watches the weak pointer instead of calling finish, since holding the request here would
    // keep it alive.
    while (!watched.expired() && std::chrono::steady_clock::now() < giveUp) {
        eng::net::poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(watched.expired()) << "the client lets go of a request once it ended";
    EXPECT_EQ(server.requests(), 1);
}

class HttpSystemTest : public testing_support::EngineTest {
protected:
    TestHttpServer server{route};
};

// The engine polls at its input phase and ends what is left when it shuts down.
TEST_F(HttpSystemTest, FramesDriveRequestsAndShutdownEndsThem) {
    engine().addSystem(std::make_unique<eng::net::HttpSystem>());
    auto hello = eng::net::get(server.url("/hello"));
    auto hanging = eng::net::get(server.url("/hang"));
    const auto giveUp = std::chrono::steady_clock::now() + 3s;
    while (!hello->done() && std::chrono::steady_clock::now() < giveUp) {
        // poll is not called directly in this test; the added system does it as part of the frame.
        step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(hello->ok());
    EXPECT_FALSE(hanging->done());
    // Called by hand so the result can be read while the request is still held. GoogleTest calls
    // it again after the body, so TearDown must tolerate a second run.
    TearDown();
    EXPECT_TRUE(hanging->done());
    EXPECT_EQ(hanging->error(), "shut down");
}

}  // namespace
