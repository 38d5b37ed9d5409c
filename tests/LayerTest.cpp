/*
 * Checks how a parent node orders its children by layer number and what that order means for taps.
 * Nodes are added with their layer already set, and the parent's child list is read back as names,
 * lowest layer first. The last test places two overlapping nodes under a runtime's root and counts
 * which of them receives a tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace fs::rt {
namespace {

std::vector<std::string> order(const Node& parent) {
  std::vector<std::string> names;
  for (const auto& c : parent.children()) names.push_back(c->name);
  return names;
}

// The layer is assigned before addChild takes ownership, so the node joins the list with its band
// already known.
Node& add(Node& parent, const std::string& name, int layer) {
  auto n = std::make_unique<Node>(name);
  n->layer = layer;
  return parent.addChild(std::move(n));
}

TEST(Layers, ChildrenDrawInTheirBandWhateverOrderTheyCameIn) {
  Node parent("p");
  add(parent, "screen", 4);
  add(parent, "widget", 0);
  add(parent, "notice", 3);
  add(parent, "popup", 2);
  add(parent, "later screen", 4);
  add(parent, "later widget", 0);
  EXPECT_EQ(order(parent), (std::vector<std::string>{"widget", "later widget", "popup", "notice",
                                                     "screen", "later screen"}));
}

TEST(Layers, BringToFrontStaysInsideTheBandAndSetLayerMovesBetweenBands) {
  Node parent("p");
  Node& a = add(parent, "a", 0);
  add(parent, "b", 0);
  add(parent, "box", 3);
  a.bringToFront();
  EXPECT_EQ(order(parent), (std::vector<std::string>{"b", "a", "box"}));
  a.setLayer(5);
  EXPECT_EQ(order(parent), (std::vector<std::string>{"b", "box", "a"}));
  // Returning to layer 0 puts "a" behind "b", at the end of that band.
  a.setLayer(0);
  EXPECT_EQ(order(parent), (std::vector<std::string>{"b", "a", "box"}));
}

TEST(Layers, TapGoesToTheHigherBandWhereTheyOverlap) {
  NullPlatform platform;
  Runtime rt(platform);
  auto& stage = rt.root();
  Node& screen = add(stage, "screen", 4);
  screen.setBounds(0, 0, 960, 540);
  screen.panel = PanelLook{};
  int screenTaps = 0, popupTaps = 0;
  screen.onTap([&] { ++screenTaps; });
  // The popup opens after the screen but belongs to a lower band: the screen
  // in front of it still takes the tap.
  Node& popup = add(stage, "popup", 2);
  popup.setBounds(100, 100, 200, 100);
  popup.panel = PanelLook{};
  popup.onTap([&] { ++popupTaps; });
  // The point lies inside both nodes: the popup spans 100 to 300 across and 100 to 200 down.
  rt.tap(150, 150);
  EXPECT_EQ(screenTaps, 1);
  EXPECT_EQ(popupTaps, 0);
}

}  // namespace
}  // namespace fs::rt
