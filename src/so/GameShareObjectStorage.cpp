/*
 * Gives the game one shared store by passing every call on to a manager it owns, by default a
 * SharedObjectManager on the game's local store file. Nothing is cached here, so results and
 * failures are the manager's own.
 */
#include "so/GameShareObjectStorage.h"

#include "runtime/Log.h"

namespace dvk {

GameShareObjectStorage::GameShareObjectStorage(Guard g)
    : GameShareObjectStorage(g, std::make_unique<SharedObjectManager>(DVK_LSO_STRING, "/")) {}

// Takes ownership of the manager. With a null one the store still answers: changes report false,
// get() gives undefined and getBtimapData() gives nothing.
GameShareObjectStorage::GameShareObjectStorage(Guard g,
                                               std::unique_ptr<IShareObjectManager> manager)
    : Singleton(g), manager_(std::move(manager)) {}

GameShareObjectStorage& GameShareObjectStorage::installInstance(
    std::unique_ptr<IShareObjectManager> manager) {
    return createInstance(std::move(manager));
}

bool GameShareObjectStorage::add(std::string_view key, const Value& value) {
    return manager_ && manager_->add(key, value);
}
bool GameShareObjectStorage::clearKey(std::string_view key) {
    return manager_ && manager_->clearKey(key);
}
bool GameShareObjectStorage::clear() {
    return manager_ && manager_->clear();
}
Value GameShareObjectStorage::get(std::string_view key) {
    return manager_ ? manager_->get(key) : Value();
}
bool GameShareObjectStorage::saveBitmapData(const StoredBitmap& bitmap, std::string_view key) {
    return manager_ && manager_->saveBitmapData(bitmap, key);
}
std::optional<StoredBitmap> GameShareObjectStorage::getBtimapData(std::string_view key) {
    return manager_ ? manager_->getBtimapData(key) : std::nullopt;
}

}  // namespace dvk
