// A main window built as the application builds it, destroyed after each test.
#pragma once

#include "ui/MyApp.h"
#include "ui/TramvelMain.h"
#include "ui/wxvyStatusLabel.h"

#include "support/ControllerModel.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace tramvel_test {

class MainWindowTest : public testing::Test {
protected:
    // The window as it is built: no controller, so nothing is read into it.
    void SetUp() override
    {
        tramvel_sim::ControllerModel::Instance().Reset();
        tramvel_sim::ControllerModel::Instance().Unplug();
        m_frame = CreateMainFrame();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        PumpEvents();
    }

    TramvelMain* m_frame = nullptr;
};

} // namespace tramvel_test
