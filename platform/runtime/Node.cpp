/*
 * Implements the tree of nodes that makes up the stage, and flattens it into draw commands. A
 * parent owns its children in a list ordered by layer, back to front, and addChild, bringToFront
 * and setLayer keep that order. emit walks from parent to child, carrying offset, scale, opacity
 * and filter down, and calls emitSelf on each visible node to append commands. Lookups of the
 * runtime climb parent links to the top node, whose root_ decides whether the branch is on stage.
 * UTF-8 decoding for text editing and layout is here too.
 */
#include "platform/runtime/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Utf8.h"

namespace fs::rt {

Color hex(const char* text) {
  Color c;
  if (text == nullptr || text[0] != '#') return c;
  std::string s(text + 1);
  if (s.size() != 6 && s.size() != 8) return c;
  auto byte = [&](std::size_t i) {
    return static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16));
  };
  c.r = byte(0);
  c.g = byte(2);
  c.b = byte(4);
  c.a = s.size() == 8 ? byte(6) : 255;
  return c;
}

Color ColorFilter::apply(Color c) const {
  // Saturation mixes each channel with the luminance; brightness adds an offset
  // of brightness percent of the full range.
  const double lum = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  // The colour (200, 100, 50) has luminance 124.2; saturation 0 turns all three channels to 124,
  // and brightness 20 then adds 51 for 175. Clamping after rounding keeps strong values from
  // wrapping in 8 bits.
  auto channel = [&](std::uint8_t v) {
    double out = lum + (v - lum) * saturation + brightness * 2.55;
    return static_cast<std::uint8_t>(std::clamp(std::lround(out), 0L, 255L));
  };
  return Color{channel(c.r), channel(c.g), channel(c.b), c.a};
}

// The value behind alive_ does not matter; fireTap watches it weakly to learn whether a handler
// destroyed the node.
Node::Node(std::string n, std::string kind)
    : name(std::move(n)), kind_(std::move(kind)), alive_(std::make_shared<int>(0)) {}

Node::~Node() = default;

void Node::gotoAndStop(int f) { frame_ = std::clamp(f, 1, std::max(1, totalFrames)); }

// Takes ownership. With siblings on layers 0, 0 and 1, a new child on layer 0 goes in third,
// before the one on layer 1.
Node& Node::addChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // At the front of its layer: after the last sibling of the same or a lower layer.
  auto at = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c->layer > child->layer; });
  return **children_.insert(at, std::move(child));
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Node::bringToFront() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  // The rotation stops at the first sibling of a higher layer: A, B, C on layer 0 and D on layer 1
  // become B, C, A, D when A is raised.
  auto end = std::find_if(it + 1, siblings.end(), [&](const auto& c) { return c->layer > layer; });
  std::rotate(it, it + 1, end);
}

void Node::setLayer(int newLayer) {
  if (parent_ == nullptr) {
    layer = newLayer;
    return;
  }
  Node* parent = parent_;
  // self keeps the node alive between leaving and re-entering the list. The layer changes before
  // addChild, which finds the place by it, and the node lands in front of its new layer.
  std::unique_ptr<Node> self = parent->detachChild(this);
  layer = newLayer;
  parent->addChild(std::move(self));
}

Node* Node::child(std::string_view childName) const {
  // Searched from the back of the list, so of several children with the same name the frontmost
  // wins.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if ((*it)->name == childName) return it->get();
  }
  return nullptr;
}

// Empty steps are skipped, so a//b equals a/b and an empty path gives the node itself.
Node* Node::find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (!step.empty()) {
      at = at->child(step);
      if (at == nullptr) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(at);
}

bool Node::onStage() const { return runtime() != nullptr; }

Runtime* Node::runtime() const {
  const Node* at = this;
  while (at->parent_ != nullptr) at = at->parent_;
  return at->root_;
}

bool Node::shownOnStage() const {
  for (const Node* at = this; at != nullptr; at = at->parent_) {
    if (!at->visible) return false;
    if (at->parent_ == nullptr) return at->root_ != nullptr;
  }
  return false;
}

void Node::fireTap() {
  // Copy first: a handler may add handlers or destroy the node.
  auto handlers = tapHandlers_;
  std::weak_ptr<void> alive = alive_;
  // A node that is off stage when tapped still runs its handlers; the off-stage stop applies only
  // to one that began there.
  const bool wasOnStage = onStage();
  for (auto& h : handlers) {
    // Stop once a handler destroyed the node or took it off the stage.
    if (alive.expired() || (wasOnStage && !onStage())) return;
    h();
  }
}

bool Node::hitsSelf() const { return panel.has_value() || !picture.empty() || hasTapHandlers(); }

float Node::stageScale() const {
  float s = scaleX;
  for (const Node* p = parent_; p != nullptr; p = p->parent_) s *= p->scaleX;
  return s;
}

// A node at x 10 under a parent at x 100 with scale 2 stands at 120. The node's own scale affects
// its size, not its position.
Rect Node::stageBounds() const {
  // Walk up, applying each ancestor's offset and scale.
  float px = x, py = y, sx = scaleX, sy = scaleY;
  for (const Node* p = parent_; p != nullptr; p = p->parent_) {
    px = p->x + px * p->scaleX;
    py = p->y + py * p->scaleY;
    sx *= p->scaleX;
    sy *= p->scaleY;
  }
  return Rect{px, py, w * sx, h * sy};
}

void Node::emit(DrawList& out, float ox, float oy, float scale, float alphaAcc,
                const std::optional<ColorFilter>& filterAcc) const {
  if (!visible) return;
  const float a = alphaAcc * alpha;
  // A node's own filter replaces the inherited one rather than combining with it, whereas opacity
  // multiplies.
  const std::optional<ColorFilter>& f = filter ? filter : filterAcc;
  const float sx = ox + x * scale, sy = oy + y * scale, s = scale * scaleX;
  emitSelf(out, Rect{sx, sy, w * s, h * scale * scaleY}, s, a, f);
  for (const auto& c : children_) c->emit(out, sx, sy, s, a, f);
}

namespace {

// A draw command of one kind where a node stands on the stage, with what it
// takes from its ancestors: the scale, the opacity and the colour filter.
DrawCmd placedCmd(DrawKind kind, const Rect& r, float scale, float alphaAcc,
                  const std::optional<ColorFilter>& filterAcc) {
  DrawCmd cmd;
  cmd.kind = kind;
  cmd.rect = r;
  cmd.scale = scale;
  cmd.alpha = alphaAcc;
  cmd.filter = filterAcc;
  return cmd;
}

}  // namespace

void Node::emitSelf(DrawList& out, const Rect& r, float scale, float alphaAcc,
                    const std::optional<ColorFilter>& filterAcc) const {
  if (panel) {
    DrawCmd cmd = placedCmd(DrawKind::Panel, r, scale, alphaAcc, filterAcc);
    cmd.fill = panel->fill;
    cmd.border = panel->border;
    cmd.radius = panel->radius;
    cmd.borderWidth = panel->borderWidth;
    cmd.pressed = pressed;
    out.push_back(std::move(cmd));
  }
  if (!picture.empty()) {
    DrawCmd cmd = placedCmd(DrawKind::Picture, r, scale, alphaAcc, filterAcc);
    cmd.picture = picture;
    cmd.frame = frame_;
    cmd.pressed = pressed;
    out.push_back(std::move(cmd));
  }
}

TextField::TextField(std::string n, std::string t)
    : Node(std::move(n), "text"), text(std::move(t)) {
  mouseEnabled = false;  // only editable fields take taps unless a screen says otherwise
}

bool TextField::hitsSelf() const { return true; }

void TextField::typeText(std::string_view utf8) {
  // The whole text is cleaned again so that maxChars limits the total; characters beyond it are
  // dropped from the end.
  text = cleanText(text + std::string(utf8), maxChars);
}

void TextField::backspace() {
  if (text.empty()) return;
  // Continuation bytes have the form 10xxxxxx, so stepping back over them reaches the lead byte:
  // é, stored as C3 A9, goes in one press.
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

void TextField::emitSelf(DrawList& out, const Rect& r, float scale, float alphaAcc,
                         const std::optional<ColorFilter>& filterAcc) const {
  Node::emitSelf(out, r, scale, alphaAcc, filterAcc);
  DrawCmd cmd = placedCmd(DrawKind::Text, r, scale, alphaAcc, filterAcc);
  cmd.text = text;
  cmd.fontSize = fontSize;
  cmd.color = color;
  cmd.align = align;
  cmd.wrap = wrap;
  cmd.fit = fit;
  cmd.minFontSize = minFontSize;
  cmd.caret = focused;
  out.push_back(std::move(cmd));
}

TextField& addText(Node& parent, const std::string& name, const std::string& value, float x,
                   float y, float w, float h, float size, Align align) {
  auto& t = parent.make<TextField>(name, value);
  t.setBounds(x, y, w, h);
  t.fontSize = size;
  t.align = align;
  return t;
}

TextField& fitted(TextField& text, float smallest) {
  text.fit = Fit::Shrink;
  // The font size must be set before this call, since the smallest size is capped by it.
  text.minFontSize = std::min(smallest, text.fontSize);
  return text;
}

Node& addPanel(Node& parent, const std::string& name, const PanelLook& look, float x, float y,
               float w, float h) {
  auto& n = parent.make<Node>(name);
  n.panel = look;
  n.setBounds(x, y, w, h);
  n.mouseEnabled = false;
  return n;
}

Node& addPicture(Node& parent, const std::string& name, const std::string& picture, int frames,
                 float x, float y, float w, float h) {
  auto& n = parent.make<Node>(name, picture);
  n.picture = picture;
  n.totalFrames = frames;
  n.setBounds(x, y, w, h);
  n.mouseEnabled = false;
  return n;
}

// Needs i below s.size(). Returns the sequence's length, or 0 for a bad lead byte, a cut-off
// sequence or a wrong continuation byte. cp may hold a partial value after a 0, so callers test
// the length first.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong encodings are refused by length: C0 80 decodes to 0, below the 0x80 minimum for two
  // bytes. Surrogates and values past 0x10FFFF fail too.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Each undecodable byte counts as one.
std::size_t codePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(utf8, i, cp);
    i += len == 0 ? 1 : len;
    ++n;
  }
  return n;
}

std::string cleanText(std::string_view utf8, std::size_t maxChars) {
  std::string out;
  std::size_t count = 0;
  // maxChars counts kept characters, so dropped control characters and bad bytes use up none of
  // it.
  for (std::size_t i = 0; i < utf8.size() && count < maxChars;) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(utf8, i, cp);
    if (len == 0) {
      ++i;
      continue;
    }
    const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
    if (!control) {
      out.append(utf8.substr(i, len));
      ++count;
    }
    i += len;
  }
  return out;
}

}  // namespace fs::rt
