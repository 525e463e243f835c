// A main window built as the application builds it, destroyed after each test.
#pragma once

#include "ui/TramvelMain.h"
#include "ui/wxvyStatusLabel.h"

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

constexpr long MAIN_FRAME_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;

inline TramvelMain* MakeMainFrame()
{
    return new TramvelMain(nullptr, wxID_ANY, "Tramvel Editor 1.0.41", wxDefaultPosition,
                           wxDefaultSize, MAIN_FRAME_STYLE);
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { m_frame = MakeMainFrame(); }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        PumpEvents();
    }

    TramvelMain* m_frame = nullptr;
};

} // namespace tramvel_test
