#pragma once
// Helpers for the field tables of the records: a numeric field that flags
// attribute text which is not a number (the conversion rule still applies:
// 0 for an integer, NaN for a real) with a log line, so a bad database value
// can be found.

#include <cstdint>

#include "runtime/FieldTable.h"

namespace dvk::recordfields {

// Logs "Bad number = <text> for property = <name> on <class>" for junk.
template <class T, class M>
typename FieldTable<T>::template Checked<M> number(const char* name, M T::*member) {
    return {name, member, T::kClassName};
}

}  // namespace dvk::recordfields
