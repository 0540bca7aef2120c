/*
 * Runs one request routine per geolocation service on a temporary object and lets them race for
 * the first usable code. The routines report into one shared state, which counts those still
 * running and records whether an answer was given. The object is destroyed by the winner, or by
 * the last routine when all came back empty.
 */
#include "game/services/geo/GetCountryID.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/util/BlankBehaviour.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

namespace {

// What the four requests of one lookup share.
struct Race {
    // Called at most once, guarded by completed.
    std::function<void(std::string)> onCompleted;
    eng::Ref<eng::GameObject> host;
    bool completed = false;
    int running = 0;
};

// A request given up when its routine ends, however it ends: an answer that came first stops the
// others, and their connections must not stay open behind them.
struct CancelOnExit {
    std::shared_ptr<eng::net::Request> request;
    ~CancelOnExit() { request->cancel(); }
};

}  // namespace

std::vector<IPTracerAsset>& GetCountryID::tracers() {
    // Each parser fits the service at its index. The key is searched with its quotes, so "country"
    // does not match inside "countryCode".
    static std::vector<IPTracerAsset> list = [] {
        const auto urls = ServiceSettings::countryServices();
        return std::vector<IPTracerAsset>{
            {std::string(urls[0]), [](std::string_view a) { return IPTracerAsset::jsonField(a, "country"); }},
            {std::string(urls[1]),
             [](std::string_view a) { return IPTracerAsset::jsonField(a, "countryCode"); }},
            {std::string(urls[2]),
             [](std::string_view a) { return IPTracerAsset::jsonField(a, "countryCode"); }},
            {std::string(urls[3]), [](std::string_view a) { return IPTracerAsset::htmlCode(a); }},
        };
    }();
    return list;
}

void GetCountryID::getCountryID(std::function<void(std::string code)> onCompleted) {
    eng::GameObject& host = eng::GameObject::create(hostName);
    auto& routines = host.add<BlankBehaviour>();
    eng::keepAcrossLoads(host);
    auto race = std::make_shared<Race>();
    race->onCompleted = std::move(onCompleted);
    race->host = eng::Ref<eng::GameObject>(host);
    // The full count is set before any routine starts, so an early failure cannot bring it to zero
    // while others are still to come.
    race->running = static_cast<int>(tracers().size());
    auto report = [race](std::optional<std::string> code) {
        --race->running;
        // Later answers are dropped. If two services fail, running falls from 4 to 2; a third
        // giving "DE" completes the race, and a fourth report would end here.
        if (race->completed) return;
        if (code) {
            race->completed = true;
            // Destroying the host stops the other requests.
            if (race->host) eng::destroy(*race->host);
            race->onCompleted(*code);
        } else if (race->running == 0 && race->host) {
            eng::destroy(*race->host);
        }
    };
    for (const IPTracerAsset& tracer : tracers())
        routines.startRoutine(readWebsiteData(tracer.url, tracer.condition, report));
}

eng::Routine GetCountryID::readWebsiteData(std::string url,
                                           std::function<std::string(std::string_view)> condition,
                                           std::function<void(std::optional<std::string>)> onComplete) {
    // The url and parser are taken by value, so they live in the routine across its wait; the
    // guard likewise keeps the request alive for the raw pointer below.
    const CancelOnExit guard{eng::net::get(std::move(url), requestOptions)};
    const eng::net::Request* request = guard.request.get();
    co_await eng::wait::until([request] { return request->done(); });
    std::optional<std::string> code;
    // A failed request, an empty body and a body without a code all leave nullopt, and it is still
    // reported so that the count goes down.
    if (request->ok() && !request->body().empty()) {
        std::string found = condition(request->body());
        if (!found.empty()) code = std::move(found);
    }
    onComplete(std::move(code));
}

}  // namespace game
