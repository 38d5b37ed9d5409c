#pragma once
// The look every screen shares (docs/look.md): colours by what they mark, the
// type sizes, corners, spacing, button sizes and the panel looks screens
// build their widgets with. Screens take every colour and size from here. The
// render layer draws its pictures in a palette of its own with the same
// values (platform/render/Palette.h); a test keeps the two in step.
#include "platform/runtime/Node.h"

namespace fs::look {

// Colours.
inline constexpr rt::Color kBackground{0x0E, 0x13, 0x20};  // the night arena behind a screen
inline constexpr rt::Color kPanel{0x18, 0x20, 0x33};       // panels
inline constexpr rt::Color kBorder{0x2A, 0x35, 0x50};      // the 1-unit edge of a panel
inline constexpr rt::Color kRaised{0x20, 0x2A, 0x40};      // raised panels, popups, table rows
inline constexpr rt::Color kStripe{0x1C, 0x25, 0x39};      // every other row of a table
inline constexpr rt::Color kText{0xE8, 0xEC, 0xF4};
inline constexpr rt::Color kSecondary{0x9A, 0xA6, 0xBF};     // captions, hints, labels
inline constexpr rt::Color kAccent{0x3B, 0xA7, 0xFF};        // our side, the edge of a popup
inline constexpr rt::Color kOpponent{0xFF, 0x5A, 0x5F};      // the other side, alerts
inline constexpr rt::Color kSuccess{0x4C, 0xD0, 0x7D};       // success, a rise
inline constexpr rt::Color kFailure{0xFF, 0x6B, 0x5A};       // failure, a drop
inline constexpr rt::Color kWarning{0xFF, 0xC2, 0x4A};       // what stands out: first place
inline constexpr rt::Color kTrainingTint{0x8F, 0xE3, 0xAE};  // "Training" on a day: light success
inline constexpr rt::Color kMatchTint{0x8C, 0xCB, 0xFF};     // "Match" on a day: light accent
inline constexpr rt::Color kShadow{0x00, 0x00, 0x00, 0x2E};  // one layer of a soft drop shadow
inline constexpr rt::Color kCover{0x0E, 0x13, 0x20, 0xB4};   // the night arena at 70%: out of reach
inline constexpr rt::Color kClear{0x00, 0x00, 0x00, 0x00};   // nothing drawn

// Type sizes, in stage units.
inline constexpr float kCaption = 16;  // captions and labels: body size, in the secondary colour
inline constexpr float kBody = 16;     // body text
inline constexpr float kHeading = 20;  // headings, button labels, values that lead
inline constexpr float kTitle = 28;    // screen titles and a record's name

// Corners.
inline constexpr float kRadius = 10;       // panels and buttons
inline constexpr float kLargeRadius = 12;  // big panels and popups
inline constexpr float kSmallRadius = 6;   // table rows, cells and tags

// Spacing.
inline constexpr float kMargin = 24;  // from a panel's edge to its content, between action buttons

// Buttons.
inline constexpr float kButtonW = 160, kButtonH = 48;  // a screen's button
inline constexpr float kActionW = 180;                 // a button of a notice or a record panel

// Panel looks.
inline constexpr rt::PanelLook kPanelLook{kPanel, kBorder, kRadius, 1};        // a panel
inline constexpr rt::PanelLook kSheetLook{kPanel, kBorder, kLargeRadius, 1};   // a big panel
inline constexpr rt::PanelLook kPopupLook{kRaised, kAccent, kLargeRadius, 2};  // a popup or notice
inline constexpr rt::PanelLook kFrameLook{kRaised, kAccent, kRadius, 2};       // a small framed tag
inline constexpr rt::PanelLook kFieldLook{kPanel, kAccent, kRadius, 2};        // a field's frame

}  // namespace fs::look
