// The About box, from the Help menu and the logo.
#include "ui/TramvelMain.h"

#include <wx/aboutdlg.h>

namespace {

const char ABOUT_NAME[] = "Velloway Tramvel Editor";
// The same version as the window's title: the project's.
const char ABOUT_VERSION[] = TRAMVEL_VERSION;
const char ABOUT_WEB_SITE[] = "https://www.velloway.example";
const char ABOUT_NOTICE[] = "(C) Velloway. All rights reserved.";

} // namespace

void TramvelMain::OnAbout(wxCommandEvent&)
{
    wxAboutDialogInfo info;
    info.SetName(ABOUT_NAME);
    info.SetVersion(ABOUT_VERSION, wxString());
    // Without a description the box shows the address itself as the link.
    info.SetWebSite(ABOUT_WEB_SITE, wxString());
    info.SetCopyright(ABOUT_NOTICE);
    wxAboutBox(info, nullptr);
}

void TramvelMain::OnLogoClicked(wxMouseEvent& event)
{
    event.Skip();
    wxCommandEvent none;
    OnAbout(none);
}
