#pragma once
// A text item: the reply read as text. Request data become parameters (the
// query of a GET, the form body of a POST), with "cb" by the cache-buster
// rule. Input/output failures are retried three times.

#include "net/loader/TavroLoadItem.h"

namespace dvk {

class TavroLoadUrl : public TavroLoadItem {
public:
    TavroLoadUrl(std::string url, int priority = 0, net::QueryParams requestData = {},
                 std::string method = "GET", int retries = 3);
    void load() override;
    // The parameters this item sends, "cb" included.
    net::QueryParams parameters() const;

protected:
    void complete(net::Bytes bytes) override;

private:
    net::QueryParams requestData_;
    std::string method_;
};

}  // namespace dvk
