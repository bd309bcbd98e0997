#pragma once
// An XML item: a text item whose text is parsed into a document. Text that
// does not parse ends the item with LOAD_ERROR.

#include "net/loader/TavroLoadUrl.h"

namespace dvk {

class TavroLoadXML : public TavroLoadUrl {
public:
    using TavroLoadUrl::TavroLoadUrl;

protected:
    void complete(net::Bytes bytes) override;
};

}  // namespace dvk
