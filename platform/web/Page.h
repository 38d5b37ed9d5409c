#pragma once
// The calls the browser build makes into its page (fivestack-page.js): the
// canvas, text, pictures shown from pixels, the text input element, sound,
// the dialog, the browser's storage and the end of the game. Each is a thin
// call of the page's own object; nothing here holds state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fs::web::page {

// Text through the canvas with the game's font, sizes in pixels.
double measureText(std::string_view text, int pixelSize, bool bold);
struct FontMetrics {
  double ascent = 0;  // baseline below the top of the line
  double height = 0;  // ascent and descent
};
FontMetrics fontMetrics(int pixelSize, bool bold);
void fillText(std::string_view text, double x, double baseline, int pixelSize, bool bold,
              std::uint32_t rgba);
// A text's coverage as one byte a pixel, w x h, the baseline at `ascent`
// and the text starting at x = pad; into `out`, which holds w * h bytes.
void textMask(std::string_view text, int pixelSize, bool bold, int w, int h, double pad,
              double ascent, std::uint8_t* out);

// The frame: the bars, the stage's background and the clip to the stage.
void beginFrame(int stageX, int stageY, int stageW, int stageH, std::uint32_t bars,
                std::uint32_t background);
void endFrame();
void panel(double x, double y, double w, double h, double radius, std::uint32_t fill,
           double borderWidth, std::uint32_t border);
void fillRect(double x, double y, double w, double h, std::uint32_t rgba);

// Pictures: pixels (RGBA, straight alpha) made into an image the page keeps.
int makeImage(const std::uint8_t* rgba, int w, int h);
void dropImage(int image);
void drawImage(int image, double x, double y, double w, double h, double alpha);
// A picture of one colour over the whole stage (the veil behind a notice)
// laid over the bars beside the stage as well: its middle pixel stretched
// over them, so the whole screen dims alike.
void drawImageOverBars(int image, double alpha);

// The text input element over a field, in CSS pixels of the page.
void showInput(double x, double y, double w, double h, std::string_view text);
void hideInput();

void playSamples(const float* samples, int count, int rate);

// The page's own dialog; it answers with the index of the chosen button.
void showDialog(std::string_view title, std::string_view message, std::string_view buttons);
void closeDialog();
// The game asked to end with an exit code.
void ended(int code);

// The browser's storage (localStorage). Every call catches what the browser throws.
bool storageAvailable();
std::optional<std::string> storageGet(std::string_view name);
bool storageSet(std::string_view name, std::string_view text);
void storageRemove(std::string_view name);
std::size_t storageUsedUnits();

// A career was founded: asks the browser to keep the page's storage, which it
// may otherwise clear when space runs low; the page says so when it will not
// (fivestack-offline.js).
void keepStorage();

// A line on the browser's console, as an error.
void logError(std::string_view text);

// Milliseconds on the page's clock (performance.now).
double nowMs();

}  // namespace fs::web::page
