// The event helpers of the GUI fixture reach the frame's handlers as the
// toolkit's own events do: each handler's Skip rule shows which one ran.
#include "support/MainFrameFixture.h"

#include <functional>

namespace {

using namespace tramvel_test;

class ControlEventsTest : public MainFrameTest {};

TEST_F(ControlEventsTest, HelpersReachTheHandlersOfTheirControls)
{
    ListRecord list;
    list.SetEntries({1, 2});
    PutList(0, list);
    TramvelMain& f = CreateFrame();

    struct Case {
        const char* what;
        std::function<bool()> deliver;
        bool passedOn; // the handler's Skip rule
    };
    const Case cases[] = {
        {"choice", [&] { return SelectChoice(f.m_sceneMidiChannel, 3); }, true},
        // A macro: choosing a scene would load it over the scene controls.
        {"ID box item", [&] { return SelectComboItem(f.m_macroSelect, 5); }, true},
        {"ID box Enter", [&] { return EnterText(f.m_listSelect, "Name"); }, true},
        {"spin", [&] { return SetSpin(f.m_sceneExpCc, 12); }, true},
        {"tempo arrows", [&] { return SetSpinDouble(f.m_sceneTempo, 120.5); }, true},
        {"tempo Enter", [&] { return EnterText(f.m_panelTempo, "99"); }, false},
        {"check box", [&] { return SetCheck(f.m_panelTapEnable, true); }, true},
        {"Add keeps an event it did not use", [&] {
             f.m_listValueName->SetSelection(wxNOT_FOUND); // no scene to add
             return ClickButton(f.m_listAddButton);
         }, false},
        {"Remove", [&] { return ClickButton(f.m_listRemoveButton); }, true},
        {"list row", [&] { return SelectListRow(f.m_listEntriesBox, 1); }, true},
        {"footswitch name Enter", [&] { return EnterText(f.m_fs2Name, "AB"); }, true},
        {"name key down", [&] { return KeyDown(f.m_macroSelect, WXK_CONTROL); }, true},
        {"name key up", [&] { return KeyUp(f.m_macroSelect, WXK_CONTROL); }, true},
        {"macro list key", [&] { return KeyDown(f.m_macroMessagesBox, 'C', wxMOD_CONTROL); }, false},
        {"focus loss", [&] { return KillFocus(f.m_fs1Name); }, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.passedOn, c.deliver()) << c.what;

    // The controls took the values, within their ranges.
    EXPECT_EQ(3, f.m_sceneMidiChannel->GetSelection());
    EXPECT_EQ(5, f.m_macroSelect->GetSelection());
    EXPECT_EQ(12, f.m_sceneExpCc->GetValue());
    EXPECT_DOUBLE_EQ(120.5, f.m_sceneTempo->GetValue());
    EXPECT_TRUE(f.m_panelTapEnable->GetValue());
    EXPECT_EQ(1, f.m_listEntriesBox->GetSelection());
    EXPECT_EQ("AB", f.m_fs2Name->GetValue());
    SetSpin(f.m_sceneExpCc, 500);
    EXPECT_EQ(127, f.m_sceneExpCc->GetValue());
}

} // namespace
