#pragma once
// The busy overlay: shown with a text while something loads.

#include <string>

namespace dvk {

class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void show(const std::string& text = "") = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
};

}  // namespace dvk
