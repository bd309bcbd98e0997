#pragma once
// The table of loaded symbol libraries: each by its url, and the global
// namespace made of the libraries that joined it (a later library's symbol
// of the same name replaces an earlier one there).

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/SymbolLibrary.h"

namespace dvk {

class SymbolRegistry {
public:
    static SymbolRegistry& global();
    SymbolRegistry() = default;
    ~SymbolRegistry();
    SymbolRegistry(const SymbolRegistry&) = delete;
    SymbolRegistry& operator=(const SymbolRegistry&) = delete;

    // Loads a library file and registers it under its path. Throws
    // SymbolLibraryError (and registers nothing) when it is malformed.
    SymbolLibraryPtr load(const std::string& path, bool joinGlobal = true);
    // Loads library files as load() one after another would (a later one
    // may place symbols of the earlier ones), reading and parsing their texts
    // side by side first. Throws the first file's error, those before it
    // registered.
    std::vector<SymbolLibraryPtr> loadAll(const std::vector<std::string>& paths,
                                          bool joinGlobal = true);
    // Registers a library already read.
    void add(const SymbolLibraryPtr& lib, bool joinGlobal = true);
    void remove(std::string_view url);
    void clear();

    SymbolLibraryPtr library(std::string_view url) const;
    // Global namespace.
    bool has(std::string_view name) const;
    DisplayObjectPtr create(std::string_view name) const;
    ClipPtr createClip(std::string_view name) const;
    BitmapDataPtr bitmapData(std::string_view name) const;
    // Within one library (isolated or not).
    DisplayObjectPtr create(std::string_view url, std::string_view name) const;

private:
    std::map<std::string, SymbolLibraryPtr, std::less<>> libraries_;
    std::vector<SymbolLibraryPtr> globalOrder_;  // later ones win
    const SymbolLibrary* owner(std::string_view name) const;
    // The parsed texts of the last loadAll, freed on a thread of their own
    // (a large document takes milliseconds to free).
    std::future<void> freeing_;
};

}  // namespace dvk
