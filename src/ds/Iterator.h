#pragma once
// A forward walk over some elements.

namespace dvk::ds {

template <class T>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual bool hasNext() const = 0;
    // The next element; advances the cursor. Call only while hasNext().
    virtual T next() = 0;
    // How many elements were taken so far.
    virtual int cursor() const = 0;
};

}  // namespace dvk::ds
