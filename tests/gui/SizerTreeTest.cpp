// The skeleton of the main window's box sizers: which sizer holds what, in
// which order, with which flags and borders.
#include "MainWindowFixture.h"

#include <wx/sizer.h>

#include <functional>

namespace {

using tramvel_test::MainWindowTest;

// Returns the box sizer at position index of parent. It returns nullptr when GetItem finds no item
// there, or when the item is a window, a spacer or a sizer of another class. Calls nest to walk
// down the tree: BoxAt(BoxAt(root, 1), 0) is the first box inside the second box of the root.
wxBoxSizer* BoxAt(wxSizer* parent, size_t index)
{
    wxSizerItem* item = parent->GetItem(index);
    return item ? dynamic_cast<wxBoxSizer*>(item->GetSizer()) : nullptr;
}

// Counts the sizer itself if it is a wxBoxSizer, then recurses into every child item that is a
// sizer; windows and spacers add nothing. For example, a box holding two boxes and a button gives
// 1 + 1 + 1 = 3.
int CountBoxSizers(wxSizer* sizer)
{
    int count = dynamic_cast<wxBoxSizer*>(sizer) ? 1 : 0;
    for (wxSizerItem* item : sizer->GetChildren())
        if (item->IsSizer())
            count += CountBoxSizers(item->GetSizer());
    return count;
}

// These are the checks shared by every item: its flag bits, its border in pixels and a proportion
// of 0, so no checked item stretches along its parent's orientation. A failing ASSERT_NE returns
// from this helper only, not from the calling test.
void ExpectItem(wxSizer* parent, size_t index, int flags, int border, const char* what)
{
    SCOPED_TRACE(what);
    wxSizerItem* item = parent->GetItem(index);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(flags, item->GetFlag());
    EXPECT_EQ(border, item->GetBorder());
    EXPECT_EQ(0, item->GetProportion());
}

// The item is fetched again because ExpectItem may have returned early without stopping this
// helper. Here it must also be a spacer of exactly the given size.
void ExpectSpacer(wxSizer* parent, size_t index, wxSize size, int flags, int border, const char* what)
{
    ExpectItem(parent, index, flags, border, what);
    wxSizerItem* item = parent->GetItem(index);
    ASSERT_TRUE(item && item->IsSpacer()) << what;
    EXPECT_EQ(size, item->GetSpacer()) << what;
}

// Beyond the shared checks, this requires a box sizer with the given orientation and number of
// direct children; grandchildren are not counted.
void ExpectBox(wxSizer* parent, size_t index, int orientation, int flags, int border, size_t items,
               const char* what)
{
    ExpectItem(parent, index, flags, border, what);
    wxBoxSizer* box = BoxAt(parent, index);
    ASSERT_NE(nullptr, box) << what;
    EXPECT_EQ(orientation, box->GetOrientation()) << what;
    EXPECT_EQ(items, box->GetItemCount()) << what;
}

// The window's name labels any failure, and the item must hold that very window pointer, not
// merely a window of the same kind.
void ExpectWindow(wxSizer* parent, size_t index, wxWindow* window, int flags, int border)
{
    ExpectItem(parent, index, flags, border, window->GetName().utf8_str());
    EXPECT_EQ(window, parent->GetItem(index)->GetWindow());
}

// These are flag shorthands. Each has all four borders; CENTRED adds horizontal centring, MIDDLE
// vertical centring and RIGHT right alignment.
const int ALL = wxALL;
const int CENTRED = wxALL | wxALIGN_CENTER_HORIZONTAL;
const int MIDDLE = wxALL | wxALIGN_CENTER_VERTICAL;
const int RIGHT = wxALL | wxALIGN_RIGHT;

TEST_F(MainWindowTest, RootLeftColumnAndRightPart)
{
    // The frame's sizer must be a horizontal box with exactly two items: the left column at 0 and
    // the right part at 1.
    auto* root = dynamic_cast<wxBoxSizer*>(m_frame->GetSizer());
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(wxHORIZONTAL, root->GetOrientation());
    ASSERT_EQ(2u, root->GetItemCount());
    ExpectBox(root, 0, wxVERTICAL, ALL, 5, 10, "left column");
    ExpectBox(root, 1, wxVERTICAL, ALL | wxEXPAND, 5, 2, "right part");
    // This counts every box sizer in the whole tree, the root included, so adding or dropping a
    // nested box anywhere changes the expected 98.
    EXPECT_EQ(98, CountBoxSizers(root));

    wxBoxSizer* left = BoxAt(root, 0);
    ExpectSpacer(left, 0, wxSize(5, 5), CENTRED, 0, "spacer above the logo");
    ExpectWindow(left, 1, m_frame->m_logoBitmap, CENTRED, 5);
    ExpectSpacer(left, 2, wxSize(5, 5), CENTRED, 0, "spacer above the status");
    ExpectWindow(left, 3, m_frame->m_statusLabel, CENTRED, 2);
    ExpectSpacer(left, 4, wxSize(5, 5), CENTRED, 0, "spacer above the firmware button");
    ExpectWindow(left, 5, m_frame->m_updateFirmwareButton, CENTRED, 2);
    ExpectBox(left, 6, wxHORIZONTAL, CENTRED, 0, 2, "backup row");
    ExpectWindow(BoxAt(left, 6), 0, m_frame->m_createBackupButton, MIDDLE, 2);
    ExpectWindow(BoxAt(left, 6), 1, m_frame->m_loadBackupButton, MIDDLE, 2);
    ExpectSpacer(left, 7, wxSize(5, 10), CENTRED, 0, "spacer under the backup row");
    // Item 8 is checked only for its flags and border; its window is not compared.
    ExpectItem(left, 8, CENTRED, 2, "hardware options title");
    ExpectBox(left, 9, wxHORIZONTAL, CENTRED, 0, 2, "options holder");

    wxBoxSizer* right = BoxAt(root, 1);
    ExpectBox(right, 0, wxHORIZONTAL, ALL, 5, 4, "top row");
    ExpectBox(right, 1, wxHORIZONTAL, ALL | wxEXPAND, 5, 9, "bottom row");
}

TEST_F(MainWindowTest, HardwareOptionsBlock)
{
    // The options holder is item 9 of the left column, the last of its ten items.
    wxBoxSizer* holder = BoxAt(BoxAt(m_frame->GetSizer(), 0), 9);
    ExpectBox(holder, 0, wxVERTICAL, MIDDLE, 0, 16, "options block");
    ExpectSpacer(holder, 1, wxSize(5, 20), MIDDLE, 0, "spacer right of the block");

    // The block's 16 items are addressed by index: the label rows listed below, the check-box rows
    // 5, 13 and 14, and single items at 6, 7, 11, 12 and 15.
    wxBoxSizer* block = BoxAt(holder, 0);
    // Label rows end at the right edge; their labels have a border of 5,
    // except the calibration and tap-tempo labels (0) and the two-line one (2).
    const struct {
        size_t index;
        int labelBorder;
        wxWindow* control;
    } rows[] = {{0, 5, m_frame->m_globalMidiInChannel}, {1, 5, m_frame->m_globalMidiOutChannel},
                {2, 5, m_frame->m_globalFavoriteScene}, {3, 0, m_frame->m_globalExpCalMin},
                {4, 0, m_frame->m_globalExpCalMax},     {8, 0, m_frame->m_globalTapCc},
                {9, 5, m_frame->m_globalExtSwitch1},    {10, 5, m_frame->m_globalExtSwitch2}};
    // Each label row is a right-aligned box of two items: the label first, then its control with a
    // border of 2.
    for (const auto& row : rows) {
        ExpectBox(block, row.index, wxHORIZONTAL, RIGHT, 0, 2, "label row");
        ExpectItem(BoxAt(block, row.index), 0, MIDDLE, row.labelBorder, "row label");
        ExpectWindow(BoxAt(block, row.index), 1, row.control, MIDDLE, 2);
    }
    // The check-box rows start at the left edge behind an indent.
    for (size_t index : {5u, 13u, 14u}) {
        // Check-box rows use ALL rather than RIGHT, so they keep the default left alignment. A
        // 20-pixel-wide spacer comes first as the indent.
        ExpectBox(block, index, wxHORIZONTAL, ALL, 0, 2, "check-box row");
        ExpectSpacer(BoxAt(block, index), 0, wxSize(20, 5), MIDDLE, 5, "indent");
        ExpectItem(BoxAt(block, index), 1, MIDDLE, 5, "check box");
    }
    // The members are cast to wxWindow* so the pointers compare as the same type as GetWindow's
    // result.
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_globalTapCcEnable), BoxAt(block, 5)->GetItem(1)->GetWindow());
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_globalLargeDigits), BoxAt(block, 13)->GetItem(1)->GetWindow());
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_globalSceneNamesFromLinkbox), BoxAt(block, 14)->GetItem(1)->GetWindow());
    ExpectItem(block, 6, CENTRED, 0, "(Disables MIDI Clock)");
    ExpectSpacer(block, 7, wxSize(5, 3), CENTRED, 0, "spacer under the note");
    ExpectSpacer(block, 11, wxSize(5, 5), CENTRED, 0, "spacer above the scene-mode options");
    ExpectItem(block, 12, CENTRED, 2, "Scene Mode only Options");
    // Row 15 has three items, unlike the two-item label rows: a label, a spacer, then the choice
    // control.
    ExpectBox(block, 15, wxHORIZONTAL, RIGHT, 0, 3, "favorite/tap row");
    ExpectItem(BoxAt(block, 15), 0, MIDDLE, 2, "two-line label");
    ExpectSpacer(BoxAt(block, 15), 1, wxSize(5, 5), MIDDLE, 0, "spacer before the choice");
    ExpectWindow(BoxAt(block, 15), 2, m_frame->m_globalFavoriteTap, MIDDLE, 2);
}

TEST_F(MainWindowTest, TopRowGroups)
{
    // The top row is item 0 of the right part, which is root item 1.
    wxBoxSizer* top = BoxAt(BoxAt(m_frame->GetSizer(), 1), 0);
    ExpectBox(top, 0, wxVERTICAL, ALL, 5, 10, "scenes group");
    ExpectSpacer(top, 1, wxSize(10, 20), MIDDLE, 0, "spacer after the scenes");
    ExpectBox(top, 2, wxVERTICAL, ALL, 5, 4, "set lists group");
    ExpectBox(top, 3, wxVERTICAL, ALL, 5, 4, "macros group");

    wxBoxSizer* scenes = BoxAt(top, 0);
    // m_sceneHeaderSizer must be the very box at index 0 of the scenes group, so whatever the
    // frame adds through that member lands in this header.
    EXPECT_EQ(static_cast<wxSizer*>(m_frame->m_sceneHeaderSizer), BoxAt(scenes, 0));
    ExpectBox(scenes, 0, wxHORIZONTAL, CENTRED, 0, 4, "scene header");
    ExpectSpacer(BoxAt(scenes, 0), 1, wxSize(5, 5), MIDDLE, 5, "spacer after the title");
    ExpectWindow(BoxAt(scenes, 0), 2, m_frame->m_sceneImportButton, MIDDLE, 0);
    ExpectWindow(BoxAt(scenes, 0), 3, m_frame->m_sceneExportButton, MIDDLE, 0);
    ExpectBox(scenes, 1, wxHORIZONTAL, CENTRED, 0, 2, "scene id row");
    ExpectWindow(BoxAt(scenes, 1), 1, m_frame->m_sceneSelect, MIDDLE, 2);
    wxWindow* values[] = {m_frame->m_sceneExpCc,       m_frame->m_sceneExpMin,    m_frame->m_sceneExpMax,
                          m_frame->m_sceneMessageType, m_frame->m_sceneMacroId,   m_frame->m_sceneMidiChannel,
                          m_frame->m_sceneTempo};
    // There are seven value rows at indices 2 to 8. With i = 0 the row at index 2 holds
    // m_sceneExpCc, and with i = 6 the row at index 8 holds m_sceneTempo; index 9 is the clock
    // check box.
    for (size_t i = 0; i < 7; ++i) {
        ExpectBox(scenes, 2 + i, wxHORIZONTAL, RIGHT, 0, 2, "scene value row");
        ExpectItem(BoxAt(scenes, 2 + i), 0, MIDDLE, 5, "scene row label");
        ExpectWindow(BoxAt(scenes, 2 + i), 1, values[i], MIDDLE, 2);
    }
    ExpectWindow(scenes, 9, m_frame->m_sceneClockEnable, CENTRED, 5);

    wxBoxSizer* lists = BoxAt(top, 2);
    ExpectBox(lists, 0, wxHORIZONTAL, ALL, 0, 5, "list header");
    ExpectSpacer(BoxAt(lists, 0), 0, wxSize(40, 5), MIDDLE, 5, "list header indent");
    ExpectItem(BoxAt(lists, 0), 1, MIDDLE, 5, "Set Lists");
    ExpectBox(lists, 1, wxHORIZONTAL, ALL, 0, 2, "list id row");
    ExpectBox(lists, 2, wxHORIZONTAL, ALL, 0, 2, "item value row");
    ExpectBox(lists, 3, wxHORIZONTAL, CENTRED, 0, 2, "entries row");
    ExpectWindow(BoxAt(lists, 3), 0, m_frame->m_listEntriesBox, MIDDLE, 2);
    // The second item of the entries row is a vertical box of three buttons, and the Insert button
    // is the last of them.
    ExpectBox(BoxAt(lists, 3), 1, wxVERTICAL, MIDDLE, 0, 3, "list buttons");
    ExpectWindow(BoxAt(BoxAt(lists, 3), 1), 2, m_frame->m_listInsertButton, CENTRED, 2);

    wxBoxSizer* macros = BoxAt(top, 3);
    ExpectBox(macros, 0, wxHORIZONTAL, ALL, 0, 5, "macro header");
    ExpectSpacer(BoxAt(macros, 0), 0, wxSize(40, 5), MIDDLE, 5, "macro header indent");
    ExpectBox(macros, 1, wxHORIZONTAL, ALL, 0, 2, "macro id row");
    ExpectSpacer(macros, 2, wxSize(5, 5), CENTRED, 0, "spacer above the messages");
    ExpectBox(macros, 3, wxHORIZONTAL, CENTRED, 0, 2, "macro list row");
    // The macro buttons box sits inside the macro list row; it has five items, with a spacer at 3
    // and the Edit button last at 4.
    wxBoxSizer* buttons = BoxAt(BoxAt(macros, 3), 1);
    ExpectBox(BoxAt(macros, 3), 1, wxVERTICAL, MIDDLE, 0, 5, "macro buttons");
    ExpectSpacer(buttons, 3, wxSize(5, 5), CENTRED, 5, "spacer above Edit");
    ExpectWindow(buttons, 4, m_frame->m_macroEditButton, CENTRED, 2);
}

TEST_F(MainWindowTest, BottomRowColumns)
{
    // The bottom row is item 1 of the right part, which is root item 1.
    wxBoxSizer* bottom = BoxAt(BoxAt(m_frame->GetSizer(), 1), 1);
    // The bottom row's nine items are the panel column at 0, a zero-width spacer at 1, footswitch
    // columns at 2, 4, 6 and 8, and spacers at 3, 5 and 7.
    ExpectBox(bottom, 0, wxVERTICAL, ALL, 5, 10, "panel column");
    ExpectSpacer(bottom, 1, wxSize(0, 5), MIDDLE, 5, "spacer before footswitch 1");
    for (size_t column : {2u, 4u, 6u, 8u})
        ExpectBox(bottom, column, wxVERTICAL, MIDDLE, 5, 11, "footswitch column");
    for (size_t spacer : {3u, 5u, 7u})
        ExpectSpacer(bottom, spacer, wxSize(5, 5), MIDDLE, 5, "spacer between footswitches");

    wxBoxSizer* panel = BoxAt(bottom, 0);
    ExpectBox(panel, 0, wxHORIZONTAL, CENTRED, 0, 3, "panel header");
    ExpectBox(panel, 1, wxHORIZONTAL, ALL | wxEXPAND, 0, 2, "panel id row");
    ExpectBox(panel, 2, wxHORIZONTAL, CENTRED, 0, 2, "setup macro row");
    ExpectWindow(BoxAt(panel, 2), 0, m_frame->m_panelSetupEnable, MIDDLE, 5);
    for (size_t row = 3; row < 8; ++row)
        ExpectBox(panel, row, wxHORIZONTAL, RIGHT, 0, 2, "panel value row");
    // Row 7 is the last of the five panel value rows (3 to 7), and its control is the tempo field.
    ExpectWindow(BoxAt(panel, 7), 1, m_frame->m_panelTempo, MIDDLE, 2);
    ExpectWindow(panel, 8, m_frame->m_panelClockEnable, ALL, 5);
    ExpectWindow(panel, 9, m_frame->m_panelTapEnable, ALL, 5);

    // Column 1: rows aligned right, each behind its label and a spacer.
    wxBoxSizer* first = BoxAt(bottom, 2);
    // The name row is the only four-item row of column 1: a label, a 12-pixel spacer, the name
    // field and a trailing 15-pixel spacer.
    ExpectBox(first, 0, wxHORIZONTAL, RIGHT, 0, 4, "name row");
    ExpectItem(BoxAt(first, 0), 0, MIDDLE, 0, "Footswitch Name");
    ExpectSpacer(BoxAt(first, 0), 1, wxSize(12, 5), MIDDLE, 5, "spacer before the name");
    ExpectWindow(BoxAt(first, 0), 2, m_frame->m_fs1Name, MIDDLE, 2);
    ExpectSpacer(BoxAt(first, 0), 3, wxSize(15, 5), MIDDLE, 5, "spacer after the name");
    // Rows 1 to 10 each hold a label, a spacer and a control with a border of 1; with the name row
    // that makes the column's 11 items.
    for (size_t row = 1; row < 11; ++row) {
        ExpectBox(first, row, wxHORIZONTAL, RIGHT, 0, 3, "labelled row");
        ExpectItem(BoxAt(first, row), 0, MIDDLE, 2, "row label");
        ExpectSpacer(BoxAt(first, row), 1, wxSize(5, 5), MIDDLE, 5, "spacer after the label");
        ExpectItem(BoxAt(first, row), 2, MIDDLE, 1, "row control");
    }
    ExpectWindow(BoxAt(first, 10), 2, m_frame->m_fs1MacroOff, MIDDLE, 1);

    // Columns 2 to 4: each row its control alone, centred.
    wxWindow* last[] = {m_frame->m_fs2MacroOff, m_frame->m_fs3MacroOff, m_frame->m_fs4MacroOff};
    wxWindow* names[] = {m_frame->m_fs2Name, m_frame->m_fs3Name, m_frame->m_fs4Name};
    // Column c sits at bottom index 4 + 2c, so c = 0, 1 and 2 give 4, 6 and 8; the column at 2 is
    // footswitch 1, checked above.
    for (int c = 0; c < 3; ++c) {
        wxBoxSizer* column = BoxAt(bottom, 4 + 2 * c);
        ExpectWindow(BoxAt(column, 0), 0, names[c], MIDDLE, 2);
        // All 11 rows of these columns are centred one-item boxes with no label. Row 0 holds the
        // name field with a border of 2, and the other rows hold a control with a border of 1.
        for (size_t row = 0; row < 11; ++row)
            ExpectBox(column, row, wxHORIZONTAL, CENTRED, 0, 1, "unlabelled row");
        for (size_t row = 1; row < 11; ++row)
            ExpectItem(BoxAt(column, row), 0, MIDDLE, 1, "row control");
        ExpectWindow(BoxAt(column, 10), 0, last[c], MIDDLE, 1);
    }
}

// The window is as small as its controls allow.
TEST_F(MainWindowTest, FrameFitsItsSizer)
{
    // The frame is shown and events are pumped so that layout and the final client size are
    // applied before measuring.
    m_frame->Show();
    tramvel_test::PumpEvents(10);
    const wxSize minimum = m_frame->GetSizer()->GetMinSize();
    // The client area must equal the root sizer's minimum size exactly, neither larger nor
    // smaller.
    EXPECT_EQ(minimum, m_frame->GetClientSize());
    // Column 4 is not cut off at the right edge.
    const wxRect last = m_frame->m_fs4MacroOff->GetRect();
    // The last control of column 4 must end inside the client width and keep its width of 90
    // pixels.
    EXPECT_LE(last.GetRight(), m_frame->GetClientSize().x);
    EXPECT_EQ(90, last.width);
}

} // namespace
