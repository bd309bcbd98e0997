#pragma once
// A movie item: a symbol library (its JSON and then its atlas pages, beside
// it) or, when the fetched file is a PNG, a picture. Fetched unchanged: no
// request parameters.

#include <map>
#include <vector>

#include "net/loader/LoaderContext.h"
#include "net/loader/TavroLoadItem.h"
#include "runtime/display/SymbolLibrary.h"

namespace dvk {

class TavroLoadSwf : public TavroLoadItem, public ITavroLoadImage {
public:
    TavroLoadSwf(std::string url, int priority = 0, LoaderContext context = {});
    void load() override;
    void cancel() override;
    void dispose() override;
    SymbolLibraryPtr getDomain() const override { return library_; }
    const LoaderContext& context() const { return context_; }

protected:
    void complete(net::Bytes bytes) override;

private:
    void fetchNextPage();
    void finishLibrary();
    LoaderContext context_;
    std::unique_ptr<SymbolDocument> document_;  // read once, while its pages are fetched
    std::vector<std::string> pageFiles_;
    std::map<std::string, BitmapDataPtr> pages_;
    SymbolLibraryPtr library_;
};

}  // namespace dvk
