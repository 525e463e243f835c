// The editor's images, kept in the program as the bytes of their PNG files
// (Editor/resources/*.png, turned into arrays at build time).
#pragma once

#include <cstddef>

struct EmbeddedImage {
    const unsigned char* data;
    std::size_t size;
};

extern const EmbeddedImage LOGO_PNG;              // 172 x 65
extern const EmbeddedImage IMPORT_ICON_LIGHT_PNG; // 22 x 17, for a light appearance
extern const EmbeddedImage EXPORT_ICON_LIGHT_PNG;
extern const EmbeddedImage IMPORT_ICON_DARK_PNG;  // 22 x 17, for a dark appearance
extern const EmbeddedImage EXPORT_ICON_DARK_PNG;
