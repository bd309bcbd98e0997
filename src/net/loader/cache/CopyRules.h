#pragma once
// How the cache copies a result so that two views never share one picture
// or one movie instance: pixels are cloned, XML deep-copied, lists copied
// shallowly, a movie instantiated afresh; text is a value; sounds are shared.

#include "net/loader/LoadData.h"

namespace dvk {

LoadData copyLoadData(const LoadData& data);

}  // namespace dvk
