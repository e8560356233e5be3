#pragma once
// Where a metafile's records draw: the mapping from their logical units to
// the device units its frame is given in, followed record by record as the
// records change it, and whether a point or a length drawn lies within what
// the frame can hold. The platform's player trusts what the records say: a
// curve or a polygon millions of pixels away, or a pen as wide, takes it
// minutes and gigabytes, where one within the frame costs what the picture's
// size does.
#include <cstdint>
#include <vector>

namespace rt {

struct DeviceRect {
    double left, top, right, bottom;
};

class DrawingSpace {
public:
    // frame: the picture in device units; devicePerMm: device units to the
    // millimetre across and down, for the mapping modes of fixed units.
    DrawingSpace(DeviceRect frame, double devicePerMmX, double devicePerMmY);

    // The records' own changes, each ignored where the platform refuses it
    // (an extent of 0, an extent outside the scalable modes, a divisor of 0).
    void SetMapMode(uint32_t mode);
    void SetWindowOrg(double x, double y);
    void SetWindowExt(double x, double y);
    void SetViewportOrg(double x, double y);
    void SetViewportExt(double x, double y);
    void OffsetWindowOrg(double x, double y);
    void OffsetViewportOrg(double x, double y);
    void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
    void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
    // The six numbers of a transform, row by row: m11 m12 m21 m22 dx dy.
    // False for a number that is no finite number.
    bool SetWorld(const double (&m)[6]);
    // mode: 1 identity, 2 multiplied before the current one, 3 after it, 4 set.
    bool ModifyWorld(const double (&m)[6], uint32_t mode);
    // False past the depth of saved states any drawing needs: each costs the
    // player memory until it is restored.
    bool Save();
    // Negative: that many states back; positive: the state saved as that
    // number. False when no such state was saved: the player would look for
    // it outside what it keeps.
    bool Restore(int32_t which);

    // Whether the logical point lands within the frame, or no further
    // outside it than the frame's larger side.
    bool HoldsPoint(double x, double y) const;
    // Whether a logical length is at most the span such points may cover.
    bool HoldsLength(double length) const;

private:
    // An origin and the extents from it: the window's in logical units, the
    // viewport's in device units.
    struct Extent {
        double orgX = 0, orgY = 0, extX = 1, extY = 1;
    };
    struct Mapping {
        uint32_t mode = 1;  // device units
        Extent window, viewport;
        double world[6] = {1, 0, 0, 1, 0, 0};
    };
    void SetExt(Extent& e, double x, double y);
    void ScaleExt(Extent& e, double xNum, double xDenom, double yNum, double yDenom);
    // Device units per logical unit, across and down.
    void Scale(double& x, double& y) const;

    DeviceRect frame_;
    double reach_;  // the frame's larger side
    double perMmX_, perMmY_;
    Mapping now_;
    std::vector<Mapping> saved_;
};

}  // namespace rt
