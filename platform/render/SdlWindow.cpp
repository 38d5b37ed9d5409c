#include "platform/render/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/Click.h"

namespace fs::render {

std::pair<int, int> stageShaped(int width, int height, int oldWidth, int oldHeight) {
  // The side the user moved the most leads; the other follows the stage's 16:9.
  const double dw = std::abs(width - oldWidth) * static_cast<double>(rt::kStageHeight);
  const double dh = std::abs(height - oldHeight) * static_cast<double>(rt::kStageWidth);
  int w = width, h = height;
  if (dw >= dh) {
    h = static_cast<int>(
        std::lround(width * static_cast<double>(rt::kStageHeight) / rt::kStageWidth));
  } else {
    w = static_cast<int>(
        std::lround(height * static_cast<double>(rt::kStageWidth) / rt::kStageHeight));
  }
  if (w < kMinWidth || h < kMinHeight) return {kMinWidth, kMinHeight};
  return {w, h};
}

bool drawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  const std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return false;
  // The renderer's context is current: its GL_RENDERER names the rasterizer.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* which = getString(kGlRenderer);
  if (which == nullptr) return false;
  const std::string rasterizer(reinterpret_cast<const char*>(which));
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"}) {
    if (rasterizer.find(cpu) != std::string::npos) return true;
  }
  return false;
}

SdlWindow::SdlWindow() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    videoStarted_ = true;
  }
  // Touch screens: taps arrive as finger events, so SDL need not copy them as
  // mouse events (those that still come are ignored in pump).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  window_ = SDL_CreateWindow("Fivestack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) return;
  // Below this size the smallest texts of the stage stop being readable.
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // An OpenGL that draws on the processor (a machine without a graphics
  // card) costs several times the processor time of SDL's own software
  // renderer for the same frame, its threads waking for every draw. Unless
  // the user asked for a renderer by name, the window then draws in software
  // into the window's own memory (no OpenGL to present it either).
  if (renderer_ != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
      drawsOnTheProcessor(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) return;
  painter_ = std::make_unique<Painter>(renderer_);
  SDL_StopTextInput();  // SDL starts with text input on; only focused fields want it
}

SdlWindow::~SdlWindow() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  painter_.reset();  // its textures belong to the renderer
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::toStage(float wx, float wy, float& sx, float& sy) const {
  if (window_ == nullptr) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Transform t = letterbox(static_cast<float>(w), static_cast<float>(h));
  if (t.scale <= 0) return false;
  sx = (wx - t.x) / t.scale;
  sy = (wy - t.y) / t.scale;
  return true;
}

bool SdlWindow::pump(rt::Runtime& runtime) {
  SDL_Event e;
  bool open = true;
  float sx = 0, sy = 0;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (!toStage(static_cast<float>(e.button.x), static_cast<float>(e.button.y), sx, sy)) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          runtime.press(sx, sy);
        } else {
          runtime.release(sx, sy);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        // Fingers copied from the mouse are already handled as mouse buttons,
        // and only the first finger down presses, until it lifts.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        if (e.type == SDL_FINGERDOWN) {
          if (finger_) break;
          finger_ = e.tfinger.fingerId;
        } else {
          if (!finger_ || *finger_ != e.tfinger.fingerId) break;
          finger_.reset();
        }
        // Finger positions come as fractions of the window.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (!toStage(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h), sx,
                     sy))
          break;
        if (e.type == SDL_FINGERDOWN) {
          runtime.press(sx, sy);
        } else {
          runtime.release(sx, sy);
        }
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
          if (e.key.repeat == 0) runtime.backKey();
        } else if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
          runtime.textBackspace();
        } else if (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                   e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
          if (e.key.repeat == 0) runtime.textSubmit();
        }
        break;
      case SDL_TEXTINPUT:
        runtime.textInput(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            redraw_ = true;
            break;
          case SDL_WINDOWEVENT_RESIZED:
            // A window the user drags keeps the stage's shape; a maximised
            // or full-screen one is letterboxed instead.
            if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN |
                                                SDL_WINDOW_FULLSCREEN_DESKTOP)) == 0) {
              const auto [w, h] = stageShaped(e.window.data1, e.window.data2, shapedW_, shapedH_);
              shapedW_ = w;
              shapedH_ = h;
              if (w != e.window.data1 || h != e.window.data2) SDL_SetWindowSize(window_, w, h);
            }
            redraw_ = true;
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
        redraw_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture of the renderer is gone: the kept pictures and texts are made again.
        if (painter_) painter_->clear();
        redraw_ = true;
        break;
      default:
        break;
    }
  }
  return open;
}

void SdlWindow::waitForEvent(std::optional<int> timeoutMs) {
  if (timeoutMs) {
    SDL_WaitEventTimeout(nullptr, std::max(0, *timeoutMs));
  } else {
    SDL_WaitEvent(nullptr);
  }
}

void SdlWindow::present(const rt::DrawList& list) {
  if (renderer_ == nullptr) return;
  redraw_ = false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  painter_->frame(list, w, h);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::startTextInput(const rt::Rect& rect) {
  if (window_ != nullptr) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Transform t = letterbox(static_cast<float>(w), static_cast<float>(h));
    SDL_Rect r{static_cast<int>(rect.x * t.scale + t.x), static_cast<int>(rect.y * t.scale + t.y),
               static_cast<int>(rect.w * t.scale), static_cast<int>(rect.h * t.scale)};
    SDL_SetTextInputRect(&r);
  }
  SDL_StartTextInput();
}

void SdlWindow::stopTextInput() { SDL_StopTextInput(); }

std::vector<float> SdlWindow::clickSound(int rate) { return render::clickSound(rate); }

void SdlWindow::openAudio() {
  audioTried_ = true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audioStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ == 0) return;
  audioRate_ = have.freq;
  click_ = clickSound(audioRate_);
  SDL_PauseAudioDevice(audio_, 0);
}

void SdlWindow::playSound(const std::string& name) {
  if (name != "didong") return;
  if (!audioTried_) openAudio();
  if (audio_ == 0) return;  // no sound device: the game stays silent
  // A burst of taps should not pile up seconds of clicks.
  if (SDL_GetQueuedAudioSize(audio_) > click_.size() * sizeof(float) * 2) return;
  SDL_QueueAudio(audio_, click_.data(), static_cast<Uint32>(click_.size() * sizeof(float)));
}

void SdlWindow::askDialog(const rt::DialogRequest& request,
                          std::function<void(const std::string&)> answered) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    Uint32 flags = 0;
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (i + 1 == request.buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back(
        SDL_MessageBoxButtonData{flags, static_cast<int>(i), request.buttons[i].c_str()});
  }
  const std::string fallback = request.buttons.empty() ? std::string() : request.buttons.back();
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = window_;
  box.title = request.title.c_str();
  box.message = request.message.c_str();
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.empty() ? nullptr : buttons.data();
  int chosen = -1;
  const bool shown = !buttons.empty() && SDL_ShowMessageBox(&box, &chosen) == 0;
  std::string answer = fallback;
  if (shown && chosen >= 0 && static_cast<std::size_t>(chosen) < request.buttons.size()) {
    answer = request.buttons[static_cast<std::size_t>(chosen)];
  }
  if (answered) answered(answer);
}

std::string SdlWindow::storeFolder() {
  char* path = SDL_GetPrefPath("Fivestack", "fivestack");
  if (path == nullptr) return {};
  std::string out(path);
  SDL_free(path);
  return out;
}

}  // namespace fs::render
