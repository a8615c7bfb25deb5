// A Cairo drawing surface of a given size, and its pixels as a straight-alpha picture.
#pragma once

#include <cairo.h>

#include <string>

#include "assets/image.h"

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Context() const { return context_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    RgbaImage Pixels() const;
    // For looking at the art; throws with the path when the file cannot be written.
    void WritePng(const std::string& path) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* context_;
};
