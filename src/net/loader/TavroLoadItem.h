#pragma once
// The base of the single load items: follows its transfer's notices, turns
// them into loader events, retries input/output failures and holds the
// result. Each kind starts its transfer in load() and turns the fetched
// bytes into data in complete().

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/loader/ITavroLoadItem.h"
#include "net/loader/TavroLoadEvent.h"
#include "runtime/net/HttpTransport.h"

namespace dvk {

class TavroLoadItem : public ITavroLoadItem {
public:
    // The active session's cache buster, none without a session. The
    // program sets it once it has a session.
    using CacheBusterSource = std::function<std::optional<std::string>()>;
    static void setCacheBusterSource(CacheBusterSource source);
    // Where relative addresses (no scheme) are fetched from: "http://host:port".
    static void setAssetHost(std::string host);
    // The transport items fetch with (none: the program's current one).
    static void setTransport(net::HttpTransport* transport);
    static net::HttpTransport& transport();
    // The address fetched for `url`: relative ones against the asset host;
    // absolute http(s):// and file:// ones stand.
    static std::string fetchAddress(const std::string& url);
    // "scheme://host[:port]" of an absolute address; "" for any other.
    static std::string originOf(const std::string& url);
    // The loads that failed in this process, and the address of the first.
    static int failedLoads();
    static std::string firstFailedUrl();

    TavroLoadItem(std::string url, int priority = 0, int retries = 0);
    ~TavroLoadItem() override;

    // The base refuses: only the kinds load.
    void load() override;
    void tryReload() { load(); }
    void cancel() override;
    void dispose() override;

    unsigned id() const override { return id_; }
    const std::string& url() const override { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    int priority() const override { return priority_; }
    void setPriority(int value) override;
    double progress() const override { return progress_; }
    const LoadData& data() const override { return data_; }
    void setData(LoadData data) override;
    std::int64_t bytesLoaded() const override { return bytesLoaded_; }
    std::int64_t bytesTotal() const override { return bytesTotal_; }
    double startTime() const override { return startTime_; }
    double endTime() const override { return endTime_; }
    bool useCache() const override { return useCache_; }
    void setUseCache(bool value) override { useCache_ = value; }
    bool cancelled() const override { return canceledAlready_; }
    bool isLoading() const { return loading_; }
    void failWith(const TavroLoadErrorEvent& event) override;
    std::string toString() const override;

    // Whether text, XML and sound requests carry "cb".
    bool useCacheCode() const;
    std::optional<std::pair<std::string, std::string>> cacheBustedGetParam() const;

    static double now();

protected:
    // Starts a GET of the request; notices come back to this item.
    void startGet(net::HttpGet request);
    void startPost(net::HttpPost request);
    // The kind turns the fetched bytes into data (setData) or fails.
    virtual void complete(net::Bytes bytes) = 0;
    // Ends the load with LOAD_ERROR (no retry): for content that is unusable.
    void failLoad(const std::string& error);
    void failSecurity(const std::string& error);
    net::HttpCallbacks callbacks();

    bool loading_ = false;
    int maxNumRetries_ = 0;
    int curRetryCount_ = 0;
    std::unique_ptr<net::HttpStream> stream_;

private:
    void onOpen();
    void onProgress(std::int64_t loaded, std::int64_t total);
    void onIoError(const std::string& error);
    void onSecurityError(const std::string& error);

    unsigned id_;
    std::string url_;
    int priority_;
    bool canceledAlready_ = false;
    bool startSent_ = false;
    double progress_ = 0;
    LoadData data_;
    bool useCache_ = true;
    double startTime_, endTime_;
    std::int64_t bytesLoaded_ = 0, bytesTotal_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
