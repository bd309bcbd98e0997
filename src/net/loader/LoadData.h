#pragma once
// The result of a load item: text, an XML document, a bitmap, a symbol
// library's movie, a sound's fetched bytes, or (for a batch) a list with a
// hole for every failed child.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/net/HttpTransport.h"

namespace dvk {

// A loaded library and the instance of its main symbol (an empty clip when
// the library names none) that stands for the movie.
struct LoadedMovie {
    SymbolLibraryPtr library;
    std::string mainSymbol;
    DisplayObjectPtr root;
    // A fresh, independent instance from the library's definitions.
    std::shared_ptr<LoadedMovie> instantiate() const;
};

// What a sound item fetched; the sound manager decodes it. Shared by copies.
struct LoadedSound {
    std::string url;
    std::shared_ptr<const net::Bytes> bytes;
};

struct LoadData {
    enum class Kind { None, Text, Xml, Bitmap, Movie, Sound, Array };
    Kind kind = Kind::None;
    std::string text;
    std::shared_ptr<pugi::xml_document> xml;
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<LoadedMovie> movie;
    std::shared_ptr<LoadedSound> sound;
    std::vector<LoadData> array;

    static LoadData ofText(std::string t);
    static LoadData ofXml(std::shared_ptr<pugi::xml_document> d);
    static LoadData ofBitmap(std::shared_ptr<Bitmap> b);
    static LoadData ofMovie(std::shared_ptr<LoadedMovie> m);
    static LoadData ofSound(std::shared_ptr<LoadedSound> s);
    static LoadData ofArray(std::vector<LoadData> a);

    bool empty() const { return kind == Kind::None; }
    // The display object of a picture or movie, or nullptr.
    DisplayObjectPtr displayObject() const;
    std::string toString() const;
};

}  // namespace dvk
