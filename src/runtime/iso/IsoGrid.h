#pragma once
// The tile grid: lines every cell along x and y, drawn once into its container.

#include "runtime/iso/IsoDisplayObject.h"

namespace dvk::iso {

class IsoGrid : public IsoDisplayObject {
public:
    explicit IsoGrid(double cellSize = 32) : cellSize_(cellSize) {}
    double cellSize() const { return cellSize_; }
    void setCellSize(double s);
    void setGridSize(int width, int length);
    int gridWidth() const { return gridWidth_; }
    int gridLength() const { return gridLength_; }

protected:
    void renderContent() override;

private:
    double cellSize_;
    int gridWidth_ = 0, gridLength_ = 0;
};

}  // namespace dvk::iso
