// libFuzzer target: any bytes are read or refused without a crash, a hang or
// a read out of bounds, and the reader agrees with nlohmann's parser on the
// same text: it accepts what that accepts (but for nesting beyond its bound),
// reads the same values with the same keys, and places a fault at the same
// byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "../JsonCanon.h"
#include "runtime/JsonDocument.h"

namespace {

// How deep the text's lists and objects go, outside texts.
std::size_t depthOf(const std::string& s) {
    std::size_t depth = 0, most = 0;
    bool inText = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            most = std::max(most, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return most;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    dvk::JsonDocument ours(input);
    if (ours.ok()) (void)ours.root().dump();
    if (depthOf(input) > dvk::JsonDocument::kMaxDepth) return 0;

    bool accepted = true;
    bool placed = true;
    std::size_t byte = 0;
    std::string theirs;
    try {
        dvk::testing::canon(nlohmann::json::parse(input), theirs);
    } catch (const nlohmann::json::parse_error& e) {
        accepted = false;
        byte = e.byte;
    } catch (const nlohmann::json::exception&) {
        accepted = false;  // a number beyond a double: no place given
        placed = false;
    }
    if (ours.ok() != accepted) {
        std::fprintf(stderr, "accepted by %s only\n", accepted ? "nlohmann" : "the reader");
        std::abort();
    }
    if (accepted && ours.root().dump() != theirs) {
        std::fprintf(stderr, "read apart:\n  ours   %s\n  theirs %s\n", ours.root().dump().c_str(),
                     theirs.c_str());
        std::abort();
    }
    if (!accepted && placed && ours.errorByte() != byte) {
        std::fprintf(stderr, "fault placed at byte %zu, nlohmann at %zu\n", ours.errorByte(), byte);
        std::abort();
    }
    return 0;
}
