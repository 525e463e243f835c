/*
 * Draws a label in a rounded, grey-rimmed box. Each paint event makes a paint DC, wraps it in a
 * graphics context, and draws the parent-coloured backdrop, the box and the lines of text centred.
 * SetLabelText only stores the text and asks for a full repaint, so the new text appears on the
 * next paint. Draw takes any context, apart from the paint DC Render builds.
 */
#include "ui/wxvyStatusLabel.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/tokenzr.h>

#include <memory>

wxIMPLEMENT_CLASS(wxvyStatusLabel, wxWindow);

wxBEGIN_EVENT_TABLE(wxvyStatusLabel, wxWindow)
    EVT_PAINT(wxvyStatusLabel::OnPaint)
wxEND_EVENT_TABLE()

wxvyStatusLabel::wxvyStatusLabel(wxWindow* parent, wxWindowID id, const wxString& label,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, "panel"), m_label(label)
{
}

wxvyStatusLabel::~wxvyStatusLabel() = default;

void wxvyStatusLabel::SetLabelText(const wxString& text)
{
    m_label = text;
    // Passing true also erases the background. The actual drawing happens later, when the paint
    // event arrives.
    Refresh(true, nullptr);
}

void wxvyStatusLabel::OnPaint(wxPaintEvent&)
{
    Render();
}

void wxvyStatusLabel::Render()
{
    // A wxPaintDC may only be made while a paint event is handled, so Render is meant to be
    // reached through OnPaint.
    wxPaintDC dc(this);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    // If no graphics context could be made, this paint draws nothing.
    if (gc)
        Draw(*gc);
}

void wxvyStatusLabel::Draw(wxGraphicsContext& gc)
{
    const wxSize size = GetSize();
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();

    // Both delimiters are white space, so empty pieces (the gap inside CR LF,
    // leading or trailing breaks) give no lines.
    wxStringTokenizer tokens(m_label, "\r\n");
    wxArrayString lines;
    while (tokens.HasMoreTokens())
        lines.push_back(tokens.GetNextToken());

    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);

    const wxWindow* parent = GetParent() ? GetParent() : this;
    gc.SetBrush(wxBrush(parent->GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    // The parent's colour goes under everything, so the corners outside the rounded box blend with
    // the parent.
    gc.DrawRectangle(origin.x, origin.y, client.x, client.y);

    // The grey box shows as a one-pixel rim around the inner one.
    gc.SetBrush(*wxGREY_BRUSH);
    gc.DrawRoundedRectangle(0, 0, size.x, size.y, 8);
    gc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    gc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 7);

    gc.SetFont(GetFont(), *wxBLACK);

    const double count = static_cast<double>(lines.size());
    // Integer division happens before the conversion to double, so a client width of 101 gives 50.
    const double hx = client.x / 2;
    const double hy = client.y / 2;
    int y0 = 0;
    for (const wxString& line : lines) {
        double tw = 0, th = 0;
        gc.GetTextExtent(line, &tw, &th);
        // Each line is centred across the box. The block is centred down it, taking every line to
        // be as tall as the current one. For 3 lines of 14 px in a 60 px client, the tops land at
        // 9, 23 and 37.
        gc.DrawText(line, hx - tw * 0.5, hy - th * count * 0.5 + y0);
        // y0 is truncated to a whole pixel after each line, so fractional heights do not add up.
        y0 = static_cast<int>(th + y0);
    }
}
