#pragma once
// A sound item: the fetched sound file, which the sound manager decodes.
// Extra parameters and "cb" go into the query.

#include "net/loader/TavroLoadItem.h"

namespace dvk {

struct SoundLoaderContext {
    double bufferTime = 1000;  // ms
    bool checkPolicyFile = true;
};

class TavroLoadSound : public TavroLoadItem {
public:
    static constexpr double DEFAULT_BUFFER_TIME = 1000;
    TavroLoadSound(std::string url, int priority = 0, SoundLoaderContext context = {},
                   net::QueryParams extra = {});
    void load() override;
    net::QueryParams parameters() const;
    const SoundLoaderContext& context() const { return context_; }

protected:
    void complete(net::Bytes bytes) override;

private:
    SoundLoaderContext context_;
    net::QueryParams extra_;
};

}  // namespace dvk
