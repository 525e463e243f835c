// What TramvelMain::Create does beyond the controls: the frame itself, the
// held records, the tempo steps, the name lengths, the images and the menu.
#include "MainWindowFixture.h"

#include "device/Tramvel_USB.h"
#include "resources/EmbeddedImages.h"

#include <wx/mstream.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

using tramvel_test::MainWindowTest;

// Mean brightness of the opaque pixels of a button's bitmap.
double InkLevel(const wxBitmap& bitmap)
{
    // The bitmap is converted to a wxImage so each pixel's channels can be read. Pixels with alpha
    // of 200 or less are left out, so transparent edges don't pull the mean toward the background.
    // An image without alpha counts every pixel.
    const wxImage image = bitmap.ConvertToImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.HasAlpha() || image.GetAlpha(x, y) > 200) {
                sum += (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
                ++count;
            }
    // With no pixel counted, the result is -1 rather than a division by zero.
    return count ? sum / count : -1;
}

TEST_F(MainWindowTest, FrameIsFixedSizeAndTitled)
{
    EXPECT_EQ("Tramvel Editor 1.0.41", m_frame->GetTitle());
    // The frame may be neither resized nor maximised, yet it keeps its minimise and close boxes.
    EXPECT_FALSE(m_frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(m_frame->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(m_frame->HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(m_frame->HasFlag(wxCLOSE_BOX));
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), m_frame->GetBackgroundColour());
    // A client size equal to the sizer's minimum means the frame was fitted to its content, and
    // with no resize border the user cannot change it.
    EXPECT_EQ(m_frame->GetSizer()->GetMinSize(), m_frame->GetClientSize());
}

TEST_F(MainWindowTest, StartsWithNothingOnShow)
{
    TramvelMain& f = *m_frame;
    EXPECT_EQ(0, f.m_currentScene);
    EXPECT_EQ(0, f.m_currentList);
    EXPECT_EQ(0, f.m_currentPanel);
    EXPECT_EQ(0, f.m_currentMacro);
    EXPECT_EQ(0, f.m_firmwareVersion);
    EXPECT_FALSE(f.m_inBootloader);
    EXPECT_FALSE(f.m_commandKeyDown);
    // Every held record must be all zero before anything is read from the controller; the lambda
    // checks each byte of Bytes().
    auto zero = [](const auto& record) {
        const auto& bytes = record.Bytes();
        return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
    };
    EXPECT_TRUE(zero(f.m_globalOptions));
    EXPECT_TRUE(zero(f.m_scene));
    EXPECT_TRUE(zero(f.m_list));
    EXPECT_TRUE(zero(f.m_panel));
    EXPECT_TRUE(zero(f.m_macro));
    ASSERT_NE(nullptr, f.m_listEntries);
    EXPECT_TRUE(f.m_listEntries->empty());
    EXPECT_TRUE(f.m_macroMessages.empty());
    // The USB link object exists from creation, with ID_USB_LINK as its window id.
    ASSERT_NE(nullptr, f.m_usb);
    EXPECT_EQ(ID_USB_LINK, f.m_usb->GetId());
}

// Before the first status update the label reads "Connection Status" on grey.
TEST(StatusLabelBeforeUpdate, ShowsItsInitialTextAndColour)
{
    TramvelMain* frame = new TramvelMain;
    // Only the base wxFrame::Create and CreateControls run, so the label is read as CreateControls
    // leaves it, before the rest of TramvelMain::Create can touch it.
    frame->wxFrame::Create(nullptr, wxID_ANY, "Tramvel Editor 1.0.41");
    frame->CreateControls();
    ASSERT_NE(nullptr, frame->m_statusLabel);
    EXPECT_EQ(wxColour(192, 192, 192), frame->m_statusLabel->GetBackgroundColour());
    EXPECT_EQ("Connection Status", frame->m_statusLabel->GetLabelText());
    // Destroy on a top-level wxWidgets window is deferred, so events are pumped to let the frame
    // go before the next test.
    frame->Destroy();
    tramvel_test::PumpEvents();
}

TEST_F(MainWindowTest, NameTextsTakeTheirRecordWidths)
{
    const std::pair<wxTextEntry*, size_t> limits[] = {
        {m_frame->m_sceneSelect, 32}, {m_frame->m_listSelect, 32}, {m_frame->m_macroSelect, 10},
        {m_frame->m_panelSelect, 32}, {m_frame->m_fs1Name, 3},     {m_frame->m_fs2Name, 3},
        {m_frame->m_fs3Name, 3},      {m_frame->m_fs4Name, 3},
    };
    for (const auto& [entry, limit] : limits) {
        // Typed one character at a time, the text stops at the limit.
        entry->ChangeValue("");
        // Forty characters exceed the widest limit of 32, so each entry is pushed past its own
        // limit; the footswitch names, for example, stop at 3.
        for (int i = 0; i < 40; ++i)
            entry->WriteText("n");
        EXPECT_EQ(limit, entry->GetValue().length());
    }
}

TEST_F(MainWindowTest, ImagesAreSet)
{
    const wxBitmap logo = m_frame->m_logoBitmap->GetBitmap();
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(wxSize(172, 65), logo.GetSize());

    // The expected ink follows the system appearance at test time, so the icons must be the
    // variants chosen for that appearance.
    const bool dark = wxSystemSettings::GetAppearance().IsDark();
    for (wxBitmapButton* button :
         {m_frame->m_panelImportButton, m_frame->m_panelExportButton, m_frame->m_sceneImportButton,
          m_frame->m_sceneExportButton, m_frame->m_listImportButton, m_frame->m_listExportButton,
          m_frame->m_macroImportButton, m_frame->m_macroExportButton}) {
        const wxBitmap icon = button->GetBitmapLabel();
        ASSERT_TRUE(icon.IsOk()) << button->GetToolTipText();
        EXPECT_EQ(wxSize(22, 17), icon.GetSize());
        // Dark ink on a light appearance, light ink on a dark one.
        if (dark)
            EXPECT_GT(InkLevel(icon), 160) << button->GetToolTipText();
        else
            EXPECT_LT(InkLevel(icon), 100) << button->GetToolTipText();
    }
}

TEST_F(MainWindowTest, HelpMenuWithAbout)
{
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_EQ(m_frame->m_menuBar, bar);
    // Exactly one menu holding exactly one item: any added menu or item fails these counts.
    ASSERT_EQ(1u, bar->GetMenuCount());
    EXPECT_EQ("&Help", bar->GetMenuLabel(0));
    EXPECT_EQ(m_frame->m_helpMenu, bar->GetMenu(0));
    ASSERT_EQ(1u, m_frame->m_helpMenu->GetMenuItemCount());
    wxMenuItem* about = m_frame->m_helpMenu->FindItemByPosition(0);
    EXPECT_EQ(wxID_ABOUT, about->GetId());
    EXPECT_EQ("&About", about->GetItemLabel());
}

} // namespace
