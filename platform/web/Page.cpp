/*
 * Carries the browser build's calls from C++ into the page's JavaScript and brings back numbers,
 * image ids, mask bytes and stored text. The wrappers in fs::web::page flatten string views, bools
 * and structs into the plain numbers and pointers that the EM_JS functions take. Pointers are
 * offsets into the WebAssembly heap, so the JavaScript side decodes or copies what they point at
 * before it returns. Stored text comes back the other way, in a heap block that storageGet frees.
 */
#include "platform/web/Page.h"

#include <emscripten.h>

#include <cstdlib>

// Every call goes to the page's object `FivestackPage` (fivestack-page.js).
// Texts cross as a pointer and a length of UTF-8. The bodies are JavaScript,
// which the C++ formatter would break.
// clang-format off

EM_JS(double, fs_measure_text, (const char* s, int n, int px, int bold),
      { return FivestackPage.measureText(UTF8ToString(s, n), px, bold); });
// An EM_JS function returns a single number, so the page's metrics pair is fetched by two calls,
// element 0 here and element 1 below.
EM_JS(double, fs_font_ascent, (int px, int bold), { return FivestackPage.fontMetrics(px, bold)[0]; });
EM_JS(double, fs_font_height, (int px, int bold), { return FivestackPage.fontMetrics(px, bold)[1]; });
// WebAssembly hands 32-bit integers to JavaScript as signed, even when declared unsigned: a packed
// colour of 0xFF000000 arrives as -16777216, with the same bits.
EM_JS(void, fs_fill_text,
      (const char* s, int n, double x, double y, int px, int bold, unsigned rgba),
      { FivestackPage.fillText(UTF8ToString(s, n), x, y, px, bold, rgba); });
// The page's mask is copied into the caller's buffer at its own length; w and h are not checked
// against it here, so `out` must have room for all of it.
EM_JS(void, fs_text_mask,
      (const char* s, int n, int px, int bold, int w, int h, double pad, double ascent,
       unsigned char* out),
      {
        const mask = FivestackPage.textMask(UTF8ToString(s, n), px, bold, w, h, pad, ascent);
        HEAPU8.set(mask, out);
      });
EM_JS(void, fs_begin_frame, (int x, int y, int w, int h, unsigned bars, unsigned bg),
      { FivestackPage.beginFrame(x, y, w, h, bars, bg); });
EM_JS(void, fs_end_frame, (), { FivestackPage.endFrame(); });
EM_JS(void, fs_panel,
      (double x, double y, double w, double h, double r, unsigned fill, double bw,
       unsigned border),
      { FivestackPage.panel(x, y, w, h, r, fill, bw, border); });
EM_JS(void, fs_fill_rect, (double x, double y, double w, double h, unsigned rgba),
      { FivestackPage.fillRect(x, y, w, h, rgba); });
// slice copies the pixels out of the heap, so the caller may free its buffer as soon as the call
// returns. The length is four bytes a pixel: a 2 x 3 picture takes 24.
EM_JS(int, fs_make_image, (const unsigned char* rgba, int w, int h),
      { return FivestackPage.makeImage(HEAPU8.slice(rgba, rgba + w * h * 4), w, h); });
EM_JS(void, fs_drop_image, (int id), { FivestackPage.dropImage(id); });
EM_JS(void, fs_draw_image, (int id, double x, double y, double w, double h, double alpha),
      { FivestackPage.drawImage(id, x, y, w, h, alpha); });
EM_JS(void, fs_draw_image_over_bars, (int id, double alpha),
      { FivestackPage.drawImageOverBars(id, alpha); });
EM_JS(void, fs_show_input, (double x, double y, double w, double h, const char* s, int n),
      { FivestackPage.showInput(x, y, w, h, UTF8ToString(s, n)); });
EM_JS(void, fs_hide_input, (), { FivestackPage.hideInput(); });
// HEAPF32 is indexed in floats, not bytes, so the address is divided by four: samples at byte 4096
// start at index 1024. The slice is a copy, so playback doesn't depend on the caller's buffer.
EM_JS(void, fs_play_samples, (const float* samples, int n, int rate),
      { FivestackPage.playSamples(HEAPF32.slice(samples >> 2, (samples >> 2) + n), rate); });
// The button labels cross as one text with a newline between them: "Yes\nNo" becomes two buttons,
// with index 0 and 1. A label can't hold a newline itself, and an empty text still gives one empty
// label.
EM_JS(void, fs_show_dialog,
      (const char* t, int tn, const char* m, int mn, const char* b, int bn), {
        FivestackPage.showDialog(UTF8ToString(t, tn), UTF8ToString(m, mn),
                                 UTF8ToString(b, bn).split("\n"));
      });
EM_JS(void, fs_close_dialog, (), { FivestackPage.closeDialog(); });
EM_JS(void, fs_ended, (int code), { FivestackPage.ended(code); });
EM_JS(int, fs_storage_available, (), { return FivestackPage.storage.available() ? 1 : 0; });
// An item's text crosses whole, with its length: a NUL in a damaged item is
// one of its characters, not its end.
EM_JS(char*, fs_storage_get, (const char* s, int n, int* length), {
  const text = FivestackPage.storage.get(UTF8ToString(s, n));
  if (text === null) return 0;
  const size = lengthBytesUTF8(text);
  const out = _malloc(size + 1);
  stringToUTF8(text, out, size + 1);
  HEAP32[length >> 2] = size;
  return out;
});
// The text goes through TextDecoder because UTF8ToString stops at the first NUL and would cut the
// item short. The name still uses UTF8ToString, so a name ends at a NUL. The subarray is only a
// view of the heap, which is enough as decoding ends within the call.
EM_JS(int, fs_storage_set, (const char* s, int n, const char* t, int tn), {
  const text = new TextDecoder().decode(HEAPU8.subarray(t, t + tn));
  return FivestackPage.storage.set(UTF8ToString(s, n), text) ? 1 : 0;
});
EM_JS(void, fs_storage_remove, (const char* s, int n),
      { FivestackPage.storage.remove(UTF8ToString(s, n)); });
EM_JS(double, fs_storage_used, (), { return FivestackPage.storage.usedUnits(); });
// typeof is the one test that doesn't throw when the name was never declared, so a page without
// the offline script simply skips this.
EM_JS(void, fs_keep_storage, (), {
  if (typeof FivestackOffline !== "undefined") FivestackOffline.keepStorage();
});
EM_JS(double, fs_now_ms, (), { return performance.now(); });
EM_JS(void, fs_log_error, (const char* s, int n), { console.error(UTF8ToString(s, n)); });

// clang-format on

namespace fs::web::page {

namespace {
// Counts UTF-8 bytes, not characters, as the JavaScript side expects: "é" is 2. The views needn't
// end in a NUL, so the length must always go with the pointer.
int len(std::string_view s) { return static_cast<int>(s.size()); }
}  // namespace

double measureText(std::string_view text, int pixelSize, bool bold) {
  return fs_measure_text(text.data(), len(text), pixelSize, bold ? 1 : 0);
}

FontMetrics fontMetrics(int pixelSize, bool bold) {
  return FontMetrics{fs_font_ascent(pixelSize, bold ? 1 : 0),
                     fs_font_height(pixelSize, bold ? 1 : 0)};
}

void fillText(std::string_view text, double x, double baseline, int pixelSize, bool bold,
              std::uint32_t rgba) {
  fs_fill_text(text.data(), len(text), x, baseline, pixelSize, bold ? 1 : 0, rgba);
}

void textMask(std::string_view text, int pixelSize, bool bold, int w, int h, double pad,
              double ascent, std::uint8_t* out) {
  fs_text_mask(text.data(), len(text), pixelSize, bold ? 1 : 0, w, h, pad, ascent, out);
}

void beginFrame(int stageX, int stageY, int stageW, int stageH, std::uint32_t bars,
                std::uint32_t background) {
  fs_begin_frame(stageX, stageY, stageW, stageH, bars, background);
}
void endFrame() { fs_end_frame(); }

void panel(double x, double y, double w, double h, double radius, std::uint32_t fill,
           double borderWidth, std::uint32_t border) {
  fs_panel(x, y, w, h, radius, fill, borderWidth, border);
}
void fillRect(double x, double y, double w, double h, std::uint32_t rgba) {
  fs_fill_rect(x, y, w, h, rgba);
}

int makeImage(const std::uint8_t* rgba, int w, int h) { return fs_make_image(rgba, w, h); }
void dropImage(int image) { fs_drop_image(image); }
void drawImage(int image, double x, double y, double w, double h, double alpha) {
  fs_draw_image(image, x, y, w, h, alpha);
}

void drawImageOverBars(int image, double alpha) { fs_draw_image_over_bars(image, alpha); }

void showInput(double x, double y, double w, double h, std::string_view text) {
  fs_show_input(x, y, w, h, text.data(), len(text));
}
void hideInput() { fs_hide_input(); }

void playSamples(const float* samples, int count, int rate) {
  fs_play_samples(samples, count, rate);
}

void showDialog(std::string_view title, std::string_view message, std::string_view buttons) {
  fs_show_dialog(title.data(), len(title), message.data(), len(message), buttons.data(),
                 len(buttons));
}
void closeDialog() { fs_close_dialog(); }
void ended(int code) { fs_ended(code); }

bool storageAvailable() { return fs_storage_available() != 0; }
// Builds the string from pointer and length, so NULs inside the item survive, then frees the block
// fs_storage_get allocated. The copy must come before the free.
std::optional<std::string> storageGet(std::string_view name) {
  int length = 0;
  char* text = fs_storage_get(name.data(), len(name), &length);
  if (text == nullptr) return std::nullopt;
  std::string out(text, static_cast<std::size_t>(length));
  std::free(text);
  return out;
}
bool storageSet(std::string_view name, std::string_view text) {
  return fs_storage_set(name.data(), len(name), text.data(), len(text)) != 0;
}
void storageRemove(std::string_view name) { fs_storage_remove(name.data(), len(name)); }
// The count crosses as a double, which holds whole numbers exactly up to 2^53, and is cut back to
// an integer here.
std::size_t storageUsedUnits() { return static_cast<std::size_t>(fs_storage_used()); }

void keepStorage() { fs_keep_storage(); }

double nowMs() { return fs_now_ms(); }
void logError(std::string_view text) { fs_log_error(text.data(), len(text)); }

}  // namespace fs::web::page
