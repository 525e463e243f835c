// The embedded PNG images: their sizes and the format the toolkit decodes.
#include "resources/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstring>

namespace {

// One case of the suite: the name that becomes the test's suffix, the embedded image, and the
// width and height that both the PNG header and the decoder must report. `image` is a reference,
// so the object it names must outlive every test that runs with this case.
struct ImageCase {
    const char* name;
    const EmbeddedImage& image;
    int width;
    int height;
};

// Assembles four bytes, most significant first, into a 32-bit value; PNG stores the IHDR width and
// height this way. For example, the bytes 00 00 00 AC give 172. `p` must point at four readable
// bytes.
std::uint32_t BigEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

class EmbeddedImageTest : public testing::TestWithParam<ImageCase> {};

TEST_P(EmbeddedImageTest, IsAnRgbaPngOfItsSize)
{
    const ImageCase& c = GetParam();
    const unsigned char* png = c.image.data;
    // The signature (8 bytes), chunk length (4), type (4), the 13 IHDR data bytes and the 4-byte
    // CRC end at offset 33. Requiring more than that keeps every read below, up to png[28], inside
    // the buffer.
    ASSERT_GT(c.image.size, 33u);

    // Signature, then the IHDR chunk: width, height, bit depth, colour type,
    // compression, filter, interlace.
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(0, memcmp(png, signature, 8));
    // Bytes 8 to 11 hold the chunk length, so the first chunk's type starts at 12 and its width
    // and height at 16 and 20.
    EXPECT_EQ(0, memcmp(png + 12, "IHDR", 4));
    EXPECT_EQ(std::uint32_t(c.width), BigEndian32(png + 16));
    EXPECT_EQ(std::uint32_t(c.height), BigEndian32(png + 20));
    EXPECT_EQ(8, png[24]) << "bit depth";
    EXPECT_EQ(6, png[25]) << "colour type (RGBA)";
    EXPECT_EQ(0, png[28]) << "interlace";

    // Registers the decoders that wxImage needs for wxBITMAP_TYPE_PNG. Each test calls it, so none
    // depends on another having run first.
    wxInitAllImageHandlers();
    wxMemoryInputStream stream(c.image.data, c.image.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(c.width, image.GetWidth());
    EXPECT_EQ(c.height, image.GetHeight());
    // The decoded alpha channel confirms that colour type 6 in the header really reached the
    // decoder.
    EXPECT_TRUE(image.HasAlpha());
}

TEST_P(EmbeddedImageTest, IconsHaveATransparentBackground)
{
    const ImageCase& c = GetParam();
    // Only the 22-pixel-wide cases are icons. The 172-wide logo is skipped, not failed.
    if (c.width != 22)
        GTEST_SKIP() << "the logo fills its box";
    wxInitAllImageHandlers();
    wxMemoryInputStream stream(c.image.data, c.image.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    // (0,0) and (21,16) are the top-left and bottom-right pixels of a 22x17 icon, and both must be
    // fully transparent.
    EXPECT_EQ(0, image.GetAlpha(0, 0));
    EXPECT_EQ(0, image.GetAlpha(21, 16));
}

// The lambda turns each case's name into the test suffix, for example
// Images/EmbeddedImageTest.IsAnRgbaPngOfItsSize/logo. The names must therefore be unique and
// usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Images, EmbeddedImageTest,
    testing::Values(ImageCase{"logo", LOGO_PNG, 172, 65},
                    ImageCase{"import_light", IMPORT_ICON_LIGHT_PNG, 22, 17},
                    ImageCase{"export_light", EXPORT_ICON_LIGHT_PNG, 22, 17},
                    ImageCase{"import_dark", IMPORT_ICON_DARK_PNG, 22, 17},
                    ImageCase{"export_dark", EXPORT_ICON_DARK_PNG, 22, 17}),
    [](const testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

// The light icons are drawn dark and the dark icons light.
TEST(EmbeddedImages, IconVariantsContrastWithTheirAppearance)
{
    wxInitAllImageHandlers();
    // Averages R, G and B over the pixels whose alpha is above 200, giving a level from 0 to 255.
    // It returns -1 when no pixel is that opaque, which fails both the light check (>= 0) and the
    // dark check (> 160).
    auto meanOpaqueLevel = [](const EmbeddedImage& png) {
        wxMemoryInputStream stream(png.data, png.size);
        wxImage image(stream, wxBITMAP_TYPE_PNG);
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetAlpha(x, y) > 200) {
                    sum += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y);
                    ++count;
                }
        // For example, two opaque pixels (30,30,30) and (60,60,60) sum to 270, and 270 / (3 * 2) =
        // 45.
        return count ? sum / (3 * count) : -1.0;
    };
    for (const EmbeddedImage* light : {&IMPORT_ICON_LIGHT_PNG, &EXPORT_ICON_LIGHT_PNG}) {
        const double level = meanOpaqueLevel(*light);
        EXPECT_GE(level, 0);
        // Below 100 means dark strokes for the light appearance; the dark variants must instead
        // average above 160.
        EXPECT_LT(level, 100);
    }
    for (const EmbeddedImage* dark : {&IMPORT_ICON_DARK_PNG, &EXPORT_ICON_DARK_PNG})
        EXPECT_GT(meanOpaqueLevel(*dark), 160);
}

} // namespace
