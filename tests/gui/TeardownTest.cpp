// Closing the frame never runs a handler of the frame on released data: the
// child windows, which go after the frame's own members, must find no
// handler of the frame bound any more.
#include "MainWindowFixture.h"

#include "ui/ControlIds.h"


namespace {

struct Leftover {
    int id;
    bool stillBound;
};

// On each name control, checks at its own destruction whether the frame's
// handlers are still bound to it.
void WatchNameControls(TramvelMain* frame, std::vector<Leftover>& found)
{
    wxWindow* named[] = {frame->m_sceneSelect, frame->m_listSelect, frame->m_macroSelect,
                         frame->m_panelSelect, frame->m_fs1Name,    frame->m_fs2Name,
                         frame->m_fs3Name,     frame->m_fs4Name};
    for (wxWindow* w : named) {
        const int id = w->GetId();
        w->Bind(wxEVT_DESTROY, [w, frame, id, &found](wxWindowDestroyEvent& e) {
            e.Skip();
            if (e.GetEventObject() != w)
                return;
            // Unbind only compares pointers, so it is safe on the frame
            // whose own part is gone.
            bool bound = w->Unbind(wxEVT_KILL_FOCUS, &TramvelMain::OnNameKillFocus, frame, id);
            bound = w->Unbind(wxEVT_KEY_DOWN, &TramvelMain::OnNameKeyDown, frame, id) || bound;
            found.push_back({id, bound});
        });
    }
}

TEST(Teardown, ClosingWithAnEditedNameInFocus)
{
    TramvelMain* frame = CreateMainFrame();
    frame->Show();
    frame->Raise();
    tramvel_test::PumpEvents(10);

    std::vector<Leftover> found;
    WatchNameControls(frame, found);
    bool destroyed = false;
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        e.Skip();
        if (e.GetEventObject() == frame)
            destroyed = true;
    });

    frame->m_sceneSelect->SetFocus();
    tramvel_test::PumpEvents(10);
    frame->m_sceneSelect->ChangeValue("A name not yet committed");
    tramvel_test::PumpEvents(10);

    frame->Close(true);
    ASSERT_TRUE(tramvel_test::PumpUntil([&] { return destroyed; }));
    ASSERT_EQ(8u, found.size());
    for (const Leftover& l : found)
        EXPECT_FALSE(l.stillBound) << l.id;
}

TEST(Teardown, ClosingAFootswitchNameInFocus)
{
    TramvelMain* frame = CreateMainFrame();
    frame->Show();
    tramvel_test::PumpEvents(10);
    frame->m_fs2Name->SetFocus();
    frame->m_fs2Name->ChangeValue("AB");
    tramvel_test::PumpEvents(5);
    frame->Destroy();
    tramvel_test::PumpEvents(10);
    SUCCEED();
}

// A frame that was never created owns nothing and goes quietly.
TEST(Teardown, FrameWithoutWindow)
{
    delete new TramvelMain();
    SUCCEED();
}

} // namespace
