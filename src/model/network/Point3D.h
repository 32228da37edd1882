#pragma once
// A point with an installation height, as nodes of the pipe network keep it.
struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;  // height in metres
};
