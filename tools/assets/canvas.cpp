// Cairo surfaces and the conversion of their premultiplied pixels to straight alpha.
#include "assets/canvas.h"

#include <cstring>
#include <stdexcept>

// Owns a Cairo surface and the context that draws on it, and copies the result out as a picture or
// a PNG file. The surface must be declared and so made before the context, which is created from
// it; a failed surface leaves the context in error, so one check covers both.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_)) {
    if (cairo_status(context_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface of " + std::to_string(width) +
                                 " x " + std::to_string(height));
    }
}

Canvas::~Canvas() {
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
}

RgbaImage Canvas::Pixels() const {
    // Drawing may still be pending, and the memory is read directly below.
    cairo_surface_flush(surface_);
    const uint8_t* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    RgbaImage image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint32_t argb;
            // A pixel is one native 32-bit word, so the shifts work in either byte order.
            std::memcpy(&argb, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
            uint32_t alpha = argb >> 24;
            uint8_t* p = image.At(x, y);
            p[3] = uint8_t(alpha);
            // A clear pixel has no colour to recover, and dividing by its alpha would fail.
            if (alpha == 0) {
                continue;
            }
            for (int channel = 0; channel < 3; ++channel) {
                uint32_t value = (argb >> (16 - 8 * channel)) & 0xFF;
                // Half the alpha is added to round to nearest: 64 at alpha 128 gives 16384 / 128 =
                // 128.
                p[channel] = uint8_t((value * 255 + alpha / 2) / alpha);
            }
        }
    }
    return image;
}

void Canvas::WritePng(const std::string& path) const {
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": cannot write the picture");
    }
}
