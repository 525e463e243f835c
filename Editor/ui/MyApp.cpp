#include "ui/MyApp.h"

#include "ui/Platform.h"
#include "ui/TramvelMain.h"

#include <wx/msgdlg.h>
#include <wx/snglinst.h>

bool ClaimSingleInstance(wxSingleInstanceChecker& checker, const wxString& name)
{
    // A lock that cannot be made is not reported: only the answer below counts.
    checker.Create(name, wxEmptyString);
    if (!checker.IsAnotherRunning())
        return true;
    wxMessageBox("Another instance of Tramvel Editor is already running.", "Tramvel Editor Info",
                 wxOK | wxCENTRE, nullptr);
    return false;
}

TramvelMain* CreateMainFrame()
{
    // A fixed-size frame: no resize border, no maximise box.
    const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;
    return new TramvelMain(nullptr, wxID_ANY, "Tramvel Editor " TRAMVEL_VERSION, wxDefaultPosition,
                           wxDefaultSize, style);
}

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    UseUtf8CharacterLocale();

    // Named after the executable, so a copy under another name runs beside it.
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    if (!ClaimSingleInstance(*m_checker, GetAppName()))
        return false;

    Bind(wxEVT_END_SESSION, &MyApp::OnEndSession, this);
    BringProcessToFront();
    if (!wxApp::OnInit())
        return false;

    CreateMainFrame()->Show(true);
    return true;
}

int MyApp::OnExit()
{
    m_checker.reset();
    return 0;
}

void MyApp::OnEndSession(wxCloseEvent&)
{
    m_checker.reset();
}
