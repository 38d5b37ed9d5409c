#include "platform/render/Painter.h"

#include "platform/render/Pictures.h"

namespace fs::render {

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), canvas_(renderer), text_(renderer) {}

void Painter::draw(const rt::DrawList& list, const Transform& t) {
  for (const rt::DrawCmd& cmd : list) draw(cmd, t);
}

void Painter::draw(const rt::DrawCmd& cmd, const Transform& t) {
  if (cmd.alpha <= 0) return;
  canvas_.setTransform(t);
  canvas_.setInk(Ink{cmd.filter, cmd.pressed, cmd.alpha});
  switch (cmd.kind) {
    case rt::DrawKind::Panel: {
      const float border = cmd.borderWidth * cmd.scale;
      const float radius = cmd.radius * cmd.scale;
      if (border > 0 && cmd.border.a > 0) {
        // Fill inside the border so a see-through fill does not show the border under it.
        const rt::Rect inner{cmd.rect.x + border, cmd.rect.y + border, cmd.rect.w - 2 * border,
                             cmd.rect.h - 2 * border};
        canvas_.roundRect(inner, radius - border, cmd.fill);
        canvas_.roundRectBorder(cmd.rect, radius, border, cmd.border);
      } else {
        canvas_.roundRect(cmd.rect, radius, cmd.fill);
      }
      break;
    }
    case rt::DrawKind::Picture: {
      // Pictures draw in their own unscaled units, so a scaled-down button keeps
      // its proportions: corners, lips and lines shrink with it.
      const float s = cmd.scale > 0 ? cmd.scale : 1;
      canvas_.setTransform(
          Transform{t.scale * s, t.x + cmd.rect.x * t.scale, t.y + cmd.rect.y * t.scale});
      drawPicture(canvas_, text_, cmd.picture, cmd.frame,
                  rt::Rect{0, 0, cmd.rect.w / s, cmd.rect.h / s});
      break;
    }
    case rt::DrawKind::Text: {
      TextStyle style = textStyleOf(cmd);
      text_.draw(canvas_, cmd.text, cmd.rect, style);
      break;
    }
  }
}

}  // namespace fs::render
