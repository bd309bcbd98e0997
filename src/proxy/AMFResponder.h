#pragma once
// Receives the body of a reply message: a result ("onResult") or a status
// ("onStatus"); AMFResponder forwards each to a function.

#include <functional>
#include <utility>

#include "runtime/Value.h"

namespace dvk {

class IAMFResponder {
public:
    virtual ~IAMFResponder() = default;
    virtual void amfResult(const Value& body) = 0;
    virtual void amfStatus(const Value& body) = 0;
};

class AMFResponder final : public IAMFResponder {
public:
    using Fn = std::function<void(const Value&)>;
    AMFResponder(Fn resultFn, Fn statusFn)
        : result_(std::move(resultFn)), status_(std::move(statusFn)) {}
    void amfResult(const Value& body) override {
        if (result_) result_(body);
    }
    void amfStatus(const Value& body) override {
        if (status_) status_(body);
    }

private:
    Fn result_;
    Fn status_;
};

}  // namespace dvk
