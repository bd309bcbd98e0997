/*
 * Fills a key=value store from the text of a file and reads it back as text, booleans, numbers or
 * lists. The typed getters go through getValue and so through lookupWithDepth, while getText does
 * its own lookup. Named placeholders are replaced at read time, from AppConfig::text, so the
 * entries keep their raw braces and a later change of the text store shows in the next read.
 */
#include "game/util/Config.h"

#include <cctype>
#include <cmath>

#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/StringUtil.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Files with "\r\n" line ends leave a "\r" at the end of each value, so "5\r" has to become "5"
// before it is compared or parsed. A second "\r" stays.
void eraseFirstCarriageReturn(std::string& s) {
    const auto at = s.find('\r');
    if (at != std::string::npos) s.erase(at, 1);
}

// Replaces every occurrence of `token` without rescanning inserted text.
std::string replaceAll(const std::string& text, const std::string& token,
                       const std::string& replacement) {
    // The search goes on behind the replaced token, so a replacement that holds the token again
    // cannot loop. The token must not be empty, or `from` would stop advancing.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
        out.append(text, from, at - from);
        out.append(replacement);
        from = at + token.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

// The top bits of the first byte give the length: 0xE4 shifted right by 4 is 0xE, so three bytes.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts on its own
}

}  // namespace

const std::vector<std::string>& Config::namedPlaceholders() {
    // The tokens are replaced in this order. "{vip}" does not match inside "{vipInfo}", because
    // the closing brace is part of the token.
    static const std::vector<std::string> names = {"coin",   "wood", "essence", "energy",
                                                   "points", "vip",  "vipInfo"};
    return names;
}

void Config::populate(std::string_view content) {
    entries_.clear();
    // A refill lets a bad number be logged again; the noted characters are kept.
    warnedKeys_.clear();
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = content.find('\n', from);
        // Content that ends in "\n" yields one last empty line, which is counted in the log and
        // skipped below.
        if (at == std::string_view::npos) {
            lines.push_back(content.substr(from));
            break;
        }
        lines.push_back(content.substr(from, at - from));
        from = at + 1;
    }
    GameLog::print("populate: number of config lines = ", lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        std::string key;
        std::string value;
        if (eq == std::string_view::npos) {
            log::error("Config: line " + std::to_string(n + 1) + " has no \"=\" (\"" +
                       std::string(line.substr(0, 60)) + "\"); kept under the empty key");
            value = std::string(line);
        } else {
            key = std::string(line.substr(0, eq));
            // Only the first "=" divides: "a=b=c" gives the key "a" and the value "b=c", and "a="
            // gives an empty value.
            value = std::string(line.substr(eq + 1));
        }
        // A subclass has to set the flag as well as override applyValueTransform, or its override
        // is not called here.
        if (_hasValueTransforms) value = applyValueTransform(std::move(value));
        // Runs after the transform, so it sees the stored form, and before the move below, which
        // gives the value away.
        noteCharacters(value);
        entries_[std::move(key)] = std::move(value);
    }
    // The characters the values use so far, for whoever picks the glyphs
    // of a font; labelled, and only at debug level.
    std::string all;
    for (const std::string& c : characters) all += c;
    log::debug("populate: the values use the characters \"" + all + "\"");
}

void Config::noteCharacters(const std::string& value) {
    for (std::size_t i = 0; i < value.size();) {
        // A sequence cut off at the end of the value is limited to the bytes that are left.
        const std::size_t n =
            std::min(utf8Length(static_cast<unsigned char>(value[i])), value.size() - i);
        std::string ch = value.substr(i, n);
        // The set rejects repeats and the vector keeps the order; the two must grow together.
        if (characterSet_.insert(ch).second) characters.push_back(std::move(ch));
        i += n;
    }
}

std::string Config::getValue(std::string_view key) const {
    return lookupWithDepth(key, 0);
}

std::string Config::lookupWithDepth(std::string_view rawKey, int depth) const {
    std::string key(rawKey);
    eraseFirstCarriageReturn(key);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        log::debug("TvaroConfigKeyNotFoundError::" + key);
        return key;
    }
    // The entry is copied into the call, so the replacement leaves the stored text alone.
    std::string value = applyNamedPlaceholders(it->second, depth);
    eraseFirstCarriageReturn(value);
    return value;
}

std::string Config::applyNamedPlaceholders(std::string value, int depth) const {
    for (const std::string& name : namedPlaceholders()) {
        const std::string token = "{" + name + "}";
        if (value.find(token) == std::string::npos) continue;
        // getValue starts at depth 0 and each nested lookup adds one, so depth 4 is the last. If
        // the text store's "coin" is "x{coin}", reading it there gives "xxxxx{coin}": one x for
        // each depth from 0 to 4.
        if (depth >= kMaxPlaceholderDepth) {
            log::error("Config: the text of \"" + name + "\" refers to itself through " + token +
                       "; left unreplaced");
            continue;
        }
        value = replaceAll(value, token, AppConfig::text.lookupWithDepth(name, depth + 1));
    }
    return value;
}

std::string Config::getText(std::string_view key, const std::vector<Value>& args) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        GameLog::print("ConfigKeyNotFoundError = ", key);
        return std::string(key);
    }
    std::string text = it->second;
    if (!text.empty()) text = applyNamedPlaceholders(std::move(text), 0);
    if (!text.empty()) {
        // Each index searches the text as it stands by then, so a "{1}" inside argument 0 can be
        // filled by argument 1. Surplus arguments have no effect.
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string token = "{" + std::to_string(i) + "}";
            const std::size_t at = text.find(token);
            if (at != std::string::npos) text.replace(at, token.size(), args[i].toString());
        }
    }
    return text.empty() ? "unkown" : text;
}

bool Config::getBooleanValue(std::string_view key) const {
    try {
        std::string v = getValue(key);
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 0x7F may be.
        for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return v == "true";
    } catch (...) {
        return false;
    }
}

double Config::readNumber(std::string_view key, const std::string& text) const {
    const double n = stringToNumber(text);
    // A missing key reads as its own name, so hasKey keeps it out of this log. The insert comes
    // last and marks the key only when the message is really written.
    if (std::isnan(n) && hasKey(key) && warnedKeys_.insert(std::string(key)).second) {
        log::error("Config: the value of " + std::string(key) + " is not a number (\"" + text +
                   "\")");
    }
    return n;
}

double Config::getNumberValue(std::string_view key) const {
    return readNumber(key, getValue(key));
}

std::int32_t Config::getIntValue(std::string_view key) const {
    return dvk::toInt32(getNumberValue(key));
}

std::uint32_t Config::getUintValue(std::string_view key) const {
    return dvk::toUint32(getNumberValue(key));
}

std::vector<std::string> Config::getStringArray(std::string_view key) const {
    const std::string value = getValue(key);
    std::vector<std::string> out;
    // An empty value gives no pieces, but "a,,b" gives three, with an empty one in the middle.
    if (value.empty()) return out;
    const std::string body = StringUtil::trimQuotes(StringUtil::trim(std::string_view(value)));
    std::size_t from = 0;
    while (true) {
        const std::size_t at = body.find(',', from);
        out.push_back(StringUtil::trim(std::string_view(body).substr(
            from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::vector<double> Config::getNumberArray(std::string_view key) const {
    std::vector<double> out;
    // A piece that does not parse stays in its place as NaN, so the positions of the others hold.
    for (const std::string& piece : getStringArray(key)) out.push_back(readNumber(key, piece));
    return out;
}

void Config::setValue(std::string_view key, std::string value) {
    // Unlike populate, this stores the value without applyValueTransform.
    noteCharacters(value);
    entries_[std::string(key)] = std::move(value);
}

}  // namespace dvk
