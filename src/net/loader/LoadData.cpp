/*
 * Builds and reads the tagged value that carries a load's result. The factories keep the tag and
 * the payload in step, so readers can branch on kind alone; a null XML, bitmap, movie or sound
 * pointer becomes Kind::None, which empty() reports. Copies of a LoadData share the objects behind
 * its pointers.
 */
#include "net/loader/LoadData.h"

#include "runtime/display/Clip.h"

namespace dvk {

std::shared_ptr<LoadedMovie> LoadedMovie::instantiate() const {
    // The copy shares the library, but its root is replaced, so changes to one instance's root
    // don't show in the other. Without a library, a symbol name or a created object, the root is
    // an empty Clip.
    auto m = std::make_shared<LoadedMovie>(*this);
    DisplayObjectPtr fresh;
    if (library && !mainSymbol.empty()) fresh = library->create(mainSymbol);
    m->root = fresh ? fresh : std::make_shared<Clip>();
    return m;
}

LoadData LoadData::ofText(std::string t) {
    LoadData d;
    // Empty text still counts as a result: the kind is Text and empty() is false.
    d.kind = Kind::Text;
    d.text = std::move(t);
    return d;
}
LoadData LoadData::ofXml(std::shared_ptr<pugi::xml_document> x) {
    LoadData d;
    d.kind = x ? Kind::Xml : Kind::None;
    d.xml = std::move(x);
    return d;
}
LoadData LoadData::ofBitmap(std::shared_ptr<Bitmap> b) {
    LoadData d;
    d.kind = b ? Kind::Bitmap : Kind::None;
    d.bitmap = std::move(b);
    return d;
}
LoadData LoadData::ofMovie(std::shared_ptr<LoadedMovie> m) {
    LoadData d;
    d.kind = m ? Kind::Movie : Kind::None;
    d.movie = std::move(m);
    return d;
}
LoadData LoadData::ofSound(std::shared_ptr<LoadedSound> s) {
    LoadData d;
    d.kind = s ? Kind::Sound : Kind::None;
    d.sound = std::move(s);
    return d;
}
LoadData LoadData::ofArray(std::vector<LoadData> a) {
    LoadData d;
    d.kind = Kind::Array;
    d.array = std::move(a);
    return d;
}

DisplayObjectPtr LoadData::displayObject() const {
    if (kind == Kind::Bitmap) return bitmap;
    if (kind == Kind::Movie && movie) return movie->root;
    return nullptr;
}

std::string LoadData::toString() const {
    switch (kind) {
        case Kind::None:
            return "null";
        case Kind::Text:
            return text;
        case Kind::Xml:
            return "[object XML]";
        case Kind::Bitmap:
            return "[object Bitmap]";
        case Kind::Movie:
            return "[object MovieClip]";
        case Kind::Sound:
            return "[object Sound]";
        case Kind::Array: {
            std::string s;
            // Joins with commas and adds no brackets: text "a", a hole and text "b" give
            // "a,null,b".
            for (std::size_t i = 0; i < array.size(); ++i)
                s += (i ? "," : "") + array[i].toString();
            return s;
        }
    }
    return "null";
}

}  // namespace dvk
