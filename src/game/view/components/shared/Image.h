#pragma once
// A picture that lives at an address: fetched at the highest priority,
// shown when it arrives (stretched to the fixed sides when given), and
// announced by a ready event. It can be pointed at another address later.

#include <string>

#include "net/loader/ITavroLoadService.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Image : public DisplayContainer {
public:
    // The service every Image loads through (the program's load service
    // unless set; tests give their own).
    static void setLoadService(ITavroLoadService* service);

    explicit Image(const std::string& url = "", int w = -1, int h = -1, bool useCache = true);
    ~Image() override;

    // Nothing when `url` is the current one; else loads it at once.
    void reloadImage(const std::string& url);
    void dispose();

    const std::string& currentUrl() const { return url_; }
    // A download is running.
    bool loading() const { return listener_.active(); }
    // The fixed side when given, else the shown picture's (0 while empty).
    double imageWidth() const;
    double imageHeight() const;

private:
    void startLoad();
    void completed();

    int fixedWidth_, fixedHeight_;
    bool useCache_;
    bool hasUrl_ = false;
    std::string url_;
    LoadItemPtr item_;
    ListenerHandle listener_;
};

}  // namespace dvk
