// A frame with a device link in it, talking to a freshly reset simulated
// controller, and a record of every connection event that reached the frame.
#pragma once

#include "device/Tramvel_USB.h"
#include "support/ControllerModel.h"
#include "support/LinkTick.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <vector>

class LinkTest : public testing::Test {
protected:
    struct SeenEvent {
        wxEventType type;
        int id;
        wxObject* object;
        long intValue;
        wxString text;
        bool connected; // the link's state while the event was handled
    };

    void SetUp() override
    {
        model().Reset();
        m_frame = new wxFrame(nullptr, wxID_ANY, "link test");
        m_frame->Bind(EVT_USB_CONNECTION, &LinkTest::OnConnection, this, ID_USB_LINK);
    }

    void TearDown() override
    {
        delete m_frame;
        // Every enumeration the link asked for was handed back.
        EXPECT_EQ(model().Calls().enumerate, model().Calls().freeEnumeration);
    }

    static tramvel_sim::ControllerModel& model() { return tramvel_sim::ControllerModel::Instance(); }

    Tramvel_USB& CreateLink()
    {
        link = new Tramvel_USB(m_frame, ID_USB_LINK);
        return *link;
    }

    void Tick() { tramvel_test::RunLinkTick(*link); }

    Tramvel_USB* link = nullptr;
    std::vector<SeenEvent> events;
    wxFrame* m_frame = nullptr;

private:
    void OnConnection(wxCommandEvent& event)
    {
        auto* sender = wxDynamicCast(event.GetEventObject(), Tramvel_USB);
        events.push_back({event.GetEventType(), event.GetId(), event.GetEventObject(), event.GetInt(),
                          event.GetString(), sender && sender->m_connected});
    }
};
