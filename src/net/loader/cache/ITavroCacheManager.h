#pragma once
// The load cache: finished results by address, handed out as copies, and
// the library (class domain) of every loaded movie by address.

#include <functional>
#include <string>

#include "ds/ICollection.h"
#include "net/loader/LoadData.h"

namespace dvk {

// Makes a fresh instance of a named symbol; empty when there is none.
using ClassDefinition = std::function<DisplayObjectPtr()>;

class ITavroCacheManager : public ds::ICollection<LoadData> {
public:
    virtual void add(const std::string& url, const LoadData& data) = 0;
    virtual void addDomain(const std::string& url, SymbolLibraryPtr domain) = 0;
    virtual LoadData get(const std::string& url, bool copy = true) const = 0;
    virtual SymbolLibraryPtr getDomain(const std::string& url) const = 0;
    virtual bool containsKey(const std::string& url) const = 0;
    virtual ClassDefinition getClassDefinition(const std::string& name) const = 0;
    virtual bool hasClassDefinition(const std::string& name) const = 0;
    virtual void remove(const std::string& url) = 0;
    virtual ClassDefinition getDomainClassDefinition(const std::string& url,
                                                     const std::string& name) const = 0;
    virtual bool hasDomainClassDefinition(const std::string& url,
                                          const std::string& name) const = 0;
};

}  // namespace dvk
