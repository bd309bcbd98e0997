/*
 * Sends the request parameters by GET or POST and publishes the reply's bytes as text.
 */
#include "net/loader/TavroLoadUrl.h"

namespace dvk {

TavroLoadUrl::TavroLoadUrl(std::string url, int priority, net::QueryParams requestData,
                           std::string method, int retries)
    : TavroLoadItem(std::move(url), priority, retries),
      requestData_(std::move(requestData)),
      method_(std::move(method)) {}

net::QueryParams TavroLoadUrl::parameters() const {
    net::QueryParams p = requestData_;
    if (auto cb = cacheBustedGetParam()) p.push_back(*cb);
    return p;
}

void TavroLoadUrl::load() {
    loading_ = true;
    // The comparison is exact: any other method text, "post" included, goes out as a GET.
    if (method_ == "POST") {
        std::string form = net::HttpTransport::withQuery("", parameters());
        // One parameter a=1 comes back as "?a=1", while a form body must read "a=1".
        if (!form.empty()) form.erase(0, 1);  // drop the "?"
        startPost(
            {url(), "application/x-www-form-urlencoded", net::Bytes(form.begin(), form.end())});
    } else {
        startGet({url(), parameters()});
    }
}

void TavroLoadUrl::complete(net::Bytes bytes) {
    setData(LoadData::ofText(std::string(bytes.begin(), bytes.end())));
}

}  // namespace dvk
