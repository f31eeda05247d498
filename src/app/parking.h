#pragma once
// Where the root parks what is not on show: screens to the right of the
// stage, buttons below it.
namespace tg::parking {

inline constexpr double kParkX = 1000;
inline constexpr double kBelowStage = 1200;

} // namespace tg::parking
