// The main window's controls against the layout: every child window in
// creation order with its class, id, window name and label, then the ranges,
// items, initial values and sizes of the controls that have them.
#include "MainWindowFixture.h"

#include "config/DeviceMemoryMap.h"
#include "device/Tramvel_USB.h"
#include "ui/wxvyStatusLabel.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

using tramvel_test::MainWindowTest;

// One expected child of the frame: the class name from wx's class info, the window id, the window
// name and the text that LabelOf reads from it.
struct Child {
    std::string cls;
    int id;
    std::string name;
    std::string label; // label or initial text; empty where the class has none
};

// Every static text has the id wxID_STATIC and the name "staticText", so only its label tells one
// from another, and each entry needs just that label.
Child Text(const std::string& label)
{
    return {"wxStaticText", wxID_STATIC, "staticText", label};
}

// The expected children of the frame, in creation order.
std::vector<Child> ExpectedChildren()
{
    // The fixed part holds 89 entries, from the logo through the panel group. The footswitch grid
    // adds 11 row labels and 44 controls, giving the 144 that the test asserts.
    std::vector<Child> c = {
        {"wxStaticBitmap", 10097, "staticBitmap", ""},
        {"wxvyStatusLabel", wxID_STATIC, "panel", ""},
        {"wxButton", 10002, "button", "Select File and Update Firmware"},
        {"wxButton", 10003, "button", "Create Backup"},
        {"wxButton", 10077, "button", "Load Backup"},

        Text("Hardware Options (Global)"),
        Text("MIDI Input Channel"),
        {"wxSpinCtrl", 10004, "wxSpinCtrl", ""},
        Text("MIDI Out Channel (default)"),
        {"wxSpinCtrl", 10014, "wxSpinCtrl", ""},
        Text("Favorite Scene"),
        {"wxChoice", 10006, "choice", ""},
        Text("Expression Calibrate Min"),
        {"wxSpinCtrl", 10007, "wxSpinCtrl", ""},
        Text("Expression Calibrate Max"),
        {"wxSpinCtrl", 10008, "wxSpinCtrl", ""},
        {"wxCheckBox", 10012, "check", "Use CC for Remote Tap Tempo"},
        Text("(Disables MIDI Clock)"),
        Text("Remote Tap Tempo CC "),
        {"wxSpinCtrl", 10013, "wxSpinCtrl", ""},
        Text("Ext. Switch 1"),
        {"wxChoice", 10001, "choice", ""},
        Text("Ext. Switch 2"),
        {"wxChoice", 10098, "choice", ""},
        Text("Scene Mode only Options"),
        {"wxCheckBox", 10009, "check", "Use Large LCD Digits"},
        {"wxCheckBox", 10010, "check", "Get Scene Names from Linkbox"},
        Text("Favorite/Tap\nSwitch"),
        {"wxChoice", 10011, "choice", ""},

        Text("Scenes"),
        {"wxBitmapButton", 10091, "button", ""},
        {"wxBitmapButton", 10092, "button", ""},
        Text("ID"),
        {"wxComboBox", 10005, "scene_select", ""},
        Text("Expression CC#"),
        {"wxSpinCtrl", 10015, "scene_exp_cc", ""},
        Text("Expression Min Value"),
        {"wxSpinCtrl", 10016, "scene_exp_min", ""},
        Text("Expression Max Value"),
        {"wxSpinCtrl", 10017, "scene_exp_max", ""},
        Text("Message Type"),
        {"wxChoice", 10018, "scene_message_type", ""},
        Text("Macro ID"),
        {"wxChoice", 10019, "scene_macro_id", ""},
        Text("MIDI Channel"),
        {"wxChoice", 10020, "scene_midi_channel", ""},
        Text("Tempo (BPM)"),
        {"wxSpinCtrlDouble", 10021, "scene_tempo", ""},
        {"wxCheckBox", 10022, "check", "Enable MIDI Clock Output"},

        Text("Set Lists"),
        {"wxBitmapButton", 10093, "button", ""},
        {"wxBitmapButton", 10094, "button", ""},
        Text("ID"),
        {"wxComboBox", 10023, "list_select", ""},
        Text("Item Value"),
        {"wxChoice", 10029, "list_value_name", ""},
        {"wxListBox", 10024, "listBox", ""},
        {"wxButton", 10025, "button", "Add"},
        {"wxButton", 10026, "button", "Remove"},
        {"wxButton", 10027, "button", "Insert"},

        Text("Macros"),
        {"wxBitmapButton", 10095, "button", ""},
        {"wxBitmapButton", 10096, "button", ""},
        Text("ID"),
        {"wxComboBox", 10028, "macro_select", ""},
        {"wxListBox", 10030, "listBox", ""},
        {"wxButton", 10031, "button", "Add"},
        {"wxButton", 10032, "button", "Remove"},
        {"wxButton", 10033, "button", "Insert"},
        {"wxButton", 10034, "button", "Edit"},

        Text("Panels + Footswitches"),
        {"wxBitmapButton", 10089, "button", ""},
        {"wxBitmapButton", 10090, "button", ""},
        Text("ID"),
        {"wxComboBox", 10035, "panel_select", ""},
        {"wxCheckBox", 10036, "panel_setup_enable", "Use Setup Macro"},
        {"wxChoice", 10037, "panel_setup_id", ""},
        Text("Expression CC#"),
        {"wxSpinCtrl", 10038, "panel_exp_cc", ""},
        Text("Expression Min Value"),
        {"wxSpinCtrl", 10039, "panel_exp_min", ""},
        Text("Expression Max Value"),
        {"wxSpinCtrl", 10040, "panel_exp_max", ""},
        Text("MIDI Channel"),
        {"wxChoice", 10041, "panel_midi_channel", ""},
        Text("Tempo (BPM)"),
        {"wxSpinCtrlDouble", 10042, "panel_tempo", ""},
        {"wxCheckBox", 10043, "panel_clock_enable", "Enable MIDI Clock Output"},
        {"wxCheckBox", 10044, "panel_tap_enable", "Use Footswitch 4 for Tap Tempo"},
    };

    // Footswitch ids by row (name, action, state, message, channel, on d0,
    // on d1, off d0, off d1, macro on, macro off) and column.
    const int ids[4][11] = {
        {10045, 10049, 10053, 10057, 10061, 10066, 10070, 10073, 10099, 10081, 10085},
        {10046, 10050, 10054, 10058, 10063, 10067, 10071, 10074, 10078, 10082, 10086},
        {10047, 10051, 10055, 10059, 10064, 10068, 10072, 10075, 10079, 10083, 10087},
        {10048, 10052, 10056, 10060, 10062, 10065, 10069, 10076, 10080, 10084, 10088},
    };
    // Indexed by row, in step with the inner index of ids and with classes and names below.
    const char* labels[11] = {"Footswitch Name", "Switch Action", "Default State", "Message Type",
                              "MIDI Channel",    "On Data 0",     "On Data 1",     "Off Data 0",
                              "Off Data 1",      "Macro ON",      "Macro OFF"};
    // Each row has one class for all four footswitches. The name is a text box, and every numeric
    // row is a spin control.
    const char* classes[11] = {"wxTextCtrl", "wxChoice",   "wxChoice",   "wxChoice",
                               "wxSpinCtrl", "wxSpinCtrl", "wxSpinCtrl", "wxSpinCtrl",
                               "wxSpinCtrl", "wxChoice",   "wxChoice"};
    // Row suffixes for the window names, which become "fs" plus the footswitch number plus "_"
    // plus the suffix.
    const char* names[11] = {"name",  "action", "state",  "message",  "channel",  "on_d0",
                             "on_d1", "off_d0", "off_d1", "macro_on", "macro_off"};
    // The footswitch number is the outer loop, so all 11 controls of footswitch 1 come before any
    // control of footswitch 2, matching the creation order.
    for (int fs = 0; fs < 4; ++fs)
        for (int row = 0; row < 11; ++row) {
            // Row labels are made only once, just ahead of footswitch 1's control in each row.
            // Footswitches 2 to 4 add controls only.
            if (fs == 0)
                c.push_back(Text(labels[row]));
            // Footswitches are numbered from 1, so fs = 2 gives "3".
            const std::string number = std::to_string(fs + 1);
            // For example, fs = 2 and row = 6 give {"wxSpinCtrl", 10072, "fs3_on_d1", ""}. Only
            // the name row carries text, the initial value "SW1" to "SW4".
            c.push_back({classes[row], ids[fs][row], "fs" + number + "_" + names[row],
                         row == 0 ? "SW" + number : ""});
        }
    return c;
}

// Text boxes report their current value. Static texts, check boxes and plain buttons report their
// label. Every other class, including spin controls, choices and combo boxes, gives "".
std::string LabelOf(wxWindow* w)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(w))
        return text->GetValue().utf8_string();
    // A wxBitmapButton is also a wxButton, so it is excluded by name. The expected list gives
    // bitmap buttons an empty label.
    if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxCheckBox*>(w) ||
        (dynamic_cast<wxButton*>(w) && !dynamic_cast<wxBitmapButton*>(w)))
        return w->GetLabel().utf8_string();
    return "";
}

// Checks the whole child list entry by entry, so a control inserted or moved anywhere shifts every
// later entry and shows as a run of failures.
TEST_F(MainWindowTest, ChildrenInCreationOrder)
{
    const std::vector<Child> expected = ExpectedChildren();
    // Guards the table itself before it is compared with the frame.
    ASSERT_EQ(144u, expected.size());

    // GetChildren is copied into a vector so the loop below can walk it in order.
    std::vector<wxWindow*> children(m_frame->GetChildren().begin(), m_frame->GetChildren().end());
    // The 144 controls, then the device link; GTK keeps the menu bar apart.
    std::vector<wxWindow*> controls;
    // Stays null if no child is a Tramvel_USB, which the check after the loop catches.
    wxWindow* link = nullptr;
    // The link is picked out by its type wherever it sits among the children. Everything else
    // except the menu bar is kept in order.
    for (wxWindow* w : children) {
        if (dynamic_cast<Tramvel_USB*>(w))
            link = w;
        else if (w != static_cast<wxWindow*>(m_frame->GetMenuBar()))
            controls.push_back(w);
    }
    // The counts must match before the loop indexes both vectors with the same i.
    ASSERT_EQ(expected.size(), controls.size());
    // Compares position i of the frame with position i of the table.
    for (size_t i = 0; i < expected.size(); ++i) {
        wxWindow* w = controls[i];
        // The trace numbers children from 1 and adds the expected name and label, so a failure
        // points at the right row.
        SCOPED_TRACE("child " + std::to_string(i + 1) + " (" + expected[i].name + " " +
                     expected[i].label + ")");
        // GetClassInfo reports the most derived class that declares wx class info, not the C++
        // type name, so this checks what wx itself sees.
        EXPECT_EQ(expected[i].cls, wxString(w->GetClassInfo()->GetClassName()).utf8_string());
        EXPECT_EQ(expected[i].id, w->GetId());
        EXPECT_EQ(expected[i].name, w->GetName().utf8_string());
        // LabelOf decides which text is compared for each class.
        EXPECT_EQ(expected[i].label, LabelOf(w));
    }

    // ASSERT stops the test here, since the lines below dereference link.
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(ID_USB_LINK, link->GetId());
    // The frame's m_usb member is the same window found among the children.
    EXPECT_EQ(m_frame->m_usb, link);
    // The link takes the frame's background colour.
    EXPECT_EQ(m_frame->GetBackgroundColour(), link->GetBackgroundColour());
    // The link is in no sizer, so layout never places or sizes it.
    EXPECT_EQ(nullptr, link->GetContainingSizer());
}

// Collects the ids that the frame's own controls use and checks that they are distinct and span a
// fixed range.
TEST_F(MainWindowTest, EveryOwnIdIsUnique)
{
    // Static texts, the link and the menu bar are excluded, since they do not carry ids from the
    // layout's own range.
    std::vector<int> ids;
    for (wxWindow* w : m_frame->GetChildren())
        if (w->GetId() != wxID_STATIC && w != m_frame->m_usb &&
            w != static_cast<wxWindow*>(m_frame->GetMenuBar()))
            ids.push_back(w->GetId());
    // 144 controls minus 44 static texts minus the status label, which also uses wxID_STATIC,
    // gives 99.
    EXPECT_EQ(99u, ids.size());
    // After sorting, any duplicate ids sit next to each other, so adjacent_find finds them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end()));
    // 99 distinct values from 10001 to 10099 can only be that whole range, with no gap.
    EXPECT_EQ(10001, ids.front());
    EXPECT_EQ(10099, ids.back());
}

// Members point to the controls they are named after.
TEST_F(MainWindowTest, MembersHoldTheirControls)
{
    // Checks that the frame's member pointers lead to the controls they are meant to hold.
    TramvelMain& f = *m_frame;
    // Only names that occur once in the table are looked up here, so a name search cannot land on
    // a different control.
    const std::pair<wxWindow*, const char*> named[] = {
        {f.m_sceneSelect, "scene_select"},     {f.m_sceneTempo, "scene_tempo"},
        {f.m_listSelect, "list_select"},       {f.m_listValueName, "list_value_name"},
        {f.m_macroSelect, "macro_select"},     {f.m_panelSelect, "panel_select"},
        {f.m_panelTapEnable, "panel_tap_enable"}, {f.m_fs1OffD1, "fs1_off_d1"},
        {f.m_fs2OffD0, "fs2_off_d0"},          {f.m_fs4MacroOff, "fs4_macro_off"},
    };
    // FindWindowByName searches under m_frame and returns the first match. That is why only unique
    // names are used.
    for (const auto& [member, name] : named)
        EXPECT_EQ(member, wxWindow::FindWindowByName(name, m_frame)) << name;

    // Controls with shared names such as "button", "check", "choice" or "wxSpinCtrl" are told
    // apart by id.
    const std::pair<wxWindow*, int> byId[] = {
        {f.m_logoBitmap, 10097},          {f.m_updateFirmwareButton, 10002},
        {f.m_createBackupButton, 10003},  {f.m_loadBackupButton, 10077},
        {f.m_globalMidiInChannel, 10004}, {f.m_globalMidiOutChannel, 10014},
        {f.m_globalFavoriteScene, 10006}, {f.m_globalExpCalMin, 10007},
        {f.m_globalExpCalMax, 10008},     {f.m_globalTapCcEnable, 10012},
        {f.m_globalTapCc, 10013},         {f.m_globalExtSwitch1, 10001},
        {f.m_globalExtSwitch2, 10098},    {f.m_globalLargeDigits, 10009},
        {f.m_globalSceneNamesFromLinkbox, 10010}, {f.m_globalFavoriteTap, 10011},
        {f.m_sceneImportButton, 10091},   {f.m_sceneExportButton, 10092},
        {f.m_sceneClockEnable, 10022},    {f.m_listEntriesBox, 10024},
        {f.m_listAddButton, 10025},       {f.m_listRemoveButton, 10026},
        {f.m_listInsertButton, 10027},    {f.m_macroMessagesBox, 10030},
        {f.m_macroAddButton, 10031},      {f.m_macroRemoveButton, 10032},
        {f.m_macroInsertButton, 10033},   {f.m_macroEditButton, 10034},
        {f.m_panelImportButton, 10089},   {f.m_panelExportButton, 10090},
        {f.m_fs4Channel, 10062},          {f.m_fs4OnD0, 10065},
    };
    // The id is streamed into the failure message so a null member can be identified.
    for (const auto& [member, id] : byId) {
        // ASSERT, because the next line dereferences the member.
        ASSERT_NE(nullptr, member) << id;
        EXPECT_EQ(id, member->GetId());
    }

    // The four id labels and the four row labels are the static texts kept.
    for (wxStaticText* label : {f.m_sceneIdLabel, f.m_listIdLabel, f.m_macroIdLabel, f.m_panelIdLabel}) {
        // The four ID labels are 30 pixels wide with centred text.
        EXPECT_EQ("ID", label->GetLabel());
        EXPECT_EQ(30, label->GetSize().x);
        EXPECT_TRUE(label->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    }
    // The footswitch grid's data-row labels are also kept as members.
    EXPECT_EQ("On Data 0", f.m_onD0Label->GetLabel());
    EXPECT_EQ("On Data 1", f.m_onD1Label->GetLabel());
    EXPECT_EQ("Off Data 0", f.m_offD0Label->GetLabel());
    EXPECT_EQ("Off Data 1", f.m_offD1Label->GetLabel());
        // The scene import button is laid out by the scene header sizer, not directly by the
        // frame's sizer.
        EXPECT_EQ(static_cast<wxSizer*>(f.m_sceneHeaderSizer), f.m_sceneImportButton->GetContainingSizer());
}

// Expected range, initial value and width of one integer spin control. The name is used only for
// the trace.
struct SpinCase {
    const char* name;
    int min, max, value, width;
};

// Checks the integer spins' ranges, initial values, widths and flags, and that out-of-range values
// are clamped.
TEST_F(MainWindowTest, SpinRangesValuesAndWidths)
{
    TramvelMain& f = *m_frame;
    // Channels run 1 to 16, calibration 0 to 1023 and MIDI data 0 to 127. Calibration max starts
    // at 1023 and the expression spins start at 1. Footswitch spins are 90 pixels wide, the others
    // 70.
    const std::pair<wxSpinCtrl*, SpinCase> spins[] = {
        {f.m_globalMidiInChannel, {"midi in", 1, 16, 1, 70}},
        {f.m_globalMidiOutChannel, {"midi out", 1, 16, 1, 70}},
        {f.m_globalExpCalMin, {"cal min", 0, 1023, 0, 70}},
        {f.m_globalExpCalMax, {"cal max", 0, 1023, 1023, 70}},
        {f.m_globalTapCc, {"tap cc", 0, 127, 0, 70}},
        {f.m_sceneExpCc, {"scene_exp_cc", 0, 127, 1, 70}},
        {f.m_sceneExpMin, {"scene_exp_min", 0, 127, 1, 70}},
        {f.m_sceneExpMax, {"scene_exp_max", 0, 127, 1, 70}},
        {f.m_panelExpCc, {"panel_exp_cc", 0, 127, 1, 70}},
        {f.m_panelExpMin, {"panel_exp_min", 0, 127, 1, 70}},
        {f.m_panelExpMax, {"panel_exp_max", 0, 127, 1, 70}},
        {f.m_fs1Channel, {"fs1_channel", 1, 16, 1, 90}},
        {f.m_fs2OnD0, {"fs2_on_d0", 0, 127, 0, 90}},
        {f.m_fs3OnD1, {"fs3_on_d1", 0, 127, 0, 90}},
        {f.m_fs1OffD1, {"fs1_off_d1", 0, 127, 0, 90}},
        {f.m_fs4OffD0, {"fs4_off_d0", 0, 127, 0, 90}},
    };
    // Each case is checked under its own trace name.
    for (const auto& [spin, c] : spins) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.min, spin->GetMin());
        EXPECT_EQ(c.max, spin->GetMax());
        EXPECT_EQ(c.value, spin->GetValue());
        EXPECT_EQ(c.width, spin->GetSize().x);
        // Arrow keys step the value.
        EXPECT_TRUE(spin->HasFlag(wxSP_ARROW_KEYS));
        // Integer spins do not take Enter, unlike the tempo boxes.
        EXPECT_FALSE(spin->HasFlag(wxTE_PROCESS_ENTER));
        // Values outside the range are held at its ends.
        spin->SetValue(c.max + 1);
        // For example, the MIDI In spin set to 17 reads back 16, and set to 0 reads back 1.
        EXPECT_EQ(c.max, spin->GetValue());
        spin->SetValue(c.min - 1);
        EXPECT_EQ(c.min, spin->GetValue());
    }
    // Every footswitch spin, column by column.
    for (wxSpinCtrl* channel : {f.m_fs1Channel, f.m_fs2Channel, f.m_fs3Channel, f.m_fs4Channel})
        EXPECT_EQ(16, channel->GetMax());
    // The data spins not in the table are checked only for their 127 maximum.
    for (wxSpinCtrl* data : {f.m_fs1OnD0, f.m_fs1OnD1, f.m_fs1OffD0, f.m_fs2OnD1, f.m_fs2OffD0,
                             f.m_fs2OffD1, f.m_fs3OnD0, f.m_fs3OffD0, f.m_fs3OffD1, f.m_fs4OnD0,
                             f.m_fs4OnD1, f.m_fs4OffD1})
        EXPECT_EQ(127, data->GetMax());
}

// Checks both tempo boxes: their 10 to 400 range, their own initial values, width, flags, step and
// clamping.
TEST_F(MainWindowTest, TempoBoxes)
{
    // The scene tempo starts at 10, the panel tempo at 120.
    const std::pair<wxSpinCtrlDouble*, double> tempos[] = {{m_frame->m_sceneTempo, 10},
                                                           {m_frame->m_panelTempo, 120}};
    for (const auto& [tempo, initial] : tempos) {
        SCOPED_TRACE(tempo->GetName().utf8_string());
        EXPECT_EQ(10, tempo->GetMin());
        EXPECT_EQ(400, tempo->GetMax());
        EXPECT_EQ(initial, tempo->GetValue());
        // 70 pixels, or on GTK the least width that holds "400.00" and the
        // two step buttons, which 70 does not.
#ifdef __WXGTK3__
        EXPECT_GE(tempo->GetSize().x, 70);
        // Bounds the GTK width so it stays close to the 70-pixel layout.
        EXPECT_LE(tempo->GetSize().x, 100);
#else
        // Elsewhere the width is exactly 70.
        EXPECT_EQ(70, tempo->GetSize().x);
#endif
        EXPECT_TRUE(tempo->HasFlag(wxSP_ARROW_KEYS));
        // Unlike the integer spins, the tempo boxes process Enter.
        EXPECT_TRUE(tempo->HasFlag(wxTE_PROCESS_ENTER));
        // One arrow step is 0.01. GTK rounds each step to the decimals shown,
        // so the box shows two.
        EXPECT_DOUBLE_EQ(0.01, tempo->GetIncrement());
        // Two decimals are shown, matching the 0.01 step.
        EXPECT_EQ(2u, tempo->GetDigits());
        // 450 lies above the maximum and is held at 400.
        tempo->SetValue(450);
        EXPECT_EQ(400, tempo->GetValue());
    }
}

// control is held as wxItemContainerImmutable so that wxChoice and wxComboBox fit in one table.
// count is given apart from items because numbered lists list only their ends.
struct ChoiceCase {
    const char* name;
    wxItemContainerImmutable* control;
    std::vector<std::string> items; // all items, or the first and last of a numbered list
    unsigned count;
    int width;
};

// Checks every list's item count and items, its first-item selection and its width.
TEST_F(MainWindowTest, ItemListsShowTheirFirstItem)
{
    TramvelMain& f = *m_frame;
    // Macro ids run from 0 to 126, giving 127 items.
    const std::vector<std::string> macros = {"Macro 0", "Macro 126"};
    // Scene numbers run from 000 to 127, padded to three digits, giving 128 items.
    const std::vector<std::string> scenes = {"Scene 000", "Scene 127"};
    // Sixteen channels plus "Use Default" make 17 items.
    const std::vector<std::string> channels = {"1",  "2",  "3",  "4",  "5",  "6",
                                               "7",  "8",  "9",  "10", "11", "12",
                                               "13", "14", "15", "16", "Use Default"};
    const std::vector<std::string> actions = {"Latching", "Momentary", "One Shot", "Radio "};
    const std::vector<std::string> states = {"OFF", "ON"};
    // Nine message types, shared by every footswitch message column.
    const std::vector<std::string> messages = {"CC",   "PC",       "Note On",       "Macro",      "Start",
                                               "Stop", "Continue", "Song Position", "Song Select"};
    // When items holds all the entries, as for the channel lists, every entry is compared.
    // Otherwise only the first and last are.
    const ChoiceCase cases[] = {
        {"favorite scene", f.m_globalFavoriteScene, scenes, 128, 130},
        {"ext switch 1", f.m_globalExtSwitch1,
         {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select", "Tap Tempo (High Accuracy)"}, 4, 130},
        {"ext switch 2", f.m_globalExtSwitch2,
         {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select", "Tap Tempo"}, 4, 130},
        {"favorite tap", f.m_globalFavoriteTap, {"Favorite", "Tap Tempo"}, 2, 130},
        {"scene_select", f.m_sceneSelect, scenes, 128, 175},
        {"scene_message_type", f.m_sceneMessageType, {"Program Change", "Note ON", "Macro"}, 3, 100},
        {"scene_macro_id", f.m_sceneMacroId, macros, 127, 100},
        {"scene_midi_channel", f.m_sceneMidiChannel, channels, 17, 100},
        {"list_select", f.m_listSelect, {"List 0", "List 63"}, 64, 190},
        {"list_value_name", f.m_listValueName, scenes, 128, 150},
        {"macro_select", f.m_macroSelect, macros, 127, 175},
        {"panel_select", f.m_panelSelect, {"Panel 0", "Panel 63"}, 64, 190},
        {"panel_setup_id", f.m_panelSetupId, macros, 127, 100},
        {"panel_midi_channel", f.m_panelMidiChannel, channels, 17, 100},
        {"fs1_action", f.m_fs1Action, actions, 4, 90},
        {"fs2_state", f.m_fs2State, states, 2, 90},
        {"fs3_message", f.m_fs3Message, messages, 9, 90},
        {"fs4_action", f.m_fs4Action, actions, 4, 90},
        {"fs1_macro_on", f.m_fs1MacroOn, macros, 127, 90},
        {"fs4_macro_off", f.m_fs4MacroOff, macros, 127, 90},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT, so the index count - 1 used below is valid.
        ASSERT_EQ(c.count, c.control->GetCount());
        // Full lists are compared item by item.
        if (c.items.size() == c.count) {
            for (unsigned i = 0; i < c.count; ++i)
                EXPECT_EQ(c.items[i], c.control->GetString(i).utf8_string());
        } else {
            // For scene_select (128 items, 2 listed), index 0 must read "Scene 000" and index 127
            // must read "Scene 127".
            EXPECT_EQ(c.items.front(), c.control->GetString(0).utf8_string());
            EXPECT_EQ(c.items.back(), c.control->GetString(c.count - 1).utf8_string());
        }
        // Every list starts on its first item.
        EXPECT_EQ(0, c.control->GetSelection());
        // Cross-casts from the item interface to the window, to read its width.
        EXPECT_EQ(c.width, dynamic_cast<wxWindow*>(c.control)->GetSize().x);
    }
    // Middle items confirm the numbering: scenes are zero-padded to three digits, macros are not.
    EXPECT_EQ("Scene 010", f.m_sceneSelect->GetString(10));
    EXPECT_EQ("Macro 10", f.m_macroSelect->GetString(10));

    // The footswitch columns not in the table are checked for their item count only.
    for (wxChoice* column : {f.m_fs1State, f.m_fs3State, f.m_fs4State})
        EXPECT_EQ(2u, column->GetCount());
    for (wxChoice* column : {f.m_fs1Message, f.m_fs2Message, f.m_fs4Message})
        EXPECT_EQ(9u, column->GetCount());
    for (wxChoice* macro : {f.m_fs2MacroOn, f.m_fs3MacroOn, f.m_fs4MacroOn, f.m_fs1MacroOff,
                            f.m_fs2MacroOff, f.m_fs3MacroOff})
        EXPECT_EQ(127u, macro->GetCount());

    // The name boxes are editable and pass Enter on.
    for (wxComboBox* box : {f.m_sceneSelect, f.m_listSelect, f.m_macroSelect, f.m_panelSelect}) {
        // The name boxes take Enter.
        EXPECT_TRUE(box->HasFlag(wxTE_PROCESS_ENTER));
        // They are not read-only, so names can be typed.
        EXPECT_FALSE(box->HasFlag(wxCB_READONLY));
    }
}

// Checks the remaining controls' initial state, sizes, tooltips and fonts.
TEST_F(MainWindowTest, OtherControlsAsBuilt)
{
    TramvelMain& f = *m_frame;
    // All check boxes start unchecked.
    for (wxCheckBox* box : {f.m_globalTapCcEnable, f.m_globalLargeDigits, f.m_globalSceneNamesFromLinkbox,
                            f.m_sceneClockEnable, f.m_panelSetupEnable, f.m_panelClockEnable,
                            f.m_panelTapEnable})
        EXPECT_FALSE(box->GetValue()) << box->GetLabel();

    // The two list boxes have fixed sizes.
    EXPECT_EQ(wxSize(170, 195), f.m_listEntriesBox->GetSize());
    EXPECT_EQ(wxSize(210, 215), f.m_macroMessagesBox->GetSize());
    // Both list boxes start empty.
    EXPECT_EQ(0u, f.m_listEntriesBox->GetCount());
    EXPECT_EQ(0u, f.m_macroMessagesBox->GetCount());
    // Set list entries are chosen one at a time.
    EXPECT_FALSE(f.m_listEntriesBox->HasMultipleSelection());

    // The logo is a fixed 175 by 65 pixels and shows a tooltip.
    EXPECT_EQ(wxSize(175, 65), f.m_logoBitmap->GetSize());
    EXPECT_EQ("About...", f.m_logoBitmap->GetToolTipText());
    // The status label has a fixed size.
    EXPECT_EQ(wxSize(200, 40), f.m_statusLabel->GetSize());
    // Button widths: 220 pixels for firmware update, 108 for each backup button.
    EXPECT_EQ(220, f.m_updateFirmwareButton->GetSize().x);
    EXPECT_EQ(108, f.m_createBackupButton->GetSize().x);
    EXPECT_EQ(108, f.m_loadBackupButton->GetSize().x);

    // Each import and export button has its own tooltip.
    const std::pair<wxBitmapButton*, const char*> tips[] = {
        {f.m_sceneImportButton, "Import Scene"}, {f.m_sceneExportButton, "Export Scene"},
        {f.m_listImportButton, "Import List"},   {f.m_listExportButton, "Export List"},
        {f.m_macroImportButton, "Import Macro"}, {f.m_macroExportButton, "Export Macro"},
        {f.m_panelImportButton, "Import Panel"}, {f.m_panelExportButton, "Export Panel"},
    };
    for (const auto& [button, tip] : tips) {
        EXPECT_EQ(tip, button->GetToolTipText());
        // The minimum size is checked, not the current size.
        EXPECT_EQ(wxSize(34, 28), button->GetMinSize()) << tip;
    }

    for (wxTextCtrl* name : {f.m_fs1Name, f.m_fs2Name, f.m_fs3Name, f.m_fs4Name}) {
        // 40 pixels, or on GTK the least width that shows a whole name.
#ifdef __WXGTK3__
        const wxString widest(wxUniChar('W'), FOOTSWITCH_NAME_LENGTH);
        // On GTK, the text box must be wide enough for FOOTSWITCH_NAME_LENGTH 'W' characters, as
        // sized by GetSizeFromTextSize.
        EXPECT_GE(name->GetSize().x, name->GetSizeFromTextSize(name->GetTextExtent(widest)).x);
        // Bounds the GTK width so it stays close to the layout.
        EXPECT_LE(name->GetSize().x, 80);
#else
        // Elsewhere the width is exactly 40.
        EXPECT_EQ(40, name->GetSize().x);
#endif
        // The name boxes take Enter.
        EXPECT_TRUE(name->HasFlag(wxTE_PROCESS_ENTER));
        // The name boxes start enabled.
        EXPECT_TRUE(name->IsEnabled());
    }
    // Every child, including the link and menu bar, starts enabled.
    for (wxWindow* w : m_frame->GetChildren())
        EXPECT_TRUE(w->IsEnabled()) << w->GetName();

    // The group titles are in the 14-point title font.
    int titles = 0;
    // A static text counts as a title purely because its point size is 14.
    for (wxWindow* w : m_frame->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(w);
        // Any static text at another size is skipped.
        if (!text || text->GetFont().GetPointSize() != 14)
            continue;
        ++titles;
        // Titles keep normal weight and style and have no underline.
        EXPECT_EQ(wxFONTWEIGHT_NORMAL, text->GetFont().GetWeight());
        EXPECT_EQ(wxFONTSTYLE_NORMAL, text->GetFont().GetStyle());
        EXPECT_FALSE(text->GetFont().GetUnderlined());
    }
    // Exactly five static texts use the 14-point font.
    EXPECT_EQ(5, titles);
}

} // namespace
