#pragma once
// What a scene layer hands its drawing to: a layout renderer orders the
// children by depth, style renderers decorate them.

namespace dvk::iso {

class IsoScene;

class ISceneLayoutRenderer {
public:
    virtual ~ISceneLayoutRenderer() = default;
    virtual void renderScene(IsoScene& scene) = 0;
};

class ISceneStyleRenderer {
public:
    virtual ~ISceneStyleRenderer() = default;
    virtual void renderScene(IsoScene& scene) = 0;
};

// A style renderer that draws nothing (the layers' default decoration).
class NoStyleRenderer : public ISceneStyleRenderer {
public:
    void renderScene(IsoScene&) override {}
};

}  // namespace dvk::iso
