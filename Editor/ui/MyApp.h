// The application object: one instance per user home, then the main frame.
#pragma once

#include <wx/app.h>

#include <memory>

class TramvelMain;
class wxSingleInstanceChecker;

class MyApp : public wxApp {
public:
    // Out of line, where the checker's type is complete.
    MyApp();
    ~MyApp() override;
    bool OnInit() override;
    int OnExit() override;

    void OnEndSession(wxCloseEvent& event);

private:
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
};

// Takes the single-instance lock `name` in the user's home directory. When
// another instance holds it, says so in a message box and returns false.
bool ClaimSingleInstance(wxSingleInstanceChecker& checker, const wxString& name);

// The main frame with the application's title and fixed-size style, not yet
// shown. With a controller attached its first read runs inside.
TramvelMain* CreateMainFrame();
