/*
 * Turns one fetched address into a picture or a movie. complete() looks at the first bytes: a PNG
 * becomes a bitmap result at once, other bytes are parsed as a symbol document whose atlas pages
 * are fetched one after another. Each page's callback stores the decoded page and calls
 * fetchNextPage() again; once no page is missing, finishLibrary() builds and registers the library
 * and publishes the movie. document_, pageFiles_ and pages_ carry the state between these steps.
 */
#include "net/loader/TavroLoadSwf.h"

#include "game/util/GameLog.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

bool isPng(const net::Bytes& b) {
    // The size is tested first, so that std::equal does not read past a shorter body.
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= 8 && std::equal(sig, sig + 8, b.begin());
}

// The address of a file beside the one at `url`.
std::string besideUrl(const std::string& url, const std::string& file) {
    // The query is cut before the slash is sought, as it may hold slashes too: "a/lib.json?v=b/c"
    // with "p.png" gives "a/p.png".
    auto q = url.find_first_of("?#");
    std::string base = url.substr(0, q);
    auto slash = base.rfind('/');
    return (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + file;
}

}  // namespace

TavroLoadSwf::TavroLoadSwf(std::string url, int priority, LoaderContext context)
    : TavroLoadItem(std::move(url), priority, 0), context_(context) {}

void TavroLoadSwf::load() {
    loading_ = true;
    // Pages left from an earlier load would count as fetched and be skipped.
    pages_.clear();
    if (url().empty()) {
        // nothing to fetch: it must still end, or it would hold its slot
        failLoad("the movie address is empty");
        return;
    }
    startGet({url(), {}});
}

void TavroLoadSwf::cancel() {
    if (loading_) stream_.reset();
    TavroLoadItem::cancel();
}

void TavroLoadSwf::dispose() {
    // The pixels go before the base call, while data() can still be read.
    if (data().kind == LoadData::Kind::Bitmap && data().bitmap && data().bitmap->bitmapData())
        data().bitmap->bitmapData()->dispose();
    TavroLoadItem::dispose();
}

void TavroLoadSwf::complete(net::Bytes bytes) {
    if (isPng(bytes)) {
        auto bmp = BitmapData::decodePng(bytes.data(), bytes.size(), url());
        if (!bmp) {
            failLoad("the picture at " + url() + " is not a readable PNG");
            return;
        }
        setData(LoadData::ofBitmap(std::make_shared<Bitmap>(bmp)));
        return;
    }
    document_ = std::make_unique<SymbolDocument>(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    pageFiles_ = document_->pageFiles();
    // Page transfers still lie ahead, and cancel() drops stream_ only while this is set.
    loading_ = true;
    fetchNextPage();
}

void TavroLoadSwf::fetchNextPage() {
    for (const auto& f : pageFiles_) {
        // A page listed twice is fetched once, since pages_ is keyed by file name.
        if (pages_.count(f)) continue;
        net::HttpCallbacks cb;
        std::string address = besideUrl(fetchAddress(url()), f);
        cb.onComplete = [this, f, address](net::Bytes b) {
            auto bmp = BitmapData::decodePng(b.data(), b.size(), address);
            if (!bmp) {
                failLoad("cannot read the page image " + address);
                return;
            }
            pages_[f] = bmp;
            fetchNextPage();
        };
        cb.onError = [this](std::string e) { failLoad(e); };
        cb.onSecurityError = [this](std::string e) { failSecurity(e); };
        stream_ = transport().get({address, {}}, std::move(cb));
        return;
    }
    finishLibrary();
}

void TavroLoadSwf::finishLibrary() {
    SymbolLibrary::PageSource source = [this](const std::string& file) -> BitmapDataPtr {
        auto it = pages_.find(file);
        return it == pages_.end() ? nullptr : it->second;
    };
    SymbolLibraryPtr lib;
    try {
        lib = SymbolLibrary::parse(*document_, source, url(), [](std::string_view n) {
            return SymbolRegistry::global().has(n);
        });
    } catch (const std::exception& e) {
        failLoad(std::string("the library at ") + url() + " is unusable: " + e.what());
        return;
    }
    // The page source reads this map, so it is emptied only after parse() has returned.
    pages_.clear();
    SymbolRegistry::global().add(lib, !context_.isolated);
    library_ = lib;
    auto movie = std::make_shared<LoadedMovie>();
    movie->library = lib;
    // Read before document_ is released just below.
    movie->mainSymbol = document_->topText("main");
    document_.reset();
    DisplayObjectPtr root;
    if (!movie->mainSymbol.empty()) root = lib->create(movie->mainSymbol);
    // With no main symbol, or one that create() cannot make, the root is an empty clip, not null.
    movie->root = root ? root : std::make_shared<Clip>();
    setData(LoadData::ofMovie(movie));
}

}  // namespace dvk
