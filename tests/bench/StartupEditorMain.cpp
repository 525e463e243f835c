// The editor's own start-up (MyApp with its frame), reporting when shown.
#include "StartupProbe.h"

#include "ui/MyApp.h"

class StartupEditorApp : public MyApp {
public:
    bool OnInit() override
    {
        if (!MyApp::OnInit())
            return false;
        ReportWhenShown(*this);
        return true;
    }
};

wxIMPLEMENT_APP(StartupEditorApp);
