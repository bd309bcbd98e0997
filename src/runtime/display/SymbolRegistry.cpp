/*
 * Keeps loaded symbol libraries in a table by url and finds symbols by name among those that
 * joined the global order. Global lookups go through owner(), which searches that order from its
 * end. Each registered library holds a fallback closure that captures this registry, so the paths
 * that drop a library clear its closure first. loadAll() parses its texts in parallel but builds
 * and registers the libraries strictly in order, because a later one may ask has() about an
 * earlier one.
 */
#include "runtime/display/SymbolRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "runtime/Log.h"

namespace dvk {

SymbolRegistry& SymbolRegistry::global() {
    static SymbolRegistry r;
    return r;
}

SymbolLibraryPtr SymbolRegistry::load(const std::string& path, bool joinGlobal) {
    auto lib = SymbolLibrary::load(path, [this](std::string_view n) { return has(n); });
    add(lib, joinGlobal);
    return lib;
}

std::vector<SymbolLibraryPtr> SymbolRegistry::loadAll(const std::vector<std::string>& paths,
                                                      bool joinGlobal) {
    // Each text is read and parsed on a thread of its own; nullptr when the
    // file does not open (load() then says so).
    std::vector<std::future<std::unique_ptr<SymbolDocument>>> docs;
    // The futures of std::async wait in their destructors, so an exception thrown further down
    // still joins the remaining parses before it leaves.
    for (const std::string& path : paths)
        docs.push_back(std::async(std::launch::async, [path]() -> std::unique_ptr<SymbolDocument> {
            std::ifstream in(path, std::ios::binary);
            if (!in) return nullptr;
            std::stringstream text;
            text << in.rdbuf();
            return std::make_unique<SymbolDocument>(text.str());
        }));
    std::vector<SymbolLibraryPtr> out;
    std::vector<std::unique_ptr<SymbolDocument>> read;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // get() rethrows what the parsing thread threw, and does so at this file's turn, when the
        // files before it are already registered.
        std::unique_ptr<SymbolDocument>& doc = read.emplace_back(docs[i].get());
        if (!doc) {
            out.push_back(load(paths[i], joinGlobal));
            continue;
        }
        // "art/ui" gives "art"; a bare "ui" has no parent, so its directory becomes ".".
        const std::string dir = std::filesystem::path(paths[i]).parent_path().string();
        auto lib = SymbolLibrary::parse(*doc, dir.empty() ? "." : dir, paths[i],
                                        [this](std::string_view n) { return has(n); });
        add(lib, joinGlobal);
        out.push_back(lib);
    }
    // wait() needs a valid future, and there is none before the first loadAll. Waiting here keeps
    // at most one batch of texts being freed at a time.
    if (freeing_.valid()) freeing_.wait();
    freeing_ =
        std::async(std::launch::async, [texts = std::move(read)]() mutable { texts.clear(); });
    return out;
}

void SymbolRegistry::add(const SymbolLibraryPtr& lib, bool joinGlobal) {
    if (!lib) return;
    // one look at the table: a library of the same address is replaced
    auto [it, added] = libraries_.try_emplace(lib->url());
    // The replaced library may live on with a caller, so it loses its way back into this registry.
    // Adding the same library again moves it to the end of the order, or takes it out when
    // joinGlobal is false.
    if (!added) {
        it->second->fallback = nullptr;
        std::erase(globalOrder_, it->second);
    }
    it->second = lib;
    // Symbols the library lacks come from the global table.
    lib->fallback = [this](std::string_view n) { return create(n); };
    if (joinGlobal) globalOrder_.push_back(lib);
}

void SymbolRegistry::remove(std::string_view url) {
    auto it = libraries_.find(url);
    if (it == libraries_.end()) return;
    auto lib = it->second;
    lib->fallback = nullptr;
    std::erase(globalOrder_, lib);
    libraries_.erase(it);
}

// Libraries are shared and may outlive the registry, so their closures have to go before it does.
SymbolRegistry::~SymbolRegistry() {
    clear();
    if (freeing_.valid()) freeing_.wait();
}

void SymbolRegistry::clear() {
    for (auto& [u, l] : libraries_) l->fallback = nullptr;
    libraries_.clear();
    globalOrder_.clear();
}

SymbolLibraryPtr SymbolRegistry::library(std::string_view url) const {
    auto it = libraries_.find(url);
    return it == libraries_.end() ? nullptr : it->second;
}

// The pointer is borrowed: it is good only while the library stays alive. If A and then B joined
// with the same name, B is returned.
const SymbolLibrary* SymbolRegistry::owner(std::string_view name) const {
    for (auto it = globalOrder_.rbegin(); it != globalOrder_.rend(); ++it)
        if ((*it)->has(name)) return it->get();
    return nullptr;
}

bool SymbolRegistry::has(std::string_view name) const {
    return owner(name) != nullptr;
}

DisplayObjectPtr SymbolRegistry::create(std::string_view name) const {
    const SymbolLibrary* lib = owner(name);
    if (!lib) {
        log::error("SymbolRegistry: no symbol named " + std::string(name));
        return nullptr;
    }
    return lib->create(name);
}

// Returns nullptr both for a missing name, which create() logs, and for a symbol that is no Clip,
// which is not logged.
ClipPtr SymbolRegistry::createClip(std::string_view name) const {
    return std::dynamic_pointer_cast<Clip>(create(name));
}

BitmapDataPtr SymbolRegistry::bitmapData(std::string_view name) const {
    const SymbolLibrary* lib = owner(name);
    return lib ? lib->bitmapData(name) : nullptr;
}

// Skips the global order, so it also reaches libraries that were added with joinGlobal off.
DisplayObjectPtr SymbolRegistry::create(std::string_view url, std::string_view name) const {
    auto lib = library(url);
    if (!lib) {
        log::error("SymbolRegistry: no library " + std::string(url));
        return nullptr;
    }
    return lib->create(name);
}

}  // namespace dvk
