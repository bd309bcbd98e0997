#pragma once
// One request for one address, as the queue engine sees it.

#include <cstdint>
#include <memory>
#include <string>

#include "ds/IPrioritizable.h"
#include "net/loader/LoadData.h"

namespace dvk {

class ITavroLoadItem : public ds::IPrioritizable {
public:
    virtual void load() = 0;
    virtual void cancel() = 0;
    virtual void dispose() = 0;
    virtual unsigned id() const = 0;
    virtual const std::string& url() const = 0;
    virtual double progress() const = 0;
    virtual const LoadData& data() const = 0;
    // Stores the result and completes the item.
    virtual void setData(LoadData data) = 0;
    virtual bool hasData() const { return !data().empty(); }
    virtual std::int64_t bytesLoaded() const = 0;
    virtual std::int64_t bytesTotal() const = 0;
    virtual double startTime() const = 0;
    virtual double endTime() const = 0;
    virtual bool useCache() const = 0;
    virtual void setUseCache(bool value) = 0;
    virtual bool cancelled() const = 0;
    // Ends the item with an error it did not fetch itself (the failure of
    // the transfer it waited for); sends a copy of `event` from itself.
    virtual void failWith(const class TavroLoadErrorEvent& event) = 0;
    virtual std::string toString() const = 0;
};

using LoadItemPtr = std::shared_ptr<ITavroLoadItem>;

// What a movie or picture item adds: its library is the class domain
// (none for a picture).
class ITavroLoadImage {
public:
    virtual ~ITavroLoadImage() = default;
    virtual SymbolLibraryPtr getDomain() const = 0;
};

}  // namespace dvk
