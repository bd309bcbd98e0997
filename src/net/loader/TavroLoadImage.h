#pragma once
// A picture item: a movie item used for pictures (and for effect movies).

#include "net/loader/TavroLoadSwf.h"

namespace dvk {

class TavroLoadImage : public TavroLoadSwf {
public:
    using TavroLoadSwf::TavroLoadSwf;
};

}  // namespace dvk
