#pragma once
// The signed envelope of every gateway request and its signature.
//
// authkey = md5(key + uid + sns_id + gameuid + authcode + time
//               + every command's method + signString(first parameter) of
//               every command whose first parameter is present
//               + signString(metadata))
// signString walks object members in insertion order and list items by
// index, depth first; texts give themselves, numbers their decimal text,
// booleans and nulls nothing. Member names are never signed.

#include <string>

#include "runtime/Value.h"

namespace dvk {

class GameSession;

class RequestEnvelope {
public:
    // The concatenated texts of a value's members or items. Throws
    // std::length_error past kMaxValueDepth levels or kMaxValueNodes values.
    static std::string getSignString(const Value& v);
    // The text the digest is taken of, from an envelope as sent.
    static std::string signedText(const std::string& key, const Value& envelope);
    static std::string authkey(const std::string& key, const Value& envelope);

    // Builds the envelope for the per-command records (a list of objects with
    // `method`, `params` and `updateQuest`), from the session and the server
    // time now. Throws when the signing key is missing.
    static Value build(const GameSession& session, const Value& records, const std::string& key,
                       double serverNowMs);
};

}  // namespace dvk
