// For the start-up benchmark's two programs: once the top window is shown
// and the first idle event after that has come, writes "shown" to standard
// output and closes the window, so that the program ends as a user's would.
#pragma once

#include <wx/app.h>
#include <wx/window.h>

#include <cstdio>

inline void ReportWhenShown(wxApp& app)
{
    app.Bind(wxEVT_IDLE, [&app](wxIdleEvent& event) {
        event.Skip();
        static bool reported = false;
        wxWindow* top = app.GetTopWindow();
        if (reported || !top || !top->IsShown())
            return;
        reported = true;
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        top->Close(true);
    });
}
