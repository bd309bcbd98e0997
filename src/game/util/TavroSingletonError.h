#pragma once
// The error of the single-instance convention: thrown when a manager that
// must exist once is constructed a second time.

#include <stdexcept>
#include <string>
#include <string_view>

namespace dvk {

class TavroSingletonError : public std::logic_error {
  public:
    static constexpr const char* MSG = "%OBJ% is a singleton!";
    // `qualifiedClassName` replaces every "%OBJ%" of MSG.
    explicit TavroSingletonError(std::string_view qualifiedClassName);
    static std::string messageFor(std::string_view qualifiedClassName);
};

// The plain error some single instances throw instead.
class SingletonError : public std::logic_error {
  public:
    SingletonError() : std::logic_error("Singleton!") {}
};

}  // namespace dvk
