#pragma once
// Server now in milliseconds, read afresh on every call.

namespace dvk {

double serverNowMs();

}  // namespace dvk
