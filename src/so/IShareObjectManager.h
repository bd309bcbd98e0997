#pragma once
// A key-value store that keeps values on the device between runs. Every
// change is committed at once; a change reports true only when its commit
// completed.

#include <optional>
#include <string_view>

#include "runtime/Value.h"
#include "so/StoredBitmap.h"

namespace dvk {

class IShareObjectManager {
  public:
    virtual ~IShareObjectManager() = default;
    virtual bool add(std::string_view key, const Value& value) = 0;
    virtual bool clearKey(std::string_view key) = 0;
    virtual bool clear() = 0;
    // The stored value, or undefined when the key is absent.
    virtual Value get(std::string_view key) = 0;
    virtual bool saveBitmapData(const StoredBitmap& bitmap, std::string_view key = "bit") = 0;
    virtual std::optional<StoredBitmap> getBtimapData(std::string_view key) = 0;
};

}  // namespace dvk
