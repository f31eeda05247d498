#pragma once
// Poses of the shared rig beyond the character clip's own timeline, as
// functions of seconds: for the lesson's hamsters and the movies. Every pose
// is continuous in time and loops where it says so.
#include "hamsters/hamster_art.h"

namespace tg {

// The character clip's slow idle, looping.
HamsterPose idleMove(double t);
// The clip's happy hearts, looping with a short rest.
HamsterPose heartMove(double t);
// A brisk trot: two hops of the body a second, the face turned the way it goes (+1 right, -1 left).
HamsterPose walkMove(double t, double facing);
// Happy hops, one every `period` seconds.
HamsterPose hopMove(double t, double period = 0.9, double height = 14);
// A sniff at something in front, nose busy.
HamsterPose sniffMove(double t);
// Raises the right paw (over `raise` seconds) and points at `angle` (radians,
// negative is up), with little nods of the paw; looks the same way.
HamsterPose pointMove(double t, double angle, double raise = 0.6);

} // namespace tg
