// Drawing the icon: three lettered cubes of a piece, landed, in the game's colours.
#include "assets/icons.h"

#include <cairo-svg.h>

#include <filesystem>
#include <stdexcept>

#include "assets/canvas.h"
#include "assets/screen_style.h"

namespace {

// Fills the square of `size` units at the origin.
void DrawIcon(cairo_t* cr, double size) {
    constexpr CubeCell Piece[] = {{0, 0, 0, 'M'}, {1, 0, 1, 'V'}, {0, 1, 4, 'K'}};
    // Two cubes and the depth of their sides across, with a small margin.
    double cube = size / 2.4;
    DrawCubeGroup(cr, Piece, 3, size * 0.03, size * 0.97, cube);
}

}  // namespace

void WriteIcons(const std::string& folder) {
    for (int size : {48, 128, 256}) {
        const std::string side = std::to_string(size);
        std::string sizeFolder = side;  // as "48x48"
        sizeFolder.append("x").append(side);
        const std::filesystem::path path =
            std::filesystem::path(folder) / "hicolor" / sizeFolder / "apps" / "morvek.png";
        std::filesystem::create_directories(path.parent_path());
        Canvas canvas(size, size);
        DrawIcon(canvas.Context(), size);
        canvas.WritePng(path.string());
    }
    std::filesystem::path path = folder + "/hicolor/scalable/apps/morvek.svg";
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), 256, 256);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, 256);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path.string() + ": cannot write");
    }
}
