#pragma once
// The identity every database record shares. One text field backs both `id`
// and `itemid`; `itemtype` names the record's kind.

#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

struct AbstractGameObject {
    static constexpr const char* kClassName = "AbstractGameObject";

    std::string id;  // also read and written as `itemid`
    std::string itemtype;

    AbstractGameObject() = default;
    AbstractGameObject(const AbstractGameObject&) = default;
    AbstractGameObject& operator=(const AbstractGameObject&) = default;
    virtual ~AbstractGameObject() = default;

    const std::string& itemid() const { return id; }
    void setItemid(std::string v) { id = std::move(v); }

    // True when `other` is present, has the same id and is of exactly the same class.
    bool equals(const AbstractGameObject* other) const;

    virtual const char* className() const { return kClassName; }
    virtual std::string toString() const { return std::string("[object ") + className() + "]"; }

    static const FieldTable<AbstractGameObject>& fields();
};

}  // namespace dvk
