#pragma once
// A walk over an array it shares (no copy). Its end is the array's length
// when the walk began: elements appended later are not visited.

#include <memory>
#include <vector>

#include "ds/Iterator.h"

namespace dvk::ds {

template <class T>
class ArrayIterator final : public Iterator<T> {
public:
    explicit ArrayIterator(std::shared_ptr<const std::vector<T>> array)
        : array_(array ? std::move(array) : std::make_shared<const std::vector<T>>()),
          end_(static_cast<int>(array_->size())) {}
    bool hasNext() const override {
        return cursor_ < end_ && cursor_ < static_cast<int>(array_->size());
    }
    T next() override { return (*array_)[static_cast<std::size_t>(cursor_++)]; }
    int cursor() const override { return cursor_; }

private:
    std::shared_ptr<const std::vector<T>> array_;
    int end_;
    int cursor_ = 0;
};

}  // namespace dvk::ds
