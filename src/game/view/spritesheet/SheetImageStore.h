#pragma once
// The sheet images of the sprite-sheet effects, one read-only picture per
// address shared by every component that shows it: the first request
// fetches it through the loader (at the immediate priority), the requests
// that come while it is held get it at once, inside the request. A failed
// fetch is told to every waiter, and the next request fetches again. The
// store keeps the picture only while a holder keeps it. One per run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/util/Singleton.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/BitmapData.h"

namespace dvk {

class SheetImageStore : public Singleton<SheetImageStore> {
public:
    static constexpr const char* kClassName = "dvk::SheetImageStore";
    explicit SheetImageStore(Guard g) : Singleton(g) {}
    ~SheetImageStore();

    // The picture, or nullptr when its fetch failed.
    using Callback = std::function<void(const BitmapDataPtr&)>;
    // The request lasts while the returned token lives: a dropped token is
    // never called.
    using Token = std::shared_ptr<Callback>;
    Token request(const std::string& url, Callback callback, ITavroLoadService& loader);

    // The picture held for an address, or nullptr.
    BitmapDataPtr held(const std::string& url) const;

private:
    struct Sheet {
        std::weak_ptr<BitmapData> image;
        LoadItemPtr item;
        ListenerGroup listeners;
        std::vector<std::weak_ptr<Callback>> waiters;
    };
    void arrived(const std::string& url, const BitmapDataPtr& image);
    std::map<std::string, Sheet> sheets_;
    // Items that are still sending the notice that ended them.
    std::vector<LoadItemPtr> retired_;
};

}  // namespace dvk
