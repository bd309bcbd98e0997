#pragma once
// What the loader caches, the priority queue and the sound groups share.

#include <memory>

#include "ds/Iterator.h"

namespace dvk::ds {

template <class T>
class ICollection {
public:
    virtual ~ICollection() = default;
    // Whether the collection holds that very element.
    virtual bool contains(const T& item) const = 0;
    virtual void clear() = 0;
    // A walk over the held elements; nullptr when the collection has none to offer.
    virtual std::unique_ptr<Iterator<T>> getIterator() const = 0;
    virtual int size() const = 0;
    virtual bool isEmpty() const = 0;
};

}  // namespace dvk::ds
