#pragma once
// How a movie item registers the library it loads: by default its symbols
// join the global table; an isolated library is found only by its address.

namespace dvk {

struct LoaderContext {
    bool checkPolicyFile = false;
    bool isolated = false;
};

}  // namespace dvk
