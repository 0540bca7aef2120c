/*
 * Owns the single set of services of the process and hands out references into it. The accessors
 * first fill the gaps, so they work before `install` and after `uninstall`; `poll` reads the set
 * as it is and creates nothing.
 */
#include "engine/services/Services.hpp"

#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/LocalAttribution.hpp"
#include "engine/services/LocalShare.hpp"
#include "engine/services/LocalSocial.hpp"

namespace eng::services {
namespace {

ServiceSet& current() {
    // Built at first use, so it exists for any caller, even one running during static
    // initialisation.
    static ServiceSet set;
    return set;
}

// Fills the missing members of the current set with memory-only stand-ins.
ServiceSet& complete() {
    ServiceSet& set = current();
    // Only empty members are filled, so an installed service is not replaced here.
    if (!set.ads) set.ads = std::make_unique<LocalAds>();
    if (!set.analytics) set.analytics = std::make_unique<LocalAnalytics>(std::filesystem::path());
    if (!set.attribution) set.attribution = std::make_unique<LocalAttribution>(std::filesystem::path());
    if (!set.social) set.social = std::make_unique<LocalSocial>();
    if (!set.share) set.share = std::make_unique<LocalShare>(false);
    return set;
}

}  // namespace

ServiceSet localServices(const LocalServiceOptions& options) {
    ServiceSet set;
    set.ads = std::make_unique<LocalAds>(options.ads);
    set.analytics = std::make_unique<LocalAnalytics>(options.dataDir);
    set.attribution = std::make_unique<LocalAttribution>(options.dataDir);
    set.social = std::make_unique<LocalSocial>();
    set.share = std::make_unique<LocalShare>(options.windowed);
    return set;
}

void install(ServiceSet set) {
    // Destroys the previous services, so references obtained earlier from the accessors are no
    // longer valid.
    current() = std::move(set);
    complete();
}

void uninstall() { current() = ServiceSet{}; }

void poll() {
    ServiceSet& set = current();
    // After `uninstall` these are all null and the loop passes over them.
    Service* const all[] = {set.ads.get(), set.analytics.get(), set.attribution.get(), set.social.get(),
                            set.share.get()};
    for (Service* s : all)
        if (s) s->poll();
}

Ads& ads() { return *complete().ads; }
Analytics& analytics() { return *complete().analytics; }
Attribution& attribution() { return *complete().attribution; }
Social& social() { return *complete().social; }
Share& share() { return *complete().share; }

}  // namespace eng::services
