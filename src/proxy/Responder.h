#pragma once
// An IResponder made of two functions; it keeps no other state, so a second
// answer calls the function again.

#include <functional>
#include <memory>
#include <utility>

#include "proxy/IResponder.h"

namespace dvk {

class Responder final : public IResponder {
public:
    using Fn = std::function<void(const Value&)>;
    Responder(Fn resultFn, Fn faultFn) : result_(std::move(resultFn)), fault_(std::move(faultFn)) {}
    static std::shared_ptr<Responder> make(Fn resultFn, Fn faultFn) {
        return std::make_shared<Responder>(std::move(resultFn), std::move(faultFn));
    }
    void result(const Value& data) override {
        if (result_) result_(data);
    }
    void fault(const Value& info) override {
        if (fault_) fault_(info);
    }

private:
    Fn result_;
    Fn fault_;
};

}  // namespace dvk
