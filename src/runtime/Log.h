#pragma once
// The program's log. Debug lines are silent unless a sink listens or DVK_LOG
// asks for them; errors go to standard error. Tests add a sink to read lines.

#include <functional>
#include <string>
#include <string_view>

namespace dvk::log {

enum class Level { Debug, Info, Error };

void write(Level level, std::string_view line);
inline void debug(std::string_view line) { write(Level::Debug, line); }
inline void info(std::string_view line) { write(Level::Info, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

// Whether a line of that level goes anywhere (standard error or a sink):
// callers skip building lines nobody reads.
bool wanted(Level level);

// The lowest level that goes to standard error (default Error; DVK_LOG=debug
// or DVK_LOG=info lowers it).
void setStderrLevel(Level level);

using Sink = std::function<void(Level, std::string_view)>;

// A sink that receives every line for as long as the handle lives.
class SinkHandle {
public:
    SinkHandle() = default;
    explicit SinkHandle(Sink sink);
    ~SinkHandle();
    SinkHandle(SinkHandle&& o) noexcept;
    SinkHandle& operator=(SinkHandle&& o) noexcept;
    SinkHandle(const SinkHandle&) = delete;
    SinkHandle& operator=(const SinkHandle&) = delete;
    void dispose();

private:
    int id_ = 0;
};

// Collects lines for tests: `contains` looks for a fragment.
class Capture {
public:
    Capture();
    bool contains(std::string_view fragment) const;
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
    SinkHandle handle_;
};

}  // namespace dvk::log
