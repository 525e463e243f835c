// The main window on a freshly reset simulated controller, for the tests of
// everything behind the window's controls:
//
//   class SceneEditTest : public tramvel_test::MainFrameTest {};
//
//   TEST_F(SceneEditTest, ChannelGoesToTheSceneOnShow)
//   {
//       PutScene(0, Named<SceneRecord>("Intro"));   // memory first,
//       TramvelMain& f = CreateFrame();              // then the initial read
//       Model().ClearRequests();
//       tramvel_test::SelectChoice(f.m_sceneMidiChannel, 3);  // ControlEvents.h
//       EXPECT_EQ(3, Memory(SceneAddress(0), 64)[41]);
//   }
//
// Every member and control of TramvelMain is public, so a test reaches them
// through the frame itself (f.m_sceneTempo, f.m_currentScene, f.m_usb).
// The frame is destroyed after each test.
#pragma once

#include "config/DeviceMemoryMap.h"
#include "config/DeviceRecords.h"
#include "support/ControlEvents.h"
#include "support/ControllerModel.h"
#include "support/GuiTest.h"
#include "support/LinkTick.h"
#include "support/RecordBytes.h"
#include "ui/MyApp.h"
#include "ui/TramvelMain.h"

#include <gtest/gtest.h>

// With ControlEvents.h, every control class of the frame, for their methods.
#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

namespace tramvel_test {

class MainFrameTest : public testing::Test {
protected:
    void SetUp() override { Model().Reset(); }
    void TearDown() override { DestroyFrame(); }

    static tramvel_sim::ControllerModel& Model() { return tramvel_sim::ControllerModel::Instance(); }

    // The frame as the application makes it (not shown); with the
    // controller plugged in, the initial read has run when this returns.
    TramvelMain& CreateFrame()
    {
        DestroyFrame();
        m_frame = CreateMainFrame();
        PumpEvents();
        return *m_frame;
    }

    TramvelMain& Frame()
    {
        EXPECT_NE(nullptr, m_frame) << "CreateFrame() first";
        return *m_frame;
    }

    void DestroyFrame()
    {
        if (!m_frame)
            return;
        m_frame->Destroy();
        m_frame = nullptr;
        PumpEvents();
    }

    // The controller pulled out or plugged in, and the link's next poll,
    // which tells the frame (a plug-in runs the initial read again).
    void Unplug()
    {
        Model().Unplug();
        RunLinkTick(*Frame().m_usb);
    }
    void Plug()
    {
        Model().Plug();
        RunLinkTick(*Frame().m_usb);
    }

    // Records into the controller's memory, whole, at their slots.
    template <class Record>
    static Record Named(const wxString& name)
    {
        Record record;
        record.SetName(name);
        return record;
    }
    static void PutScene(int scene, const SceneRecord& r) { Model().SetMemory(SceneAddress(scene), BytesOf(r)); }
    static void PutList(int list, const ListRecord& r) { Model().SetMemory(ListAddress(list), BytesOf(r)); }
    static void PutMacro(int macro, const MacroRecord& r) { Model().SetMemory(MacroAddress(macro), BytesOf(r)); }
    static void PutPanel(int panel, const PanelRecord& r) { Model().SetMemory(PanelAddress(panel), BytesOf(r)); }
    static void PutGlobalOptions(const GlobalOptionsRecord& r) { Model().SetMemory(GLOBAL_OPTIONS_ADDRESS, BytesOf(r)); }

    // What the controller's memory holds now.
    static tramvel_sim::Bytes Memory(int address, int length) { return Model().GetMemory(address, length); }

    // Every text of a choice or ID box, in item order.
    static std::vector<wxString> ItemTexts(const wxItemContainerImmutable* control)
    {
        std::vector<wxString> texts;
        for (unsigned i = 0; i < control->GetCount(); ++i)
            texts.push_back(control->GetString(i));
        return texts;
    }

private:
    TramvelMain* m_frame = nullptr;
};

} // namespace tramvel_test
