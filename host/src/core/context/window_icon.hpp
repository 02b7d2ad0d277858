#pragma once
// The window icon: a 32 x 32 quilt block (a pinwheel of half-square triangles) drawn at compile
// time, RGBA rows from the top. The context refers to these bytes and never copies them.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tessaline {

inline constexpr std::uint32_t kWindowIconSize = 32;

namespace detail {
inline constexpr std::size_t kWindowIconBytes = std::size_t{kWindowIconSize} * kWindowIconSize * 4;

constexpr std::array<std::uint8_t, kWindowIconBytes> draw_window_icon() {
  constexpr std::uint8_t blue[] = {0x7e, 0xb8, 0xd0}, peach[] = {0xe8, 0xa8, 0x7c}, cream[] = {0xfb, 0xf6, 0xec},
                         seam[] = {0x4a, 0x4a, 0x4a};
  std::array<std::uint8_t, kWindowIconBytes> px{};
  for (std::uint32_t y = 0; y < kWindowIconSize; ++y) {
    for (std::uint32_t x = 0; x < kWindowIconSize; ++x) {
      const std::uint32_t cx = x % 16, cy = y % 16;  // position inside one of four 16-pixel patches
      const bool right = x >= 16, bottom = y >= 16;
      const bool upper_triangle = (right != bottom) ? (cx + cy < 16) : (cx > cy);
      const std::uint8_t* c = upper_triangle ? ((right == bottom) ? blue : peach) : cream;
      if (x == 0 || y == 0 || x == 31 || y == 31 || x == 16 || y == 16) c = seam;
      const std::size_t i = (static_cast<std::size_t>(y) * kWindowIconSize + x) * 4;
      px[i] = c[0];
      px[i + 1] = c[1];
      px[i + 2] = c[2];
      px[i + 3] = 0xff;
    }
  }
  return px;
}
}  // namespace detail

inline constexpr auto kWindowIconPixels = detail::draw_window_icon();

}  // namespace tessaline
