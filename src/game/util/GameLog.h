#pragma once
// The game's logger. `print` is for progress chatter and is kept out of the
// way (debug level, silent unless DVK_LOG=debug); `printError` goes to the
// developer log. Parts are joined without a separator; numbers are written as
// the scripting runtime prints them.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Value.h"

namespace dvk {

class GameLog {
  public:
    template <class... Parts>
    static void print(const Parts&... parts) {
        if (printing()) writeDebug(join(parts...));
    }
    // Whether print lines go anywhere: a caller can skip building its parts.
    static bool printing();

    template <class... Parts>
    static void printError(const Parts&... parts) {
        writeError(join(parts...));
    }

    // The log text of the parts, as print and printError build it.
    template <class... Parts>
    static std::string join(const Parts&... parts) {
        std::string out;
        (append(out, parts), ...);
        return out;
    }

  private:
    static void writeDebug(const std::string& text);
    static void writeError(const std::string& text);

    static void append(std::string& out, std::string_view s) { out.append(s); }
    static void append(std::string& out, const char* s) { out.append(s ? s : "null"); }
    static void append(std::string& out, const std::string& s) { out.append(s); }
    static void append(std::string& out, const Value& v) { out.append(v.toString()); }
    static void append(std::string& out, bool b) { out.append(b ? "true" : "false"); }
    static void append(std::string& out, char c) { out.push_back(c); }
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::same_as<N, bool> &&
             !std::same_as<N, char>) static void append(std::string& out, N n) {
        if constexpr (std::is_integral_v<N>) {
            out.append(std::to_string(n));
        } else {
            out.append(numberToString(static_cast<double>(n)));
        }
    }
};

}  // namespace dvk
