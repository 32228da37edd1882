#pragma once
// Where a point lies on an entity or on the paper: outside, on the body, or on one of the eight
// sizing markers.
enum HitCode {
    kHitNone = 0,
    kHitBody = 1,
    kHitTopLeft = 2,
    kHitTopMiddle = 3,
    kHitTopRight = 4,
    kHitBottomLeft = 5,
    kHitBottomMiddle = 6,
    kHitBottomRight = 7,
    kHitLeftMiddle = 8,
    kHitRightMiddle = 9,
};
