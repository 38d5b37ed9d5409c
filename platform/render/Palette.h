#pragma once
// The render layer's palette: the colours its pictures are drawn in, the
// letterbox and the stage behind a shot, and the four type sizes. The screens
// keep the same values in their own look; a test keeps the two in step.
#include "platform/runtime/DrawList.h"

namespace fs::render::palette {

inline constexpr rt::Color kBackground{0x0E, 0x13, 0x20};  // night arena
inline constexpr rt::Color kLetterbox{0x05, 0x07, 0x0C};   // bars around the stage
inline constexpr rt::Color kPanel{0x18, 0x20, 0x33};
inline constexpr rt::Color kBorder{0x2A, 0x35, 0x50};
inline constexpr rt::Color kRaised{0x20, 0x2A, 0x40};
inline constexpr rt::Color kText{0xE8, 0xEC, 0xF4};
inline constexpr rt::Color kSecondary{0x9A, 0xA6, 0xBF};
inline constexpr rt::Color kDisabled{0x5A, 0x65, 0x80};
inline constexpr rt::Color kAccent{0x3B, 0xA7, 0xFF};    // buttons, our side
inline constexpr rt::Color kOpponent{0xFF, 0x5A, 0x5F};  // the other side
inline constexpr rt::Color kSuccess{0x4C, 0xD0, 0x7D};   // success, rise
inline constexpr rt::Color kFailure{0xFF, 0x6B, 0x5A};   // failure, drop
inline constexpr rt::Color kWarning{0xFF, 0xC2, 0x4A};

// Card grades in badge frame order 1 to 5.
inline constexpr rt::Color kCopper{0xB8, 0x73, 0x33};
inline constexpr rt::Color kSilver{0xC9, 0xCE, 0xD6};
inline constexpr rt::Color kGold{0xF2, 0xC7, 0x44};
inline constexpr rt::Color kTitanium{0x7F, 0xA7, 0xC2};
inline constexpr rt::Color kDiamonds{0x9F, 0xF3, 0xFF};

// The type sizes, in stage units: captions are at body size.
inline constexpr float kSmall = 16;
inline constexpr float kBody = 16;
inline constexpr float kHeading = 20;
inline constexpr float kTitle = 28;

}  // namespace fs::render::palette
