// The connection-status label: its window, its text and what it paints.
#include "ui/wxvyStatusLabel.h"

#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <memory>
#include <vector>

namespace {

// The parent colour differs from both the box colour and the white that Paint clears to. This lets
// a pixel show which of them was drawn there.
const wxColour PARENT_COLOUR(236, 233, 216);
// The box is pure green. FindInk's test needs red and green both under 100, so it never counts box
// pixels as ink.
const wxColour BOX_COLOUR(0, 255, 0);

// Colours are compared as "#RRGGBB" strings, so a failure prints a readable value.
wxString Html(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX);
}

wxString PixelAt(const wxImage& image, int x, int y)
{
    return Html(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
}

class StatusLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The label gets a fixed 200 by 40 size, which the pixel positions and centre values in
        // the tests depend on.
        m_frame = new wxFrame(nullptr, wxID_ANY, "status label");
        m_frame->SetBackgroundColour(PARENT_COLOUR);
        m_label = new wxvyStatusLabel(m_frame, wxID_STATIC, "Connection Status", wxDefaultPosition,
                                      wxSize(200, 40), wxFULL_REPAINT_ON_RESIZE);
        m_label->SetBackgroundColour(BOX_COLOUR);
    }
    void TearDown() override
    {
        // Destroy defers deletion, so events are pumped to finish it before the next test builds a
        // new frame.
        m_frame->Destroy();
        tramvel_test::PumpEvents();
    }

    // What the label paints, drawn into an image of the label's size.
    wxImage Paint(const wxString& text)
    {
        m_label->SetLabelText(text);
        const wxSize size = m_label->GetSize();
        // The bitmap matches the label's size in 24 bits, so image pixels map one to one onto
        // label coordinates.
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The graphics context is declared after the DC, so it is destroyed first; the closing
            // brace ends both before the bitmap is converted.
            wxMemoryDC dc(bitmap);
            // The bitmap is cleared to white. Corners that later read as the parent colour must
            // therefore have been painted by Draw itself.
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            // Draw is called directly, with no paint event, so the test sees only what the label
            // renders.
            m_label->Draw(*gc);
        }
        return bitmap.ConvertToImage();
    }

    // Rows and columns that hold text: pixels much darker than the box.
    struct Ink {
        // -1 marks "no ink found"; top stays -1 for an image without text.
        int top = -1, bottom = -1, left = -1, right = -1;
        std::vector<bool> rows;
    };
    static Ink FindInk(const wxImage& image)
    {
        Ink ink;
        // The image gets one flag per pixel row, set when any pixel in that row is ink.
        ink.rows.assign(image.GetHeight(), false);
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetGreen(x, y) < 100 && image.GetRed(x, y) < 100) {
                    ink.rows[y] = true;
                    if (ink.top < 0)
                        ink.top = y;
                    ink.bottom = y;
                    if (ink.left < 0 || x < ink.left)
                        ink.left = x;
                    if (x > ink.right)
                        ink.right = x;
                }
        return ink;
    }
    // Runs of text rows separated by at least one empty row.
    static int Bands(const Ink& ink)
    {
        // A band starts at each ink row whose row above is empty or absent. For example, the rows
        // F T T F T give 2 bands.
        int bands = 0;
        for (size_t y = 0; y < ink.rows.size(); ++y)
            if (ink.rows[y] && (y == 0 || !ink.rows[y - 1]))
                ++bands;
        return bands;
    }

    wxFrame* m_frame = nullptr;
    wxvyStatusLabel* m_label = nullptr;
};

TEST_F(StatusLabelTest, IsAPlainWindowNamedPanel)
{
    // The label keeps a window name of "panel" while its class info reports wxvyStatusLabel.
    EXPECT_EQ("panel", m_label->GetName());
    EXPECT_EQ(wxID_STATIC, m_label->GetId());
    EXPECT_EQ(wxSize(200, 40), m_label->GetSize());
    EXPECT_EQ(wxString("wxvyStatusLabel"), m_label->GetClassInfo()->GetClassName());
    EXPECT_TRUE(m_label->IsKindOf(wxCLASSINFO(wxWindow)));
    // The class info has no constructor registered, so the label cannot be created by class name.
    EXPECT_FALSE(m_label->GetClassInfo()->IsDynamic());
    EXPECT_EQ("Connection Status", m_label->GetLabelText());
    m_label->SetLabelText("Device Not Connected");
    EXPECT_EQ("Device Not Connected", m_label->GetLabelText());
}

TEST_F(StatusLabelTest, EmptyTextPaintsOnlyTheBoxes)
{
    const wxImage image = Paint("");
    // Outside the rounded corner the parent shows, then the grey rim, then
    // the box in the label's own colour.
    EXPECT_EQ(Html(PARENT_COLOUR), PixelAt(image, 0, 0));
    EXPECT_EQ(Html(PARENT_COLOUR), PixelAt(image, 199, 39));
    EXPECT_EQ("#808080", PixelAt(image, 100, 0));
    EXPECT_EQ("#808080", PixelAt(image, 0, 20));
    EXPECT_EQ(Html(BOX_COLOUR), PixelAt(image, 100, 20));
    EXPECT_EQ(Html(BOX_COLOUR), PixelAt(image, 6, 6));
    // An empty text must leave no dark pixel anywhere.
    EXPECT_EQ(-1, FindInk(image).top);
}

TEST_F(StatusLabelTest, OneLineIsCentredBothWays)
{
    const Ink ink = FindInk(Paint("Device Not Connected"));
    ASSERT_GE(ink.top, 0);
    EXPECT_EQ(1, Bands(ink));
    // The midpoint of the ink must lie within 2 pixels of x = 100 and within 3 pixels of y = 20,
    // the centre of the 200 by 40 label.
    EXPECT_NEAR(100, (ink.left + ink.right) / 2.0, 2.0);
    EXPECT_NEAR(20, (ink.top + ink.bottom) / 2.0, 3.0);
}

TEST_F(StatusLabelTest, CrLfBreaksIntoTwoCentredLines)
{
    const Ink one = FindInk(Paint("Device Connected"));
    const Ink two = FindInk(Paint("Device Connected\r\nTramvel FW Version 1.05"));
    ASSERT_GE(two.top, 0);
    EXPECT_EQ(2, Bands(two));
    EXPECT_NEAR(20, (two.top + two.bottom) / 2.0, 3.0);
    // The first line moved up: the pair, not the first line, is centred.
    EXPECT_LT(two.top, one.top);
    EXPECT_NEAR(100, (two.left + two.right) / 2.0, 2.0);
}

TEST_F(StatusLabelTest, EmptyPiecesGiveNoBlankLines)
{
    // This is the reference for two lines. The variants add leading, doubled and trailing CR LF
    // pairs, or use a bare LF or CR. Equal top and bottom rows show that the empty pieces add no
    // lines.
    const Ink plain = FindInk(Paint("Device Connected\r\nTramvel Bootloader Version 2"));
    for (const char* text : {"\r\nDevice Connected\r\n\r\nTramvel Bootloader Version 2\r\n",
                             "Device Connected\n\nTramvel Bootloader Version 2\r"}) {
        const Ink ink = FindInk(Paint(text));
        EXPECT_EQ(2, Bands(ink)) << text;
        EXPECT_EQ(plain.top, ink.top) << text;
        EXPECT_EQ(plain.bottom, ink.bottom) << text;
    }
}

TEST_F(StatusLabelTest, RepaintsThroughItsPaintEvent)
{
    m_frame->Show();
    m_label->SetLabelText("Device Not Connected");
    m_label->Update();
    tramvel_test::PumpEvents();
    // The test passes if the paint event runs through pumping without crashing; nothing is
    // measured.
    SUCCEED();
}

} // namespace
