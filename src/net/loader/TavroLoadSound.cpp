/*
 * Fetches a sound's bytes with a GET and stores them undecoded with their address. The request
 * joins the caller's extra parameters with the cache buster, when one applies.
 */
#include "net/loader/TavroLoadSound.h"

namespace dvk {

TavroLoadSound::TavroLoadSound(std::string url, int priority, SoundLoaderContext context,
                               net::QueryParams extra)
    : TavroLoadItem(std::move(url), priority, 0), context_(context), extra_(std::move(extra)) {}

net::QueryParams TavroLoadSound::parameters() const {
    net::QueryParams p = extra_;
    if (auto cb = cacheBustedGetParam()) p.push_back(*cb);
    return p;
}

void TavroLoadSound::load() {
    loading_ = true;
    startGet({url(), parameters()});
}

void TavroLoadSound::complete(net::Bytes bytes) {
    auto s = std::make_shared<LoadedSound>();
    s->url = url();
    s->bytes = std::make_shared<const net::Bytes>(std::move(bytes));
    setData(LoadData::ofSound(std::move(s)));
}

}  // namespace dvk
