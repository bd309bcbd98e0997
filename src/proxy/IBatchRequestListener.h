#pragma once
// Told about the metadata and the end of handling of every batch reply.

#include <string>

#include "runtime/Value.h"

namespace dvk {

class IBatchRequestListener {
public:
    virtual ~IBatchRequestListener() = default;
    // `metadata` is undefined when the reply carried none.
    virtual void batchMetadataCallback(const Value& metadata) = 0;
    virtual void appReloadCallback(const std::string& reason) = 0;
    virtual void batchHandlingCompleteCallback() = 0;
};

}  // namespace dvk
