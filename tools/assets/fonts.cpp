// Finding Liberation Sans (or DejaVu Sans) with fontconfig and making Cairo font faces of it.
#include "assets/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <stdexcept>
#include <string>

namespace {

// Liberation Sans is the game's own text face (fonts-liberation2); DejaVu Sans stands in for it.
constexpr const char* Families[] = {"Liberation Sans", "DejaVu Sans"};

// The font file of the first family installed in the given weight, as a pattern that holds
// nothing but the file, so that no local fontconfig rule (hinting, emboldening) changes the art.
FcPattern* FindFontFile(int weight) {
    if (!FcInit()) {
        throw std::runtime_error("fontconfig cannot be initialised");
    }
    for (const char* family : Families) {
        FcPattern* wanted = FcPatternCreate();
        FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(wanted, FC_WEIGHT, weight);
        FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, wanted, &result);
        FcPatternDestroy(wanted);
        if (!match) {
            continue;
        }
        FcChar8 *matchedFamily = nullptr, *file = nullptr;
        int matchedWeight = 0, index = 0;
        bool found = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                     FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                     FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
                     strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0 &&
                     matchedWeight == weight;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPattern* fileOnly = nullptr;
        if (found) {
            fileOnly = FcPatternCreate();
            FcPatternAddString(fileOnly, FC_FILE, file);
            FcPatternAddInteger(fileOnly, FC_INDEX, index);
            FcPatternAddBool(fileOnly, FC_HINTING, FcFalse);
            FcPatternAddBool(fileOnly, FC_ANTIALIAS, FcTrue);
        }
        FcPatternDestroy(match);
        if (fileOnly) {
            return fileOnly;
        }
    }
    throw std::runtime_error(std::string("no font found: install Liberation Sans ") +
                             (weight == FC_WEIGHT_BOLD ? "Bold" : "Regular") +
                             " (fonts-liberation2) or DejaVu Sans");
}

// Made when first used and kept until ReleaseTypefaces.
cairo_font_face_t* Faces[2] = {};

cairo_font_face_t* FontFace(Typeface typeface) {
    cairo_font_face_t*& face = Faces[typeface == Typeface::Bold];
    if (!face) {
        FcPattern* pattern =
            FindFontFile(typeface == Typeface::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        face = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
    }
    return face;
}

}  // namespace

void UseTypeface(cairo_t* cr, Typeface typeface) {
    cairo_set_font_face(cr, FontFace(typeface));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void ReleaseTypefaces() {
    for (cairo_font_face_t*& face : Faces) {
        if (face) {
            cairo_font_face_destroy(face);
        }
        face = nullptr;
    }
    // Cairo's font caches hold fontconfig patterns, so they go first.
    cairo_debug_reset_static_data();
    FcFini();
}
