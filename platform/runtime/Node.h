#pragma once
// The retained scene: nodes with an instance name, geometry, opacity, visibility,
// tap flags and children in drawing order. A node may draw a rounded panel, a
// named picture at a frame (a clip), or be a text field.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DrawList.h"

namespace fs::rt {

class Runtime;

struct PanelLook {
  Color fill;
  Color border;
  float radius = 10;
  float borderWidth = 0;
};

class Node {
 public:
  explicit Node(std::string name = {}, std::string kind = "node");
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;  // instance name, the step of a driver path
  float x = 0, y = 0, w = 0, h = 0;
  float scaleX = 1, scaleY = 1;
  float alpha = 1;  // opacity; a transparent node still takes taps
  bool visible = true;
  bool mouseEnabled = true;   // the node itself can receive a tap
  bool mouseChildren = true;  // the search for a tap goes into the children
  std::optional<ColorFilter> filter;

  std::optional<PanelLook> panel;  // drawn as a rounded rectangle
  std::string picture;             // drawn as this picture at `frame`
  int totalFrames = 1;
  bool pressed = false;  // held down by a press not yet released (drawn darker)
  // Drawing band among the siblings: a child of a higher layer always draws in
  // front of one of a lower layer, whatever order they were added in. Within a
  // band, later children draw in front. Set it before the node is added, or
  // through setLayer.
  int layer = 0;

  // The node's class as the driver reports it ("ANN", "GGB", "text", ...).
  const std::string& kind() const { return kind_; }
  int frame() const { return frame_; }
  // Goes to a frame and stops there; frames count from 1 and are clamped.
  void gotoAndStop(int f);
  // Places the node and sets its size in one go.
  void setBounds(float px, float py, float pw, float ph) {
    x = px;
    y = py;
    w = pw;
    h = ph;
  }

  // Tree. A parent owns its children and draws them first to last.
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& addChild(std::unique_ptr<Node> child);
  template <class T, class... Args>
  T& make(Args&&... args) {
    return static_cast<T&>(addChild(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  std::unique_ptr<Node> detachChild(Node* child);
  // Moves the node to the front of the siblings of its own layer.
  void bringToFront();
  // Puts the node in another layer, at the front of that layer's siblings.
  void setLayer(int newLayer);
  // The topmost direct child with this name, or null.
  Node* child(std::string_view childName) const;
  // Follows a path of instance names joined by "/".
  Node* find(std::string_view path) const;
  bool onStage() const;       // attached under a runtime's root
  bool shownOnStage() const;  // on stage and visible with all its ancestors
  Runtime* runtime() const;

  // Taps. Every handler runs, in the order added.
  void onTap(std::function<void()> handler) { tapHandlers_.push_back(std::move(handler)); }
  void clearTapHandlers() { tapHandlers_.clear(); }
  bool hasTapHandlers() const { return !tapHandlers_.empty(); }
  void fireTap();
  // Whether a point hits this node's own area (panel, picture or handler).
  virtual bool hitsSelf() const;

  // Position and bounds on the stage.
  Rect stageBounds() const;
  float stageScale() const;

  // A token that dies with the node, so timers and tweens stop with it.
  std::weak_ptr<void> lifetime() const { return alive_; }

  virtual void emit(DrawList& out, float ox, float oy, float scale, float alphaAcc,
                    const std::optional<ColorFilter>& filterAcc) const;

 protected:
  virtual void emitSelf(DrawList& out, const Rect& r, float scale, float alphaAcc,
                        const std::optional<ColorFilter>& filterAcc) const;
  std::string kind_;

 private:
  friend class Runtime;
  int frame_ = 1;
  Node* parent_ = nullptr;
  Runtime* root_ = nullptr;  // set on the root node only
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::function<void()>> tapHandlers_;
  std::shared_ptr<void> alive_;
};

// A static or editable text field. Text is UTF-8.
class TextField : public Node {
 public:
  explicit TextField(std::string name = {}, std::string text = {});
  std::string text;
  float fontSize = 16;
  Color color = hex("#E8ECF4");
  Align align = Align::Left;
  bool wrap = true;
  Fit fit = Fit::Run;      // how the text gives way when it is too big for its box
  float minFontSize = 16;  // with Fit::Shrink, the smallest size it is set at
  bool editable = false;
  std::size_t maxChars = 16;  // greatest length of an editable field, in code points
  bool focused = false;
  std::function<void()> onSubmit;  // what Enter does while the field has the focus

  // Typing into an editable field: control characters are dropped and the
  // length is bounded by maxChars code points.
  void typeText(std::string_view utf8);
  void backspace();
  bool hitsSelf() const override;

 protected:
  void emitSelf(DrawList& out, const Rect& r, float scale, float alphaAcc,
                const std::optional<ColorFilter>& filterAcc) const override;
};

// Builders for what screens place most: a text (which takes no taps) and a
// plain panel that takes no taps, at a position and size.
TextField& addText(Node& parent, const std::string& name, const std::string& value, float x,
                   float y, float w, float h, float size = 16, Align align = Align::Left);
// Makes a text shrink to fit its box, down to `smallest`, then cut with "…":
// for texts where a name of any length can stand.
TextField& fitted(TextField& text, float smallest);
Node& addPanel(Node& parent, const std::string& name, const PanelLook& look, float x, float y,
               float w, float h);
// A picture clip with its frames that takes no taps; its kind is the picture's name.
Node& addPicture(Node& parent, const std::string& name, const std::string& picture, int frames,
                 float x, float y, float w, float h);

// UTF-8 helpers shared by text fields and the name entry.
std::size_t codePoints(std::string_view utf8);
// Keeps printable characters only, at most maxChars code points; invalid bytes are dropped.
std::string cleanText(std::string_view utf8, std::size_t maxChars);

}  // namespace fs::rt
