#pragma once
// The picture of a drop: an icon of the UI art for the account kinds, drawn
// at once, or a picture fetched from the loot or collection address.

#include <functional>
#include <memory>
#include <string>

#include "game/model/loot/LootItem.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

class ITavroLoadService;
class TavroLoadImage;

class LootAssetLoader {
public:
    // Receives the picture, or nullptr when none could be made.
    using Callback = std::function<void(DisplayObjectPtr)>;

    // The service fetched pictures come through (the program's unless set).
    static void setLoadService(ITavroLoadService* service);

    explicit LootAssetLoader(LootItem item) : item_(std::move(item)) {}
    ~LootAssetLoader();
    LootAssetLoader(const LootAssetLoader&) = delete;
    LootAssetLoader& operator=(const LootAssetLoader&) = delete;

    // An art icon reaches the callback before this returns; a fetched one
    // when it arrives, as long as this loader lives. A kind without a
    // picture source gets nullptr at once and a log line.
    void loadIcon(Callback callback);
    void cancel();

private:
    static std::string recordKeyless(std::string templ);
    void fetch(const std::string& url);
    void arrived();
    void failed();

    LootItem item_;
    Callback callback_;
    std::string url_;
    std::shared_ptr<TavroLoadImage> load_;
    ListenerHandle complete_, error_;
};

}  // namespace dvk
