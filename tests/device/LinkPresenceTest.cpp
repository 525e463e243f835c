// The link's window, its presence poll and the connection event.
#include "device/LinkFixture.h"
#include "support/GuiTest.h"

using tramvel_sim::Fault;

TEST_F(LinkTest, IsAPlainChildWindowCreatableByName)
{
    Tramvel_USB& usb = CreateLink();
    EXPECT_EQ(usb.GetParent(), m_frame);
    EXPECT_EQ(usb.GetId(), ID_USB_LINK);
    // The name and the RTTI, with wxWindow as the base class, let the link be looked up and built
    // like any other wx child window.
    EXPECT_EQ(usb.GetName(), "panel");
    EXPECT_STREQ(usb.GetClassInfo()->GetClassName(), L"Tramvel_USB");
    EXPECT_STREQ(usb.GetClassInfo()->GetBaseClassName1(), L"wxWindow");

    // Made by name it has no window and touches no device, not even when
    // it is destroyed.
    const int callsBefore = model().Calls().Total();
    wxObject* object = wxCreateDynamicObject("Tramvel_USB");
    auto* byName = wxDynamicCast(object, Tramvel_USB);
    ASSERT_NE(byName, nullptr);
    EXPECT_FALSE(byName->m_connected);
    EXPECT_TRUE(byName->GetDeviceInfo().empty());
    delete byName;
    EXPECT_EQ(model().Calls().Total(), callsBefore);
}

// The constructor runs init and open itself. A controller that is already present raises no event,
// because events only mark a change in the connection.
TEST_F(LinkTest, ControllerAttachedAtStartIsOpenedWithoutEvent)
{
    Tramvel_USB& usb = CreateLink();
    EXPECT_TRUE(usb.m_connected);
    EXPECT_EQ(model().Calls().init, 1);
    EXPECT_EQ(model().Calls().open, 1);

    // Ticks that find the same device still attached neither reopen it nor close it.
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_TRUE(usb.m_connected);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(model().Calls().open, 1);
    EXPECT_EQ(model().Calls().close, 0);
}

TEST_F(LinkTest, EachPlugAndUnplugSendsOneIdenticalEvent)
{
    model().Unplug();
    Tramvel_USB& usb = CreateLink();
    EXPECT_FALSE(usb.m_connected);
    Tick();
    EXPECT_TRUE(events.empty());

    model().Plug();
    Tick();
    ASSERT_EQ(events.size(), 1u);
    // The handler stores the link's m_connected while the event is being handled, so true here
    // means the flag is set before the event goes out.
    EXPECT_TRUE(events[0].connected);
    Tick();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(model().Calls().open, 1);

    model().Unplug();
    Tick();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].connected);
    EXPECT_FALSE(usb.m_connected);
    EXPECT_EQ(model().Calls().close, 1);
    Tick();
    EXPECT_EQ(events.size(), 2u);

    // Connect and disconnect look the same; only m_connected tells them apart.
    for (const SeenEvent& event : events) {
        EXPECT_EQ(event.type, EVT_USB_CONNECTION);
        EXPECT_EQ(event.id, ID_USB_LINK);
        EXPECT_EQ(event.object, &usb);
        EXPECT_EQ(event.intValue, 0);
        EXPECT_TRUE(event.text.empty());
    }
}

TEST_F(LinkTest, ControllerThatCannotBeOpenedIsTriedAgainEveryTick)
{
    // Three failures in a row: the constructor's open is the first, the two ticks make the second
    // and third, and the third tick's open (the fourth call) succeeds.
    model().SetOpenFailures(3);
    Tramvel_USB& usb = CreateLink();
    EXPECT_FALSE(usb.m_connected);
    Tick();
    Tick();
    EXPECT_FALSE(usb.m_connected);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(model().Calls().open, 3);

    Tick();
    EXPECT_TRUE(usb.m_connected);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(model().Calls().open, 4);
}

TEST_F(LinkTest, OnlyTheOpenedOfTwoControllersIsWatched)
{
    const int second = model().AddController();
    // Byte 2 of the device info follows firmwareMajor: 1 for the first controller and 2 for the
    // second, so it shows which controller is open.
    model().GetController(second).firmwareMajor = 2;
    Tramvel_USB& usb = CreateLink();
    ASSERT_TRUE(usb.m_connected);
    EXPECT_EQ(usb.GetDeviceInfo().at(2), 1);

    // The other one coming and going is no concern of the link.
    model().Unplug(second);
    Tick();
    model().Plug(second);
    Tick();
    EXPECT_TRUE(events.empty());

    // The opened one going away is, although one with its ids stays; even
    // when its handle gives no sign of it.
    model().SetUnplugSeenByReads(false);
    model().Unplug(0);
    // The first tick only reports the loss and closes the handle. Opening the remaining controller
    // with the same ids takes the next tick, which sends a second event.
    Tick();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(usb.m_connected);
    EXPECT_EQ(model().Calls().close, 1);

    Tick();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(usb.m_connected);
    EXPECT_EQ(usb.GetDeviceInfo().at(2), 2);
}

TEST_F(LinkTest, ReplugBetweenTwoTicksIsADisconnectAndAConnect)
{
    Tramvel_USB& usb = CreateLink();
    const std::string path = model().PathOf();
    model().Replug();
    // Because the path stays the same, the tick cannot rely on a changed path; it must still treat
    // the replug as a disconnect followed, one tick later, by a connect.
    ASSERT_EQ(model().PathOf(), path) << "hidraw hands the same path out again";

    Tick();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].connected);
    EXPECT_EQ(model().Calls().close, 1);
    Tick();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[1].connected);
    // Only one handle is left open, so the dead handle was closed before the controller was opened
    // again.
    EXPECT_EQ(model().OpenHandleCount(), 1);
    EXPECT_EQ(usb.GetDeviceInfo().size(), 64u);
}

TEST_F(LinkTest, AnIoErrorEndsTheConnectionAtTheNextTick)
{
    const struct {
        const char* name;
        Fault fault;
    } cases[] = {
        {"write error", Fault::WriteFails(-1)},
        {"read error", Fault::ReadFails(-1)},
        {"unplugged", Fault::Unplugged()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again with a fresh link, model and event list, so counts and events do
        // not carry over. In the first pass link is still null, and deleting a null pointer does
        // nothing.
        delete link;
        model().Reset();
        events.clear();
        Tramvel_USB& usb = CreateLink();

        // The fault hits the next request, which is the one SelectScene sends.
        model().FailRequest(0, c.fault);
        EXPECT_FALSE(usb.SelectScene(1, 1));
        // The dead handle is not used again.
        const int writes = model().Calls().write;
        EXPECT_TRUE(usb.ReadMemory(0, 64).empty());
        EXPECT_EQ(model().Calls().write, writes);
        EXPECT_TRUE(usb.m_connected) << "only the tick changes the connection";

        // Even when the controller is back, the first tick still drops the connection and closes
        // the failed handle; only the second tick reconnects.
        if (c.fault.kind == Fault::Kind::Unplugged)
            model().Plug();
        Tick();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_FALSE(usb.m_connected);
        EXPECT_EQ(model().OpenHandleCount(), 0);
        Tick();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(usb.m_connected);
        EXPECT_TRUE(usb.SelectScene(1, 1));
    }
}

TEST_F(LinkTest, FailuresThatAreNoIoErrorKeepTheConnection)
{
    Tramvel_USB& usb = CreateLink();
    // A missing reply, a write that reports 0 bytes and a wrong reply code each fail their
    // command, but none of them counts as an I/O error.
    model().FailRequest(0, Fault::NoReply());
    model().FailRequest(1, Fault::WriteFails(0));
    model().FailRequest(2, Fault::WrongReplyCode(0x00));
    EXPECT_FALSE(usb.SelectScene(1, 1));
    EXPECT_FALSE(usb.SelectScene(1, 1));
    EXPECT_FALSE(usb.SelectScene(1, 1));
    Tick();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(usb.SelectScene(1, 1));
}

TEST_F(LinkTest, CommandsBetweenUnplugAndTickFail)
{
    Tramvel_USB& usb = CreateLink();
    // One request is answered before the unplug, so the 64-byte read returns only the first
    // 32-byte block; the write after it fails.
    model().UnplugAfterRequests(1);
    EXPECT_EQ(usb.ReadMemory(0x0000, 64).size(), 32u);
    EXPECT_FALSE(usb.WriteMemory(0x0000, std::vector<uint8_t>(32, 1)));
    EXPECT_TRUE(usb.m_connected);
    Tick();
    EXPECT_FALSE(usb.m_connected);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(LinkTest, DestroyingTheLinkClosesTheDeviceAndEndsTheLibrary)
{
    CreateLink();
    delete link;
    link = nullptr;
    EXPECT_EQ(model().Calls().close, 1);
    EXPECT_EQ(model().Calls().exit, 1);
    EXPECT_EQ(model().OpenHandleCount(), 0);

    // A link created with nothing plugged in has no handle to close, so close stays at 1, but its
    // destructor still ends the library, which brings exit to 2.
    model().Unplug();
    CreateLink();
    delete link;
    link = nullptr;
    EXPECT_EQ(model().Calls().close, 1);
    EXPECT_EQ(model().Calls().exit, 2);
}

// The one test that waits for the real timer: it proves that the
// constructor starts it and that its ticks reach the poll.
TEST_F(LinkTest, TheTimerPollsByItself)
{
    model().Unplug();
    CreateLink();
    model().Plug();
    // This pumps the real event loop for up to 3000 ms until the timer-driven poll has sent an
    // event.
    EXPECT_TRUE(tramvel_test::PumpUntil([&] { return !events.empty(); }, 3000));
    EXPECT_TRUE(link->m_connected);
}
