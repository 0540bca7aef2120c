// The country lookup against four local services on 127.0.0.1: the first two-letter code wins,
// garbage and errors count as no answer, slow and silent services give up by their time-outs, and
// the lookup's object goes once it is over, answered or not.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Objects.hpp"
#include "game/services/geo/GetCountryID.hpp"
#include "support/EngineTest.hpp"
#include "support/TestHttpServer.hpp"

namespace {

using namespace std::chrono_literals;
using game::GetCountryID;
using game::IPTracerAsset;
using testing_support::TestHttpServer;

// A code is two capital letters closed by a quote. "Germany", "de" and "D3" all give an empty
// string, and so does an answer cut off after the key. The key must match whole: "countryCode"
// doesn't answer a search for "country".
TEST(CountryCodeParserTest, TakesTwoLettersAfterTheKeyAndNothingElse) {
    struct Case {
        const char* answer;
        const char* code;
    };
    for (Case c : {Case{R"({"ip":"1.2.3.4","country":"DE","city":"Berlin"})", "DE"},
                   Case{R"({"country": "FR"})", "FR"}, Case{"{\"country\" : \"IT\",\n\"x\":1}", "IT"},
                   Case{R"({"countryCode":"DE"})", ""}, Case{R"({"country":"Germany",)", ""},
                   Case{R"({"country":"de",)", ""}, Case{R"({"country":"D3",)", ""},
                   Case{R"({"country":)", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(IPTracerAsset::jsonField(c.answer, "country"), c.code);
    }
    EXPECT_EQ(IPTracerAsset::jsonField(R"({"countryCode":"JP","country":"Japan"})", "countryCode"), "JP");
    EXPECT_EQ(IPTracerAsset::htmlCode("<p>Your Country Code: <b>BR</b></p>"), "BR");
    EXPECT_EQ(IPTracerAsset::htmlCode("<p>Your Country Code: <b>Brazil</b></p>"), "");
    // Without the closing tag the letters might be the front of a longer word, so a page cut off
    // here gives no code.
    EXPECT_EQ(IPTracerAsset::htmlCode("<p>Your Country Code: <b>BR"), "");
}

// The list of services and the request limits are static and shared by the whole process, so each
// test saves them, changes them and puts them back.
class CountryLookupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = GetCountryID::tracers();
        savedOptions = GetCountryID::requestOptions;
        // Short limits keep the silent services from slowing the tests, yet leave room for the 150
        // ms answer of /fr-slow.
        GetCountryID::requestOptions = {300ms, 600ms};
        ASSERT_TRUE(server.listening());
    }
    void TearDown() override {
        GetCountryID::tracers() = saved;
        GetCountryID::requestOptions = savedOptions;
        EngineTest::TearDown();
    }
    /// Points the four services at these paths of the local server ("" for a refused connection).
    void serve(const std::vector<std::string>& paths) {
        // Tests pass one path for each of the four services, since an entry left out would keep
        // its real address. Only the url is replaced and the rest of the entry stays, so a path's
        // place in the list matters: the HTML page /jp goes fourth.
        for (std::size_t i = 0; i < paths.size(); ++i)
            GetCountryID::tracers()[i].url =
                paths[i].empty() ? "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/"
                                 : server.url(paths[i]);
    }
    /// Runs a lookup until its object is gone (or 5 s passed); every code it reported.
    std::vector<std::string> lookUp() {
        // A list, so that a second code reported by a slower service would fail the comparison.
        std::vector<std::string> codes;
        GetCountryID::getCountryID([&](std::string code) { codes.push_back(std::move(code)); });
        step();
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (eng::findInScene(GetCountryID::hostName) && std::chrono::steady_clock::now() < giveUp) {
            // The answers arrive in real time while frames run on a virtual clock. The short sleep
            // gives the server time to answer instead of racing through frames.
            std::this_thread::sleep_for(2ms);
            step();
        }
        EXPECT_EQ(eng::findInScene(GetCountryID::hostName), nullptr) << "the lookup's object stays";
        return codes;
    }

    static TestHttpServer::Reply route(const std::string& path) {
        if (path == "/de") return {200, R"({"status":"success","country":"DE","city":"Berlin"})"};
        if (path == "/fr-slow") {
            std::this_thread::sleep_for(150ms);
            return {200, R"({"countryCode":"FR"})"};
        }
        if (path == "/jp") return {200, "<html><p>Your Country Code: <b>JP</b></p></html>"};
        // Wrong under both keys: one value is too long, the other is in small letters.
        if (path == "/garbage") return {200, R"({"country":"Germany","countryCode":"xx"})"};
        if (path == "/empty") return {200, ""};
        if (path == "/hang") return {0, "", true, true};
        // The body holds a well-formed code on purpose. Only the 404 status makes it no answer, so
        // a lookup that ignored the status would report US.
        return {404, R"({"country":"US"})"};
    }

    TestHttpServer server{route};
    std::vector<IPTracerAsset> saved;
    eng::net::RequestOptions savedOptions;
};

TEST_F(CountryLookupTest, TheFirstGoodAnswerWins) {
    // The silent fourth service must neither hold back DE nor keep the lookup's object alive.
    serve({"/de", "/missing", "/garbage", "/hang"});
    EXPECT_EQ(lookUp(), std::vector<std::string>{"DE"});
    serve({"/missing", "/empty", "/garbage", "/jp"});
    EXPECT_EQ(lookUp(), std::vector<std::string>{"JP"});
}

TEST_F(CountryLookupTest, GarbageAndErrorsGiveNoAnswer) {
    serve({"/garbage", "/garbage", "/empty", "/missing"});
    EXPECT_TRUE(lookUp().empty());
}

TEST_F(CountryLookupTest, ASlowAnswerStillCountsASilentServiceTimesOut) {
    serve({"/hang", "/fr-slow", "/hang", "/garbage"});
    EXPECT_EQ(lookUp(), std::vector<std::string>{"FR"});
    serve({"/hang", "/hang", "/hang", "/hang"});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(lookUp().empty());
    // Even four waits of 600 ms end to end would take 2.4 s. Staying under 3 s also shows that the
    // lookup ended by itself and not by the 5 s limit in lookUp().
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "the time-outs end the lookup";
}

TEST_F(CountryLookupTest, RefusedConnectionsGiveUpCleanly) {
    serve({"", "", "", ""});
    EXPECT_TRUE(lookUp().empty());
}

}  // namespace
