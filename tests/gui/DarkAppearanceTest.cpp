// Under a dark system appearance (this test runs with GTK's dark theme) the
// import and export buttons carry the light-drawn icons made for it.
#include "MainWindowFixture.h"

#include "resources/EmbeddedImages.h"

#include <wx/mstream.h>
#include <wx/settings.h>

namespace {

using tramvel_test::MainWindowTest;

// Decodes an embedded PNG from its bytes in memory, so the expected icons come from the very data
// the program embeds.
wxImage Decoded(const EmbeddedImage& png)
{
    wxMemoryInputStream stream(png.data, png.size);
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

// Compares the sizes first, then the red, green, blue and alpha of every pixel, and returns false
// at the first difference.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y) || a.GetAlpha(x, y) != b.GetAlpha(x, y))
                return false;
    return true;
}

TEST_F(MainWindowTest, DarkAppearanceGetsTheDarkIcons)
{
    // The test stops at once under a light appearance, where the dark icons would not be expected.
    ASSERT_TRUE(wxSystemSettings::GetAppearance().IsDark()) << "run with GTK_THEME=Adwaita:dark";
    const wxImage importDark = Decoded(IMPORT_ICON_DARK_PNG);
    const wxImage exportDark = Decoded(EXPORT_ICON_DARK_PNG);
    // Each import button must match the import icon and each export button the export icon, on all
    // four pages.
    const std::pair<wxBitmapButton*, const wxImage*> buttons[] = {
        {m_frame->m_panelImportButton, &importDark}, {m_frame->m_panelExportButton, &exportDark},
        {m_frame->m_sceneImportButton, &importDark}, {m_frame->m_sceneExportButton, &exportDark},
        {m_frame->m_listImportButton, &importDark},  {m_frame->m_listExportButton, &exportDark},
        {m_frame->m_macroImportButton, &importDark}, {m_frame->m_macroExportButton, &exportDark},
    };
    // The tooltip names the failing button in the message.
    for (const auto& [button, expected] : buttons)
        EXPECT_TRUE(SamePixels(*expected, button->GetBitmapLabel().ConvertToImage()))
            << button->GetToolTipText();
}

} // namespace
