/*
 * Parses the fetched bytes into an XML document and publishes it, or logs the reason and fails the
 * item when the text does not parse or nests too deeply.
 */
#include "net/loader/TavroLoadXML.h"

#include <algorithm>

#include "game/util/GameLog.h"
#include "runtime/XmlDepth.h"

namespace dvk {

void TavroLoadXML::complete(net::Bytes bytes) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = doc->load_buffer(bytes.data(), bytes.size());
    if (!result) {
        auto upTo = bytes.begin() + std::min<std::ptrdiff_t>(result.offset, bytes.size());
        long line = 1 + std::count(bytes.begin(), upTo, '\n');
        std::string why = "Failed to read in XML from url = " + url() + ": " +
                          result.description() + " at line " + std::to_string(line);
        GameLog::print("LOAD_XML_ERROR", why);
        failLoad(why);
        return;
    }
    if (!xmlDepthWithin(*doc)) {
        std::string why = "Failed to read in XML from url = " + url() + ": nested deeper than " +
                          std::to_string(kMaxXmlDepth) + " levels";
        GameLog::print("LOAD_XML_ERROR", why);
        failLoad(why);
        return;
    }
    setData(LoadData::ofXml(std::move(doc)));
}

}  // namespace dvk
