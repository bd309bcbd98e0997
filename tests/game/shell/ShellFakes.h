/*
 * Lets a test play the shell's surroundings by hand: what the shell asks for is kept in plain
 * fields, and the test decides when a load succeeds or fails and which game events are sent. A
 * file callback runs inside the test's own answer or refuse call, so the order of replies is the
 * test's choice. The view keeps only the latest retry action, while the file source keeps each
 * open request until it is taken.
 */
#pragma once
// Recording stand-ins for the shell's view, its file source and the game root.

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameInitialLoadErrorEvent.h"
#include "game/GameInitialLoadEvent.h"
#include "game/services/IGame.h"
#include "game/shell/IShellView.h"
#include "game/shell/IStartFileSource.h"

namespace dvk::test {

struct FakeShellView : IShellView {
    void showCover(bool english) override {
        covered = true;
        englishSplash = english;
    }
    void uncover() override {
        covered = false;
        // Counts calls, not changes, so uncovering twice in a row shows as 2.
        ++uncovers;
    }
    // The reasons pile up over the test, while a newer retry replaces the older one. A test calls
    // retry to act as the player.
    void showFailure(const std::string& reason, std::function<void()> r) override {
        failures.push_back(reason);
        retry = std::move(r);
    }
    // Only the action goes; the reasons stay for later checks.
    void hideFailure() override { retry = nullptr; }
    void setFrameRate(double f) override { fps = f; }

    bool covered = false;
    bool englishSplash = false;
    int uncovers = 0;
    std::vector<std::string> failures;
    std::function<void()> retry;
    double fps = 0;
};

// Holds each request until the test answers it, in whatever order it likes.
struct FakeFiles : IStartFileSource {
    struct Pending {
        std::string address;
        std::function<void(std::string)> ok;
        std::function<void(std::string)> fail;
    };
    void loadText(const std::string& address, std::function<void(std::string)> ok,
                  std::function<void(std::string)> fail) override {
        // requested is the full history and never shrinks, so a repeated load shows up twice;
        // pending holds only what is still open.
        requested.push_back(address);
        pending.push_back({address, std::move(ok), std::move(fail)});
    }
    bool has(const std::string& address) const {
        return std::any_of(pending.begin(), pending.end(),
                           [&](const Pending& p) { return p.address == address; });
    }
    // The request leaves pending before its callback runs, so the callback may ask for the same
    // address again without being mistaken for the old request.
    void answer(const std::string& address, const std::string& text) { take(address).ok(text); }
    void refuse(const std::string& address, const std::string& why) { take(address).fail(why); }
    Pending take(const std::string& address) {
        // With two open loads of one address, the older is taken first.
        auto it = std::find_if(pending.begin(), pending.end(),
                               [&](const Pending& p) { return p.address == address; });
        if (it == pending.end()) throw std::runtime_error("no pending load of " + address);
        // Moved out before the erase, which invalidates the iterator.
        Pending p = std::move(*it);
        pending.erase(it);
        return p;
    }
    std::vector<std::string> requested;
    std::vector<Pending> pending;
};

struct FakeGame : IGame {
    void configure(const GameConfiguration&) override {}
    void initialize(const GameConfiguration& config) override {
        // Counted before the throw, so a failed attempt counts too, while received keeps its
        // former value.
        ++initializes;
        if (throwOnInitialize) throw std::runtime_error("no database reader");
        received = config;
    }
    void markStartupComplete() override {}
    void retryStartup() override { ++retries; }

    void progress(double f) {
        dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_PROGRESS, f));
    }
    void mapComplete() {
        dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_GAME_MAP_COMPLETE, 1));
    }
    void fail(const std::string& why) { dispatchEvent(GameInitialLoadErrorEvent(why)); }

    bool throwOnInitialize = false;
    int initializes = 0;
    int retries = 0;
    GameConfiguration received;
};

// inline lets several test sources include this header without defining the pointer twice.
inline const char* kTextXml =
    "<?xml version=\"1.0\" "
    "encoding=\"UTF-8\"?><game_text><![CDATA[ok=OK\nloading=Loading...\n]]></game_text>";
inline const char* kDatabaseXml = "<dvk:database xmlns:dvk=\"x\"><Group id=\"1\"/></dvk:database>";

}  // namespace dvk::test
