// The yardstick: a bare frame of the same style, built and linked as the
// editor is, reporting when shown.
#include "StartupProbe.h"

#include <wx/frame.h>

class StartupBareApp : public wxApp {
public:
    bool OnInit() override
    {
        if (!wxApp::OnInit())
            return false;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tramvel Editor " TRAMVEL_VERSION, wxDefaultPosition,
                                  wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
        frame->Show(true);
        ReportWhenShown(*this);
        return true;
    }
};

wxIMPLEMENT_APP(StartupBareApp);
