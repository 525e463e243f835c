// A rounded box with one or more centred lines of text (lines separated by
// CR, LF or CR LF), filled with the window's own background colour. The main
// window shows the controller's connection status in one.
#pragma once

#include <wx/window.h>

class wxGraphicsContext;

class wxvyStatusLabel : public wxWindow {
public:
    wxvyStatusLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                    const wxSize& size, long style);
    ~wxvyStatusLabel() override;

    // Replaces the text and repaints the whole label.
    void SetLabelText(const wxString& text);
    const wxString& GetLabelText() const { return m_label; }

    void OnPaint(wxPaintEvent& event);
    void Render();

    // Everything Render paints, on any graphics context of the window's size.
    void Draw(wxGraphicsContext& gc);

private:
    wxString m_label;

    wxDECLARE_CLASS(wxvyStatusLabel);
    wxDECLARE_EVENT_TABLE();
};
