#pragma once
// A batch: its children load through the queue like single items; the
// batch reports their progress and failures and completes once all have
// finished (a failed or cancelled child leaves a hole in the results).

#include <vector>

#include "net/loader/ITavroBatchLoadItem.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class TavroBatchLoadItem final : public ITavroBatchLoadItem {
public:
    // Throws std::invalid_argument for an empty list.
    explicit TavroBatchLoadItem(std::vector<LoadItemPtr> items);

    const std::vector<LoadItemPtr>& getBatch() const override { return loadItems_; }
    void load() override;
    void cancel() override;
    void dispose() override;
    unsigned id() const override { return id_; }
    const std::string& url() const override { return noUrl_; }
    int priority() const override { return priority_; }
    void setPriority(int value) override;
    double progress() const override { return 0; }
    const LoadData& data() const override { return data_; }
    void setData(LoadData data) override { data_ = std::move(data); }
    std::int64_t bytesLoaded() const override;
    std::int64_t bytesTotal() const override;
    double startTime() const override { return 0; }
    double endTime() const override { return 0; }
    bool useCache() const override { return useCache_; }
    void setUseCache(bool v) override { useCache_ = v; }
    bool cancelled() const override { return cancellingAll_; }
    void failWith(const TavroLoadErrorEvent& event) override;
    std::string toString() const override;

    const std::vector<LoadItemPtr>& failedLoadItems() const { return failed_; }
    int numLoaded() const { return numLoaded_; }

private:
    void onChildComplete(std::size_t index);
    void onChildError(std::size_t index, Event& e);
    void onChildCancel(std::size_t index);
    void onChildProgress();
    void checkComplete();

    unsigned id_;
    std::vector<LoadItemPtr> loadItems_;
    std::vector<ListenerGroup> listeners_;
    LoadData data_;
    std::vector<LoadItemPtr> failed_;
    int numLoaded_ = 0;
    int numTotal_;
    int priority_ = 0;
    bool useCache_ = true;
    bool cancellingAll_ = false;
    bool completed_ = false;
    std::string noUrl_;
};

}  // namespace dvk
