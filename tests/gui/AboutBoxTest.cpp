// The About box from the Help menu and from the logo. On GTK the toolkit
// shows the about box as GTK's own modeless window, not as a wx dialog, so
// the test finds it among GTK's toplevel windows and reads its fields there.
#include "support/MainFrameFixture.h"

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/statbmp.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

using tramvel_test::MainFrameTest;

// The few GTK and GLib calls the test needs, found in the GTK that the
// toolkit has loaded (the build has no GTK headers).
struct GList {
    void* data;
    GList* next;
    GList* prev;
};

template <class Signature>
Signature* Gtk(const char* name)
{
    void* function = dlsym(RTLD_DEFAULT, name);
    EXPECT_NE(nullptr, function) << name;
    return reinterpret_cast<Signature*>(function);
}

std::string Text(const char* text)
{
    return text ? text : "(none)";
}

struct AboutBox {
    void* window;
    std::string name, version, webSite, webSiteLabel, notice, comments, license;
    bool hasParent;
    bool visible;
};

std::vector<AboutBox> OpenAboutBoxes()
{
    const auto aboutType = Gtk<unsigned long()>("gtk_about_dialog_get_type")();
    const auto isA = Gtk<int(void*, unsigned long)>("g_type_check_instance_is_a");
    const auto field = [](const char* getter) { return Gtk<const char*(void*)>(getter); };

    std::vector<AboutBox> boxes;
    GList* toplevels = Gtk<GList*()>("gtk_window_list_toplevels")();
    for (GList* node = toplevels; node; node = node->next) {
        void* w = node->data;
        if (!isA(w, aboutType))
            continue;
        boxes.push_back({w, Text(field("gtk_about_dialog_get_program_name")(w)),
                         Text(field("gtk_about_dialog_get_version")(w)),
                         Text(field("gtk_about_dialog_get_website")(w)),
                         Text(field("gtk_about_dialog_get_website_label")(w)),
                         Text(field("gtk_about_dialog_get_copyright")(w)),
                         Text(field("gtk_about_dialog_get_comments")(w)),
                         Text(field("gtk_about_dialog_get_license")(w)),
                         Gtk<void*(void*)>("gtk_window_get_transient_for")(w) != nullptr,
                         Gtk<int(void*)>("gtk_widget_get_visible")(w) != 0});
    }
    Gtk<void(GList*)>("g_list_free")(toplevels);
    return boxes;
}

// Closes each box as its close button would; the toolkit then destroys it.
void CloseAboutBoxes()
{
    constexpr int GTK_RESPONSE_CLOSE = -7;
    for (const AboutBox& box : OpenAboutBoxes())
        Gtk<void(void*, int)>("gtk_dialog_response")(box.window, GTK_RESPONSE_CLOSE);
    tramvel_test::PumpEvents();
    EXPECT_TRUE(OpenAboutBoxes().empty());
}

class AboutBoxTest : public MainFrameTest {
protected:
    void TearDown() override
    {
        CloseAboutBoxes();
        MainFrameTest::TearDown();
    }

    // The one box that is open, with the fields the editor fills.
    static void ExpectTheAboutBox()
    {
        const std::vector<AboutBox> boxes = OpenAboutBoxes();
        ASSERT_EQ(1u, boxes.size());
        const AboutBox& box = boxes.front();
        EXPECT_TRUE(box.visible);
        EXPECT_EQ("Velloway Tramvel Editor", box.name);
        EXPECT_EQ("1.0.41", box.version);
        EXPECT_EQ("https://www.velloway.example", box.webSite);
        EXPECT_EQ(box.webSite, box.webSiteLabel) << "the address is the link's text";
        EXPECT_EQ("\u00A9 Velloway. All rights reserved.", box.notice);
        EXPECT_EQ("(none)", box.comments);
        EXPECT_EQ("(none)", box.license);
        EXPECT_FALSE(box.hasParent);
    }
};

TEST_F(AboutBoxTest, OpensFromTheHelpMenu)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    ASSERT_EQ(1u, f.m_menuBar->GetMenuCount());
    EXPECT_EQ("&Help", f.m_menuBar->GetMenuLabel(0));
    wxMenuItem* about = f.m_helpMenu->FindItem(wxID_ABOUT);
    ASSERT_NE(nullptr, about);
    EXPECT_EQ("&About", about->GetItemLabel());

    EXPECT_TRUE(f.ProcessCommand(wxID_ABOUT));
    ExpectTheAboutBox();

    // The menu command ends in the handler.
    wxCommandEvent event(wxEVT_MENU, wxID_ABOUT);
    event.SetEventObject(f.m_helpMenu);
    f.ProcessWindowEvent(event);
    EXPECT_FALSE(event.GetSkipped());
    ExpectTheAboutBox();
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(AboutBoxTest, OpensFromTheLogoWhichStillGetsTheClick)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    EXPECT_EQ("About...", f.m_logoBitmap->GetToolTipText());

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(f.m_logoBitmap);
    click.SetId(f.m_logoBitmap->GetId());
    f.m_logoBitmap->ProcessWindowEvent(click);
    EXPECT_TRUE(click.GetSkipped());
    ExpectTheAboutBox();
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(AboutBoxTest, OpensWithoutAController)
{
    Model().Unplug();
    TramvelMain& f = CreateFrame();
    EXPECT_TRUE(f.ProcessCommand(wxID_ABOUT));
    ExpectTheAboutBox();
    EXPECT_TRUE(Model().Requests().empty());
}

} // namespace
