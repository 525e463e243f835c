// The run-time bindings: each handler is bound exactly once, on the right
// object, for the right id, with the frame as the handler object.
#include "MainWindowFixture.h"

#include "device/Tramvel_USB.h"
#include "ui/ControlIds.h"

namespace {

using tramvel_test::MainWindowTest;

// Removes the binding as often as it is there, puts it back as often, and
// returns the count.
template <typename EventTag, typename Event>
int BindingCount(wxEvtHandler* on, const EventTag& type, void (TramvelMain::*method)(Event&),
                 TramvelMain* frame, int id)
{
    int count = 0;
    while (on->Unbind(type, method, frame, id))
        ++count;
    for (int i = 0; i < count; ++i)
        on->Bind(type, method, frame, id);
    return count;
}

TEST_F(MainWindowTest, FrameBindingsAreMadeOnce)
{
    TramvelMain* f = m_frame;
    EXPECT_EQ(1, BindingCount(f, EVT_USB_CONNECTION,
                              &TramvelMain::OnUsbConnectionChanged, f, ID_USB_LINK));
    EXPECT_EQ(1, BindingCount(f, wxEVT_SPINCTRLDOUBLE, &TramvelMain::OnSceneTempoChanged, f, 10021));
    EXPECT_EQ(1, BindingCount(f, wxEVT_TEXT_ENTER, &TramvelMain::OnSceneTempoEntered, f, 10021));
    EXPECT_EQ(1, BindingCount(f, wxEVT_SPINCTRLDOUBLE, &TramvelMain::OnPanelTempoChanged, f, 10042));
    EXPECT_EQ(1, BindingCount(f, wxEVT_TEXT_ENTER, &TramvelMain::OnPanelTempoEntered, f, 10042));
    EXPECT_EQ(1, BindingCount(f->m_macroMessagesBox, wxEVT_KEY_DOWN, &TramvelMain::OnMacroListKeyDown, f,
                              10030));
    EXPECT_EQ(1, BindingCount(f->m_macroMessagesBox, wxEVT_KEY_UP, &TramvelMain::OnMacroListKeyUp, f,
                              10030));
}

TEST_F(MainWindowTest, ControlBindingsAreMadeOnce)
{
    TramvelMain* f = m_frame;
    EXPECT_EQ(1, BindingCount(f->m_logoBitmap, wxEVT_LEFT_DOWN, &TramvelMain::OnLogoClicked, f, 10097));
    const std::pair<wxWindow*, int> boxes[] = {
        {f->m_sceneSelect, 10005}, {f->m_listSelect, 10023}, {f->m_macroSelect, 10028}, {f->m_panelSelect, 10035}};
    for (const auto& [box, id] : boxes) {
        SCOPED_TRACE(id);
        EXPECT_EQ(1, BindingCount(box, wxEVT_KEY_DOWN, &TramvelMain::OnNameKeyDown, f, id));
        EXPECT_EQ(1, BindingCount(box, wxEVT_KEY_UP, &TramvelMain::OnNameKeyUp, f, id));
        EXPECT_EQ(1, BindingCount(box, wxEVT_KILL_FOCUS, &TramvelMain::OnNameKillFocus, f, id));
        // The name keys are bound on the boxes alone, not on the frame.
        EXPECT_EQ(0, BindingCount(f, wxEVT_KEY_DOWN, &TramvelMain::OnNameKeyDown, f, id));
    }
    const std::pair<wxWindow*, int> names[] = {
        {f->m_fs1Name, 10045}, {f->m_fs2Name, 10046}, {f->m_fs3Name, 10047}, {f->m_fs4Name, 10048}};
    for (const auto& [name, id] : names) {
        EXPECT_EQ(1, BindingCount(name, wxEVT_KILL_FOCUS, &TramvelMain::OnNameKillFocus, f, id)) << id;
        EXPECT_EQ(0, BindingCount(name, wxEVT_KEY_DOWN, &TramvelMain::OnNameKeyDown, f, id)) << id;
    }
}

// The tempo events come up from their controls to the frame's bindings, and
// the name boxes' key and focus events reach their handlers, which let the
// control have them too.
TEST_F(MainWindowTest, BoundEventsReachTheirHandlers)
{
    wxSpinDoubleEvent spin(wxEVT_SPINCTRLDOUBLE, ID_SCENE_TEMPO, 12.5);
    spin.SetEventObject(m_frame->m_sceneTempo);
    m_frame->m_sceneTempo->ProcessWindowEvent(spin);
    EXPECT_TRUE(spin.GetSkipped()) << "OnSceneTempoChanged lets the event go on";

    wxCommandEvent enter(wxEVT_TEXT_ENTER, ID_PANEL_TEMPO);
    enter.SetEventObject(m_frame->m_panelTempo);
    EXPECT_TRUE(m_frame->m_panelTempo->ProcessWindowEvent(enter)) << "OnPanelTempoEntered keeps it";

    wxFocusEvent lost(wxEVT_KILL_FOCUS, ID_FS3_NAME);
    lost.SetEventObject(m_frame->m_fs3Name);
    m_frame->m_fs3Name->ProcessWindowEvent(lost);
    EXPECT_TRUE(lost.GetSkipped());
}

} // namespace
