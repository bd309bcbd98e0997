/*
 * Chooses by kind how far a result is duplicated, from a full clone to plain sharing.
 */
#include "net/loader/cache/CopyRules.h"

namespace dvk {

LoadData copyLoadData(const LoadData& d) {
    switch (d.kind) {
        case LoadData::Kind::Bitmap: {
            const auto& px = d.bitmap ? d.bitmap->bitmapData() : nullptr;
            if (!px || px->disposed()) return d;  // nothing to clone
            return LoadData::ofBitmap(std::make_shared<Bitmap>(px->clone(), d.bitmap->smoothing()));
        }
        case LoadData::Kind::Xml: {
            auto doc = std::make_shared<pugi::xml_document>();
            // Copies the whole tree, so edits to one document do not reach the other; d.xml must
            // not be null.
            doc->reset(*d.xml);
            return LoadData::ofXml(std::move(doc));
        }
        case LoadData::Kind::Array:
            return LoadData::ofArray(d.array);
        case LoadData::Kind::Movie:
            // The movie must be set too, as it is used without a test.
            return LoadData::ofMovie(d.movie->instantiate());
        case LoadData::Kind::None:
        case LoadData::Kind::Text:
        case LoadData::Kind::Sound:
            return d;
    }
    return d;
}

}  // namespace dvk
