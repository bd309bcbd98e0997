/*
 * Gives loader tests a service whose network is played by hand: a test loads items, then answers
 * or fails the numbered requests of the fake transport and looks at what the items recorded. The
 * fixture makes the fake the current transport before it initializes the service, and tears the
 * service down while the fake still exists. A recorder has to watch an item before it is loaded,
 * because a cached answer arrives inside the load call.
 */
#pragma once
// A load service over a scripted transport on a virtual clock, and a
// recorder of the events an item sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk {

struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> errors;
    // Plain pointers kept for comparing identity; they own nothing.
    std::vector<EventDispatcher*> targets;
    ListenerGroup hooks;
    void watch(EventDispatcher& d) {
        for (const char* t :
             {TavroLoadEvent::LOAD_START, TavroLoadEvent::LOAD_PROGRESS,
              TavroLoadEvent::LOAD_COMPLETE, TavroLoadErrorEvent::LOAD_ERROR,
              TavroLoadErrorEvent::LOAD_SECURITY_ERROR, TavroLoadItemEvent::LOAD_CANCEL}) {
            hooks += d.listen(t, [this](Event& e) {
                events.push_back(e.type());
                targets.push_back(e.target());
                if (auto* err = e.as<TavroLoadErrorEvent>()) errors.push_back(err->error);
            });
        }
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
};

struct LoaderTest : ::testing::Test {
    // The order matters: the scope refers to the fake, so it is declared last and released first.
    ScopedVirtualRuntime runtime;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped scoped{fake};

    void SetUp() override { useCache(true); }
    void TearDown() override {
        TavroLoadService::destroyInstance();
        // The cache buster source is shared by all items, so one test's source must not reach the
        // next.
        TavroLoadItem::setCacheBusterSource({});
    }
    TavroLoadService& service() { return TavroLoadService::getInstance(); }
    // Initializes the service anew, which also replaces the engine and the cache. Tests call it
    // again in mid-run to start with nothing cached.
    void useCache(bool keep) {
        std::shared_ptr<ITavroCacheManager> c;
        if (keep)
            c = std::make_shared<TavroCacheManager>();
        else
            c = std::make_shared<NoTavroManager>();
        service().initialize(c, std::make_shared<TavroBandwidthProfiler>());
    }
    TavroLoader& engine() { return *service().engine(); }
    static net::Bytes bytes(const std::string& s) { return net::toBytes(s); }
};

}  // namespace dvk
