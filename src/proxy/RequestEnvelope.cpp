/*
 * Turns command records into the envelope sent to the gateway and signs it. build collects the
 * commands and their quest records, then authkey hashes the text that signedText joins from the
 * envelope's fields. Values are flattened by a bounded recursive walk. The order of concatenation
 * is part of the signature, so reordering any step changes the authkey.
 */
#include "proxy/RequestEnvelope.h"

#include <cmath>
#include <stdexcept>

#include "proxy/GameSession.h"
#include "proxy/Md5.h"

namespace dvk {

namespace {

// Lists and objects shared by reference are signed at every place they
// occur; the value bounds keep that from recursing or expanding without end.
void appendSign(std::string& out, const Value& v, int depth, std::size_t& budget) {
    // The budget is passed by reference and shared by the whole walk, so each visited value uses
    // one unit, including booleans and nulls that add no text.
    if (budget == 0) throw std::length_error("value too large to sign");
    --budget;
    switch (v.type()) {
        case Value::Type::String:
            out += v.asString();
            break;
        case Value::Type::Int:
        case Value::Type::Double:
            out += numberToString(v.toNumber());
            break;
        case Value::Type::Array:
        case Value::Type::Object:
            if (depth > kMaxValueDepth) throw std::length_error("value nested too deeply to sign");
            if (v.isArray()) {
                for (const Value& item : v.asArray()) appendSign(out, item, depth + 1, budget);
            } else {
                for (const auto& [name, member] : v.asObject())
                    appendSign(out, member, depth + 1, budget);
            }
            break;
        default:
            break;  // true, false, null and absent add nothing
    }
}

}  // namespace

std::string RequestEnvelope::getSignString(const Value& v) {
    std::string out;
    // Only containers are signed here: {a: "x", b: [1, true, 2]} gives "x12", while a bare text or
    // number gives an empty string.
    if (!v.isArray() && !v.isObject()) return out;
    std::size_t budget = kMaxValueNodes;
    appendSign(out, v, 0, budget);
    return out;
}

std::string RequestEnvelope::signedText(const std::string& key, const Value& env) {
    std::string text = key;
    text += env["uid"].toString();
    text += env["sns_id"].toString();
    text += env["gameuid"].toString();
    text += numberToString(env["authcode"].toNumber());
    text += env["time"].toString();
    const Value& data = env["data"];
    // All names come before all parameters, hence two loops: commands A with {n: 1} and B with {n:
    // 2} add "AB12", not "A1B2".
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Value& name = data[i]["commandName"];
        if (!name.isNullish()) text += name.toString();
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Value& first = data[i]["params"][0];
        if (first.truthy()) text += getSignString(first);
    }
    text += getSignString(env["metadata"]);
    return text;
}

std::string RequestEnvelope::authkey(const std::string& key, const Value& envelope) {
    return md5Hex(signedText(key, envelope));
}

Value RequestEnvelope::build(const GameSession& session, const Value& records,
                             const std::string& key, double serverNowMs) {
    if (key.empty()) throw std::runtime_error("no request signing key in the deployment settings");
    Value data = Value::array();
    Value quests = Value::array();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Value& r = records[i];
        data.push(Value::object({{"commandName", r["method"]}, {"params", r["params"]}}));
        const Value& uq = r["updateQuest"];
        // Quest records of all commands are flattened into one list in command order; they are
        // signed through the metadata.
        for (std::size_t q = 0; q < uq.size(); ++q) quests.push(uq[q]);
    }
    Value env = Value::object();
    env.set("uid", session.userId());
    env.set("sns_id", session.sns_id);
    // openkey is sent when present, but signedText does not read it, so it is not covered by the
    // signature.
    if (!session.openkey.empty()) env.set("openkey", session.openkey);
    env.set("gameuid", session.gameuid);
    env.set("authcode", session.authcode);
    // Whole seconds as text, rounded down: 1999 ms becomes "1".
    env.set("time", numberToString(std::floor(serverNowMs / 1000.0)));
    env.set("metadata", Value::object({{"UpdateQuest", quests}}));
    // the signature reads `data`, so it is set on a copy that carries it
    Value signedView = env.clone();
    signedView.set("data", data);
    env.set("authkey", authkey(key, signedView));
    env.set("data", data);
    return env;
}

}  // namespace dvk
