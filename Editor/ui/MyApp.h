// The application object: one instance per user home, then the main frame.
#pragma once

#include <wx/app.h>

class TramvelMain;
class wxSingleInstanceChecker;

class MyApp : public wxApp {
public:
    ~MyApp() override;
    bool OnInit() override;
    int OnExit() override;

    void OnEndSession(wxCloseEvent& event);

private:
    wxSingleInstanceChecker* m_checker = nullptr;
};

// Takes the single-instance lock `name` in the user's home directory. When
// another instance holds it, says so in a message box and returns false.
bool ClaimSingleInstance(wxSingleInstanceChecker& checker, const wxString& name);

// The main frame with the application's title and fixed-size style, not yet
// shown. With a controller attached its first read runs inside.
TramvelMain* CreateMainFrame();
