/*
 * Sends each log line to standard error and to the registered sinks. One shared state, built on
 * first use, holds the sinks and the threshold under a mutex, with atomic copies so that an
 * unwanted line is dropped without locking. A handle owns one registration by its id and removes
 * it on destruction.
 */
#include "runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace dvk::log {

namespace {

struct State {
    std::mutex mutex;  // the gateway logs from its server threads
    std::map<int, Sink> sinks;
    int nextId = 1;
    Level stderrLevel = Level::Error;
    std::atomic<int> lowest{static_cast<int>(Level::Error)};  // stderrLevel, read without the lock
    std::atomic<int> sinkCount{0};
    State() {
        // Read once, on first use; a value other than the two exact words leaves the threshold at
        // Error.
        if (const char* env = std::getenv("DVK_LOG")) {
            if (!std::strcmp(env, "debug")) stderrLevel = Level::Debug;
            else if (!std::strcmp(env, "info")) stderrLevel = Level::Info;
        }
        lowest = static_cast<int>(stderrLevel);
    }
};

State& state() {
    static State s;
    return s;
}

const char* levelName(Level l) {
    switch (l) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Error: return "error";
    }
    return "";
}

}  // namespace

void write(Level level, std::string_view line) {
    if (!wanted(level)) return;
    State& s = state();
    // Sinks are copied here and called after the lock is released: one that logs or drops a handle
    // would otherwise lock the same non-recursive mutex again.
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // With the threshold at Error, a Debug line let through by a sink skips this and reaches
        // the sinks alone.
        if (level >= s.stderrLevel)
            std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()),
                         line.data());
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, line);
}

bool wanted(Level level) {
    State& s = state();
    return static_cast<int>(level) >= s.lowest.load(std::memory_order_relaxed) ||
           s.sinkCount.load(std::memory_order_relaxed) > 0;
}

void setStderrLevel(Level level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
    state().lowest = static_cast<int>(level);
}

SinkHandle::SinkHandle(Sink sink) {
    std::lock_guard lock(state().mutex);
    id_ = state().nextId++;
    state().sinks.emplace(id_, std::move(sink));
    ++state().sinkCount;
}

SinkHandle::~SinkHandle() { dispose(); }

SinkHandle::SinkHandle(SinkHandle&& o) noexcept : id_(o.id_) { o.id_ = 0; }

SinkHandle& SinkHandle::operator=(SinkHandle&& o) noexcept {
    if (this != &o) {
        dispose();
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void SinkHandle::dispose() {
    // Ids start at 1, so 0 marks an empty or moved-from handle.
    if (!id_) return;
    std::lock_guard lock(state().mutex);
    if (state().sinks.erase(id_)) --state().sinkCount;
    id_ = 0;
}

// handle_ is declared after text_, so the sink is unregistered before the text it appends to is
// destroyed.
Capture::Capture()
    : handle_([this](Level, std::string_view line) {
          text_.append(line);
          text_ += '\n';
      }) {}

bool Capture::contains(std::string_view fragment) const {
    return text_.find(fragment) != std::string::npos;
}

}  // namespace dvk::log
